#pragma once

#include "trayicon.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

namespace belvane {

// The notification area of the Linux desktop: QSystemTrayIcon (StatusNotifierItem over
// D-Bus, or an XEmbed tray such as trayer). The icon's activations are turned into the
// mouse notifications of the record's callback message and delivered to the record's
// window, so they take the same route as on the system the program was written for.
class QtTrayHost final : public QObject, public TrayHost
{
    Q_OBJECT
public:
    explicit QtTrayHost(QObject *parent = nullptr);
    ~QtTrayHost() override;

    void notifyIcon(quint32 command, const NotifyIconData &data) override;
    bool isAvailable() const override;

    QSystemTrayIcon *systemTrayIcon() const { return m_icon; }

private:
    void apply(const NotifyIconData &data);
    void activated(QSystemTrayIcon::ActivationReason reason);
    void deliver(qint32 mouseMessage);

    QPointer<QSystemTrayIcon> m_icon;
    NotifyIconData m_sent;
    qint64 m_iconKey = 0;
    QString m_tip;
};

} // namespace belvane
