/*
 * Derives the clock control's alarm-time text and time-format code from an alarm settings record.
 */
#include "clocksettings.h"

namespace belvane {

namespace {
// Clock format codes: 0 is 12-hour and 2 is 24-hour, both with leading zeros.
constexpr qint32 TwelveLeadZero = 0;
constexpr qint32 TwentyFourLeadZero = 2;
} // namespace

QString AlarmTimeText(const AlarmSettings &settings)
{
    return QStringLiteral("%1:%2:%3")
        .arg(settings.AlarmHour)
        .arg(settings.AlarmMinute)
        .arg(settings.AlarmSecond);
}

qint32 ClockTimeFormat(const AlarmSettings &settings)
{
    // Exact, case-sensitive comparison, so "hh:mm:ss" or any other text gives 2.
    return settings.TimeFormat == QLatin1String(TwelveHourPattern) ? TwelveLeadZero
                                                                   : TwentyFourLeadZero;
}

} // namespace belvane
