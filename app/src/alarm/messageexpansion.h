#pragma once

#include <QDateTime>
#include <QString>

namespace belvane {

struct AlarmSettings;

// Expands the "%" placeholders of an alarm message with the current time from the clock
// seam, the settings' TimeFormat and DateFormat, DayNames and MonthNames:
//   %T %t time   %H %h hour   %M %m minute   %S %s second
//   %D date      %d day of month   %W %w weekday name   %Y %y year
//   %O month number   %o month name   %N %n user's name   %% a "%"
// Any other character after "%" stays with its "%"; a "%" at the end is dropped.
QString ConvertMessage(const QString &ConvertString, const AlarmSettings &settings);

// The same expansion at a given moment and with a given user name.
QString expandMessage(const QString &text, const QDateTime &now, const QString &userName,
                      const AlarmSettings &settings);

// The name of the user running the program: the full name from the account database
// (the gecos field up to its first comma) where set, else the login name.
QString currentUserName();

} // namespace belvane
