#pragma once

#include <QtGlobal>

namespace quartzel {

// A 16-bit truth value as the control's interface speaks it: -1 is true, 0 is false.
// Setters store what they receive; any non-zero value counts as true.
using Flag = qint16;
inline constexpr Flag FlagTrue = -1;
inline constexpr Flag FlagFalse = 0;

constexpr bool isTrue(Flag f) noexcept { return f != 0; }
constexpr Flag toFlag(bool b) noexcept { return b ? FlagTrue : FlagFalse; }

// A 32-bit colour value: red in the low byte, then green, then blue (255 is pure red,
// 16711680 pure blue). With the highest bit set the low byte names a system colour.
using OleColor = quint32;
inline constexpr OleColor SystemColorFlag = 0x80000000u;
inline constexpr OleColor SystemButtonFace = SystemColorFlag | 15u;
inline constexpr OleColor SystemButtonText = SystemColorFlag | 18u;

constexpr bool isSystemColor(OleColor c) noexcept { return (c & SystemColorFlag) != 0; }

} // namespace quartzel
