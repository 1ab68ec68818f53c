#pragma once

#include <QtCore/qobjectdefs.h>
#include <QtGlobal>

// The enumerations of the control's interface, registered with Qt's meta-object system so
// that Designer offers their names and forms store them by name ("quartzel::ecLong").
// Both are 32-bit signed, as hosts and stored property sets pass them; values outside
// the lists can arrive from stored properties and every consumer has to tolerate them.
//
// The namespace's meta-object lives in the shared library. This header is also compiled
// into code that has no generated export header (the window-free core, its fuzzer), so
// the symbol is marked for export directly.
namespace quartzel {
Q_NAMESPACE_EXPORT(Q_DECL_EXPORT)

// Time formats of the read-out, of CurrentTime and of the stored alarm time.
enum ecTimeFormatConstants : qint32 {
    ecTwelveLeadZero = 0,       // 01:05:09 PM
    ecTwelveNoLeadZero = 1,     // 1:05:09 PM
    ecTwentyFourLeadZero = 2,   // 13:05:09
    ecTwentyFourNoLeadZero = 3, // 13:05:09, 7:05:09 before ten
};
Q_ENUM_NS(ecTimeFormatConstants)

// Display styles: the width of the control and whether the indicator words show.
enum ecStyleConstants : qint32 {
    ecShort = 0, // digits only, 72 x 17 pixels
    ecLong = 1,  // digits with AM/PM and ALARM, 98 x 17 pixels
};
Q_ENUM_NS(ecStyleConstants)

constexpr bool isTwelveHourFormat(qint32 format) noexcept
{
    return format == ecTwelveLeadZero || format == ecTwelveNoLeadZero;
}

constexpr bool isValidTimeFormat(qint32 format) noexcept
{
    return format >= ecTwelveLeadZero && format <= ecTwentyFourNoLeadZero;
}

} // namespace quartzel
