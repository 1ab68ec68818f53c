#include "pixelsurface.h"

namespace quartzel {

PixelSurface::PixelSurface(QSize size, QRgb background)
{
    resize(size, background);
}

void PixelSurface::resize(QSize size, QRgb background)
{
    m_image = QImage(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32);
    clear(background);
}

void PixelSurface::clear(QRgb background)
{
    if (!m_image.isNull())
        m_image.fill(background);
}

QRgb PixelSurface::pixel(int x, int y) const noexcept
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return 0;
    return reinterpret_cast<const QRgb *>(m_image.constScanLine(y))[x];
}

} // namespace quartzel
