#pragma once

#include "quartzel_export.h"

#include <QDateTime>
#include <QObject>

#include <functional>

class QTimer;

namespace quartzel {

// The clock's ticks come twice a second, a little after each half second of the wall
// clock: a tick in the first moments of a new second samples that second, so the read-out
// turns with the second and an alarm fires within a few milliseconds of its second instead
// of anywhere in the first half of it. The margin covers a timer that wakes a millisecond
// early.
inline constexpr int TickIntervalMs = 500;
inline constexpr int TickPhaseMs = 2;

// Milliseconds from `msecOfSecond` (0..999, the wall clock's milliseconds) to the next
// tick: 1..500, never 0, so a tick that arrives on time waits a whole interval.
constexpr int msUntilNextTick(int msecOfSecond) noexcept
{
    const int sincePhase = ((msecOfSecond - TickPhaseMs) % TickIntervalMs + TickIntervalMs) % TickIntervalMs;
    return TickIntervalMs - sincePhase;
}

// Milliseconds from `now` to the first tick of the next minute of the wall clock (TickPhaseMs
// into it): 1..60000.
QUARTZEL_EXPORT int msUntilNextMinute(const QTime &now);

// What a host needs of its ticks now: every half second while it shows the time by the
// second; otherwise only the first tick of each minute of the wall clock (every full and
// half hour is one) and, when `dueAt` is valid, the tick in that second, one the host
// places before the next minute (within one minute no clock change of a zone falls).
struct TickNeed
{
    bool everyHalfSecond = true;
    QDateTime dueAt;
};

// The start of `second`'s second when the wall clock is in its minute and before it, for
// TickNeed::dueAt; invalid otherwise.
QUARTZEL_EXPORT QDateTime dueThisMinute(const QDateTime &now, const QTime &second);

// A half-second timer in phase with the wall clock, as quartzel::currentDateTime() reads
// it: every timeout is scheduled afresh from the clock, so a clock that drifts from the
// timers' monotonic clock, is set, or sleeps with the machine, or a slow handler, never
// leaves the ticks out of phase for more than one tick. Awake, it never sleeps longer than
// one interval, so a wall clock moved in any direction is seen at the next tick. The
// widget, the main window of the program and the Qt Quick item tick by it.
//
// A host whose need (setNeed) says nothing it shows changes by the second makes it sleep
// until the next minute or the second the host names, a minute at most: a clock that
// jumps without telling anybody (a faked one) is seen within a minute. Planning in local
// wall time, it ticks at once and plans afresh when the wall clock or the time zone
// changes (quartzel::announceWallClockChange(), and what the library hears by itself), and
// plans afresh whenever the host calls replan(); a need for half seconds again takes
// effect there or at start().
class QUARTZEL_EXPORT HalfSecondTicker final : public QObject
{
    Q_OBJECT

public:
    explicit HalfSecondTicker(QObject *parent = nullptr);
    ~HalfSecondTicker() override;

    // Starts afresh from the clock's phase, also when already running.
    void start();
    void stop();
    bool isActive() const noexcept { return m_active; }
    // Milliseconds until the next tick; -1 while stopped.
    int remainingTime() const;
    // Asked before each tick is scheduled; without one, every half second.
    void setNeed(std::function<TickNeed(const QDateTime &now)> need);
    // The host's need changed: the next tick is scheduled afresh from now, never later
    // than it was (nothing while stopped).
    void replan();
    // Whether the next tick is further away than one interval.
    bool isAsleep() const noexcept { return m_active && m_asleep; }
    // The single-shot timer that carries each tick, the ticker's child: hosts and tests
    // look at it (and deliver its timeout) as at any Qt timer.
    QTimer *timer() const noexcept { return m_timer; }

Q_SIGNALS:
    void tick();
    // The next tick is scheduled, in msUntilTick milliseconds: what simulations that
    // deliver the timer themselves go by.
    void scheduled(int msUntilTick);

private:
    void scheduleNext();
    void wallClockChanged();
    int plannedMs(const QDateTime &now) const;
    void startIn(int ms, const QDateTime &now);

    QTimer *m_timer;
    // The wall-clock moment the next tick is planned for.
    QDateTime m_plannedAt;
    std::function<TickNeed(const QDateTime &now)> m_need;
    bool m_active = false;
    bool m_asleep = false;
};

} // namespace quartzel
