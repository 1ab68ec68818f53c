#pragma once

namespace quartzel {

// Sizes of the control, its property page and its about box are given in twips, 1440 to
// the inch, which is 15 twips to the pixel at 96 dots per inch.
inline constexpr int TwipsPerPixel = 15;

// Whole pixels, rounded to the nearest.
constexpr int twipsToPixels(int twips) noexcept { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

} // namespace quartzel
