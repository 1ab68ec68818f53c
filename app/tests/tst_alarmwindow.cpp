// The alarm message window: its load, Sleep and the wake-up, the blinking tray, the
// once-a-minute reminder, Ok, the close box and unload, with the clock moved by hand
// and sounds recorded.

#include "alarmtestsupport.h"
#include "windows/frmdisplayalarmmessage.h"
#include "alarm/messageexpansion.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace belvane;
using namespace belvane::test;

namespace {
const QDateTime Thursday8am(QDate(2024, 3, 14), QTime(8, 0, 0));

} // namespace

class TestAlarmWindow : public QObject
{
    Q_OBJECT

private:
    // Runs body once the window's modal show is under way. A check that fails inside
    // body leaves it early; the window is then unloaded so the modal show cannot hang.
    void whenShown(QObject *, std::function<void()> body)
    {
        QTimer::singleShot(0, this, [this, body = std::move(body)] {
            body();
            if (QTest::currentTestFailed() && m_window)
                m_window->unload();
        });
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<ScopedSettings>();
        m_folder = std::make_unique<ScopedProgramFolder>();
        QVERIFY(m_folder->ready());
        Settings = defaultAlarmSettings();
        Settings.AlarmSound = m_folder->alarmWave();
        m_clock = std::make_unique<quartzel::ManualClock>(Thursday8am);
        m_clockGuard = std::make_unique<quartzel::ScopedClockSource>(m_clock.get());
        m_sound = std::make_unique<RecordingSound>();
        m_sound->clock = m_clock.get();
        m_soundGuard = std::make_unique<ScopedSoundOutput>(m_sound.get());
        m_tray = std::make_unique<RecordingTray>();
        m_trayGuard = std::make_unique<ScopedTrayHost>(m_tray.get());
        m_main = std::make_unique<QWidget>();
        m_main->setWindowIcon(QIcon(QPixmap(16, 16)));
        m_main->show();
        m_window = std::make_unique<frmDisplayAlarmMessage>(m_main.get());
    }

    void cleanup()
    {
        m_window.reset();
        m_main.reset();
        m_trayGuard.reset();
        m_tray.reset();
        m_soundGuard.reset();
        m_sound.reset();
        m_clockGuard.reset();
        m_clock.reset();
        m_folder.reset();
        m_settings.reset();
    }

    void loadAndOk()
    {
        bool checked = false;
        whenShown(this, [&] {
            QVERIFY(m_window->isVisible());
            QVERIFY(m_window->isModal());
            QCOMPARE(m_window->windowTitle(), QStringLiteral("Alarm Message"));
            QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
            QCOMPARE(m_window->timeText(), QStringLiteral("08:00:00 AM"));
            QCOMPARE(m_window->MessageLabel->text(),
                     QStringLiteral("Good morning ") + currentUserName() + QStringLiteral(" is 08:00:00 AM"));
            QCOMPARE(m_tray->lastTip(), QStringLiteral("Belvane - Alarm Activated"));
            QVERIFY(!m_main->isEnabled());
            QCOMPARE(m_window->Sleeping, quartzel::FlagFalse);
            QCOMPARE(BlinkCounter, qint16(1));
            QVERIFY(m_window->Timer1->isActive());
            QVERIFY(m_window->Timer2->isActive());
            QCOMPARE(m_window->Timer1->interval(), 500);
            QCOMPARE(m_window->Timer2->interval(), 500);
            checked = true;
            QTest::mouseClick(m_window->AcceptCommand, Qt::LeftButton);
        });
        m_window->showAlarm();
        QVERIFY(checked);
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->isLoaded());
        QVERIFY(m_main->isEnabled());
        QVERIFY(!m_window->Timer1->isActive());
        QVERIFY(!m_window->Timer2->isActive());
        QCOMPARE(m_tray->lastTip(), QStringLiteral("Belvane - Alarm On"));
        QCOMPARE(m_tray->lastIcon(), m_main->windowIcon().cacheKey());
        QCOMPARE(m_sound->plays.size(), 0);
    }

    void closeBoxUnloads()
    {
        whenShown(this, [&] { m_window->close(); });
        m_window->showAlarm();
        QVERIFY(!m_window->isLoaded());
        QVERIFY(m_main->isEnabled());
        QCOMPARE(m_tray->lastTip(), QStringLiteral("Belvane - Alarm On"));
    }

    void escapeDoesNotDismiss()
    {
        whenShown(this, [&] {
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
            QVERIFY(m_window->isLoaded());
            QVERIFY(m_window->isVisible());
            m_window->AcceptCommandClick();
        });
        m_window->showAlarm();
        QVERIFY(!m_window->isLoaded());
    }

    void timePanelFollowsTheClock()
    {
        Settings.TimeFormat = QStringLiteral("hh:mm:ss");
        whenShown(this, [&] {
            m_clock->set(Thursday8am.addSecs(13 * 3600 + 61));
            m_window->Timer1Tick();
            QCOMPARE(m_window->timeText(), QStringLiteral("21:01:01"));
            // Not asleep: the status stays.
            QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
            m_window->AcceptCommandClick();
        });
        m_window->showAlarm();
    }

    void sleep_data()
    {
        QTest::addColumn<QTime>("pressed");
        QTest::addColumn<int>("wakeHour");
        QTest::addColumn<int>("wakeMinute");

        QTest::newRow("23:57 wraps to 00:02") << QTime(23, 57, 10) << 0 << 2;
        QTest::newRow("10:55 to 11:00") << QTime(10, 55, 0) << 11 << 0;
        QTest::newRow("10:54:59 to 10:59, seconds dropped") << QTime(10, 54, 59) << 10 << 59;
        QTest::newRow("08:00:45 to 08:05") << QTime(8, 0, 45) << 8 << 5;
        QTest::newRow("midnight to 00:05") << QTime(0, 0, 0) << 0 << 5;
    }

    // Asleep until the start of the wake minute; then the window hides, which ends the
    // modal show, comes back modeless and sounds again.
    void sleep()
    {
        QFETCH(QTime, pressed);
        QFETCH(int, wakeHour);
        QFETCH(int, wakeMinute);

        const QDateTime pressedAt(QDate(2024, 3, 14), pressed);
        const QDateTime wakeAt = QDateTime(pressedAt.date(), QTime(wakeHour, wakeMinute))
                                     .addDays(wakeHour < pressed.hour() ? 1 : 0);
        m_clock->set(pressedAt);
        whenShown(this, [&] {
            QTest::mouseClick(m_window->SleepCommand, Qt::LeftButton);
            QCOMPARE(m_window->WakeHour, qint16(wakeHour));
            QCOMPARE(m_window->WakeMinute, qint16(wakeMinute));
            QCOMPARE(m_window->Sleeping, quartzel::FlagTrue);
            QCOMPARE(m_tray->lastTip(), QStringLiteral("Belvane - Sleep Activated"));
            QVERIFY(m_window->isVisible());
            // The status changes with the next tick, not with the press.
            QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));

            m_clock->set(wakeAt.addSecs(-1));
            m_window->Timer1Tick();
            QCOMPARE(m_window->statusText(), QStringLiteral("Sleeping for 5 minutes"));
            QCOMPARE(m_sound->plays.size(), 0);

            m_clock->set(wakeAt);
            m_window->Timer1Tick();
        });
        m_window->showAlarm();

        // showAlarm returned because the wake-up hid the window; it is back, modeless.
        QVERIFY(m_window->isLoaded());
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!m_main->isEnabled());
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
        QCOMPARE(m_tray->lastTip(), QStringLiteral("Belvane - Alarm Activated"));
        QCOMPARE(m_sound->plays, QStringList{m_folder->alarmWave()});
        QCOMPARE(m_window->Sleeping, quartzel::FlagFalse);
        QCOMPARE(BlinkCounter, qint16(1));

        m_window->AcceptCommandClick();
        QVERIFY(m_main->isEnabled());
        QVERIFY(!m_window->isVisible());
    }

    // A tick that comes after the wake minute has passed (the thread was held up) still
    // wakes; it does not wait for the same minute the next day.
    void lateTickStillWakes()
    {
        m_clock->set(QDateTime(QDate(2024, 3, 14), QTime(10, 0, 30)));
        whenShown(this, [&] {
            m_window->SleepCommandClick();
            m_clock->set(QDateTime(QDate(2024, 3, 14), QTime(10, 7, 12)));
            m_window->Timer1Tick();
        });
        m_window->showAlarm();
        QCOMPARE(m_window->Sleeping, quartzel::FlagFalse);
        QCOMPARE(m_sound->plays.size(), 1);
        m_window->AcceptCommandClick();
    }

    void sleepAgainSetsANewWakeTime()
    {
        m_clock->set(QDateTime(QDate(2024, 3, 14), QTime(9, 0, 0)));
        whenShown(this, [&] {
            m_window->SleepCommandClick();
            m_clock->set(QDateTime(QDate(2024, 3, 14), QTime(9, 3, 0)));
            m_window->SleepCommandClick();
            QCOMPARE(m_window->WakeMinute, qint16(8));
            m_clock->set(QDateTime(QDate(2024, 3, 14), QTime(9, 5, 0)));
            m_window->Timer1Tick();
            QCOMPARE(m_window->Sleeping, quartzel::FlagTrue);
            QCOMPARE(m_sound->plays.size(), 0);
            m_window->AcceptCommandClick();
        });
        m_window->showAlarm();
    }

    void silentWakeUp()
    {
        Settings.AlarmSilent = quartzel::FlagTrue;
        whenShown(this, [&] {
            m_window->SleepCommandClick();
            m_clock->advanceMs(5 * 60 * 1000);
            m_window->Timer1Tick();
        });
        m_window->showAlarm();
        QCOMPARE(m_window->Sleeping, quartzel::FlagFalse);
        QCOMPARE(m_sound->plays.size(), 0);
        m_window->AcceptCommandClick();
    }

    void reminder_data()
    {
        QTest::addColumn<quartzel::Flag>("silent");
        QTest::addColumn<qint16>("repeat");
        QTest::addColumn<int>("plays");
        QTest::newRow("sound again") << quartzel::Flag(0) << qint16(1) << 1;
        QTest::newRow("sound again, repeated") << quartzel::Flag(0) << qint16(2) << 2;
        QTest::newRow("silent: to the front, no sound") << quartzel::Flag(-1) << qint16(1) << 0;
    }

    // No answer for a minute of ticks: "Alarm Ignored", the sound again, and the tray
    // icon alternating the whole time.
    void reminder()
    {
        QFETCH(quartzel::Flag, silent);
        QFETCH(qint16, repeat);
        QFETCH(int, plays);
        Settings.AlarmSilent = silent;
        Settings.AlarmRepeat = repeat;
        const qint64 first = frmDisplayAlarmMessage::blinkPicture(1).cacheKey();
        const qint64 second = frmDisplayAlarmMessage::blinkPicture(2).cacheKey();
        QVERIFY(first != second);
        whenShown(this, [&] {
            m_tray->icons.clear();
            for (int tick = 1; tick < 120; ++tick)
                m_window->Timer2Tick();
            QCOMPARE(m_sound->plays.size(), 0);
            QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
            QCOMPARE(int(m_tray->icons.size()), 119);
            for (std::size_t i = 0; i < m_tray->icons.size(); ++i)
                QCOMPARE(m_tray->icons[i], i % 2 == 0 ? second : first);

            m_window->Timer2Tick();
            QCOMPARE(m_sound->plays.size(), plays);
            QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Ignored"));
            QCOMPARE(m_tray->lastTip(), QStringLiteral("Belvane - Alarm Ignored"));
            QCOMPARE(BlinkCounter, qint16(1));

            // And again a minute later.
            for (int tick = 0; tick < 120; ++tick)
                m_window->Timer2Tick();
            QCOMPARE(m_sound->plays.size(), 2 * plays);
            m_window->AcceptCommandClick();
        });
        m_window->showAlarm();
    }

    // While asleep the counter is held: no reminder, the second picture steadily.
    void asleepNoReminder()
    {
        whenShown(this, [&] {
            m_window->SleepCommandClick();
            m_tray->icons.clear();
            for (int tick = 0; tick < 400; ++tick)
                m_window->Timer2Tick();
            QCOMPARE(m_sound->plays.size(), 0);
            QVERIFY(BlinkCounter <= 2);
            for (qint64 icon : m_tray->icons)
                QCOMPARE(icon, frmDisplayAlarmMessage::blinkPicture(2).cacheKey());
            m_window->AcceptCommandClick();
        });
        m_window->showAlarm();
    }

    // Unloading while asleep clears the put-off state: the next alarm starts ringing.
    void unloadWhileAsleep()
    {
        whenShown(this, [&] {
            m_window->SleepCommandClick();
            m_window->Timer1Tick();
            QCOMPARE(m_window->statusText(), QStringLiteral("Sleeping for 5 minutes"));
            m_window->AcceptCommandClick();
        });
        m_window->showAlarm();
        QCOMPARE(m_window->Sleeping, quartzel::FlagFalse);
        QVERIFY(m_main->isEnabled());
        QCOMPARE(m_tray->lastTip(), QStringLiteral("Belvane - Alarm On"));
        QCOMPARE(m_tray->lastIcon(), m_main->windowIcon().cacheKey());

        // The old wake minute comes and goes: nothing happens.
        m_clock->advanceMs(5 * 60 * 1000);
        m_window->Timer1Tick();
        QCOMPARE(m_sound->plays.size(), 0);

        whenShown(this, [&] {
            QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
            QCOMPARE(m_window->Sleeping, quartzel::FlagFalse);
            m_window->Timer1Tick();
            QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
            m_window->AcceptCommandClick();
        });
        m_window->showAlarm();
    }

    // Timers that fire while the window's own sound plays must neither wake nor remind
    // a second time, and the minute to the next reminder starts after the sound.
    void ticksDuringTheWindowsOwnSound()
    {
        int ticksDuringSound = 0;
        m_sound->during = [&] {
            for (int i = 0; i < 200; ++i, ++ticksDuringSound) {
                m_window->Timer1Tick();
                m_window->Timer2Tick();
            }
        };
        whenShown(this, [&] {
            m_window->SleepCommandClick();
            m_clock->advanceMs(5 * 60 * 1000);
            m_window->Timer1Tick();
        });
        m_window->showAlarm();
        QCOMPARE(ticksDuringSound, 200);
        QCOMPARE(m_sound->plays.size(), 1);
        QCOMPARE(m_window->Sleeping, quartzel::FlagFalse);
        QCOMPARE(BlinkCounter, qint16(1));
        // One wake-up: the load's tip and the wake-up's, nothing from the ticks.
        QCOMPARE(m_tray->tips.count(QStringLiteral("Belvane - Alarm Activated")), 2);
        m_window->AcceptCommandClick();
    }

    void nextReminderAMinuteAfterTheSoundEnds()
    {
        m_sound->during = [&] {
            for (int i = 0; i < 100; ++i)
                m_window->Timer2Tick();
        };
        whenShown(this, [&] {
            for (int tick = 0; tick < 120; ++tick)
                m_window->Timer2Tick();
            QCOMPARE(m_sound->plays.size(), 1);
            QCOMPARE(m_tray->tips.count(QStringLiteral("Belvane - Alarm Ignored")), 1);
            for (int tick = 1; tick < 120; ++tick)
                m_window->Timer2Tick();
            QCOMPARE(m_sound->plays.size(), 1);
            m_window->Timer2Tick();
            QCOMPARE(m_sound->plays.size(), 2);
            m_window->AcceptCommandClick();
        });
        m_window->showAlarm();
    }

    // "Ok" (or the shutdown) during the reminder's sound: the window stays closed and
    // the tray keeps the tip the unload gave it.
    void okDuringTheReminderSound()
    {
        m_sound->during = [&] { m_window->AcceptCommandClick(); };
        whenShown(this, [&] {
            for (int tick = 0; tick < 120; ++tick)
                m_window->Timer2Tick();
        });
        m_window->showAlarm();
        QCOMPARE(m_sound->plays.size(), 1);
        QVERIFY(!m_window->isLoaded());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_tray->lastTip(), QStringLiteral("Belvane - Alarm On"));
        QVERIFY(m_main->isEnabled());
    }

    // The message is converted once, at load: a wake-up does not renew its time.
    void messageKeepsTheLoadTime()
    {
        Settings.AlarmMessage = QStringLiteral("It is %T");
        whenShown(this, [&] {
            m_window->SleepCommandClick();
            m_clock->advanceMs(5 * 60 * 1000);
            m_window->Timer1Tick();
        });
        m_window->showAlarm();
        QCOMPARE(m_window->MessageLabel->text(), QStringLiteral("It is 08:00:00 AM"));
        m_window->AcceptCommandClick();
    }

    // Through the dispatch: the window opens after the sound, and an alarm raised again
    // while it is open opens nothing more.
    void dispatchOpensTheWindowOnce()
    {
        DisplayAlarmWindow host(m_main.get());
        ScopedAlarmWindow guard(&host);
        Settings.AlarmRepeat = 2;
        int raised = 0;
        // The sound yields to events before the window exists: wait for the window.
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!host.isLoaded())
                return;
            poll.stop();
            [&] {
                QVERIFY(host.window()->isVisible());
                QCOMPARE(m_sound->plays.size(), 2);
                // Two 2-second plays moved the clock on; the message keeps the alarm's time.
                QCOMPARE(host.window()->timeText(), QStringLiteral("08:00:04 AM"));
                QCOMPARE(host.window()->MessageLabel->text(),
                         QStringLiteral("Good morning ") + currentUserName() + QStringLiteral(" is 08:00:00 AM"));
                for (; raised < 3; ++raised)
                    answerAlarmTriggered();
                QCOMPARE(m_sound->plays.size(), 2);
            }();
            host.unload();
        });
        poll.start();
        answerAlarmTriggered();
        QCOMPARE(raised, 3);
        QVERIFY(!host.isLoaded());
        QVERIFY(m_main->isEnabled());
        int alarmWindows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            alarmWindows += qobject_cast<frmDisplayAlarmMessage *>(w) != nullptr;
        // The test's own window plus the one the dispatch created.
        QCOMPARE(alarmWindows, 2);
    }

private:
    std::unique_ptr<ScopedSettings> m_settings;
    std::unique_ptr<ScopedProgramFolder> m_folder;
    std::unique_ptr<quartzel::ManualClock> m_clock;
    std::unique_ptr<quartzel::ScopedClockSource> m_clockGuard;
    std::unique_ptr<RecordingSound> m_sound;
    std::unique_ptr<ScopedSoundOutput> m_soundGuard;
    std::unique_ptr<RecordingTray> m_tray;
    std::unique_ptr<ScopedTrayHost> m_trayGuard;
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<frmDisplayAlarmMessage> m_window;
};

QTEST_MAIN(TestAlarmWindow)
#include "tst_alarmwindow.moc"
