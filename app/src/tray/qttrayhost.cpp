#include "tray/qttrayhost.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>

namespace belvane {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString WatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

bool onX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QDBusMessage hostRegisteredQuestion()
{
    QDBusMessage m = QDBusMessage::createMethodCall(WatcherService, WatcherPath,
                                                    QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"));
    m << WatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    return m;
}

bool hostRegistered(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
           && qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

} // namespace

QtTrayHost::QtTrayHost(QObject *parent) : QObject(parent) {}

QtTrayHost::~QtTrayHost()
{
    delete m_icon;
}

void QtTrayHost::watch()
{
    if (m_watching)
        return;
    m_watching = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        m_watcher = new QDBusServiceWatcher(WatcherService, bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &QtTrayHost::hostsChanged);
        for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
            bus.connect(WatcherService, WatcherPath, WatcherInterface, QLatin1String(signal), this,
                        SLOT(hostsChanged()));
        // Answered before the first question to Qt about the tray, which makes Qt's choice
        // on the same state.
        askStatusNotifierHost(true);
    }
    if (onX()) {
        // Qt's X platform says when the tray selection changes hands (Qt's own icon shows
        // itself again on the new tray). The signal is declared by the platform plugin, so
        // it is named by string; the native interface is a plain QObject.
        auto *native = reinterpret_cast<QObject *>(QGuiApplication::platformNativeInterface());
        if (native)
            connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(hostsChanged()));
    }
    m_lastAvailable = isAvailable();
}

void QtTrayHost::askStatusNotifierHost(bool wait)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (wait) {
        m_statusNotifierHost = hostRegistered(bus.call(hostRegisteredQuestion(), QDBus::Block, 2000));
        return;
    }
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(hostRegisteredQuestion()), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        statusNotifierHostChanged(hostRegistered(w->reply()));
    });
}

void QtTrayHost::hostsChanged()
{
    // Every change on the bus is asked about afresh: a new watcher may come with or
    // without a host, and a host may register with it later.
    if (m_watcher)
        askStatusNotifierHost(false);
    else
        statusNotifierHostChanged(false);
}

void QtTrayHost::statusNotifierHostChanged(bool registered)
{
    const bool appeared = registered && !m_statusNotifierHost;
    m_statusNotifierHost = registered;
    if (m_wanted) {
        if (!m_icon && isAvailable()) {
            createIcon();
        } else if (m_icon && m_overDBus && appeared) {
            // Shown again, the icon registers with the watcher that is there now.
            m_icon->hide();
            m_icon->show();
        }
    }
    const bool available = isAvailable();
    if (available != m_lastAvailable) {
        m_lastAvailable = available;
        availabilityChanged(available);
    }
}

void QtTrayHost::recordQtTrayChoice() const
{
    // Qt chooses between an icon over D-Bus and an X tray window at its first question
    // about the tray, and keeps to it for the rest of the process: over D-Bus when a
    // StatusNotifierItem host is registered then.
    if (!m_qtChoseTray) {
        m_qtChoseTray = true;
        m_overDBus = m_statusNotifierHost;
    }
}

bool QtTrayHost::isAvailable() const
{
    // Away from X a StatusNotifierItem host is the only tray there is. Asking Qt before
    // one is there would make Qt give up its D-Bus tray for the whole run.
    if (!onX())
        return m_statusNotifierHost && (!m_qtChoseTray || m_overDBus);
    recordQtTrayChoice();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayHost::createIcon()
{
    recordQtTrayChoice();
    m_icon = new QSystemTrayIcon(this);
    connect(m_icon, &QSystemTrayIcon::activated, this, &QtTrayHost::activated);
    // A StatusNotifierItem host shows the menu at the icon, read over DBusMenu; an X tray
    // leaves the menu to the program, which pops it up on the right button.
    if (m_overDBus) {
        if (QMenu *menu = trayMenu())
            m_icon->setContextMenu(menu);
    }
    m_iconKey = 0;
    m_tip.clear();
    apply(m_data);
    m_icon->show();
}

void QtTrayHost::notifyIcon(TrayCommand command, const NotifyIconData &data)
{
    switch (command) {
    case TrayCommand::Add:
        if (m_wanted)
            return; // already there: a second add of the same icon is refused
        m_wanted = true;
        m_data = data;
        watch();
        // On X Qt's icon waits for a tray by itself; elsewhere the icon waits for a host.
        if (onX() || isAvailable())
            createIcon();
        break;
    case TrayCommand::Modify:
        if (!m_wanted)
            return;
        m_data = data;
        if (m_icon)
            apply(data);
        break;
    case TrayCommand::Delete:
        m_wanted = false;
        if (m_icon) {
            m_icon->hide();
            delete m_icon;
        }
        break;
    }
}

void QtTrayHost::apply(const NotifyIconData &data)
{
    // Only real changes go out, so that the tray host repaints no more than it must.
    if (data.hIcon.cacheKey() != m_iconKey) {
        m_iconKey = data.hIcon.cacheKey();
        m_icon->setIcon(data.hIcon);
    }
    const QString tip = trayTipText(data.szTip);
    if (tip != m_tip) {
        m_tip = tip;
        m_icon->setToolTip(tip);
    }
}

void QtTrayHost::activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        clicked(TrayClick::LeftButton);
        break;
    case QSystemTrayIcon::DoubleClick:
        clicked(TrayClick::DoubleClick);
        break;
    case QSystemTrayIcon::Context:
        clicked(TrayClick::RightButton);
        break;
    default:
        break;
    }
}

} // namespace belvane
