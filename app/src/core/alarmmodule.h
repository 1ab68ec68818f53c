#pragma once

#include <quartzel/types.h>

#include <QDate>
#include <QDateTime>
#include <QString>

namespace belvane {

struct AlarmSettings;

// The alarm message window as the dispatch uses it. The UI installs the real window
// (frmDisplayAlarmMessage); tests install a recorder, so the dispatch runs without a
// display.
class AlarmWindow
{
public:
    virtual ~AlarmWindow() = default;
    // True from the window's load to its unload, whether shown or hidden.
    virtual bool isLoaded() const = 0;
    // Loads the window and shows it modally; returns when it is unloaded or hidden.
    virtual void showModal() = 0;
};

AlarmWindow *alarmWindow();
// The caller keeps ownership; pass nullptr to remove. With none installed an alarm
// plays its sound and shows nothing.
void setAlarmWindow(AlarmWindow *window);

// Plays the wave file at path count times in a row, letting pending events run after
// each play. count is read once; 0 or less plays nothing. A play that fails, or that is
// refused because another sound of the program still plays, counts as done.
void PlayWaveFile(const qint16 &count, const QString &path);

// The alarm's sound (count times, unless Settings.AlarmSilent is non-zero) and then the
// alarm message window, shown modally. An alarm sound that cannot be played falls back
// to the program's own Bells.wav (alarmSoundToPlay).
void SoundAlarm(const qint16 &count, const QString &path);

// -1 when the record's AlarmEnabled is exactly -1 and at least one day flag is set.
quartzel::Flag AlarmIsArmed(const AlarmSettings &record);

// Answers to the clock control's events.
void answerAlarmTriggered();
void answerHour();
void answerHalfHour();

// True from the start of an alarm's sound until its window is unloaded; an
// AlarmTriggered that arrives meanwhile is ignored (no second window, no second sound).
bool isAlarmInProgress();

// The moment the alarm in progress went off (taken as SoundAlarm starts), or an invalid
// date-time when no alarm is sounding or showing its window modally. The alarm window
// fills the message's time and date from it, so that a message reads the alarm's time
// and not the time its sound ended.
QDateTime alarmWentOffAt();

// Day of the week, 1 Sunday .. 7 Saturday.
int dayOfWeek(const QDate &date);

// The wave file an alarm plays: the configured one when it can be played, otherwise
// Bells.wav in the program folder, so that only a silent alarm is silent. An empty
// configured path falls back too.
QString alarmSoundToPlay(const QString &configured);

// The default alarm sound's file name in the program folder.
inline constexpr auto DefaultAlarmSoundFile = "Bells.wav";

} // namespace belvane
