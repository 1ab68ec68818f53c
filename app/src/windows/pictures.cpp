#include "windows/pictures.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace belvane {

QImage readPng(const QString &fileName)
{
    QImageReader reader(fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon programIcon()
{
    // One picture a size the build renders (app/CMakeLists.txt): the tray's and the
    // window manager's; desktop menus take the SVG itself.
    const QDir folder(QStringLiteral(":/belvane/icons"));
    QIcon icon;
    for (const QString &name : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const QImage image = readPng(folder.filePath(name));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace belvane
