/*
 * Expands percent placeholders in alarm messages in a single scan, formatting the time and date
 * with the settings' formats through the system locale. ConvertMessage supplies the clock's
 * current moment and the name from currentUserName to expandMessage, which reads Settings for the
 * time and date formats.
 */
#include "messageexpansion.h"

#include "alarmmodule.h"
#include "alarmsettings.h"

#include <quartzel/clock.h>

#include <QLocale>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace belvane {

namespace {
// Compared exactly with the settings' texts; any other text is used as a locale pattern.
const QString TwelveHourFormat = QStringLiteral("hh:mm:ss AM/PM");
const QString TwentyFourHourFormat = QStringLiteral("hh:mm:ss");
const QString LongDate = QStringLiteral("Long Date");
const QString ShortDate = QStringLiteral("Short Date");

// Zero-pads to two digits, so 5 gives "05".
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// An index that is negative or past the table's end yields an empty string, so the placeholder
// expands to nothing.
QString tableEntry(const auto &table, int index)
{
    return index >= 0 && std::size_t(index) < table.size() ? table[std::size_t(index)] : QString();
}
} // namespace

QString formatTimeSetting(const QTime &time, const QString &timeFormat)
{
    const QLocale locale = QLocale::system();
    if (timeFormat == TwelveHourFormat) {
        // Hour 0 shows as 12 and hour 13 as 1, so 13:05:09 becomes "01:05:09 PM".
        const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        QString designator = time.hour() < 12 ? locale.amText() : locale.pmText();
        // A locale with no AM/PM text falls back to "AM" and "PM".
        if (designator.isEmpty())
            designator = time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
        return twoDigits(hour12) + u':' + twoDigits(time.minute()) + u':'
               + twoDigits(time.second()) + u' ' + designator;
    }
    if (timeFormat == TwentyFourHourFormat)
        return twoDigits(time.hour()) + u':' + twoDigits(time.minute()) + u':'
               + twoDigits(time.second());
    return locale.toString(time, timeFormat);
}

QString formatDateSetting(const QDate &date, const QString &dateFormat)
{
    const QLocale locale = QLocale::system();
    if (dateFormat == LongDate)
        return locale.toString(date, QLocale::LongFormat);
    if (dateFormat == ShortDate)
        return locale.toString(date, QLocale::ShortFormat);
    return locale.toString(date, dateFormat);
}

QString currentUserName()
{
    // sysconf returns -1 when there is no fixed limit; 16384 bytes is the starting size then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    passwd entry{};
    passwd *found = nullptr;
    // On ERANGE the buffer doubles until it reaches 1 MiB; any other failure, or no entry for the
    // uid, leaves found null.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (!found)
        return QString();
    // The gecos field is "full name,room,work phone,home phone,other".
    const QString fullName = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "")
                                 .section(u',', 0, 0)
                                 .trimmed();
    // An empty or comma-only gecos field falls back to the login name.
    return fullName.isEmpty() ? QString::fromLocal8Bit(found->pw_name) : fullName;
}

QString expandMessage(const QString &text, const QDateTime &now, const QString &userName)
{
    const QTime time = now.time();
    const QDate date = now.date();
    QString result;
    result.reserve(text.size() + 32);
    // True right after a "%": the next character is always taken as a code. A "%" at the end
    // leaves this true and adds nothing.
    bool pending = false;
    for (const QChar c : text) {
        if (!pending) {
            if (c == u'%')
                pending = true;
            else
                result += c;
            continue;
        }
        pending = false;
        // Matching is case-sensitive where it matters: "%D" is the formatted date and "%d" the day
        // number.
        switch (c.unicode()) {
        case 'T':
        case 't':
            result += formatTimeSetting(time, Settings.TimeFormat);
            break;
        case 'H':
        case 'h':
            result += QString::number(time.hour());
            break;
        case 'M':
        case 'm':
            result += QString::number(time.minute());
            break;
        case 'S':
        case 's':
            result += QString::number(time.second());
            break;
        case 'D':
            result += formatDateSetting(date, Settings.DateFormat);
            break;
        case 'd':
            result += QString::number(date.day());
            break;
        case 'W':
        case 'w':
            // dayOfWeek gives 1 for Sunday to 7 for Saturday, used directly as the table index.
            result += tableEntry(DayNames, dayOfWeek(date));
            break;
        case 'Y':
        case 'y':
            result += QString::number(date.year());
            break;
        // M and m are the minute, so the month goes by the other letter in "month".
        case 'O':
            result += QString::number(date.month());
            break;
        case 'o':
            // The month number, 1 to 12, is used directly as the index into MonthNames.
            result += tableEntry(MonthNames, date.month());
            break;
        case 'N':
        case 'n':
            result += userName;
            break;
        case '%':
            result += u'%';
            break;
        default:
            // An unknown code is kept as written, so "%x" stays "%x".
            result += u'%';
            result += c;
            break;
        }
    }
    return result;
}

QString ConvertMessage(const QString &ConvertString)
{
    return expandMessage(ConvertString, quartzel::currentDateTime(), currentUserName());
}

} // namespace belvane
