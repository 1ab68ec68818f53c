/*
 * Builds the settings dialog's working copy and the time its picker shows, then on Ok copies the
 * edited values back into the settings. pendingCopyOf and pickerTimeOf serve the opening;
 * copyBackSettings takes that same pending copy together with the picker's time, so the pending
 * copy must not have its alarm time edited in between. The changed flag is only ever raised here,
 * never cleared.
 */
#include "settings/pendingsettings.h"

#include "settings/alarmsettings.h"

#include <algorithm>

namespace belvane {

AlarmSettings pendingCopyOf(const AlarmSettings &settings)
{
    AlarmSettings copy = settings;
    // Any time format other than the exact twelve-hour pattern becomes the 24-hour one, so a
    // stored name matching neither opens as 24-hour and Ok stores that.
    copy.TimeFormat = QString::fromLatin1(copy.TimeFormat == QLatin1String(TwelveHourTimeFormat)
                                              ? TwelveHourTimeFormat
                                              : TwentyFourHourTimeFormat);
    copy.DateFormat = QString::fromLatin1(copy.DateFormat == QLatin1String(ShortDateFormat)
                                              ? ShortDateFormat
                                              : LongDateFormat);
    // AlarmEnabled is forced off whenever AlarmIsArmed is not true for the copy; it is never
    // switched on here.
    if (!quartzel::isTrue(AlarmIsArmed(copy)))
        copy.AlarmEnabled = quartzel::FlagFalse;
    copy.AlarmRepeat = boundedAlarmRepeat(copy.AlarmRepeat);
    return copy;
}

QTime pickerTimeOf(const AlarmSettings &settings)
{
    // Negative parts clamp to 0 as well: an hour of -3 shows as 0, and a second of 75 shows as 59.
    const auto clampTo = [](qint16 v, int hi) { return std::clamp(int(v), 0, hi); };
    return QTime(clampTo(settings.AlarmHour, 23), clampTo(settings.AlarmMinute, 59),
                 clampTo(settings.AlarmSecond, 59));
}

namespace {

template<typename T>
void copyIfDifferent(const T &from, T &to, quartzel::Flag &changed)
{
    if (from != to) {
        to = from;
        changed = quartzel::FlagTrue;
    }
}

} // namespace

void copyBackSettings(const AlarmSettings &pending, const QTime &picker, AlarmSettings &settings,
                      quartzel::Flag &changed)
{
    copyIfDifferent(pending.AlarmEnabled, settings.AlarmEnabled, changed);
    copyIfDifferent(pending.AlarmSilent, settings.AlarmSilent, changed);
    copyIfDifferent(pending.AlarmSunday, settings.AlarmSunday, changed);
    copyIfDifferent(pending.AlarmMonday, settings.AlarmMonday, changed);
    copyIfDifferent(pending.AlarmTuesday, settings.AlarmTuesday, changed);
    copyIfDifferent(pending.AlarmWednesday, settings.AlarmWednesday, changed);
    copyIfDifferent(pending.AlarmThursday, settings.AlarmThursday, changed);
    copyIfDifferent(pending.AlarmFriday, settings.AlarmFriday, changed);
    copyIfDifferent(pending.AlarmSaturday, settings.AlarmSaturday, changed);

    // The working copy keeps the alarm time of the opening; the edited time is the
    // picker's.
    const auto pickTime = [&](qint16 opening, int fromPicker, qint16 &field) {
        // The field is always overwritten, and changed is judged against the opening time: an hour
        // of 99 clamped to 23 by pickerTimeOf and left alone still stores 23 and raises changed.
        field = qint16(fromPicker);
        if (field != opening)
            changed = quartzel::FlagTrue;
    };
    pickTime(pending.AlarmHour, picker.hour(), settings.AlarmHour);
    pickTime(pending.AlarmMinute, picker.minute(), settings.AlarmMinute);
    pickTime(pending.AlarmSecond, picker.second(), settings.AlarmSecond);

    copyIfDifferent(pending.AlarmSound, settings.AlarmSound, changed);
    copyIfDifferent(pending.AlarmRepeat, settings.AlarmRepeat, changed);
    copyIfDifferent(pending.TimeFormat, settings.TimeFormat, changed);
    copyIfDifferent(pending.DateFormat, settings.DateFormat, changed);
    copyIfDifferent(pending.AlarmMessage, settings.AlarmMessage, changed);
    copyIfDifferent(pending.HourSound, settings.HourSound, changed);
    copyIfDifferent(pending.HalfHourSound, settings.HalfHourSound, changed);
    copyIfDifferent(pending.WakeComputer, settings.WakeComputer, changed);
}

} // namespace belvane
