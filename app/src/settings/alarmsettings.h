#pragma once

#include <quartzel/types.h>

#include <QDate>
#include <QString>

#include <algorithm>
#include <array>

namespace belvane {

// The two time patterns and the two date format names the settings dialog offers (and
// an old settings file is mapped onto).
inline constexpr auto TwelveHourTimeFormat = "hh:mm:ss AM/PM";
inline constexpr auto TwentyFourHourTimeFormat = "hh:mm:ss";
inline constexpr auto ShortDateFormat = "Short Date";
inline constexpr auto LongDateFormat = "Long Date";

// Every user setting of the program. The program's one instance lives in
// ProgramSettings.
// Field names, order and defaults are the program's contract with the settings store
// and with the settings dialog's working copy.
struct AlarmSettings
{
    quartzel::Flag AlarmEnabled = quartzel::FlagTrue;
    quartzel::Flag AlarmSilent = quartzel::FlagFalse;
    quartzel::Flag AlarmSunday = quartzel::FlagFalse;
    quartzel::Flag AlarmMonday = quartzel::FlagTrue;
    quartzel::Flag AlarmTuesday = quartzel::FlagTrue;
    quartzel::Flag AlarmWednesday = quartzel::FlagTrue;
    quartzel::Flag AlarmThursday = quartzel::FlagTrue;
    quartzel::Flag AlarmFriday = quartzel::FlagTrue;
    quartzel::Flag AlarmSaturday = quartzel::FlagFalse;
    // Full path of the alarm's wave file. Its default depends on where the program
    // lives, so a value-initialised record leaves it empty: take defaultAlarmSettings().
    QString AlarmSound;
    qint16 AlarmRepeat = 1;
    qint16 AlarmHour = 8;
    qint16 AlarmMinute = 0;
    qint16 AlarmSecond = 0;
    QString TimeFormat = QLatin1String(TwelveHourTimeFormat);
    QString DateFormat = QLatin1String(LongDateFormat);
    QString AlarmMessage = QStringLiteral("Good morning %N is %T");
    QString HourSound;
    QString HalfHourSound;
    // Ask the system to wake the computer a minute before the alarm is due. Not in the
    // stores of earlier versions, which read as off.
    quartzel::Flag WakeComputer = quartzel::FlagFalse;

    friend bool operator==(const AlarmSettings &, const AlarmSettings &) = default;
};

// The record with every default, AlarmSound included (programFolder() + "Bells.wav").
AlarmSettings defaultAlarmSettings();

// The repeat counts of the alarm's sound the program plays: what the settings dialog
// offers, and what every way in (the store, an old settings file) is brought into.
inline constexpr qint16 MinAlarmRepeat = 1;
inline constexpr qint16 MaxAlarmRepeat = 10;

// count brought into MinAlarmRepeat..MaxAlarmRepeat. A store edited by hand or an old
// settings file may hold any 16-bit number; 30000 would ring for a day before the alarm
// window could be answered, and 0 would make an alarm that is not silent play nothing.
constexpr qint16 boundedAlarmRepeat(qint16 count)
{
    return std::clamp(count, MinAlarmRepeat, MaxAlarmRepeat);
}

// Whether the stored alarm time is one the clock accepts: hour 0-23, minute and second
// 0-59. The record keeps whatever the store held; while this is false the clock's alarm
// must stay off, since the clock would keep its previous alarm time instead.
bool isValidAlarmTime(const AlarmSettings &s);

// -1 when the record's AlarmEnabled is exactly -1 and at least one day flag is set.
quartzel::Flag AlarmIsArmed(const AlarmSettings &record);

// Day of the week, 1 Sunday .. 7 Saturday.
int dayOfWeek(const QDate &date);

// The record's flag for a day of the week (1 Sunday .. 7 Saturday); false outside.
quartzel::Flag dayFlag(const AlarmSettings &record, int day);

// Fills DayNames and MonthNames; LoadSettings does it on every load.
void buildNameTables();

// Indexed 1 = Sunday .. 7 = Saturday, the day numbering used throughout the program;
// element 0 is unused and empty.
extern std::array<QString, 8> DayNames;
// Indexed 1 = January .. 12 = December; element 0 is unused and empty.
extern std::array<QString, 13> MonthNames;

} // namespace belvane
