#pragma once

#include <QMainWindow>
#include <QPointer>

#include "trayicon.h"

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace quartzel {
class Quartzel;
}

namespace belvane {

class frmSystrayMenu;
class DisplayAlarmWindow;

// The program's main window and its start-up object: load() starts the program, closing
// the window runs the shutdown and ends it. It holds the clock control Quartzel1, the
// date and a three-panel status bar, and keeps them, the menu captions and the tray tip
// current on its half-second ClockTimer.
//
// Every child named in the window's design carries its name as objectName (Frame1,
// Quartzel1, LocalDateLabel, StatusBar1, AlarmEnable, ...), so other windows and tests
// find them with findChild.
class frmMain final : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The main window while one exists; the alarm window disables and enables it, the
    // tray shows and restores it.
    static frmMain *instance();

    // Start-up: settings, colours and alarm handed to the clock, help, timer, captions,
    // show, tray icon, route, foreground, one tick.
    void load();

    // The half-second refresh; also run once at the end of load().
    void ClockTimerTick();

    // Switches Settings.AlarmEnabled and both menu captions; SettingsChanged is left alone.
    void toggleAlarm();

    // The Options menu's settings command: the dialog, then alarm time, alarm switch and
    // time format handed to the clock.
    void programSettingsCommand();

    // Shown, normal state, in front: the tray's way back to the window.
    void restoreFromTray();

    WindowHandle handle() const;
    quartzel::Quartzel *clock() const { return m_clock; }
    frmSystrayMenu *systrayMenu() const;

    // Client size in device-independent pixels for the design's 4710 x 1950 twips.
    static QSize designClientSize();

    // Whether the window hides itself when minimised. Only where a tray host runs: a
    // window hidden into a missing tray could never be shown again.
    bool hidesWhenMinimised() const;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void buildMenus();
    void createClock();
    void layOutWindow();
    void setAlarmCaptions(bool alarmOn);
    void applySettingsToClock();
    void unload();
    qint32 ownWindowProc(WindowHandle window, quint32 message, quintptr wParam, qintptr lParam);

    QGroupBox *m_frame1 = nullptr;
    quartzel::Quartzel *m_clock = nullptr;
    QLabel *m_localDateLabel = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QPushButton *m_helpMeCommand = nullptr;
    QPushButton *m_exitCommand = nullptr;
    QLabel *m_panels[3] = {};
    QTimer *m_clockTimer = nullptr;
    QAction *m_alarmEnable = nullptr;
    QPointer<frmSystrayMenu> m_systrayMenu;
    std::unique_ptr<DisplayAlarmWindow> m_alarmWindow;
    QSize m_clientSize;
    bool m_loaded = false;
    bool m_unloaded = false;
};

} // namespace belvane
