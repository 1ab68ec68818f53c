#pragma once

#include "quartzel/types.h"

#include <QPalette>
#include <QRgb>

namespace quartzel {

// Turns a 32-bit colour value into a pixel colour. Plain values carry red in the low byte,
// then green, then blue. Values with the high bit set name a Windows system colour by the
// number in their low byte; those come from the palette role that Qt's own Windows theme
// fills from the same system colour (15 button face -> Button, 18 button text ->
// ButtonText, 5 window -> Base, 8 window text -> WindowText, ...), so a host's palette
// stands for the system colours. Numbers with no system colour resolve to black, as the
// system answers for them.
QRgb resolveColor(OleColor colour, const QPalette &palette);

// Inverse for plain colours: a QColor as a 32-bit colour value (alpha dropped).
OleColor toOleColor(QRgb rgb) noexcept;

} // namespace quartzel
