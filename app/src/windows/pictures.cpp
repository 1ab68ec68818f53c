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
    // The folder holds nothing else; a name filter would start the regular-expression
    // engine for it.
    const QDir folder(QStringLiteral(":/belvane/icons"));
    QIcon icon;
    for (const QString &name : folder.entryList(QDir::Files)) {
        const QImage image = readPng(folder.filePath(name));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace belvane
