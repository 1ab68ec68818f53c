#include "desktopnotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace belvane {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

constexpr uchar UrgencyNormal = 1;
constexpr uchar UrgencyCritical = 2;
// A notification that never expires by itself.
constexpr int NeverExpires = 0;
constexpr int ServerDefaultExpiry = -1;

QDBusMessage method(const char *name)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, QLatin1String(name));
}

} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint,QString)));
    m_bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint,uint)));
    // Servers that read markup in the body need the message's "<" and "&" escaped; the
    // others would show the escapes.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(method("GetCapabilities")), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isValid())
            m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        w->deleteLater();
    });
}

DesktopNotifications::~DesktopNotifications()
{
    // A resident alarm notification must not outlive the program that answers its actions.
    closeAlarm();
}

QString DesktopNotifications::bodyText(const QString &plain) const
{
    return m_bodyMarkup ? plain.toHtmlEscaped() : plain;
}

void DesktopNotifications::notify(Shown &shown, const QString &summary, const QString &body,
                                  Kind kind)
{
    if (!m_bus.isConnected())
        return;
    // The server has not answered the last one yet: without its id a second call would
    // open a second notification instead of replacing the first.
    if (shown.pending) {
        shown.wanted = true;
        return;
    }
    QStringList actions;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("belvane"));
    int expires = NeverExpires;
    if (kind == Kind::KeptRunning) {
        // A word in passing: normal urgency, gone after the server's usual time.
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue(UrgencyNormal));
        actions << QLatin1String(QuitAction) << tr("Quit");
        expires = ServerDefaultExpiry;
    } else {
        hints.insert(QStringLiteral("resident"), true);
        // Critical: a server keeps a critical notification until the user closes it, where
        // it would let a normal one time out.
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue(UrgencyCritical));
    }
    if (kind == Kind::Alarm)
        //: The notification's buttons, as the alarm window's Ok and Sleep
        actions << QLatin1String(StopAction) << tr("Stop") << QLatin1String(SleepAction) << tr("Sleep");
    QDBusMessage call = method("Notify");
    call << QStringLiteral("Belvane") << shown.id << QStringLiteral("belvane") << summary
         << bodyText(body) << actions << hints << expires;
    shown.wanted = true;
    shown.pending = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, &shown](QDBusPendingCallWatcher *w) {
                const QDBusPendingReply<uint> reply = *w;
                w->deleteLater();
                shown.pending = false;
                if (!reply.isValid()) {
                    shown = {};
                    return;
                }
                shown.id = reply.value();
                // Closed while the server was still answering.
                if (!shown.wanted) {
                    closeOnServer(shown.id);
                    shown.id = 0;
                }
            });
}

void DesktopNotifications::showAlarm(const QString &summary, const QString &body)
{
    notify(m_alarm, summary, body, Kind::Alarm);
}

void DesktopNotifications::showMissed(const QString &summary, const QString &body)
{
    notify(m_missed, summary, body, Kind::Missed);
}

void DesktopNotifications::showKeptRunning(const QString &summary, const QString &body)
{
    notify(m_keptRunning, summary, body, Kind::KeptRunning);
}

void DesktopNotifications::closeAlarm()
{
    if (!m_alarm.wanted)
        return;
    m_alarm.wanted = false;
    if (m_alarm.pending)
        return;
    closeOnServer(m_alarm.id);
    m_alarm.id = 0;
}

void DesktopNotifications::closeOnServer(uint id)
{
    if (id == 0 || !m_bus.isConnected())
        return;
    QDBusMessage call = method("CloseNotification");
    call << id;
    m_bus.asyncCall(call);
}

void DesktopNotifications::onActionInvoked(uint id, const QString &actionKey)
{
    if (id != 0 && id == m_keptRunning.id && m_keptRunning.wanted
        && actionKey == QLatin1String(QuitAction)) {
        emit quitRequested();
        return;
    }
    if (id == 0 || id != m_alarm.id || !m_alarm.wanted)
        return;
    if (actionKey == QLatin1String(StopAction))
        emit stopRequested();
    else if (actionKey == QLatin1String(SleepAction))
        emit sleepRequested();
}

void DesktopNotifications::onNotificationClosed(uint id, uint)
{
    if (id == 0)
        return;
    // Gone from the screen, by the user or the server: nothing is left to close. An action
    // that came with it has been answered already.
    for (Shown *shown : {&m_alarm, &m_missed, &m_keptRunning}) {
        if (shown->id == id && !shown->pending) {
            shown->id = 0;
            shown->wanted = false;
        }
    }
}

} // namespace belvane
