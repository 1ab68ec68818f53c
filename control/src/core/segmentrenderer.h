#pragma once

#include <QRgb>

namespace quartzel {

class PixelSurface;

// Paints the read-out: eight cells of seven-segment digits and separators, and the words
// AM, PM and ALARM, every mark a one-pixel line. "Unlit" marks are painted in the
// DigitalBackColor the caller passes; the renderer never touches the background, so
// switching a segment off means painting it again unlit. It keeps no state beyond the
// surface it paints on.
class SegmentRenderer final
{
public:
    explicit SegmentRenderer(PixelSurface &surface) noexcept : m_surface(&surface) {}

    // A one-pixel line from (x1, y1) towards (x2, y2): the start is painted, the end is
    // not. The major axis is the one with the larger delta (x on a tie); the minor
    // coordinate of step k is start + k * minorDelta / |majorDelta| rounded to the nearest
    // pixel, halves away from the start.
    void DrawLine(int x1, int y1, int x2, int y2, QRgb colour) noexcept;

    // The lit segments of `digit` (0..9) in cell `cellIndex` (0..7). Other digits paint
    // nothing.
    void DrawDigit(int cellIndex, int digit, QRgb colour) noexcept;
    void DrawSeparator(int cellIndex, QRgb colour) noexcept;
    void DrawAmPmIndicator(bool isAM, QRgb colour) noexcept;
    void DrawAlarmIndicator(QRgb colour) noexcept;

    // The unlit passes, all in `digitalBackColor`.
    void DrawUnlitDigits(QRgb digitalBackColor) noexcept;
    void DrawUnlitAmPm(QRgb digitalBackColor) noexcept;
    void DrawUnlitAlarm(QRgb digitalBackColor) noexcept;
    void DrawUnlitAll(QRgb digitalBackColor) noexcept;

    PixelSurface &surface() const noexcept { return *m_surface; }

private:
    PixelSurface *m_surface;
};

} // namespace quartzel
