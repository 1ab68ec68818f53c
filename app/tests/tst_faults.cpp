// The alarm under faults of the machine around it. Each row breaks one thing (the sound
// server, the tray, the settings store, a wave file, the old settings file), then lets the
// real clock control reach the alarm second through the clock seam and the real dispatch
// answer it with the real alarm window. Whatever broke, the window must open when due,
// the user's settings must survive, and what happened must be plain: which file was
// played, whether it was heard, which message the user got.

#include "alarm/alarmmodule.h"
#include "settings/alarmsettings.h"
#include "settings/programsettings.h"
#include "alarmtestsupport.h"
#include "windows/frmdisplayalarmmessage.h"
#include "settings/settingsstore.h"
#include "settings/displayformats.h"
#include "settingstestsupport.h"
#include "sound/soundoutput.h"
#include "sound/soundplayer.h"
#include "support/environment.h"
#include "support/wavewriter.h"
#include "tray/trayicon.h"
#include "testpaths.h"

#include <quartzel/clock.h>
#include <quartzel/enums.h>
#include <quartzel/quartzel.h>

#include <QApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

using namespace belvane;

namespace {

// No sound server: PulseAudio clients look at PULSE_SERVER first; a socket that does not
// exist makes every connection fail, as on a desktop whose server died.
struct ScopedDeadSoundServer
{
    QTemporaryDir dir;
    testing::ScopedEnv server{"PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(dir.filePath(QStringLiteral("gone")))};
};

// The real sound output, watched: which file each play was given and whether it was heard.
// It plays on the sound thread, as the real one does; the test reads the counts after the
// player has reported the sound's end.
class WatchedSound final : public SoundOutput
{
public:
    bool playFile(const QString &path, const std::atomic<bool> &stop) override
    {
        const bool heard = m_real.playFile(path, stop);
        plays << path;
        heard ? ++heardCount : ++failedCount;
        return heard;
    }
    QStringList plays;
    int heardCount = 0;
    int failedCount = 0;

private:
    SoundServerOutput m_real;
};

// A sound output whose play hangs, deaf to the stop flag, until released: a sound file on
// a network mount that stopped answering, as the kernel keeps its open() waiting.
class HungSound final : public SoundOutput
{
public:
    bool playFile(const QString &, const std::atomic<bool> &stop) override
    {
        entered.release();
        released.acquire();
        sawStop = stop.load();
        returned.release();
        return false;
    }
    QSemaphore entered;
    QSemaphore released;
    QSemaphore returned;
    std::atomic<bool> sawStop{false};
};

class NoTrayHost final : public TrayHost
{
public:
    void notifyIcon(TrayCommand, const NotifyIconData &) override { ++calls; }
    bool isAvailable() const override { return false; }
    int calls = 0;
};

void makeEveryDayActive(AlarmSettings &s)
{
    s.AlarmSunday = s.AlarmMonday = s.AlarmTuesday = s.AlarmWednesday = s.AlarmThursday
        = s.AlarmFriday = s.AlarmSaturday = quartzel::FlagTrue;
}

AlarmSettings storedIn(const testing::ScopedSettingsStore &)
{
    AlarmSettings stored;
    quartzel::Flag changed = quartzel::FlagFalse;
    LoadSettings(stored, changed);
    return stored;
}

const QDate Wednesday(2026, 6, 10);

// What a row's fault is done to: the program with the user's saved settings, its folder
// and store, and what the alarm window's tray will be.
struct FaultScene
{
    FaultScene(ProgramSettings &p, testing::ScopedProgramFolder &f, testing::ScopedSettingsStore &s, test::RecordingTray &t)
        : program(p), folder(f), store(s), tray(t)
    {
    }
    ProgramSettings &program;
    testing::ScopedProgramFolder &folder;
    testing::ScopedSettingsStore &store;
    test::RecordingTray &tray;
    NoTrayHost noTray;
    TrayHost *trayHost = &tray;
    // A store the fault put in place of the test's, gone before the saved one is read back.
    std::unique_ptr<testing::ScopedSettingsStore> blockedStore;
    // Whether the fault leaves the user with a change not saved.
    bool unsavedChange = false;

    void edit(const std::function<void(AlarmSettings &)> &change) { test::editSettings(program, change); }
    QByteArray bells() const
    {
        QFile f(folder.bells());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeAlarmWave(const QByteArray &bytes) const { QVERIFY(testing::writeFile(folder.alarmWave(), bytes)); }
};
// Breaks one thing before the alarm; fails the row through QVERIFY where it cannot.
using Fault = std::function<void(FaultScene &)>;

// A 16-bit PCM wave file of a tenth of a second as its header counts it.
QByteArray pcmWave(quint16 channels, quint32 rate)
{
    return testing::riffWave(testing::pcmFormat(channels, rate, 16),
                             testing::pcm16(std::max<quint32>(rate / 10, 1), channels,
                                            [](quint32 f) { return qint16((f % 40) * 800 - 16000); }));
}

Fault alarmWaveIs(const QByteArray &bytes)
{
    return [bytes](FaultScene &s) { s.writeAlarmWave(bytes); };
}

Fault alarmWaveReplacedBy(const std::function<bool(const QString &)> &make)
{
    return [make](FaultScene &s) {
        QVERIFY(QFile::remove(s.folder.alarmWave()));
        QVERIFY(make(s.folder.alarmWave()));
    };
}

Fault storeReads(const std::function<QByteArray(const FaultScene &)> &text)
{
    return [text](FaultScene &s) {
        QVERIFY(s.store.writeRaw(text(s)));
        s.program.LoadSettings();
    };
}

Fault legacyFileIs(const std::function<bool(const testing::ScopedProgramFolder &)> &make)
{
    return [make](FaultScene &s) {
        QVERIFY(make(s.folder));
        s.program.setSettings(defaultAlarmSettings());
        s.program.LoadSettings();
    };
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class tst_Faults : public QObject
{
    Q_OBJECT

private slots:
    void alarmStillComes_data();
    void alarmStillComes();
    void storedAlarmTimeTheClockRejects_data();
    void storedAlarmTimeTheClockRejects();
    void stuckSoundDoesNotKeepTheProgramFromEnding();
};

void tst_Faults::stuckSoundDoesNotKeepTheProgramFromEnding()
{
    HungSound hung;
    ScopedSoundOutput output(&hung);
    auto player = std::make_unique<SoundPlayer>();
    QVERIFY(player->play(QStringLiteral("/net/gone/alarm.wav"), 1));
    QVERIFY(hung.entered.tryAcquire(1, 10000));

    // The program's end destroys the player: it must return with the sound still stuck.
    player.reset();

    // When the mount answers at last, the play sees the stop it was given and ends.
    hung.released.release();
    QVERIFY(hung.returned.tryAcquire(1, 10000));
    QVERIFY(hung.sawStop);
}

void tst_Faults::alarmStillComes_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QTime>("alarmAt");
    // Whether the program's Bells.wav was played instead of the user's wave file.
    QTest::addColumn<bool>("bellsPlayed");
    // Whether the window shows the user's own message.
    QTest::addColumn<bool>("userMessage");
    QTest::addColumn<QStringList>("messages");
    // Whether the store holds, after the alarm, exactly what the user last saved.
    QTest::addColumn<bool>("storeKept");

    const QStringList none;
    const Fault nothing = [](FaultScene &) {};
    QTest::newRow("no sound server: the play fails at once, the window opens")
        << nothing << QTime(6, 30) << false << true << none << true;
    QTest::newRow("no tray host: the window opens without a notification area")
        << Fault([](FaultScene &s) { s.trayHost = &s.noTray; }) << QTime(6, 30) << false << true << none << true;
    QTest::newRow("alarm wave file missing: Bells.wav instead")
        << Fault([](FaultScene &s) { QVERIFY(QFile::remove(s.folder.alarmWave())); })
        << QTime(6, 30) << true << true << none << true;
    QTest::newRow("alarm wave file cut inside its header: Bells.wav instead")
        << Fault([](FaultScene &s) { s.writeAlarmWave(s.bells().left(20)); })
        << QTime(6, 30) << true << true << none << true;
    QTest::newRow("alarm wave file cut inside its samples: what is there is played")
        << Fault([](FaultScene &s) { s.writeAlarmWave(s.bells().left(s.bells().size() / 3)); })
        << QTime(6, 30) << false << true << none << true;
    QTest::newRow("alarm wave file is text: Bells.wav instead")
        << alarmWaveIs("RIFF? no, these are the notes for tomorrow's meeting.\n")
        << QTime(6, 30) << true << true << none << true;
    QTest::newRow("alarm wave file is empty: Bells.wav instead")
        << alarmWaveIs(QByteArray()) << QTime(6, 30) << true << true << none << true;
    QTest::newRow("alarm wave file is a named pipe: Bells.wav instead, nothing waits for a writer")
        << alarmWaveReplacedBy([](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; })
        << QTime(6, 30) << true << true << none << true;
    QTest::newRow("alarm wave file is a folder: Bells.wav instead")
        << alarmWaveReplacedBy([](const QString &path) { return QDir().mkdir(path); })
        << QTime(6, 30) << true << true << none << true;
    QTest::newRow("alarm wave file's header says 1 Hz, hours for a few samples: Bells.wav instead")
        << alarmWaveIs(pcmWave(1, 1)) << QTime(6, 30) << true << true << none << true;
    QTest::newRow("alarm wave file at 300 kHz: Bells.wav instead")
        << alarmWaveIs(pcmWave(1, 300000)) << QTime(6, 30) << true << true << none << true;
    QTest::newRow("alarm wave file with 8 channels: it is played")
        << alarmWaveIs(pcmWave(8, 48000)) << QTime(6, 30) << false << true << none << true;
    // The user moves the alarm and saves, but a plain file sits where the store's folder
    // must go.
    QTest::newRow("settings folder unwritable: the unsaved 07:15 still rings, the user is told")
        << Fault([](FaultScene &s) {
               s.blockedStore = std::make_unique<testing::ScopedSettingsStore>();
               QFile blocker(QDir(s.blockedStore->home()).filePath(QCoreApplication::applicationName()));
               QVERIFY(blocker.open(QIODevice::WriteOnly));
               blocker.close();
               s.edit([](AlarmSettings &a) {
                   a.AlarmHour = 7;
                   a.AlarmMinute = 15;
               });
               s.program.setSettingsChanged(quartzel::FlagTrue);
               QVERIFY(!s.program.SaveSettings());
               QCOMPARE(s.program.SettingsChanged(), quartzel::FlagTrue);
               s.unsavedChange = true;
           })
        << QTime(7, 15) << false << true
        << QStringList{QStringLiteral("Belvane|The alarm settings could not be saved")} << false;
    QTest::newRow("settings file is binary garbage: the defaults, 08:00 rings")
        << storeReads([](const FaultScene &) {
               QByteArray noise(4096, Qt::Uninitialized);
               QRandomGenerator random(4711);
               for (char &c : noise)
                   c = char(random.bounded(256));
               return noise;
           })
        << QTime(8, 0) << true << false << none << false;
    QTest::newRow("settings file with garbage values: the good keys kept, the bad at their defaults, the user told")
        << storeReads([](const FaultScene &s) {
               return "[Settings]\nAlarm%20Hour=eight\nAlarm%20Minute=20\nAlarm%20Second=\xff\xfe"
                      "\nAlarm%20Enabled=perhaps\nAlarm%20Repeat=99999999999\n"
                      "Alarm%20Wednesday=-1\nAlarm%20Sound=" + QFile::encodeName(s.folder.alarmWave())
                      + "\n\x01\x02garbage line without a key\n";
           })
        << QTime(8, 20) << false << false
        << QStringList{QStringLiteral("Belvane|The alarm settings could not be read from")} << false;
    QTest::newRow("old settings file unreadable (a folder): the store's settings kept")
        << legacyFileIs([](const testing::ScopedProgramFolder &f) { return QDir(f.path()).mkdir(QStringLiteral("Belvane.ini")); })
        << QTime(6, 30) << false << true << none << true;
    QTest::newRow("old settings file a dangling link: the store's settings kept")
        << legacyFileIs([](const testing::ScopedProgramFolder &f) {
               return QFile::link(f.path(QStringLiteral("nowhere/Belvane.old")), f.legacyFile());
           })
        << QTime(6, 30) << false << true << none << true;
}

void tst_Faults::alarmStillComes()
{
    QFETCH(Fault, fault);
    QFETCH(QTime, alarmAt);
    QFETCH(bool, bellsPlayed);
    QFETCH(bool, userMessage);
    QFETCH(QStringList, messages);
    QFETCH(bool, storeKept);

    ProgramSettings program;
    testing::ScopedProgramFolder folder(QString::fromUtf8(testpaths::bellsWav));
    QVERIFY(folder.ready());
    testing::ScopedSettingsStore store;
    testing::ScopedMessageBoxes boxes;
    ScopedDeadSoundServer noServer;
    WatchedSound sound;
    ScopedSoundOutput soundGuard(&sound);
    test::RecordingTray tray;
    FaultScene scene(program, folder, store, tray);

    // What the user set and saved: 06:30:00 every day, their own wave file.
    scene.edit([&](AlarmSettings &s) {
        s = defaultAlarmSettings();
        s.AlarmHour = 6;
        s.AlarmMinute = 30;
        s.AlarmSound = folder.alarmWave();
        s.AlarmMessage = QStringLiteral("Wake up %T");
        makeEveryDayActive(s);
    });
    QVERIFY(program.SaveSettings());
    const AlarmSettings saved = program.Settings();
    QVERIFY(scene.bells().size() > 1000);

    fault(scene);
    if (QTest::currentTestFailed())
        return;
    const AlarmSettings beforeAlarm = program.Settings();
    TrayIcon trayIcon(scene.trayHost);

    // The real alarm window behind the real dispatch, wired to the clock as the main
    // window wires them: the clock's event answered after its tick has returned.
    SoundPlayer player;
    frmDisplayAlarmMessage window(program, player, trayIcon, nullptr);
    AlarmModule alarm(program, player);
    alarm.setAlarmWindow(&window);
    QSignalSpy wentOff(&alarm, &AlarmModule::alarmWentOff);

    quartzel::ManualClock clock(QDateTime(Wednesday, alarmAt).addSecs(-2));
    quartzel::ScopedClockSource clockGuard(&clock);
    quartzel::Quartzel control;
    QObject::connect(&control, &quartzel::Quartzel::AlarmTriggered, &alarm,
                     &AlarmModule::answerAlarmTriggered, Qt::QueuedConnection);
    const AlarmSettings &s = program.Settings();
    control.setStyle(quartzel::ecLong);
    control.setEnabled(quartzel::FlagTrue);
    control.setAlarmTime(QStringLiteral("%1:%2:%3").arg(s.AlarmHour).arg(s.AlarmMinute).arg(s.AlarmSecond));
    control.setAlarmEnabled(s.AlarmEnabled);
    control.setTimeFormat(quartzel::ecTwelveLeadZero);
    auto *timer1 = control.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer1 && timer1->isActive());
    for (int tick = 0; tick < 8; ++tick) {
        QTimerEvent ev(timer1->timerId());
        QCoreApplication::sendEvent(timer1, &ev);
        QCoreApplication::processEvents();
        clock.advanceMs(500);
    }

    // The play fails on the sound thread; its end brings the window. Answered with Ok.
    QTRY_VERIFY(window.isLoaded());
    QVERIFY(window.isVisible());
    const QString shownMessage = window.MessageLabel->text();
    window.AcceptCommandClick();
    QCoreApplication::processEvents();

    QCOMPARE(wentOff.size(), 1);
    if (userMessage)
        QVERIFY2(shownMessage.startsWith(u"Wake up "), qPrintable(shownMessage));
    QVERIFY(!window.isLoaded());
    QVERIFY(!player.isPlaying());
    QCOMPARE(sound.plays.size(), 1);
    QCOMPARE(sound.plays.first(), bellsPlayed ? folder.bells() : program.Settings().AlarmSound);
    // There is no sound server in any row: the play fails fast, and counts as done.
    QCOMPARE(sound.failedCount, 1);
    QCOMPARE(boxes.boxes.criticals.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(boxes.boxes.criticals.at(i).startsWith(messages.at(i)), qPrintable(boxes.boxes.criticals.at(i)));

    // Nothing the user set is lost: the settings in memory are those from before the alarm
    // and, where the store could be written, the store still holds what was saved.
    QCOMPARE(program.Settings(), beforeAlarm);
    if (storeKept) {
        scene.blockedStore.reset();
        QCOMPARE(storedIn(store), saved);
    }
    if (scene.unsavedChange)
        QCOMPARE(program.SettingsChanged(), quartzel::FlagTrue);
}

void tst_Faults::storedAlarmTimeTheClockRejects_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("valid");
    QTest::newRow("06:30:00") << QByteArray("Alarm%20Hour=6\nAlarm%20Minute=30\n") << true;
    QTest::newRow("00:00:00") << QByteArray("Alarm%20Hour=0\n") << true;
    QTest::newRow("23:59:59")
        << QByteArray("Alarm%20Hour=23\nAlarm%20Minute=59\nAlarm%20Second=59\n") << true;
    QTest::newRow("hour 99") << QByteArray("Alarm%20Hour=99\n") << false;
    QTest::newRow("hour 24") << QByteArray("Alarm%20Hour=24\n") << false;
    QTest::newRow("minute 75") << QByteArray("Alarm%20Minute=75\n") << false;
    QTest::newRow("second 60") << QByteArray("Alarm%20Second=60\n") << false;
    QTest::newRow("hour -1") << QByteArray("Alarm%20Hour=-1\n") << false;
}

// A stored time the clock refuses leaves the clock at its previous alarm time (at start
// "12:00:00 AM", so 99:00:00 rang at midnight). Whether a stored time is one the clock
// takes must therefore be known beforehand, and agree with the clock itself.
void tst_Faults::storedAlarmTimeTheClockRejects()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, valid);
    testing::ScopedSettingsStore store;
    testing::ScopedProgramFolder folder;
    QVERIFY(store.writeRaw("[Settings]\n" + stored));
    AlarmSettings Settings;
    quartzel::Flag changed = quartzel::FlagFalse;
    LoadSettings(Settings, changed);
    const AlarmSettings loaded = Settings;
    QCOMPARE(isValidAlarmTime(loaded), valid);

    quartzel::Quartzel control;
    const QString before = control.AlarmTime();
    const bool accepted = control.setAlarmTime(AlarmTimeText(loaded));
    QCOMPARE(accepted, valid);
    QCOMPARE(control.lastError().has_value(), !valid);
    if (!valid)
        QCOMPARE(control.AlarmTime(), before);

    // The stored values stay as they were: a save writes back what was read.
    QVERIFY(SaveSettings(Settings, changed));
    LoadSettings(Settings, changed);
    QCOMPARE(Settings, loaded);
}

QTEST_MAIN(tst_Faults)
#include "tst_faults.moc"
