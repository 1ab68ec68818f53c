// The alarm's dispatch: which days sound, how often, silent alarms, the chimes, the
// fallback sound, the no-stop rule, the alarm and the chimes sharing the one sound, and
// the guard against an alarm raised twice.

#include "alarmtestsupport.h"
#include "sound/soundplayer.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimeZone>

#include <memory>

using namespace belvane;
using namespace belvane::test;
using quartzel::Flag;

namespace {
// One bit per weekday, starting at bit 1, so that bit (1 << day) matches the day numbers 1 to 7
// that setDays walks; bit 0 is unused. Mon is 1 << 2 = 4, for day 2.
enum Day { Sun = 1 << 1, Mon = 1 << 2, Tue = 1 << 3, Wed = 1 << 4, Thu = 1 << 5, Fri = 1 << 6, Sat = 1 << 7 };
// 4 | 8 | 16 | 32 | 64 = 124: the default days in the rows, Saturday and Sunday excluded.
constexpr int Weekdays = Mon | Tue | Wed | Thu | Fri;

// Dates in March 2024: the 10th is a Sunday.
QDateTime at(int dayOfMonth, int h = 8, int m = 0, int s = 0)
{
    return QDateTime(QDate(2024, 3, dayOfMonth), QTime(h, m, s));
}

// Writes all seven day flags. Days in mask get on, and every other day gets FlagFalse, so earlier
// day settings never survive. Mon | Tue with FlagTrue sets two flags true and five false. Passing
// Flag(1) as on lets rows test a flag stored as 1.
void setDays(AlarmSettings &s, int mask, Flag on = quartzel::FlagTrue)
{
    // Sunday first, so flags[day - 1] is the flag for bit (1 << day).
    Flag *flags[] = {&s.AlarmSunday, &s.AlarmMonday, &s.AlarmTuesday, &s.AlarmWednesday,
                     &s.AlarmThursday, &s.AlarmFriday, &s.AlarmSaturday};
    for (int day = 1; day <= 7; ++day)
        *flags[day - 1] = (mask & (1 << day)) ? on : quartzel::FlagFalse;
}
} // namespace

class TestAlarmModule : public QObject
{
    Q_OBJECT

    AlarmSettings settings() const { return m_program->Settings(); }
    // The whole record goes to ProgramSettings; a copy from settings() changes nothing until it is
    // applied.
    void apply(const AlarmSettings &s) { m_program->setSettings(s); }
    // The clock's event, then whatever it set going: the sound's end, the window.
    void answerAlarm()
    {
        m_alarm->answerAlarmTriggered();
        deliverQueued();
    }

private slots:
    // The order matters. The clock guard and the sound guard are installed before SoundPlayer and
    // AlarmModule are built, and the program and player must outlive the alarm that holds them.
    // whileOpen dismisses the window during its own show, so each alarm runs to its end inside
    // answerAlarm.
    void init()
    {
        m_folder = std::make_unique<testing::ScopedProgramFolder>(QString::fromUtf8(testpaths::bellsWav));
        QVERIFY(m_folder->ready());
        AlarmSettings s = defaultAlarmSettings();
        s.AlarmSound = m_folder->alarmWave();
        m_program = std::make_unique<ProgramSettings>(s);
        m_clock = std::make_unique<quartzel::ManualClock>(at(11));
        m_clockGuard = std::make_unique<quartzel::ScopedClockSource>(m_clock.get());
        m_sound = std::make_unique<RecordingSound>();
        // The recording sound gets the manual clock; after three plays in momentTheAlarmWentOff
        // the clock reads six seconds later.
        m_sound->clock = m_clock.get();
        m_soundGuard = std::make_unique<ScopedSoundOutput>(m_sound.get());
        m_player = std::make_unique<SoundPlayer>();
        m_alarm = std::make_unique<AlarmModule>(*m_program, *m_player);
        m_window = std::make_unique<RecordingWindow>(*m_sound);
        // Tests that need the window to stay open clear whileOpen.
        m_window->whileOpen = [this] { m_window->dismiss(); };
        m_alarm->setAlarmWindow(m_window.get());
    }

    // The reverse of init: the alarm goes first, and each guard goes before the object it points
    // to.
    void cleanup()
    {
        m_alarm.reset();
        m_window.reset();
        m_player.reset();
        m_soundGuard.reset();
        m_sound.reset();
        m_clockGuard.reset();
        m_clock.reset();
        m_program.reset();
        m_folder.reset();
    }

    // days is a Day mask, and dayFlag is the value stored for those days; plays and window are the
    // expected outcome.
    void dispatch_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("days");
        QTest::addColumn<Flag>("dayFlag");
        QTest::addColumn<Flag>("silent");
        QTest::addColumn<qint16>("repeat");
        QTest::addColumn<int>("plays");
        QTest::addColumn<bool>("window");

        const Flag on = quartzel::FlagTrue;
        // The 12th is a Tuesday, so a Monday-only alarm stays quiet.
        QTest::newRow("Monday only, on a Tuesday: nothing") << at(12) << int(Mon) << on << Flag(0) << qint16(1) << 0 << false;
        QTest::newRow("Monday only, on a Monday") << at(11) << int(Mon) << on << Flag(0) << qint16(1) << 1 << true;
        QTest::newRow("default days on a Sunday: nothing") << at(10) << Weekdays << on << Flag(0) << qint16(1) << 0 << false;
        QTest::newRow("default days on a Saturday: nothing") << at(16) << Weekdays << on << Flag(0) << qint16(1) << 0 << false;
        QTest::newRow("default days on a Friday") << at(15) << Weekdays << on << Flag(0) << qint16(1) << 1 << true;
        QTest::newRow("Sunday set, on a Sunday") << at(10) << int(Sun) << on << Flag(0) << qint16(1) << 1 << true;
        QTest::newRow("Saturday set, just before midnight") << at(16, 23, 59, 59) << int(Sat) << on << Flag(0) << qint16(1) << 1 << true;
        // Only a day flag equal to FlagTrue rings here, though armed counts a 1 as set. Silent, by
        // contrast, accepts 1.
        QTest::newRow("day flag stored as 1 is not active") << at(11) << int(Mon) << Flag(1) << Flag(0) << qint16(1) << 0 << false;
        QTest::newRow("silent: window at once") << at(11) << Weekdays << on << on << qint16(1) << 0 << true;
        QTest::newRow("silent stored as 1 is silent too") << at(11) << Weekdays << on << Flag(1) << qint16(3) << 0 << true;
        QTest::newRow("repeat 3: three plays, then the window") << at(11) << Weekdays << on << Flag(0) << qint16(3) << 3 << true;
        QTest::newRow("repeat 10") << at(13) << Weekdays << on << Flag(0) << qint16(10) << 10 << true;
        // The settings hold 1 to 10 plays, whatever they are handed.
        QTest::newRow("repeat 0 plays once") << at(11) << Weekdays << on << Flag(0) << qint16(0) << 1 << true;
        // -4 is raised to 1, and 30000 is held to 10, as the comment above gives the range.
        QTest::newRow("negative repeat plays once") << at(11) << Weekdays << on << Flag(0) << qint16(-4) << 1 << true;
        QTest::newRow("repeat 30000 plays ten times") << at(11) << Weekdays << on << Flag(0) << qint16(30000) << 10 << true;
    }

    void dispatch()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, days);
        QFETCH(Flag, dayFlag);
        QFETCH(Flag, silent);
        QFETCH(qint16, repeat);
        QFETCH(int, plays);
        QFETCH(bool, window);

        m_clock->set(now);
        AlarmSettings s = settings();
        setDays(s, days, dayFlag);
        s.AlarmSilent = silent;
        s.AlarmRepeat = repeat;
        apply(s);

        answerAlarm();

        // Every play is of the configured wave, never the fallback, because the folder's alarm
        // wave is readable.
        QCOMPARE(m_sound->plays.size(), plays);
        for (const QString &p : m_sound->plays)
            QCOMPARE(p, m_folder->alarmWave());
        QCOMPARE(m_window->shows, window ? 1 : 0);
        if (window) {
            // The window comes only after every play; shownAt is the set clock time.
            QCOMPARE(m_window->playsBeforeShow.front(), plays);
            QCOMPARE(m_window->shownAt.front(), now);
        }
        // Once the run is over, nothing is left in progress or playing.
        QVERIFY(!m_alarm->isAlarmInProgress());
        QVERIFY(!m_player->isPlaying());
    }

    // The alarm switch is the clock's business; the answer tests only the day.
    void dispatchIgnoresTheAlarmSwitch()
    {
        // With the switch off, one play and one window still follow.
        AlarmSettings s = settings();
        s.AlarmEnabled = quartzel::FlagFalse;
        apply(s);
        answerAlarm();
        QCOMPARE(m_sound->plays.size(), 1);
        QCOMPARE(m_window->shows, 1);
    }

    // Clocks go back in Europe/Berlin on Sun 25 Oct 2026: 02:30 comes at +02:00 and again
    // at +01:00. One alarm goes off; a clock set back by hand still rings again.
    void repeatedHourOfTheClockChangeRingsOnce()
    {
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        AlarmSettings s = settings();
        setDays(s, Sun | Mon);
        apply(s);
        const QDateTime first = QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC).toTimeZone(berlin);
        // One hour later in UTC, the wall clock reads 2:30 again with an offset smaller by 3600
        // seconds.
        const QDateTime repeat = first.addSecs(3600);
        QCOMPARE(first.time(), QTime(2, 30));
        QCOMPARE(repeat.time(), QTime(2, 30));
        QCOMPARE(first.offsetFromUtc() - repeat.offsetFromUtc(), 3600);

        m_clock->set(first);
        answerAlarm();
        // The second answer falls 400 ms into the repeated 2:30 and yields neither a play nor a
        // window.
        m_clock->set(repeat.addMSecs(400));
        answerAlarm();
        QCOMPARE(m_sound->plays.size(), 1);
        QCOMPARE(m_window->shows, 1);

        const QDateTime monday(QDate(2026, 10, 26), QTime(8, 0), berlin);
        m_clock->set(monday);
        answerAlarm();
        // Both Monday answers ring, so the counts go from 1 to 3.
        m_clock->set(monday.addMSecs(300)); // set back by hand: same offset
        answerAlarm();
        QCOMPARE(m_sound->plays.size(), 3);
        QCOMPARE(m_window->shows, 3);
    }

    void chimes_data()
    {
        QTest::addColumn<bool>("hour");
        QTest::addColumn<QString>("soundName");
        QTest::addColumn<Flag>("silent");
        QTest::addColumn<Flag>("enabled");

        // Neither the silent flag nor the alarm switch holds a chime back in these rows.
        QTest::newRow("hour chime") << true << "alarm.wav" << Flag(0) << Flag(-1);
        QTest::newRow("hour chime while the alarm is silent") << true << "alarm.wav" << Flag(-1) << Flag(-1);
        QTest::newRow("hour chime while the alarm is off") << true << "alarm.wav" << Flag(0) << Flag(0);
        QTest::newRow("half-hour chime while silent") << false << "alarm.wav" << Flag(-1) << Flag(-1);
        // An empty HalfHourSound is passed on as it stands: the play list holds one empty string.
        QTest::newRow("empty half-hour path: the call is made with it") << false << "" << Flag(0) << Flag(-1);
        // gone.wav is never written, yet it is the path played: chimes take no bells fallback,
        // unlike the alarm.
        QTest::newRow("missing hour file: no fallback for chimes") << true << "gone.wav" << Flag(0) << Flag(-1);
    }

    void chimes()
    {
        QFETCH(bool, hour);
        QFETCH(QString, soundName);
        QFETCH(Flag, silent);
        QFETCH(Flag, enabled);

        const QString path = soundName.isEmpty() ? QString() : m_folder->path(soundName);
        AlarmSettings s = settings();
        s.AlarmSilent = silent;
        s.AlarmEnabled = enabled;
        (hour ? s.HourSound : s.HalfHourSound) = path;
        (hour ? s.HalfHourSound : s.HourSound) = QStringLiteral("/the/other/chime.wav");
        apply(s);

        // The other chime holds a path that must not show up among the plays.
        hour ? m_alarm->answerHour() : m_alarm->answerHalfHour();
        deliverQueued();

        QCOMPARE(m_sound->plays, QStringList{path});
        QCOMPARE(m_window->shows, 0);
        QVERIFY(!m_player->isPlaying());
    }

    void fallbackToBells_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("fallsBack");

        // A RIFF/WAVE header whose data chunk declares 1000 bytes, with none following.
        QByteArray headerOnly("RIFF", 4);
        const quint32 riffSize = 36 + 1000;
        headerOnly.append(reinterpret_cast<const char *>(&riffSize), 4);
        headerOnly.append("WAVEfmt ", 8);
        const char fmt[] = {16, 0, 0, 0, 1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, (char)0xAC, 0, 0, 2, 0, 16, 0};
        headerOnly.append(fmt, sizeof fmt);
        headerOnly.append("data", 4);
        const quint32 dataSize = 1000;
        headerOnly.append(reinterpret_cast<const char *>(&dataSize), 4);

        // create false with fallsBack true leaves chosen.wav unwritten, so the path names no file.
        QTest::newRow("missing file") << QByteArray() << false << true;
        QTest::newRow("text file named .wav") << QByteArray("not a sound\n") << true << true;
        QTest::newRow("empty file") << QByteArray() << true << true;
        QTest::newRow("wave header promising data it lacks") << headerOnly << true << true;
        QTest::newRow("a readable wave plays itself") << QByteArray() << false << false;
    }

    // Three cases follow. The content is written to chosen.wav; or, in the readable row, the
    // folder's alarm wave is used; or chosen.wav is left missing.
    void fallbackToBells()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        QFETCH(bool, fallsBack);

        QString path = m_folder->path(QStringLiteral("chosen.wav"));
        if (create) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        } else if (!fallsBack) {
            path = m_folder->alarmWave();
        }
        AlarmSettings s = settings();
        s.AlarmSound = path;
        // Two plays show that the fallback holds for each repeat, not just the first.
        s.AlarmRepeat = 2;
        apply(s);

        answerAlarm();

        const QString expected = fallsBack ? m_folder->bells() : path;
        QCOMPARE(m_sound->plays, (QStringList{expected, expected}));
        QCOMPARE(m_window->shows, 1);
    }

    void emptyAlarmSoundFallsBackToo()
    {
        // An empty alarm sound resolves to the bells path.
        QCOMPARE(alarmSoundToPlay(QString()), m_folder->bells());
    }

    // The clock raises the event on every tick of the alarm's second, while the sound
    // plays and after the answer has returned; one alarm must come of it.
    void raisedAgainWhileTheSoundPlays()
    {
        // Each 200 ms play runs during, which answers the alarm again from inside the play. nested
        // reaches 2, one per play, yet the counts stay at 2 plays and 1 window.
        AlarmSettings s = settings();
        s.AlarmRepeat = 2;
        apply(s);
        m_sound->lengthMs = 200;
        int nested = 0;
        m_sound->during = [&] {
            ++nested;
            m_alarm->answerAlarmTriggered();
        };
        m_alarm->answerAlarmTriggered();
        // The sound's end is still on its way: the later ticks of the second come now.
        m_alarm->answerAlarmTriggered();
        m_alarm->answerAlarmTriggered();
        QVERIFY(m_alarm->isSounding());
        deliverQueued();
        QCOMPARE(nested, 2);
        QCOMPARE(m_sound->plays.size(), 2);
        QCOMPARE(m_window->shows, 1);
    }

    void raisedAgainWhileTheWindowIsOpen()
    {
        AlarmSettings s = settings();
        // Silent, so the window opens at once. whileOpen is cleared, so it stays loaded and the
        // three later answers add no show.
        s.AlarmSilent = quartzel::FlagTrue;
        apply(s);
        m_window->whileOpen = nullptr;
        answerAlarm();
        QVERIFY(m_window->isLoaded());
        for (int raised = 0; raised < 3; ++raised)
            answerAlarm();
        QCOMPARE(m_window->shows, 1);
        QCOMPARE(m_sound->plays.size(), 0);

        // Once the window has gone, the next alarm goes off as usual.
        m_window->dismiss();
        answerAlarm();
        QCOMPARE(m_window->shows, 2);
    }

    // A chime that falls due while another sound plays is refused, not mixed in or
    // queued: the player says no, and plays nothing more.
    void noStopRefusesASecondSound()
    {
        // The nested play inside the alarm's play and the direct one afterwards both return false.
        // After deliverQueued the player is idle, and hour plays normally.
        const QString hour = m_folder->path(QStringLiteral("hour.wav"));
        bool nestedResult = true;
        m_sound->during = [&] { nestedResult = m_player->play(hour, 1); };
        QVERIFY(m_player->play(m_folder->alarmWave(), 1));
        QVERIFY(!nestedResult);
        QVERIFY(m_player->isPlaying());
        QVERIFY(!m_player->play(hour, 1));
        deliverQueued();
        QCOMPARE(m_sound->plays, QStringList{m_folder->alarmWave()});
        QVERIFY(!m_player->isPlaying());

        m_sound->during = nullptr;
        QVERIFY(m_player->play(hour, 1));
        deliverQueued();
        QCOMPARE(m_sound->plays, (QStringList{m_folder->alarmWave(), hour}));
    }

    // A chime that falls into the alarm's sound is skipped; the alarm keeps its count
    // and its window, and the chime does not come afterwards either.
    void chimeDuringTheAlarmIsSkipped()
    {
        // during raises both chimes inside each of the two alarm plays. The plays list stays at
        // two alarm waves, and the window sees 2 plays before it shows.
        AlarmSettings s = settings();
        s.AlarmRepeat = 2;
        s.HourSound = m_folder->path(QStringLiteral("hour.wav"));
        s.HalfHourSound = m_folder->path(QStringLiteral("half.wav"));
        apply(s);
        m_sound->during = [&] {
            m_alarm->answerHour();
            m_alarm->answerHalfHour();
        };
        m_alarm->answerAlarmTriggered();
        // Also after the answer returned, before the sound's end is in.
        m_alarm->answerHour();
        deliverQueued();
        QCOMPARE(m_sound->plays, (QStringList{m_folder->alarmWave(), m_folder->alarmWave()}));
        QCOMPARE(m_window->shows, 1);
        QCOMPARE(m_window->playsBeforeShow.front(), 2);
    }

    // A chime still playing at the alarm's second: the alarm's sound follows the
    // chime's end, and the window follows the alarm's sound. Neither cancels the other.
    void alarmFollowsAChimeStillPlaying()
    {
        // held replaces m_sound as the output while heldGuard lives. Each releaseOne lets one play
        // end. The hour chime's end starts alarm play 1, so started reaches 2; play 1's end starts
        // play 2, reaching 3; play 2's end opens the window. stopped stays 0 throughout.
        AlarmSettings s = settings();
        s.AlarmRepeat = 2;
        s.HourSound = m_folder->path(QStringLiteral("hour.wav"));
        apply(s);
        BlockingSound held;
        ScopedSoundOutput heldGuard(&held);
        // A failed check must not leave the sound thread holding a play of held.
        auto stopFirst = qScopeGuard([this] { m_alarm.reset(); m_player.reset(); });
        m_alarm->answerHour();
        // Waits until the first play has begun on the sound thread.
        QVERIFY(held.waitForStarted(1));
        m_alarm->answerAlarmTriggered();
        QVERIFY(m_alarm->isSounding());
        QVERIFY(m_alarm->isAlarmInProgress());
        deliverQueued();
        QCOMPARE(held.plays(), QStringList{s.HourSound});
        QCOMPARE(m_window->shows, 0);

        held.releaseOne();
        // QTRY_COMPARE keeps processing events while the next play starts on the sound thread.
        QTRY_COMPARE(held.started(), 2);
        QCOMPARE(held.plays(), (QStringList{s.HourSound, m_folder->alarmWave()}));
        QCOMPARE(m_window->shows, 0);
        held.releaseOne();
        QTRY_COMPARE(held.started(), 3);
        QCOMPARE(m_window->shows, 0);
        held.releaseOne();
        QTRY_COMPARE(m_window->shows, 1);
        QCOMPARE(held.plays(), (QStringList{s.HourSound, m_folder->alarmWave(), m_folder->alarmWave()}));
        QCOMPARE(held.stopped(), 0);
        QVERIFY(!m_alarm->isSounding());
    }

    // The alarm's sound is stopped (the notification's Stop): the window opens at once.
    void stoppedAlarmSoundOpensTheWindow()
    {
        // Of five plays only one starts. stopAlarmSound ends it (stopped 1), and the other four
        // are dropped in favour of the window.
        AlarmSettings s = settings();
        s.AlarmRepeat = 5;
        apply(s);
        BlockingSound held;
        ScopedSoundOutput heldGuard(&held);
        // A failed check must not leave the sound thread holding a play of held.
        auto stopFirst = qScopeGuard([this] { m_alarm.reset(); m_player.reset(); });
        m_alarm->answerAlarmTriggered();
        QVERIFY(held.waitForStarted(1));
        m_alarm->stopAlarmSound();
        QTRY_COMPARE(m_window->shows, 1);
        QCOMPARE(held.started(), 1);
        QCOMPARE(held.stopped(), 1);
    }

    void failedPlaysCountAsDone()
    {
        // Every play reports failure; all three are still tried and the window follows.
        m_sound->result = false;
        AlarmSettings s = settings();
        s.AlarmRepeat = 3;
        apply(s);
        answerAlarm();
        QCOMPARE(m_sound->plays.size(), 3);
        QCOMPARE(m_window->shows, 1);
    }

    void playCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("plays");
        // 0 and negative mean no sound here, unlike AlarmRepeat, which raised them to one play.
        QTest::newRow("0: no sound") << 0 << 0;
        QTest::newRow("negative: no sound") << -3 << 0;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("10") << 10 << 10;
        QTest::newRow("11 held to 10") << 11 << 10;
        QTest::newRow("30000 held to 10") << 30000 << 10;
    }

    // However the count came about, one play repeats its file at most ten times.
    void playCount()
    {
        QFETCH(int, count);
        QFETCH(int, plays);
        // Called directly, without the settings' 1-to-10 rule.
        m_alarm->PlayWaveFile(qint16(count), m_folder->alarmWave());
        deliverQueued();
        QCOMPARE(m_sound->plays.size(), plays);
        QVERIFY(!m_player->isPlaying());
    }

    void countIsReadOnce()
    {
        qint16 count = 2;
        // Setting count to 5 during the first play does not lengthen the run: it stays at 2 plays.
        m_sound->during = [&] { count = 5; };
        m_alarm->PlayWaveFile(count, m_folder->alarmWave());
        deliverQueued();
        QCOMPARE(m_sound->plays.size(), 2);
    }

    // The one who asks for a sound goes on at once: events are answered while the
    // sound plays, not only after it.
    void eventsAreAnsweredWhileTheSoundPlays()
    {
        BlockingSound held;
        ScopedSoundOutput heldGuard(&held);
        // A failed check must not leave the sound thread holding a play of held.
        auto stopFirst = qScopeGuard([this] { m_alarm.reset(); m_player.reset(); });
        int playsWhenEventRan = -1;
        // A zero-delay timer fires from the event loop; playsWhenEventRan >= 0 with ended() 0
        // shows the loop ran before any play ended.
        QTimer::singleShot(0, this, [&] { playsWhenEventRan = held.started(); });
        m_alarm->PlayWaveFile(3, m_folder->alarmWave());
        QVERIFY(held.waitForStarted(1));
        QTRY_VERIFY(playsWhenEventRan >= 0);
        QCOMPARE(held.ended(), 0);
        QVERIFY(m_player->isPlaying());
        for (int i = 0; i < 3; ++i)
            held.releaseOne();
        QTRY_VERIFY(!m_player->isPlaying());
        QCOMPARE(held.ended(), 3);
    }

    // The moment the alarm went off is kept from the first note until the window
    // opens, and handed to it for the message's time.
    void momentTheAlarmWentOff()
    {
        // Three plays move the clock from 8:00:00 to 8:00:06. Yet every value read during the
        // sound, the window's time and the signal's argument stay at 8:00:00, and the moment is
        // cleared afterwards.
        m_clock->set(at(11, 8, 0, 0));
        AlarmSettings s = settings();
        s.AlarmRepeat = 3;
        apply(s);
        QList<QDateTime> seenDuringSound;
        m_sound->during = [&] { seenDuringSound << m_alarm->alarmWentOffAt(); };
        QVERIFY(!m_alarm->alarmWentOffAt().isValid());
        QSignalSpy wentOff(m_alarm.get(), &AlarmModule::alarmWentOff);
        answerAlarm();
        QCOMPARE(m_clock->now(), at(11, 8, 0, 6));
        QCOMPARE(seenDuringSound, (QList<QDateTime>(3, at(11, 8, 0, 0))));
        QCOMPARE(m_window->shownAt, std::vector<QDateTime>{at(11, 8, 0, 0)});
        QCOMPARE(wentOff.size(), 1);
        QCOMPARE(wentOff.front().front().toDateTime(), at(11, 8, 0, 0));
        QVERIFY(!m_alarm->alarmWentOffAt().isValid());
    }

    void noWindowInstalled()
    {
        // With no window, the sound still plays once and the alarm is not left in progress.
        m_alarm->setAlarmWindow(nullptr);
        answerAlarm();
        QCOMPARE(m_sound->plays.size(), 1);
        QCOMPARE(m_window->shows, 0);
        QVERIFY(!m_alarm->isAlarmInProgress());
    }

    void armed_data()
    {
        QTest::addColumn<Flag>("enabled");
        QTest::addColumn<int>("days");
        QTest::addColumn<Flag>("dayValue");
        QTest::addColumn<Flag>("armed");

        // Armed needs the switch equal to Flag(-1) and at least one day set. A 1 for the switch
        // does not arm, but a 1 for a day counts, the opposite of dispatch.
        QTest::newRow("enabled, no day") << Flag(-1) << 0 << Flag(-1) << Flag(0);
        QTest::newRow("enabled, only Saturday") << Flag(-1) << int(Sat) << Flag(-1) << Flag(-1);
        QTest::newRow("enabled, only Sunday") << Flag(-1) << int(Sun) << Flag(-1) << Flag(-1);
        QTest::newRow("disabled, every day") << Flag(0) << (Weekdays | Sat | Sun) << Flag(-1) << Flag(0);
        QTest::newRow("enabled stored as 1") << Flag(1) << Weekdays << Flag(-1) << Flag(0);
        QTest::newRow("day flag stored as 1 counts") << Flag(-1) << int(Wed) << Flag(1) << Flag(-1);
    }

    void armed()
    {
        QFETCH(Flag, enabled);
        QFETCH(int, days);
        QFETCH(Flag, dayValue);
        QFETCH(Flag, armed);
        AlarmSettings record;
        record.AlarmEnabled = enabled;
        setDays(record, days, dayValue);
        const AlarmSettings before = record;
        QCOMPARE(AlarmIsArmed(record), armed);
        // AlarmIsArmed leaves the record unchanged.
        QVERIFY(record == before);
    }

    void dayNumbers_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("number");
        for (int i = 0; i < 7; ++i)
            QTest::addRow("%s", qPrintable(QDate(2024, 3, 10 + i).toString(u"dddd"))) << QDate(2024, 3, 10 + i) << i + 1;
        QTest::newRow("leap day 2024 is a Thursday") << QDate(2024, 2, 29) << 5;
    }

    void dayNumbers()
    {
        QFETCH(QDate, date);
        QFETCH(int, number);
        QCOMPARE(dayOfWeek(date), number);
    }

private:
    std::unique_ptr<testing::ScopedProgramFolder> m_folder;
    std::unique_ptr<ProgramSettings> m_program;
    std::unique_ptr<quartzel::ManualClock> m_clock;
    std::unique_ptr<quartzel::ScopedClockSource> m_clockGuard;
    std::unique_ptr<RecordingSound> m_sound;
    std::unique_ptr<ScopedSoundOutput> m_soundGuard;
    std::unique_ptr<SoundPlayer> m_player;
    std::unique_ptr<RecordingWindow> m_window;
    // m_alarm holds m_program and m_player and a pointer to m_window, which is why cleanup resets
    // it first.
    std::unique_ptr<AlarmModule> m_alarm;
};

// A core application without widgets: the window here is the recording one.
QTEST_GUILESS_MAIN(TestAlarmModule)
#include "tst_alarmmodule.moc"
