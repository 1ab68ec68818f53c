#pragma once

#include <QString>

namespace belvane {

// What other programs may ask of the running Belvane, over the session bus or from its
// command line. The program answers it with its windows and its alarm; the bus service
// only forwards.
class AlarmRemote
{
public:
    virtual ~AlarmRemote() = default;
    // The main window, shown, in its normal state and in front. activationToken is what
    // the caller's launcher gave it for raising a window (empty when none); false when the
    // window was shown but could not be raised.
    virtual bool show(const QString &activationToken) = 0;
    // As the alarm window's "Ok" (or the notification's "Stop" while the sound still
    // plays). False when no alarm is going off.
    virtual bool stopAlarm() = 0;
    // As the alarm window's "Sleep". False when no alarm is going off.
    virtual bool snooze() = 0;
    virtual void setAlarmEnabled(bool on) = 0;
    virtual bool alarmEnabled() const = 0;
    // The alarm time as the main window's status bar shows it.
    virtual QString alarmTime() const = 0;
};

} // namespace belvane
