#include "settings/settingsstore.h"

#include "settings/alarmsettings.h"
#include "settings/legacysettingsfile.h"
#include "common/offthread.h"
#include "common/messageboxes.h"
#include "common/programfolder.h"
#include "common/regularfile.h"
#include "settings/storetext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include <unistd.h>

namespace belvane {

namespace {

enum class Kind { Integer, Flag, Text };

struct StoreKey
{
    const char16_t *key;
    Kind kind;
    qint16 AlarmSettings::*number;
    QString AlarmSettings::*text;
};

constexpr StoreKey integerKey(const char16_t *key, qint16 AlarmSettings::*field)
{
    return {key, Kind::Integer, field, nullptr};
}
constexpr StoreKey flagKey(const char16_t *key, quartzel::Flag AlarmSettings::*field)
{
    return {key, Kind::Flag, field, nullptr};
}
constexpr StoreKey textKey(const char16_t *key, QString AlarmSettings::*field)
{
    return {key, Kind::Text, nullptr, field};
}

// The keys in the order they are read and written: the nineteen of every version, then
// the wake option, which a store of an earlier version lacks.
constexpr std::array<StoreKey, 20> StoreKeys = {
    integerKey(u"Alarm Hour", &AlarmSettings::AlarmHour),
    integerKey(u"Alarm Minute", &AlarmSettings::AlarmMinute),
    integerKey(u"Alarm Second", &AlarmSettings::AlarmSecond),
    flagKey(u"Alarm Enabled", &AlarmSettings::AlarmEnabled),
    flagKey(u"Alarm Silent", &AlarmSettings::AlarmSilent),
    integerKey(u"Alarm Repeat", &AlarmSettings::AlarmRepeat),
    textKey(u"Alarm Message", &AlarmSettings::AlarmMessage),
    textKey(u"Alarm Sound", &AlarmSettings::AlarmSound),
    flagKey(u"Alarm Sunday", &AlarmSettings::AlarmSunday),
    flagKey(u"Alarm Monday", &AlarmSettings::AlarmMonday),
    flagKey(u"Alarm Tuesday", &AlarmSettings::AlarmTuesday),
    flagKey(u"Alarm Wednesday", &AlarmSettings::AlarmWednesday),
    flagKey(u"Alarm Thursday", &AlarmSettings::AlarmThursday),
    flagKey(u"Alarm Friday", &AlarmSettings::AlarmFriday),
    flagKey(u"Alarm Saturday", &AlarmSettings::AlarmSaturday),
    textKey(u"Date Format", &AlarmSettings::DateFormat),
    textKey(u"Time Format", &AlarmSettings::TimeFormat),
    textKey(u"Hour Sound", &AlarmSettings::HourSound),
    textKey(u"HalfHour Sound", &AlarmSettings::HalfHourSound),
    flagKey(u"Wake Computer", &AlarmSettings::WakeComputer),
};

const QString SettingsGroup = QStringLiteral("Settings");
// Kept apart from "Settings", which holds only the settings themselves.
const QString ImportedGroup = QStringLiteral("Imported");
const QString ImportedLegacyKey = QStringLiteral("Belvane.ini");

QString legacyFileName()
{
    return QStringLiteral("Belvane.ini");
}

QSettings openStore()
{
    const QString name = programFileBaseName();
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, name, name);
}

void readStore(QSettings &store, AlarmSettings &s)
{
    store.beginGroup(SettingsGroup);
    for (const StoreKey &k : StoreKeys) {
        const QString key = QString::fromUtf16(k.key);
        if (!store.contains(key))
            continue;
        const std::optional<QString> text = settingText(store.value(key));
        if (!text)
            continue;
        switch (k.kind) {
        case Kind::Integer:
            if (const auto v = parseSettingInteger(*text))
                s.*k.number = *v;
            break;
        case Kind::Flag:
            if (const auto v = parseSettingFlag(*text))
                s.*k.number = *v;
            break;
        case Kind::Text:
            s.*k.text = *text;
            break;
        }
    }
    store.endGroup();
    s.AlarmRepeat = boundedAlarmRepeat(s.AlarmRepeat);
}

void writeStore(QSettings &store, const AlarmSettings &s)
{
    store.beginGroup(SettingsGroup);
    for (const StoreKey &k : StoreKeys) {
        const QString key = QString::fromUtf16(k.key);
        switch (k.kind) {
        case Kind::Integer:
            store.setValue(key, settingIntegerText(s.*k.number));
            break;
        case Kind::Flag:
            store.setValue(key, settingFlagText(s.*k.number));
            break;
        case Kind::Text:
            store.setValue(key, s.*k.text);
            break;
        }
    }
    store.endGroup();
}

// Reads at most maxSize bytes of a regular file (all of it when maxSize is negative);
// nullopt when it cannot be opened.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxSize = -1)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // A read error part way keeps what was read so far.
    return maxSize < 0 ? file.readAll() : file.read(maxSize);
}

// The store's lock is a QLockFile at <store>.lock, and QSettings waits for it without
// bound when it writes (a folder of that name, or a lock some process never lets go,
// would freeze every save). So before each write the lock is taken here with a bound
// and let go at once: a writer that holds it longer than that makes the save fail
// instead. Another program could still take the lock in the instant between, but then
// it is a real writer that lets go when done. Reading does not take the lock.
bool storeLockFree(const QString &storeFile)
{
    const QString lockFile = storeFile + QStringLiteral(".lock");
    for (int attempt = 0; attempt < 2; ++attempt) {
        QLockFile lock(lockFile);
        if (lock.tryLock(attempt == 0 ? StoreLockTimeoutMs : 0)) {
            lock.unlock();
            return true;
        }
        // Only a lock held by someone else is a reason to wait; a folder that does not
        // exist yet or cannot be written shows in the save itself.
        if (lock.error() != QLockFile::LockFailedError)
            return true;
        // A writer killed between creating its lock file and writing its name into it
        // leaves an empty file, which QLockFile takes as held for half a minute. A live
        // writer fills it at once, so one still empty after the wait is such a leftover.
        qint64 pid = 0;
        QString host, app;
        if (attempt > 0 || !QFileInfo(lockFile).isFile() || lock.getLockInfo(&pid, &host, &app)
            || !QFile::remove(lockFile))
            return false;
    }
    return false;
}

// QSettings writes the whole file to a temporary beside it, syncs it and renames it
// over the old one (QSaveFile, no direct-write fallback), so a save interrupted at any
// point leaves either the old or the new file. A failed write shows as AccessError.
bool commit(QSettings &store)
{
    store.sync();
    return store.status() != QSettings::AccessError;
}

void reportUnsaved(const QString &storeFile)
{
    messageBoxes()->critical(
        applicationTitle(),
        QStringLiteral("The alarm settings could not be saved to \"%1\".")
            .arg(QDir::toNativeSeparators(storeFile)));
}

// The first free name of belvane.conf.bak, belvane.conf.bak.1, ...: an earlier backup may
// be the only copy of the user's settings (an import that ran twice because its old file
// could not be deleted, a store found unreadable twice) and is never written over.
QString backupFileOf(const QString &storeFile)
{
    const QString first = storeFile + QStringLiteral(".bak");
    QString name = first;
    for (int n = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = first + u'.' + QString::number(n);
    return name;
}

// What identifies one state of a file on disk: a store found unreadable stays so until
// it changes. (QSettings reports a format error only to the first reader of an unchanged
// file in a process, so its status alone cannot say it later.)
struct FileStamp
{
    QString path;
    qint64 size = -1;
    qint64 modified = 0;
    // The file did not answer in time: whatever it holds now has not been read.
    bool unanswered = false;

    static FileStamp of(const QString &path)
    {
        const QFileInfo info(path);
        return {path, info.size(), info.lastModified().toMSecsSinceEpoch()};
    }
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The store as last found unreadable, and whether the user has been told about it.
std::optional<FileStamp> UnreadableStore;
bool UnreadableStoreTold = false;

void rememberUnreadable(const FileStamp &stamp)
{
    if (UnreadableStore != stamp) {
        UnreadableStore = stamp;
        UnreadableStoreTold = false;
    }
}

bool knownUnreadable(const FileStamp &stamp)
{
    return UnreadableStore && UnreadableStore->path == stamp.path
           && (UnreadableStore->unanswered || *UnreadableStore == stamp);
}

bool knownUnreadable(const QString &storeFile)
{
    return knownUnreadable(FileStamp::of(storeFile));
}

// A store file that exists but is no regular readable file (a folder, a pipe, mode 000).
// A dangling link is no store at all: QSettings creates the file through it.
bool storeUnopenable(const QString &storeFile)
{
    if (!QFileInfo::exists(storeFile))
        return false;
    const int fd = openRegularFile(storeFile);
    if (fd < 0)
        return true;
    ::close(fd);
    return false;
}

// What a load found in the store, read on a thread of its own.
struct StoreRead
{
    // The settings it was given, with every value the store holds read over them.
    AlarmSettings settings;
    // The mark of the old settings file imported last (see ImportLegacySettingsFile).
    QString importedMark;
    bool unreadable = false;
    FileStamp stamp;
};

StoreRead readStoreState(const QString &storeFile, const AlarmSettings &defaults)
{
    StoreRead read{defaults, {}, false, {}};
    // A store that is no regular file is not even handed to QSettings: it would wait
    // forever on a pipe.
    read.unreadable = storeUnopenable(storeFile);
    if (!read.unreadable) {
        QSettings store = openStore();
        readStore(store, read.settings);
        read.importedMark = store.value(ImportedGroup + u'/' + ImportedLegacyKey).toString();
        // The status is known only once a value has been asked for.
        read.unreadable = store.status() != QSettings::NoError;
    }
    read.stamp = FileStamp::of(storeFile);
    return read;
}

// Keeps the memory of an unreadable store up to date with a read of it, and tells
// whether the store counts as read. A store that failed once stays unreadable until it
// changes, even though QSettings reports the failure only once.
bool noteStoreRead(const StoreRead &read)
{
    if (read.unreadable)
        rememberUnreadable(read.stamp);
    else if (!knownUnreadable(read.stamp) || UnreadableStore->unanswered)
        UnreadableStore.reset();
    return !knownUnreadable(read.stamp);
}

void tellUnreadableOnce(const QString &storeFile)
{
    if (UnreadableStoreTold)
        return;
    UnreadableStoreTold = true;
    messageBoxes()->critical(
        applicationTitle(),
        QStringLiteral("The alarm settings could not be read from \"%1\". The settings that "
                       "could not be read are at their defaults; that file is not replaced "
                       "unless you agree when you save.")
            .arg(QDir::toNativeSeparators(storeFile)));
}

// Moves a store that could not be read out of the way, keeping it as the backup, once the
// user has agreed to replace it. False when the user says No or it cannot be moved.
bool replaceUnreadableStore(const QString &storeFile, QString *backupFile)
{
    const QString backup = backupFileOf(storeFile);
    if (!messageBoxes()->question(
            applicationTitle(),
            QStringLiteral("The alarm settings file \"%1\" could not be read. Replace it with "
                           "the current settings? The old file is kept as \"%2\".")
                .arg(QDir::toNativeSeparators(storeFile), QDir::toNativeSeparators(backup))))
        return false;
    if (std::rename(QFile::encodeName(storeFile).constData(), QFile::encodeName(backup).constData()) != 0) {
        reportUnsaved(storeFile);
        return false;
    }
    UnreadableStore.reset();
    *backupFile = backup;
    return true;
}

// Copies a store that holds values to its backup file before an import replaces them.
// True when there was nothing to keep or it was kept.
bool keepStoreBeforeImport(const QString &storeFile, QString *backupFile)
{
    const std::optional<QByteArray> bytes = readRegularFile(storeFile);
    if (!bytes || bytes->isEmpty())
        return true;
    const QString backup = backupFileOf(storeFile);
    QSaveFile file(backup);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
        return false;
    *backupFile = backup;
    return true;
}

enum class SaveKind { Plain, Import };

// Every write of the store goes through here: a store that could not be read is replaced
// only with the user's Yes, an import first keeps the values it replaces, and no write
// waits without bound for the store's lock. write() gets the store to fill; it is called
// only when the store is going to be written, since QSettings writes pending changes
// (and waits for the lock) even when it is merely destroyed.
template<typename Write>
bool writeStoreGuarded(SaveKind kind, QString *backupFile, Write write)
{
    const QString storeFile = settingsStorePath();
    if (storeUnopenable(storeFile) || knownUnreadable(storeFile)) {
        if (!replaceUnreadableStore(storeFile, backupFile))
            return false;
    } else if (kind == SaveKind::Import && !keepStoreBeforeImport(storeFile, backupFile)) {
        reportUnsaved(storeFile);
        return false;
    }
    if (!storeLockFree(storeFile)) {
        reportUnsaved(storeFile);
        return false;
    }
    QSettings store = openStore();
    write(store);
    if (!commit(store)) {
        reportUnsaved(store.fileName());
        return false;
    }
    return true;
}

// What identifies one particular old settings file: its size, modification time and
// content. A file that could not be deleted after its import keeps all three.
QString legacyFingerprint(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    return QStringLiteral("size=%1;mtime=%2;sha256=%3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

// What a load found of the old settings file, read on a thread of its own.
struct LegacyRead
{
    bool exists = false;
    // Nothing when it could not be opened.
    std::optional<QByteArray> bytes;
    QString fingerprint;
};

LegacyRead readLegacyFile(const QString &path)
{
    LegacyRead read;
    read.exists = FileExists(path);
    if (read.exists)
        read.bytes = readRegularFile(path, MaxLegacyRecordSize);
    if (read.bytes)
        read.fingerprint = legacyFingerprint(path, *read.bytes);
    return read;
}

using ReadDeadline = std::chrono::steady_clock::time_point;

ReadDeadline readDeadline()
{
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(SettingsReadTimeoutMs);
}

// An old settings file that does not answer in time is there but cannot be opened.
LegacyRead legacyReadBy(OffThread<LegacyRead> &reading, ReadDeadline deadline)
{
    return reading.resultBy(deadline).value_or(LegacyRead{true, std::nullopt, {}});
}

SettingsLoadResult importLegacy(const QString &path, const LegacyRead &legacy,
                                AlarmSettings &settings, quartzel::Flag &changed)
{
    SettingsLoadResult result;
    result.imported = true;
    if (legacy.bytes)
        applyLegacySettingsRecord(readLegacySettingsRecord(*legacy.bytes), settings);
    else
        messageBoxes()->critical(applicationTitle(), QCoreApplication::translate("belvane::SettingsStore", "File Error"));

    // The imported values are saved before the file goes: if the store cannot be
    // written, the file stays and is imported again next time, so nothing is lost.
    // The save also marks this very file as imported, in case it cannot be deleted;
    // without the mark every start would import it again over the user's newer settings.
    const bool saved = writeStoreGuarded(SaveKind::Import, &result.backupFile, [&](QSettings &store) {
        writeStore(store, settings);
        if (legacy.bytes)
            store.setValue(ImportedGroup + u'/' + ImportedLegacyKey, legacy.fingerprint);
    });
    if (!saved)
        return result;
    changed = quartzel::FlagFalse;

    // The file's folder may be the one that did not answer.
    auto removing = runOffThread([path] { return QFile::remove(path) || !QFileInfo::exists(path); });
    if (removing.resultBy(readDeadline()).value_or(false)) {
        // The mark only matters while the file is there; drop it so that the same
        // file put back on purpose is taken again.
        if (storeLockFree(settingsStorePath())) {
            QSettings store = openStore();
            store.remove(ImportedGroup);
            commit(store);
        }
    }
    return result;
}

} // namespace

QString settingsStorePath()
{
    // QSettings reads its file as soon as it is made, which would hang on a named pipe
    // at the store's place. A settings object for a name that has no file tells the folder
    // without touching the store; the store is the program's name beside it.
    const QString name = programFileBaseName();
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, name,
                          name + QStringLiteral(".path-probe"));
    return QFileInfo(probe.fileName()).dir().filePath(name + QStringLiteral(".conf"));
}

QString importStatusText(const SettingsLoadResult &result)
{
    if (!result.imported)
        return {};
    if (result.backupFile.isEmpty())
        return QCoreApplication::translate("belvane::SettingsStore", "Settings imported from Belvane.ini.");
    return QCoreApplication::translate("belvane::SettingsStore",
                                       "Settings imported from Belvane.ini; the previous settings are kept in \"%1\".")
        .arg(QDir::toNativeSeparators(result.backupFile));
}

bool FileExists(const QString &path)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

namespace {

// The two files a load reads: the old settings file in the program folder and the store.
struct SettingsFiles
{
    QString legacyPath;
    QString storeFile;
    bool operator==(const SettingsFiles &) const = default;
};

SettingsFiles settingsFiles()
{
    return {QDir(programFolder()).filePath(legacyFileName()), settingsStorePath()};
}

// Both files read at once, off this thread.
struct SettingsReading
{
    SettingsFiles files;
    OffThread<LegacyRead> legacy;
    OffThread<StoreRead> store;
};

SettingsReading startReading(SettingsFiles files, const AlarmSettings &defaults)
{
    auto legacy = runOffThread([path = files.legacyPath] { return readLegacyFile(path); });
    auto store = runOffThread([file = files.storeFile, defaults] { return readStoreState(file, defaults); });
    return SettingsReading{std::move(files), std::move(legacy), std::move(store)};
}

std::optional<SettingsReading> &readingAhead()
{
    static std::optional<SettingsReading> reading;
    return reading;
}

} // namespace

void startReadingSettings()
{
    buildNameTables();
    readingAhead() = startReading(settingsFiles(), defaultAlarmSettings());
}

SettingsLoadResult LoadSettings(AlarmSettings &settings, quartzel::Flag &changed)
{
    buildNameTables();
    settings = defaultAlarmSettings();
    SettingsLoadResult result;
    // The reading started ahead serves this load if it reads the same files; each is
    // taken up once.
    SettingsFiles files = settingsFiles();
    std::optional<SettingsReading> ahead = std::exchange(readingAhead(), std::nullopt);
    SettingsReading reading = ahead && ahead->files == files ? std::move(*ahead)
                                                             : startReading(std::move(files), settings);
    const QString &legacyPath = reading.files.legacyPath;
    const QString &storeFile = reading.files.storeFile;
    // Both files are waited for together at most SettingsReadTimeoutMs: the window comes
    // even when one of them never answers.
    const ReadDeadline deadline = readDeadline();
    const LegacyRead legacy = legacyReadBy(reading.legacy, deadline);
    const std::optional<StoreRead> store = reading.store.resultBy(deadline);

    const bool alreadyImported = legacy.bytes && store && !store->importedMark.isEmpty()
                                 && store->importedMark == legacy.fingerprint;
    // A store that did not answer is unread, whatever it holds: nothing replaces it
    // without the user's Yes, an import's save included.
    if (!store)
        rememberUnreadable(FileStamp{storeFile, -1, 0, true});
    if (legacy.exists && !alreadyImported) {
        result = importLegacy(legacyPath, legacy, settings, changed);
    } else {
        if (store)
            settings = store->settings;
        if (!store || !noteStoreRead(*store)) {
            result.storeUnreadable = true;
            tellUnreadableOnce(storeFile);
        }
    }
    changed = quartzel::FlagFalse;
    return result;
}

bool SaveSettings(const AlarmSettings &settings, quartzel::Flag &changed)
{
    QString backup;
    if (!writeStoreGuarded(SaveKind::Plain, &backup, [&settings](QSettings &store) { writeStore(store, settings); }))
        return false;
    changed = quartzel::FlagFalse;
    return true;
}

SettingsLoadResult ImportLegacySettingsFile(const QString &path, AlarmSettings &settings,
                                            quartzel::Flag &changed)
{
    auto reading = runOffThread([path] { return readLegacyFile(path); });
    return importLegacy(path, legacyReadBy(reading, readDeadline()), settings, changed);
}

} // namespace belvane
