// Alarms whose second passed without a tick: a stall, a suspend, a clock set by hand and the
// changes to and from summer time, moved through the wall-clock seam and the elapsed clocks.
#include "desktopsession.h"
#include "elapsedclocks.h"
#include "missedalarms.h"
#include "support/environment.h"

#include <quartzel/clock.h>

#include <QtTest>

using namespace belvane;

namespace {

// Local time, which initTestCase sets to Europe/Berlin for the whole run, so the dates below
// follow Berlin's summer-time changes.
QDateTime berlin(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

// Seven day flags with both ends off; the rows show Monday as an alarm day and Saturday as not.
AlarmSchedule weekdaysAt(QTime time)
{
    AlarmSchedule s;
    s.time = time;
    s.days = {false, true, true, true, true, true, false};
    s.enabled = true;
    return s;
}

// How the time between two ticks passes in gapAcrossTheAlarm: normally, with ticks held up,
// asleep, by a hand-set clock, across logind's sleep notice, or after the clock control has
// already rung.
enum class Gap { None, Stall, Suspend, SetClock, LogindSleep, ControlRangThenLateTick };

// The three clocks, the detector fed through the seams, and what it found.
struct Ticker
{
    quartzel::ManualClock wall;
    ManualElapsedClocks elapsed;
    // The seams make the detector read wall and elapsed; declared after the clocks, they are
    // destroyed before them.
    quartzel::ScopedClockSource wallSeam{&wall};
    ScopedElapsedClocks elapsedSeam{&elapsed};
    // Declared after the seams, so the detector is built with them already in place.
    MissedAlarmDetector detector;
    AlarmSchedule schedule;
    QList<OverdueAlarm> found;
    // A gap is recorded after every tick, while found only gets results whose action is not None.
    QList<TickGap> gaps;

    // The first tick runs at start, before any time passes.
    Ticker(const QDateTime &start, const AlarmSchedule &s) : wall(start), schedule(s) { tick(); }

    void tick()
    {
        const OverdueAlarm o = detector.tick(schedule);
        gaps << detector.lastGap();
        if (o.action != OverdueAlarm::Action::None)
            found << o;
    }
    // Wall and elapsed move by the same ms on each tick, as time passing with the machine awake;
    // the gap cases below move them apart.
    void run(qint64 ms, int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i) {
            wall.advanceMs(ms);
            elapsed.run(ms);
            tick();
        }
    }
};

} // namespace

class tst_MissedAlarms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_zone = std::make_unique<testing::ScopedTimeZone>("Europe/Berlin"); }
    void cleanupTestCase() { m_zone.reset(); }

    void dueMomentOnClockChanges_data();
    void dueMomentOnClockChanges();
    void gapAcrossTheAlarm_data();
    void gapAcrossTheAlarm();
    void summerTimeGapGoesOffOnceAfterIt();
    void clocksGoingBackRaiseNothing();
    void lateNoteText_data();
    void lateNoteText();
    void alarmDueWithinAMinute_data();
    void alarmDueWithinAMinute();

private:
    std::unique_ptr<testing::ScopedTimeZone> m_zone;
};

void tst_MissedAlarms::dueMomentOnClockChanges_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<qint64>("expectedUtcSecs");

    // Berlin is UTC+1 in winter and UTC+2 in summer, so 08:00 is 07:00 and 06:00 UTC; on 29 March
    // 02:00, 02:30 and 03:00 all give 01:00 UTC, and on 25 October 02:30 gives 00:30 UTC, the
    // summer-time one of its two.
    const auto utc = [](int mo, int d, int h, int mi) {
        return QDateTime(QDate(2026, mo, d), QTime(h, mi), Qt::UTC).toSecsSinceEpoch();
    };
    QTest::newRow("ordinary winter day") << QDate(2026, 3, 9) << QTime(8, 0) << utc(3, 9, 7, 0);
    QTest::newRow("ordinary summer day") << QDate(2026, 7, 1) << QTime(8, 0) << utc(7, 1, 6, 0);
    QTest::newRow("skipped hour: first second after the gap")
        << QDate(2026, 3, 29) << QTime(2, 30) << utc(3, 29, 1, 0);
    QTest::newRow("first second of the skipped hour") << QDate(2026, 3, 29) << QTime(2, 0)
                                                      << utc(3, 29, 1, 0);
    QTest::newRow("just after the gap") << QDate(2026, 3, 29) << QTime(3, 0) << utc(3, 29, 1, 0);
    QTest::newRow("hour that comes twice: the first time")
        << QDate(2026, 10, 25) << QTime(2, 30) << utc(10, 25, 0, 30);
}

void tst_MissedAlarms::dueMomentOnClockChanges()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(qint64, expectedUtcSecs);
    QCOMPARE(dueMoment(date, time).toSecsSinceEpoch(), expectedUtcSecs);
}

void tst_MissedAlarms::gapAcrossTheAlarm_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<Gap>("gap");
    QTest::addColumn<qint64>("gapMs");
    QTest::addColumn<bool>("alarmEnabled");
    QTest::addColumn<TickGap>("expectedGap");
    QTest::addColumn<int>("expectedAction");
    QTest::addColumn<QDateTime>("expectedDue");
    QTest::addColumn<qint64>("expectedLateMs");

    using A = OverdueAlarm::Action;
    constexpr qint64 Min = 60 * 1000;
    constexpr qint64 Hour = 60 * Min;
    // A Monday; the two ticks before the gap leave the wall clock at 07:59:58.700.
    const QDateTime monday = berlin(2026, 3, 9, 7, 59, 58, 200);
    const QDateTime due = berlin(2026, 3, 9, 8, 0, 0);
    const QDateTime none;

    QTest::newRow("regular ticks: the control's own second") << monday << Gap::None << 0ll << true
        << TickGap::Regular << int(A::None) << none << 0ll;
    QTest::newRow("stopped for 3 s: goes off, 1.7 s late") << monday << Gap::Stall << 3000ll << true
        << TickGap::Stalled << int(A::GoOffNow) << due << 1700ll;
    // Starting 1.2 s later, the tick after 07:59:59.900 lands at 08:00:01.100: a 1200 ms step
    // still counts as regular yet skips the alarm second, 1100 ms late.
    QTest::newRow("one tick 1.2 s late jumps the second") << monday.addMSecs(1200) << Gap::Stall
        << 1200ll << true << TickGap::Regular << int(A::GoOffNow) << due << 1100ll;
    QTest::newRow("suspended 4 min: goes off") << monday << Gap::Suspend << 4 * Min << true
        << TickGap::Suspended << int(A::GoOffNow) << due << 4 * Min - 1300;
    QTest::newRow("suspended exactly 5 min late: still goes off") << monday << Gap::Suspend
        << 5 * Min + 1300 << true << TickGap::Suspended << int(A::GoOffNow) << due << 5 * Min;
    QTest::newRow("suspended a second more: missed") << monday << Gap::Suspend << 5 * Min + 2300
        << true << TickGap::Suspended << int(A::ReportMissed) << due << 5 * Min + 1000;
    QTest::newRow("suspended 2 h: missed") << monday << Gap::Suspend << 2 * Hour << true
        << TickGap::Suspended << int(A::ReportMissed) << due << 2 * Hour - 1300;
    QTest::newRow("held up 6 min: missed") << monday << Gap::Stall << 6 * Min << true
        << TickGap::Stalled << int(A::ReportMissed) << due << 6 * Min - 1300;
    QTest::newRow("logind's sleep and a 2 h jump: missed") << monday << Gap::LogindSleep
        << 2 * Hour << true << TickGap::Suspended << int(A::ReportMissed) << due << 2 * Hour - 1300;
    QTest::newRow("clock set forward 2 h by hand: nothing") << monday << Gap::SetClock << 2 * Hour
        << true << TickGap::ClockSet << int(A::None) << none << 0ll;
    QTest::newRow("clock set back by hand: nothing") << monday.addSecs(120) << Gap::SetClock
        << -Hour << true << TickGap::ClockSet << int(A::None) << none << 0ll;
    QTest::newRow("suspended over a Saturday's alarm: nothing")
        << berlin(2026, 3, 14, 7, 59, 58, 200) << Gap::Suspend << 4 * Min << true
        << TickGap::Suspended << int(A::None) << none << 0ll;
    QTest::newRow("alarm switched off: nothing") << monday << Gap::Suspend << 4 * Min << false
        << TickGap::Suspended << int(A::None) << none << 0ll;
    // Tuesday 12:00:00.500 plus 71 hours is Friday 11:00:00.500; the alarms of Wednesday to Friday
    // all passed, but only Friday's 08:00 is reported, 3 h 500 ms late.
    QTest::newRow("suspended over three workdays: the last one, once")
        << berlin(2026, 3, 10, 12, 0, 0) << Gap::Suspend << 3 * 24 * Hour - Hour << true
        << TickGap::Suspended << int(A::ReportMissed) << berlin(2026, 3, 13, 8, 0, 0)
        << 3 * Hour + 500;
    // The same ticks as the 1.2 s row, but noteWentOff first reports the alarm as rung at
    // 08:00:00.100, so the late tick raises nothing.
    QTest::newRow("the control rang, then a late tick: nothing") << monday.addMSecs(1200)
        << Gap::ControlRangThenLateTick << 1200ll << true << TickGap::Regular << int(A::None)
        << none << 0ll;
}

void tst_MissedAlarms::gapAcrossTheAlarm()
{
    QFETCH(QDateTime, start);
    QFETCH(Gap, gap);
    QFETCH(qint64, gapMs);
    QFETCH(bool, alarmEnabled);
    QFETCH(TickGap, expectedGap);
    QFETCH(int, expectedAction);
    QFETCH(QDateTime, expectedDue);
    QFETCH(qint64, expectedLateMs);

    AlarmSchedule schedule = weekdaysAt(QTime(8, 0));
    schedule.enabled = alarmEnabled;
    Ticker t(start, schedule);
    t.run(500);
    switch (gap) {
    case Gap::None:
        t.run(500, 8);
        break;
    case Gap::Stall:
        t.run(gapMs);
        break;
    case Gap::Suspend:
        t.wall.advanceMs(gapMs);
        // elapsed.sleep moves the elapsed clocks the way a suspend does, not the way run does, and
        // the detector must tell this apart as Suspended.
        t.elapsed.sleep(gapMs);
        t.tick();
        break;
    case Gap::SetClock:
        // The wall jumps by gapMs while only 10 ms pass on the elapsed clocks, so the jump cannot
        // be time passing.
        t.wall.advanceMs(gapMs);
        t.elapsed.run(10);
        t.tick();
        break;
    case Gap::LogindSleep:
        // The stand-in for a suspend that the boot-time clock cannot see.
        t.detector.prepareForSleep(true);
        t.wall.advanceMs(gapMs);
        t.detector.prepareForSleep(false);
        t.elapsed.run(10);
        t.tick();
        break;
    case Gap::ControlRangThenLateTick:
        t.detector.noteWentOff(berlin(2026, 3, 9, 8, 0, 0, 100));
        t.run(gapMs);
        break;
    }
    // Read before the trailing ticks, whose regular gaps would otherwise come last.
    const TickGap seen = t.gaps.last();
    // Ten more minutes of regular ticks: nothing is raised twice.
    t.run(500, 1200);

    if (gap != Gap::None)
        QCOMPARE(seen, expectedGap);
    if (expectedAction == int(OverdueAlarm::Action::None)) {
        // value(0) gives a default entry when the list is empty; otherwise the message shows the
        // first due time found.
        QVERIFY2(t.found.isEmpty(), qPrintable(t.found.value(0).due.toString(Qt::ISODate)));
        return;
    }
    // Exactly one result; in the three-workday row the earlier days are not reported on their own.
    QCOMPARE(t.found.size(), 1);
    QCOMPARE(int(t.found[0].action), expectedAction);
    QCOMPARE(t.found[0].due, expectedDue);
    QCOMPARE(t.found[0].lateMs, expectedLateMs);
}

void tst_MissedAlarms::summerTimeGapGoesOffOnceAfterIt()
{
    // Sunday 29 March 2026: at 02:00 the clocks go to 03:00, so 02:30 never shows.
    AlarmSchedule schedule = weekdaysAt(QTime(2, 30));
    schedule.days.fill(true);
    Ticker t(berlin(2026, 3, 29, 1, 59, 50), schedule);
    // 14400 ticks of 500 ms make two hours from 01:59:50; ten seconds in, local time steps from
    // 02:00 to 03:00, so the alarm must come once, due 03:00 and under a second late.
    t.run(500, 2 * 60 * 60 * 2);
    QCOMPARE(t.found.size(), 1);
    QCOMPARE(int(t.found[0].action), int(OverdueAlarm::Action::GoOffNow));
    QCOMPARE(t.found[0].due, berlin(2026, 3, 29, 3, 0, 0));
    QVERIFY(t.found[0].lateMs < 1000);
}

void tst_MissedAlarms::clocksGoingBackRaiseNothing()
{
    // Sunday 25 October 2026: 02:30 comes twice; the clock control sees it both times and
    // the gap check has nothing to add.
    AlarmSchedule schedule = weekdaysAt(QTime(2, 30));
    schedule.days.fill(true);
    Ticker t(berlin(2026, 10, 25, 1, 59, 50), schedule);
    // Three hours of 500 ms ticks: local time steps back from 03:00 to 02:00 while the wall clock
    // advances steadily, so no tick may be classed as ClockSet.
    t.run(500, 3 * 60 * 60 * 2);
    QVERIFY(t.found.isEmpty());
    QVERIFY(!t.gaps.contains(TickGap::ClockSet));
}

void tst_MissedAlarms::lateNoteText_data()
{
    QTest::addColumn<qint64>("lateMs");
    QTest::addColumn<QString>("note");
    // Below 1000 ms the note is empty; seconds are whole, so 3400 gives 3; 250000 ms is 4 minutes
    // 10 seconds; whole minutes get no seconds part, and 1 takes the singular.
    QTest::newRow("under a second: on time") << 999ll << QString();
    QTest::newRow("one second") << 1000ll << "Late by 1 second";
    QTest::newRow("seconds") << 3400ll << "Late by 3 seconds";
    QTest::newRow("whole minutes") << 120000ll << "Late by 2 minutes";
    QTest::newRow("minutes and seconds") << 250000ll << "Late by 4 minutes 10 seconds";
    QTest::newRow("one minute one second") << 61000ll << "Late by 1 minute 1 second";
}

void tst_MissedAlarms::lateNoteText()
{
    QFETCH(qint64, lateMs);
    QFETCH(QString, note);
    QCOMPARE(lateNote(lateMs), note);
}

// The minute before an alarm, in which the program gets its sounds ready.
void tst_MissedAlarms::alarmDueWithinAMinute_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("everyDay"); // else Monday to Friday
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("due");

    // 2026-03-09 is a Monday.
    QTest::newRow("a minute before, on a weekday") << berlin(2026, 3, 9, 7, 59, 0) << QTime(8, 0) << false << true << true;
    QTest::newRow("a second more than a minute before")
        << berlin(2026, 3, 9, 7, 58, 59) << QTime(8, 0) << false << true << false;
    // 400 ms into the alarm second no longer counts: only time before the due moment does.
    QTest::newRow("in the alarm second") << berlin(2026, 3, 9, 8, 0, 0, 400) << QTime(8, 0) << false << true << false;
    QTest::newRow("switched off") << berlin(2026, 3, 9, 7, 59, 30) << QTime(8, 0) << false << false << false;
    QTest::newRow("Saturday, not an alarm day") << berlin(2026, 3, 14, 7, 59, 30) << QTime(8, 0) << false << true << false;
    // 45 s before a 00:00:30 alarm, the due day is Monday, past midnight, not the Sunday of now.
    QTest::newRow("Sunday night: Monday's alarm just after midnight")
        << berlin(2026, 3, 8, 23, 59, 45) << QTime(0, 0, 30) << false << true << true;
    QTest::newRow("Friday night: no alarm on Saturday")
        << berlin(2026, 3, 13, 23, 59, 45) << QTime(0, 0, 30) << false << true << false;
    // 02:30 moves to 03:00 summer time, which is 01:00 UTC; 01:59:30 winter time is 00:59:30 UTC,
    // 30 s earlier.
    QTest::newRow("skipped hour: 02:30 comes at 03:00, half a minute after 01:59:30")
        << berlin(2026, 3, 29, 1, 59, 30) << QTime(2, 30) << true << true << true;
}

void tst_MissedAlarms::alarmDueWithinAMinute()
{
    QFETCH(QDateTime, now);
    QFETCH(QTime, time);
    QFETCH(bool, everyDay);
    QFETCH(bool, enabled);
    QFETCH(bool, due);
    AlarmSchedule schedule = weekdaysAt(time);
    if (everyDay)
        schedule.days.fill(true);
    schedule.enabled = enabled;
    QCOMPARE(alarmDueWithin(schedule, now, 60'000), due);
}

QTEST_GUILESS_MAIN(tst_MissedAlarms)
#include "tst_missedalarms.moc"
