#include "sleepwatcher.h"

namespace belvane {

SleepWatcher::SleepWatcher(const QDBusConnection &systemBus, QObject *parent) : QObject(parent)
{
    if (!systemBus.isConnected())
        return;
    // Only logind's own signal counts: the name filter leaves out anyone else on the bus
    // who sends one with the same interface.
    m_watching = QDBusConnection(systemBus).connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SIGNAL(prepareForSleep(bool)));
}

} // namespace belvane
