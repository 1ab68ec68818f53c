#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// The pictures of the main window's first frame, as premultiplied ARGB32 pixels in the
// program's read-only data, made at build time by belvane_makeicons: shown from there,
// they cost no decoding, no picture reader and no copy of their own.
namespace belvane::picturedata {

struct Picture
{
    int width;
    int height;
    const std::uint32_t *pixels; // width * height, row by row
};

// The program's icon at the sizes the window manager and the tray show it at, smallest first.
extern const Picture programIcon[];
extern const std::size_t programIconCount;

// Pictures of Qt's Fusion style, as it draws a frame's border and the menu bar's
// extension button (left to right, right to left).
extern const Picture groupBoxFrame;
extern const Picture toolBarExtension;
extern const Picture toolBarExtensionRtl;

} // namespace belvane::picturedata
