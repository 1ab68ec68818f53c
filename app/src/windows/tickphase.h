#pragma once

#include <QTimer>

#include <cstdlib>

namespace belvane {

// Whether a running timer of intervalMs expires together with one that has remainingMs to
// go. Timers started in one breath expire within a millisecond of each other; one already
// due but not yet delivered (remaining 0) is a whole interval ahead, still in phase.
inline bool sharesPhase(const QTimer &timer, int remainingMs, int intervalMs)
{
    if (!timer.isActive())
        return true;
    const int apart = std::abs(timer.remainingTime() - remainingMs) % intervalMs;
    return apart <= 1 || apart >= intervalMs - 1;
}

} // namespace belvane
