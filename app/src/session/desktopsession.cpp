#include "desktopsession.h"

#include "belvaneservice.h"
#include "desktopnotifications.h"
#include "sleepwatcher.h"

namespace belvane {

namespace {

QString count(qint64 n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

QString lateNote(qint64 lateMs)
{
    const qint64 seconds = lateMs / 1000;
    if (seconds < 1)
        return {};
    const qint64 minutes = seconds / 60;
    const qint64 rest = seconds % 60;
    QString text = QStringLiteral("Late by ");
    if (minutes > 0)
        text += count(minutes, "minute", "minutes");
    if (minutes > 0 && rest > 0)
        text += QLatin1Char(' ');
    if (rest > 0)
        text += count(rest, "second", "seconds");
    return text;
}

QString missedAlarmSummary(const QString &dueText)
{
    return QStringLiteral("Missed alarm at ") + dueText;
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
    connect(m_sleep, &SleepWatcher::prepareForSleep, this,
            [this](bool goingToSleep) { m_detector.prepareForSleep(goingToSleep); });
}

DesktopSession::~DesktopSession() = default;

void DesktopSession::alarmWentOff(const QString &dueText, qint64 lateMs, const QString &message)
{
    if (m_service)
        m_service->announceAlarm(dueText, int(lateMs / 1000));
    QString body = message;
    const QString late = lateNote(lateMs);
    if (!late.isEmpty())
        body += (body.isEmpty() ? QString() : QStringLiteral("\n")) + late;
    m_alarmSummary = QStringLiteral("Alarm at ") + dueText;
    m_alarmBody = body;
    m_notifications->showAlarm(m_alarmSummary, m_alarmBody);
}

void DesktopSession::alarmAnswered()
{
    m_notifications->closeAlarm();
}

void DesktopSession::remindAlarm()
{
    if (!m_alarmSummary.isEmpty())
        m_notifications->showAlarm(m_alarmSummary, m_alarmBody);
}

void DesktopSession::keptRunning(const QString &alarmTime)
{
    m_notifications->showKeptRunning(
        QStringLiteral("Belvane keeps running"),
        QStringLiteral("It rings at %1. Start Belvane again to show its window.").arg(alarmTime));
}

void DesktopSession::reportMissed(const QString &dueText)
{
    m_notifications->showMissed(missedAlarmSummary(dueText),
                                QStringLiteral("The computer was asleep or busy when the alarm was due."));
}

} // namespace belvane
