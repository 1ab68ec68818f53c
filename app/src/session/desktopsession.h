#pragma once

#include "missedalarms.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace belvane {

class BelvaneService;
class DesktopNotifications;
class SleepWatcher;

// "Late by 3 seconds", "Late by 4 minutes 10 seconds"; empty for less than a second.
QString lateNote(qint64 lateMs);
// The summary of the note left for an alarm that could not sound in time.
QString missedAlarmSummary(const QString &dueText);

// Everything the program does in the user's session beside its windows: the bus service
// that other programs and the command line talk to, the alarm's desktop notification,
// logind's sleep signal and the check for alarms that no tick saw. The program tells it
// when the alarm goes off and when it is answered, and feeds it every tick of its main
// window; it tells the program when the notification's "Stop" or "Sleep" was chosen.
class DesktopSession final : public QObject
{
    Q_OBJECT

public:
    // service may be null (no session bus, or none claimed); it is not owned.
    DesktopSession(BelvaneService *service, const QDBusConnection &sessionBus,
                   const QDBusConnection &systemBus, QObject *parent = nullptr);
    ~DesktopSession() override;

    // The alarm went off, on time (lateMs 0) or late: the signal on the bus and the
    // notification, with the expanded message as its body and the lateness below it.
    void alarmWentOff(const QString &dueText, qint64 lateMs, const QString &message);
    // Answered in the window, by the notification or from the bus: the notification goes.
    void alarmAnswered();
    // The alarm is still unanswered a minute on: its notification comes again, as it was.
    void remindAlarm();
    // The main window was closed while the alarm is on and no tray is there: the note that
    // the program runs on to ring at alarmTime, with "Quit" (quitRequested).
    void keptRunning(const QString &alarmTime);

    // Every tick of the main window. An alarm late by more than the detector allows is
    // reported here as a resident notification (dueText formats its due time); one that is
    // to go off now is returned for the program to sound.
    template<typename FormatDue>
    OverdueAlarm tick(const AlarmSchedule &schedule, FormatDue &&formatDue)
    {
        const OverdueAlarm overdue = m_detector.tick(schedule);
        if (overdue.action == OverdueAlarm::Action::ReportMissed) {
            reportMissed(formatDue(overdue.due));
            emit missedAlarm(overdue.due);
        }
        return overdue;
    }
    // logind's word that the machine goes to sleep (true) or woke up (false): the gap
    // check hears of it, and on waking every clock of the program plans afresh, since its
    // timers stood still while the wall clock ran on.
    void prepareForSleep(bool goingToSleep);
    // The clock control raised the alarm itself in this second.
    void noteAlarmSecond(const QDateTime &when) { m_detector.noteWentOff(when); }

    MissedAlarmDetector &detector() { return m_detector; }
    DesktopNotifications *notifications() const { return m_notifications; }

Q_SIGNALS:
    void stopRequested();
    void sleepRequested();
    void quitRequested();
    // An alarm was missed and the note about it left.
    void missedAlarm(const QDateTime &due);

private:
    void reportMissed(const QString &dueText);

    BelvaneService *m_service = nullptr;
    DesktopNotifications *m_notifications = nullptr;
    SleepWatcher *m_sleep = nullptr;
    MissedAlarmDetector m_detector;
    // The alarm notification last shown, for the reminder.
    QString m_alarmSummary;
    QString m_alarmBody;
};

} // namespace belvane
