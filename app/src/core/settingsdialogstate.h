#pragma once

#include "alarmsettings.h"

#include <QTime>

namespace belvane {

// The two time patterns and the two date format names the settings dialog offers.
inline constexpr auto TwelveHourTimeFormat = "hh:mm:ss AM/PM";
inline constexpr auto TwentyFourHourTimeFormat = "hh:mm:ss";
inline constexpr auto ShortDateFormat = "Short Date";
inline constexpr auto LongDateFormat = "Long Date";

// The repeat counts the dialog offers.
inline constexpr qint16 MinAlarmRepeat = 1;
inline constexpr qint16 MaxAlarmRepeat = 10;

// The settings dialog's working copy, refilled at every opening.
extern AlarmSettings PendingSettings;
// The page (1 to 5) shown last; 0 until the dialog first opens. Kept for the run.
extern qint16 CurrentTab;

// The working copy as the dialog opens on it: the time and date formats folded onto the
// two values offered, the alarm switched off when no day is active, and a repeat count
// outside 1..10 brought into that range so that what the spin control shows is what Ok
// stores.
AlarmSettings pendingCopyOf(const AlarmSettings &settings);

// The alarm time as the time picker can show it; parts outside their ranges are clamped
// (an hour of 99 shows as 23), and Ok then stores what was shown.
QTime pickerTimeOf(const AlarmSettings &settings);

// Ok: copies into settings every field of pending that differs, taking the alarm time
// from the picker, and sets changed to true for each difference; fields that are equal
// leave changed as it was. pending still holds the alarm time of the opening, which the
// picker's is compared with.
void copyBackSettings(const AlarmSettings &pending, const QTime &picker, AlarmSettings &settings,
                      quartzel::Flag &changed);

} // namespace belvane
