// The alarm as a desktop notification, shown by a real notification server: dunst under
// Xvfb on a bus of the test's own. Its context menu, driven through dunstctl, is how a user
// picks "Stop" or "Sleep".
#include "desktopnotifications.h"
#include "desktopsession.h"
#include "sessiontestsupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace belvane;
using namespace sessiontest;

// Every test shares one private bus, an Xvfb display and a dunst started on both in initTestCase;
// cleanup closes whatever each test left shown.
class tst_Notifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void alarmWithItsActions_data();
    void alarmWithItsActions();
    void sentAsCriticalAndResident();
    void closedWhenAnswered();
    void closedBeforeTheServerAnswered();
    void missedAlarmStaysUntilDismissed();
    void keptRunningNoteQuits();
    void reminderShowsTheAlarmAgain();
    void nothingBreaksWithoutAServer();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<XServer> m_x;
    std::unique_ptr<Dunst> m_dunst;
    int m_connections = 0;
    // Counts up so each call asks for a connection name not used before: program1, program2 and so
    // on.
    QDBusConnection program() { return m_bus->connect(QStringLiteral("program%1").arg(++m_connections)); }
};

void tst_Notifications::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>(m_dir.path(), QStringLiteral("session"));
    QVERIFY(m_bus->isRunning());
    m_x = std::make_unique<XServer>();
    QVERIFY2(!m_x->display().isEmpty(), "Xvfb did not start");
    // dunst needs both the display and the bus address, so it starts last.
    m_dunst = std::make_unique<Dunst>(m_dir.path(), m_x->display(), m_bus->address());
    QDBusConnection probe = m_bus->connect(QStringLiteral("probe"));
    // Polls for up to 10 s until dunst owns the notification service name, so no test sends before
    // the server is there.
    QTRY_VERIFY_WITH_TIMEOUT(
        probe.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value(),
        10000);
}

void tst_Notifications::cleanupTestCase()
{
    // Stopped in the reverse order of starting.
    m_dunst.reset();
    m_x.reset();
    m_bus.reset();
}

void tst_Notifications::cleanup()
{
    // Every test then starts with nothing shown, so the displayed counts it checks are its own.
    m_dunst->ctl({QStringLiteral("close-all")});
    QTRY_COMPARE(m_dunst->displayed(), 0);
}

void tst_Notifications::alarmWithItsActions_data()
{
    QTest::addColumn<QString>("pick");
    QTest::newRow("Stop") << QStringLiteral("Stop");
    QTest::newRow("Sleep") << QStringLiteral("Sleep");
}

void tst_Notifications::alarmWithItsActions()
{
    QFETCH(QString, pick);
    DesktopNotifications notifications(program());
    QSignalSpy stop(&notifications, &DesktopNotifications::stopRequested);
    QSignalSpy sleep(&notifications, &DesktopNotifications::sleepRequested);

    notifications.showAlarm(QStringLiteral("Alarm at 08:00:00 AM"),
                            QStringLiteral("Good morning Tester is 08:00:00 AM"));
    QTRY_COMPARE(m_dunst->displayed(), 1);
    QVERIFY(notifications.alarmShown());

    // chooseFromMenu picks the entry and returns the whole menu text, in which each entry is
    // looked for as # and its label.
    const QString menu = m_dunst->chooseFromMenu(pick);
    QVERIFY2(menu.contains(QStringLiteral("#Stop")) && menu.contains(QStringLiteral("#Sleep")),
             qPrintable(menu));
    // Waits until exactly one of the two signals has come, then checks that it is the one picked.
    QTRY_COMPARE(stop.size() + sleep.size(), 1);
    QCOMPARE(stop.size(), pick == QLatin1String("Stop") ? 1 : 0);
    QCOMPARE(sleep.size(), pick == QLatin1String("Sleep") ? 1 : 0);

    // The program answers the alarm and closes the notification; a resident notification
    // stays after its action until then.
    notifications.closeAlarm();
    QTRY_COMPARE(m_dunst->displayed(), 0);
    // What the server showed: the summary and the expanded message as the body.
    const QString history = m_dunst->history();
    QVERIFY2(history.contains(QStringLiteral("\"Good morning Tester is 08:00:00 AM\"")), qPrintable(history));
    QVERIFY(history.contains(QStringLiteral("\"Alarm at 08:00:00 AM\"")));
}

void tst_Notifications::sentAsCriticalAndResident()
{
    // The call as it crosses the bus, read by a monitor on it.
    QProcess monitor;
    monitor.start(QStringLiteral("dbus-monitor"),
                  {QStringLiteral("--address"), m_bus->address(),
                   QStringLiteral("type='method_call',interface='org.freedesktop.Notifications',member='Notify'")});
    QVERIFY(monitor.waitForStarted());
    // Gives dbus-monitor time to set up its match rule, so the Notify call below is not sent
    // before it listens.
    QTest::qWait(300);
    DesktopNotifications notifications(program());
    notifications.showAlarm(QStringLiteral("Alarm"), QStringLiteral("Wake up"));
    QTRY_COMPARE(m_dunst->displayed(), 1);
    QByteArray seen;
    // Output is gathered until it contains int32 0, the expire timeout that is Notify's last
    // argument, so the whole call has been read.
    QTRY_VERIFY((seen += monitor.readAllStandardOutput()).contains("int32 0"));
    stop(monitor);
    // simplified turns the monitor's line breaks and indentation into single spaces, so each hint
    // entry can be matched as one string.
    const QString call = QString::fromUtf8(seen).simplified();
    // Urgency byte 2 is critical; resident keeps the notification after an action is picked;
    // actions go as key and label pairs.
    QVERIFY2(call.contains(QStringLiteral("string \"urgency\" variant byte 2")), qPrintable(call));
    QVERIFY(call.contains(QStringLiteral("string \"resident\" variant boolean true")));
    QVERIFY(call.contains(QStringLiteral("string \"stop\" string \"Stop\" string \"sleep\" string \"Sleep\"")));
}

void tst_Notifications::closedWhenAnswered()
{
    DesktopNotifications notifications(program());
    notifications.showAlarm(QStringLiteral("Alarm"), QStringLiteral("Wake up"));
    QTRY_COMPARE(m_dunst->displayed(), 1);
    notifications.closeAlarm();
    // alarmShown is false at once, before the server confirms the close.
    QVERIFY(!notifications.alarmShown());
    QTRY_COMPARE(m_dunst->displayed(), 0);

    // Shown again by the next alarm, and closed with the program.
    {
        DesktopNotifications again(program());
        again.showAlarm(QStringLiteral("Alarm"), QStringLiteral("Wake up"));
        QTRY_COMPARE(m_dunst->displayed(), 1);
        // Lets the server's reply with the notification's id arrive, so the destructor closes a
        // notification whose id is known, unlike in the next test.
        QTest::qWait(100);
    }
    QTRY_COMPARE(m_dunst->displayed(), 0);
}

void tst_Notifications::closedBeforeTheServerAnswered()
{
    DesktopNotifications notifications(program());
    notifications.showAlarm(QStringLiteral("Alarm"), QStringLiteral("Wake up"));
    notifications.closeAlarm();
    // The server's answer comes after the close: the notification goes at once.
    QTest::qWait(500);
    // A plain compare, not a retry: after half a second the notification must already be gone.
    QCOMPARE(m_dunst->displayed(), 0);
}

void tst_Notifications::missedAlarmStaysUntilDismissed()
{
    DesktopNotifications notifications(program());
    QSignalSpy stop(&notifications, &DesktopNotifications::stopRequested);
    notifications.showMissed(QStringLiteral("Missed alarm at 08:00:00 AM"),
                             QStringLiteral("The computer was asleep when the alarm was due."));
    QTRY_COMPARE(m_dunst->displayed(), 1);
    // Answering an alarm does not take the note away.
    notifications.closeAlarm();
    // A full second with no retry, so a late close would show.
    QTest::qWait(1000);
    QCOMPARE(m_dunst->displayed(), 1);
    m_dunst->ctl({QStringLiteral("close")});
    QTRY_COMPARE(m_dunst->displayed(), 0);
    QVERIFY(m_dunst->history().contains(QStringLiteral("\"Missed alarm at 08:00:00 AM\"")));
    // Closing the note from the server sends no stop request.
    QCOMPARE(stop.size(), 0);
}

void tst_Notifications::keptRunningNoteQuits()
{
    DesktopNotifications notifications(program());
    QSignalSpy quit(&notifications, &DesktopNotifications::quitRequested);
    QSignalSpy stop(&notifications, &DesktopNotifications::stopRequested);
    notifications.showKeptRunning(QStringLiteral("Belvane keeps running"),
                                  QStringLiteral("It rings at 08:00:00 AM."));
    QTRY_COMPARE(m_dunst->displayed(), 1);
    const QString menu = m_dunst->chooseFromMenu(QStringLiteral("Quit"));
    // The kept-running note offers Quit, and no Stop.
    QVERIFY2(menu.contains(QStringLiteral("#Quit")) && !menu.contains(QStringLiteral("#Stop")),
             qPrintable(menu));
    QTRY_COMPARE(quit.size(), 1);
    QCOMPARE(stop.size(), 0);
}

void tst_Notifications::reminderShowsTheAlarmAgain()
{
    // A session with no service and no system bus: only its notifications count here.
    DesktopSession session(nullptr, program(), QDBusConnection(QString()));
    session.alarmWentOff(QStringLiteral("08:00:00 AM"), 0, QStringLiteral("Wake up"));
    QTRY_COMPARE(m_dunst->displayed(), 1);
    // Dismissed by the user, unanswered: the minute's reminder brings it back as it was.
    m_dunst->ctl({QStringLiteral("close")});
    QTRY_COMPARE(m_dunst->displayed(), 0);
    // alarmShown turns false only once the server's report of the close arrives, hence the retry.
    QTRY_VERIFY(!session.notifications()->alarmShown());
    session.remindAlarm();
    QTRY_COMPARE(m_dunst->displayed(), 1);
    const QString menu = m_dunst->chooseFromMenu(QStringLiteral("Stop"));
    QVERIFY2(menu.contains(QStringLiteral("#Stop")) && menu.contains(QStringLiteral("#Sleep")),
             qPrintable(menu));
    // Answering the reminded alarm closes it, as it does for the first showing.
    session.alarmAnswered();
    QTRY_COMPARE(m_dunst->displayed(), 0);
}

void tst_Notifications::nothingBreaksWithoutAServer()
{
    // Two passes: a bus with no notification server, and no bus at all.
    for (bool withBus : {true, false}) {
        PrivateBus empty(m_dir.path(), QStringLiteral("empty"));
        QVERIFY(empty.isRunning());
        DesktopNotifications notifications(withBus ? empty.connect(QStringLiteral("program"))
                                                   : QDBusConnection(QString()));
        QSignalSpy stop(&notifications, &DesktopNotifications::stopRequested);
        notifications.showAlarm(QStringLiteral("Alarm"), QStringLiteral("Wake up"));
        notifications.showMissed(QStringLiteral("Missed alarm at 08:00:00 AM"), QString());
        QTest::qWait(200);
        notifications.closeAlarm();
        QVERIFY(!notifications.alarmShown());
        // A failed call leaves nothing behind: the next alarm tries afresh.
        notifications.showAlarm(QStringLiteral("Alarm"), QStringLiteral("Wake up"));
        // With a bus, alarmShown must turn false once the call fails; without a bus, the check
        // holds at once.
        QTRY_VERIFY(!notifications.alarmShown() || !withBus);
        QCOMPARE(stop.size(), 0);
    }
    // The dunst on the test's main bus was never reached.
    QCOMPARE(m_dunst->displayed(), 0);
}

QTEST_GUILESS_MAIN(tst_Notifications)
#include "tst_notifications.moc"
