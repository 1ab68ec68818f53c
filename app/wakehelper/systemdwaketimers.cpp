/*
 * Sets and clears a user's wake as a transient systemd timer, talking to systemd's manager over
 * the given bus with blocking calls of up to 25 seconds. The structs and their streaming operators
 * give Qt D-Bus the struct signatures the manager's methods take and return; the constructor
 * registers them, and must have done so before any call is marshalled. set stops every timer under
 * the user's prefix, then starts one new timer under a fresh random token together with its
 * service; clear only stops. Every D-Bus error goes through failure, which picks the error name
 * the helper answers with.
 */
#include "systemdwaketimers.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QRandomGenerator>

namespace belvane {

namespace {

// The property lists of StartTransientUnit: a(sv), and for the auxiliary units a(sa(sv)).
struct UnitProperty
{
    // The property name as systemd spells it, such as "WakeSystem"; the variant's D-Bus type must
    // be the one systemd expects for that name.
    QString name;
    QDBusVariant value;
};
using UnitProperties = QList<UnitProperty>;
struct AuxUnit
{
    QString name;
    UnitProperties properties;
};
// OnCalendar and the like, a(ss).
struct TimerSpec
{
    QString base;
    QString value;
};
// ExecStart, a(sasb): the program, its argument vector, whether a failure is ignored.
struct ExecCommand
{
    // An absolute program path; argv repeats it as argv[0].
    QString path;
    QStringList argv;
    bool ignoreFailure = false;
};
// A unit as ListUnitsByPatterns reports it, (ssssssouso).
struct ListedUnit
{
    QString name, description, loadState, activeState, subState, following;
    QDBusObjectPath path;
    uint jobId = 0;
    QString jobType;
    QDBusObjectPath jobPath;
};

QDBusArgument &operator<<(QDBusArgument &a, const UnitProperty &p)
{
    a.beginStructure();
    a << p.name << p.value;
    a.endStructure();
    return a;
}
const QDBusArgument &operator>>(const QDBusArgument &a, UnitProperty &p)
{
    a.beginStructure();
    a >> p.name >> p.value;
    a.endStructure();
    return a;
}
QDBusArgument &operator<<(QDBusArgument &a, const AuxUnit &u)
{
    a.beginStructure();
    a << u.name << u.properties;
    a.endStructure();
    return a;
}
const QDBusArgument &operator>>(const QDBusArgument &a, AuxUnit &u)
{
    a.beginStructure();
    a >> u.name >> u.properties;
    a.endStructure();
    return a;
}
QDBusArgument &operator<<(QDBusArgument &a, const TimerSpec &t)
{
    a.beginStructure();
    a << t.base << t.value;
    a.endStructure();
    return a;
}
const QDBusArgument &operator>>(const QDBusArgument &a, TimerSpec &t)
{
    a.beginStructure();
    a >> t.base >> t.value;
    a.endStructure();
    return a;
}
QDBusArgument &operator<<(QDBusArgument &a, const ExecCommand &c)
{
    a.beginStructure();
    a << c.path << c.argv << c.ignoreFailure;
    a.endStructure();
    return a;
}
const QDBusArgument &operator>>(const QDBusArgument &a, ExecCommand &c)
{
    a.beginStructure();
    a >> c.path >> c.argv >> c.ignoreFailure;
    a.endStructure();
    return a;
}
QDBusArgument &operator<<(QDBusArgument &a, const ListedUnit &u)
{
    a.beginStructure();
    a << u.name << u.description << u.loadState << u.activeState << u.subState << u.following << u.path
      << u.jobId << u.jobType << u.jobPath;
    a.endStructure();
    return a;
}
const QDBusArgument &operator>>(const QDBusArgument &a, ListedUnit &u)
{
    a.beginStructure();
    a >> u.name >> u.description >> u.loadState >> u.activeState >> u.subState >> u.following >> u.path
        >> u.jobId >> u.jobType >> u.jobPath;
    a.endStructure();
    return a;
}

const QString SystemdService = QStringLiteral("org.freedesktop.systemd1");
const QString NoSuchUnit = QStringLiteral("org.freedesktop.systemd1.NoSuchUnit");
constexpr int SystemdTimeoutMs = 25000;
// The wake comes within a second of its time; systemd's default would let it slip by a
// minute to save wake-ups.
constexpr qulonglong AccuracyUSec = 1000000;

template<typename T>
QDBusVariant variant(const T &value)
{
    return QDBusVariant(QVariant::fromValue(value));
}

QDBusMessage managerCall(const char *method)
{
    return QDBusMessage::createMethodCall(SystemdService, QStringLiteral("/org/freedesktop/systemd1"),
                                          QStringLiteral("org.freedesktop.systemd1.Manager"),
                                          QLatin1String(method));
}

} // namespace

} // namespace belvane

Q_DECLARE_METATYPE(belvane::UnitProperty)
Q_DECLARE_METATYPE(belvane::AuxUnit)
Q_DECLARE_METATYPE(belvane::TimerSpec)
Q_DECLARE_METATYPE(belvane::ExecCommand)
Q_DECLARE_METATYPE(belvane::ListedUnit)

namespace belvane {

// Registers each struct and each list of them: without it QVariant::fromValue of these types could
// not be marshalled, and qdbus_cast could not read the listed units.
SystemdWakeTimers::SystemdWakeTimers(const QDBusConnection &bus) : m_bus(bus)
{
    qDBusRegisterMetaType<UnitProperty>();
    qDBusRegisterMetaType<UnitProperties>();
    qDBusRegisterMetaType<AuxUnit>();
    qDBusRegisterMetaType<QList<AuxUnit>>();
    qDBusRegisterMetaType<TimerSpec>();
    qDBusRegisterMetaType<QList<TimerSpec>>();
    qDBusRegisterMetaType<ExecCommand>();
    qDBusRegisterMetaType<QList<ExecCommand>>();
    qDBusRegisterMetaType<ListedUnit>();
    qDBusRegisterMetaType<QList<ListedUnit>>();
}

// Turns a D-Bus error reply into the message the helper answers with. Only the two "no owner"
// errors count as NotSupported; every other error, a timeout included, is Failed and carries
// systemd's own message.
QString SystemdWakeTimers::failure(const QDBusMessage &reply, QString &errorName) const
{
    const QString name = reply.errorName();
    // No systemd on the bus: nothing here can wake the machine.
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        errorName = QLatin1String(WakeErrorNotSupported);
        return QStringLiteral("systemd is not running, so the computer cannot be woken");
    }
    errorName = QLatin1String(WakeErrorFailed);
    return QStringLiteral("systemd refused: ") + reply.errorMessage();
}

// Stops the user's timers one by one and stops at the first failure, so timers after it in the
// list keep running. Returns an empty string on success, including when the user has no timers.
QString SystemdWakeTimers::stopAll(uint uid, QString &errorName)
{
    QDBusMessage list = managerCall("ListUnitsByPatterns");
    // ListUnitsByPatterns takes states, then patterns; the empty state list matches units in any
    // state, stopped ones still loaded included.
    list << QStringList() << QStringList{wakeUnitPrefix(uid) + QStringLiteral("*.timer")};
    const QDBusMessage units = m_bus.call(list, QDBus::Block, SystemdTimeoutMs);
    if (units.type() != QDBusMessage::ReplyMessage)
        return failure(units, errorName);
    // value(0) gives an empty variant for a reply without arguments, which casts to an empty list,
    // so nothing is stopped.
    const auto listed = qdbus_cast<QList<ListedUnit>>(units.arguments().value(0));
    const QString prefix = wakeUnitPrefix(uid);
    // The trailing dash keeps users apart: for uid 1 the prefix is "belvane-wake-1-", which
    // "belvane-wake-10-ab.timer" does not start with.
    for (const ListedUnit &unit : listed) {
        // The pattern is systemd's to apply; only the user's own prefix is stopped.
        if (!unit.name.startsWith(prefix) || !unit.name.endsWith(QLatin1String(".timer")))
            continue;
        QDBusMessage stop = managerCall("StopUnit");
        stop << unit.name << QStringLiteral("replace");
        const QDBusMessage stopped = m_bus.call(stop, QDBus::Block, SystemdTimeoutMs);
        // NoSuchUnit means the unit went away between listing and stopping, which is what stopping
        // wanted anyway.
        if (stopped.type() != QDBusMessage::ReplyMessage && stopped.errorName() != NoSuchUnit)
            return failure(stopped, errorName);
    }
    return {};
}

QString SystemdWakeTimers::clear(uint uid, QString &errorName)
{
    return stopAll(uid, errorName);
}

// Stops the old timers first; if that fails, no new timer is started, so a user never has two.
QString SystemdWakeTimers::set(uint uid, qint64 unixTime, QString &errorName)
{
    if (QString error = stopAll(uid, errorName); !error.isEmpty())
        return error;
    // A fresh 64-bit token in hex for each set, so the new name never collides with a stopped unit
    // that systemd still has loaded.
    const QString name = wakeUnitPrefix(uid)
                         + QString::number(QRandomGenerator::system()->generate64(), 16);
    const QString description = QStringLiteral("Wake the computer for Belvane's alarm (user %1)").arg(uid);
    // RemainAfterElapse false lets the timer go away once it has fired, rather than staying active
    // and elapsed.
    const UnitProperties timer = {
        {QStringLiteral("Description"), variant(description)},
        {QStringLiteral("TimersCalendar"),
         variant(QList<TimerSpec>{{QStringLiteral("OnCalendar"), calendarTime(unixTime)}})},
        {QStringLiteral("WakeSystem"), variant(true)},
        {QStringLiteral("AccuracyUSec"), variant(AccuracyUSec)},
        {QStringLiteral("RemainAfterElapse"), variant(false)},
    };
    // CollectMode inactive-or-failed lets systemd unload the service even if /bin/true fails, so
    // it does not stay behind in the failed state.
    const UnitProperties service = {
        {QStringLiteral("Description"), variant(description)},
        {QStringLiteral("ExecStart"),
         variant(QList<ExecCommand>{{QStringLiteral("/bin/true"), {QStringLiteral("/bin/true")}, false}})},
        {QStringLiteral("CollectMode"), variant(QStringLiteral("inactive-or-failed"))},
    };
    QDBusMessage start = managerCall("StartTransientUnit");
    // Arguments: unit name, job mode, the timer's properties, then the auxiliary units. Mode
    // "fail" makes the call fail rather than replace a job already queued for this name.
    start << name + QStringLiteral(".timer") << QStringLiteral("fail") << QVariant::fromValue(timer)
          << QVariant::fromValue(QList<AuxUnit>{{name + QStringLiteral(".service"), service}});
    const QDBusMessage started = m_bus.call(start, QDBus::Block, SystemdTimeoutMs);
    if (started.type() != QDBusMessage::ReplyMessage)
        return failure(started, errorName);
    return {};
}

} // namespace belvane
