#include "segmentrenderer.h"

#include "glyphtables.h"
#include "pixelsurface.h"

#include <cstddef>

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

constexpr int absolute(int v) noexcept { return v < 0 ? -v : v; }

// The one line rule: calls f(x, y) for every pixel the line paints, start first, end
// excluded. DrawLine and the precomputed glyph pixels below both go through it.
template <typename F>
constexpr void forEachLinePixel(int x1, int y1, int x2, int y2, F &&f)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int adx = absolute(dx);
    const int ady = absolute(dy);
    if (adx >= ady) {
        const int sx = dx < 0 ? -1 : 1;
        for (int k = 0; k < adx; ++k)
            f(x1 + sx * k, y1 + roundedOffset(k, dy, adx));
    } else {
        const int sy = dy < 0 ? -1 : 1;
        for (int k = 0; k < ady; ++k)
            f(x1 + roundedOffset(k, dx, ady), y1 + sy * k);
    }
}

// The pixels a sequence of table lines paints, in drawing order, worked out at compile time
// so that a tick writes pixels instead of stepping lines. Painting these is the same as
// drawing the lines: each call paints all of them in one colour.
struct Px
{
    std::int8_t x, y;
};

template <std::size_t Cap>
struct PixelList
{
    Px px[Cap] = {};
    std::size_t count = 0;

    constexpr void add(int x, int y)
    {
        px[count++] = Px{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
    }
    template <std::size_t N>
    constexpr void addLines(const std::array<glyphs::Line, N> &lines, int x0)
    {
        for (const glyphs::Line &l : lines)
            forEachLinePixel(x0 + l.x1, l.y1, x0 + l.x2, l.y2, [this](int x, int y) { add(x, y); });
    }
};

// Capacities bound the pixel counts: a table that paints more fails to compile.
constexpr auto SegmentPixels = [] {
    std::array<PixelList<16>, glyphs::SegmentCount> out{};
    for (std::size_t s = 0; s < glyphs::SegmentCount; ++s)
        out[s].addLines(glyphs::Segments[s], 0);
    return out;
}();

constexpr auto SeparatorPixels = [] {
    PixelList<12> out;
    out.addLines(glyphs::Separator, 0);
    return out;
}();

constexpr auto UnlitDigitsPixels = [] {
    PixelList<6 * 60 + 2 * 12> out;
    for (int cell = 0; cell < glyphs::CellCount; ++cell) {
        const int x0 = glyphs::cellOrigin(cell);
        if (glyphs::isSeparatorCell(cell)) {
            out.addLines(glyphs::Separator, x0);
            continue;
        }
        for (glyphs::Segment seg : glyphs::UnlitOrder)
            out.addLines(glyphs::Segments[seg], x0);
    }
    return out;
}();

template <std::size_t Cap, std::size_t N>
constexpr PixelList<Cap> wordPixels(const std::array<glyphs::Line, N> &lines)
{
    PixelList<Cap> out;
    out.addLines(lines, 0);
    return out;
}

constexpr auto AMPixels = wordPixels<40>(glyphs::WordAM);
constexpr auto PMPixels = wordPixels<40>(glyphs::WordPM);
constexpr auto ALARMPixels = wordPixels<90>(glyphs::WordALARM);

static_assert(UnlitDigitsPixels.count == 6 * 60 + 2 * 12);

// Writes a pixel list shifted by x0, dropping what falls outside the surface.
template <std::size_t Cap>
void paint(PixelSurface &s, const PixelList<Cap> &list, int x0, QRgb colour) noexcept
{
    const int w = s.width();
    const int h = s.height();
    if (w <= 0 || h <= 0)
        return;
    QRgb *bits = s.bits();
    const qsizetype stride = s.stride();
    for (std::size_t i = 0; i < list.count; ++i) {
        const int x = x0 + list.px[i].x;
        const int y = list.px[i].y;
        if (unsigned(x) < unsigned(w) && unsigned(y) < unsigned(h))
            bits[y * stride + x] = colour;
    }
}

} // namespace

void SegmentRenderer::DrawLine(int x1, int y1, int x2, int y2, QRgb colour) noexcept
{
    PixelSurface &s = *m_surface;
    forEachLinePixel(x1, y1, x2, y2, [&s, colour](int x, int y) { s.setPixel(x, y, colour); });
}

void SegmentRenderer::DrawDigit(int cellIndex, int digit, QRgb colour) noexcept
{
    if (digit < 0 || digit > 9)
        return;
    const int x0 = glyphs::cellOrigin(cellIndex);
    const glyphs::DigitGlyph &g = glyphs::Digits[static_cast<std::size_t>(digit)];
    for (std::size_t i = 0; i < g.count; ++i)
        paint(*m_surface, SegmentPixels[g.segments[i]], x0, colour);
}

void SegmentRenderer::DrawSeparator(int cellIndex, QRgb colour) noexcept
{
    paint(*m_surface, SeparatorPixels, glyphs::cellOrigin(cellIndex), colour);
}

void SegmentRenderer::DrawAmPmIndicator(bool isAM, QRgb colour) noexcept
{
    paint(*m_surface, isAM ? AMPixels : PMPixels, 0, colour);
}

void SegmentRenderer::DrawAlarmIndicator(QRgb colour) noexcept
{
    paint(*m_surface, ALARMPixels, 0, colour);
}

void SegmentRenderer::DrawUnlitDigits(QRgb digitalBackColor) noexcept
{
    paint(*m_surface, UnlitDigitsPixels, 0, digitalBackColor);
}

void SegmentRenderer::DrawUnlitAmPm(QRgb digitalBackColor) noexcept
{
    paint(*m_surface, AMPixels, 0, digitalBackColor);
    paint(*m_surface, PMPixels, 0, digitalBackColor);
}

void SegmentRenderer::DrawUnlitAlarm(QRgb digitalBackColor) noexcept
{
    paint(*m_surface, ALARMPixels, 0, digitalBackColor);
}

void SegmentRenderer::DrawUnlitAll(QRgb digitalBackColor) noexcept
{
    DrawUnlitDigits(digitalBackColor);
    DrawUnlitAmPm(digitalBackColor);
    DrawUnlitAlarm(digitalBackColor);
}

} // namespace quartzel
