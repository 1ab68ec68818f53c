/*
 * Passes the program's alarm events on to the session. alarmWentOff tells the bus service, when
 * there is one, and builds the notification from the message with the lateness note under it. It
 * keeps that summary and body so that remindAlarm can show the same notification again. The
 * notification's actions come back out as this class's own signals. logind's sleep signal goes
 * through prepareForSleep, which tells the missed-alarm detector before the program's clocks are
 * asked to plan afresh.
 */
#include "desktopsession.h"

#include "belvaneservice.h"
#include "desktopnotifications.h"
#include "sleepwatcher.h"

#include <quartzel/clock.h>

#include <QCoreApplication>

namespace belvane {

namespace {

// A count in the user's language, from the translation's plural forms. English has no
// translation file: an untranslated text says "1 second" and "3 seconds" as before.
QString counted(qint64 n, const QString &translated, const char *numerus, const char *one, const char *many)
{
    // Without a loaded translation, translate returns the source text with %n filled in. Only then
    // is the English word picked by count: for n = 3, "%n minute(s)" becomes "3 minute(s)", which
    // matches, so the result is "3 minutes".
    if (translated != QString::fromLatin1(numerus).replace(QLatin1String("%n"), QString::number(n)))
        return translated;
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

QString lateNote(qint64 lateMs)
{
    // Milliseconds are cut down to whole seconds, so 999 ms gives an empty note and 250500 ms
    // gives 4 minutes and 10 seconds.
    const qint64 seconds = lateMs / 1000;
    if (seconds < 1)
        return {};
    const qint64 minutes = seconds / 60;
    const qint64 rest = seconds % 60;
    QString span;
    if (minutes > 0)
        span += counted(minutes,
                        QCoreApplication::translate("belvane::DesktopSession", "%n minute(s)", nullptr, int(minutes)),
                        "%n minute(s)", "minute", "minutes");
    // The space only joins two parts: 60 seconds gives "1 minute" alone, with no seconds part.
    if (minutes > 0 && rest > 0)
        span += QLatin1Char(' ');
    if (rest > 0)
        span += counted(rest,
                        QCoreApplication::translate("belvane::DesktopSession", "%n second(s)", nullptr, int(rest)),
                        "%n second(s)", "second", "seconds");
    //: How late the alarm went off; %1 is "4 minutes 10 seconds"
    return QCoreApplication::translate("belvane::DesktopSession", "Late by %1").arg(span);
}

QString missedAlarmSummary(const QString &dueText)
{
    //: The notification's title; %1 is the alarm's time of day
    return QCoreApplication::translate("belvane::DesktopSession", "Missed alarm at %1").arg(dueText);
}

DesktopSession::DesktopSession(BelvaneService *service, const QDBusConnection &sessionBus,
                               const QDBusConnection &systemBus, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_notifications(new DesktopNotifications(sessionBus, this))
    , m_sleep(new SleepWatcher(systemBus, this))
{
    connect(m_notifications, &DesktopNotifications::stopRequested, this, &DesktopSession::stopRequested);
    connect(m_notifications, &DesktopNotifications::sleepRequested, this, &DesktopSession::sleepRequested);
    connect(m_notifications, &DesktopNotifications::quitRequested, this, &DesktopSession::quitRequested);
    connect(m_sleep, &SleepWatcher::prepareForSleep, this, &DesktopSession::prepareForSleep);
}

void DesktopSession::prepareForSleep(bool goingToSleep)
{
    m_detector.prepareForSleep(goingToSleep);
    // Only waking calls for the announcement, since the timers stood still during sleep while the
    // wall clock ran on.
    if (!goingToSleep)
        quartzel::announceWallClockChange();
}

DesktopSession::~DesktopSession() = default;

void DesktopSession::alarmWentOff(const QString &dueText, qint64 lateMs, const QString &message)
{
    // The bus gets the lateness in whole seconds, truncated, so 1999 ms is sent as 1.
    if (m_service)
        m_service->announceAlarm(dueText, int(lateMs / 1000));
    QString body = message;
    const QString late = lateNote(lateMs);
    if (!late.isEmpty())
        body += (body.isEmpty() ? QString() : QStringLiteral("\n")) + late;
    //: The notification's title; %1 is the alarm's time of day
    m_alarmSummary = QCoreApplication::translate("belvane::DesktopSession", "Alarm at %1").arg(dueText);
    // Both texts are kept for remindAlarm, which shows them unchanged.
    m_alarmBody = body;
    m_notifications->showAlarm(m_alarmSummary, m_alarmBody);
}

void DesktopSession::alarmAnswered()
{
    m_notifications->closeAlarm();
}

void DesktopSession::remindAlarm()
{
    // An empty summary means no alarm has gone off through this object yet, so there is nothing to
    // remind of.
    if (!m_alarmSummary.isEmpty())
        m_notifications->showAlarm(m_alarmSummary, m_alarmBody);
}

void DesktopSession::keptRunning(const QString &alarmTime)
{
    m_notifications->showKeptRunning(
        QCoreApplication::translate("belvane::DesktopSession", "Belvane keeps running"),
        QCoreApplication::translate("belvane::DesktopSession", "It rings at %1. Start Belvane again to show its window.").arg(alarmTime));
}

void DesktopSession::reportMissed(const QString &dueText)
{
    m_notifications->showMissed(missedAlarmSummary(dueText),
                                QCoreApplication::translate("belvane::DesktopSession", "The computer was asleep or busy when the alarm was due."));
}

} // namespace belvane
