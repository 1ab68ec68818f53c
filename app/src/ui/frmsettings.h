#pragma once

#include <QWidget>

namespace belvane {

// The settings dialog. Shows frmSettings modally, editing a copy of Settings; Ok copies
// the differences back and sets SettingsChanged, Cancel, Esc and the close box keep
// Settings as it was. The main window is disabled while the dialog is open and enabled
// again afterwards, however the dialog closes. Returns true when closed with Ok.
//
// The dialog does not touch the clock control: the main window's menu command
// re-applies the alarm time, switch and time format afterwards, the tray's does not.
bool showSettingsDialog(QWidget *mainWindow);

} // namespace belvane
