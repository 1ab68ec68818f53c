#include "alarmwake.h"

#include "alarmsessionlink.h"
#include "settings/programsettings.h"

#include <quartzel/clock.h>

namespace belvane {

AlarmWake::AlarmWake(ProgramSettings &settings, const QDBusConnection &systemBus, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_requester(systemBus)
{
    connect(&m_settings, &ProgramSettings::settingsChanged, this, &AlarmWake::update);
    connect(&m_watch, &WallClockWatch::changed, this, &AlarmWake::update);
    connect(&m_requester, &WakeRequester::refused, this, &AlarmWake::refused);
    update();
}

void AlarmWake::update()
{
    const AlarmSettings &s = m_settings.Settings();
    const QDateTime now = quartzel::currentDateTime();
    std::optional<QDateTime> wake;
    if (s.WakeComputer == quartzel::FlagTrue && isValidAlarmTime(s))
        wake = wakeMoment(alarmSchedule(s), now);
    m_requester.request(wake);
    // At the wake's moment the next alarm's wake is due to be asked for; a clock set
    // before then moves the alarm's moment against the wake's.
    if (wake)
        m_watch.arm(now.msecsTo(*wake));
    else
        m_watch.disarm();
}

} // namespace belvane
