#pragma once

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QDateTime;
class QTimer;

namespace quartzel {
class HalfSecondTicker;
class Quartzel;
struct TickNeed;
}

namespace belvane {

class AlarmModule;
class AlarmWindow;
struct SettingsLoadResult;
class ProgramSettings;
class SoundPlayer;
class SoundServerWatch;
class TrayIcon;
class frmAbout;
class frmDisplayAlarmMessage;
class frmSettings;
class frmSystrayMenu;

// The program's main window and its start-up object: load() starts the program, closing
// the window runs the shutdown and ends it. It holds the clock control Quartzel1, the
// date and a three-panel status bar. The clock, the status bar, the menu captions and the
// tray tip follow the settings when they change; the half-second ClockTimer keeps the
// date current.
//
// The clock's events are answered after its tick has returned (queued), by the
// AlarmModule, so the clock keeps ticking and painting while a sound plays and while the
// alarm window is open. The alarm window, the settings dialog and the about box are
// modal to this window only: the tray icon and its menu keep working under them.
//
// Every child named in the window's design carries its name as objectName (Frame1,
// Quartzel1, LocalDateLabel, StatusBar1, AlarmEnable, ...), so other windows and tests
// find them with findChild.
class frmMain final : public QMainWindow
{
    Q_OBJECT

public:
    frmMain(ProgramSettings &settings, TrayIcon &tray, SoundPlayer &player,
            QWidget *parent = nullptr);
    ~frmMain() override;

    // Start-up: settings, colours and alarm handed to the clock, help, timer, captions,
    // show, tray icon, foreground, one tick.
    void load();

    // The half-second refresh of the date; also run once at the end of load().
    void ClockTimerTick();
    // Whether a realignment of the program's half-second timers to the wall clock is
    // pending (see keepTicksInPhase).
    bool isAligningTicks() const { return m_aligningTicks; }

    // Switches the settings' AlarmEnabled; SettingsChanged is left alone.
    void toggleAlarm();

    // The Options menu's settings command: the dialog, then (after Ok or Cancel) the time
    // format handed to the clock as well.
    void programSettingsCommand();
    // Opens the settings dialog (or brings an open one forward). applyTimeFormat: hand
    // the time format to the clock when the dialog closes, as the main window's command
    // does and the tray's does not.
    void showSettings(bool applyTimeFormat);
    // Opens the program's about box (or brings an open one forward).
    void showAbout();

    // Asks the sound server now and then whether it can be reached, and says so in the
    // status bar while it cannot (the program does this; tests that want it call it).
    void watchSoundServer();

    // Shown, normal state, in front: the tray's way back to the window. activationToken
    // is what a second start's launcher gave it (see activateWindowWith). False when the
    // window was shown but the desktop could not be asked to raise it.
    bool restoreFromTray(const QString &activationToken = QString());
    // The tray menu's "Show Clock": out of the minimised state, raised and shown.
    void showFromTrayMenu();

    // The program's exit (File Exit, the Exit button, the tray menu's Exit): the shutdown,
    // with its question about unsaved settings. Closing the window otherwise (its close
    // box) runs the same shutdown, except where no tray is there to bring the window back
    // and the alarm is on: then the window only hides and the program keeps running to
    // ring (keptRunning).
    void exitProgram();
    // Whether closing the window now would leave the program running (see exitProgram).
    bool keepsRunningWhenClosed() const;

    // The system refused to wake the computer for the alarm: said once in the status
    // bar, and beside the wake option in the settings dialog from now on (an empty
    // reason takes the note away).
    void tellWakeRefusal(const QString &reason);

    quartzel::Quartzel *clock() const { return m_clock; }
    // The timer that carries each tick of ClockTimerTick: every half second while the
    // window is seen or an alarm goes on, else once a minute (see tickNeed).
    QTimer *clockTimer() const;
    // The hidden tray menu window, made on first use (the first click on the tray icon);
    // nullptr once the window has been unloaded.
    frmSystrayMenu *systrayMenu();
    // The alarm message window, made on first use (the first alarm); alarmWindowCreated
    // tells who wants to hear it. existingAlarmWindow() makes none.
    frmDisplayAlarmMessage *alarmWindow();
    frmDisplayAlarmMessage *existingAlarmWindow() const { return m_alarmWindow; }
    AlarmModule *alarmModule() const { return m_alarm; }
    ProgramSettings &programSettings() const { return m_settings; }

    // Client size in device-independent pixels for the design's 4710 x 1950 twips.
    static QSize designClientSize();

    // Whether the window hides itself when minimised. Only where a tray host runs: a
    // window hidden into a missing tray could never be shown again.
    bool hidesWhenMinimised() const;

signals:
    // Each timeout of the window's half-second timer, after the window's own tick.
    void clockTimerTicked();
    void alarmWindowCreated(frmDisplayAlarmMessage *window);
    // The window was closed with the alarm on and no tray there: the program runs on,
    // hidden, and the desktop should tell the user so.
    void keptRunning();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class AlarmWindowLoader;

    void buildWindow();
    void buildMenus();
    void createClock();
    void layOutWindow();
    void settingsChanged();
    void tellLoadResult(const SettingsLoadResult &result);
    QString m_wakeRefusal;
    void showSettingsTexts();
    void showTrayTip();
    void showAlarmTime();
    void setAlarmCaptions(bool alarmOn);
    void applyAlarmToClock();
    void showDate(const QDate &today);
    quartzel::TickNeed tickNeed(const QDateTime &now) const;
    bool isSeen() const { return isVisible() && !isMinimized(); }
    void keepTicksInPhase(const QDateTime &now);
    void restartTicks();
    void unload();
    void trayAvailabilityChanged(bool available);

    ProgramSettings &m_settings;
    TrayIcon &m_tray;
    SoundPlayer &m_player;
    AlarmModule *m_alarm = nullptr;
    QGroupBox *m_frame1 = nullptr;
    quartzel::Quartzel *m_clock = nullptr;
    QLabel *m_localDateLabel = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QPushButton *m_helpMeCommand = nullptr;
    QPushButton *m_exitCommand = nullptr;
    QLabel *m_panels[3] = {};
    quartzel::HalfSecondTicker *m_clockTicker = nullptr;
    QAction *m_alarmEnable = nullptr;
    // Not a child: a window modal to this one must leave the tray menu working.
    QPointer<frmSystrayMenu> m_systrayMenu;
    frmDisplayAlarmMessage *m_alarmWindow = nullptr;
    // What the alarm dispatch holds as its window until the first alarm makes the real one.
    std::unique_ptr<AlarmWindowLoader> m_alarmWindowLoader;
    QPointer<frmSettings> m_settingsDialog;
    QPointer<frmAbout> m_aboutBox;
    QSize m_clientSize;
    SoundServerWatch *m_soundWatch = nullptr;
    int m_ticksSinceSoundCheck = 0;
    // What the date label shows, so that a tick formats the date only when it changes.
    QDate m_shownDate;
    QString m_shownDateFormat;
    bool m_aligningTicks = false;
    // The page the settings dialog showed last; kept for the run.
    int m_settingsTab = 0;
    // False while the stored alarm time is one the clock rejects.
    bool m_alarmTimeValid = true;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_exitRequested = false;
};

} // namespace belvane
