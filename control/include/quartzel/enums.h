#pragma once

#include <QtGlobal>

namespace quartzel {

// The enumerations of the control's interface. Both are 32-bit signed, as hosts and
// stored property sets pass them; values outside the lists can arrive from stored
// properties and every consumer has to tolerate them.

enum ecTimeFormatConstants : qint32 {
    ecTwelveLeadZero = 0,
    ecTwelveNoLeadZero = 1,
    ecTwentyFourLeadZero = 2,
    ecTwentyFourNoLeadZero = 3,
};

enum ecStyleConstants : qint32 {
    ecShort = 0,
    ecLong = 1,
};

constexpr bool isTwelveHourFormat(qint32 format) noexcept
{
    return format == ecTwelveLeadZero || format == ecTwelveNoLeadZero;
}

constexpr bool isValidTimeFormat(qint32 format) noexcept
{
    return format >= ecTwelveLeadZero && format <= ecTwentyFourNoLeadZero;
}

} // namespace quartzel
