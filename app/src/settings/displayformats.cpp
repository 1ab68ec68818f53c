/*
 * Turns times and dates into text for the settings' format names. The two built-in time patterns
 * are built by hand with zero-padded fields, and any other name goes to the system locale as a
 * pattern. The file also gives the clock control's alarm-time text and its time-format number.
 */
#include "settings/displayformats.h"

#include <QLocale>

namespace belvane {

namespace {
constexpr qint32 TwelveLeadZero = 0;
constexpr qint32 TwentyFourLeadZero = 2;

// Pads to width 2 with zeros: 7 gives "07", 42 stays "42".
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

QString formatTimeSetting(const QTime &time, const QString &timeFormat)
{
    const QLocale locale = QLocale::system();
    if (timeFormat == QLatin1String(TwelveHourTimeFormat)) {
        // Example: hour 0 gives 12 AM, 13 gives "01:…" with PM, 12 gives 12 PM.
        const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        QString designator = time.hour() < 12 ? locale.amText() : locale.pmText();
        // A locale with no AM/PM text falls back to the English designators, so the 12-hour form
        // always ends with one.
        if (designator.isEmpty())
            designator = time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
        return twoDigits(hour12) + u':' + twoDigits(time.minute()) + u':'
               + twoDigits(time.second()) + u' ' + designator;
    }
    if (timeFormat == QLatin1String(TwentyFourHourTimeFormat))
        return twoDigits(time.hour()) + u':' + twoDigits(time.minute()) + u':'
               + twoDigits(time.second());
    return locale.toString(time, timeFormat);
}

QString formatDateSetting(const QDate &date, const QString &dateFormat)
{
    const QLocale locale = QLocale::system();
    if (dateFormat == QLatin1String(LongDateFormat))
        return locale.toString(date, QLocale::LongFormat);
    if (dateFormat == QLatin1String(ShortDateFormat))
        return locale.toString(date, QLocale::ShortFormat);
    return locale.toString(date, dateFormat);
}

QString AlarmTimeText(const AlarmSettings &settings)
{
    return QStringLiteral("%1:%2:%3")
        .arg(settings.AlarmHour)
        .arg(settings.AlarmMinute)
        .arg(settings.AlarmSecond);
}

qint32 ClockTimeFormat(const AlarmSettings &settings)
{
    return settings.TimeFormat == QLatin1String(TwelveHourTimeFormat) ? TwelveLeadZero
                                                                       : TwentyFourLeadZero;
}

} // namespace belvane
