#pragma once

#include "alarm/alarmmodule.h"
#include "alarm/alarmreminder.h"

#include <quartzel/types.h>

#include <QDateTime>
#include <QDialog>
#include <QIcon>
#include <QPointer>

class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;

namespace belvane {

class ProgramSettings;
class SoundPlayer;
class TrayIcon;

// The window the alarm opens: the user's message with its placeholders filled in, the
// alarm's state and the current time. It blinks the tray icon and, while nobody answers,
// comes to the front and sounds the alarm again once a minute. "Ok" or the close box
// unloads it; "Sleep" puts the alarm off to the start of the minute five minutes on.
// The window's logic is an AlarmReminder; the window shows it. It is modal to the main
// window (its parent) from load to unload, wake-ups included; the tray and everything
// else of the program keep working meanwhile.
class frmDisplayAlarmMessage final : public QDialog, public AlarmWindow
{
    Q_OBJECT
public:
    frmDisplayAlarmMessage(ProgramSettings &settings, SoundPlayer &player, TrayIcon &tray,
                           QWidget *mainWindow = nullptr);
    ~frmDisplayAlarmMessage() override;

    // Loads the window and shows it; returns at once. The message's placeholders take
    // the time and date of wentOffAt (an invalid one: the current time).
    void showAlarm(const QDateTime &wentOffAt) override;
    // Unload: timers stopped, a sound of its own silenced, tray icon and tip back, window
    // hidden. Safe to call at any time.
    void unload();
    bool isLoaded() const override { return m_loaded; }
    // The main window keeps every half-second timer of the program in one phase: these
    // restart the window's running timers, and tell whether they expire with a timer that
    // has remainingMs to go.
    void restartTimers();
    bool ticksWith(int remainingMs) const;
    // A line shown below the message by the next load ("Late by 3 seconds"); cleared by
    // the unload.
    void setLateNote(const QString &note) { m_lateNote = note; }

    // Expands the placeholders of the given text at the current time (see
    // messageexpansion.h).
    QString ConvertMessage(const QString &ConvertString) const;

    // The two pictures the tray icon blinks between.
    static QIcon blinkPicture(int number);

    QGroupBox *Frame1 = nullptr;
    QLabel *MessageLabel = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *AcceptCommand = nullptr;
    QPushButton *SleepCommand = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    const AlarmReminder &reminder() const { return m_reminder; }

    // Panel 1 (alarm status) and panel 2 (current time) of the status bar.
    QString statusText() const;
    QString timeText() const;

    // The handlers, public so that tests drive them directly with the clock seam.
    void Timer1Tick();
    void Timer2Tick();
    void SleepCommandClick();
    void AcceptCommandClick();

signals:
    // The window was unloaded: Ok, the close box, or the program's shutdown.
    void alarmDismissed();
    // Sleep put the alarm off.
    void alarmSnoozed();
    // A minute passed without an answer: the window came to the front again.
    void alarmIgnored();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void load(const QDateTime &wentOffAt);
    void bringToFront();
    void apply(const AlarmReminder::Step &step);
    void showStatus(AlarmReminder::Tip tip);
    void playAlarmAgain();

    ProgramSettings &m_settings;
    SoundPlayer &m_player;
    TrayIcon &m_tray;
    QPointer<QWidget> m_mainWindow;
    AlarmReminder m_reminder;
    QLabel *m_statusPanel = nullptr;
    QLabel *m_timePanel = nullptr;
    bool m_loaded = false;
    QString m_lateNote;
    // True while the window's own alarm sound plays: the timers hold still then, so the
    // minute to the next reminder starts when the sound has ended.
    bool m_ownSound = false;
    // The reminder's status and tip wait for the end of its sound.
    bool m_showAfterSound = false;
    AlarmReminder::Tip m_tipAfterSound = AlarmReminder::Tip::Unchanged;
};

} // namespace belvane
