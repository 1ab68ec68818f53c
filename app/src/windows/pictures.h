#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace belvane {

// Reads a PNG picture without asking the image-format plugins. Qt reads PNG itself, but
// a reader left to find the format on its own loads every image-format plugin (and
// through the SVG one, the SVG module) to ask whether it reads the file first. A null
// image when the file cannot be read as PNG.
QImage readPng(const QString &fileName);

// The program's icon (window and first tray icon), from the pictures made of
// resources/belvane.svg at build time.
QIcon programIcon();

} // namespace belvane
