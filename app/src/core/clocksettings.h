#pragma once

#include "alarmsettings.h"

#include <QString>

namespace belvane {

// The two settings the main window turns into properties of its clock control.

// "hour:minute:second" in plain decimal, no leading zeros, a minus sign for negatives
// (8:0:0 for the default alarm). The clock accepts this form and stores it in its own
// time format.
QString AlarmTimeText(const AlarmSettings &settings = Settings);

// The clock's time format: 12-hour with leading zeros (0) when the record's TimeFormat
// is exactly "hh:mm:ss AM/PM", otherwise 24-hour with leading zeros (2).
qint32 ClockTimeFormat(const AlarmSettings &settings = Settings);

inline constexpr auto TwelveHourPattern = "hh:mm:ss AM/PM";

} // namespace belvane
