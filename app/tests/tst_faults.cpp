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
#include "tray/trayicon.h"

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
class ScopedDeadSoundServer
{
public:
    ScopedDeadSoundServer()
        : m_had(qEnvironmentVariableIsSet("PULSE_SERVER")), m_old(qgetenv("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(m_dir.filePath(QStringLiteral("gone"))));
    }
    ~ScopedDeadSoundServer()
    {
        if (m_had)
            qputenv("PULSE_SERVER", m_old);
        else
            qunsetenv("PULSE_SERVER");
    }
    ScopedDeadSoundServer(const ScopedDeadSoundServer &) = delete;
    ScopedDeadSoundServer &operator=(const ScopedDeadSoundServer &) = delete;

private:
    QTemporaryDir m_dir;
    bool m_had;
    QByteArray m_old;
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

} // namespace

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
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QTime>("alarmAt");
    // "alarm": the user's wave file was played; "bells": the program's Bells.wav instead.
    QTest::addColumn<QString>("played");
    QTest::addColumn<QStringList>("messages");
    // Whether the store holds, after the alarm, exactly what the user last saved.
    QTest::addColumn<bool>("storeKept");

    const QStringList none;
    QTest::newRow("no sound server: the play fails at once, the window opens")
        << "none" << QTime(6, 30) << "alarm" << none << true;
    QTest::newRow("no tray host: the window opens without a notification area")
        << "no tray" << QTime(6, 30) << "alarm" << none << true;
    QTest::newRow("alarm wave file missing: Bells.wav instead")
        << "wave missing" << QTime(6, 30) << "bells" << none << true;
    QTest::newRow("alarm wave file cut inside its header: Bells.wav instead")
        << "wave header cut" << QTime(6, 30) << "bells" << none << true;
    QTest::newRow("alarm wave file cut inside its samples: what is there is played")
        << "wave samples cut" << QTime(6, 30) << "alarm" << none << true;
    QTest::newRow("alarm wave file is text: Bells.wav instead")
        << "wave is text" << QTime(6, 30) << "bells" << none << true;
    QTest::newRow("alarm wave file is empty: Bells.wav instead")
        << "wave empty" << QTime(6, 30) << "bells" << none << true;
    QTest::newRow("alarm wave file is a named pipe: Bells.wav instead, nothing waits for a writer")
        << "wave fifo" << QTime(6, 30) << "bells" << none << true;
    QTest::newRow("alarm wave file is a folder: Bells.wav instead")
        << "wave folder" << QTime(6, 30) << "bells" << none << true;
    QTest::newRow("alarm wave file's header says 1 Hz, hours for a few samples: Bells.wav instead")
        << "wave 1 Hz" << QTime(6, 30) << "bells" << none << true;
    QTest::newRow("alarm wave file at 300 kHz: Bells.wav instead")
        << "wave 300 kHz" << QTime(6, 30) << "bells" << none << true;
    QTest::newRow("alarm wave file with 8 channels: it is played")
        << "wave 8 channels" << QTime(6, 30) << "alarm" << none << true;
    QTest::newRow("settings folder unwritable: the unsaved 07:15 still rings, the user is told")
        << "store unwritable" << QTime(7, 15) << "alarm"
        << QStringList{QStringLiteral("Belvane|The alarm settings could not be saved")} << false;
    QTest::newRow("settings file is binary garbage: the defaults, 08:00 rings")
        << "store garbage" << QTime(8, 0) << "bells" << none << false;
    QTest::newRow("settings file with garbage values: the good keys kept, the bad at their defaults, the user told")
        << "store garbage values" << QTime(8, 20) << "alarm"
        << QStringList{QStringLiteral("Belvane|The alarm settings could not be read from")} << false;
    QTest::newRow("old settings file unreadable (a folder): the store's settings kept")
        << "legacy folder" << QTime(6, 30) << "alarm" << none << true;
    QTest::newRow("old settings file a dangling link: the store's settings kept")
        << "legacy dangling" << QTime(6, 30) << "alarm" << none << true;
}

void tst_Faults::alarmStillComes()
{
    QFETCH(QString, fault);
    QFETCH(QTime, alarmAt);
    QFETCH(QString, played);
    QFETCH(QStringList, messages);
    QFETCH(bool, storeKept);

    ProgramSettings program;
    test::ScopedProgramFolder folder;
    QVERIFY(folder.ready());
    testing::ScopedSettingsStore store;
    testing::ScopedMessageBoxes boxes;
    ScopedDeadSoundServer noServer;
    WatchedSound sound;
    ScopedSoundOutput soundGuard(&sound);
    test::RecordingTray tray;
    NoTrayHost noTray;
    TrayIcon trayIcon(fault == u"no tray" ? static_cast<TrayHost *>(&noTray) : &tray);
    auto edit = [&](const std::function<void(AlarmSettings &)> &change) { test::editSettings(program, change); };

    // What the user set and saved: 06:30:00 every day, their own wave file.
    edit([&](AlarmSettings &s) {
        s = defaultAlarmSettings();
        s.AlarmHour = 6;
        s.AlarmMinute = 30;
        s.AlarmSound = folder.alarmWave();
        s.AlarmMessage = QStringLiteral("Wake up %T");
        makeEveryDayActive(s);
    });
    QVERIFY(program.SaveSettings());
    const AlarmSettings saved = program.Settings();

    std::unique_ptr<testing::ScopedSettingsStore> blockedStore;
    const QByteArray bells = [&] {
        QFile f(folder.bells());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(bells.size() > 1000);
    auto writeAlarmWave = [&](const QByteArray &bytes) {
        QFile f(folder.alarmWave());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    };

    // A 16-bit PCM wave file of a tenth of a second as its header counts it.
    auto pcmWave = [](quint16 channels, quint32 rate) {
        auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
        auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
        const quint16 block = quint16(2 * channels);
        QByteArray data;
        for (quint32 i = 0; i < std::max<quint32>(rate / 10, 1) * channels; ++i)
            data += le16(quint16(qint16((i % 40) * 800 - 16000)));
        const QByteArray fmt = le16(1) + le16(channels) + le32(rate) + le32(rate * block) + le16(block) + le16(16);
        const QByteArray body = QByteArray("WAVE") + "fmt " + le32(16) + fmt + "data"
                                + le32(quint32(data.size())) + data;
        return QByteArray("RIFF") + le32(quint32(body.size())) + body;
    };

    if (fault == u"wave missing") {
        QVERIFY(QFile::remove(folder.alarmWave()));
    } else if (fault == u"wave fifo") {
        QVERIFY(QFile::remove(folder.alarmWave()));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.alarmWave()).constData(), 0600), 0);
    } else if (fault == u"wave folder") {
        QVERIFY(QFile::remove(folder.alarmWave()));
        QVERIFY(QDir().mkdir(folder.alarmWave()));
    } else if (fault == u"wave 1 Hz") {
        writeAlarmWave(pcmWave(1, 1));
    } else if (fault == u"wave 300 kHz") {
        writeAlarmWave(pcmWave(1, 300000));
    } else if (fault == u"wave 8 channels") {
        writeAlarmWave(pcmWave(8, 48000));
    } else if (fault == u"wave header cut") {
        writeAlarmWave(bells.left(20));
    } else if (fault == u"wave samples cut") {
        writeAlarmWave(bells.left(bells.size() / 3));
    } else if (fault == u"wave is text") {
        writeAlarmWave("RIFF? no, these are the notes for tomorrow's meeting.\n");
    } else if (fault == u"wave empty") {
        writeAlarmWave(QByteArray());
    } else if (fault == u"store unwritable") {
        // The user moves the alarm and saves, but a plain file sits where the store's
        // folder must go.
        blockedStore = std::make_unique<testing::ScopedSettingsStore>();
        QFile blocker(QDir(blockedStore->home()).filePath(QCoreApplication::applicationName()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        edit([](AlarmSettings &s) {
            s.AlarmHour = 7;
            s.AlarmMinute = 15;
        });
        program.setSettingsChanged(quartzel::FlagTrue);
        QVERIFY(!program.SaveSettings());
        QCOMPARE(program.SettingsChanged(), quartzel::FlagTrue);
    } else if (fault == u"store garbage") {
        QByteArray noise(4096, Qt::Uninitialized);
        QRandomGenerator random(4711);
        for (char &c : noise)
            c = char(random.bounded(256));
        QVERIFY(store.writeRaw(noise));
        program.LoadSettings();
    } else if (fault == u"store garbage values") {
        QVERIFY(store.writeRaw("[Settings]\nAlarm%20Hour=eight\nAlarm%20Minute=20\nAlarm%20Second=\xff\xfe"
                               "\nAlarm%20Enabled=perhaps\nAlarm%20Repeat=99999999999\n"
                               "Alarm%20Wednesday=-1\nAlarm%20Sound=" + QFile::encodeName(folder.alarmWave())
                               + "\n\x01\x02garbage line without a key\n"));
        program.LoadSettings();
    } else if (fault == u"legacy folder") {
        QVERIFY(QDir(folder.path(QString())).mkdir(QStringLiteral("Belvane.ini")));
        program.setSettings(defaultAlarmSettings());
        program.LoadSettings();
    } else if (fault == u"legacy dangling") {
        QVERIFY(QFile::link(folder.path(QStringLiteral("nowhere/Belvane.old")), folder.path(QStringLiteral("Belvane.ini"))));
        program.setSettings(defaultAlarmSettings());
        program.LoadSettings();
    }
    const AlarmSettings beforeAlarm = program.Settings();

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
    QVERIFY2(shownMessage.startsWith(u"Wake up ") || fault.startsWith(u"store garbage"), qPrintable(shownMessage));
    QVERIFY(!window.isLoaded());
    QVERIFY(!player.isPlaying());
    QCOMPARE(sound.plays.size(), 1);
    QCOMPARE(sound.plays.first(), played == u"bells" ? folder.bells() : program.Settings().AlarmSound);
    // There is no sound server in any row: the play fails fast, and counts as done.
    QCOMPARE(sound.failedCount, 1);
    QCOMPARE(boxes.boxes.criticals.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(boxes.boxes.criticals.at(i).startsWith(messages.at(i)), qPrintable(boxes.boxes.criticals.at(i)));

    // Nothing the user set is lost: the settings in memory are those from before the alarm
    // and, where the store could be written, the store still holds what was saved.
    QCOMPARE(program.Settings(), beforeAlarm);
    if (storeKept) {
        blockedStore.reset();
        QCOMPARE(storedIn(store), saved);
    }
    if (fault == u"store unwritable")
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
