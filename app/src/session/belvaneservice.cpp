/*
 * Publishes the program on the session bus and forwards every exported method to the AlarmRemote
 * given by setRemote. Callers can reach the object only after registerOn succeeds, and the
 * destructor withdraws the name and object only when that registration completed.
 */
#include "belvaneservice.h"

#include "alarmremote.h"

#include <QDBusConnectionInterface>

namespace belvane {

BelvaneService::BelvaneService(QObject *parent) : QObject(parent) {}

BelvaneService::~BelvaneService()
{
    // A service whose registerOn failed or never ran has nothing on the bus to withdraw.
    if (m_registered) {
        m_bus.unregisterService(QLatin1String(ServiceName));
        m_bus.unregisterObject(QLatin1String(ServicePath));
    }
}

bool BelvaneService::registerOn(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return false;
    m_bus = bus;
    // The object first: a caller who sees the name must find the object behind it.
    if (!m_bus.registerObject(QLatin1String(ServicePath), this,
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals))
        return false;
    QDBusConnectionInterface *daemon = m_bus.interface();
    // Without queueing, a name that is already owned is refused at once instead of waiting for the
    // owner to leave; that refusal is how a second start learns it is not the first.
    const auto reply = daemon->registerService(QLatin1String(ServiceName),
                                               QDBusConnectionInterface::DontQueueService,
                                               QDBusConnectionInterface::DontAllowReplacement);
    // A failed call, or any answer other than ServiceRegistered, withdraws the object, so a losing
    // instance leaves no path exported.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        m_bus.unregisterObject(QLatin1String(ServicePath));
        return false;
    }
    m_registered = true;
    return true;
}

void BelvaneService::announceAlarm(const QString &due, int secondsLate)
{
    emit AlarmWentOff(due, secondsLate);
}

void BelvaneService::Show()
{
    // Show, unlike Activate, has no token to pass and no result to report.
    if (m_remote)
        m_remote->show(QString());
}

bool BelvaneService::Activate(const QString &token)
{
    return m_remote && m_remote->show(token);
}

bool BelvaneService::StopAlarm()
{
    return m_remote && m_remote->stopAlarm();
}

bool BelvaneService::Snooze()
{
    return m_remote && m_remote->snooze();
}

void BelvaneService::SetAlarmEnabled(bool on)
{
    if (m_remote)
        m_remote->setAlarmEnabled(on);
}

bool BelvaneService::AlarmEnabled()
{
    return m_remote && m_remote->alarmEnabled();
}

QString BelvaneService::AlarmTime()
{
    return m_remote ? m_remote->alarmTime() : QString();
}

} // namespace belvane
