#include "qttrayhost.h"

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

void QtTrayHost::notifyIcon(quint32 command, const NotifyIconData &data)
{
    switch (command) {
    case NIM_ADD:
        if (m_icon)
            return; // already there: the shell refuses a second add of the same id
        m_icon = new QSystemTrayIcon(this);
        connect(m_icon, &QSystemTrayIcon::activated, this, &QtTrayHost::activated);
        m_iconKey = 0;
        m_tip.clear();
        apply(data);
        m_icon->show();
        break;
    case NIM_MODIFY:
        if (m_icon)
            apply(data);
        break;
    case NIM_DELETE:
        if (m_icon) {
            m_icon->hide();
            delete m_icon;
        }
        break;
    default:
        break;
    }
}

void QtTrayHost::apply(const NotifyIconData &data)
{
    m_sent = data;
    // The main window re-sends the record twice a second; only real changes go out, so an
    // idle program does not make the tray host repaint.
    if ((data.uFlags & NIF_ICON) && data.hIcon.cacheKey() != m_iconKey) {
        m_iconKey = data.hIcon.cacheKey();
        m_icon->setIcon(data.hIcon);
    }
    if (data.uFlags & NIF_TIP) {
        const QString tip = trayTipText(data.szTip);
        if (tip != m_tip) {
            m_tip = tip;
            m_icon->setToolTip(tip);
        }
    }
}

void QtTrayHost::activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        deliver(WM_LBUTTONUP);
        break;
    case QSystemTrayIcon::DoubleClick:
        deliver(WM_LBUTTONDBLCLK);
        break;
    case QSystemTrayIcon::Context:
        // Qt reports the right button once; the program expects its press and release.
        deliver(WM_RBUTTONDOWN);
        deliver(WM_RBUTTONUP);
        break;
    default:
        break;
    }
}

void QtTrayHost::deliver(qint32 mouseMessage)
{
    if (!(m_sent.uFlags & NIF_MESSAGE))
        return;
    sendWindowMessage(m_sent.hWnd, m_sent.uCallbackMessage, m_sent.uID, mouseMessage);
}

} // namespace belvane
