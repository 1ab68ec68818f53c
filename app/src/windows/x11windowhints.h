#pragma once

class QWidget;

namespace belvane {

// Window-manager hints Qt has no flag for. They take effect on X11 only and are ignored
// elsewhere (offscreen, Wayland).

// Keeps the window out of the taskbar and the pager (_NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER). Call before the window is mapped, e.g. from showEvent; the
// window manager drops the state whenever the window is withdrawn.
void setSkipTaskbar(QWidget *window);

// Motif hints without the move and maximise functions, so window managers that honour
// them neither move nor maximise the window.
void setFixedPlaceHints(QWidget *window);

} // namespace belvane
