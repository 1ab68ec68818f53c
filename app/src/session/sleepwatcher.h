#pragma once

#include <QDBusConnection>
#include <QObject>

namespace belvane {

// logind's word that the machine goes to sleep and wakes up again (PrepareForSleep on
// org.freedesktop.login1.Manager, system bus). Where there is no logind or no system bus it
// stays silent, and the gaps between ticks alone tell a sleep.
class SleepWatcher final : public QObject
{
    Q_OBJECT

public:
    explicit SleepWatcher(const QDBusConnection &systemBus, QObject *parent = nullptr);
    bool isWatching() const { return m_watching; }

Q_SIGNALS:
    // true just before the machine sleeps, false after it woke up.
    void prepareForSleep(bool goingToSleep);

private:
    bool m_watching = false;
};

} // namespace belvane
