#include "quartzel/tickschedule.h"

#include "quartzel/clock.h"

#include "wallclockwatch.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace quartzel {

int msUntilNextMinute(const QTime &now)
{
    constexpr int MinuteMs = 60'000;
    const int intoMinute = now.second() * 1000 + now.msec();
    return MinuteMs - ((intoMinute - TickPhaseMs) % MinuteMs + MinuteMs) % MinuteMs;
}

QDateTime dueThisMinute(const QDateTime &now, const QTime &second)
{
    const QTime t = now.time();
    if (!second.isValid() || second.hour() != t.hour() || second.minute() != t.minute() || second.second() <= t.second())
        return {};
    return now.addMSecs(qint64(second.second() - t.second()) * 1000 - t.msec());
}

HalfSecondTicker::HalfSecondTicker(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        QPointer<HalfSecondTicker> alive(this);
        Q_EMIT tick();
        // The handler may have destroyed the ticker, stopped it, or restarted it.
        if (alive && m_active && !m_timer->isActive())
            scheduleNext();
    });
    if (WallClockWatch *watch = WallClockWatch::instance())
        connect(watch, &WallClockWatch::changed, this, &HalfSecondTicker::wallClockChanged);
}

HalfSecondTicker::~HalfSecondTicker() = default;

void HalfSecondTicker::start()
{
    m_active = true;
    scheduleNext();
}

void HalfSecondTicker::stop()
{
    m_active = false;
    m_timer->stop();
}

int HalfSecondTicker::remainingTime() const
{
    return m_active ? m_timer->remainingTime() : -1;
}

void HalfSecondTicker::setNeed(std::function<TickNeed(const QDateTime &now)> need)
{
    m_need = std::move(need);
}

// Only ever sooner: a tick already planned still comes, even one due a moment ago that the
// event loop has not delivered yet (a full hour, when a setter runs in its first
// milliseconds); one more tick than needed costs nothing.
void HalfSecondTicker::replan()
{
    if (!m_active)
        return;
    const QDateTime now = currentDateTime();
    int ms = plannedMs(now);
    if (m_plannedAt.isValid() && now.isValid())
        ms = int(std::clamp<qint64>(now.msecsTo(m_plannedAt), 0, ms));
    startIn(ms, now);
}

// What the sleep was planned from no longer holds: the tick comes at once, and plans anew.
void HalfSecondTicker::wallClockChanged()
{
    if (!m_active)
        return;
    startIn(0, currentDateTime());
}

void HalfSecondTicker::scheduleNext()
{
    const QDateTime now = currentDateTime();
    startIn(plannedMs(now), now);
}

void HalfSecondTicker::startIn(int ms, const QDateTime &now)
{
    m_asleep = ms > TickIntervalMs;
    m_plannedAt = now.isValid() ? now.addMSecs(ms) : QDateTime();
    m_timer->start(ms);
    Q_EMIT scheduled(ms);
}

int HalfSecondTicker::plannedMs(const QDateTime &now) const
{
    const QTime time = now.time();
    // A clock source that fails gives no phase to keep; the interval alone stands.
    int ms = time.isValid() ? msUntilNextTick(time.msec()) : TickIntervalMs;
    if (m_need && time.isValid()) {
        const TickNeed need = m_need(now);
        if (!need.everyHalfSecond) {
            ms = msUntilNextMinute(time);
            if (need.dueAt.isValid()) {
                const qint64 untilDue = now.msecsTo(need.dueAt) + TickPhaseMs;
                if (untilDue >= 1 && untilDue < ms)
                    ms = int(untilDue);
            }
        }
    }
    return ms;
}

} // namespace quartzel
