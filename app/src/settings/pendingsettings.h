#pragma once

#include "settings/alarmsettings.h"
#include "settings/displayformats.h"

#include <QTime>

namespace belvane {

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
