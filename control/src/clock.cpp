#include "quartzel/clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <ctime>

#include <sys/timerfd.h>
#include <unistd.h>

namespace quartzel {

namespace {
std::atomic<const ClockSource *> g_source{nullptr};
QPointer<ClockWatch> g_watch;

constexpr auto ZoneFile = "/etc/localtime";
constexpr auto ZoneFolder = "/etc";
// The timerfd only has to stay armed; its expiry lies this far ahead and is re-armed if
// it ever comes.
constexpr time_t FarAheadS = 10 * 365 * 24 * 3600;

// The zone file's link target and bytes: a zone set with timedatectl replaces the link,
// one copied in place changes the bytes.
QByteArray zoneIdentity()
{
    QFile file(QString::fromLatin1(ZoneFile));
    QByteArray identity = file.symLinkTarget().toUtf8();
    identity += '\n';
    if (file.open(QIODevice::ReadOnly))
        identity += file.read(1 << 20);
    return identity;
}
} // namespace

ClockSource::~ClockSource() = default;

QDateTime currentDateTime()
{
    if (const ClockSource *s = g_source.load(std::memory_order_acquire))
        return s->now();
    return QDateTime::currentDateTime();
}

void setClockSource(const ClockSource *source)
{
    g_source.store(source, std::memory_order_release);
}

ClockWatch *ClockWatch::instance()
{
    if (!g_watch)
        g_watch = new ClockWatch(QCoreApplication::instance());
    return g_watch;
}

ClockWatch::ClockWatch(QObject *parent)
    : QObject(parent)
{
    m_timerFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd >= 0) {
        rearm();
        auto *notifier = new QSocketNotifier(qintptr(m_timerFd), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &ClockWatch::timerReadable);
    }
    m_zone = zoneIdentity();
    auto *files = new QFileSystemWatcher(this);
    files->addPath(QString::fromLatin1(ZoneFolder));
    files->addPath(QString::fromLatin1(ZoneFile));
    connect(files, &QFileSystemWatcher::directoryChanged, this, &ClockWatch::zoneMayHaveChanged);
    connect(files, &QFileSystemWatcher::fileChanged, this, [this, files] {
        // A replaced file is no longer watched; the new one is.
        files->addPath(QString::fromLatin1(ZoneFile));
        zoneMayHaveChanged();
    });
}

ClockWatch::~ClockWatch()
{
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

void ClockWatch::announce()
{
    Q_EMIT clockChanged();
}

void ClockWatch::rearm()
{
    itimerspec spec{};
    spec.it_value.tv_sec = ::time(nullptr) + FarAheadS;
    ::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
}

void ClockWatch::timerReadable()
{
    quint64 expirations = 0;
    const ssize_t n = ::read(m_timerFd, &expirations, sizeof expirations);
    if (n < 0 && errno == EAGAIN)
        return;
    // ECANCELED: the wall clock was set or the machine resumed. A cancelled timer stays
    // cancelled until it is armed again.
    const bool changed = n < 0 && errno == ECANCELED;
    rearm();
    if (changed)
        announce();
}

void ClockWatch::zoneMayHaveChanged()
{
    QByteArray zone = zoneIdentity();
    if (zone == m_zone)
        return;
    m_zone = std::move(zone);
    announce();
}

} // namespace quartzel
