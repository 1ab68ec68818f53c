#include "alarmsessionlink.h"

#include "alarm/alarmmodule.h"
#include "alarm/messageexpansion.h"
#include "desktopsession.h"
#include "settings/displayformats.h"
#include "settings/programsettings.h"
#include "sound/soundlibrary.h"

#include <quartzel/clock.h>

namespace belvane {

namespace {

constexpr qint64 SoundLibraryLeadMs = 60'000;

QTime wholeSeconds(const QTime &t)
{
    return QTime(t.hour(), t.minute(), t.second());
}

} // namespace

AlarmSchedule alarmSchedule(const AlarmSettings &s)
{
    AlarmSchedule schedule;
    schedule.time = QTime(s.AlarmHour, s.AlarmMinute, s.AlarmSecond);
    for (int day = 1; day <= 7; ++day)
        schedule.days[std::size_t(day - 1)] = dayFlag(s, day) == quartzel::FlagTrue;
    // The clock raises its alarm for any non-zero switch; the gap check goes by the same.
    schedule.enabled = quartzel::isTrue(s.AlarmEnabled);
    return schedule;
}

AlarmSessionLink::AlarmSessionLink(ProgramSettings &settings, AlarmModule &alarm,
                                   DesktopSession &session, QObject *parent)
    : QObject(parent), m_settings(settings), m_alarm(alarm), m_session(session)
{
    connect(&m_alarm, &AlarmModule::alarmWentOff, this, &AlarmSessionLink::alarmWentOff);
    // An alarm set less than a minute ahead may come before the next tick of a program
    // that ticks once a minute.
    connect(&m_settings, &ProgramSettings::settingsChanged, this, &AlarmSessionLink::prepareSoundIfDue);
}

void AlarmSessionLink::tick()
{
    const AlarmSettings &s = m_settings.Settings();
    const OverdueAlarm overdue = m_session.tick(alarmSchedule(s), [&s](const QDateTime &due) {
        return formatTimeSetting(wholeSeconds(due.time()), s.TimeFormat);
    });
    prepareSoundIfDue();
    // One alarm at a time, as the clock's own: an alarm still sounding or showing its
    // window has the user's attention already.
    if (overdue.action == OverdueAlarm::Action::GoOffNow && !m_alarm.isAlarmInProgress())
        m_alarm.goOffLate(overdue.lateMs);
}

// The sound library loads on first use, and loading it (libsndfile, libpulse and the
// libraries behind them) takes tens of milliseconds on a busy machine: in the minute before
// an alarm with a sound it is loaded off this thread, so that the alarm's sound starts on
// time.
void AlarmSessionLink::prepareSoundIfDue()
{
    const AlarmSettings &s = m_settings.Settings();
    if (!quartzel::isTrue(s.AlarmSilent)
        && alarmDueWithin(alarmSchedule(s), quartzel::currentDateTime(), SoundLibraryLeadMs))
        prepareSoundLibrary();
}

void AlarmSessionLink::noteAlarmSecond()
{
    m_session.noteAlarmSecond(quartzel::currentDateTime());
}

void AlarmSessionLink::alarmWentOff(const QDateTime &at)
{
    const AlarmSettings &s = m_settings.Settings();
    const qint64 late = m_alarm.lateMs();
    const QDateTime due = at.addMSecs(-late);
    m_session.alarmWentOff(formatTimeSetting(wholeSeconds(due.time()), s.TimeFormat), late,
                           expandMessage(s.AlarmMessage, at, currentUserName(), s));
    emit wentOff(late);
}

void AlarmSessionLink::announceAgain()
{
    const AlarmSettings &s = m_settings.Settings();
    const QDateTime now = quartzel::currentDateTime();
    m_session.alarmWentOff(formatTimeSetting(wholeSeconds(now.time()), s.TimeFormat), 0,
                           expandMessage(s.AlarmMessage, now, currentUserName(), s));
}

} // namespace belvane
