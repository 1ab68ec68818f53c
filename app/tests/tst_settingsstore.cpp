#include "settings/settingsstore.h"

#include "settings/alarmsettings.h"
#include "blockingopen.h"
#include "settingstestsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <optional>

#include <sys/stat.h>

using namespace belvane;
using namespace belvane::testing;

Q_DECLARE_METATYPE(belvane::AlarmSettings)

namespace {
// The record and flag the store's routines work on, as the program's settings object
// holds them.
AlarmSettings Settings;
quartzel::Flag SettingsChanged = quartzel::FlagFalse;

SettingsLoadResult LoadSettings()
{
    return belvane::LoadSettings(Settings, SettingsChanged);
}
bool SaveSettings()
{
    return belvane::SaveSettings(Settings, SettingsChanged);
}
SettingsLoadResult ImportLegacySettingsFile(const QString &path)
{
    return belvane::ImportLegacySettingsFile(path, Settings, SettingsChanged);
}
} // namespace

namespace QTest {
template<>
char *toString(const AlarmSettings &s)
{
    const QString text =
        QStringLiteral("on=%1 silent=%2 days=%3,%4,%5,%6,%7,%8,%9 sound=\"%10\" repeat=%11 "
                       "%12:%13:%14 time=\"%15\" date=\"%16\" msg=\"%17\" hour=\"%18\" half=\"%19\" wake=%20")
            .arg(s.AlarmEnabled).arg(s.AlarmSilent).arg(s.AlarmSunday).arg(s.AlarmMonday)
            .arg(s.AlarmTuesday).arg(s.AlarmWednesday).arg(s.AlarmThursday).arg(s.AlarmFriday)
            .arg(s.AlarmSaturday).arg(s.AlarmSound).arg(s.AlarmRepeat).arg(s.AlarmHour)
            .arg(s.AlarmMinute).arg(s.AlarmSecond).arg(s.TimeFormat).arg(s.DateFormat)
            .arg(s.AlarmMessage.left(60)).arg(s.HourSound).arg(s.HalfHourSound).arg(s.WakeComputer);
    return qstrdup(text.toUtf8().constData());
}
} // namespace QTest

namespace {

// Every field differs from the defaults (and from the other record below), texts
// long enough that writing them takes a while.
AlarmSettings recordA()
{
    AlarmSettings s = defaultAlarmSettings();
    s.AlarmMessage = QString(3000, u'a');
    return s;
}

AlarmSettings recordB()
{
    AlarmSettings s;
    s.AlarmEnabled = quartzel::FlagFalse;
    s.AlarmSilent = quartzel::FlagTrue;
    s.AlarmSunday = quartzel::FlagTrue;
    s.AlarmMonday = quartzel::FlagFalse;
    s.AlarmTuesday = quartzel::FlagFalse;
    s.AlarmWednesday = quartzel::FlagFalse;
    s.AlarmThursday = quartzel::FlagFalse;
    s.AlarmFriday = quartzel::FlagFalse;
    s.AlarmSaturday = quartzel::FlagTrue;
    s.AlarmSound = QStringLiteral("/home/user/sounds/wake up.wav");
    s.AlarmRepeat = 10;
    s.AlarmHour = 23;
    s.AlarmMinute = 59;
    s.AlarmSecond = 58;
    s.TimeFormat = QStringLiteral("hh:mm:ss");
    s.DateFormat = QStringLiteral("Short Date");
    s.AlarmMessage = QString(5000, u'b');
    s.HourSound = QStringLiteral("/home/user/sounds/hour.wav");
    s.HalfHourSound = QStringLiteral("/home/user/sounds/half.wav");
    s.WakeComputer = quartzel::FlagTrue;
    return s;
}

// The child side of the interrupted-save test: saves A and B in turn until killed,
// telling the parent after each complete save.
int runSaveLoop(const QString &configHome, const QString &programFolder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configHome);
    setProgramFolderForTesting(programFolder);
    const AlarmSettings a = recordA();
    const AlarmSettings b = recordB();
    // Bounded, so that an orphaned child ends on its own.
    for (int i = 0; i < 100000; ++i) {
        Settings = (i % 2 == 0) ? a : b;
        if (!SaveSettings())
            return 2;
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
    return 0;
}

AlarmSettings importedDefaults()
{
    // What a zero-length old file gives: everything zero or empty, the two names unknown;
    // only the repeat count is brought up to the one play the program takes at least.
    AlarmSettings s = defaultAlarmSettings();
    s.AlarmEnabled = s.AlarmSunday = s.AlarmMonday = s.AlarmTuesday = s.AlarmWednesday =
        s.AlarmThursday = s.AlarmFriday = s.AlarmSaturday = quartzel::FlagFalse;
    s.AlarmSound.clear();
    s.AlarmHour = s.AlarmMinute = s.AlarmSecond = 0;
    s.AlarmRepeat = 1;
    s.TimeFormat = QStringLiteral("hh:mm:ss");
    s.DateFormat = QStringLiteral("Long Date");
    s.AlarmMessage.clear();
    return s;
}

AlarmSettings loadedFromStore()
{
    LoadSettings();
    return Settings;
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// What kind of thing is at path, for "left as it was" checks: "missing", "folder",
// "pipe" or "file:" followed by its bytes.
QByteArray whatIsAt(const QString &path)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "missing";
    if (S_ISDIR(st.st_mode))
        return "folder";
    if (S_ISFIFO(st.st_mode))
        return "pipe";
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile f(path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
    QFile::setPermissions(path, QFileDevice::Permissions(st.st_mode & 0777));
    return "file:" + bytes;
}

// A store QSettings reads with a format error: a NUL byte and a broken section line.
const QByteArray GarbledStore("[Settings]\nAlarm%20Hour=6\n\x00\xff\xfe[[[garbage ", 40);

} // namespace

class TstProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void storeLivesUnderTheConfigFolder();
    void emptyStoreGivesDefaultsAndWritesNothing();
    void loadFromStore_data();
    void loadFromStore();
    void saveThenLoad_data();
    void saveThenLoad();
    void saveWritesEveryKeyAsText();
    void readingAgainDiscardsUnsavedChanges();
    void readingStartedAheadServesOnlyTheNextLoadOfItsFiles();
    void unwritableStoreIsReportedAndNotTakenAsSaved();
    void interruptedSaveLeavesOldOrNewSettings();
    void storeLockThatIsNotFreedFailsTheSave_data();
    void storeLockThatIsNotFreedFailsTheSave();
    void unreadableStoreIsToldOnceAndReplacedOnlyAfterYes_data();
    void unreadableStoreIsToldOnceAndReplacedOnlyAfterYes();

    void fileExists_data();
    void fileExists();
    void importOldFile_data();
    void importOldFile();
    void oldFileThatCannotBeOpenedGivesFileErrorAndSavesDefaults();
    void oldFileThatCannotBeDeletedIsImportedOnlyOnce();
    void oldFileStaysWhenTheImportCannotBeSaved();
    void oldFileThatIsAPipeIsNeverWaitedFor();
    void oldFileThatDoesNotAnswerCountsAsOneThatCannotBeOpened();
    void importKeepsTheStoreItReplaces_data();
    void importKeepsTheStoreItReplaces();

    void nameTables_data();
    void nameTables();
};

void TstProgramSettings::initTestCase()
{
    // Anything that escapes the guards lands in ~/.qttest, never in the user's settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TstProgramSettings::init()
{
    Settings = AlarmSettings();
    SettingsChanged = quartzel::FlagFalse;
}

void TstProgramSettings::storeLivesUnderTheConfigFolder()
{
    ScopedSettingsStore store;
    const QString base = QCoreApplication::applicationName();
    QCOMPARE(settingsStorePath(), QDir(store.home()).filePath(base + u'/' + base + QStringLiteral(".conf")));
}

void TstProgramSettings::emptyStoreGivesDefaultsAndWritesNothing()
{
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    Settings.AlarmHour = 17;
    SettingsChanged = quartzel::FlagTrue;

    LoadSettings();

    QCOMPARE(Settings, defaultAlarmSettings());
    QCOMPARE(Settings.AlarmSound, QDir(folder.path()).filePath(QStringLiteral("Bells.wav")));
    QCOMPARE(Settings.AlarmHour, qint16(8));
    QCOMPARE(Settings.AlarmMessage, QStringLiteral("Good morning %N is %T"));
    QCOMPARE(SettingsChanged, quartzel::FlagFalse);
    QVERIFY2(QDir(store.home()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             "loading an empty store must not create anything");
}

void TstProgramSettings::loadFromStore_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<AlarmSettings>("expected");

    // The default sound path depends on the program folder; the rows use a fixed one.
    setProgramFolderForTesting(QStringLiteral("/opt/belvane"));
    const AlarmSettings d = defaultAlarmSettings();
    setProgramFolderForTesting(QString());

    auto with = [&d](auto change) {
        AlarmSettings s = d;
        change(s);
        return s;
    };

    QTest::newRow("only Alarm Hour 6")
        << QByteArray("[Settings]\nAlarm%20Hour=6\n") << with([](AlarmSettings &s) { s.AlarmHour = 6; });
    QTest::newRow("key typed with a plain blank")
        << QByteArray("[Settings]\nAlarm Hour=6\n") << with([](AlarmSettings &s) { s.AlarmHour = 6; });
    QTest::newRow("Alarm Enabled False")
        << QByteArray("[Settings]\nAlarm%20Enabled=False\n")
        << with([](AlarmSettings &s) { s.AlarmEnabled = 0; });
    QTest::newRow("Alarm Silent True")
        << QByteArray("[Settings]\nAlarm%20Silent=True\n") << with([](AlarmSettings &s) { s.AlarmSilent = -1; });
    QTest::newRow("Alarm Silent true lower case")
        << QByteArray("[Settings]\nAlarm%20Silent=true\n") << with([](AlarmSettings &s) { s.AlarmSilent = -1; });
    QTest::newRow("Alarm Silent number 1 is -1")
        << QByteArray("[Settings]\nAlarm%20Silent=1\n") << with([](AlarmSettings &s) { s.AlarmSilent = -1; });
    QTest::newRow("Alarm Monday number 0")
        << QByteArray("[Settings]\nAlarm%20Monday=0\n") << with([](AlarmSettings &s) { s.AlarmMonday = 0; });
    QTest::newRow("flag neither word nor number keeps default")
        << QByteArray("[Settings]\nAlarm%20Enabled=off\nAlarm%20Sunday=yes\n") << d;
    QTest::newRow("hour not a number keeps default")
        << QByteArray("[Settings]\nAlarm%20Hour=eight\nAlarm%20Minute=15\n")
        << with([](AlarmSettings &s) { s.AlarmMinute = 15; });
    QTest::newRow("hour outside 16 bits keeps default")
        << QByteArray("[Settings]\nAlarm%20Hour=65542\n") << d;
    QTest::newRow("empty number keeps default") << QByteArray("[Settings]\nAlarm%20Repeat=\n") << d;
    QTest::newRow("repeat 30000 held to 10")
        << QByteArray("[Settings]\nAlarm%20Repeat=30000\n") << with([](AlarmSettings &s) { s.AlarmRepeat = 10; });
    QTest::newRow("repeat 11 held to 10")
        << QByteArray("[Settings]\nAlarm%20Repeat=11\n") << with([](AlarmSettings &s) { s.AlarmRepeat = 10; });
    QTest::newRow("repeat 0 raised to 1")
        << QByteArray("[Settings]\nAlarm%20Repeat=0\n") << with([](AlarmSettings &s) { s.AlarmRepeat = 1; });
    QTest::newRow("negative repeat raised to 1")
        << QByteArray("[Settings]\nAlarm%20Repeat=-32768\n") << with([](AlarmSettings &s) { s.AlarmRepeat = 1; });
    QTest::newRow("hour 99 kept as stored")
        << QByteArray("[Settings]\nAlarm%20Hour=99\n") << with([](AlarmSettings &s) { s.AlarmHour = 99; });
    QTest::newRow("other time format kept unchanged")
        << QByteArray("[Settings]\nTime%20Format=HH:mm\n")
        << with([](AlarmSettings &s) { s.TimeFormat = QStringLiteral("HH:mm"); });
    QTest::newRow("empty texts stay empty")
        << QByteArray("[Settings]\nAlarm%20Message=\nAlarm%20Sound=\n")
        << with([](AlarmSettings &s) {
               s.AlarmMessage.clear();
               s.AlarmSound.clear();
           });
    QTest::newRow("message typed with an unquoted comma")
        << QByteArray("[Settings]\nAlarm%20Message=Good morning, %N is %T\n")
        << with([](AlarmSettings &s) { s.AlarmMessage = QStringLiteral("Good morning, %N is %T"); });
    QTest::newRow("serialised rectangle carries no text")
        << QByteArray("[Settings]\nAlarm%20Message=@Rect(1 2 3 4)\nAlarm%20Hour=@Rect(1 2 3 4)\n") << d;
    QTest::newRow("byte-array notation gives its text")
        << QByteArray("[Settings]\nAlarm%20Message=@ByteArray(hello)\n")
        << with([](AlarmSettings &s) { s.AlarmMessage = QStringLiteral("hello"); });
    QTest::newRow("variant with a cut stream keeps default")
        << QByteArray("[Settings]\nAlarm%20Message=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)\n") << d;
    QTest::newRow("unclosed variant notation is plain text")
        << QByteArray("[Settings]\nAlarm%20Message=@Variant(\nAlarm%20Hour=@Variant(\n")
        << with([](AlarmSettings &s) { s.AlarmMessage = QStringLiteral("@Variant("); });
    QTest::newRow("keys outside the section are not read")
        << QByteArray("[General]\nAlarm%20Hour=5\n[Other]\nAlarm%20Hour=4\n") << d;
    static const char garbage[] = "\x00\xff\xfe garbage [[[ = \n=\n[\n%%%=\x01";
    QTest::newRow("not an INI file at all") << QByteArray(garbage, sizeof garbage - 1) << d;
    QTest::newRow("wake option on")
        << QByteArray("[Settings]\nWake%20Computer=True\n")
        << with([](AlarmSettings &s) { s.WakeComputer = quartzel::FlagTrue; });
    QTest::newRow("wake option as a number")
        << QByteArray("[Settings]\nWake%20Computer=1\n")
        << with([](AlarmSettings &s) { s.WakeComputer = quartzel::FlagTrue; });
    QTest::newRow("an earlier version's nineteen keys: wake option off")
        << QByteArray("[Settings]\nAlarm%20Hour=23\nAlarm%20Minute=59\nAlarm%20Second=58\n"
                      "Alarm%20Enabled=False\nAlarm%20Silent=True\nAlarm%20Repeat=10\n"
                      "Alarm%20Message=bbb\nAlarm%20Sound=/s/w.wav\nAlarm%20Sunday=True\n"
                      "Alarm%20Monday=False\nAlarm%20Tuesday=False\nAlarm%20Wednesday=False\n"
                      "Alarm%20Thursday=False\nAlarm%20Friday=False\nAlarm%20Saturday=True\n"
                      "Date%20Format=Short Date\nTime%20Format=hh:mm:ss\n"
                      "Hour%20Sound=/s/h.wav\nHalfHour%20Sound=/s/hh.wav\n")
        << with([](AlarmSettings &s) {
               s = recordB();
               s.AlarmMessage = QStringLiteral("bbb");
               s.AlarmSound = QStringLiteral("/s/w.wav");
               s.HourSound = QStringLiteral("/s/h.wav");
               s.HalfHourSound = QStringLiteral("/s/hh.wav");
               s.WakeComputer = quartzel::FlagFalse;
           });
}

void TstProgramSettings::loadFromStore()
{
    QFETCH(QByteArray, ini);
    QFETCH(AlarmSettings, expected);
    ScopedSettingsStore store;
    setProgramFolderForTesting(QStringLiteral("/opt/belvane"));
    QVERIFY(store.writeRaw(ini));
    SettingsChanged = quartzel::FlagTrue;

    LoadSettings();
    setProgramFolderForTesting(QString());

    QCOMPARE(Settings, expected);
    QCOMPARE(SettingsChanged, quartzel::FlagFalse);
}

void TstProgramSettings::saveThenLoad_data()
{
    QTest::addColumn<AlarmSettings>("record");
    AlarmSettings d;
    d.AlarmSound = QStringLiteral("/opt/belvane/Bells.wav");

    QTest::newRow("defaults, empty hour sounds") << d;
    QTest::newRow("every field changed") << recordB();
    AlarmSettings empty = recordB();
    empty.AlarmSound.clear();
    empty.AlarmMessage.clear();
    empty.TimeFormat.clear();
    empty.DateFormat.clear();
    empty.HourSound.clear();
    empty.HalfHourSound.clear();
    QTest::newRow("every text empty") << empty;
    AlarmSettings awkward = d;
    awkward.AlarmMessage = QStringLiteral(u"Good morning, %N; \"quoted\" = #1 \\ back\nline\ttab \u20ac\u00e9 ");
    awkward.AlarmSound = QStringLiteral("@Variant(not really)");
    awkward.HourSound = QStringLiteral("  leading and trailing blanks  ");
    awkward.HalfHourSound = QStringLiteral("[Settings]");
    awkward.TimeFormat = QStringLiteral("a,b,c");
    QTest::newRow("texts INI could mistake") << awkward;
    AlarmSettings extremes = d;
    extremes.AlarmSecond = -32768;
    extremes.AlarmHour = 32767;
    extremes.AlarmMinute = -1;
    QTest::newRow("16-bit extremes") << extremes;
}

void TstProgramSettings::saveThenLoad()
{
    QFETCH(AlarmSettings, record);
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    Settings = record;
    SettingsChanged = quartzel::FlagTrue;

    QVERIFY(SaveSettings());
    QCOMPARE(SettingsChanged, quartzel::FlagFalse);
    Settings = AlarmSettings();
    LoadSettings();

    QCOMPARE(Settings, record);
}

void TstProgramSettings::saveWritesEveryKeyAsText()
{
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    Settings = defaultAlarmSettings();
    Settings.AlarmMinute = 5;
    QVERIFY(SaveSettings());

    QSettings file(store.file(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Settings"));
    const QStringList keys = file.childKeys();
    const QStringList expected = {
        "Alarm Hour", "Alarm Minute", "Alarm Second", "Alarm Enabled", "Alarm Silent",
        "Alarm Repeat", "Alarm Message", "Alarm Sound", "Alarm Sunday", "Alarm Monday",
        "Alarm Tuesday", "Alarm Wednesday", "Alarm Thursday", "Alarm Friday",
        "Alarm Saturday", "Date Format", "Time Format", "Hour Sound", "HalfHour Sound",
        "Wake Computer"};
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(expected.begin(), expected.end()));
    QCOMPARE(file.value("Alarm Hour"), QVariant(QStringLiteral("8")));
    QCOMPARE(file.value("Alarm Minute"), QVariant(QStringLiteral("5")));
    QCOMPARE(file.value("Alarm Second"), QVariant(QStringLiteral("0")));
    QCOMPARE(file.value("Alarm Enabled"), QVariant(QStringLiteral("True")));
    QCOMPARE(file.value("Alarm Silent"), QVariant(QStringLiteral("False")));
    QCOMPARE(file.value("Alarm Repeat"), QVariant(QStringLiteral("1")));
    QCOMPARE(file.value("Time Format"), QVariant(QStringLiteral("hh:mm:ss AM/PM")));
    QCOMPARE(file.value("Wake Computer"), QVariant(QStringLiteral("False")));
    QCOMPARE(file.value("Hour Sound"), QVariant(QString()));
    QVERIFY(file.contains("HalfHour Sound"));
    QVERIFY2(file.childGroups().isEmpty(), "a plain save writes nothing but the settings' keys");
}

void TstProgramSettings::readingAgainDiscardsUnsavedChanges()
{
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    Settings = recordB();
    QVERIFY(SaveSettings());

    Settings.AlarmHour = 4;
    Settings.AlarmEnabled = quartzel::FlagTrue;
    SettingsChanged = quartzel::FlagTrue;
    LoadSettings();

    QCOMPARE(Settings, recordB());
    QCOMPARE(SettingsChanged, quartzel::FlagFalse);
}

void TstProgramSettings::readingStartedAheadServesOnlyTheNextLoadOfItsFiles()
{
    ScopedProgramFolder folder;
    {
        // Started for a store the load does not read any more: the load reads its own.
        ScopedSettingsStore other;
        QVERIFY(other.writeRaw("[Settings]\nAlarm%20Hour=6\n"));
        startReadingSettings();
    }
    ScopedSettingsStore store;
    QVERIFY(store.writeRaw("[Settings]\nAlarm%20Hour=7\n"));
    LoadSettings();
    QCOMPARE(Settings.AlarmHour, qint16(7));

    // Started for this store, it is taken up once: a later load reads the file afresh.
    startReadingSettings();
    LoadSettings();
    QCOMPARE(Settings.AlarmHour, qint16(7));
    QVERIFY(store.writeRaw("[Settings]\nAlarm%20Hour=9\n"));
    LoadSettings();
    QCOMPARE(Settings.AlarmHour, qint16(9));
}

void TstProgramSettings::unwritableStoreIsReportedAndNotTakenAsSaved()
{
    // A plain file where the store's folder belongs: no one, root included, can create
    // the store there.
    ScopedSettingsStore store;
    {
        QFile blocker(QDir(store.home()).filePath(QCoreApplication::applicationName()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    ScopedProgramFolder folder;
    ScopedMessageBoxes boxes;
    Settings = recordB();
    SettingsChanged = quartzel::FlagTrue;

    QVERIFY(!SaveSettings());

    QCOMPARE(SettingsChanged, quartzel::FlagTrue);
    QCOMPARE(Settings, recordB());
    QCOMPARE(boxes.boxes.criticals.size(), 1);
    QVERIFY2(boxes.boxes.criticals.first().startsWith(u"Belvane|The alarm settings could not be saved"),
             qPrintable(boxes.boxes.criticals.first()));
}

// A child process saves two different records in turn and is killed at a varying point
// of its n-th save. The store must then hold one of the two records whole.
void TstProgramSettings::interruptedSaveLeavesOldOrNewSettings()
{
    ScopedProgramFolder folder;
    QRandomGenerator random(20261215);
    int sawA = 0;
    int sawB = 0;
    for (int round = 0; round < 40; ++round) {
        ScopedSettingsStore store;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--save-loop"), store.home(), folder.path()});
        QVERIFY(child.waitForStarted());
        const int saves = random.bounded(1, 12);
        int seen = 0;
        while (seen < saves) {
            if (!child.canReadLine())
                QVERIFY2(child.waitForReadyRead(30000), "the saving child stopped talking");
            while (child.canReadLine() && seen < saves) {
                QCOMPARE(child.readLine(), QByteArray("saved\n"));
                ++seen;
            }
        }
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const AlarmSettings loaded = loadedFromStore();
        if (loaded == recordA())
            ++sawA;
        else if (loaded == recordB())
            ++sawB;
        else
            QFAIL(qPrintable(QStringLiteral("round %1: store holds a mix: %2")
                                 .arg(round)
                                 .arg(QString::fromUtf8(QTest::toString(loaded)))));
        // The store stays usable after the kill: no lock or temporary blocks the next save.
        QVERIFY(SaveSettings());
    }
    qInfo("kills: %d left the first record, %d the second", sawA, sawB);
    QVERIFY2(sawA > 0 && sawB > 0, "the kills should land after both kinds of save");
}

void TstProgramSettings::storeLockThatIsNotFreedFailsTheSave_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("import");
    QTest::addColumn<bool>("saved");
    // QSettings itself waits for the lock without end; a folder is never freed.
    QTest::newRow("lock folder: Save Settings gives up, the changes stay unsaved")
        << "folder" << false << false;
    QTest::newRow("lock folder: the import at start gives up, the old file stays")
        << "folder" << true << false;
    QTest::newRow("empty lock file of a writer killed while locking: taken over")
        << "empty file" << false << true;
}

void TstProgramSettings::storeLockThatIsNotFreedFailsTheSave()
{
    QFETCH(QString, lock);
    QFETCH(bool, import);
    QFETCH(bool, saved);
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    Settings = recordB();
    QVERIFY(SaveSettings());
    const QString lockPath = store.file() + QStringLiteral(".lock");
    if (lock == u"folder") {
        QVERIFY(QDir().mkdir(lockPath));
    } else {
        QFile f(lockPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    LegacyFields f;
    f.hour = 5;
    if (import)
        QVERIFY(folder.writeLegacy(f.bytes()));
    ScopedMessageBoxes boxes;

    // Before, both calls below never returned.
    if (import) {
        const SettingsLoadResult result = LoadSettings();
        QVERIFY(result.imported);
        QCOMPARE(Settings.AlarmHour, qint16(5));
        QVERIFY2(QFileInfo::exists(folder.legacyFile()), "the old file is kept until its settings are saved");
    } else {
        Settings = recordA();
        SettingsChanged = quartzel::FlagTrue;
        QCOMPARE(SaveSettings(), saved);
        QCOMPARE(SettingsChanged, saved ? quartzel::FlagFalse : quartzel::FlagTrue);
        QCOMPARE(Settings, recordA());
    }
    if (saved) {
        QCOMPARE(boxes.boxes.criticals, QStringList());
        QCOMPARE(loadedFromStore(), recordA());
        return;
    }
    QCOMPARE(boxes.boxes.criticals.size(), 1);
    QVERIFY2(boxes.boxes.criticals.first().startsWith(u"Belvane|The alarm settings could not be saved"),
             qPrintable(boxes.boxes.criticals.first()));
    QVERIFY(QDir().rmdir(lockPath));
    if (import)
        QVERIFY(QFile::remove(folder.legacyFile()));
    QCOMPARE(loadedFromStore(), recordB());
}

void TstProgramSettings::unreadableStoreIsToldOnceAndReplacedOnlyAfterYes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("yes");
    for (const char *kind : {"folder", "named pipe", "format error", "mode 000", "does not answer"}) {
        QTest::addRow("%s, answered No: left as it is", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s, answered Yes: kept as .bak, replaced", kind) << QString::fromLatin1(kind) << true;
    }
}

void TstProgramSettings::unreadableStoreIsToldOnceAndReplacedOnlyAfterYes()
{
    QFETCH(QString, kind);
    QFETCH(bool, yes);
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    QVERIFY(QDir().mkpath(QFileInfo(store.file()).absolutePath()));
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(store.file()));
    } else if (kind == u"named pipe") {
        QVERIFY(makeFifo(store.file()));
    } else if (kind == u"format error") {
        QVERIFY(store.writeRaw(GarbledStore));
    } else if (kind == u"does not answer") {
        QVERIFY(store.writeRaw("[Settings]\nAlarm%20Hour=6\n"));
    } else {
        QVERIFY(store.writeRaw("[Settings]\nAlarm%20Hour=6\n"));
        QVERIFY(QFile::setPermissions(store.file(), {}));
        QFile probe(store.file());
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this process reads a file of mode 000 anyway (it runs as root); the folder, "
                  "pipe and format error rows show the same handling");
    }
    const QByteArray before = whatIsAt(store.file());
    ScopedMessageBoxes boxes;
    boxes.boxes.answer = yes;
    // Its file system hangs while the program starts and reads again, then comes back.
    std::optional<belvane::test::BlockingOpen> hung;
    if (kind == u"does not answer")
        hung.emplace(store.file());

    // Before, the first three gave the defaults (or hung on the pipe) without a word,
    // and the last froze the program before its window.
    const SettingsLoadResult result = LoadSettings();
    QVERIFY(result.storeUnreadable);
    QVERIFY(!result.imported);
    QCOMPARE(boxes.boxes.criticals.size(), 1);
    QVERIFY2(boxes.boxes.criticals.first().startsWith(
                 QStringLiteral("Belvane|The alarm settings could not be read from \"%1\"").arg(store.file())),
             qPrintable(boxes.boxes.criticals.first()));
    LoadSettings();
    QCOMPARE(boxes.boxes.criticals.size(), 1);
    if (hung) {
        QCOMPARE(hung->openedOnUiThread(), 0);
        QCOMPARE(hung->held(), 2);
        QCOMPARE(Settings, defaultAlarmSettings());
        hung->release();
    }

    Settings.AlarmHour = 7;
    Settings.AlarmMinute = 45;
    SettingsChanged = quartzel::FlagTrue;
    const AlarmSettings changed = Settings;
    QCOMPARE(SaveSettings(), yes);
    QCOMPARE(boxes.boxes.questions.size(), 1);
    QVERIFY2(boxes.boxes.questions.first().startsWith(
                 QStringLiteral("Belvane|The alarm settings file \"%1\" could not be read. Replace it").arg(store.file())),
             qPrintable(boxes.boxes.questions.first()));
    QCOMPARE(boxes.boxes.criticals.size(), 1);
    const QString backup = store.file() + QStringLiteral(".bak");
    if (!yes) {
        QCOMPARE(SettingsChanged, quartzel::FlagTrue);
        QCOMPARE(whatIsAt(store.file()), before);
        QVERIFY(!QFileInfo::exists(backup));
        return;
    }
    QCOMPARE(SettingsChanged, quartzel::FlagFalse);
    QCOMPARE(whatIsAt(backup), before);
    const SettingsLoadResult again = LoadSettings();
    QVERIFY(!again.storeUnreadable);
    QCOMPARE(Settings, changed);
    QCOMPARE(boxes.boxes.criticals.size(), 1);
    // Once replaced, saving asks no more.
    QVERIFY(SaveSettings());
    QCOMPARE(boxes.boxes.questions.size(), 1);
}

void TstProgramSettings::fileExists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("readable file") << "present.ini" << true;
    QTest::newRow("empty file") << "empty.ini" << true;
    QTest::newRow("missing file") << "missing.ini" << false;
    QTest::newRow("a folder of that name") << "folder.ini" << false;
    QTest::newRow("empty path") << "" << false;
    QTest::newRow("named pipe without a writer: false at once") << "pipe.ini" << false;
    QTest::newRow("link to a readable file") << "link.ini" << true;
    QTest::newRow("link to nowhere") << "dangling.ini" << false;
    QTest::newRow("link to a named pipe") << "pipelink.ini" << false;
}

void TstProgramSettings::fileExists()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    {
        QFile f(dir.filePath("present.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        QFile e(dir.filePath("empty.ini"));
        QVERIFY(e.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir("folder.ini"));
    QVERIFY(makeFifo(dir.filePath("pipe.ini")));
    QVERIFY(QFile::link(dir.filePath("present.ini"), dir.filePath("link.ini")));
    QVERIFY(QFile::link(dir.filePath("nowhere/x.ini"), dir.filePath("dangling.ini")));
    QVERIFY(QFile::link(dir.filePath("pipe.ini"), dir.filePath("pipelink.ini")));
    QCOMPARE(FileExists(name.isEmpty() ? QString() : dir.filePath(name)), expected);
}

void TstProgramSettings::importOldFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<AlarmSettings>("expected");

    setProgramFolderForTesting(QStringLiteral("/opt/belvane"));
    const AlarmSettings d = defaultAlarmSettings();
    setProgramFolderForTesting(QString());

    LegacyFields f;
    f.enabled = -1;
    f.sound = QByteArray("C:\\Programme\\Wecker\\Gl\xf6" "ckchen \x80.wav");
    f.repeat = 4;
    f.hour = 5;
    f.minute = 30;
    f.second = 15;
    f.timeName = "Medium Time";
    f.dateName = "Short Date";
    f.message = QByteArray("\x84Guten Morgen\x93 %N \x97 %T");
    AlarmSettings s = d;
    s.AlarmSound = QStringLiteral(u"C:\\Programme\\Wecker\\Gl\u00f6ckchen \u20ac.wav");
    s.AlarmRepeat = 4;
    s.AlarmHour = 5;
    s.AlarmMinute = 30;
    s.AlarmSecond = 15;
    s.TimeFormat = QStringLiteral("hh:mm:ss AM/PM");
    s.DateFormat = QStringLiteral("Short Date");
    s.AlarmMessage = QStringLiteral(u"\u201eGuten Morgen\u201c %N \u2014 %T");
    QTest::newRow("Medium Time and Short Date") << f.bytes() << s;

    f.timeName = "Long Time";
    f.dateName = "Long Date";
    f.days[0] = -1;
    f.days[6] = -1;
    f.enabled = 0;
    s.TimeFormat = QStringLiteral("hh:mm:ss");
    s.DateFormat = QStringLiteral("Long Date");
    s.AlarmSunday = s.AlarmSaturday = quartzel::FlagTrue;
    s.AlarmEnabled = quartzel::FlagFalse;
    QTest::newRow("other names, weekend on, alarm off") << f.bytes() << s;

    f.timeName.clear();
    f.dateName.clear();
    QTest::newRow("empty names") << f.bytes() << s;

    f.repeat = 30000;
    s.AlarmRepeat = 10;
    QTest::newRow("repeat 30000 held to 10") << f.bytes() << s;

    AlarmSettings zero = importedDefaults();
    zero.AlarmSound.clear();
    QTest::newRow("zero-length file") << QByteArray() << zero;
}

void TstProgramSettings::importOldFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(AlarmSettings, expected);
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    // The import must not take these from an earlier store.
    QVERIFY(store.writeRaw("[Settings]\nAlarm%20Silent=True\nHour%20Sound=/x/h.wav\n"
                           "HalfHour%20Sound=/x/hh.wav\nAlarm%20Hour=21\n"));
    QVERIFY(folder.writeLegacy(bytes));
    ScopedMessageBoxes boxes;

    LoadSettings();

    QCOMPARE(Settings, expected);
    QCOMPARE(SettingsChanged, quartzel::FlagFalse);
    QVERIFY2(!QFileInfo::exists(folder.legacyFile()), "the old file is deleted after the import");
    QCOMPARE(boxes.boxes.criticals, QStringList());
    QCOMPARE(loadedFromStore(), expected);
    QSettings file(store.file(), QSettings::IniFormat);
    QCOMPARE(file.value("Settings/Alarm Silent"), QVariant(QStringLiteral("False")));
    QCOMPARE(file.value("Settings/Hour Sound"), QVariant(QString()));
    QVERIFY2(file.childGroups() == QStringList{QStringLiteral("Settings")},
             "once the old file is gone nothing about it stays in the store");
}

void TstProgramSettings::oldFileThatCannotBeOpenedGivesFileErrorAndSavesDefaults()
{
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    QVERIFY(store.writeRaw("[Settings]\nAlarm%20Hour=21\n"));
    ScopedMessageBoxes boxes;
    Settings = defaultAlarmSettings();

    ImportLegacySettingsFile(QDir(folder.path()).filePath(QStringLiteral("gone/Belvane.ini")));

    QCOMPARE(boxes.boxes.criticals, QStringList{QStringLiteral("Belvane|File Error")});
    QCOMPARE(Settings, defaultAlarmSettings());
    QCOMPARE(loadedFromStore(), defaultAlarmSettings());
}

void TstProgramSettings::oldFileThatCannotBeDeletedIsImportedOnlyOnce()
{
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    LegacyFields f;
    f.hour = 5;
    f.message = "from the old file";
    const QByteArray bytes = f.bytes();
    QVERIFY(folder.writeLegacy(bytes));
    {
        ScopedImmutableFile undeletable(folder.legacyFile());
        if (!undeletable.active())
            QSKIP("this file system or process cannot make a file undeletable");

        LoadSettings();
        QCOMPARE(Settings.AlarmHour, qint16(5));
        QCOMPARE(Settings.AlarmMessage, QStringLiteral("from the old file"));
        QVERIFY(QFileInfo::exists(folder.legacyFile()));

        // The user changes the alarm and saves; the old file is still there at next start.
        Settings.AlarmHour = 7;
        Settings.AlarmMessage = QStringLiteral("changed since");
        QVERIFY(SaveSettings());
        LoadSettings();
        QCOMPARE(Settings.AlarmHour, qint16(7));
        QCOMPARE(Settings.AlarmMessage, QStringLiteral("changed since"));
        LoadSettings();
        QCOMPARE(Settings.AlarmHour, qint16(7));

        QFile file(folder.legacyFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    // Another old file in its place is a new import.
    f.hour = 9;
    QVERIFY(folder.writeLegacy(f.bytes()));
    ScopedImmutableFile undeletable(folder.legacyFile());
    QVERIFY(undeletable.active());
    LoadSettings();
    QCOMPARE(Settings.AlarmHour, qint16(9));
    QCOMPARE(Settings.AlarmMessage, QStringLiteral("from the old file"));
}

void TstProgramSettings::oldFileStaysWhenTheImportCannotBeSaved()
{
    ScopedSettingsStore store;
    {
        QFile blocker(QDir(store.home()).filePath(QCoreApplication::applicationName()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    ScopedProgramFolder folder;
    LegacyFields f;
    f.hour = 5;
    QVERIFY(folder.writeLegacy(f.bytes()));
    ScopedMessageBoxes boxes;

    LoadSettings();

    QCOMPARE(Settings.AlarmHour, qint16(5));
    QVERIFY2(QFileInfo::exists(folder.legacyFile()),
             "the old file is the only copy of the settings while the store cannot be written");
    QCOMPARE(boxes.boxes.criticals.size(), 1);
}

void TstProgramSettings::oldFileThatIsAPipeIsNeverWaitedFor()
{
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    QVERIFY(store.writeRaw("[Settings]\nAlarm%20Hour=21\n"));
    QVERIFY(makeFifo(folder.legacyFile()));
    ScopedMessageBoxes boxes;

    // Before, opening the pipe waited for a writer that never comes: no window at start.
    const SettingsLoadResult result = LoadSettings();
    QVERIFY(!result.imported);
    QCOMPARE(Settings.AlarmHour, qint16(21));
    QCOMPARE(boxes.boxes.criticals, QStringList());

    // Handed to the import anyway, it is a file that cannot be opened.
    Settings = defaultAlarmSettings();
    ImportLegacySettingsFile(folder.legacyFile());
    QCOMPARE(boxes.boxes.criticals, QStringList{QStringLiteral("Belvane|File Error")});
    QCOMPARE(loadedFromStore(), defaultAlarmSettings());
}

void TstProgramSettings::oldFileThatDoesNotAnswerCountsAsOneThatCannotBeOpened()
{
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    QVERIFY(store.writeRaw("[Settings]\nAlarm%20Hour=21\n"));
    const QByteArray storeBefore = whatIsAt(store.file());
    // Read, this empty file would switch the alarm off.
    QVERIFY(folder.writeLegacy(QByteArray()));
    ScopedMessageBoxes boxes;
    belvane::test::BlockingOpen hung(folder.legacyFile());

    // Before, the program froze here with no window.
    const SettingsLoadResult result = LoadSettings();
    QCOMPARE(hung.openedOnUiThread(), 0);
    QCOMPARE(hung.held(), 1);
    QVERIFY(result.imported);
    QCOMPARE(boxes.boxes.criticals, QStringList{QStringLiteral("Belvane|File Error")});
    QCOMPARE(Settings, defaultAlarmSettings());
    QCOMPARE(SettingsChanged, quartzel::FlagFalse);
    QCOMPARE(whatIsAt(result.backupFile), storeBefore);
    hung.release();
    QCOMPARE(loadedFromStore(), defaultAlarmSettings());
}

void TstProgramSettings::importKeepsTheStoreItReplaces_data()
{
    QTest::addColumn<QString>("storeBefore");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("earlierBackups");
    QTest::newRow("store with the user's settings: kept as .bak") << "filled" << true << 0;
    QTest::newRow("no store: nothing to keep") << "none" << false << 0;
    QTest::newRow("empty store file: nothing to keep") << "empty" << false << 0;
    QTest::newRow("store QSettings cannot parse: kept as .bak") << "garbled" << true << 0;
    // An import that happened before (an old file that could not be deleted) left a
    // backup, perhaps the only copy of the user's settings: it is never written over.
    QTest::newRow("a backup is there: kept as .bak.1") << "filled" << true << 1;
    QTest::newRow("two backups are there: kept as .bak.2") << "filled" << true << 2;
}

void TstProgramSettings::importKeepsTheStoreItReplaces()
{
    QFETCH(QString, storeBefore);
    QFETCH(bool, kept);
    QFETCH(int, earlierBackups);
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    if (storeBefore == u"filled") {
        Settings = recordB();
        QVERIFY(SaveSettings());
    } else if (storeBefore == u"empty") {
        QVERIFY(store.writeRaw(QByteArray()));
    } else if (storeBefore == u"garbled") {
        QVERIFY(store.writeRaw(GarbledStore));
    }
    QStringList earlier;
    for (int i = 0; i < earlierBackups; ++i) {
        earlier << store.file() + (i == 0 ? QStringLiteral(".bak") : QStringLiteral(".bak.%1").arg(i));
        QFile file(earlier.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("earlier backup ") + QByteArray::number(i));
    }
    const QByteArray before = whatIsAt(store.file());
    // The zero-length old file of the edge case: everything off, zero or empty.
    QVERIFY(folder.writeLegacy(QByteArray()));
    ScopedMessageBoxes boxes;

    const SettingsLoadResult result = LoadSettings();

    QVERIFY(result.imported);
    QCOMPARE(Settings, importedDefaults());
    QVERIFY(!QFileInfo::exists(folder.legacyFile()));
    QCOMPARE(boxes.boxes.criticals, QStringList());
    for (int i = 0; i < earlier.size(); ++i)
        QCOMPARE(whatIsAt(earlier.at(i)), QByteArray("file:earlier backup ") + QByteArray::number(i));
    const QString backup = store.file()
        + (earlierBackups == 0 ? QStringLiteral(".bak") : QStringLiteral(".bak.%1").arg(earlierBackups));
    if (!kept) {
        QCOMPARE(result.backupFile, QString());
        QVERIFY(!QFileInfo::exists(backup));
        QCOMPARE(importStatusText(result), QStringLiteral("Settings imported from Belvane.ini."));
        return;
    }
    QCOMPARE(result.backupFile, backup);
    QCOMPARE(whatIsAt(backup), before);
    QCOMPARE(importStatusText(result),
             QStringLiteral("Settings imported from Belvane.ini; the previous settings are kept in \"%1\".")
                 .arg(backup));
    if (storeBefore == u"filled") {
        QSettings old(backup, QSettings::IniFormat);
        QCOMPARE(old.value("Settings/Alarm Message").toString(), recordB().AlarmMessage);
        QCOMPARE(old.value("Settings/Alarm Hour").toString(), QStringLiteral("23"));
    }
}

void TstProgramSettings::nameTables_data()
{
    QTest::addColumn<bool>("day");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    const char *days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursaday", "Friday", "Saturday"};
    for (int i = 1; i <= 7; ++i)
        QTest::addRow("day %d is %s", i, days[i - 1]) << true << i << QString::fromLatin1(days[i - 1]);
    const char *months[] = {"January", "Febuary", "March", "April", "May", "June",
                            "July", "August", "September", "October", "November", "December"};
    for (int i = 1; i <= 12; ++i)
        QTest::addRow("month %d is %s", i, months[i - 1]) << false << i << QString::fromLatin1(months[i - 1]);
}

void TstProgramSettings::nameTables()
{
    QFETCH(bool, day);
    QFETCH(int, index);
    QFETCH(QString, name);
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    DayNames = {};
    MonthNames = {};
    LoadSettings();
    QCOMPARE(day ? DayNames.at(std::size_t(index)) : MonthNames.at(std::size_t(index)), name);
}

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--save-loop") == 0) {
        QCoreApplication app(argc, argv);
        return runSaveLoop(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TstProgramSettings tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settingsstore.moc"
