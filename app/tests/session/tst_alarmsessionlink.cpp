// The alarm dispatch joined to the session, without a window: a late alarm goes off once
// and says how late, a missed one is only reported, the clock's own alarm is not raised a
// second time, and an alarm in progress is not interrupted. Time moves through the
// wall-clock seam and the elapsed clocks; the session has no bus.
#include "alarm/alarmmodule.h"
#include "desktopsession.h"
#include "elapsedclocks.h"
#include "session/alarmsessionlink.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"

#include <quartzel/clock.h>

#include <QSignalSpy>
#include <QtTest>

using namespace belvane;

namespace {

class RecordingWindow final : public AlarmWindow
{
public:
    bool isLoaded() const override { return loaded; }
    void showAlarm(const QDateTime &) override
    {
        loaded = true;
        ++shown;
    }
    bool loaded = false;
    int shown = 0;
};

// A Monday in UTC; the alarm at 08:00:00 on weekdays, silent, so that the window opens
// as the alarm goes off.
struct Fixture
{
    quartzel::ManualClock wall{QDateTime(QDate(2026, 3, 9), QTime(7, 59, 58, 200), Qt::UTC)};
    quartzel::ScopedClockSource wallSeam{&wall};
    ManualElapsedClocks elapsed;
    ScopedElapsedClocks elapsedSeam{&elapsed};
    ProgramSettings settings{[] {
        AlarmSettings s = defaultAlarmSettings();
        s.AlarmSilent = quartzel::FlagTrue;
        return s;
    }()};
    SoundPlayer player;
    AlarmModule alarm{settings, player};
    RecordingWindow window;
    DesktopSession session{nullptr, QDBusConnection(QString()), QDBusConnection(QString())};
    AlarmSessionLink link{settings, alarm, session};
    QSignalSpy wentOff{&link, &AlarmSessionLink::wentOff};
    QSignalSpy missed{&session, &DesktopSession::missedAlarm};

    Fixture()
    {
        alarm.setAlarmWindow(&window);
        link.tick();
    }
    void run(qint64 ms)
    {
        wall.advanceMs(ms);
        elapsed.run(ms);
        link.tick();
    }
    void sleep(qint64 ms)
    {
        wall.advanceMs(ms);
        elapsed.sleep(ms);
        link.tick();
    }
};

} // namespace

class tst_AlarmSessionLink : public QObject
{
    Q_OBJECT

private slots:
    void lateAlarmGoesOffOnceSayingHowLate();
    void missedAlarmIsOnlyReported();
    void clockRangFirst();
    void alarmInProgressIsNotInterrupted();
    void scheduleFollowsTheDispatch();
};

void tst_AlarmSessionLink::lateAlarmGoesOffOnceSayingHowLate()
{
    Fixture f;
    f.run(500);
    f.run(3000); // held up across 08:00:00
    QCOMPARE(f.window.shown, 1);
    QCOMPARE(f.wentOff.size(), 1);
    QCOMPARE(f.wentOff.at(0).at(0).toLongLong(), 1700);
    QCOMPARE(f.alarm.lateMs(), 0);
    f.window.loaded = false;
    for (int i = 0; i < 20; ++i)
        f.run(500);
    QCOMPARE(f.window.shown, 1);
    QCOMPARE(f.missed.size(), 0);
}

void tst_AlarmSessionLink::missedAlarmIsOnlyReported()
{
    Fixture f;
    f.run(500);
    f.sleep(2 * 60 * 60 * 1000);
    f.run(500);
    QCOMPARE(f.window.shown, 0);
    QCOMPARE(f.wentOff.size(), 0);
    QCOMPARE(f.missed.size(), 1);
    QCOMPARE(f.missed.at(0).at(0).toDateTime(), QDateTime(QDate(2026, 3, 9), QTime(8, 0), Qt::UTC));
}

void tst_AlarmSessionLink::clockRangFirst()
{
    Fixture f;
    f.run(1300); // 07:59:59.500
    f.wall.advanceMs(600);
    f.elapsed.run(600);
    // The clock's tick saw 08:00:00.100 and raised the alarm; the main window's tick
    // comes late, at 08:00:01.300.
    f.link.noteAlarmSecond();
    f.alarm.answerAlarmTriggered();
    f.run(1200);
    QCOMPARE(f.window.shown, 1);
    QCOMPARE(f.wentOff.size(), 1);
    QCOMPARE(f.wentOff.at(0).at(0).toLongLong(), 0);
}

void tst_AlarmSessionLink::alarmInProgressIsNotInterrupted()
{
    Fixture f;
    f.window.loaded = true; // yesterday's alarm window still open
    f.run(500);
    f.run(3000);
    QCOMPARE(f.window.shown, 0);
    QCOMPARE(f.wentOff.size(), 0);
    // Answered later: the alarm it missed stays missed, not raised once more.
    f.window.loaded = false;
    f.run(500);
    QCOMPARE(f.window.shown, 0);
}

void tst_AlarmSessionLink::scheduleFollowsTheDispatch()
{
    AlarmSettings s = defaultAlarmSettings();
    s.AlarmHour = 6;
    s.AlarmMinute = 45;
    s.AlarmSecond = 30;
    s.AlarmSunday = quartzel::FlagTrue;
    s.AlarmMonday = 1; // the dispatch rings only for exactly -1
    s.AlarmEnabled = quartzel::FlagTrue;
    const AlarmSchedule schedule = alarmSchedule(s);
    QCOMPARE(schedule.time, QTime(6, 45, 30));
    QVERIFY(schedule.days[0]);
    QVERIFY(!schedule.days[1]);
    QVERIFY(schedule.days[2]);
    QVERIFY(schedule.enabled);
    // The clock raises its alarm for any non-zero switch.
    s.AlarmEnabled = 1;
    QVERIFY(alarmSchedule(s).enabled);
    s.AlarmEnabled = quartzel::FlagFalse;
    QVERIFY(!alarmSchedule(s).enabled);
}

QTEST_GUILESS_MAIN(tst_AlarmSessionLink)
#include "tst_alarmsessionlink.moc"
