// The alarm window's snooze and reminder without the window: Sleep and the wake-up at
// the start of the minute five minutes on (across midnight too), a late tick, the
// reminder after a minute of unanswered ticks, and the blinking, with the clock moved
// by hand.

#include "alarm/alarmreminder.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

using namespace belvane;
using Status = AlarmReminder::Status;
using Tip = AlarmReminder::Tip;

namespace {
const QDate Thursday(2024, 3, 14);

bool isNothing(const AlarmReminder::Step &step)
{
    return !step.bringToFront && !step.soundAgain && step.tip == Tip::Unchanged;
}

bool isWakeUp(const AlarmReminder::Step &step)
{
    return step.bringToFront && step.soundAgain && step.tip == Tip::AlarmActivated;
}
} // namespace

class TestAlarmReminder : public QObject
{
    Q_OBJECT

private slots:
    void loadStartsAwake()
    {
        AlarmReminder r;
        r.SleepCommandClick(QDateTime(Thursday, QTime(9, 0)));
        for (int i = 0; i < 7; ++i)
            r.Timer2Tick();
        r.load();
        QCOMPARE(r.Sleeping(), quartzel::FlagFalse);
        QVERIFY(!r.wakeAt().isValid());
        QCOMPARE(r.BlinkCounter(), qint16(1));
        QCOMPARE(r.status(), Status::Activated);
        QCOMPARE(r.statusText(), QStringLiteral("Alarm Activated"));
        // Awake, Timer1 changes nothing, however late.
        QVERIFY(isNothing(r.Timer1Tick(QDateTime(Thursday.addDays(3), QTime(12, 0)))));
        QCOMPARE(r.statusText(), QStringLiteral("Alarm Activated"));
    }

    void sleepAndWake_data()
    {
        QTest::addColumn<QDateTime>("pressed");
        QTest::addColumn<QDateTime>("wake");

        QTest::newRow("23:57 wraps to 00:02 the next day")
            << QDateTime(Thursday, QTime(23, 57, 10)) << QDateTime(Thursday.addDays(1), QTime(0, 2));
        QTest::newRow("23:55:00 to 00:00 the next day")
            << QDateTime(Thursday, QTime(23, 55, 0)) << QDateTime(Thursday.addDays(1), QTime(0, 0));
        QTest::newRow("10:55 to 11:00") << QDateTime(Thursday, QTime(10, 55, 0)) << QDateTime(Thursday, QTime(11, 0));
        QTest::newRow("10:54:59 to 10:59, seconds dropped")
            << QDateTime(Thursday, QTime(10, 54, 59)) << QDateTime(Thursday, QTime(10, 59));
        QTest::newRow("08:00:45.900 to 08:05")
            << QDateTime(Thursday, QTime(8, 0, 45, 900)) << QDateTime(Thursday, QTime(8, 5));
        QTest::newRow("midnight to 00:05") << QDateTime(Thursday, QTime(0, 0, 0)) << QDateTime(Thursday, QTime(0, 5));
        // A clock that carries its time zone: the wake-up is in the same zone.
        const QTimeZone berlin("Europe/Berlin");
        QTest::newRow("Europe/Berlin: 09:00:20 to 09:05")
            << QDateTime(Thursday, QTime(9, 0, 20), berlin) << QDateTime(Thursday, QTime(9, 5), berlin);
        // Clocks go forward on 29 Mar 2026 at 02:00: five minutes after 01:57 is 03:02.
        QTest::newRow("Europe/Berlin, clocks go forward: 01:57 to 03:02")
            << QDateTime(QDate(2026, 3, 29), QTime(1, 57, 10), berlin)
            << QDateTime(QDate(2026, 3, 29), QTime(3, 2), berlin);
        // Clocks go back on 25 Oct 2026 at 03:00: 02:57 comes twice. Either time round the
        // alarm sleeps five minutes, not an hour more (or none).
        QTest::newRow("Europe/Berlin, the repeated hour, first time round: 02:57 CEST to 02:02 CET")
            << QDateTime(QDate(2026, 10, 25), QTime(0, 57, 30), QTimeZone::utc()).toTimeZone(berlin)
            << QDateTime(QDate(2026, 10, 25), QTime(1, 2), QTimeZone::utc()).toTimeZone(berlin);
        QTest::newRow("Europe/Berlin, the repeated hour, second time round")
            << QDateTime(QDate(2026, 10, 25), QTime(1, 57, 30), QTimeZone::utc()).toTimeZone(berlin)
            << QDateTime(QDate(2026, 10, 25), QTime(2, 2), QTimeZone::utc()).toTimeZone(berlin);
        QTest::newRow("last day of the year") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 30))
                                              << QDateTime(QDate(2025, 1, 1), QTime(0, 4));
    }

    // Asleep until the start of the wake minute: "Sleeping for 5 minutes" from the first
    // tick on, nothing asked of the window; at the wake second the wake-up, once.
    void sleepAndWake()
    {
        QFETCH(QDateTime, pressed);
        QFETCH(QDateTime, wake);

        AlarmReminder r;
        r.load();
        QCOMPARE(r.SleepCommandClick(pressed), Tip::SleepActivated);
        QCOMPARE(r.Sleeping(), quartzel::FlagTrue);
        QCOMPARE(r.wakeAt(), wake);
        QCOMPARE(r.WakeHour(), qint16(wake.time().hour()));
        QCOMPARE(r.WakeMinute(), qint16(wake.time().minute()));
        // The status changes with the next tick, not with the press.
        QCOMPARE(r.statusText(), QStringLiteral("Alarm Activated"));

        // Every half second up to the wake second: asleep.
        for (QDateTime t = pressed; t < wake; t = t.addMSecs(500)) {
            const AlarmReminder::Step step = r.Timer1Tick(t);
            QVERIFY2(isNothing(step), qPrintable(t.toString(Qt::ISODateWithMs)));
        }
        QCOMPARE(r.status(), Status::Sleeping);
        QCOMPARE(r.statusText(), QStringLiteral("Sleeping for 5 minutes"));
        QCOMPARE(r.Sleeping(), quartzel::FlagTrue);

        QVERIFY(isWakeUp(r.Timer1Tick(wake)));
        QCOMPARE(r.Sleeping(), quartzel::FlagFalse);
        QCOMPARE(r.statusText(), QStringLiteral("Alarm Activated"));
        QVERIFY(!r.wakeAt().isValid());
        QCOMPARE(r.BlinkCounter(), qint16(1));
        // Woken once: the ticks after it ask nothing more.
        QVERIFY(isNothing(r.Timer1Tick(wake.addMSecs(500))));
        QVERIFY(isNothing(r.Timer1Tick(wake.addDays(1))));
    }

    void lateTickStillWakes_data()
    {
        QTest::addColumn<QDateTime>("pressed");
        QTest::addColumn<QDateTime>("tick");

        QTest::newRow("seven minutes late") << QDateTime(Thursday, QTime(10, 0, 30)) << QDateTime(Thursday, QTime(10, 12, 12));
        QTest::newRow("wake minute skipped over") << QDateTime(Thursday, QTime(10, 0, 30)) << QDateTime(Thursday, QTime(10, 6, 0));
        QTest::newRow("over midnight, late")
            << QDateTime(Thursday, QTime(23, 58)) << QDateTime(Thursday.addDays(1), QTime(0, 40));
        QTest::newRow("the machine slept for a day")
            << QDateTime(Thursday, QTime(7, 0)) << QDateTime(Thursday.addDays(1), QTime(6, 0));
    }

    // A tick that comes after the wake minute has passed (the thread was held up, the
    // machine was suspended) still wakes; it does not wait for the same minute again.
    void lateTickStillWakes()
    {
        QFETCH(QDateTime, pressed);
        QFETCH(QDateTime, tick);
        AlarmReminder r;
        r.load();
        r.SleepCommandClick(pressed);
        QVERIFY(isNothing(r.Timer1Tick(pressed.addSecs(1))));
        QVERIFY(isWakeUp(r.Timer1Tick(tick)));
        QCOMPARE(r.Sleeping(), quartzel::FlagFalse);
    }

    // One wake-up time: a second Sleep replaces the first, which then passes unnoticed;
    // a clock set back before the press does not wake.
    void oneWakeUpTime()
    {
        AlarmReminder r;
        r.load();
        r.SleepCommandClick(QDateTime(Thursday, QTime(9, 0, 0)));
        r.SleepCommandClick(QDateTime(Thursday, QTime(9, 3, 0)));
        QCOMPARE(r.wakeAt(), QDateTime(Thursday, QTime(9, 8)));
        QCOMPARE(r.WakeMinute(), qint16(8));
        QVERIFY(isNothing(r.Timer1Tick(QDateTime(Thursday, QTime(9, 5, 0)))));
        QVERIFY(isNothing(r.Timer1Tick(QDateTime(Thursday, QTime(9, 7, 59, 500)))));
        QCOMPARE(r.Sleeping(), quartzel::FlagTrue);
        QVERIFY(isNothing(r.Timer1Tick(QDateTime(Thursday, QTime(8, 59)))));
        QVERIFY(isWakeUp(r.Timer1Tick(QDateTime(Thursday, QTime(9, 8)))));

        // Asleep again after the wake-up: the new time counts from the new press.
        r.SleepCommandClick(QDateTime(Thursday, QTime(9, 8, 30)));
        QCOMPARE(r.wakeAt(), QDateTime(Thursday, QTime(9, 13)));
        QVERIFY(isNothing(r.Timer1Tick(QDateTime(Thursday, QTime(9, 12, 59)))));
        QVERIFY(isWakeUp(r.Timer1Tick(QDateTime(Thursday, QTime(9, 13)))));
    }

    // Without an answer: the pictures alternate from the first tick, the second first;
    // the 120th tick is the reminder (to the front, the sound, "Alarm Ignored") and the
    // count starts over, so the next comes 120 ticks later.
    void reminderAndBlinking()
    {
        AlarmReminder r;
        r.load();
        for (int round = 0; round < 3; ++round) {
            for (int tick = 1; tick < 120; ++tick) {
                QVERIFY(isNothing(r.Timer2Tick()));
                QCOMPARE(r.blinkPicture(), tick % 2 == 1 ? 2 : 1);
                QCOMPARE(r.BlinkCounter(), qint16(tick + 1));
            }
            QCOMPARE(r.statusText(), round == 0 ? QStringLiteral("Alarm Activated") : QStringLiteral("Alarm Ignored"));
            const AlarmReminder::Step step = r.Timer2Tick();
            QVERIFY(step.bringToFront);
            QVERIFY(step.soundAgain);
            QCOMPARE(step.tip, Tip::AlarmIgnored);
            QCOMPARE(r.blinkPicture(), 1);
            QCOMPARE(r.BlinkCounter(), qint16(1));
            QCOMPARE(r.status(), Status::Ignored);
            QCOMPARE(r.statusText(), QStringLiteral("Alarm Ignored"));
        }
    }

    // Asleep, the count is held: no reminder, the second picture steadily; after the
    // wake-up the minute to the reminder starts from the beginning.
    void asleepNoReminder()
    {
        AlarmReminder r;
        r.load();
        for (int tick = 0; tick < 50; ++tick)
            r.Timer2Tick();
        r.SleepCommandClick(QDateTime(Thursday, QTime(9, 0)));
        for (int tick = 0; tick < 400; ++tick) {
            QVERIFY(isNothing(r.Timer2Tick()));
            QCOMPARE(r.blinkPicture(), 2);
            QVERIFY(r.BlinkCounter() <= 2);
        }
        QVERIFY(isWakeUp(r.Timer1Tick(QDateTime(Thursday, QTime(9, 5)))));
        for (int tick = 1; tick < 120; ++tick)
            QVERIFY(isNothing(r.Timer2Tick()));
        QVERIFY(r.Timer2Tick().soundAgain);
    }
};

QTEST_APPLESS_MAIN(TestAlarmReminder)
#include "tst_alarmreminder.moc"
