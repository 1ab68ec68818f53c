#include "missedalarms.h"

#include "elapsedclocks.h"

#include <quartzel/clock.h>

#include <cstdlib>

namespace belvane {

namespace {

constexpr int DayS = 24 * 60 * 60;
constexpr qint64 DayMs = qint64(DayS) * 1000;
// The most a change of the clocks moves the clock face, with room to spare: an alarm
// farther than this from the face's time (and the span looked at) cannot be due.
constexpr qint64 FaceMarginS = 3 * 60 * 60;
// Only the latest due moment in a gap matters, and an alarm active on any day has one in
// every week: older days need no look.
constexpr int DaysLookedBack = 8;

QDateTime local(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

int offsetAt(qint64 ms)
{
    return local(ms).offsetFromUtc();
}

qint64 wholeSecond(qint64 ms)
{
    return ms - ((ms % 1000) + 1000) % 1000;
}

// Seconds forward on the 24-hour clock face from `from` to `to`: 0 to a day less a second.
int secondsAheadOnFace(const QTime &from, const QTime &to)
{
    return (from.secsTo(to) % DayS + DayS) % DayS;
}

bool activeOn(const AlarmSchedule &schedule, const QDate &date)
{
    // QDate counts Monday 1 .. Sunday 7; the schedule starts on Sunday.
    return schedule.days[std::size_t(date.dayOfWeek() % 7)];
}

} // namespace

QDateTime dueMoment(const QDate &date, const QTime &time)
{
    const QTime second(time.hour(), time.minute(), time.second());
    // The wall-clock reading taken as if it were UTC; the real moment lies one of the
    // zone's offsets of that day away.
    const qint64 naive = QDateTime(date, second, Qt::UTC).toMSecsSinceEpoch();
    const qint64 before = offsetAt(naive - DayMs) * qint64(1000);
    const qint64 after = offsetAt(naive + DayMs) * qint64(1000);
    std::optional<qint64> earliest;
    for (qint64 offset : {before, after}) {
        const qint64 candidate = naive - offset;
        const QDateTime shown = local(candidate);
        if (shown.date() == date && shown.time() == second && (!earliest || candidate < *earliest))
            earliest = candidate;
    }
    if (earliest)
        return local(*earliest);
    if (before == after)
        return QDateTime(date, second, Qt::LocalTime);
    // The time falls into a gap: the change happens between these two moments, and the
    // first second on the new offset is the first second after the gap.
    qint64 lo = naive - std::max(before, after);
    qint64 hi = naive - std::min(before, after);
    const int newOffset = offsetAt(hi);
    while (hi - lo > 1000) {
        const qint64 mid = wholeSecond(lo + (hi - lo) / 2);
        if (mid <= lo)
            break;
        (offsetAt(mid) == newOffset ? hi : lo) = mid;
    }
    return local(hi);
}

bool alarmDueWithin(const AlarmSchedule &schedule, const QDateTime &now, qint64 withinMs)
{
    if (!schedule.enabled || !schedule.time.isValid())
        return false;
    // Asked every tick: most of the day the alarm is hours away on the clock face, which
    // needs no due moment worked out.
    const QDateTime local = now.toLocalTime();
    if (secondsAheadOnFace(local.time(), schedule.time) > withinMs / 1000 + FaceMarginS)
        return false;
    // Today's alarm, or, late in the evening, tomorrow's.
    const QDate today = local.date();
    for (const QDate &day : {today, today.addDays(1)}) {
        if (!activeOn(schedule, day))
            continue;
        const qint64 ahead = now.msecsTo(dueMoment(day, schedule.time));
        if (ahead > 0 && ahead <= withinMs)
            return true;
    }
    return false;
}

TickGap MissedAlarmDetector::classify(const Sample &now) const
{
    const qint64 wall = now.wallMs - m_previous->wallMs;
    const qint64 boot = now.boottimeMs - m_previous->boottimeMs;
    const qint64 mono = now.monotonicMs - m_previous->monotonicMs;
    const bool slept = m_sleeping || m_wokeSinceTick;
    if (std::llabs(wall - boot) > ToleranceMs)
        return slept && wall > 0 ? TickGap::Suspended : TickGap::ClockSet;
    if (boot - mono > ToleranceMs || (slept && wall > StallMs))
        return TickGap::Suspended;
    return wall > StallMs ? TickGap::Stalled : TickGap::Regular;
}

OverdueAlarm MissedAlarmDetector::tick(const AlarmSchedule &schedule)
{
    const ElapsedClocks &clocks = elapsedClocks();
    return observe(quartzel::currentDateTime(), clocks.monotonicMs(), clocks.boottimeMs(),
                   schedule);
}

OverdueAlarm MissedAlarmDetector::observe(const QDateTime &wall, qint64 monotonicMs,
                                          qint64 boottimeMs, const AlarmSchedule &schedule)
{
    const Sample now{wall.toMSecsSinceEpoch(), monotonicMs, boottimeMs};
    const std::optional<Sample> previous = m_previous;
    m_lastGap = previous ? classify(now) : TickGap::First;
    m_previous = now;
    m_wokeSinceTick = false;

    if (m_lastGap == TickGap::First || m_lastGap == TickGap::ClockSet || !schedule.enabled
        || !schedule.time.isValid())
        return {};

    // Due moments after the previous tick's second and up to this tick's second had no
    // tick of their own, except this second when the clock control sees the alarm time in
    // it and raises the alarm itself.
    const qint64 fromMs = wholeSecond(previous->wallMs);
    const qint64 toMs = wholeSecond(now.wallMs);
    const QDateTime nowLocal = local(now.wallMs);
    // Nearly every tick comes half a second after the one before, with the alarm hours
    // away on the clock face: no due moment lies between the two, and working one out
    // costs several time-zone look-ups a tick. A change of the clocks moves the face by
    // a few hours at most, and the span's own length is allowed for.
    const qint64 spanS = (toMs - fromMs) / 1000;
    if (spanS < FaceMarginS) {
        const int ahead = secondsAheadOnFace(nowLocal.time(), schedule.time);
        const int behind = secondsAheadOnFace(schedule.time, nowLocal.time());
        if (behind > spanS + FaceMarginS && ahead > FaceMarginS)
            return {};
    }
    const QDate today = nowLocal.date();
    const QDate firstDay = std::max(local(previous->wallMs).date(), today.addDays(-DaysLookedBack));
    for (QDate day = today; day >= firstDay; day = day.addDays(-1)) {
        const QDateTime due = dueMoment(day, schedule.time);
        const qint64 dueMs = due.toMSecsSinceEpoch();
        if (dueMs <= fromMs || dueMs > toMs || !activeOn(schedule, day))
            continue;
        if (dueMs == toMs && due.time() == QTime(schedule.time.hour(), schedule.time.minute(),
                                                 schedule.time.second()))
            return {};
        if (m_lastDueMs && dueMs <= *m_lastDueMs)
            return {};
        m_lastDueMs = dueMs;
        const qint64 late = now.wallMs - dueMs;
        return {late <= GoOffWithinMs ? OverdueAlarm::Action::GoOffNow
                                      : OverdueAlarm::Action::ReportMissed,
                due, late};
    }
    return {};
}

void MissedAlarmDetector::noteWentOff(const QDateTime &due)
{
    const qint64 dueMs = wholeSecond(due.toMSecsSinceEpoch());
    if (!m_lastDueMs || dueMs > *m_lastDueMs)
        m_lastDueMs = dueMs;
}

void MissedAlarmDetector::prepareForSleep(bool goingToSleep)
{
    if (!goingToSleep && m_sleeping)
        m_wokeSinceTick = true;
    m_sleeping = goingToSleep;
}

} // namespace belvane
