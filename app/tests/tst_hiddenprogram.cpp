// The program hidden in the tray, its clock and its main window's tick asleep between the
// seconds they plan for (each minute, the alarm's second): an alarm set while hidden, from
// the settings dialog or through the program's remote side (what D-Bus and the command
// line call), rings on its second; logind's word that the machine woke makes both tick at
// once and plan afresh. Time moves through the clock seam; the timers are delivered by
// hand, after the intervals they planned.

#include "program/programsession.h"
#include "session/desktopsession.h"
#include "windowfixture.h"
#include "windows/frmmain.h"
#include "windows/frmsettings.h"

#include <quartzel/quartzel.h>

#include <QDBusConnection>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTimerEvent>

#include <memory>

using namespace belvane;

namespace {

// Delivers one timeout of the timer through its own event, as the event loop would.
void deliver(QTimer *timer)
{
    QVERIFY(timer && timer->isActive());
    QTimerEvent e(timer->timerId());
    QCoreApplication::sendEvent(timer, &e);
}

// The program as main() builds it, without buses, its window hidden in the tray.
struct HiddenProgram : testing::WindowFixture
{
    frmMain window{settings, tray, player};
    DesktopSession session{nullptr, QDBusConnection(QString()), QDBusConnection(QString())};
    std::unique_ptr<ProgramSession> program;
    QTimer *clockTimer = nullptr;

    // The alarm at `alarm`, on or off, then hidden at 10:15:00 and asleep after the ticks
    // of 10:15:10.002.
    HiddenProgram(QTime alarm, bool on)
    {
        window.load();
        program = std::make_unique<ProgramSession>(window, session);
        AlarmSettings s = settings.Settings();
        s.AlarmHour = qint16(alarm.hour());
        s.AlarmMinute = qint16(alarm.minute());
        s.AlarmSecond = qint16(alarm.second());
        s.AlarmEnabled = on ? quartzel::FlagTrue : quartzel::FlagFalse;
        settings.setSettings(s);
        window.hide();
        clockTimer = window.clock()->findChild<QTimer *>(QStringLiteral("Timer1"));
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 10, 2)));
        deliver(clockTimer);
        deliver(window.clockTimer());
    }
};

} // namespace

class tst_HiddenProgram : public QObject
{
    Q_OBJECT

private slots:
    void alarmSetWhileHiddenRingsOnItsSecond_data();
    void alarmSetWhileHiddenRingsOnItsSecond();
    void resumePlansAfresh();
};

void tst_HiddenProgram::alarmSetWhileHiddenRingsOnItsSecond_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("settings dialog") << "dialog";
    QTest::newRow("D-Bus or the command line") << "remote";
}

void tst_HiddenProgram::alarmSetWhileHiddenRingsOnItsSecond()
{
    QFETCH(QString, how);
    const bool viaDialog = how == u"dialog";
    // The dialog moves the alarm that is on; the remote side switches on one set for then.
    HiddenProgram p(viaDialog ? QTime(8, 0) : QTime(10, 15, 40), viaDialog);
    // Asleep until the next minute.
    QCOMPARE(p.clockTimer->interval(), 50'000);
    QCOMPARE(p.window.clockTimer()->interval(), 50'000);
    QSignalSpy alarm(p.window.clock(), &quartzel::Quartzel::AlarmTriggered);

    if (viaDialog) {
        p.window.showSettings(false);
        auto *dialog = p.window.findChild<frmSettings *>();
        QVERIFY(dialog);
        dialog->DTPicker1->setTime(QTime(10, 15, 40));
        dialog->AcceptCommand->click();
    } else {
        p.program->setAlarmEnabled(true);
    }
    QCOMPARE(p.settings.Settings().AlarmSecond, qint16(40));
    QVERIFY(quartzel::isTrue(p.window.clock()->AlarmEnabled()));
    QCOMPARE(p.clockTimer->interval(), 30'000);
    p.clock.set(p.clock.now().addMSecs(30'000));
    deliver(p.clockTimer);
    QCOMPARE(alarm.count(), 1);
    QCOMPARE(p.window.clock()->displayedTimeText(), QStringLiteral("10:15:40 AM"));
}

void tst_HiddenProgram::resumePlansAfresh()
{
    HiddenProgram p(QTime(10, 15, 40), true);
    QCOMPARE(p.clockTimer->interval(), 30'000);
    QSignalSpy alarm(p.window.clock(), &quartzel::Quartzel::AlarmTriggered);
    // The machine sleeps from 10:15:10 to 10:45:38: the timers stand still meanwhile.
    p.session.prepareForSleep(true);
    p.clock.set(QDateTime(QDate(2026, 3, 2), QTime(10, 45, 38)));
    p.session.prepareForSleep(false);
    QCOMPARE(p.clockTimer->interval(), 0);
    QCOMPARE(p.window.clockTimer()->interval(), 0);
    deliver(p.clockTimer);
    deliver(p.window.clockTimer());
    QCOMPARE(p.window.clock()->displayedTimeText(), QStringLiteral("10:45:38 AM"));
    // The alarm is tomorrow's now; the full hour's tick 22 s on comes as planned.
    QCOMPARE(p.clockTimer->interval(), 22'002);
    QCOMPARE(alarm.count(), 0);
}

QTEST_MAIN(tst_HiddenProgram)
#include "tst_hiddenprogram.moc"
