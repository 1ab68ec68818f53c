#include "quartzel/tickschedule.h"

#include "quartzel/clock.h"

#include <QPointer>
#include <QTimer>

namespace quartzel {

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

void HalfSecondTicker::scheduleNext()
{
    // A clock source that fails gives no phase to keep; the interval alone stands.
    const QTime now = currentDateTime().time();
    m_timer->start(now.isValid() ? msUntilNextTick(now.msec()) : TickIntervalMs);
}

} // namespace quartzel
