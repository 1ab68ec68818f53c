#include "windows/pictures.h"

#include <QPixmap>

namespace belvane {

QImage pictureImage(const picturedata::Picture &picture)
{
    // The const constructor: the image reads the pixels where they are and copies them
    // only if somebody paints on it.
    return QImage(reinterpret_cast<const uchar *>(picture.pixels), picture.width, picture.height,
                  qsizetype(picture.width) * 4, QImage::Format_ARGB32_Premultiplied);
}

QIcon programIcon()
{
    QIcon icon;
    for (std::size_t i = 0; i < picturedata::programIconCount; ++i)
        icon.addPixmap(QPixmap::fromImage(pictureImage(picturedata::programIcon[i])));
    return icon;
}

} // namespace belvane
