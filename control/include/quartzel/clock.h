#pragma once

#include "quartzel_export.h"

#include <QDateTime>

namespace quartzel {

// The one place the control and its hosts read the wall clock. Tests (and hosts that
// want another notion of "now") install their own source; nullptr restores the system clock.
class QUARTZEL_EXPORT ClockSource
{
public:
    virtual ~ClockSource();
    virtual QDateTime now() const = 0;
};

// Local date and time from the installed source, or from the system clock.
QUARTZEL_EXPORT QDateTime currentDateTime();

// Installs a source; the caller keeps ownership and must reset it before destroying it.
QUARTZEL_EXPORT void setClockSource(const ClockSource *source);

// The wall clock or the time zone changed: every clock of the process that sleeps between
// the seconds it needs (a control nobody sees) ticks at once and plans afresh. The library
// hears by itself of the system clock set by hand and of a new /etc/localtime; a host
// says so here for what only it hears of (logind's word that the machine woke up), and
// whoever installs a clock source says so when that source jumps.
QUARTZEL_EXPORT void announceWallClockChange();

// A settable clock for tests and simulations: holds a time until told otherwise.
class QUARTZEL_EXPORT ManualClock final : public ClockSource
{
public:
    explicit ManualClock(const QDateTime &start) : m_now(start) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &t) { m_now = t; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }

private:
    QDateTime m_now;
};

// RAII: installs a source for the lifetime of the guard.
class ScopedClockSource
{
public:
    explicit ScopedClockSource(const ClockSource *source) { setClockSource(source); }
    ~ScopedClockSource() { setClockSource(nullptr); }
    ScopedClockSource(const ScopedClockSource &) = delete;
    ScopedClockSource &operator=(const ScopedClockSource &) = delete;
};

} // namespace quartzel
