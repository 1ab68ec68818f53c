#pragma once

#include <QDateTime>
#include <QString>

namespace belvane {

// Expands the "%" placeholders of an alarm message with the current time from the clock
// seam, Settings.TimeFormat, Settings.DateFormat, DayNames and MonthNames:
//   %T %t time   %H %h hour   %M %m minute   %S %s second
//   %D date      %d day of month   %W %w weekday name   %Y %y year
//   %O month number   %o month name   %N %n user's name   %% a "%"
// Any other character after "%" stays with its "%"; a "%" at the end is dropped.
QString ConvertMessage(const QString &ConvertString);

// The same expansion at a given moment and with a given user name.
QString expandMessage(const QString &text, const QDateTime &now, const QString &userName);

// The time formatted with a time-format setting: "hh:mm:ss AM/PM" and "hh:mm:ss" as the
// program defines them (AM/PM designators from the user's locale); any other text is
// handed to QLocale::system() as a pattern.
QString formatTimeSetting(const QTime &time, const QString &timeFormat);

// The date formatted with a date-format setting: "Long Date" and "Short Date" are the
// user's locale's long and short forms; any other text is handed to QLocale::system()
// as a pattern.
QString formatDateSetting(const QDate &date, const QString &dateFormat);

// The name of the user running the program: the full name from the account database
// (the gecos field up to its first comma) where set, else the login name.
QString currentUserName();

} // namespace belvane
