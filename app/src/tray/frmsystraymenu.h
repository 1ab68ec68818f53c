#pragma once

#include "tray/trayicon.h"

#include <QWidget>

class QAction;
class QMenu;

namespace belvane {

class frmMain;

// The hidden window that owns the tray menu: never shown, not in the taskbar, and no
// child of the main window, so that a window modal to the main window leaves it and its
// menu working. It answers the tray icon's clicks (TrayWindowProc) and carries the menu
// SystemTrayMenu with "Show &Clock" as its default item.
class frmSystrayMenu final : public QWidget
{
    Q_OBJECT
public:
    explicit frmSystrayMenu(frmMain *mainWindow, bool alarmEnabled);
    ~frmSystrayMenu() override;

    QMenu *SystemTrayMenu = nullptr;
    QAction *ShowAlarmClock = nullptr;
    QAction *AlarmEnabled = nullptr;
    QAction *Settings = nullptr;
    QAction *About = nullptr;
    QAction *Exit = nullptr;

    // The tray routine's answers: a left click or a double click restores the main
    // window; the right button brings this window forward and pops the menu up at the
    // mouse, its default item in bold.
    void TrayWindowProc(TrayClick click);

    void ShowAlarmClockClick();
    void AlarmEnabledClick();
    void SettingsClick();
    void AboutClick();
    void ExitClick();

private:
    frmMain *m_main = nullptr;
};

} // namespace belvane
