// The alarm under faults of the machine around it. Each row breaks one thing (the sound
// server, the tray, the settings store, a wave file, the old settings file), then lets the
// real clock control reach the alarm second through the clock seam and the real dispatch
// answer it with the real alarm window. Whatever broke, the window must open when due,
// the user's settings must survive, and what happened must be plain: which file was
// played, whether it was heard, which message the user got.

#include "alarmmodule.h"
#include "alarmsettings.h"
#include "alarmtestsupport.h"
#include "clocksettings.h"
#include "frmdisplayalarmmessage.h"
#include "programsettings.h"
#include "pulseaudiooutput.h"
#include "settingstestsupport.h"
#include "soundoutput.h"

#include <quartzel/clock.h>
#include <quartzel/controlerror.h>
#include <quartzel/enums.h>
#include <quartzel/quartzel.h>

#include <QApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>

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
class WatchedSound final : public SoundOutput
{
public:
    bool playFile(const QString &path) override
    {
        const bool heard = m_real.playFile(path);
        plays << path;
        heard ? ++heardCount : ++failedCount;
        return heard;
    }
    QStringList plays;
    int heardCount = 0;
    int failedCount = 0;

private:
    PulseAudioOutput m_real;
};

class NoTrayHost final : public TrayHost
{
public:
    void notifyIcon(quint32, const NotifyIconData &) override { ++calls; }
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
    const AlarmSettings inMemory = Settings;
    LoadSettings();
    const AlarmSettings stored = Settings;
    Settings = inMemory;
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
};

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

    test::ScopedSettings settingsGuard;
    test::ScopedProgramFolder folder;
    QVERIFY(folder.ready());
    testing::ScopedSettingsStore store;
    testing::ScopedMessageBoxes boxes;
    ScopedDeadSoundServer noServer;
    WatchedSound sound;
    ScopedSoundOutput soundGuard(&sound);
    test::RecordingTray tray;
    NoTrayHost noTray;
    test::ScopedTrayHost trayGuard(fault == u"no tray" ? static_cast<TrayHost *>(&noTray) : &tray);

    // What the user set and saved: 06:30:00 every day, their own wave file.
    Settings = defaultAlarmSettings();
    Settings.AlarmHour = 6;
    Settings.AlarmMinute = 30;
    Settings.AlarmSound = folder.alarmWave();
    Settings.AlarmMessage = QStringLiteral("Wake up %T");
    makeEveryDayActive(Settings);
    QVERIFY(SaveSettings());
    const AlarmSettings saved = Settings;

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
        Settings.AlarmHour = 7;
        Settings.AlarmMinute = 15;
        SettingsChanged = quartzel::FlagTrue;
        QVERIFY(!SaveSettings());
        QCOMPARE(SettingsChanged, quartzel::FlagTrue);
    } else if (fault == u"store garbage") {
        QByteArray noise(4096, Qt::Uninitialized);
        QRandomGenerator random(4711);
        for (char &c : noise)
            c = char(random.bounded(256));
        QVERIFY(store.writeRaw(noise));
        LoadSettings();
    } else if (fault == u"store garbage values") {
        QVERIFY(store.writeRaw("[Settings]\nAlarm%20Hour=eight\nAlarm%20Minute=20\nAlarm%20Second=\xff\xfe"
                               "\nAlarm%20Enabled=perhaps\nAlarm%20Repeat=99999999999\n"
                               "Alarm%20Wednesday=-1\nAlarm%20Sound=" + QFile::encodeName(folder.alarmWave())
                               + "\n\x01\x02garbage line without a key\n"));
        LoadSettings();
    } else if (fault == u"legacy folder") {
        QVERIFY(QDir(folder.path(QString())).mkdir(QStringLiteral("Belvane.ini")));
        Settings = defaultAlarmSettings();
        LoadSettings();
    } else if (fault == u"legacy dangling") {
        QVERIFY(QFile::link(folder.path(QStringLiteral("nowhere/Belvane.old")), folder.path(QStringLiteral("Belvane.ini"))));
        Settings = defaultAlarmSettings();
        LoadSettings();
    }
    const AlarmSettings beforeAlarm = Settings;

    // The alarm window, the real one, answered with Ok as soon as it shows.
    DisplayAlarmWindow window(nullptr);
    test::ScopedAlarmWindow windowGuard(&window);
    int opened = 0;
    QString shownMessage;
    std::function<void()> answer = [&] {
        frmDisplayAlarmMessage *w = window.window();
        if (w && w->isLoaded() && w->isVisible()) {
            ++opened;
            shownMessage = w->MessageLabel->text();
            w->AcceptCommandClick();
        } else if (opened == 0) {
            QTimer::singleShot(0, qApp, answer);
        }
    };
    QTimer::singleShot(0, qApp, answer);

    quartzel::ManualClock clock(QDateTime(Wednesday, alarmAt).addSecs(-2));
    quartzel::ScopedClockSource clockGuard(&clock);
    quartzel::Quartzel control;
    QObject::connect(&control, &quartzel::Quartzel::AlarmTriggered, [] { answerAlarmTriggered(); });
    control.setStyle(quartzel::ecLong);
    control.setEnabled(quartzel::FlagTrue);
    control.setAlarmTime(QStringLiteral("%1:%2:%3").arg(Settings.AlarmHour).arg(Settings.AlarmMinute).arg(Settings.AlarmSecond));
    control.setAlarmEnabled(Settings.AlarmEnabled);
    control.setTimeFormat(quartzel::ecTwelveLeadZero);
    auto *timer1 = control.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer1 && timer1->isActive());
    for (int tick = 0; tick < 8; ++tick) {
        QTimerEvent ev(timer1->timerId());
        QCoreApplication::sendEvent(timer1, &ev);
        clock.advanceMs(500);
    }
    QCoreApplication::processEvents();

    QCOMPARE(opened, 1);
    QVERIFY2(shownMessage.startsWith(u"Wake up ") || fault.startsWith(u"store garbage"), qPrintable(shownMessage));
    QVERIFY(!window.window()->isLoaded());
    QCOMPARE(sound.plays.size(), 1);
    QCOMPARE(sound.plays.first(), played == u"bells" ? folder.bells() : Settings.AlarmSound);
    // There is no sound server in any row: the play fails fast, and counts as done.
    QCOMPARE(sound.failedCount, 1);
    QCOMPARE(boxes.boxes.criticals.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(boxes.boxes.criticals.at(i).startsWith(messages.at(i)), qPrintable(boxes.boxes.criticals.at(i)));

    // Nothing the user set is lost: the settings in memory are those from before the alarm
    // and, where the store could be written, the store still holds what was saved.
    QCOMPARE(Settings, beforeAlarm);
    if (storeKept) {
        blockedStore.reset();
        QCOMPARE(storedIn(store), saved);
    }
    if (fault == u"store unwritable")
        QCOMPARE(SettingsChanged, quartzel::FlagTrue);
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
    test::ScopedSettings settingsGuard;
    testing::ScopedSettingsStore store;
    testing::ScopedProgramFolder folder;
    QVERIFY(store.writeRaw("[Settings]\n" + stored));
    LoadSettings();
    const AlarmSettings loaded = Settings;
    QCOMPARE(isValidAlarmTime(loaded), valid);

    quartzel::Quartzel control;
    const QString before = control.AlarmTime();
    bool accepted = true;
    try {
        control.setAlarmTime(AlarmTimeText(loaded));
    } catch (const quartzel::ControlError &) {
        accepted = false;
    }
    QCOMPARE(accepted, valid);
    if (!valid)
        QCOMPARE(control.AlarmTime(), before);

    // The stored values stay as they were: a save writes back what was read.
    QVERIFY(SaveSettings());
    LoadSettings();
    QCOMPARE(Settings, loaded);
}

QTEST_MAIN(tst_Faults)
#include "tst_faults.moc"
