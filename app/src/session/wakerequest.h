#pragma once

#include "missedalarms.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QObject>
#include <QSocketNotifier>

#include <optional>

namespace belvane {

// How long before the alarm the computer is woken: time for the system to resume and the
// program to run its tick before the alarm second.
inline constexpr qint64 WakeLeadSeconds = 60;

// The moment to wake the computer for the schedule's next due alarm, WakeLeadSeconds
// before it, strictly after now; nullopt when the alarm is off, has no day or no valid
// time. An alarm due within the lead is left to the running machine, and the wake is
// for the one after it.
std::optional<QDateTime> wakeMoment(const AlarmSchedule &schedule, const QDateTime &now);

// The program's side of the system's wake helper (org.belvane.WakeHelper on the system
// bus): asks it to wake the computer at a moment, or to drop the wake, and tells when it
// refuses. Asks only when the wanted wake differs from the last one asked for; before the
// first request nothing is asked, so a program whose user never wants a wake never
// starts the helper.
class WakeRequester final : public QObject
{
    Q_OBJECT

public:
    explicit WakeRequester(const QDBusConnection &systemBus, QObject *parent = nullptr);

    // The wake wanted now: a moment, or none (the wake is dropped).
    void request(const std::optional<QDateTime> &wake);

    // Why the system refused last, in a few words ("no wake helper installed");
    // empty once a wake was set or dropped.
    QString refusal() const { return m_refusal; }

Q_SIGNALS:
    // The system refused, for a reason other than the last refusal's.
    void refused(const QString &reason);
    // The helper set or dropped the wake as asked.
    void answered();

private:
    void send(const std::optional<qint64> &unixTime);

    QDBusConnection m_bus;
    // What was last asked for: unset before the first request, then a time or none.
    std::optional<std::optional<qint64>> m_asked;
    QString m_refusal;
};

// Tells when a span of time has passed, counting the time the machine slept (a timer on
// CLOCK_BOOTTIME, which fires as soon as the machine is up past its end), and when the
// wall clock is set (by hand, by time synchronisation: a timer on CLOCK_REALTIME that the
// kernel cancels when the clock is set). The span is measured from now on the program's
// clock seam, so a wall clock moved in a test or by faketime never makes it spin.
class WallClockWatch final : public QObject
{
    Q_OBJECT

public:
    explicit WallClockWatch(QObject *parent = nullptr);
    ~WallClockWatch() override;

    // Watches for msFromNow to pass (and for the clock being set) until the next arm or
    // disarm.
    void arm(qint64 msFromNow);
    void disarm();

Q_SIGNALS:
    // The span has passed, or the clock was set.
    void changed();

private:
    void fired(int fd);

    int m_elapsed = -1;
    int m_clockSet = -1;
};

} // namespace belvane
