#pragma once

#include "tray/trayicon.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

namespace belvane {

// The notification area of the Linux desktop: QSystemTrayIcon (StatusNotifierItem over
// D-Bus, or an XEmbed tray such as trayer). Its activations go to the click handler.
class QtTrayHost final : public QObject, public TrayHost
{
    Q_OBJECT
public:
    explicit QtTrayHost(QObject *parent = nullptr);
    ~QtTrayHost() override;

    void notifyIcon(TrayCommand command, const NotifyIconData &data) override;
    bool isAvailable() const override;

    QSystemTrayIcon *systemTrayIcon() const { return m_icon; }

private:
    void apply(const NotifyIconData &data);
    void activated(QSystemTrayIcon::ActivationReason reason);

    QPointer<QSystemTrayIcon> m_icon;
    qint64 m_iconKey = 0;
    QString m_tip;
};

} // namespace belvane
