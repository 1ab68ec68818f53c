#pragma once

#include "trayicon.h"

#include <QWidget>

class QAction;
class QMenu;

namespace belvane {

class frmMain;

// The hidden window that owns the tray menu: never shown, not in the taskbar. It answers
// the tray icon's notifications (as the installed TrayWindows) and carries the menu
// SystemTrayMenu with "Show &Clock" as its default item.
class frmSystrayMenu final : public QWidget, public TrayWindows
{
    Q_OBJECT
public:
    explicit frmSystrayMenu(frmMain *mainWindow);
    ~frmSystrayMenu() override;

    QMenu *SystemTrayMenu = nullptr;
    QAction *ShowAlarmClock = nullptr;
    QAction *AlarmEnabled = nullptr;
    QAction *Settings = nullptr;
    QAction *About = nullptr;
    QAction *Exit = nullptr;

    void restoreMainWindow() override;
    void foregroundMenuWindow() override;
    void popupTrayMenu() override;

    void ShowAlarmClockClick();
    void AlarmEnabledClick();
    void SettingsClick();
    void AboutClick();
    void ExitClick();

private:
    frmMain *m_main = nullptr;
};

} // namespace belvane
