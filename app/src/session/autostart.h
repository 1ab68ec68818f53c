#pragma once

#include <QString>

namespace belvane {

// Starting at login: an XDG autostart entry, belvane.desktop in the user's autostart
// folder ($XDG_CONFIG_HOME/autostart, ~/.config/autostart without it). The entry is the
// setting: it exists while the option is on, so a desktop's own session settings that
// remove it, or set it Hidden, switch the option off too, and the settings store keeps
// its keys as they are.

QString autostartEntryPath();

// True when the entry exists and is not hidden.
bool autostartEnabled();

// Writes the entry (starting the given program) or removes it. The entry is written to a
// temporary file and renamed, so a login never finds half of one. False when the folder
// or the file cannot be written or removed.
bool setAutostartEnabled(bool on, const QString &program);

// The entry's Exec value for a program path: quoted as the desktop entry format asks
// when the path holds a space or one of its reserved characters.
QString autostartExec(const QString &program);

} // namespace belvane
