/*
 * Reads the current time through a replaceable clock source, and falls back to the system clock
 * while none is installed.
 */
#include "quartzel/clock.h"

#include <atomic>

namespace quartzel {

namespace {
std::atomic<const ClockSource *> g_source{nullptr};
}

ClockSource::~ClockSource() = default;

QDateTime currentDateTime()
{
    if (const ClockSource *s = g_source.load(std::memory_order_acquire))
        return s->now();
    return QDateTime::currentDateTime();
}

// Passing null restores the system clock.
void setClockSource(const ClockSource *source)
{
    g_source.store(source, std::memory_order_release);
}

} // namespace quartzel
