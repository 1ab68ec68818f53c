#pragma once

#include "settings/alarmsettings.h"

#include <QString>

namespace belvane {

// What a load did besides filling the settings, for the main window to tell the user once.
struct SettingsLoadResult
{
    // Settings came from an old Belvane.ini this time (or were reset by one that could
    // not be opened), not from the store.
    bool imported = false;
    // Where the store's contents from before the import were kept; empty when the store
    // held nothing to keep.
    QString backupFile;
    // The store exists but could not be read (or only in part): the settings that could
    // not be read are at their defaults. The user has been told through messageBoxes().
    bool storeUnreadable = false;
};

// The status bar text for an import, empty when there was none.
QString importStatusText(const SettingsLoadResult &result);

// The routines that move the settings record between memory and the per-user store.
// ProgramSettings applies them to the program's record and its changed flag.

// Resets settings to the defaults, then fills it from an old Belvane.ini in the program
// folder (imported once) or else from the per-user store. Clears changed.
// A store that exists but cannot be read is told to the user once (messageBoxes()).
// Both files are read on threads of their own and waited for at most
// SettingsReadTimeoutMs: an old file that does not answer by then counts as one that
// cannot be opened, a store as one that cannot be read.
SettingsLoadResult LoadSettings(AlarmSettings &settings, quartzel::Flag &changed);

// Starts reading both files now, for the next LoadSettings to take up if it reads the
// same files: the program starts it before it builds its main window, which the reading
// then no longer holds up.
void startReadingSettings();

// Writes every key of settings to the per-user store in one atomic replacement
// of the store file. On success clears changed and returns true. If the store
// cannot be written, or its lock cannot be taken within StoreLockTimeoutMs, returns
// false, leaves changed as it was (the changes are still unsaved) and tells the
// user through messageBoxes()->critical(). A store that could not be read is replaced
// only after the user's Yes to messageBoxes()->question(), and is then kept beside the
// new one as <store>.bak; without the Yes nothing is written and false is returned.
bool SaveSettings(const AlarmSettings &settings, quartzel::Flag &changed);

// True if path is a regular file (or a link to one) that can be opened for reading.
// Never waits: a named pipe, a device or a folder counts as absent.
bool FileExists(const QString &path);

// Takes Settings from the old binary settings file at path, then deletes the file and
// saves. Shows "File Error" when the file cannot be opened (or read within
// SettingsReadTimeoutMs), and saves the defaults.
// A store that holds values is first copied to <store>.bak. A file that could be read but
// not deleted is remembered in the store, so later loads keep the user's newer settings
// instead of importing it again.
SettingsLoadResult ImportLegacySettingsFile(const QString &path, AlarmSettings &settings,
                                            quartzel::Flag &changed);

// How long a load waits for its files to be read.
inline constexpr int SettingsReadTimeoutMs = 3000;

// How long a save waits for another writer's lock on the store before giving up.
inline constexpr int StoreLockTimeoutMs = 3000;

// Where the store lives: <XDG config home>/belvane/belvane.conf for the shipped
// program (organisation and application are both the program file's base name).
QString settingsStorePath();

} // namespace belvane
