/*
 * Keeps the single notification-icon record, sends it to the installed TrayHost, and routes window
 * messages through a table of procedures keyed by window. AddTrayIcon must run first to fill the
 * record; later calls change only the icon or tip and resend the whole record. HookMainWindow
 * swaps HookedWindow's procedure for TrayWindowProc, which answers the icon's mouse notifications
 * through the installed TrayWindows and passes every other message to the saved procedure.
 */
#include "trayicon.h"

#include <QHash>

namespace belvane {

// Left zeroed until AddTrayIcon fills it.
NotifyIconData TrayIcon;
// 0 means no window is hooked; forgetWindow resets it when that window goes.
WindowHandle HookedWindow = 0;
WindowProc PreviousWindowProc;

namespace {

// Null until installed; while null, sends are dropped and notifications get no answer.
TrayHost *g_host = nullptr;
TrayWindows *g_windows = nullptr;

QHash<WindowHandle, WindowProc> &windowProcs()
{
    static QHash<WindowHandle, WindowProc> procs;
    return procs;
}

void send(quint32 command)
{
    // With no host installed, the command is silently lost.
    if (g_host)
        g_host->notifyIcon(command, TrayIcon);
}

} // namespace

void writeTrayTip(std::array<char, TrayTipLength> &field, const QString &text)
{
    // The text and its NUL, left-aligned in a space-filled field; whatever does not fit
    // is cut, the NUL included.
    field.fill(' ');
    // Example: "Belvane" gives 8 bytes with its NUL, then 56 spaces. A text of 64 characters or
    // more is cut to 64 bytes, which loses the NUL.
    const QByteArray bytes = text.toLatin1() + '\0';
    const auto n = std::min<qsizetype>(bytes.size(), TrayTipLength);
    std::copy_n(bytes.constData(), n, field.begin());
}

QString trayTipText(const std::array<char, TrayTipLength> &field)
{
    // With no NUL, find returns the end, so all 64 characters are read.
    const auto end = std::find(field.begin(), field.end(), '\0');
    return QString::fromLatin1(field.data(), end - field.begin());
}

TrayHost *trayHost() { return g_host; }
void setTrayHost(TrayHost *host) { g_host = host; }
bool trayAvailable() { return g_host && g_host->isAvailable(); }

void AddTrayIcon(WindowHandle window, const QIcon &icon)
{
    // These fields are set only here; later sends change only hIcon and szTip.
    TrayIcon.cbSize = NotifyIconDataSize;
    TrayIcon.hWnd = window;
    TrayIcon.uID = TrayIconId;
    TrayIcon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    TrayIcon.uCallbackMessage = TrayCallbackMessage;
    TrayIcon.hIcon = icon;
    writeTrayTip(TrayIcon.szTip, QString::fromLatin1(TipProgram));
    send(NIM_ADD);
}

void SetTrayTip(const QString &text)
{
    writeTrayTip(TrayIcon.szTip, text);
    send(NIM_MODIFY);
}

void SetTrayIcon(const QIcon &icon)
{
    TrayIcon.hIcon = icon;
    send(NIM_MODIFY);
}

void SetTrayIconAndTip(const QIcon &icon, const QString &text)
{
    TrayIcon.hIcon = icon;
    writeTrayTip(TrayIcon.szTip, text);
    send(NIM_MODIFY);
}

void RemoveTrayIcon() { send(NIM_DELETE); }

WindowProc setWindowProc(WindowHandle window, WindowProc proc)
{
    // operator[] inserts an empty slot for an unknown window, so the first call returns an empty
    // procedure and the window stays in the table.
    WindowProc &slot = windowProcs()[window];
    WindowProc previous = std::move(slot);
    slot = std::move(proc);
    return previous;
}

void forgetWindow(WindowHandle window)
{
    windowProcs().remove(window);
    if (HookedWindow == window) {
        HookedWindow = 0;
        // Clearing the saved procedure stops TrayWindowProc from forwarding to a destroyed
        // window's procedure.
        PreviousWindowProc = nullptr;
    }
}

qint32 sendWindowMessage(WindowHandle window, quint32 message, quintptr wParam, qintptr lParam)
{
    const auto it = windowProcs().constFind(window);
    if (it == windowProcs().constEnd())
        return 0;
    // A copy: the procedure may replace itself (or be forgotten) while it runs.
    const WindowProc proc = it.value();
    return callWindowProc(proc, window, message, wParam, lParam);
}

qint32 callWindowProc(const WindowProc &proc, WindowHandle window, quint32 message,
                      quintptr wParam, qintptr lParam)
{
    // An empty std::function would throw if called, so it yields 0 instead.
    return proc ? proc(window, message, wParam, lParam) : 0;
}

void HookMainWindow()
{
    // Hooks whatever HookedWindow holds, so HookedWindow must be set before this runs.
    PreviousWindowProc = setWindowProc(HookedWindow, &TrayWindowProc);
}

void UnhookMainWindow()
{
    // PreviousWindowProc keeps its value after restoring.
    setWindowProc(HookedWindow, PreviousWindowProc);
}

TrayWindows *trayWindows() { return g_windows; }
void setTrayWindows(TrayWindows *windows) { g_windows = windows; }

qint32 TrayWindowProc(WindowHandle window, quint32 message, quintptr wParam, qintptr lParam)
{
    // Notifications for another icon id, and all other messages, go on to the previous procedure.
    if (message == TrayCallbackMessage && wParam == TrayIconId) {
        // Without installed windows, the notification is swallowed and returns 0.
        if (!g_windows)
            return 0;
        switch (lParam) {
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
            g_windows->restoreMainWindow();
            break;
        case WM_RBUTTONDOWN:
            g_windows->foregroundMenuWindow();
            break;
        case WM_RBUTTONUP:
            // The menu window comes to the foreground first; popupTrayMenu then blocks until the
            // menu closes.
            g_windows->foregroundMenuWindow();
            g_windows->popupTrayMenu();
            break;
        default:
            break;
        }
        return 0;
    }
    return callWindowProc(PreviousWindowProc, window, message, wParam, lParam);
}

} // namespace belvane
