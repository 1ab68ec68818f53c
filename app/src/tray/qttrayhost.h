#pragma once

#include "tray/trayicon.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class QDBusServiceWatcher;

namespace belvane {

// The notification area of the Linux desktop: QSystemTrayIcon (StatusNotifierItem over
// D-Bus, or an XEmbed tray such as trayer). Its activations go to the click handler.
//
// Tray hosts come and go while the program runs (one starting after the program at login,
// a panel restarted): the host watches the StatusNotifierWatcher on the session bus and,
// on X, the tray selection's owner, shows its icon again on a host that appears, and says
// when a tray comes or goes.
//
// Qt decides once per process whether its icons go over D-Bus, at the first question about
// the tray. So the icon is made only once a tray is there: under Wayland, where a
// StatusNotifierItem host is the only tray, an icon made before its host would never show.
// Where the icon is a StatusNotifierItem the tray menu goes with it over DBusMenu, and the
// tray host shows it at the icon.
class QtTrayHost final : public QObject, public TrayHost
{
    Q_OBJECT
public:
    explicit QtTrayHost(QObject *parent = nullptr);
    ~QtTrayHost() override;

    void notifyIcon(TrayCommand command, const NotifyIconData &data) override;
    bool isAvailable() const override;
    bool showsMenuItself() const override { return m_icon && m_overDBus; }

    // Starts watching for tray hosts; call once the session bus is connected, before the
    // first question about the tray.
    void watch();

    QSystemTrayIcon *systemTrayIcon() const { return m_icon; }

private Q_SLOTS:
    // The session's StatusNotifierWatcher says a host came or went; or, on X, the tray
    // selection changed hands.
    void hostsChanged();

private:
    void askStatusNotifierHost(bool wait);
    void statusNotifierHostChanged(bool registered);
    void recordQtTrayChoice() const;
    void trayChanged();
    void createIcon();
    void apply(const NotifyIconData &data);
    void activated(QSystemTrayIcon::ActivationReason reason);

    QPointer<QSystemTrayIcon> m_icon;
    qint64 m_iconKey = 0;
    QString m_tip;
    // The record last sent with an add or a change, while the icon is to be shown.
    NotifyIconData m_data;
    bool m_wanted = false;
    bool m_watching = false;
    // A StatusNotifierItem host is registered with the session's watcher.
    bool m_statusNotifierHost = false;
    // The icon is a StatusNotifierItem (Qt took the D-Bus tray when it was made).
    mutable bool m_overDBus = false;
    bool m_lastAvailable = false;
    // Qt has made its once-per-process choice of tray (see recordQtTrayChoice).
    mutable bool m_qtChoseTray = false;
    QDBusServiceWatcher *m_watcher = nullptr;
};

} // namespace belvane
