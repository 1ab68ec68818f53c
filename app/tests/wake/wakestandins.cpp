// Stand-ins for systemd's manager and polkit's authority on a private system bus, for the
// wake helper's tests. Each call is written as one line to the log file, and the timer
// units systemd would now hold are written to the units file after every change, one
// line each: "<unit> <OnCalendar> <WakeSystem>".
//
// usage: belvane_wakestandins <log> <units> <uid allowed by polkit>...
// polkit allows the action for callers whose uid is listed (the "active session") and
// refuses everyone else. Prints "ready" once both names are owned.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include <cstdio>
#include <fnmatch.h>

namespace {

// Serves fake systemd manager and polkit authority objects on the process's system bus connection,
// and both write through one Recorder. Systemd keeps its timer table in Recorder::timers; it
// starts, stops and lists units by pattern, and rewrites the units file after every change. Polkit
// answers CheckAuthorization by asking the bus for the subject's uid and looking it up in the
// allowed set. main registers both objects and owns both names before printing "ready". Every
// call, expected or not, gets one log line and one reply.
class Recorder
{
public:
    Recorder(const QString &log, const QString &units) : m_log(log), m_units(units)
    {
        // Unbuffered and appended, so each line is on disk before the handler sends its reply, and
        // the test can read it as soon as dbus-send returns.
        m_log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
        // Writes an empty units file at start, replacing any earlier content, so no units show
        // before the first call.
        writeUnits();
    }
    void line(const QString &text)
    {
        m_log.write(text.toUtf8() + '\n');
    }
    // Kept in a QMap, so the units file lists units sorted by name. OnCalendar has its spaces
    // turned into underscores, so a reader can split each line at its first space.
    QMap<QString, QString> timers; // unit name -> "<OnCalendar> <WakeSystem>"
    void writeUnits()
    {
        // Replaced whole, so a reader never sees half a list.
        QFile f(m_units + QStringLiteral(".new"));
        // If the new file cannot be opened, the old units file stays as it was.
        if (!f.open(QIODevice::WriteOnly))
            return;
        for (auto i = timers.cbegin(); i != timers.cend(); ++i)
            f.write((i.key() + QLatin1Char(' ') + i.value() + QLatin1Char('\n')).toUtf8());
        f.close();
        // QFile::rename does not overwrite an existing file, so the old one is removed first.
        QFile::remove(m_units);
        f.rename(m_units);
    }

private:
    QFile m_log;
    QString m_units;
};

// A variant's value as text with its D-Bus signature: "b:true", "a(ss):OnCalendar=...",
// "a(sasb):/bin/true[/bin/true]:false". The signature is the one on the wire, so a value
// of the wrong type shows.
QString describe(const QDBusVariant &v)
{
    const QVariant value = v.variant();
    // Simple types arrive as plain QVariants; containers arrive as a QDBusArgument and are read by
    // their signature further down.
    if (value.userType() != qMetaTypeId<QDBusArgument>()) {
        QString sig;
        // Maps the Qt type back to its D-Bus signature letter, so a uint64 sent where an int64 was
        // due shows as t rather than x; any other type falls back to its Qt type name.
        switch (value.metaType().id()) {
        case QMetaType::Bool: sig = QStringLiteral("b"); break;
        case QMetaType::QString: sig = QStringLiteral("s"); break;
        case QMetaType::ULongLong: sig = QStringLiteral("t"); break;
        case QMetaType::LongLong: sig = QStringLiteral("x"); break;
        case QMetaType::UInt: sig = QStringLiteral("u"); break;
        case QMetaType::Int: sig = QStringLiteral("i"); break;
        default: sig = QString::fromLatin1(value.typeName());
        }
        return sig + QLatin1Char(':') + value.toString();
    }
    const QDBusArgument arg = value.value<QDBusArgument>();
    // Only the two array shapes a timer unit carries are decoded; any other signature is shown
    // with an empty value list, as "sig:".
    const QString sig = arg.currentSignature();
    QStringList parts;
    if (sig == QLatin1String("a(ss)")) {
        arg.beginArray();
        while (!arg.atEnd()) {
            QString a, b;
            arg.beginStructure();
            arg >> a >> b;
            arg.endStructure();
            parts << a + QLatin1Char('=') + b;
        }
        arg.endArray();
    } else if (sig == QLatin1String("a(sasb)")) {
        arg.beginArray();
        while (!arg.atEnd()) {
            QString path;
            QStringList argv;
            bool ignore = false;
            arg.beginStructure();
            arg >> path >> argv >> ignore;
            arg.endStructure();
            // An entry with path /bin/true, argv {/bin/true} and ignore false reads
            // "/bin/true[/bin/true]:false", the form setMoveAndClear looks for.
            parts << path + QLatin1Char('[') + argv.join(QLatin1Char(' ')) + QStringLiteral("]:")
                         + (ignore ? QStringLiteral("true") : QStringLiteral("false"));
        }
        arg.endArray();
    }
    return sig + QLatin1Char(':') + parts.join(QLatin1Char(','));
}

// a(sv) as "Name=sig:value" items.
QMap<QString, QString> properties(const QDBusArgument &arg)
{
    // Reads from the argument's current position, so it also serves for the nested array inside
    // each aux entry; a repeated name keeps only its last value.
    QMap<QString, QString> out;
    arg.beginArray();
    while (!arg.atEnd()) {
        QString name;
        QDBusVariant value;
        arg.beginStructure();
        arg >> name >> value;
        arg.endStructure();
        out.insert(name, describe(value));
    }
    arg.endArray();
    return out;
}

QString joined(const QMap<QString, QString> &props)
{
    // Gives Name=value items in name order, separated by spaces.
    QStringList items;
    for (auto i = props.cbegin(); i != props.cend(); ++i)
        items << i.key() + QLatin1Char('=') + i.value();
    return items.join(QLatin1Char(' '));
}

class Systemd final : public QDBusVirtualObject
{
public:
    explicit Systemd(Recorder &r) : m_r(r) {}
    QString introspect(const QString &) const override { return {}; }
    // Dispatches on member name and exact signature; a known member with any other signature falls
    // to the unexpected branch and is refused.
    bool handleMessage(const QDBusMessage &m, const QDBusConnection &bus) override
    {
        const QString member = m.member();
        const QString sig = m.signature();
        QDBusMessage reply;
        // The arguments are the unit name, the mode, the property array and the auxiliary units.
        if (member == QLatin1String("StartTransientUnit") && sig == QLatin1String("ssa(sv)a(sa(sv))")) {
            const QString name = m.arguments().at(0).toString();
            const QMap<QString, QString> props = properties(m.arguments().at(2).value<QDBusArgument>());
            QStringList aux;
            // Each aux entry is a name followed by its own property array; these are only logged,
            // and aux units never enter timers.
            const QDBusArgument auxArg = m.arguments().at(3).value<QDBusArgument>();
            auxArg.beginArray();
            while (!auxArg.atEnd()) {
                QString auxName;
                auxArg.beginStructure();
                auxArg >> auxName;
                const QMap<QString, QString> auxProps = properties(auxArg);
                auxArg.endStructure();
                aux << auxName + QStringLiteral(" { ") + joined(auxProps) + QStringLiteral(" }");
            }
            auxArg.endArray();
            m_r.line(QStringLiteral("systemd StartTransientUnit %1 %2 %3 aux %4")
                         .arg(name, m.arguments().at(1).toString(), joined(props), aux.join(QLatin1Char(' '))));
            // Starting a name that is already held fails with UnitExists, so a name cannot be
            // started twice without a stop in between.
            if (m_r.timers.contains(name)) {
                reply = m.createErrorReply(QStringLiteral("org.freedesktop.systemd1.UnitExists"),
                                           QStringLiteral("Unit %1 was already loaded or has a fragment file.").arg(name));
            } else {
                // TimersCalendar is described as "a(ss):OnCalendar=<time>". Stripping the prefix
                // leaves the time, whose spaces become underscores, followed after one space by
                // the WakeSystem value, such as b:true.
                QString calendar = props.value(QStringLiteral("TimersCalendar"));
                calendar.remove(QStringLiteral("a(ss):OnCalendar="));
                m_r.timers.insert(name, calendar.replace(QLatin1Char(' '), QLatin1Char('_')) + QLatin1Char(' ')
                                            + props.value(QStringLiteral("WakeSystem")));
                m_r.writeUnits();
                // Each successful start or stop takes a new job number from one shared counter,
                // starting at 1.
                reply = m.createReply(QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/%1").arg(++m_job))));
            }
        } else if (member == QLatin1String("StopUnit") && sig == QLatin1String("ss")) {
            const QString name = m.arguments().at(0).toString();
            m_r.line(QStringLiteral("systemd StopUnit %1 %2").arg(name, m.arguments().at(1).toString()));
            // Stopping a unit that is not held fails with NoSuchUnit and leaves the units file
            // untouched.
            if (m_r.timers.remove(name) == 0) {
                reply = m.createErrorReply(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"),
                                           QStringLiteral("Unit %1 not loaded.").arg(name));
            } else {
                m_r.writeUnits();
                reply = m.createReply(QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/%1").arg(++m_job))));
            }
        } else if (member == QLatin1String("ListUnitsByPatterns") && sig == QLatin1String("asas")) {
            // Only the second list, the name patterns, is used; the first, the unit states, is
            // ignored.
            const QStringList patterns = m.arguments().at(1).toStringList();
            m_r.line(QStringLiteral("systemd ListUnitsByPatterns %1").arg(patterns.join(QLatin1Char(','))));
            reply = listReply(m, patterns);
        } else {
            m_r.line(QStringLiteral("systemd unexpected %1 %2").arg(member, sig));
            reply = m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                       QStringLiteral("Not offered by the stand-in"));
        }
        // Every message is answered here and reported as handled.
        bus.send(reply);
        return true;
    }

private:
    QDBusMessage listReply(const QDBusMessage &m, const QStringList &patterns);
    Recorder &m_r;
    int m_job = 0;
};

// One entry of the ListUnitsByPatterns reply, with fields in the order of its (ssssssouso) struct.
struct ListedUnit
{
    QString name, description, load, active, sub, following;
    QDBusObjectPath path;
    uint job = 0;
    QString jobType;
    QDBusObjectPath jobPath;
};

} // namespace

// Placed outside the namespace, as the macro requires, so a QVariant can carry the type and main
// can register it with D-Bus.
Q_DECLARE_METATYPE(ListedUnit)

namespace {

// Used by qDBusRegisterMetaType for marshalling; this operator and operator>> must keep the same
// field order as the struct signature.
QDBusArgument &operator<<(QDBusArgument &a, const ListedUnit &u)
{
    a.beginStructure();
    a << u.name << u.description << u.load << u.active << u.sub << u.following << u.path << u.job
      << u.jobType << u.jobPath;
    a.endStructure();
    return a;
}
const QDBusArgument &operator>>(const QDBusArgument &a, ListedUnit &u)
{
    a.beginStructure();
    a >> u.name >> u.description >> u.load >> u.active >> u.sub >> u.following >> u.path >> u.job
        >> u.jobType >> u.jobPath;
    a.endStructure();
    return a;
}

QDBusMessage Systemd::listReply(const QDBusMessage &m, const QStringList &patterns)
{
    QList<ListedUnit> units;
    for (auto i = m_r.timers.cbegin(); i != m_r.timers.cend(); ++i) {
        // An empty pattern list matches every timer; otherwise a unit is listed when any pattern
        // matches it under fnmatch's shell glob rules.
        bool match = patterns.isEmpty();
        for (const QString &p : patterns)
            match = match || fnmatch(p.toUtf8().constData(), i.key().toUtf8().constData(), 0) == 0;
        // Only timers are ever listed, each reported as loaded, active and waiting, with fixed
        // object paths.
        if (match)
            units << ListedUnit{i.key(), QString(), QStringLiteral("loaded"), QStringLiteral("active"),
                                QStringLiteral("waiting"), QString(),
                                QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/unit/x")), 0, QString(),
                                QDBusObjectPath(QStringLiteral("/"))};
    }
    return m.createReply(QVariant::fromValue(units));
}

class Polkit final : public QDBusVirtualObject
{
public:
    Polkit(Recorder &r, QSet<uint> allowed) : m_r(r), m_allowed(std::move(allowed)) {}
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &m, const QDBusConnection &bus) override
    {
        // Accepts only CheckAuthorization with its arguments: subject, action id, details, flags
        // and cancellation id.
        if (m.member() != QLatin1String("CheckAuthorization") || m.signature() != QLatin1String("(sa{sv})sa{ss}us")) {
            m_r.line(QStringLiteral("polkit unexpected %1 %2").arg(m.member(), m.signature()));
            bus.send(m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                        QStringLiteral("Not offered by the stand-in")));
            return true;
        }
        const QDBusArgument subject = m.arguments().at(0).value<QDBusArgument>();
        QString kind;
        QVariantMap details;
        subject.beginStructure();
        subject >> kind >> details;
        subject.endStructure();
        // For a system-bus-name subject, the details hold the caller's bus name under "name".
        const QString name = details.value(QStringLiteral("name")).toString();
        // As polkit does: the subject's uid from the bus, never from the caller's word.
        const QDBusReply<uint> uid = QDBusConnection(bus).interface()->serviceUid(name);
        // Any other subject kind, a name the bus cannot resolve, or a uid outside the list is
        // refused.
        const bool allowed = kind == QLatin1String("system-bus-name") && uid.isValid() && m_allowed.contains(uid.value());
        // The uid is logged as ? when the bus could not resolve the name.
        m_r.line(QStringLiteral("polkit CheckAuthorization %1 uid %2 action %3 flags %4 -> %5")
                     .arg(kind, uid.isValid() ? QString::number(uid.value()) : QStringLiteral("?"),
                          m.arguments().at(1).toString(), QString::number(m.arguments().at(3).toUInt()),
                          allowed ? QStringLiteral("yes") : QStringLiteral("no")));
        // The reply is polkit's (bba{ss}) result: authorized, challenge and details; the challenge
        // flag is always false here.
        QDBusArgument result;
        result.beginStructure();
        result << allowed << false << QMap<QString, QString>();
        result.endStructure();
        bus.send(m.createReply(QVariant::fromValue(result)));
        return true;
    }

private:
    Recorder &m_r;
    QSet<uint> m_allowed;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Needs the log file and the units file, then any number of allowed uids; with none listed,
    // polkit refuses everyone.
    if (args.size() < 3) {
        std::fputs("usage: belvane_wakestandins <log> <units> <allowed uid>...\n", stderr);
        return 2;
    }
    // The ListedUnit types must be registered before the first list reply is marshalled; the QMap
    // registration serves the empty a{ss} in polkit's reply.
    qDBusRegisterMetaType<ListedUnit>();
    qDBusRegisterMetaType<QList<ListedUnit>>();
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QSet<uint> allowed;
    for (int i = 3; i < args.size(); ++i)
        allowed.insert(args.at(i).toUInt());
    // Creating the Recorder empties the units file before either object can be called.
    Recorder recorder(args.at(1), args.at(2));
    Systemd systemd(recorder);
    Polkit polkit(recorder, allowed);
    // This is whatever DBUS_SYSTEM_BUS_ADDRESS names, which in the tests is the private daemon.
    QDBusConnection bus = QDBusConnection::systemBus();
    // The objects are registered before the names are owned, so any call that reaches a name finds
    // its object in place.
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/systemd1"), &systemd)
        || !bus.registerVirtualObject(QStringLiteral("/org/freedesktop/PolicyKit1/Authority"), &polkit)
        || !bus.registerService(QStringLiteral("org.freedesktop.systemd1"))
        || !bus.registerService(QStringLiteral("org.freedesktop.PolicyKit1"))) {
        std::fputs("belvane_wakestandins: cannot own the names\n", stderr);
        return 1;
    }
    std::puts("ready");
    // Flushed at once, because stdout to a pipe is block-buffered and the test waits for this
    // word.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
