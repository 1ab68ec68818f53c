#pragma once

#include "windows/picturedata.h"

#include <QIcon>
#include <QImage>

namespace belvane {

// A picture of the program's read-only data as an image that shares its pixels.
QImage pictureImage(const picturedata::Picture &picture);

// The program's icon (window and first tray icon), from the pictures made of
// resources/belvane.svg at build time.
QIcon programIcon();

} // namespace belvane
