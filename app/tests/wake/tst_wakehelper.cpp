// The wake helper on a private system bus of its own: a dbus-daemon with the system bus's
// default policy and the helper's own policy file, which starts the helper on demand from
// a service file, and stand-ins for systemd and polkit that record what they are asked.
// Callers are dbus-send run as root, as nobody and as a uid that polkit refuses (no active
// session), so the helper learns each caller's uid from the bus as it would on a real one.
#include "wakehelper.h"
#include "../session/sessiontestsupport.h"
#include "testpaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint Root = 0;
constexpr uint Nobody = 65534;
// A user without an active session (Debian's "daemon"): polkit refuses it. The bus
// daemon takes only users the system knows.
constexpr uint Inactive = 1;

// The result of one dbus-send run; exitCode stays -1 when the run timed out or did not exit
// normally.
struct Answer
{
    int exitCode = -1;
    QString output;
    QString error;
};

using sessiontest::stop;

// A missing or unreadable file reads as empty, which units() and logSince() take as no units and
// no log lines.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_WakeHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void setMoveAndClear();
    void refused_data();
    void refused();
    void usersKeptApart();
    void nothingElseReachable_data();
    void nothingElseReachable();

private:
    // dbus-send on the private bus as the given user; arguments after the destination.
    Answer call(uint uid, const QStringList &arguments, const QString &destination = QLatin1String(belvane::WakeHelperService));
    // Sends the time as an int64, the type SetWake takes; rows in nothingElseReachable_data send
    // other types to check they are refused.
    Answer setWake(uint uid, qint64 when)
    {
        return call(uid, {QLatin1String(belvane::WakeHelperPath), QStringLiteral("org.belvane.WakeHelper.SetWake"),
                          QStringLiteral("int64:%1").arg(when)});
    }
    Answer clearWake(uint uid)
    {
        return call(uid, {QLatin1String(belvane::WakeHelperPath), QStringLiteral("org.belvane.WakeHelper.ClearWake")});
    }
    // The timer units the stand-in systemd holds: unit name -> "<OnCalendar> <WakeSystem>".
    QMap<QString, QString> units() const;
    // The stand-ins' log from line mark on.
    QStringList logSince(int mark) const;
    // The number of log lines so far; passing it to logSince after a call yields only the lines
    // that call caused.
    int logMark() const { return int(logSince(0).size()); }
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
    QString m_address;
    // Its stdout and stderr go to daemon.log, where setMoveAndClear also looks for the helper's
    // own log lines.
    QProcess m_daemon;
    QProcess m_standins;
};

void tst_WakeHelper::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("needs root: the helper owns its name as root and the callers are run as other users");
    QVERIFY(m_dir.isValid());
    // Other users reach the bus's socket through the folder.
    QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
    // The Unix socket lies inside the temporary folder; it replaces @ADDRESS@ in the config, so
    // the daemon listens there.
    m_address = QStringLiteral("unix:path=") + path("bus");

    QDir(m_dir.path()).mkdir(QStringLiteral("services"));
    // A D-Bus activation file: the daemon starts the helper as root, with --log-to-stderr, the
    // first time a call names org.belvane.WakeHelper.
    QFile service(path("services/org.belvane.WakeHelper.service"));
    QVERIFY(service.open(QIODevice::WriteOnly));
    service.write(QStringLiteral("[D-BUS Service]\nName=org.belvane.WakeHelper\nExec=%1 --log-to-stderr\nUser=root\n")
                      .arg(QString::fromUtf8(testpaths::wakeHelper))
                      .toUtf8());
    service.close();

    // The template gets the address, the service folder and the policy value from testpaths; an
    // empty template fails the test before any process starts.
    QByteArray config = readFile(QString::fromUtf8(testpaths::wakeBusConfig));
    QVERIFY(!config.isEmpty());
    config.replace("@ADDRESS@", m_address.toUtf8())
        .replace("@SERVICEDIR@", QFile::encodeName(path("services")))
        .replace(QByteArrayLiteral("@POLICY@"), QByteArray(testpaths::wakePolicy));
    QFile configFile(path("bus.conf"));
    QVERIFY(configFile.open(QIODevice::WriteOnly));
    configFile.write(config);
    configFile.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The helper, started by this daemon, finds it as its system bus.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    m_daemon.setProcessEnvironment(env);
    m_daemon.setStandardOutputFile(path("daemon.log"));
    m_daemon.setStandardErrorFile(path("daemon.log"));
    // With --nofork the daemon stays this QProcess's child, so stop() in cleanupTestCase ends it.
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--config-file=") + path("bus.conf")});
    QVERIFY(m_daemon.waitForStarted(5000));
    // A started process is not yet a listening one: the socket file appears only once the daemon
    // has bound its address, and calls made before that would fail.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("bus")), 10000);

    m_standins.setProcessEnvironment(env);
    m_standins.setStandardErrorFile(path("standins.log"));
    m_standins.start(QString::fromUtf8(testpaths::wakeStandins),
                     {path("calls.log"), path("units"), QString::number(Root), QString::number(Nobody)});
    QVERIFY(m_standins.waitForStarted(5000));
    QByteArray said;
    // Output is gathered across polls, because readAllStandardOutput returns only new bytes. The
    // wait also ends if the process exits, so a failure to own the names is reported with its
    // stderr on the next line rather than as a timeout.
    QTRY_VERIFY_WITH_TIMEOUT((said += m_standins.readAllStandardOutput()).contains("ready")
                                 || m_standins.state() != QProcess::Running,
                             10000);
    QVERIFY2(m_standins.state() == QProcess::Running, readFile(path("standins.log")).constData());
}

void tst_WakeHelper::cleanupTestCase()
{
    stop(m_standins);
    stop(m_daemon);
    // The helper the daemon started ends with its bus.
}

Answer tst_WakeHelper::call(uint uid, const QStringList &arguments, const QString &destination)
{
    // Runs dbus-send under setpriv with real and effective uid and gid set to the number given and
    // no supplementary groups, so the bus sees that uid as the caller. With --print-reply,
    // dbus-send waits for the reply and exits non-zero on an error reply, printing the error name
    // to stderr.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    p.setProcessEnvironment(env);
    const QString id = QString::number(uid);
    p.start(QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                        QStringLiteral("--clear-groups"), QStringLiteral("dbus-send"), QStringLiteral("--system"),
                        QStringLiteral("--print-reply"), QStringLiteral("--dest=") + destination}
                + arguments);
    Answer a;
    // A call that hangs past 30 seconds is killed and reported with exitCode -1 and no output.
    if (!p.waitForFinished(30000)) {
        stop(p);
        return a;
    }
    // A crash or kill also counts as -1, not as whatever exit code Qt reports.
    a.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    a.output = QString::fromUtf8(p.readAllStandardOutput());
    a.error = QString::fromUtf8(p.readAllStandardError());
    return a;
}

QMap<QString, QString> tst_WakeHelper::units() const
{
    QMap<QString, QString> out;
    // Each line splits at its first space into unit name and value. Lines with no space or with a
    // leading space are skipped, which includes the empty piece after the last newline.
    const QList<QByteArray> lines = readFile(m_dir.filePath(QStringLiteral("units"))).split('\n');
    for (const QByteArray &line : lines) {
        const int space = line.indexOf(' ');
        if (space > 0)
            out.insert(QString::fromUtf8(line.left(space)), QString::fromUtf8(line.mid(space + 1)));
    }
    return out;
}

QStringList tst_WakeHelper::logSince(int mark) const
{
    QStringList lines = QString::fromUtf8(readFile(m_dir.filePath(QStringLiteral("calls.log")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(mark);
}

// "2026-12-17_06:59:00_UTC b:true", as the stand-in keeps a timer.
static QString timerFor(qint64 when)
{
    return belvane::calendarTime(when).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(" b:true");
}

static QStringList unitsOf(const QMap<QString, QString> &units, uint uid)
{
    QStringList out;
    // The anchored pattern takes only names of the form belvane-wake-<uid>-<hex>.timer. With uid 0
    // it does not also match uid 65534's units, because the dash must follow the uid directly.
    const QRegularExpression name(QStringLiteral("^belvane-wake-%1-[0-9a-f]+\\.timer$").arg(uid));
    for (auto i = units.cbegin(); i != units.cend(); ++i)
        if (name.match(i.key()).hasMatch())
            out << i.value();
    return out;
}

void tst_WakeHelper::setMoveAndClear()
{
    // Taken once, so every expected time below matches the time actually sent.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int mark = logMark();
    Answer a = setWake(Root, now + 3600);
    QVERIFY2(a.exitCode == 0, qPrintable(a.error));
    // One timer across all users: the first set starts exactly one unit.
    QCOMPARE(units().size(), 1);
    QCOMPARE(unitsOf(units(), Root), QStringList{timerFor(now + 3600)});
    // What systemd was asked, with the types on the wire.
    const QStringList calls = logSince(mark);
    // The helper must have asked polkit about its caller by bus name, for the wake action, with
    // flags 0, and been allowed because uid 0 is in the allowed list.
    QVERIFY2(calls.filter(QStringLiteral("polkit CheckAuthorization system-bus-name uid 0 action org.belvane.wake-computer flags 0 -> yes")).size() == 1,
             qPrintable(calls.join(QLatin1Char('\n'))));
    const QStringList starts = calls.filter(QStringLiteral("systemd StartTransientUnit"));
    QCOMPARE(starts.size(), 1);
    const QString start = starts.first();
    // Each property must appear with its wire signature as describe() writes it. " fail " is the
    // mode argument that sits between the unit name and the properties in the log line.
    for (const QString &part : {QStringLiteral(" fail "), QStringLiteral("WakeSystem=b:true"),
                                QStringLiteral("TimersCalendar=a(ss):OnCalendar=") + belvane::calendarTime(now + 3600),
                                QStringLiteral("AccuracyUSec=t:1000000"), QStringLiteral("RemainAfterElapse=b:false"),
                                QStringLiteral("ExecStart=a(sasb):/bin/true[/bin/true]:false"),
                                QStringLiteral("CollectMode=s:inactive-or-failed")})
        QVERIFY2(start.contains(part), qPrintable(part + QStringLiteral(" not in ") + start));
    // The timer and its auxiliary service must share one name: the backreference \1 requires the
    // same hex suffix on both.
    QVERIFY(QRegularExpression(QStringLiteral("StartTransientUnit (belvane-wake-0-[0-9a-f]+)\\.timer .* aux \\1\\.service "))
                .match(start).hasMatch());

    // Moved: the one timer now wakes at the new time.
    mark = logMark();
    a = setWake(Root, now + 7200);
    QVERIFY2(a.exitCode == 0, qPrintable(a.error));
    // Still a single timer showing only the new time, so the old timer is gone rather than left
    // beside the new one.
    QCOMPARE(units().size(), 1);
    QCOMPARE(unitsOf(units(), Root), QStringList{timerFor(now + 7200)});
    QCOMPARE(logSince(mark).filter(QStringLiteral("systemd StopUnit belvane-wake-0-")).size(), 1);

    // The furthest a wake may lie ahead.
    a = setWake(Root, now + belvane::MaxWakeAheadSeconds - 60);
    QVERIFY2(a.exitCode == 0, qPrintable(a.error));
    QCOMPARE(unitsOf(units(), Root), QStringList{timerFor(now + belvane::MaxWakeAheadSeconds - 60)});

    a = clearWake(Root);
    QVERIFY2(a.exitCode == 0, qPrintable(a.error));
    // After a clear, no timer of any user is left.
    QVERIFY(units().isEmpty());
    // Clearing what is not there is no error.
    a = clearWake(Root);
    QVERIFY2(a.exitCode == 0, qPrintable(a.error));

    // Each set and clear is in the log.
    const QString log = QString::fromUtf8(readFile(m_dir.filePath(QStringLiteral("daemon.log"))));
    // Matches the second set's time, the last one logged before the wake that lies furthest ahead.
    QVERIFY2(log.contains(QStringLiteral("uid 0: wake set for ") + belvane::calendarTime(now + 7200)), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("uid 0: wake cleared")), qPrintable(log));
}

void tst_WakeHelper::refused_data()
{
    // One row has a uid that polkit refuses; the rest have times outside the allowed window, for
    // both allowed uids. Each row names the D-Bus error the reply must carry.
    QTest::addColumn<uint>("uid");
    QTest::addColumn<qint64>("ahead");
    QTest::addColumn<QString>("errorName");
    const QString notAuthorized = QLatin1String(belvane::WakeErrorNotAuthorized);
    const QString invalidTime = QLatin1String(belvane::WakeErrorInvalidTime);
    QTest::newRow("inactive session") << Inactive << qint64(3600) << notAuthorized;
    QTest::newRow("a minute ago") << Root << qint64(-60) << invalidTime;
    QTest::newRow("a second ago") << Nobody << qint64(-1) << invalidTime;
    // Adding minus now gives a target of 0, the epoch itself.
    QTest::newRow("1970") << Root << qint64(-QDateTime::currentSecsSinceEpoch()) << invalidTime;
    QTest::newRow("nine days ahead") << Root << qint64(9 * 24 * 3600) << invalidTime;
    QTest::newRow("just past eight days ahead") << Nobody << belvane::MaxWakeAheadSeconds + 120 << invalidTime;
    // A thousand years of seconds, 31,536,000,000, is far past any limit but still well within
    // qint64.
    QTest::newRow("far future") << Root << qint64(1) * 1000 * 365 * 24 * 3600 << invalidTime;
}

void tst_WakeHelper::refused()
{
    QFETCH(uint, uid);
    QFETCH(qint64, ahead);
    QFETCH(QString, errorName);
    const int mark = logMark();
    const Answer a = setWake(uid, QDateTime::currentSecsSinceEpoch() + ahead);
    QVERIFY(a.exitCode != 0);
    QVERIFY2(a.error.contains(errorName), qPrintable(a.error));
    // After a refusal there must be no systemd call at all, and no timer.
    QVERIFY(logSince(mark).filter(QStringLiteral("systemd ")).isEmpty());
    QVERIFY(units().isEmpty());
    // Clearing is refused to an inactive session as well.
    if (uid == Inactive) {
        const Answer c = clearWake(uid);
        QVERIFY(c.exitCode != 0);
        QVERIFY2(c.error.contains(errorName), qPrintable(c.error));
        QVERIFY(logSince(mark).filter(QStringLiteral("systemd ")).isEmpty());
    }
}

void tst_WakeHelper::usersKeptApart()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(setWake(Root, now + 1800).exitCode, 0);
    QCOMPARE(setWake(Nobody, now + 5400).exitCode, 0);
    // Root and Nobody each hold one timer at the same time, told apart by the uid in the unit name
    // that unitsOf matches.
    QCOMPARE(units().size(), 2);
    QCOMPARE(unitsOf(units(), Root), QStringList{timerFor(now + 1800)});
    QCOMPARE(unitsOf(units(), Nobody), QStringList{timerFor(now + 5400)});

    // Moving one user's wake leaves the other's.
    QCOMPARE(setWake(Nobody, now + 9000).exitCode, 0);
    QCOMPARE(unitsOf(units(), Root), QStringList{timerFor(now + 1800)});
    QCOMPARE(unitsOf(units(), Nobody), QStringList{timerFor(now + 9000)});

    // And clearing it too.
    QCOMPARE(clearWake(Root).exitCode, 0);
    QCOMPARE(units().size(), 1);
    QCOMPARE(unitsOf(units(), Nobody), QStringList{timerFor(now + 9000)});
    // A refused user's call touches nobody's wake.
    QVERIFY(clearWake(Inactive).exitCode != 0);
    QCOMPARE(unitsOf(units(), Nobody), QStringList{timerFor(now + 9000)});
    QCOMPARE(clearWake(Nobody).exitCode, 0);
    QVERIFY(units().isEmpty());
}

void tst_WakeHelper::nothingElseReachable_data()
{
    // Calls by Nobody, a uid the helper otherwise serves. AccessDenied is expected for members and
    // names outside what the caller may reach, UnknownMethod for SetWake with the wrong arguments,
    // and UnknownInterface for the helper's interface on an object it does not serve.
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errorName");
    const QString helper = QLatin1String(belvane::WakeHelperService);
    const QString path = QLatin1String(belvane::WakeHelperPath);
    const QString denied = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
    QTest::newRow("introspection") << Nobody << helper
                                   << QStringList{path, QStringLiteral("org.freedesktop.DBus.Introspectable.Introspect")} << denied;
    QTest::newRow("properties") << Nobody << helper
                                << QStringList{path, QStringLiteral("org.freedesktop.DBus.Properties.GetAll"),
                                               QStringLiteral("string:org.belvane.WakeHelper")}
                                << denied;
    QTest::newRow("another method") << Nobody << helper
                                    << QStringList{path, QStringLiteral("org.belvane.WakeHelper.RunCommand"),
                                                   QStringLiteral("string:/bin/sh")}
                                    << denied;
    QTest::newRow("peer") << Nobody << helper << QStringList{path, QStringLiteral("org.freedesktop.DBus.Peer.Ping")} << denied;
    QTest::newRow("a string for the time") << Nobody << helper
                                           << QStringList{path, QStringLiteral("org.belvane.WakeHelper.SetWake"),
                                                          QStringLiteral("string:/etc/passwd")}
                                           << QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
    QTest::newRow("a uid beside the time") << Nobody << helper
                                           << QStringList{path, QStringLiteral("org.belvane.WakeHelper.SetWake"),
                                                          QStringLiteral("int64:%1").arg(QDateTime::currentSecsSinceEpoch() + 600),
                                                          QStringLiteral("uint32:0")}
                                           << QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
    QTest::newRow("another object") << Nobody << helper
                                    << QStringList{QStringLiteral("/"), QStringLiteral("org.belvane.WakeHelper.ClearWake")}
                                    << QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface");
    // Asks the bus itself to give the helper's well-known name to Nobody; the policy must refuse
    // this, or another process could take calls meant for the helper.
    QTest::newRow("owning the helper's name") << Nobody << QStringLiteral("org.freedesktop.DBus")
                                              << QStringList{QStringLiteral("/org/freedesktop/DBus"),
                                                             QStringLiteral("org.freedesktop.DBus.RequestName"),
                                                             QStringLiteral("string:org.belvane.WakeHelper"),
                                                             QStringLiteral("uint32:0")}
                                              << denied;
}

void tst_WakeHelper::nothingElseReachable()
{
    QFETCH(uint, uid);
    QFETCH(QString, destination);
    QFETCH(QStringList, arguments);
    QFETCH(QString, errorName);
    // The helper is running (started by an earlier call), so what is refused here is
    // refused by the bus or by the helper itself, not for want of a helper.
    QCOMPARE(clearWake(Root).exitCode, 0);
    const int mark = logMark();
    const Answer a = call(uid, arguments, destination);
    QVERIFY(a.exitCode != 0);
    QVERIFY2(a.error.contains(errorName), qPrintable(a.error));
    // Nothing may reach polkit or systemd either: the whole log since the mark must be empty.
    QVERIFY(logSince(mark).isEmpty());
    QVERIFY(units().isEmpty());
}

QTEST_GUILESS_MAIN(tst_WakeHelper)
#include "tst_wakehelper.moc"
