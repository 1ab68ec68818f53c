#include "quartzel/tickschedule.h"

#include "quartzel/clock.h"

#include "wallclockwatch.h"

#include <QPointer>
#include <QTimer>

namespace quartzel {

int msUntilNextMinute(const QTime &now)
{
    constexpr int MinuteMs = 60'000;
    const int intoMinute = now.second() * 1000 + now.msec();
    return MinuteMs - ((intoMinute - TickPhaseMs) % MinuteMs + MinuteMs) % MinuteMs;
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

void HalfSecondTicker::replan()
{
    if (m_active)
        scheduleNext();
}

// What the sleep was planned from no longer holds: the tick comes at once, and plans anew.
void HalfSecondTicker::wallClockChanged()
{
    if (!m_active)
        return;
    m_asleep = false;
    m_timer->start(0);
    Q_EMIT scheduled(0);
}

void HalfSecondTicker::scheduleNext()
{
    const QDateTime now = currentDateTime();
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
    m_asleep = ms > TickIntervalMs;
    m_timer->start(ms);
    Q_EMIT scheduled(ms);
}

} // namespace quartzel
