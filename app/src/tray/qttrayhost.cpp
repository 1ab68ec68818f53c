#include "tray/qttrayhost.h"

namespace belvane {

QtTrayHost::QtTrayHost(QObject *parent) : QObject(parent) {}

QtTrayHost::~QtTrayHost()
{
    delete m_icon;
}

bool QtTrayHost::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayHost::notifyIcon(TrayCommand command, const NotifyIconData &data)
{
    switch (command) {
    case TrayCommand::Add:
        if (m_icon)
            return; // already there: a second add of the same icon is refused
        m_icon = new QSystemTrayIcon(this);
        connect(m_icon, &QSystemTrayIcon::activated, this, &QtTrayHost::activated);
        m_iconKey = 0;
        m_tip.clear();
        apply(data);
        m_icon->show();
        break;
    case TrayCommand::Modify:
        if (m_icon)
            apply(data);
        break;
    case TrayCommand::Delete:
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
