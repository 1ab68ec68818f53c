#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

namespace belvane {

// The desktop's notification server (org.freedesktop.Notifications on the session bus):
// the alarm as a critical, resident notification with "Stop" and "Sleep", and a resident
// note of an alarm that was missed. It works where no tray host runs, and where no
// notification server runs nothing happens: every call is sent without waiting, and a
// failed one is let go.
class DesktopNotifications final : public QObject
{
    Q_OBJECT

public:
    // Action keys of the alarm notification.
    static constexpr auto StopAction = "stop";
    static constexpr auto SleepAction = "sleep";
    // Action key of the note that the program runs on without its window.
    static constexpr auto QuitAction = "quit";

    explicit DesktopNotifications(const QDBusConnection &bus, QObject *parent = nullptr);
    ~DesktopNotifications() override;

    // Opens the alarm notification, or replaces the one that is open.
    void showAlarm(const QString &summary, const QString &body);
    // Closes the alarm notification if one is open or on its way.
    void closeAlarm();
    bool alarmShown() const { return m_alarm.wanted; }

    // A resident, critical note without actions that stays until the user dismisses it;
    // a newer one replaces it.
    void showMissed(const QString &summary, const QString &body);

    // A note that the program runs on with its window closed, with "Quit"; a newer one
    // replaces it.
    void showKeptRunning(const QString &summary, const QString &body);

Q_SIGNALS:
    // The user chose an action on the alarm notification. The notification may already be
    // gone (most servers close it on an action); it is not shown again.
    void stopRequested();
    void sleepRequested();
    // "Quit" on the note that the program runs on.
    void quitRequested();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    struct Shown
    {
        uint id = 0;        // the server's id, 0 until its answer came
        bool wanted = false; // false once closed by us, by the user or by the server
        bool pending = false;
    };
    enum class Kind { Alarm, Missed, KeptRunning };
    void notify(Shown &shown, const QString &summary, const QString &body, Kind kind);
    QString bodyText(const QString &plain) const;
    void closeOnServer(uint id);

    QDBusConnection m_bus;
    Shown m_alarm;
    Shown m_missed;
    Shown m_keptRunning;
    bool m_bodyMarkup = false;
};

} // namespace belvane
