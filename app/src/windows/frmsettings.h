#pragma once

#include <QDialog>
#include <QPointer>

#include "settings/alarmsettings.h"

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

class ProgramSettings;
class SoundPlayer;

// The settings dialog, "Alarm Settings". It edits its working copy of the program's
// settings, made when it opens; Ok copies the differences back and sets SettingsChanged,
// Cancel, Esc and the close box drop the copy. It is modal to the main window, its
// parent: the tray keeps working while it is open.
class frmSettings : public QDialog
{
    Q_OBJECT
public:
    // Runs the opening: shows page tab (1 to 5; 0 for the first) and the copy. The Play
    // buttons play through player.
    frmSettings(ProgramSettings &settings, SoundPlayer &player, int tab = 0,
                QWidget *mainWindow = nullptr);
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
    // Waking the computer a minute before the alarm (the settings' WakeComputer), and
    // below it why the system refused, while it does.
    QCheckBox *WakeCheck = nullptr;
    QLabel *WakeNoteLabel = nullptr;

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

    // Why the system refused to wake the computer; empty hides the note.
    void setWakeRefusal(const QString &reason);

    // The page shown now (1 to 5).
    int currentTab() const { return m_currentTab; }
    const AlarmSettings &pendingSettings() const { return m_pending; }

signals:
    // A sound file chosen or played has been looked at, off the user-interface thread;
    // what the dialog says about it follows at once.
    void soundFileChecked(const QString &path, bool playable);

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
    // Finds out whether path can be played without waiting for it here, and calls
    // then(path, playable) on this thread once it is known, unless the dialog has
    // closed by then.
    template<typename Then>
    void checkSoundFile(const QString &path, Then then);

    QScrollArea *m_pageArea = nullptr;
    ProgramSettings &m_settings;
    SoundPlayer &m_player;
    // The working copy, refilled at every opening.
    AlarmSettings m_pending;
    int m_currentTab = 0;
    bool m_closed = false;
};

} // namespace belvane
