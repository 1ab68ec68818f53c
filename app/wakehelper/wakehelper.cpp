/*
 * Serves SetWake and ClearWake on the system bus. Each call first runs authorize: the bus daemon
 * gives the caller's uid, then polkit is asked about the caller's bus name. Only then does the
 * call reach the WakeTimers backend for that uid. Refusals and backend failures are logged to
 * syslog and sent back as D-Bus errors; a call that returns without one gets an empty reply.
 * wakeUnitPrefix and calendarTime are the naming and time forms the systemd backend uses.
 */
#include "wakehelper.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDateTime>
#include <QMap>
#include <QVariantMap>

#include <syslog.h>

namespace belvane {

namespace {

// polkit's subject, (sa{sv}): a caller named by its unique bus name, which polkit itself
// turns into a process and a session.
struct PolkitSubject
{
    QString kind;
    QVariantMap details;
};

QDBusArgument &operator<<(QDBusArgument &arg, const PolkitSubject &s)
{
    arg.beginStructure();
    arg << s.kind << s.details;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, PolkitSubject &s)
{
    arg.beginStructure();
    arg >> s.kind >> s.details;
    arg.endStructure();
    return arg;
}

// polkit is asked not to ask the user: the action is the active session's without a
// password, and anyone else is refused outright.
constexpr uint PolkitNoInteraction = 0;
// polkit's answer is awaited for at most this long; a timeout comes back as an error reply, which
// isAuthorized treats as a refusal.
constexpr int PolkitTimeoutMs = 25000;

} // namespace

} // namespace belvane

Q_DECLARE_METATYPE(belvane::PolkitSubject)

namespace belvane {

QString wakeUnitPrefix(uint uid)
{
    return QStringLiteral("belvane-wake-%1-").arg(uid);
}

QString calendarTime(qint64 unixTime)
{
    // Always formatted in UTC with the zone written out, so systemd's reading of the string does
    // not depend on the machine's local zone; 0 gives "1970-01-01 00:00:00 UTC".
    return QDateTime::fromSecsSinceEpoch(unixTime, Qt::UTC)
               .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
           + QStringLiteral(" UTC");
}

WakeHelper::WakeHelper(const QDBusConnection &bus, WakeTimers &timers, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_timers(timers)
{
    qDBusRegisterMetaType<PolkitSubject>();
    // Used for the a{ss} details polkit takes and returns.
    qDBusRegisterMetaType<QMap<QString, QString>>();
}

bool WakeHelper::isAuthorized(const QString &sender)
{
    // CheckAuthorization takes the subject, the action id, details, flags and a cancellation id.
    // The empty id means the check cannot be cancelled.
    QDBusMessage check = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.PolicyKit1"), QStringLiteral("/org/freedesktop/PolicyKit1/Authority"),
        QStringLiteral("org.freedesktop.PolicyKit1.Authority"), QStringLiteral("CheckAuthorization"));
    const PolkitSubject subject{QStringLiteral("system-bus-name"),
                                {{QStringLiteral("name"), sender}}};
    check << QVariant::fromValue(subject) << QLatin1String(WakeAction)
          << QVariant::fromValue(QMap<QString, QString>()) << PolkitNoInteraction << QString();
    const QDBusMessage reply = m_bus.call(check, QDBus::Block, PolkitTimeoutMs);
    // Any error, timeout or reply of another shape counts as not authorized; the signature is
    // checked before the struct is read.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("(bba{ss})"))
        return false;
    const QDBusArgument result = reply.arguments().at(0).value<QDBusArgument>();
    bool authorized = false;
    bool challenge = false;
    QMap<QString, QString> details;
    result.beginStructure();
    // Only is_authorized decides; with no interaction allowed, the challenge flag and details are
    // read and ignored.
    result >> authorized >> challenge >> details;
    result.endStructure();
    return authorized;
}

bool WakeHelper::authorize(uint &uid)
{
    // Emitted before any check, so refused calls also count as activity.
    emit called();
    // The sender's unique bus name, which polkit resolves on its own; no argument of the call is
    // trusted for identity.
    const QString sender = message().service();
    const QDBusReply<uint> caller = m_bus.interface()->serviceUid(sender);
    if (!caller.isValid()) {
        sendErrorReply(QLatin1String(WakeErrorNotAuthorized), QStringLiteral("The caller is not known to the bus"));
        return false;
    }
    uid = caller.value();
    if (!isAuthorized(sender)) {
        syslog(LOG_NOTICE, "refused uid %u: not authorized", uid);
        sendErrorReply(QLatin1String(WakeErrorNotAuthorized),
                       QStringLiteral("Not authorized to wake the computer"));
        return false;
    }
    return true;
}

void WakeHelper::SetWake(qlonglong unixTime)
{
    uint uid = 0;
    if (!authorize(uid))
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Now must be strictly earlier and at most 691200 seconds earlier: with now = 1000, 1000 is
    // refused, 692200 accepted, 692201 refused.
    if (unixTime <= now || unixTime > now + MaxWakeAheadSeconds) {
        syslog(LOG_NOTICE, "refused uid %u: wake time %lld is not within the next 8 days", uid, unixTime);
        sendErrorReply(QLatin1String(WakeErrorInvalidTime),
                       QStringLiteral("The wake time must lie in the future and at most 8 days ahead"));
        return;
    }
    QString errorName;
    // The backend gives the error text and the D-Bus error name; an empty text means success.
    const QString error = m_timers.set(uid, unixTime, errorName);
    if (!error.isEmpty()) {
        syslog(LOG_WARNING, "uid %u: cannot set the wake for %s: %s", uid,
               qPrintable(calendarTime(unixTime)), qPrintable(error));
        sendErrorReply(errorName, error);
        return;
    }
    syslog(LOG_INFO, "uid %u: wake set for %s", uid, qPrintable(calendarTime(unixTime)));
}

void WakeHelper::ClearWake()
{
    uint uid = 0;
    if (!authorize(uid))
        return;
    QString errorName;
    const QString error = m_timers.clear(uid, errorName);
    if (!error.isEmpty()) {
        syslog(LOG_WARNING, "uid %u: cannot clear the wake: %s", uid, qPrintable(error));
        sendErrorReply(errorName, error);
        return;
    }
    syslog(LOG_INFO, "uid %u: wake cleared", uid);
}

} // namespace belvane
