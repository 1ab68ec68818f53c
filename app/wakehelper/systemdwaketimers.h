#pragma once

#include "wakehelper.h"

#include <QDBusConnection>

namespace belvane {

// Wake timers as systemd keeps them: a transient timer unit with WakeSystem=true, started
// through systemd's manager on the system bus, which arms a CLOCK_REALTIME_ALARM timer
// and so wakes the machine from suspend. The timer triggers a transient service running
// /bin/true: a timer needs a unit to start, and the wake is all that is wanted of it.
//
// Each user has at most one such timer, named by the user's prefix (wakeUnitPrefix) and a
// token of the helper's: a stopped transient unit stays loaded until systemd collects it,
// and a new one under the same name would be refused until then.
class SystemdWakeTimers final : public WakeTimers
{
public:
    explicit SystemdWakeTimers(const QDBusConnection &bus);

    QString set(uint uid, qint64 unixTime, QString &errorName) override;
    QString clear(uint uid, QString &errorName) override;

private:
    // Stops every timer of the user's that systemd holds.
    QString stopAll(uint uid, QString &errorName);
    QString failure(const QDBusMessage &reply, QString &errorName) const;

    QDBusConnection m_bus;
};

} // namespace belvane
