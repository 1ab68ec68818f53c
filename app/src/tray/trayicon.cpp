#include "tray/trayicon.h"

#include <algorithm>

namespace belvane {

QString trayTip(const char *tip)
{
    return QCoreApplication::translate("belvane::TrayIcon", tip);
}

void writeTrayTip(std::array<char, TrayTipLength> &field, const QString &text)
{
    // The text and its NUL, left-aligned in a space-filled field; whatever does not fit
    // is cut, the NUL included, but never inside a character.
    field.fill(' ');
    const QByteArray bytes = text.toUtf8() + '\0';
    auto n = std::min<qsizetype>(bytes.size(), TrayTipLength);
    // A continuation byte (10xxxxxx) after the cut means a character left half in.
    while (n < bytes.size() && n > 0 && (uchar(bytes[n]) & 0xC0) == 0x80)
        --n;
    std::copy_n(bytes.constData(), n, field.begin());
    if (n < TrayTipLength && n < bytes.size())
        field[std::size_t(n)] = '\0';
}

QString trayTipText(const std::array<char, TrayTipLength> &field)
{
    const auto end = std::find(field.begin(), field.end(), '\0');
    return QString::fromUtf8(field.data(), end - field.begin());
}

void TrayIcon::send(TrayCommand command)
{
    if (m_host)
        m_host->notifyIcon(command, m_data);
}

void TrayIcon::AddTrayIcon(const QIcon &icon)
{
    m_data.uID = TrayIconId;
    m_data.hIcon = icon;
    writeTrayTip(m_data.szTip, trayTip(TipProgram));
    send(TrayCommand::Add);
}

void TrayIcon::SetTrayTip(const QString &text)
{
    writeTrayTip(m_data.szTip, text);
    send(TrayCommand::Modify);
}

void TrayIcon::SetTrayIcon(const QIcon &icon)
{
    m_data.hIcon = icon;
    send(TrayCommand::Modify);
}

void TrayIcon::SetTrayIconAndTip(const QIcon &icon, const QString &text)
{
    m_data.hIcon = icon;
    writeTrayTip(m_data.szTip, text);
    send(TrayCommand::Modify);
}

void TrayIcon::RemoveTrayIcon()
{
    send(TrayCommand::Delete);
}

} // namespace belvane
