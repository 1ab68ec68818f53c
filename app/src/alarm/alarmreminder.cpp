#include "alarm/alarmreminder.h"

#include <QCoreApplication>

namespace belvane {

namespace {
// 120 half-second ticks make the minute after which an unanswered alarm reminds.
constexpr qint16 TicksPerReminder = 120;
constexpr int SleepMinutes = 5;
} // namespace

void AlarmReminder::load()
{
    m_sleeping = quartzel::FlagFalse;
    m_wakeAt = QDateTime();
    m_blinkCounter = 1;
    m_picture = 1;
    m_status = Status::Activated;
}

QString AlarmReminder::statusText() const
{
    switch (m_status) {
    // The alarm window's status panel.
    case Status::Activated: return QCoreApplication::translate("belvane::frmDisplayAlarmMessage", "Alarm Activated");
    case Status::Sleeping:
        return QCoreApplication::translate("belvane::frmDisplayAlarmMessage", "Sleeping for 5 minutes");
    case Status::Ignored: return QCoreApplication::translate("belvane::frmDisplayAlarmMessage", "Alarm Ignored");
    }
    return {};
}

QStringList AlarmReminder::statusTexts()
{
    QStringList texts;
    for (const Status s : {Status::Activated, Status::Sleeping, Status::Ignored}) {
        AlarmReminder r;
        r.m_status = s;
        texts << r.statusText();
    }
    return texts;
}

AlarmReminder::Step AlarmReminder::Timer1Tick(const QDateTime &now)
{
    if (m_sleeping != quartzel::FlagTrue)
        return {};
    m_status = Status::Sleeping;
    if (!m_wakeAt.isValid() || now < m_wakeAt)
        return {};
    m_status = Status::Activated;
    m_sleeping = quartzel::FlagFalse;
    m_wakeAt = QDateTime();
    m_blinkCounter = 1;
    return {true, true, Tip::AlarmActivated};
}

AlarmReminder::Step AlarmReminder::Timer2Tick()
{
    if (m_sleeping == quartzel::FlagTrue)
        m_blinkCounter = 1;
    m_picture = m_blinkCounter % 2 == 0 ? 1 : 2;
    m_blinkCounter += 1;
    if (m_blinkCounter <= TicksPerReminder)
        return {};
    m_blinkCounter = 1;
    if (m_sleeping != quartzel::FlagFalse)
        return {};
    m_status = Status::Ignored;
    return {true, true, Tip::AlarmIgnored, true};
}

AlarmReminder::Tip AlarmReminder::SleepCommandClick(const QDateTime &now)
{
    // Counted from now itself rather than rebuilt from its date and wall time: the
    // wake-up keeps now's time zone, and a press in the hour that comes twice when the
    // clocks go back sleeps five minutes, not until a wall time that has passed.
    const QTime t = now.time();
    m_wakeAt = now.addMSecs(-(t.second() * 1000 + t.msec())).addSecs(SleepMinutes * 60);
    m_sleeping = quartzel::FlagTrue;
    return Tip::SleepActivated;
}

} // namespace belvane
