/*
 * Expands "%" placeholders in alarm message text and looks up the running user's name.
 * expandMessage walks the text once: a "%" sets pending, and the next character picks a time,
 * date, name or literal to append. ConvertMessage feeds it the clock's current moment and
 * currentUserName().
 */
#include "alarm/messageexpansion.h"

#include "alarm/alarmmodule.h"
#include "settings/alarmsettings.h"
#include "settings/displayformats.h"

#include <quartzel/clock.h>

#include <QLocale>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace belvane {

namespace {
// Guards the index, so a weekday or month number outside the table gives empty text rather than a
// read past its end.
QString tableEntry(const auto &table, int index)
{
    return index >= 0 && std::size_t(index) < table.size() ? table[std::size_t(index)] : QString();
}
} // namespace


QString currentUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system sets no limit, so a fixed starting size is used instead.
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    passwd entry{};
    passwd *found = nullptr;
    // ERANGE means the entry did not fit: the buffer doubles and the lookup repeats, stopping once
    // it reaches 1 MiB (1 << 20), for example 16384, 32768, and so on up to 1048576.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    // No entry for the uid, or an error, leaves found null.
    if (!found)
        return QString();
    // The gecos field is "full name,room,work phone,home phone,other".
    const QString fullName = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "")
                                 .section(u',', 0, 0)
                                 .trimmed();
    return fullName.isEmpty() ? QString::fromLocal8Bit(found->pw_name) : fullName;
}

QString expandMessage(const QString &text, const QDateTime &now, const QString &userName,
                      const AlarmSettings &settings)
{
    const QTime time = now.time();
    const QDate date = now.date();
    QString result;
    result.reserve(text.size() + 32);
    // Set by a "%" and cleared by the character after it; a "%" that ends the text leaves it set,
    // so that "%" is dropped.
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
        switch (c.unicode()) {
        case 'T':
        case 't':
            result += formatTimeSetting(time, settings.TimeFormat);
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
            result += formatDateSetting(date, settings.DateFormat);
            break;
        case 'd':
            result += QString::number(date.day());
            break;
        case 'W':
        case 'w':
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
            // An unknown letter keeps both characters, so "%x" stays "%x".
            result += u'%';
            result += c;
            break;
        }
    }
    return result;
}

QString ConvertMessage(const QString &ConvertString, const AlarmSettings &settings)
{
    return expandMessage(ConvertString, quartzel::currentDateTime(), currentUserName(), settings);
}

} // namespace belvane
