#include "settings/settingsstore.h"

#include "settings/alarmsettings.h"
#include "settings/legacysettingsfile.h"
#include "common/messageboxes.h"
#include "common/programfolder.h"
#include "settings/storetext.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <array>
#include <optional>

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

// The nineteen keys in the order they are read and written.
constexpr std::array<StoreKey, 19> StoreKeys = {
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
};

const QString SettingsGroup = QStringLiteral("Settings");
// Kept apart from "Settings" so that the nineteen keys stay exactly what they were.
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

// QSettings writes the whole file to a temporary beside it, syncs it and renames it
// over the old one (QSaveFile, no direct-write fallback), so a save interrupted at any
// point leaves either the old or the new file. A failed write shows as AccessError.
bool commit(QSettings &store)
{
    store.sync();
    return store.status() != QSettings::AccessError;
}

void reportUnsaved(const QSettings &store)
{
    messageBoxes()->critical(
        applicationTitle(),
        QStringLiteral("The alarm settings could not be saved to \"%1\".")
            .arg(QDir::toNativeSeparators(store.fileName())));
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

std::optional<QByteArray> readLegacyBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A read error part way keeps what was read so far.
    return file.read(MaxLegacyRecordSize);
}

bool alreadyImported(const QString &path)
{
    const std::optional<QByteArray> bytes = readLegacyBytes(path);
    if (!bytes)
        return false;
    QSettings store = openStore();
    const QString mark = store.value(ImportedGroup + u'/' + ImportedLegacyKey).toString();
    return !mark.isEmpty() && mark == legacyFingerprint(path, *bytes);
}

} // namespace

QString settingsStorePath()
{
    return openStore().fileName();
}

bool FileExists(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

void LoadSettings(AlarmSettings &settings, quartzel::Flag &changed)
{
    buildNameTables();
    settings = defaultAlarmSettings();
    const QString legacy = QDir(programFolder()).filePath(legacyFileName());
    if (FileExists(legacy) && !alreadyImported(legacy)) {
        ImportLegacySettingsFile(legacy, settings, changed);
    } else {
        QSettings store = openStore();
        readStore(store, settings);
    }
    changed = quartzel::FlagFalse;
}

bool SaveSettings(const AlarmSettings &settings, quartzel::Flag &changed)
{
    QSettings store = openStore();
    writeStore(store, settings);
    if (!commit(store)) {
        reportUnsaved(store);
        return false;
    }
    changed = quartzel::FlagFalse;
    return true;
}

void ImportLegacySettingsFile(const QString &path, AlarmSettings &settings, quartzel::Flag &changed)
{
    const std::optional<QByteArray> bytes = readLegacyBytes(path);
    if (bytes)
        applyLegacySettingsRecord(readLegacySettingsRecord(*bytes), settings);
    else
        messageBoxes()->critical(applicationTitle(), QStringLiteral("File Error"));

    // The imported values are saved before the file goes: if the store cannot be
    // written, the file stays and is imported again next time, so nothing is lost.
    // The save also marks this very file as imported, in case it cannot be deleted;
    // without the mark every start would import it again over the user's newer settings.
    QSettings store = openStore();
    writeStore(store, settings);
    if (bytes)
        store.setValue(ImportedGroup + u'/' + ImportedLegacyKey, legacyFingerprint(path, *bytes));
    if (!commit(store)) {
        reportUnsaved(store);
        return;
    }
    changed = quartzel::FlagFalse;

    if (QFile::remove(path) || !QFileInfo::exists(path)) {
        // The mark only matters while the file is there; drop it so that the same
        // file put back on purpose is taken again.
        store.remove(ImportedGroup);
        commit(store);
    }
}

} // namespace belvane
