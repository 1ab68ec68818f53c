#include "wallclockwatch.h"

#include "quartzel/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

namespace quartzel {

namespace {
const QString ZoneFolder = QStringLiteral("/etc");
const QString ZoneFile = QStringLiteral("/etc/localtime");
} // namespace

WallClockWatch *WallClockWatch::instance()
{
    static QPointer<WallClockWatch> watch;
    if (!watch && QCoreApplication::instance())
        watch = new WallClockWatch(QCoreApplication::instance());
    return watch;
}

WallClockWatch::WallClockWatch(QObject *parent)
    : QObject(parent)
{
    m_timerFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd >= 0 && armClockSetWatch()) {
        m_clockSet = new QSocketNotifier(m_timerFd, QSocketNotifier::Read, this);
        connect(m_clockSet, &QSocketNotifier::activated, this, &WallClockWatch::clockSetNotified);
    }
    m_zoneState = zoneState();
    m_zone = new QFileSystemWatcher(this);
    if (m_zone->addPath(ZoneFolder))
        connect(m_zone, &QFileSystemWatcher::directoryChanged, this, &WallClockWatch::zoneFolderChanged);
}

WallClockWatch::~WallClockWatch()
{
    delete m_clockSet;
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

// A timer that never expires: the end of time, as far as time_t goes. The kernel cancels
// it, and says so by ECANCELED, whenever CLOCK_REALTIME is set.
bool WallClockWatch::armClockSetWatch()
{
    itimerspec never{};
    never.it_value.tv_sec = std::numeric_limits<time_t>::max();
    return ::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr) == 0;
}

void WallClockWatch::clockSetNotified()
{
    std::uint64_t expirations = 0;
    const ssize_t n = ::read(m_timerFd, &expirations, sizeof expirations);
    if (n < 0 && errno == ECANCELED) {
        if (!armClockSetWatch())
            m_clockSet->setEnabled(false);
        Q_EMIT changed();
        return;
    }
    // An expiry of a timer set to the end of time comes only from a clock that is not the
    // kernel's own (a preloaded library that fakes time): it would come back at once, so
    // the watch stops.
    if (n >= 0)
        m_clockSet->setEnabled(false);
}

// The zone is the file /etc/localtime names (a link into the zone database, as a rule):
// its target, size and time together say whether it is another one now.
QString WallClockWatch::zoneState() const
{
    const QFileInfo zone(ZoneFile);
    return zone.symLinkTarget() + QLatin1Char('|') + QString::number(zone.size()) + QLatin1Char('|')
           + QString::number(zone.lastModified().toMSecsSinceEpoch());
}

void WallClockWatch::zoneFolderChanged()
{
    QString now = zoneState();
    if (now == m_zoneState)
        return;
    m_zoneState = std::move(now);
    Q_EMIT changed();
}

void announceWallClockChange()
{
    if (WallClockWatch *watch = WallClockWatch::instance())
        watch->announce();
}

} // namespace quartzel
