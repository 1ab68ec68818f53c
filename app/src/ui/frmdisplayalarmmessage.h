#pragma once

#include "alarmmodule.h"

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

// Counts Timer2's half-second ticks, 1 to 121: its parity picks the tray picture, and
// passing 120 marks a minute without an answer.
extern qint16 BlinkCounter;

// The window the alarm opens: the user's message with its placeholders filled in, the
// alarm's state and the current time. It blinks the tray icon and, while nobody answers,
// comes to the front and sounds the alarm again once a minute. "Ok" or the close box
// unloads it; "Sleep" puts the alarm off to the start of the minute five minutes on.
// The main window is disabled from load to unload.
class frmDisplayAlarmMessage final : public QDialog
{
    Q_OBJECT
public:
    // mainWindow is disabled while the window is loaded and lends its icon back to the
    // tray on unload; it may be null.
    explicit frmDisplayAlarmMessage(QWidget *mainWindow = nullptr);
    ~frmDisplayAlarmMessage() override;

    // Loads the window and shows it modally: returns when it is unloaded or hidden
    // (the first wake-up hides it and shows it again modeless).
    void showAlarm();
    // Unload: timers stopped, tray icon and tip back, main window enabled, window
    // hidden. Safe to call at any time, also from events handled while a sound plays.
    void unload();
    bool isLoaded() const { return m_loaded; }

    // Expands the placeholders of the given text at the current time (see
    // messageexpansion.h). The load step fills the alarm's message at the moment the
    // alarm went off instead, when an alarm opened the window.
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

    // Form state, reset by every load.
    quartzel::Flag Sleeping = quartzel::FlagFalse;
    qint16 WakeHour = 0;
    qint16 WakeMinute = 0;

    // Panel 1 (alarm status) and panel 2 (current time) of the status bar.
    QString statusText() const;
    QString timeText() const;

    // The handlers, public so that tests drive them directly with the clock seam.
    void Timer1Tick();
    void Timer2Tick();
    void SleepCommandClick();
    void AcceptCommandClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void load();
    void bringToFront();
    void playAlarmAgain();

    QPointer<QWidget> m_mainWindow;
    QLabel *m_statusPanel = nullptr;
    QLabel *m_timePanel = nullptr;
    bool m_loaded = false;
    // Non-zero while the window's own alarm sound plays: the timers hold still then, so
    // a tick cannot wake or remind a second time in the middle of the sound.
    int m_soundDepth = 0;
    // The moment WakeHour:WakeMinute stands for, so that a tick that comes late (the
    // thread was busy past the wake minute) still wakes, at the first tick after it.
    QDateTime m_wakeAt;
};

// Connects the dispatch to the real window, parented to the main window.
class DisplayAlarmWindow final : public AlarmWindow
{
public:
    explicit DisplayAlarmWindow(QWidget *mainWindow);
    ~DisplayAlarmWindow() override;
    bool isLoaded() const override;
    void showModal() override;
    // Unloads the window if it is loaded (the main window's shutdown).
    void unload();
    frmDisplayAlarmMessage *window() const { return m_window; }

private:
    QPointer<QWidget> m_mainWindow;
    QPointer<frmDisplayAlarmMessage> m_window;
};

} // namespace belvane
