#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace belvane {

class AlarmRemote;

// The program's name, object and interface on the session bus.
inline constexpr auto ServiceName = "org.belvane.Belvane";
inline constexpr auto ServicePath = "/org/belvane/Belvane";
inline constexpr auto ServiceInterface = "org.belvane.Belvane";

// The running program on the session bus. Owning the well-known name is what makes a
// program the one instance of the user's session: a second start finds the name taken,
// asks the owner to show itself and ends.
//
// Methods (all on org.belvane.Belvane at /org/belvane/Belvane):
//   Show()                  the main window to the front
//   Activate(s token) -> b  the same, raised with the caller's activation token
//                           (XDG_ACTIVATION_TOKEN, or the startup id on X; may be
//                           empty); false when the window was shown but could not be
//                           raised (on Wayland without a token)
//   StopAlarm() -> b        as the alarm window's "Ok"; false when no alarm goes off
//   Snooze() -> b           as the alarm window's "Sleep"; false when no alarm goes off
//   SetAlarmEnabled(b)      switches the alarm, as the Options menu does
//   AlarmEnabled() -> b     the alarm switch
//   AlarmTime() -> s        the alarm time as the status bar shows it ("08:00:00 AM")
// Signal:
//   AlarmWentOff(s due, i secondsLate)
//                           the alarm went off; due is its time as the status bar shows
//                           it, secondsLate is 0 unless the machine slept or was held up
//                           across the alarm's second
// AlarmTime is a method rather than a property so that a plain `gdbus call` reads it.
class BelvaneService final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.belvane.Belvane")

public:
    explicit BelvaneService(QObject *parent = nullptr);
    ~BelvaneService() override;

    // Registers the object, then claims the name without queueing for it. False when
    // another program holds the name (or there is no bus); the object is withdrawn then.
    bool registerOn(const QDBusConnection &bus);

    // Where calls go; without one every call is answered as if nothing were running.
    void setRemote(AlarmRemote *remote) { m_remote = remote; }

    void announceAlarm(const QString &due, int secondsLate);

public Q_SLOTS:
    void Show();
    bool Activate(const QString &token);
    bool StopAlarm();
    bool Snooze();
    void SetAlarmEnabled(bool on);
    bool AlarmEnabled();
    QString AlarmTime();

Q_SIGNALS:
    void AlarmWentOff(const QString &due, int secondsLate);

private:
    AlarmRemote *m_remote = nullptr;
    QDBusConnection m_bus{QString()};
    bool m_registered = false;
};

} // namespace belvane
