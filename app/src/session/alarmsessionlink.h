#pragma once

#include "missedalarms.h"

#include <QDateTime>
#include <QObject>

namespace belvane {

class AlarmModule;
class DesktopSession;
class ProgramSettings;
struct AlarmSettings;

// The alarm as the missed-alarm check sees it: the settings' time, the days whose flag is
// exactly -1 (as the dispatch tests them) and the switch as the clock reads it (non-zero).
AlarmSchedule alarmSchedule(const AlarmSettings &settings);

// Joins the alarm dispatch to the desktop session, without a window: every alarm that goes
// off is announced on the bus and shown as a notification, and every tick of the main
// window looks for an alarm that no tick saw, which goes off now (late) or is reported as
// missed.
class AlarmSessionLink final : public QObject
{
    Q_OBJECT

public:
    AlarmSessionLink(ProgramSettings &settings, AlarmModule &alarm, DesktopSession &session,
                     QObject *parent = nullptr);

    // Every tick of the main window.
    void tick();
    // The clock control raised its alarm: this second has had its alarm.
    void noteAlarmSecond();
    // The alarm goes off again (a wake-up after "Sleep"): the notification comes back.
    void announceAgain();

Q_SIGNALS:
    // The alarm went off, late by lateMs (0 on time); its window says so when it opens.
    void wentOff(qint64 lateMs);

private:
    void alarmWentOff(const QDateTime &at);
    void prepareSoundIfDue();

    ProgramSettings &m_settings;
    AlarmModule &m_alarm;
    DesktopSession &m_session;
};

} // namespace belvane
