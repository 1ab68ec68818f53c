#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QSize>

namespace quartzel {

// The control's drawing surface: one ARGB32 image at the control's pixel size (98x17 with
// the long style at 15 twips per pixel). Only a resize or clear() touches the background;
// everything else is painted one pixel at a time by the segment renderer.
class PixelSurface final
{
public:
    static constexpr QSize LongStyleSize{98, 17};
    static constexpr QSize ShortStyleSize{72, 17};

    explicit PixelSurface(QSize size = LongStyleSize, QRgb background = qRgb(0, 0, 0));

    // Replaces the image by one of the new size, filled with `background`.
    void resize(QSize size, QRgb background);
    void clear(QRgb background);

    // Pixels outside the surface are dropped: the words of the long style lie beyond a
    // short-style control's right edge and are painted all the same.
    void setPixel(int x, int y, QRgb colour) noexcept
    {
        if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
            return;
        reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = colour;
    }

    // Direct access for the renderer's inner loops: one detach per drawing call rather
    // than one per pixel. Row y starts at bits() + y * stride().
    QRgb *bits() { return reinterpret_cast<QRgb *>(m_image.bits()); }
    qsizetype stride() const noexcept { return m_image.bytesPerLine() / qsizetype(sizeof(QRgb)); }

    // The pixel at (x, y); 0 (transparent) outside the surface.
    QRgb pixel(int x, int y) const noexcept;

    QSize size() const noexcept { return m_image.size(); }
    int width() const noexcept { return m_image.width(); }
    int height() const noexcept { return m_image.height(); }
    const QImage &image() const noexcept { return m_image; }

    // The columns in which `after` differs from `before`, as full-height strips from
    // left to right, neighbouring columns joined; the whole of `after` when the sizes
    // differ.
    static QList<QRect> changedStrips(const QImage &before, const QImage &after);

private:
    QImage m_image;
};

} // namespace quartzel
