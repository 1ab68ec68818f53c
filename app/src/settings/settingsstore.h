#pragma once

#include "settings/alarmsettings.h"

#include <QString>

namespace belvane {

// The routines that move the settings record between memory and the per-user store.
// ProgramSettings applies them to the program's record and its changed flag.

// Resets settings to the defaults, then fills it from an old Belvane.ini in the program
// folder (imported once) or else from the per-user store. Clears changed.
void LoadSettings(AlarmSettings &settings, quartzel::Flag &changed);

// Writes all nineteen keys of settings to the per-user store in one atomic replacement
// of the store file. On success clears changed and returns true. If the store cannot be
// written, returns false, leaves changed as it was (the changes are still unsaved) and
// tells the user through messageBoxes()->critical().
bool SaveSettings(const AlarmSettings &settings, quartzel::Flag &changed);

// True if the file can be opened for reading; a file that exists but cannot be opened
// (or a folder) counts as absent.
bool FileExists(const QString &path);

// Takes Settings from the old binary settings file at path, then deletes the file and
// saves. Shows "File Error" when the file cannot be opened, and saves the defaults.
// A file that could be read but not deleted is remembered in the store, so later loads
// keep the user's newer settings instead of importing it again.
void ImportLegacySettingsFile(const QString &path, AlarmSettings &settings, quartzel::Flag &changed);

// Where the store lives: <XDG config home>/belvane/belvane.conf for the shipped
// program (organisation and application are both the program file's base name).
QString settingsStorePath();

} // namespace belvane
