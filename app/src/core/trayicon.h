#pragma once

#include <QIcon>
#include <QString>

#include <array>
#include <functional>

namespace belvane {

// The notification-area icon, kept in the record the shell protocol sends, and the
// message route (module Messaging) through which the icon's mouse notifications reach
// the main window. Everything here runs on the user-interface thread.

// A window as the message route knows it. The UI hands in its own value (the top-level
// widget's address); the route only compares and forwards it.
using WindowHandle = quintptr;

// Shell commands.
inline constexpr quint32 NIM_ADD = 0;
inline constexpr quint32 NIM_MODIFY = 1;
inline constexpr quint32 NIM_DELETE = 2;

// Record flags: message, icon and tip are valid in every call.
inline constexpr quint32 NIF_MESSAGE = 1;
inline constexpr quint32 NIF_ICON = 2;
inline constexpr quint32 NIF_TIP = 4;

inline constexpr quint32 WM_USER = 1024;
// Message number of the icon's notifications, and the icon's id carried in wParam.
inline constexpr quint32 TrayCallbackMessage = WM_USER + 100; // 1124
inline constexpr quint32 TrayIconId = 100;

// Mouse messages carried in lParam of a notification.
inline constexpr qint32 WM_MOUSEMOVE = 512;
inline constexpr qint32 WM_LBUTTONDOWN = 513;
inline constexpr qint32 WM_LBUTTONUP = 514;
inline constexpr qint32 WM_LBUTTONDBLCLK = 515;
inline constexpr qint32 WM_RBUTTONDOWN = 516;
inline constexpr qint32 WM_RBUTTONUP = 517;

inline constexpr int TrayTipLength = 64;

// The tips the program sends.
inline constexpr auto TipProgram = "Belvane";
inline constexpr auto TipAlarmOn = "Belvane - Alarm On";
inline constexpr auto TipAlarmOff = "Belvane - Alarm Off";
inline constexpr auto TipAlarmActivated = "Belvane - Alarm Activated";
inline constexpr auto TipSleepActivated = "Belvane - Sleep Activated";
inline constexpr auto TipAlarmIgnored = "Belvane - Alarm Ignored";

// The one notification-icon record. Filled once by AddTrayIcon; afterwards only hIcon
// and szTip change, and every send carries the whole record.
struct NotifyIconData
{
    quint32 cbSize = 0;
    WindowHandle hWnd = 0;
    quint32 uID = 0;
    quint32 uFlags = 0;
    quint32 uCallbackMessage = 0;
    QIcon hIcon;
    // Text in an 8-bit code page (Latin-1), then one NUL, then spaces to the end. A text
    // of 64 characters or more fills the field and carries no NUL.
    std::array<char, TrayTipLength> szTip{};
};

// The record's size as the shell protocol counts it.
inline constexpr quint32 NotifyIconDataSize = 88;

extern NotifyIconData TrayIcon;

// Writes text into a tip field as the record holds it (see szTip).
void writeTrayTip(std::array<char, TrayTipLength> &field, const QString &text);
// The text a tip field carries: up to its NUL, or all 64 characters when there is none.
QString trayTipText(const std::array<char, TrayTipLength> &field);

// The shell side of the icon: receives every send of the record. The product installs a
// host backed by QSystemTrayIcon; with none installed, sends go nowhere (like a shell
// that is not running, which the program does not notice).
class TrayHost
{
public:
    virtual ~TrayHost() = default;
    virtual void notifyIcon(quint32 command, const NotifyIconData &data) = 0;
    // Whether a notification area is there to show the icon right now.
    virtual bool isAvailable() const = 0;
};

TrayHost *trayHost();
// The caller keeps ownership; pass nullptr to remove.
void setTrayHost(TrayHost *host);
// True when a host is installed and reports a notification area.
bool trayAvailable();

// Fills TrayIcon for the given window and icon with the tip "Belvane" and sends NIM_ADD.
void AddTrayIcon(WindowHandle window, const QIcon &icon);
// Writes the tip and sends NIM_MODIFY (the icon last set goes along).
void SetTrayTip(const QString &text);
// Writes the icon and sends NIM_MODIFY.
void SetTrayIcon(const QIcon &icon);
// Writes both and sends one NIM_MODIFY.
void SetTrayIconAndTip(const QIcon &icon, const QString &text);
// Sends NIM_DELETE with the same record.
void RemoveTrayIcon();

// ---- Message route ------------------------------------------------------------------

// A window procedure: (window, message number, wParam, lParam) -> result.
using WindowProc = std::function<qint32(WindowHandle, quint32, quintptr, qintptr)>;

// Installs the procedure that receives the window's messages and returns the one it
// replaces (empty when the window had none).
WindowProc setWindowProc(WindowHandle window, WindowProc proc);
// Removes the window from the route (when it is destroyed).
void forgetWindow(WindowHandle window);
// Delivers a message to the window's current procedure; 0 when it has none.
qint32 sendWindowMessage(WindowHandle window, quint32 message, quintptr wParam, qintptr lParam);
// Passes a message to a given procedure; 0 for an empty one.
qint32 callWindowProc(const WindowProc &proc, WindowHandle window, quint32 message,
                      quintptr wParam, qintptr lParam);

// The window whose procedure is replaced (the main window) and the procedure replaced.
extern WindowHandle HookedWindow;
extern WindowProc PreviousWindowProc;

// Routes HookedWindow's messages through TrayWindowProc, and puts the previous procedure
// back. Notifications that arrive after UnhookMainWindow reach the window's own
// procedure, which ignores them.
void HookMainWindow();
void UnhookMainWindow();

// What the icon's notifications act on: the main window and the hidden window that owns
// the tray menu. The UI installs its windows here.
class TrayWindows
{
public:
    virtual ~TrayWindows() = default;
    // If minimised, set to normal; bring to the foreground; if not visible, show.
    virtual void restoreMainWindow() = 0;
    virtual void foregroundMenuWindow() = 0;
    // Pops the tray menu up at the mouse position, its default item in bold, and returns
    // when it has closed.
    virtual void popupTrayMenu() = 0;
};

TrayWindows *trayWindows();
// The caller keeps ownership; pass nullptr to remove.
void setTrayWindows(TrayWindows *windows);

// The main window's replacement procedure: the icon's notifications (message 1124 with
// wParam 100) are answered here, every other message goes on to PreviousWindowProc.
qint32 TrayWindowProc(WindowHandle window, quint32 message, quintptr wParam, qintptr lParam);

} // namespace belvane
