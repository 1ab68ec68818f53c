#pragma once

#include <QDateTime>
#include <QTime>

#include <array>
#include <optional>

namespace belvane {

// The alarm as the missed-alarm check needs it: the time of day, the days on which it is
// active and the switch.
struct AlarmSchedule
{
    QTime time;
    // Sunday first, as the alarm's day flags.
    std::array<bool, 7> days{};
    bool enabled = false;
};

// How the time between two ticks went by.
enum class TickGap {
    First,     // no tick before this one
    Regular,   // about half a second, all three clocks together
    Stalled,   // the program was held up (stopped, swapped out, busy): all three clocks ran
    Suspended, // the machine slept: wall and boot-time clocks ran, the monotonic one did not
    ClockSet,  // the wall clock was set by hand: it moved without the other two
};

// What to do about an alarm whose second passed without a tick in it.
struct OverdueAlarm
{
    enum class Action {
        None,
        GoOffNow,     // at most five minutes late: the alarm goes off now
        ReportMissed, // later than that: the user is told, nothing sounds
    };
    Action action = Action::None;
    QDateTime due;   // the moment the alarm was due, local time
    qint64 lateMs = 0;
};

// The first moment on the given day at which the local wall clock reads the time: the time
// itself; the first second after the gap when the change to summer time skips the time;
// the earlier of the two when the change back makes it come twice.
QDateTime dueMoment(const QDate &date, const QTime &time);

// Whether the schedule's alarm is due after now and at most withinMs later.
bool alarmDueWithin(const AlarmSchedule &schedule, const QDateTime &now, qint64 withinMs);

// Watches the gaps between ticks for alarm seconds that no tick saw: the clock control
// raises its alarm only in the one second that its tick sees, so a machine that slept or a
// program that was held up across that second would miss the alarm without a trace, and an
// alarm inside the hour skipped by the change to summer time would never come. Fed every
// tick with the three clocks, it finds such an alarm, tells whether it is late enough to be
// reported instead of sounded, and never names one due moment twice.
//
// A wall clock set forward or back by hand is no reason for an alarm: it follows the clock
// control's rules, which sound the alarm only when the time shown matches it.
class MissedAlarmDetector
{
public:
    // An alarm this late or less still goes off; a later one is reported as missed.
    static constexpr qint64 GoOffWithinMs = 5 * 60 * 1000;
    // How far the wall clock may run apart from the boot-time clock, and the boot-time
    // clock from the monotonic one, before a jump or a sleep is seen.
    static constexpr qint64 ToleranceMs = 2000;
    // A gap longer than this between ticks, with all clocks running, is a stall.
    static constexpr qint64 StallMs = 1500;

    // Samples the wall clock (quartzel::currentDateTime()) and the elapsed clocks.
    OverdueAlarm tick(const AlarmSchedule &schedule);
    OverdueAlarm observe(const QDateTime &wall, qint64 monotonicMs, qint64 boottimeMs,
                         const AlarmSchedule &schedule);

    // The alarm went off for this due moment by the clock control's own tick: the gap
    // check must not raise it again.
    void noteWentOff(const QDateTime &due);

    // logind's PrepareForSleep: a wall-clock jump seen while the machine goes to sleep or
    // in the first tick after it woke is sleep, even when the boot-time clock cannot tell
    // (a clock corrected on resume, a machine without CLOCK_BOOTTIME).
    void prepareForSleep(bool goingToSleep);

    TickGap lastGap() const { return m_lastGap; }

private:
    struct Sample
    {
        qint64 wallMs;
        qint64 monotonicMs;
        qint64 boottimeMs;
    };
    TickGap classify(const Sample &now) const;

    std::optional<Sample> m_previous;
    std::optional<qint64> m_lastDueMs;
    TickGap m_lastGap = TickGap::First;
    bool m_sleeping = false;
    bool m_wokeSinceTick = false;
};

} // namespace belvane
