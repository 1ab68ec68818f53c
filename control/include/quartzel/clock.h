#pragma once

#include "quartzel_export.h"

#include <QDateTime>
#include <QObject>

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

// Changes of the wall clock that a timer cannot see. Timers run on the monotonic clock, so
// a control that sleeps until its next event second would wake at the wrong moment after
// the wall clock was set by hand, after the machine slept, or after the local time zone
// changed. The watch tells of each such change with clockChanged(); every ticking control
// plans its next tick afresh then. It listens to the system itself: a CLOCK_REALTIME
// timerfd with TFD_TIMER_CANCEL_ON_SET (the kernel cancels it when the wall clock is set
// and when the machine resumes) and a watch on /etc/localtime. Hosts that hear of a
// change by other means (logind's PrepareForSleep, a TZ set in the program) and tests that
// move a ManualClock call announce().
//
// One instance per application, on its thread, made on first use; it ends with the
// application object.
class QUARTZEL_EXPORT ClockWatch final : public QObject
{
    Q_OBJECT

public:
    static ClockWatch *instance();
    ~ClockWatch() override;

    // Emits clockChanged().
    void announce();

Q_SIGNALS:
    void clockChanged();

private:
    explicit ClockWatch(QObject *parent);
    void rearm();
    void timerReadable();
    void zoneMayHaveChanged();

    int m_timerFd = -1;
    QByteArray m_zone;
};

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
