#pragma once

#include <quartzel/types.h>

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace belvane {

// What the alarm message window does between its opening and the user's answer, without
// the window: the half-second ticks of its two timers, "Sleep" putting the alarm off to
// the start of the minute five minutes on, the reminder once a minute without an answer,
// and the picture the tray icon blinks with. Time comes in as arguments; the window shows
// what this says and plays the sound it asks for.
class AlarmReminder
{
public:
    enum class Status { Activated, Sleeping, Ignored };
    // What the tray's tip is to say; the window words it.
    enum class Tip { Unchanged, AlarmActivated, SleepActivated, AlarmIgnored };

    // What a tick asks of the window.
    struct Step
    {
        // Come back to the front.
        bool bringToFront = false;
        // Sound the alarm again (unless the alarm is silent).
        bool soundAgain = false;
        // The tray tip to show.
        Tip tip = Tip::Unchanged;
        // The status and the tip follow the sound: they are shown once it has ended (the
        // reminder). Otherwise they are shown before it starts (the wake-up).
        bool showAfterSound = false;
    };

    // The window's load: awake, status "Alarm Activated", blink counter at 1.
    void load();

    // Timer1: while asleep, the status reads "Sleeping for 5 minutes"; the first tick at
    // or after the wake-up time wakes (status "Alarm Activated", window to the front, the
    // sound again). A tick that comes late still wakes.
    Step Timer1Tick(const QDateTime &now);
    // Timer2: the next blink picture (1 or 2, see blinkPicture()) and, after 120 ticks
    // without an answer, the reminder: to the front, the sound again, then "Alarm
    // Ignored".
    Step Timer2Tick();
    // "Sleep": wakes at the start of the minute five minutes after now.
    // Returns the tip to show.
    Tip SleepCommandClick(const QDateTime &now);

    quartzel::Flag Sleeping() const { return m_sleeping; }
    // The wake-up time, invalid while awake.
    QDateTime wakeAt() const { return m_wakeAt; }
    qint16 WakeHour() const { return qint16(m_wakeAt.time().hour()); }
    qint16 WakeMinute() const { return qint16(m_wakeAt.time().minute()); }
    // 1 to 121: its parity picks the tray picture, passing 120 marks a minute unanswered.
    qint16 BlinkCounter() const { return m_blinkCounter; }
    // The picture the tray shows after the last Timer2 tick: 1 or 2.
    int blinkPicture() const { return m_picture; }
    Status status() const { return m_status; }
    QString statusText() const;
    // Every text statusText() can give.
    static QStringList statusTexts();

private:
    quartzel::Flag m_sleeping = quartzel::FlagFalse;
    QDateTime m_wakeAt;
    qint16 m_blinkCounter = 1;
    int m_picture = 1;
    Status m_status = Status::Activated;
};

} // namespace belvane
