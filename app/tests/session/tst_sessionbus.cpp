// One Belvane per session and its command line, against a real dbus-daemon that the test
// starts: the program's side is the bus service with a recording AlarmRemote behind it,
// the other side is what a second start or the command line sends.
#include "alarmremote.h"
#include "belvaneservice.h"
#include "commandline.h"
#include "sleepwatcher.h"
#include "sessiontestsupport.h"
#include "testpaths.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

#include <future>

using namespace belvane;
using sessiontest::PrivateBus;

// Registers RemoteCommand with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// it as a data column.
Q_DECLARE_METATYPE(belvane::RemoteCommand)

namespace {

// Stands in for the program's window and alarm. Each call is appended to calls in order, so a test
// can compare the exact sequence the service made. The answers come from goingOff, enabled and
// raises, which the test sets before the call.
class RecordingRemote final : public AlarmRemote
{
public:
    bool show(const QString &activationToken) override
    {
        calls << (activationToken.isEmpty() ? QStringLiteral("show")
                                            : QStringLiteral("show ") + activationToken);
        // With a token, show always succeeds; without one, it succeeds only when raises is true.
        // For example, raises false with an empty token records "show" and returns false, which
        // the "--show on Wayland without a token" row expects to turn into ExitNotRaised.
        return raises || !activationToken.isEmpty();
    }
    bool stopAlarm() override
    {
        calls << QStringLiteral("stop");
        // stopAlarm and snooze succeed only while goingOff is true, so the "with no alarm" rows
        // see ExitNoAlarm even though the call is still recorded.
        return goingOff;
    }
    bool snooze() override
    {
        calls << QStringLiteral("snooze");
        return goingOff;
    }
    void setAlarmEnabled(bool on) override
    {
        // arg(bool) writes 1 or 0, hence "enabled 1" and "enabled 0" in the expected calls.
        calls << QStringLiteral("enabled %1").arg(on);
        enabled = on;
    }
    bool alarmEnabled() const override { return enabled; }
    // A fixed time keeps the status text predictable, for example "Alarm Enabled, 08:00:00 AM".
    QString alarmTime() const override { return QStringLiteral("08:00:00 AM"); }

    QStringList calls;
    bool goingOff = false;
    bool enabled = true;
    // Raises a window without a token too (X); where false, only with one (Wayland).
    bool raises = true;
};

// The caller blocks on its call; the service answers on this thread's event loop, as the
// running program does on its own.
template<typename F> auto fromOtherProgram(F &&f)
{
    // std::launch::async puts the blocking call on its own thread. The loop polls with a zero
    // timeout and runs this thread's event loop 5 ms at a time, because the service living on this
    // thread can only answer while that loop runs.
    auto result = std::async(std::launch::async, std::forward<F>(f));
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(5);
    // get() hands back f's result, or rethrows whatever f threw on the other thread.
    return result.get();
}

// Receives AlarmWentOff through a string-based SLOT connection, so the slot must stay a public
// slot with the signature (QString,int). Each delivery appends "due late seconds".
class Listener : public QObject
{
    Q_OBJECT
public slots:
    void alarmWentOff(const QString &due, int secondsLate)
    {
        heard << QStringLiteral("%1 late %2").arg(due).arg(secondsLate);
    }

public:
    QStringList heard;
};

} // namespace

// init starts a new private dbus-daemon in m_dir before each test and cleanup drops it afterwards,
// so a name one test registers is never seen by the next.
class tst_SessionBus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondStartShowsTheFirst();
    void commandWithNoneRunning_data();
    void commandWithNoneRunning();
    void commandWithOneRunning_data();
    void commandWithOneRunning();
    void alarmWentOffReachesListeners();
    void parse_data();
    void parse();
    void sleepSeenFromLogindOnly();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PrivateBus> m_bus;
};

void tst_SessionBus::init()
{
    // Fails early if the daemon did not come up, before any test depends on it.
    m_bus = std::make_unique<PrivateBus>(m_dir.path(), QStringLiteral("session"));
    QVERIFY(m_bus->isRunning());
}

void tst_SessionBus::cleanup()
{
    // Releases the PrivateBus so the next init starts from a new one.
    m_bus.reset();
}

// The first service takes the name. A second service on another connection must fail to register,
// and a show sent from that connection must reach the first service as a single token-less "show".
// Once the first service is gone, a third one must be able to register.
void tst_SessionBus::secondStartShowsTheFirst()
{
    RecordingRemote first;
    auto running = std::make_unique<BelvaneService>();
    running->setRemote(&first);
    QVERIFY(running->registerOn(m_bus->connect(QStringLiteral("first"))));

    const QDBusConnection secondBus = m_bus->connect(QStringLiteral("second"));
    {
        BelvaneService second;
        // The block ends second's life before the show call, so only the first service can be the
        // one that answers.
        QVERIFY(!second.registerOn(secondBus));
    }
    // Goes through fromOtherProgram because the call blocks until the service on this thread
    // replies.
    QCOMPARE(fromOtherProgram([&] { return showRunningInstance(secondBus, QString()); }).exitStatus,
             int(ExitDone));
    QCOMPARE(first.calls, QStringList{QStringLiteral("show")});

    // The name goes with the program that held it; the next start is the one instance.
    running.reset();
    BelvaneService later;
    QVERIFY(later.registerOn(m_bus->connect(QStringLiteral("third"))));
}

// Every command runs twice: once on a live bus where nobody owns the name, and once on
// QDBusConnection(QString()), a connection to no bus.
void tst_SessionBus::commandWithNoneRunning_data()
{
    QTest::addColumn<RemoteCommand>("command");
    QTest::addColumn<bool>("withBus");
    for (bool withBus : {true, false}) {
        // The suffix is empty in the bus case, so row names read "--show" and "--show, no bus at
        // all".
        const char *where = withBus ? "" : ", no bus at all";
        QTest::addRow("--show%s", where) << RemoteCommand::Show << withBus;
        QTest::addRow("--stop%s", where) << RemoteCommand::Stop << withBus;
        QTest::addRow("--snooze%s", where) << RemoteCommand::Snooze << withBus;
        QTest::addRow("--enable-alarm%s", where) << RemoteCommand::EnableAlarm << withBus;
        QTest::addRow("--disable-alarm%s", where) << RemoteCommand::DisableAlarm << withBus;
        QTest::addRow("--status%s", where) << RemoteCommand::Status << withBus;
    }
}

void tst_SessionBus::commandWithNoneRunning()
{
    QFETCH(RemoteCommand, command);
    QFETCH(bool, withBus);
    const QDBusConnection bus = withBus ? m_bus->connect(QStringLiteral("caller"))
                                        : QDBusConnection(QString());
    // Called directly because no service on this thread has to answer. Both cases must give the
    // same not-running status and text.
    const CommandOutcome outcome = runRemoteCommand(command, bus);
    QCOMPARE(outcome.exitStatus, int(ExitNotRunning));
    QCOMPARE(outcome.message, QStringLiteral("Belvane is not running"));
    // The path a second start takes must also report ExitNotRunning rather than succeed.
    QCOMPARE(showRunningInstance(bus, QString()).exitStatus, int(ExitNotRunning));
}

// The columns are: the command; the remote's goingOff and enabled before the call; the expected
// exit status and message; the remote calls expected in order; the activation token passed along;
// and the value for RecordingRemote::raises.
void tst_SessionBus::commandWithOneRunning_data()
{
    QTest::addColumn<RemoteCommand>("command");
    QTest::addColumn<bool>("goingOff");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("raisesWithoutToken");

    // Used by the status rows, whose answer comes from alarmEnabled and alarmTime, which record
    // nothing. Any recorded call would therefore fail those rows.
    const QStringList none;
    QTest::newRow("--show") << RemoteCommand::Show << false << true << int(ExitDone)
                            << "Belvane shown" << QStringList{"show"} << QString() << true;
    QTest::newRow("--show on Wayland with the launcher's token")
        << RemoteCommand::Show << false << true << int(ExitDone) << "Belvane shown"
        << QStringList{"show token-42"} << "token-42" << false;
    // Here show is still called and recorded as "show", but it returns false because raises is
    // false and there is no token. That yields ExitNotRaised and the longer message.
    QTest::newRow("--show on Wayland without a token")
        << RemoteCommand::Show << false << true << int(ExitNotRaised)
        << "Belvane shown, but it could not be raised: the desktop gave no activation token"
        << QStringList{"show"} << QString() << false;
    QTest::newRow("--stop while the alarm goes off") << RemoteCommand::Stop << true << true
        << int(ExitDone) << "Alarm stopped" << QStringList{"stop"} << QString() << true;
    QTest::newRow("--stop with no alarm") << RemoteCommand::Stop << false << true
        << int(ExitNoAlarm) << "No alarm is going off" << QStringList{"stop"} << QString() << true;
    QTest::newRow("--snooze while the alarm goes off") << RemoteCommand::Snooze << true << true
        << int(ExitDone) << "Alarm put off for 5 minutes" << QStringList{"snooze"} << QString() << true;
    QTest::newRow("--snooze with no alarm") << RemoteCommand::Snooze << false << true
        << int(ExitNoAlarm) << "No alarm is going off" << QStringList{"snooze"} << QString() << true;
    // Enable starts from a disabled alarm and disable from an enabled one, so each row switches
    // the alarm away from its current state.
    QTest::newRow("--enable-alarm") << RemoteCommand::EnableAlarm << false << false
        << int(ExitDone) << "Alarm Enabled" << QStringList{"enabled 1"} << QString() << true;
    QTest::newRow("--disable-alarm") << RemoteCommand::DisableAlarm << false << true
        << int(ExitDone) << "Alarm Disabled" << QStringList{"enabled 0"} << QString() << true;
    QTest::newRow("--status, alarm on") << RemoteCommand::Status << false << true << int(ExitDone)
                                        << "Alarm Enabled, 08:00:00 AM" << none << QString() << true;
    QTest::newRow("--status, alarm off") << RemoteCommand::Status << false << false
        << int(ExitDone) << "Alarm Disabled, 08:00:00 AM" << none << QString() << true;
}

void tst_SessionBus::commandWithOneRunning()
{
    QFETCH(RemoteCommand, command);
    QFETCH(bool, goingOff);
    QFETCH(bool, enabled);
    QFETCH(int, exitStatus);
    QFETCH(QString, message);
    QFETCH(QStringList, calls);
    QFETCH(QString, token);
    QFETCH(bool, raisesWithoutToken);

    // The remote is configured and attached before registration, so the first incoming call
    // already sees these answers.
    RecordingRemote remote;
    remote.raises = raisesWithoutToken;
    remote.goingOff = goingOff;
    remote.enabled = enabled;
    BelvaneService running;
    running.setRemote(&remote);
    QVERIFY(running.registerOn(m_bus->connect(QStringLiteral("program"))));

    const QDBusConnection caller = m_bus->connect(QStringLiteral("caller"));
    // The token goes in as the third argument. The Wayland row checks that it arrives inside the
    // recorded call as "show token-42".
    const CommandOutcome outcome = fromOtherProgram([&] { return runRemoteCommand(command, caller, token); });
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.exitStatus, exitStatus);
    // The whole list is compared, so an extra or repeated call to the remote fails the row just as
    // a missing one does.
    QCOMPARE(remote.calls, calls);
}

void tst_SessionBus::alarmWentOffReachesListeners()
{
    // No remote is set here; the test only needs the service to emit on the bus.
    BelvaneService running;
    QVERIFY(running.registerOn(m_bus->connect(QStringLiteral("program"))));

    // A listener that knows only the name, the path and the interface, as a script would.
    Listener listener;
    // Matches on a separate connection by the ServiceName, ServicePath and ServiceInterface
    // constants and the member name, so the signal must go out under exactly those. A false return
    // from connect fails the test.
    QVERIFY(m_bus->connect(QStringLiteral("listener"))
                .connect(QLatin1String(ServiceName), QLatin1String(ServicePath),
                         QLatin1String(ServiceInterface), QStringLiteral("AlarmWentOff"),
                         &listener, SLOT(alarmWentOff(QString,int))));
    running.announceAlarm(QStringLiteral("08:00:00 AM"), 3);
    // Runs the event loop until the signal arrives or the default timeout passes. "08:00:00 AM
    // late 3" shows that both arguments came through.
    QTRY_COMPARE(listener.heard, QStringList{QStringLiteral("08:00:00 AM late 3")});
}

// Each argument list starts with the program name. Qt's own options must be accepted, whether
// alone or beside a command, while --help-all is refused as a usage error.
void tst_SessionBus::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<RemoteCommand>("command");
    QTest::addColumn<bool>("usageError");

    QTest::newRow("no options: start") << QStringList{"belvane"} << RemoteCommand::None << false;
    QTest::newRow("--show") << QStringList{"belvane", "--show"} << RemoteCommand::Show << false;
    QTest::newRow("--stop") << QStringList{"belvane", "--stop"} << RemoteCommand::Stop << false;
    QTest::newRow("--snooze") << QStringList{"belvane", "--snooze"} << RemoteCommand::Snooze << false;
    QTest::newRow("--enable-alarm") << QStringList{"belvane", "--enable-alarm"}
                                    << RemoteCommand::EnableAlarm << false;
    QTest::newRow("--disable-alarm") << QStringList{"belvane", "--disable-alarm"}
                                     << RemoteCommand::DisableAlarm << false;
    QTest::newRow("--status") << QStringList{"belvane", "--status"} << RemoteCommand::Status << false;
    QTest::newRow("two commands") << QStringList{"belvane", "--stop", "--snooze"}
                                  << RemoteCommand::None << true;
    QTest::newRow("unknown option") << QStringList{"belvane", "--ring"} << RemoteCommand::None << true;
    QTest::newRow("stray argument") << QStringList{"belvane", "now"} << RemoteCommand::None << true;
    QTest::newRow("Qt's options: start") << QStringList{"belvane", "-platform", "xcb", "-reverse"}
                                         << RemoteCommand::None << false;
    QTest::newRow("Qt's options beside a command") << QStringList{"belvane", "-display=:1", "--status"}
                                                   << RemoteCommand::Status << false;
    QTest::newRow("Qt's --help-all is not offered") << QStringList{"belvane", "--help-all"}
                                                    << RemoteCommand::None << true;
}

void tst_SessionBus::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(RemoteCommand, command);
    QFETCH(bool, usageError);
    const CommandLine parsed = parseCommandLine(arguments);
    // A usage error shows up as a non-empty error text. The command is checked only when there is
    // no error, since the rows do not fix it otherwise.
    QCOMPARE(!parsed.error.isEmpty(), usageError);
    if (!usageError)
        QCOMPARE(parsed.command, command);
    // Only a command, help, the version or a wrong long option skip the window.
    QCOMPARE(isCommandLineCall(arguments), command != RemoteCommand::None || usageError);
}

// Starts the fake logind with DBUS_SYSTEM_BUS_ADDRESS set to the private bus and waits for its
// "ready" line. SleepWatcher must then report the helper's PrepareForSleep signals but not an
// identical signal sent from another connection.
void tst_SessionBus::sleepSeenFromLogindOnly()
{
    // The private bus stands in for the system bus, logind's stand-in owns its name there.
    QProcess logind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus->address());
    logind.setProcessEnvironment(env);
    logind.start(QString::fromUtf8(testpaths::fakeLogind), QStringList{});
    QVERIFY(logind.waitForStarted());
    // The watcher is created only after the helper has printed its ready line.
    QTRY_VERIFY(logind.canReadLine());
    QCOMPARE(logind.readLine().trimmed(), QByteArray("ready"));

    SleepWatcher watcher(m_bus->connect(QStringLiteral("program")));
    QVERIFY(watcher.isWatching());
    QSignalSpy spy(&watcher, &SleepWatcher::prepareForSleep);

    // The same signal from anyone else on the bus is not logind's.
    QDBusMessage impostor = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"));
    impostor << true;
    // The impostor goes first, with the value true. If it were counted, the spy would reach two
    // entries after "sleep" alone, and at(1) would be true instead of the expected false.
    QVERIFY(m_bus->connect(QStringLiteral("impostor")).send(impostor));

    logind.write("sleep\nwake\n");
    // The expected values, true then false, tie the "sleep" line to true and the "wake" line to
    // false.
    QTRY_COMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    // The test expects the helper to exit within 5000 ms once its stdin is closed.
    logind.closeWriteChannel();
    QVERIFY(logind.waitForFinished(5000));

    // No system bus at all: nothing to watch, nothing breaks.
    QVERIFY(!SleepWatcher(QDBusConnection(QString())).isWatching());
}

QTEST_GUILESS_MAIN(tst_SessionBus)
#include "tst_sessionbus.moc"

