#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QTabWidget;
class QTimeEdit;

namespace belvane {

// The settings dialog, "Alarm Settings". It edits PendingSettings, a copy of Settings
// made when it opens; Ok copies the differences back and sets SettingsChanged, Cancel,
// Esc and the close box drop the copy. While it exists the main window is disabled;
// however it closes, the main window is enabled again.
class frmSettings final : public QDialog
{
    Q_OBJECT
public:
    // Runs the opening: disables mainWindow, shows page CurrentTab and the copy.
    explicit frmSettings(QWidget *mainWindow = nullptr);
    ~frmSettings() override;

    QTabWidget *TabStrip1 = nullptr;
    QWidget *FrameTab[5] = {};
    QFrame *Frame5 = nullptr;
    QPushButton *AcceptCommand = nullptr;
    QPushButton *RejectCommand = nullptr;

    QTimeEdit *DTPicker1 = nullptr;
    QCheckBox *AlarmCheck = nullptr;
    QCheckBox *SilentCheck = nullptr;
    QCheckBox *SundayCheck = nullptr;
    QCheckBox *MondayCheck = nullptr;
    QCheckBox *TuesdayCheck = nullptr;
    QCheckBox *WednesdayCheck = nullptr;
    QCheckBox *ThursdayCheck = nullptr;
    QCheckBox *FridayCheck = nullptr;
    QCheckBox *SaturdayCheck = nullptr;

    QGroupBox *Frame1 = nullptr;
    QLabel *AlarmSoundNameLabel = nullptr;
    QPushButton *PlayCommand = nullptr;
    QPushButton *BrowseCommand = nullptr;

    QPlainTextEdit *AlarmMessageText = nullptr;

    QGroupBox *Frame2 = nullptr;
    QLabel *AlarmRepeatLabel = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QRadioButton *TimeOption1 = nullptr;
    QRadioButton *TimeOption2 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QRadioButton *DateOption1 = nullptr;
    QRadioButton *DateOption2 = nullptr;
    // Starting at login; the autostart entry itself holds the choice (autostart.h).
    QCheckBox *AutostartCheck = nullptr;

    QGroupBox *Frame6 = nullptr;
    QLabel *lblHourSound = nullptr;
    QPushButton *cmdHourPlay = nullptr;
    QPushButton *cmdHourBrowse = nullptr;
    QPushButton *cmdHourRemove = nullptr;
    QGroupBox *Frame7 = nullptr;
    QLabel *lblHalfHourSound = nullptr;
    QPushButton *cmdHalfPlay = nullptr;
    QPushButton *cmdHalfBrowse = nullptr;
    QPushButton *cmdHalfRemove = nullptr;

protected:
    void done(int result) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void fitOnScreen();
    void connectHandlers();
    void openOnSettings();
    void showPendingSettings();

    void tabSelected(int index);
    void alarmCheckClicked(bool ticked);
    void dayCheckClicked(qint16 &dayFlag, bool ticked);
    void repeatChanged(int value);
    void timeOptionClicked(bool twelveHour);
    void dateOptionClicked(bool shortDate);
    // Which sound a file is for, and so what happens when it cannot be played: the alarm
    // rings the built-in bell instead, a chime stays silent.
    enum class SoundRole { Alarm, Hour, HalfHour };
    void browseFor(QString &path, QLabel *label, SoundRole role);
    void play(const QString &path, SoundRole role);
    void tellUnplayable(const QString &path, SoundRole role);

    QScrollArea *m_pageArea = nullptr;
    QPointer<QWidget> m_mainWindow;
    bool m_closed = false;
};

// Shows frmSettings modally; returns true when it was closed with Ok.
//
// The dialog does not touch the clock control: the main window's menu command
// re-applies the alarm time, switch and time format afterwards, the tray's does not.
bool showSettingsDialog(QWidget *mainWindow);

} // namespace belvane
