#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QString>

#include <array>
#include <functional>

class QMenu;

namespace belvane {

// The notification-area icon: its record (id, picture, tip) and the tips the program
// shows. The record goes to a TrayHost, the desktop's side of the icon; the clicks come
// back from the host straight to the tray menu window's TrayWindowProc.

inline constexpr quint32 TrayIconId = 100;
inline constexpr int TrayTipLength = 64;

// The tips the program sends, in English; trayTip() gives the user's language.
inline constexpr auto TipProgram = QT_TRANSLATE_NOOP("belvane::TrayIcon", "Belvane");
inline constexpr auto TipAlarmOn = QT_TRANSLATE_NOOP("belvane::TrayIcon", "Belvane - Alarm On");
inline constexpr auto TipAlarmOff = QT_TRANSLATE_NOOP("belvane::TrayIcon", "Belvane - Alarm Off");
inline constexpr auto TipAlarmActivated = QT_TRANSLATE_NOOP("belvane::TrayIcon", "Belvane - Alarm Activated");
inline constexpr auto TipSleepActivated = QT_TRANSLATE_NOOP("belvane::TrayIcon", "Belvane - Sleep Activated");
inline constexpr auto TipAlarmIgnored = QT_TRANSLATE_NOOP("belvane::TrayIcon", "Belvane - Alarm Ignored");

// One of the tips above in the user's language.
QString trayTip(const char *tip);

// The icon's record. Filled once by AddTrayIcon; afterwards only hIcon and szTip change,
// and every send carries the whole record.
struct NotifyIconData
{
    quint32 uID = TrayIconId;
    QIcon hIcon;
    // Text in the system's multi-byte code page (UTF-8, so that a translated tip keeps
    // every language's letters), then one NUL, then spaces to the end. A text of 64 bytes
    // or more fills the field as far as whole characters go and carries no NUL where it
    // fills all of it.
    std::array<char, TrayTipLength> szTip{};
};

// Writes text into a tip field as the record holds it (see szTip).
void writeTrayTip(std::array<char, TrayTipLength> &field, const QString &text);
// The text a tip field carries: up to its NUL, or all 64 characters when there is none.
QString trayTipText(const std::array<char, TrayTipLength> &field);

// What a send asks of the desktop's side.
enum class TrayCommand { Add, Modify, Delete };

// The clicks on the icon the tray routine answers.
enum class TrayClick { LeftButton, DoubleClick, RightButton };

// The desktop's side of the icon: receives every send of the record. The product uses a
// host backed by QSystemTrayIcon; tests record the sends.
class TrayHost
{
public:
    virtual ~TrayHost() = default;
    virtual void notifyIcon(TrayCommand command, const NotifyIconData &data) = 0;
    // Whether a notification area is there to show the icon right now.
    virtual bool isAvailable() const = 0;
    // Whether the tray shows the tray menu at the icon itself (a StatusNotifierItem host
    // given the menu over DBusMenu); the program then pops up no menu of its own.
    virtual bool showsMenuItself() const { return false; }

    // Who hears the icon's clicks: the tray menu window's TrayWindowProc.
    using ClickHandler = std::function<void(TrayClick)>;
    void setClickHandler(ClickHandler handler) { m_onClick = std::move(handler); }
    // Hands a click on the icon to the handler.
    void clicked(TrayClick click) const
    {
        if (m_onClick)
            m_onClick(click);
    }

    // Who hears that a notification area came or went (isAvailable() changed).
    using AvailabilityHandler = std::function<void(bool available)>;
    void setAvailabilityHandler(AvailabilityHandler handler) { m_onAvailability = std::move(handler); }
    void availabilityChanged(bool available) const
    {
        if (m_onAvailability)
            m_onAvailability(available);
    }

    // Where the tray menu comes from, for a host that shows it itself; asked when the icon
    // is made.
    using MenuSource = std::function<QMenu *()>;
    void setMenuSource(MenuSource source) { m_menuSource = std::move(source); }

protected:
    QMenu *trayMenu() const { return m_menuSource ? m_menuSource() : nullptr; }

private:
    ClickHandler m_onClick;
    AvailabilityHandler m_onAvailability;
    MenuSource m_menuSource;
};

// The program's one icon. Without a host, sends go nowhere (like a desktop without a
// notification area, which the program does not notice).
class TrayIcon
{
public:
    explicit TrayIcon(TrayHost *host = nullptr) : m_host(host) {}

    void setHost(TrayHost *host) { m_host = host; }
    TrayHost *host() const { return m_host; }
    // True when a host is there and reports a notification area.
    bool available() const { return m_host && m_host->isAvailable(); }

    // Fills the record with the icon and the tip "Belvane" and adds the icon.
    void AddTrayIcon(const QIcon &icon);
    // Writes the tip and sends the record (the icon last set goes along).
    void SetTrayTip(const QString &text);
    // Writes the icon and sends the record.
    void SetTrayIcon(const QIcon &icon);
    // Writes both and sends the record once.
    void SetTrayIconAndTip(const QIcon &icon, const QString &text);
    // Removes the icon.
    void RemoveTrayIcon();

    const NotifyIconData &data() const { return m_data; }
    QString tip() const { return trayTipText(m_data.szTip); }

private:
    void send(TrayCommand command);

    TrayHost *m_host = nullptr;
    NotifyIconData m_data;
};

} // namespace belvane
