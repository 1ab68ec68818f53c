#include "tickschedule.h"

#include "quartzel/clock.h"

namespace quartzel {

HalfSecondTicker::HalfSecondTicker(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        Q_EMIT tick();
        // The handler may have stopped the ticker, or restarted it.
        if (m_active && !m_timer.isActive())
            scheduleNext();
    });
}

void HalfSecondTicker::start()
{
    m_active = true;
    scheduleNext();
}

void HalfSecondTicker::stop()
{
    m_active = false;
    m_timer.stop();
}

int HalfSecondTicker::remainingTime() const
{
    return m_active ? m_timer.remainingTime() : -1;
}

void HalfSecondTicker::scheduleNext()
{
    // A clock source that fails gives no phase to keep; the interval alone stands.
    const QTime now = currentDateTime().time();
    m_timer.start(now.isValid() ? msUntilNextTick(now.msec()) : TickIntervalMs);
}

} // namespace quartzel
