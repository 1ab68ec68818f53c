#pragma once

class QWidget;

namespace belvane {

// Window-manager hints Qt has no flag for. They take effect on X11 only and are ignored
// elsewhere (offscreen, Wayland).

// Keeps the window out of the taskbar and the pager (_NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER), or with skip false puts it back there. Call before the window
// is mapped, e.g. from showEvent (the window manager drops the state whenever the window is
// withdrawn), or on a mapped window to change it.
void setSkipTaskbar(QWidget *window, bool skip = true);

// What a window that stays where it is placed still offers the user.
enum class FixedWindowKind {
    MainWindow, // resizable border and a minimise button
    Dialog,     // neither resizable nor minimisable
};

// Motif hints (_MOTIF_WM_HINTS) without the move and maximise functions, and for a dialog
// without resize and minimise either, with the decorations to match, so window managers
// that honour them neither move nor maximise the window nor offer what it lacks.
void setFixedPlaceHints(QWidget *window, FixedWindowKind kind = FixedWindowKind::MainWindow);

// Keeps a window out of the states its flags offer no button for: minimised without
// Qt::WindowMinimizeButtonHint, maximised without Qt::WindowMaximizeButtonHint. Where a
// window manager or title bar offers them anyway (openbox keeps its iconify button whatever
// the hints say; on Wayland, Qt's own title bar draws both buttons on every window), the
// window comes straight back from them. On Wayland a minimised window cannot be brought
// back by its program at all, and Qt does not report it, so there this holds for maximise
// only.
void keepToOfferedStates(QWidget *window);

} // namespace belvane
