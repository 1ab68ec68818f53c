#pragma once

#include "settings/alarmsettings.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace belvane {

// The one place that turns a time or a date into text with the settings' formats (their
// names are in alarmsettings.h): the main window's date, the alarm window's time,
// the placeholders of the alarm message.

// The time formatted with a time-format setting: "hh:mm:ss AM/PM" and "hh:mm:ss" as the
// program defines them (AM/PM designators from the user's locale); any other text is
// handed to QLocale::system() as a pattern.
QString formatTimeSetting(const QTime &time, const QString &timeFormat);

// The date formatted with a date-format setting: "Long Date" and "Short Date" are the
// user's locale's long and short forms; any other text is handed to QLocale::system()
// as a pattern.
QString formatDateSetting(const QDate &date, const QString &dateFormat);

// The two settings the main window turns into properties of its clock control.

// "hour:minute:second" in plain decimal, no leading zeros, a minus sign for negatives
// (8:0:0 for the default alarm). The clock accepts this form and stores it in its own
// time format.
QString AlarmTimeText(const AlarmSettings &settings);

// The clock's time format: 12-hour with leading zeros (0) when the record's TimeFormat
// is exactly "hh:mm:ss AM/PM", otherwise 24-hour with leading zeros (2).
qint32 ClockTimeFormat(const AlarmSettings &settings);

} // namespace belvane
