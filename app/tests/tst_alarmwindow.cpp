// The alarm message window: its load, Sleep and the wake-up, the blinking tray, the
// once-a-minute reminder, Ok, the close box and unload, with the clock moved by hand
// and sounds recorded. Then the window behind the dispatch, and the clock's read-out
// going on while the alarm's sound plays.

#include "alarmtestsupport.h"
#include "alarm/messageexpansion.h"
#include "settings/displayformats.h"
#include "sound/soundplayer.h"
#include "windows/frmdisplayalarmmessage.h"
#include "testpaths.h"

#include <quartzel/enums.h>
#include <quartzel/quartzel.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <memory>

using namespace belvane;
using namespace belvane::test;

namespace {
const QDateTime Thursday8am(QDate(2024, 3, 14), QTime(8, 0, 0));
} // namespace

class TestAlarmWindow : public QObject
{
    Q_OBJECT

    void edit(const std::function<void(AlarmSettings &)> &change) { editSettings(*m_program, change); }
    // The window's modality blocks the main window (and only it) while it is modal.
    bool blocksMainWindow() const
    {
        return m_window->isVisible() && m_window->windowModality() == Qt::WindowModal
            && QApplication::activeModalWidget() == m_window.get();
    }
    // Opens the window and lets a minute of ticks go by unanswered: the reminder's sound
    // starts, held by held.
    bool remindOnce(BlockingSound &held)
    {
        m_window->showAlarm(Thursday8am);
        for (int tick = 0; tick < 120; ++tick)
            m_window->Timer2Tick();
        return held.waitForStarted(1);
    }
    // Installs a sound output that holds its plays on the sound thread; the returned
    // guard stops the player first, so a failed check cannot leave a play held.
    auto holdSounds(BlockingSound &held)
    {
        setSoundOutput(&held);
        return qScopeGuard([this] {
            m_window.reset();
            m_player.reset();
            setSoundOutput(m_sound.get());
        });
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<testing::ScopedProgramFolder>(QString::fromUtf8(testpaths::bellsWav));
        QVERIFY(m_folder->ready());
        AlarmSettings s = defaultAlarmSettings();
        s.AlarmSound = m_folder->alarmWave();
        m_program = std::make_unique<ProgramSettings>(s);
        m_clock = std::make_unique<quartzel::ManualClock>(Thursday8am);
        m_clockGuard = std::make_unique<quartzel::ScopedClockSource>(m_clock.get());
        m_sound = std::make_unique<RecordingSound>();
        m_sound->clock = m_clock.get();
        m_soundGuard = std::make_unique<ScopedSoundOutput>(m_sound.get());
        m_player = std::make_unique<SoundPlayer>();
        m_trayHost = std::make_unique<RecordingTray>();
        m_tray = std::make_unique<TrayIcon>(m_trayHost.get());
        m_main = std::make_unique<QWidget>();
        m_main->setWindowIcon(QIcon(QPixmap(16, 16)));
        m_main->show();
        m_window = std::make_unique<frmDisplayAlarmMessage>(*m_program, *m_player, *m_tray, m_main.get());
    }

    void cleanup()
    {
        m_window.reset();
        m_main.reset();
        m_player.reset();
        m_tray.reset();
        m_trayHost.reset();
        m_soundGuard.reset();
        m_sound.reset();
        m_clockGuard.reset();
        m_clock.reset();
        m_program.reset();
        m_folder.reset();
    }

    void loadAndOk()
    {
        m_window->showAlarm(Thursday8am);
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->isModal());
        QVERIFY(blocksMainWindow());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Alarm Message"));
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
        QCOMPARE(m_window->timeText(), QStringLiteral("08:00:00 AM"));
        QCOMPARE(m_window->MessageLabel->text(),
                 QStringLiteral("Good morning ") + currentUserName() + QStringLiteral(" is 08:00:00 AM"));
        QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Alarm Activated"));
        QCOMPARE(m_window->reminder().Sleeping(), quartzel::FlagFalse);
        QCOMPARE(m_window->reminder().BlinkCounter(), qint16(1));
        QVERIFY(m_window->Timer1->isActive());
        QVERIFY(m_window->Timer2->isActive());
        QCOMPARE(m_window->Timer1->interval(), 500);
        QCOMPARE(m_window->Timer2->interval(), 500);

        QTest::mouseClick(m_window->AcceptCommand, Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->isLoaded());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!m_window->Timer1->isActive());
        QVERIFY(!m_window->Timer2->isActive());
        QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Alarm On"));
        QCOMPARE(m_trayHost->lastIcon(), m_main->windowIcon().cacheKey());
        deliverQueued();
        QCOMPARE(m_sound->plays.size(), 0);
    }

    // A second showing while loaded changes nothing: one window, its first message.
    void showWhileLoadedIsIgnored()
    {
        m_window->showAlarm(Thursday8am);
        m_clock->advanceMs(90 * 1000);
        m_window->showAlarm(m_clock->now());
        QCOMPARE(m_window->MessageLabel->text(),
                 QStringLiteral("Good morning ") + currentUserName() + QStringLiteral(" is 08:00:00 AM"));
        QCOMPARE(m_trayHost->tips.count(QStringLiteral("Belvane - Alarm Activated")), 1);
        m_window->AcceptCommandClick();
    }

    void closeBoxUnloads()
    {
        m_window->showAlarm(Thursday8am);
        m_window->close();
        QVERIFY(!m_window->isLoaded());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Alarm On"));
    }

    void escapeDoesNotDismiss()
    {
        m_window->showAlarm(Thursday8am);
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(m_window->isLoaded());
        QVERIFY(m_window->isVisible());
        m_window->AcceptCommandClick();
        QVERIFY(!m_window->isLoaded());
    }

    void timePanelFollowsTheClock()
    {
        edit([](AlarmSettings &s) { s.TimeFormat = QStringLiteral("hh:mm:ss"); });
        m_window->showAlarm(Thursday8am);
        m_clock->set(Thursday8am.addSecs(13 * 3600 + 61));
        m_window->Timer1Tick();
        QCOMPARE(m_window->timeText(), QStringLiteral("21:01:01"));
        // Not asleep: the status stays.
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
        m_window->AcceptCommandClick();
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

    // Asleep until the start of the wake minute; then the window comes back in front and
    // sounds again, still blocking the main window.
    void sleep()
    {
        QFETCH(QTime, pressed);
        QFETCH(int, wakeHour);
        QFETCH(int, wakeMinute);

        const QDateTime pressedAt(QDate(2024, 3, 14), pressed);
        const QDateTime wakeAt = QDateTime(pressedAt.date(), QTime(wakeHour, wakeMinute))
                                     .addDays(wakeHour < pressed.hour() ? 1 : 0);
        m_clock->set(pressedAt);
        m_window->showAlarm(pressedAt);
        QTest::mouseClick(m_window->SleepCommand, Qt::LeftButton);
        QCOMPARE(m_window->reminder().WakeHour(), qint16(wakeHour));
        QCOMPARE(m_window->reminder().WakeMinute(), qint16(wakeMinute));
        QCOMPARE(m_window->reminder().Sleeping(), quartzel::FlagTrue);
        QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Sleep Activated"));
        QVERIFY(m_window->isVisible());
        QVERIFY(blocksMainWindow());
        // The status changes with the next tick, not with the press.
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));

        m_clock->set(wakeAt.addSecs(-1));
        m_window->Timer1Tick();
        QCOMPARE(m_window->statusText(), QStringLiteral("Sleeping for 5 minutes"));
        QCOMPARE(m_sound->plays.size(), 0);

        m_clock->set(wakeAt);
        m_window->Timer1Tick();
        deliverQueued();

        QVERIFY(m_window->isLoaded());
        QVERIFY(m_window->isVisible());
        QVERIFY(blocksMainWindow());
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
        QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Alarm Activated"));
        QCOMPARE(m_sound->plays, QStringList{m_folder->alarmWave()});
        QCOMPARE(m_window->reminder().Sleeping(), quartzel::FlagFalse);
        QCOMPARE(m_window->reminder().BlinkCounter(), qint16(1));

        m_window->AcceptCommandClick();
        QVERIFY(!m_window->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A tick that comes after the wake minute has passed (the thread was held up) still
    // wakes; it does not wait for the same minute the next day.
    void lateTickStillWakes()
    {
        m_clock->set(QDateTime(QDate(2024, 3, 14), QTime(10, 0, 30)));
        m_window->showAlarm(m_clock->now());
        m_window->SleepCommandClick();
        m_clock->set(QDateTime(QDate(2024, 3, 14), QTime(10, 7, 12)));
        m_window->Timer1Tick();
        deliverQueued();
        QCOMPARE(m_window->reminder().Sleeping(), quartzel::FlagFalse);
        QCOMPARE(m_sound->plays.size(), 1);
        m_window->AcceptCommandClick();
    }

    void sleepAgainSetsANewWakeTime()
    {
        m_clock->set(QDateTime(QDate(2024, 3, 14), QTime(9, 0, 0)));
        m_window->showAlarm(m_clock->now());
        m_window->SleepCommandClick();
        m_clock->set(QDateTime(QDate(2024, 3, 14), QTime(9, 3, 0)));
        m_window->SleepCommandClick();
        QCOMPARE(m_window->reminder().WakeMinute(), qint16(8));
        m_clock->set(QDateTime(QDate(2024, 3, 14), QTime(9, 5, 0)));
        m_window->Timer1Tick();
        deliverQueued();
        QCOMPARE(m_window->reminder().Sleeping(), quartzel::FlagTrue);
        QCOMPARE(m_sound->plays.size(), 0);
        m_window->AcceptCommandClick();
    }

    void silentWakeUp()
    {
        edit([](AlarmSettings &s) { s.AlarmSilent = quartzel::FlagTrue; });
        m_window->showAlarm(Thursday8am);
        m_window->SleepCommandClick();
        m_clock->advanceMs(5 * 60 * 1000);
        m_window->Timer1Tick();
        deliverQueued();
        QCOMPARE(m_window->reminder().Sleeping(), quartzel::FlagFalse);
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
        edit([&](AlarmSettings &s) {
            s.AlarmSilent = silent;
            s.AlarmRepeat = repeat;
        });
        const qint64 first = frmDisplayAlarmMessage::blinkPicture(1).cacheKey();
        const qint64 second = frmDisplayAlarmMessage::blinkPicture(2).cacheKey();
        QVERIFY(first != second);
        m_window->showAlarm(Thursday8am);
        m_trayHost->icons.clear();
        // Each reminder is told, for the notification to come again.
        QSignalSpy ignored(m_window.get(), &frmDisplayAlarmMessage::alarmIgnored);
        for (int tick = 1; tick < 120; ++tick)
            m_window->Timer2Tick();
        QCOMPARE(m_sound->plays.size(), 0);
        QCOMPARE(ignored.size(), 0);
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
        QCOMPARE(int(m_trayHost->icons.size()), 119);
        for (std::size_t i = 0; i < m_trayHost->icons.size(); ++i)
            QCOMPARE(m_trayHost->icons[i], i % 2 == 0 ? second : first);

        m_window->Timer2Tick();
        deliverQueued();
        QCOMPARE(m_sound->plays.size(), plays);
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Ignored"));
        QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Alarm Ignored"));
        QCOMPARE(m_window->reminder().BlinkCounter(), qint16(1));
        QCOMPARE(ignored.size(), 1);

        // And again a minute later.
        for (int tick = 0; tick < 120; ++tick)
            m_window->Timer2Tick();
        deliverQueued();
        QCOMPARE(m_sound->plays.size(), 2 * plays);
        m_window->AcceptCommandClick();
    }

    // While asleep the counter is held: no reminder, the second picture steadily.
    void asleepNoReminder()
    {
        m_window->showAlarm(Thursday8am);
        m_window->SleepCommandClick();
        m_trayHost->icons.clear();
        for (int tick = 0; tick < 400; ++tick)
            m_window->Timer2Tick();
        deliverQueued();
        QCOMPARE(m_sound->plays.size(), 0);
        QVERIFY(m_window->reminder().BlinkCounter() <= 2);
        QCOMPARE(int(m_trayHost->icons.size()), 400);
        for (qint64 icon : m_trayHost->icons)
            QCOMPARE(icon, frmDisplayAlarmMessage::blinkPicture(2).cacheKey());
        m_window->AcceptCommandClick();
    }

    // Unloading while asleep clears the put-off state: the next alarm starts ringing.
    void unloadWhileAsleep()
    {
        m_window->showAlarm(Thursday8am);
        m_window->SleepCommandClick();
        m_window->Timer1Tick();
        QCOMPARE(m_window->statusText(), QStringLiteral("Sleeping for 5 minutes"));
        m_window->AcceptCommandClick();
        QCOMPARE(m_window->reminder().Sleeping(), quartzel::FlagFalse);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Alarm On"));
        QCOMPARE(m_trayHost->lastIcon(), m_main->windowIcon().cacheKey());

        // The old wake minute comes and goes: nothing happens.
        m_clock->advanceMs(5 * 60 * 1000);
        m_window->Timer1Tick();
        deliverQueued();
        QCOMPARE(m_sound->plays.size(), 0);

        m_window->showAlarm(m_clock->now());
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
        QCOMPARE(m_window->reminder().Sleeping(), quartzel::FlagFalse);
        m_window->Timer1Tick();
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
        m_window->AcceptCommandClick();
    }

    // Timers that fire while the window's own sound plays must neither wake nor remind
    // a second time, and the minute to the next reminder starts after the sound.
    void ticksDuringTheWindowsOwnSound()
    {
        BlockingSound held;
        auto restore = holdSounds(held);
        m_window->showAlarm(Thursday8am);
        m_window->SleepCommandClick();
        m_clock->advanceMs(5 * 60 * 1000);
        m_window->Timer1Tick();
        QVERIFY(held.waitForStarted(1));
        for (int i = 0; i < 200; ++i) {
            m_clock->advanceMs(500);
            m_window->Timer1Tick();
            m_window->Timer2Tick();
        }
        QCOMPARE(held.started(), 1);
        QCOMPARE(m_window->reminder().BlinkCounter(), qint16(1));
        held.releaseOne();
        QTRY_VERIFY(!m_player->isPlaying());
        QCOMPARE(held.plays(), QStringList{m_folder->alarmWave()});
        QCOMPARE(m_window->reminder().Sleeping(), quartzel::FlagFalse);
        QCOMPARE(m_window->reminder().BlinkCounter(), qint16(1));
        // One wake-up: the load's tip and the wake-up's, nothing from the ticks.
        QCOMPARE(m_trayHost->tips.count(QStringLiteral("Belvane - Alarm Activated")), 2);
        // The clock panel went on meanwhile.
        QCOMPARE(m_window->timeText(), QStringLiteral("08:06:40 AM"));
        m_window->AcceptCommandClick();
    }

    void nextReminderAMinuteAfterTheSoundEnds()
    {
        BlockingSound held;
        auto restore = holdSounds(held);
        QVERIFY(remindOnce(held));
        for (int i = 0; i < 100; ++i)
            m_window->Timer2Tick();
        held.releaseOne();
        QTRY_VERIFY(!m_player->isPlaying());
        QCOMPARE(m_trayHost->tips.count(QStringLiteral("Belvane - Alarm Ignored")), 1);
        for (int tick = 1; tick < 120; ++tick)
            m_window->Timer2Tick();
        QCOMPARE(held.started(), 1);
        m_window->Timer2Tick();
        QVERIFY(held.waitForStarted(2));
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Ignored"));
        held.releaseOne();
        QTRY_VERIFY(!m_player->isPlaying());
        m_window->AcceptCommandClick();
    }

    void reminderStatusFollowsItsSound_data()
    {
        QTest::addColumn<bool>("sleepDuringSound");
        QTest::newRow("unanswered: Alarm Ignored once the sound has ended") << false;
        QTest::newRow("Sleep during the sound: the sleep stands") << true;
    }

    // The reminder comes to the front and sounds first; "Alarm Ignored" and its tip follow
    // the sound's end. An answer given meanwhile is not overwritten by them.
    void reminderStatusFollowsItsSound()
    {
        QFETCH(bool, sleepDuringSound);
        BlockingSound held;
        auto restore = holdSounds(held);
        QVERIFY(remindOnce(held));
        QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Activated"));
        QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Alarm Activated"));
        if (sleepDuringSound)
            m_window->SleepCommandClick();
        held.releaseOne();
        QTRY_VERIFY(!m_player->isPlaying());
        if (sleepDuringSound) {
            QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Sleep Activated"));
            QCOMPARE(m_trayHost->tips.count(QStringLiteral("Belvane - Alarm Ignored")), 0);
            m_window->Timer1Tick();
            QCOMPARE(m_window->statusText(), QStringLiteral("Sleeping for 5 minutes"));
        } else {
            QCOMPARE(m_window->statusText(), QStringLiteral("Alarm Ignored"));
            QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Alarm Ignored"));
        }
        m_window->AcceptCommandClick();
    }

    // "Ok" during the reminder's sound silences it at once (the player's stop reaches
    // the output), the window stays closed and the tray keeps the tip the unload gave.
    void okSilencesTheReminderSound()
    {
        BlockingSound held;
        auto restore = holdSounds(held);
        edit([](AlarmSettings &s) { s.AlarmRepeat = 3; });
        QVERIFY(remindOnce(held));
        m_window->AcceptCommandClick();
        // Nobody releases the play: only the stop flag can end it.
        QVERIFY(held.waitForEnded(1));
        QCOMPARE(held.stopped(), 1);
        QTRY_VERIFY(!m_player->isPlaying());
        // The remaining repetitions are not played.
        QCOMPARE(held.started(), 1);
        QVERIFY(!m_window->isLoaded());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_trayHost->lastTip(), QStringLiteral("Belvane - Alarm On"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The message is converted once, at load: a wake-up does not renew its time.
    void messageKeepsTheLoadTime()
    {
        edit([](AlarmSettings &s) { s.AlarmMessage = QStringLiteral("It is %T"); });
        m_window->showAlarm(Thursday8am);
        m_window->SleepCommandClick();
        m_clock->advanceMs(5 * 60 * 1000);
        m_window->Timer1Tick();
        deliverQueued();
        QCOMPARE(m_window->MessageLabel->text(), QStringLiteral("It is 08:00:00 AM"));
        m_window->AcceptCommandClick();
    }

    // Through the dispatch: the window opens after the sound with the alarm's time, and
    // an alarm raised again while it is open opens nothing more.
    void dispatchOpensTheWindowOnce()
    {
        AlarmModule alarm(*m_program, *m_player);
        alarm.setAlarmWindow(m_window.get());
        edit([](AlarmSettings &s) { s.AlarmRepeat = 2; });
        alarm.answerAlarmTriggered();
        QVERIFY(!m_window->isLoaded());
        deliverQueued();
        QVERIFY(m_window->isLoaded());
        QVERIFY(blocksMainWindow());
        QCOMPARE(m_sound->plays.size(), 2);
        // Two 2-second plays moved the clock on; the message keeps the alarm's time.
        QCOMPARE(m_window->timeText(), QStringLiteral("08:00:04 AM"));
        QCOMPARE(m_window->MessageLabel->text(),
                 QStringLiteral("Good morning ") + currentUserName() + QStringLiteral(" is 08:00:00 AM"));
        for (int raised = 0; raised < 3; ++raised) {
            alarm.answerAlarmTriggered();
            deliverQueued();
        }
        QCOMPARE(m_sound->plays.size(), 2);
        QCOMPARE(m_trayHost->tips.count(QStringLiteral("Belvane - Alarm Activated")), 1);
        m_window->AcceptCommandClick();
        QVERIFY(!alarm.isAlarmInProgress());
        int alarmWindows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            alarmWindows += qobject_cast<frmDisplayAlarmMessage *>(w) != nullptr;
        // The test's own window: the dispatch shows the one it is given and makes none.
        QCOMPARE(alarmWindows, 1);
    }

    // The clock's read-out goes on while the alarm's sound plays: the real control, its
    // AlarmTriggered answered queued by the dispatch as the main window wires it, a sound
    // held on the sound thread, and the control's timer ticking as the clock moves.
    void readOutKeepsChangingWhileTheAlarmSounds()
    {
        BlockingSound held;
        auto restore = holdSounds(held);
        edit([](AlarmSettings &s) { s.AlarmRepeat = 1; });
        m_clock->set(Thursday8am.addSecs(-2));
        auto *control = qobject_cast<quartzel::Quartzel *>(
            quartzel::createControl(QStringLiteral("QuartzelControl.Quartzel"), m_main.get()));
        QVERIFY(control);
        AlarmModule alarm(*m_program, *m_player);
        alarm.setAlarmWindow(m_window.get());
        connect(control, &quartzel::Quartzel::AlarmTriggered, &alarm,
                &AlarmModule::answerAlarmTriggered, Qt::QueuedConnection);
        const AlarmSettings &s = m_program->Settings();
        control->setStyle(quartzel::ecLong);
        control->setEnabled(quartzel::FlagTrue);
        control->setAlarmTime(AlarmTimeText(s));
        control->setAlarmEnabled(s.AlarmEnabled);
        control->setTimeFormat(quartzel::ecTimeFormatConstants(ClockTimeFormat(s)));
        control->show();
        auto *timer1 = control->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer1 && timer1->isActive());
        auto tick = [&] {
            QTimerEvent ev(timer1->timerId());
            QCoreApplication::sendEvent(timer1, &ev);
            QCoreApplication::processEvents();
            m_clock->advanceMs(500);
        };

        for (int i = 0; i < 5 && held.started() == 0; ++i)
            tick();
        QVERIFY(held.waitForStarted(1));
        QVERIFY(alarm.isSounding());

        QStringList shown;
        for (int i = 0; i < 12; ++i) {
            tick();
            if (shown.isEmpty() || shown.last() != control->displayedTimeText())
                shown << control->displayedTimeText();
        }
        // Six seconds went by on the read-out while the sound was held.
        QVERIFY2(shown.size() >= 6, qPrintable(shown.join(u", ")));
        QCOMPARE(held.ended(), 0);
        QVERIFY(!m_window->isLoaded());

        held.releaseOne();
        QTRY_VERIFY(m_window->isLoaded());
        QVERIFY(m_window->isVisible());
        QCOMPARE(held.started(), 1);
        QCOMPARE(m_window->MessageLabel->text(),
                 QStringLiteral("Good morning ") + currentUserName() + QStringLiteral(" is 08:00:00 AM"));
        // The window open, the read-out still goes on.
        const QString before = control->displayedTimeText();
        tick();
        tick();
        QVERIFY(control->displayedTimeText() != before);
        m_window->AcceptCommandClick();
    }

private:
    std::unique_ptr<testing::ScopedProgramFolder> m_folder;
    std::unique_ptr<ProgramSettings> m_program;
    std::unique_ptr<quartzel::ManualClock> m_clock;
    std::unique_ptr<quartzel::ScopedClockSource> m_clockGuard;
    std::unique_ptr<RecordingSound> m_sound;
    std::unique_ptr<ScopedSoundOutput> m_soundGuard;
    std::unique_ptr<SoundPlayer> m_player;
    std::unique_ptr<RecordingTray> m_trayHost;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<frmDisplayAlarmMessage> m_window;
};

QTEST_MAIN(TestAlarmWindow)
#include "tst_alarmwindow.moc"
