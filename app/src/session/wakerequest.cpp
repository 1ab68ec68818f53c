/*
 * Works out when the computer should wake for the next alarm, asks the system's wake helper over
 * the D-Bus system bus to set or drop that wake, and watches two kernel timers for a span passing
 * or the wall clock being set. wakeMoment feeds request(), and request() hands send() only a
 * wanted wake that differs from the last one asked for. send() sends the call without waiting. Its
 * reply lambda ignores answers made stale by a later request, and on a refusal it clears the
 * record of what was asked so the next request is sent again. WallClockWatch fires once per arm:
 * after changed() it stays disarmed until armed again.
 */
#include "wakerequest.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <cstdint>

#include <sys/timerfd.h>
#include <unistd.h>

namespace belvane {

namespace {

const QString HelperService = QStringLiteral("org.belvane.WakeHelper");

// Days to look ahead: every day of the week once, and today again a week on.
constexpr int DaysAhead = 8;

// Turns a D-Bus error into the few words refused() carries: the listed error names are grouped
// into three short reasons, and any other error keeps its own message.
QString reasonFor(const QDBusMessage &reply)
{
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
        || name == QLatin1String("org.freedesktop.DBus.Error.Spawn.ServiceNotFound"))
        return QStringLiteral("no wake helper installed");
    if (name == QLatin1String("org.belvane.WakeHelper.Error.NotAuthorized")
        || name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied"))
        return QStringLiteral("not allowed by the system");
    if (name == QLatin1String("org.belvane.WakeHelper.Error.NotSupported"))
        return QStringLiteral("the system cannot wake it");
    return reply.errorMessage();
}

} // namespace

std::optional<QDateTime> wakeMoment(const AlarmSchedule &schedule, const QDateTime &now)
{
    if (!schedule.enabled || !schedule.time.isValid())
        return std::nullopt;
    const QDate today = now.date();
    // ahead runs 0..DaysAhead inclusive. Example: alarm 07:00 today, now 06:59:30; today's wake of
    // 06:59:00 is not after now, so the next active day's wake is returned.
    for (int ahead = 0; ahead <= DaysAhead; ++ahead) {
        const QDate day = today.addDays(ahead);
        // Sunday first, as the alarm's day flags.
        if (!schedule.days[std::size_t(day.dayOfWeek() % 7)])
            continue;
        const QDateTime wake = dueMoment(day, schedule.time).addSecs(-WakeLeadSeconds);
        if (wake > now)
            return wake;
    }
    return std::nullopt;
}

WakeRequester::WakeRequester(const QDBusConnection &systemBus, QObject *parent)
    : QObject(parent)
    , m_bus(systemBus)
{
}

void WakeRequester::request(const std::optional<QDateTime> &wake)
{
    const std::optional<qint64> unixTime =
        wake ? std::optional<qint64>(wake->toSecsSinceEpoch()) : std::nullopt;
    // Nothing to drop before anything was asked.
    if (!m_asked && !unixTime)
        return;
    if (m_asked && *m_asked == unixTime)
        return;
    m_asked = unixTime;
    send(unixTime);
}

void WakeRequester::send(const std::optional<qint64> &unixTime)
{
    if (!m_bus.isConnected()) {
        // Stands in for a reply so this case goes through the same reason and dedup path; this
        // error name is not one reasonFor groups, so its message becomes the reason.
        QDBusMessage none = QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.NoServer"),
                                                      QStringLiteral("there is no system bus"));
        const QString reason = reasonFor(none);
        if (reason != m_refusal) {
            m_refusal = reason;
            emit refused(reason);
        }
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(HelperService, QStringLiteral("/org/belvane/WakeHelper"),
                                                       QStringLiteral("org.belvane.WakeHelper"),
                                                       unixTime ? QStringLiteral("SetWake") : QStringLiteral("ClearWake"));
    if (unixTime)
        call << qlonglong(*unixTime);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // unixTime is captured by value, so the lambda can tell whether m_asked still holds the moment
    // this call was made for.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, unixTime] {
        watcher->deleteLater();
        // An answer to a request that a later one replaced says nothing about the wake.
        if (!m_asked || *m_asked != unixTime)
            return;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage) {
            m_refusal.clear();
            emit answered();
            return;
        }
        // Asked again at the next update: a helper installed or allowed meanwhile then
        // takes it.
        m_asked.reset();
        const QString reason = reasonFor(reply);
        if (reason != m_refusal) {
            m_refusal = reason;
            emit refused(reason);
        }
    });
}

namespace {

// Makes a non-blocking timerfd on the clock and wakes the owner's event loop when it is readable.
// On failure it returns the negative fd with no notifier, and setTimer then ignores that fd. The
// notifier is a child of owner; the fd is closed by the destructor.
int watchFd(QObject *owner, int clock, const std::function<void(int)> &onFire)
{
    const int fd = ::timerfd_create(clock, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return fd;
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [fd, onFire] { onFire(fd); });
    return fd;
}

void setTimer(int fd, int flags, qint64 ms)
{
    if (fd < 0)
        return;
    // it_interval stays zero, so the timer is one-shot. Example: 1500 ms gives 1 s and 500000000
    // ns. A zero value disarms it.
    itimerspec spec{};
    spec.it_value.tv_sec = time_t(ms / 1000);
    spec.it_value.tv_nsec = long(ms % 1000) * 1000000L;
    ::timerfd_settime(fd, flags, &spec, nullptr);
}

// The clock-set timer waits for a moment that never comes; only its cancelling counts.
constexpr qint64 FarFutureMs = qint64(4102444800) * 1000; // 2100-01-01

} // namespace

WallClockWatch::WallClockWatch(QObject *parent) : QObject(parent)
{
    const auto onFire = [this](int fd) { fired(fd); };
    m_elapsed = watchFd(this, CLOCK_BOOTTIME, onFire);
    m_clockSet = watchFd(this, CLOCK_REALTIME, onFire);
}

WallClockWatch::~WallClockWatch()
{
    for (int fd : {m_elapsed, m_clockSet})
        if (fd >= 0)
            ::close(fd);
}

void WallClockWatch::arm(qint64 msFromNow)
{
    // A span of 0 would disarm the timer: the earliest is a millisecond on.
    setTimer(m_elapsed, 0, std::max<qint64>(msFromNow, 1));
    // TFD_TIMER_CANCEL_ON_SET makes the kernel cancel this absolute CLOCK_REALTIME timer when the
    // clock is set, and the next read then fails with ECANCELED.
    setTimer(m_clockSet, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, FarFutureMs);
}

void WallClockWatch::disarm()
{
    setTimer(m_elapsed, 0, 0);
    setTimer(m_clockSet, 0, 0);
}

void WallClockWatch::fired(int fd)
{
    // The read consumes the expiration so the notifier stops reporting the fd. EAGAIN means there
    // was nothing to read, which is not an event. A count, ECANCELED or any other result counts as
    // a change: both timers are disarmed and changed() is emitted once.
    std::uint64_t expirations = 0;
    // ECANCELED on the clock-set timer: the clock was set.
    const ssize_t n = ::read(fd, &expirations, sizeof expirations);
    if (n < 0 && errno == EAGAIN)
        return;
    disarm();
    emit changed();
}

} // namespace belvane
