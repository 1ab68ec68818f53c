#include "settings/alarmsettings.h"

#include "common/programfolder.h"

#include <QDir>
#include <QLocale>

namespace belvane {

std::array<QString, 8> DayNames;
std::array<QString, 13> MonthNames;

AlarmSettings defaultAlarmSettings()
{
    AlarmSettings s;
    s.AlarmSound = QDir(programFolder()).filePath(QStringLiteral("Bells.wav"));
    return s;
}

bool isValidAlarmTime(const AlarmSettings &s)
{
    return s.AlarmHour >= 0 && s.AlarmHour <= 23 && s.AlarmMinute >= 0 && s.AlarmMinute <= 59
        && s.AlarmSecond >= 0 && s.AlarmSecond <= 59;
}

quartzel::Flag dayFlag(const AlarmSettings &s, int day)
{
    switch (day) {
    case 1: return s.AlarmSunday;
    case 2: return s.AlarmMonday;
    case 3: return s.AlarmTuesday;
    case 4: return s.AlarmWednesday;
    case 5: return s.AlarmThursday;
    case 6: return s.AlarmFriday;
    case 7: return s.AlarmSaturday;
    default: return quartzel::FlagFalse;
    }
}

int dayOfWeek(const QDate &date)
{
    // QDate counts Monday 1 .. Sunday 7.
    return date.dayOfWeek() % 7 + 1;
}

quartzel::Flag AlarmIsArmed(const AlarmSettings &record)
{
    if (record.AlarmEnabled != quartzel::FlagTrue)
        return quartzel::FlagFalse;
    for (int day = 1; day <= 7; ++day)
        if (dayFlag(record, day) != quartzel::FlagFalse)
            return quartzel::FlagTrue;
    return quartzel::FlagFalse;
}

void buildNameTables()
{
    // In another language than English the names are the user's language's own, as the
    // locale spells them standing alone (a placeholder is a word of its own).
    const QLocale locale;
    if (locale.language() != QLocale::C && locale.language() != QLocale::English) {
        DayNames[0].clear();
        for (int day = 1; day <= 7; ++day) // Sunday first; the locale counts from Monday
            DayNames[day] = locale.standaloneDayName(day == 1 ? 7 : day - 1, QLocale::LongFormat);
        MonthNames[0].clear();
        for (int month = 1; month <= 12; ++month)
            MonthNames[month] = locale.standaloneMonthName(month, QLocale::LongFormat);
        return;
    }
    // The spellings are part of what users see in their alarm messages; keep them.
    DayNames = {QString(),
                QStringLiteral("Sunday"),
                QStringLiteral("Monday"),
                QStringLiteral("Tuesday"),
                QStringLiteral("Wednesday"),
                QStringLiteral("Thursaday"),
                QStringLiteral("Friday"),
                QStringLiteral("Saturday")};
    MonthNames = {QString(),
                  QStringLiteral("January"),
                  QStringLiteral("Febuary"),
                  QStringLiteral("March"),
                  QStringLiteral("April"),
                  QStringLiteral("May"),
                  QStringLiteral("June"),
                  QStringLiteral("July"),
                  QStringLiteral("August"),
                  QStringLiteral("September"),
                  QStringLiteral("October"),
                  QStringLiteral("November"),
                  QStringLiteral("December")};
}

} // namespace belvane
