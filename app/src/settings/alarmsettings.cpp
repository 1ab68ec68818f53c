#include "settings/alarmsettings.h"

#include "common/programfolder.h"

#include <QDir>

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

void buildNameTables()
{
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
