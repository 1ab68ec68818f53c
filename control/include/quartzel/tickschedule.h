#pragma once

#include "quartzel_export.h"

#include <QObject>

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

// A half-second timer in phase with the wall clock, as quartzel::currentDateTime() reads
// it: every timeout is scheduled afresh from the clock, so a clock that drifts from the
// timers' monotonic clock, is set, or sleeps with the machine, or a slow handler, never
// leaves the ticks out of phase for more than one tick. It never sleeps longer than one
// interval, so a wall clock moved in any direction is seen at the next tick. The widget
// and the Qt Quick item tick by it.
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
    // The single-shot timer that carries each tick, the ticker's child: hosts and tests
    // look at it (and deliver its timeout) as at any Qt timer.
    QTimer *timer() const noexcept { return m_timer; }

Q_SIGNALS:
    void tick();

private:
    void scheduleNext();

    QTimer *m_timer;
    bool m_active = false;
};

} // namespace quartzel
