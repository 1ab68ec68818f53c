#include "program/programsession.h"

#include "alarm/alarmmodule.h"
#include "session/desktopsession.h"
#include "settings/programsettings.h"
#include "windows/frmdisplayalarmmessage.h"
#include "windows/frmmain.h"

#include <quartzel/quartzel.h>

namespace belvane {

ProgramSession::ProgramSession(frmMain &window, DesktopSession &session, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_session(session)
    , m_link(window.programSettings(), *window.alarmModule(), session)
{
    // Straight from the clock's tick, before the queued answer: the second is taken.
    connect(m_window.clock(), &quartzel::Quartzel::AlarmTriggered, this,
            [this] { m_link.noteAlarmSecond(); });
    connect(&m_window, &frmMain::clockTimerTicked, this, &ProgramSession::tick);
    // The alarm going off is the alarm window's first use: it opens once the sound ends.
    connect(&m_link, &AlarmSessionLink::wentOff, this,
            [this](qint64 lateMs) { m_window.alarmWindow()->setLateNote(lateNote(lateMs)); });
    // The window is made by the first alarm; its answers are heard from then on.
    if (frmDisplayAlarmMessage *w = m_window.existingAlarmWindow())
        listenTo(w);
    connect(&m_window, &frmMain::alarmWindowCreated, this, &ProgramSession::listenTo);
    connect(&m_session, &DesktopSession::stopRequested, this, [this] { stopAlarm(); });
    connect(&m_session, &DesktopSession::sleepRequested, this, [this] { snooze(); });
    // Closed with the alarm on and no tray to come back from: the desktop says the program
    // runs on, and its "Quit" is the program's exit.
    connect(&m_window, &frmMain::keptRunning, this,
            [this] { m_session.keptRunning(m_window.clock()->AlarmTime()); });
    connect(&m_session, &DesktopSession::quitRequested, &m_window, &frmMain::exitProgram);
    // The window's first tick ran before the session joined it, and its timer may now sleep
    // until after the alarm: look once at once, so that an alarm less than a minute away
    // still finds its sound library loaded.
    tick();
}

void ProgramSession::listenTo(frmDisplayAlarmMessage *w)
{
    connect(w, &frmDisplayAlarmMessage::alarmDismissed, this, [this] {
        m_asleep = false;
        m_session.alarmAnswered();
    });
    connect(w, &frmDisplayAlarmMessage::alarmSnoozed, this, [this] {
        m_asleep = true;
        m_session.alarmAnswered();
    });
    // A raised window is not seen on a desktop that raises no window on its own (Wayland):
    // the notification comes again instead.
    connect(w, &frmDisplayAlarmMessage::alarmIgnored, this, [this] { m_session.remindAlarm(); });
}

void ProgramSession::tick()
{
    m_link.tick();
    frmDisplayAlarmMessage *w = m_window.existingAlarmWindow();
    const bool open = w && w->isLoaded();
    if (m_sleepWhenOpen && open) {
        m_sleepWhenOpen = false;
        w->SleepCommandClick();
    }
    if (m_asleep && (!open || w->reminder().Sleeping() != quartzel::FlagTrue)) {
        m_asleep = false;
        if (open)
            m_link.announceAgain();
    }
}

bool ProgramSession::show(const QString &activationToken)
{
    return m_window.restoreFromTray(activationToken);
}

bool ProgramSession::stopAlarm()
{
    AlarmModule &alarm = *m_window.alarmModule();
    if (alarm.isSounding()) {
        alarm.stopAlarmSound();
        return true;
    }
    frmDisplayAlarmMessage *w = m_window.existingAlarmWindow();
    if (!w || !w->isLoaded())
        return false;
    w->AcceptCommandClick();
    return true;
}

bool ProgramSession::snooze()
{
    AlarmModule &alarm = *m_window.alarmModule();
    if (alarm.isSounding()) {
        m_sleepWhenOpen = true;
        alarm.stopAlarmSound();
        return true;
    }
    frmDisplayAlarmMessage *w = m_window.existingAlarmWindow();
    if (!w || !w->isLoaded())
        return false;
    w->SleepCommandClick();
    return true;
}

void ProgramSession::setAlarmEnabled(bool on)
{
    m_window.programSettings().setAlarmEnabled(on ? quartzel::FlagTrue : quartzel::FlagFalse);
}

bool ProgramSession::alarmEnabled() const
{
    return m_window.programSettings().Settings().AlarmEnabled == quartzel::FlagTrue;
}

QString ProgramSession::alarmTime() const
{
    return m_window.clock()->AlarmTime();
}

} // namespace belvane
