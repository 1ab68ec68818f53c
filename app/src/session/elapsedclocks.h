#pragma once

#include <QtGlobal>

namespace belvane {

// The two clocks beside the wall clock that tell how much time really went by between two
// ticks: the monotonic clock stands still while the machine sleeps, the boot-time clock
// runs on through a suspend; neither follows a wall clock that is set by hand. The wall
// clock itself comes through the one clock seam (quartzel::currentDateTime()).
class ElapsedClocks
{
public:
    virtual ~ElapsedClocks() = default;
    virtual qint64 monotonicMs() const = 0;
    virtual qint64 boottimeMs() const = 0;
};

// The installed clocks, or CLOCK_MONOTONIC and CLOCK_BOOTTIME of the system.
const ElapsedClocks &elapsedClocks();
// The caller keeps ownership; nullptr restores the system's clocks.
void setElapsedClocks(const ElapsedClocks *clocks);

// A pair of clocks that move only when told: tests and simulations move them together
// with a quartzel::ManualClock.
class ManualElapsedClocks final : public ElapsedClocks
{
public:
    qint64 monotonicMs() const override { return m_monotonic; }
    qint64 boottimeMs() const override { return m_boottime; }
    // Time that went by with the machine awake (a tick, a stall): both clocks run.
    void run(qint64 ms)
    {
        m_monotonic += ms;
        m_boottime += ms;
    }
    // Time that went by with the machine asleep: only the boot-time clock runs.
    void sleep(qint64 ms) { m_boottime += ms; }

private:
    qint64 m_monotonic = 1'000'000;
    qint64 m_boottime = 1'000'000;
};

// RAII: installs clocks for the lifetime of the guard.
class ScopedElapsedClocks
{
public:
    explicit ScopedElapsedClocks(const ElapsedClocks *clocks) { setElapsedClocks(clocks); }
    ~ScopedElapsedClocks() { setElapsedClocks(nullptr); }
    ScopedElapsedClocks(const ScopedElapsedClocks &) = delete;
    ScopedElapsedClocks &operator=(const ScopedElapsedClocks &) = delete;
};

} // namespace belvane
