#pragma once

#include <array>
#include <cstdint>

// The read-out's glyphs as data. Every mark is a one-pixel line drawn with the end-point
// rule of SegmentRenderer::DrawLine (start painted, end not), so each line here reaches
// one pixel beyond the last pixel it paints.
namespace quartzel::glyphs {

struct Line
{
    std::int8_t x1, y1, x2, y2;
};

// Segments by their seven-segment letters; each is an outer and an inner line, which
// together form a bevelled bar two pixels thick. Coordinates relative to the cell origin.
enum Segment : std::uint8_t { SegA, SegB, SegC, SegD, SegE, SegF, SegG, SegmentCount };

inline constexpr std::array<std::array<Line, 2>, SegmentCount> Segments{{
    {{{3, 2, 9, 2}, {4, 3, 8, 3}}},     // a: top
    {{{9, 3, 9, 8}, {8, 4, 8, 7}}},     // b: upper right
    {{{9, 8, 9, 13}, {8, 9, 8, 12}}},   // c: lower right
    {{{4, 12, 8, 12}, {3, 13, 9, 13}}}, // d: bottom
    {{{2, 8, 2, 13}, {3, 9, 3, 12}}},   // e: lower left
    {{{2, 3, 2, 8}, {3, 4, 3, 7}}},     // f: upper left
    {{{4, 7, 8, 7}, {4, 8, 8, 8}}},     // g: middle
}};

// The lit segments of each digit, in drawing order.
struct DigitGlyph
{
    std::uint8_t count;
    std::array<Segment, SegmentCount> segments;
};

inline constexpr std::array<DigitGlyph, 10> Digits{{
    {6, {SegA, SegF, SegB, SegE, SegC, SegD}},
    {2, {SegB, SegC}},
    {5, {SegA, SegB, SegG, SegE, SegD}},
    {5, {SegA, SegB, SegG, SegC, SegD}},
    {4, {SegF, SegB, SegG, SegC}},
    {5, {SegA, SegF, SegG, SegC, SegD}},
    {6, {SegA, SegF, SegG, SegE, SegC, SegD}},
    {3, {SegA, SegB, SegC}},
    {7, {SegA, SegF, SegB, SegG, SegE, SegC, SegD}},
    {6, {SegA, SegF, SegB, SegG, SegC, SegD}},
}};

// The order in which an unlit cell paints all seven segments.
inline constexpr std::array<Segment, SegmentCount> UnlitOrder{SegA, SegF, SegB, SegG, SegE, SegC, SegD};

// Two five-pixel crosses, relative to the cell origin.
inline constexpr std::array<Line, 4> Separator{{
    {7, 5, 10, 5},
    {7, 10, 10, 10},
    {8, 4, 8, 7},
    {8, 9, 8, 12},
}};

// The indicator words, in absolute control coordinates. Some strokes run backwards
// (larger y to smaller); they are drawn as listed.
inline constexpr std::array<Line, 8> WordAM{{
    {72, 2, 75, 2}, {72, 2, 72, 8}, {72, 5, 75, 5}, {75, 2, 75, 8},
    {77, 2, 77, 8}, {77, 2, 79, 5}, {79, 4, 79, 2}, {80, 2, 80, 8},
}};

inline constexpr std::array<Line, 8> WordPM{{
    {87, 2, 90, 2}, {87, 2, 87, 8}, {87, 5, 90, 5}, {90, 2, 90, 6},
    {92, 2, 92, 8}, {92, 2, 94, 5}, {94, 4, 94, 2}, {95, 2, 95, 8},
}};

inline constexpr std::array<Line, 19> WordALARM{{
    {72, 9, 75, 9}, {72, 9, 72, 15}, {72, 12, 75, 12}, {75, 9, 75, 15},
    {77, 9, 77, 15}, {77, 14, 80, 14},
    {82, 9, 85, 9}, {82, 9, 82, 15}, {82, 12, 85, 12}, {85, 9, 85, 15},
    {87, 9, 90, 9}, {87, 9, 87, 15}, {87, 12, 90, 12}, {90, 9, 90, 12}, {88, 12, 90, 15},
    {92, 9, 92, 15}, {92, 9, 94, 12}, {94, 11, 94, 9}, {95, 9, 95, 15},
}};

inline constexpr int CellCount = 8;
inline constexpr int CellWidth = 10;

constexpr bool isSeparatorCell(int cellIndex) noexcept { return cellIndex == 2 || cellIndex == 5; }

// XShift pulls each separator cell, and everything after it, five pixels to the left.
constexpr int xShift(int cellIndex) noexcept
{
    return cellIndex >= 5 ? -10 : cellIndex >= 2 ? -5 : 0;
}

constexpr int cellOrigin(int cellIndex) noexcept { return CellWidth * cellIndex + xShift(cellIndex); }

} // namespace quartzel::glyphs
