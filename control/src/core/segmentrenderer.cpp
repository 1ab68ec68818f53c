#include "segmentrenderer.h"

#include "glyphtables.h"
#include "pixelsurface.h"

#include <cstdlib>

namespace quartzel {

namespace {

// k * delta / steps to the nearest whole number, halves away from zero, so that a line
// drawn backwards mirrors the forward one step for step.
constexpr int roundedOffset(int k, int delta, int steps) noexcept
{
    const long long num = static_cast<long long>(k) * delta;
    const long long mag = (2 * (num < 0 ? -num : num) + steps) / (2LL * steps);
    return static_cast<int>(num < 0 ? -mag : mag);
}

} // namespace

void SegmentRenderer::DrawLine(int x1, int y1, int x2, int y2, QRgb colour) noexcept
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    PixelSurface &s = *m_surface;
    if (adx >= ady) {
        const int sx = dx < 0 ? -1 : 1;
        for (int k = 0; k < adx; ++k)
            s.setPixel(x1 + sx * k, y1 + (dy == 0 ? 0 : roundedOffset(k, dy, adx)), colour);
    } else {
        const int sy = dy < 0 ? -1 : 1;
        for (int k = 0; k < ady; ++k)
            s.setPixel(x1 + (dx == 0 ? 0 : roundedOffset(k, dx, ady)), y1 + sy * k, colour);
    }
}

namespace {

template <std::size_t N>
void drawLines(SegmentRenderer &r, const std::array<glyphs::Line, N> &lines, int x0, QRgb colour) noexcept
{
    for (const glyphs::Line &l : lines)
        r.DrawLine(x0 + l.x1, l.y1, x0 + l.x2, l.y2, colour);
}

} // namespace

void SegmentRenderer::DrawDigit(int cellIndex, int digit, QRgb colour) noexcept
{
    if (digit < 0 || digit > 9)
        return;
    const int x0 = glyphs::cellOrigin(cellIndex);
    const glyphs::DigitGlyph &g = glyphs::Digits[static_cast<std::size_t>(digit)];
    for (std::size_t i = 0; i < g.count; ++i)
        drawLines(*this, glyphs::Segments[g.segments[i]], x0, colour);
}

void SegmentRenderer::DrawSeparator(int cellIndex, QRgb colour) noexcept
{
    drawLines(*this, glyphs::Separator, glyphs::cellOrigin(cellIndex), colour);
}

void SegmentRenderer::DrawAmPmIndicator(bool isAM, QRgb colour) noexcept
{
    drawLines(*this, isAM ? glyphs::WordAM : glyphs::WordPM, 0, colour);
}

void SegmentRenderer::DrawAlarmIndicator(QRgb colour) noexcept
{
    drawLines(*this, glyphs::WordALARM, 0, colour);
}

void SegmentRenderer::DrawUnlitDigits(QRgb digitalBackColor) noexcept
{
    for (int cell = 0; cell < glyphs::CellCount; ++cell) {
        const int x0 = glyphs::cellOrigin(cell);
        if (glyphs::isSeparatorCell(cell)) {
            drawLines(*this, glyphs::Separator, x0, digitalBackColor);
            continue;
        }
        for (glyphs::Segment seg : glyphs::UnlitOrder)
            drawLines(*this, glyphs::Segments[seg], x0, digitalBackColor);
    }
}

void SegmentRenderer::DrawUnlitAmPm(QRgb digitalBackColor) noexcept
{
    drawLines(*this, glyphs::WordAM, 0, digitalBackColor);
    drawLines(*this, glyphs::WordPM, 0, digitalBackColor);
}

void SegmentRenderer::DrawUnlitAlarm(QRgb digitalBackColor) noexcept
{
    drawLines(*this, glyphs::WordALARM, 0, digitalBackColor);
}

void SegmentRenderer::DrawUnlitAll(QRgb digitalBackColor) noexcept
{
    DrawUnlitDigits(digitalBackColor);
    DrawUnlitAmPm(digitalBackColor);
    DrawUnlitAlarm(digitalBackColor);
}

} // namespace quartzel
