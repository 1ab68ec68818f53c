/*
 * Keeps the control's ARGB32 image and compares two frames of it. The constructor goes through
 * resize(), which builds the image and fills it through clear(); pixel() reads with a bounds
 * check, and changedStrips() scans column by column to list the full-height strips where two
 * frames differ.
 */
#include "pixelsurface.h"

namespace quartzel {

PixelSurface::PixelSurface(QSize size, QRgb background)
{
    resize(size, background);
}

void PixelSurface::resize(QSize size, QRgb background)
{
    // A negative width or height is raised to zero, which gives a null image that clear() then
    // leaves alone.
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

QList<QRect> PixelSurface::changedStrips(const QImage &before, const QImage &after)
{
    if (before.size() != after.size() || before.format() != after.format()
        || after.format() != QImage::Format_ARGB32)
        return after.isNull() ? QList<QRect>{} : QList<QRect>{after.rect()};
    QList<QRect> strips;
    const int w = after.width();
    const int h = after.height();
    int start = -1;
    // The loop runs one past the last column so that a strip reaching the right edge is still
    // closed: at x == w the inner loop reads nothing and differs stays false. With width 6 and
    // columns 3..5 changed, start is 3 and x == 6 appends QRect(3, 0, 3, h).
    for (int x = 0; x <= w; ++x) {
        bool differs = false;
        for (int y = 0; x < w && y < h && !differs; ++y)
            differs = reinterpret_cast<const QRgb *>(before.constScanLine(y))[x]
                      != reinterpret_cast<const QRgb *>(after.constScanLine(y))[x];
        if (differs && start < 0)
            start = x;
        if (!differs && start >= 0) {
            strips.append(QRect(start, 0, x - start, h));
            start = -1;
        }
    }
    return strips;
}

} // namespace quartzel
