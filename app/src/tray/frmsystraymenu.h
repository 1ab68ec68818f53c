#pragma once

#include "tray/trayicon.h"

#include <QWidget>

class QAction;
class QMenu;

namespace belvane {

// The hidden window that owns the tray menu: never shown, not in the taskbar, and no
// child of the main window, so that a window modal to the main window leaves it and its
// menu working. It answers the tray icon's clicks (TrayWindowProc) and carries the menu
// SystemTrayMenu with "Show &Clock" as its default item. What its clicks and items ask
// for, it signals; the main window answers.
class frmSystrayMenu final : public QWidget
{
    Q_OBJECT
public:
    // tray is the icon whose host may show the menu itself.
    frmSystrayMenu(const TrayIcon &tray, bool alarmEnabled);
    ~frmSystrayMenu() override;

    QMenu *SystemTrayMenu = nullptr;
    QAction *ShowAlarmClock = nullptr;
    QAction *AlarmEnabled = nullptr;
    QAction *Settings = nullptr;
    QAction *About = nullptr;
    QAction *Exit = nullptr;

    // The tray routine's answers: a left click or a double click asks to restore the
    // main window; the right button brings this window forward and pops the menu up at
    // the mouse, its default item in bold, unless the tray's host shows the menu itself.
    void TrayWindowProc(TrayClick click);

signals:
    // A left click or a double click on the icon.
    void restoreRequested();
    // The menu's items, in their order.
    void showClockRequested();
    void alarmToggleRequested();
    void settingsRequested();
    void aboutRequested();
    void exitRequested();

private:
    const TrayIcon &m_tray;
};

} // namespace belvane
