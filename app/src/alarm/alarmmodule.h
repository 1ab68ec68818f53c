#pragma once

#include <quartzel/types.h>

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace belvane {

struct AlarmSettings;
class ProgramSettings;
class SoundPlayer;

// The alarm message window as the dispatch uses it. The UI installs the real window
// (frmDisplayAlarmMessage); tests install a recorder, so the dispatch runs without a
// display.
class AlarmWindow
{
public:
    virtual ~AlarmWindow() = default;
    // True from the window's load to its unload, whether shown or hidden.
    virtual bool isLoaded() const = 0;
    // Loads the window and shows it, modal to the main window, and returns at once. The
    // message's time and date are those of wentOffAt.
    virtual void showAlarm(const QDateTime &wentOffAt) = 0;
};

// The program's answers to the clock's events: the alarm's sound and then its window,
// and the chimes. Runs on the user-interface thread after the clock's tick has returned;
// the sounds play on the sound thread meanwhile.
//
// One sound at a time: a chime that falls into a playing sound is skipped (the no-stop
// rule), an alarm that falls into a playing chime waits for the chime's end and then
// plays; an alarm never goes unanswered.
class AlarmModule final : public QObject
{
    Q_OBJECT
public:
    AlarmModule(ProgramSettings &settings, SoundPlayer &player, QObject *parent = nullptr);

    // The caller keeps ownership; nullptr removes it. With none installed an alarm plays
    // its sound and shows nothing.
    void setAlarmWindow(AlarmWindow *window) { m_window = window; }
    AlarmWindow *alarmWindow() const { return m_window; }

    // Answers to the clock control's events.
    void answerAlarmTriggered();
    void answerHour();
    void answerHalfHour();

    // Plays the wave file at path count times in a row unless a sound plays; count is
    // read once. A play that fails, or that is refused because another sound of the
    // program still plays, counts as done.
    void PlayWaveFile(qint16 count, const QString &path);

    // The alarm's sound (count times, unless the settings' AlarmSilent is non-zero) and,
    // once it has ended, the alarm message window. An alarm sound that cannot be played
    // falls back to the program's own Bells.wav (alarmSoundToPlay).
    void SoundAlarm(qint16 count, const QString &path);

    // Ends the alarm's sound now; its window opens at once (the notification's Stop).
    void stopAlarmSound();

    // An alarm whose second no tick saw (the machine slept, or the program was held up
    // across it), lateMs after it was due: it goes off now, as SoundAlarm does, unless an
    // alarm is in progress. lateMs() tells the listeners of alarmWentOff how late it is.
    void goOffLate(qint64 lateMs);
    // How late the alarm that is going off is; 0 for one on time.
    qint64 lateMs() const { return m_lateMs; }

    // True from the start of an alarm's sound until its window is unloaded; an
    // AlarmTriggered that arrives meanwhile is ignored (no second window, no second sound).
    bool isAlarmInProgress() const;
    // True while the alarm's own sound is due or playing, before its window opens.
    bool isSounding() const { return m_phase != Phase::Idle; }

    // The moment the alarm in progress went off, or an invalid date-time when none is
    // sounding or waiting for its window.
    QDateTime alarmWentOffAt() const { return m_wentOffAt; }

signals:
    // The alarm went off: its sound starts (or its window opens, for a silent alarm).
    void alarmWentOff(const QDateTime &at);

private:
    enum class Phase { Idle, WaitingForSound, Playing };
    void startAlarmSound();
    void soundEnded();
    void openWindow();

    ProgramSettings &m_settings;
    SoundPlayer &m_player;
    AlarmWindow *m_window = nullptr;
    Phase m_phase = Phase::Idle;
    qint16 m_count = 0;
    QString m_path;
    QDateTime m_wentOffAt;
    qint64 m_lateMs = 0;
    // Where on the wall clock the last alarm went off, and at which distance from UTC.
    QDate m_lastDate;
    QTime m_lastTime;
    int m_lastOffsetFromUtc = 0;
};

// The wave file an alarm plays: the configured one when it can be played, otherwise
// Bells.wav in the program folder, so that only a silent alarm is silent. An empty
// configured path falls back too. Reads the file: call it on the sound thread.
QString alarmSoundToPlay(const QString &configured);

// The default alarm sound's file name in the program folder.
inline constexpr auto DefaultAlarmSoundFile = "Bells.wav";

} // namespace belvane
