#include "windows/x11windowhints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#ifdef BELVANE_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>
#endif

namespace belvane {

#ifdef BELVANE_HAVE_XCB
namespace {

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms the hints name. Asked for all at once, so that the server answers them in one
// round trip rather than one each, and kept: they last as long as the connection. The
// hints are set from showEvent, before the window is mapped, so every round trip here
// delays the window's first appearance.
struct HintAtoms
{
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
    xcb_atom_t motifHints = XCB_ATOM_NONE;
};

const HintAtoms &hintAtoms(xcb_connection_t *c)
{
    static xcb_connection_t *askedOn = nullptr;
    static HintAtoms atoms;
    if (askedOn == c)
        return atoms;
    const std::pair<const char *, xcb_atom_t *> wanted[] = {
        {"_NET_WM_STATE", &atoms.state},
        {"_NET_WM_STATE_SKIP_TASKBAR", &atoms.skipTaskbar},
        {"_NET_WM_STATE_SKIP_PAGER", &atoms.skipPager},
        {"_MOTIF_WM_HINTS", &atoms.motifHints},
    };
    xcb_intern_atom_cookie_t cookies[std::size(wanted)];
    for (std::size_t i = 0; i < std::size(wanted); ++i)
        cookies[i] = xcb_intern_atom(c, 0, quint16(qstrlen(wanted[i].first)), wanted[i].first);
    for (std::size_t i = 0; i < std::size(wanted); ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
        *wanted[i].second = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    askedOn = c;
    return atoms;
}

} // namespace

void setSkipTaskbar(QWidget *window, bool skip)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const auto id = xcb_window_t(window->winId());
    const HintAtoms &names = hintAtoms(c);
    const xcb_atom_t state = names.state;
    const xcb_atom_t wanted[] = {names.skipTaskbar, names.skipPager};

    // Set on the window before it is mapped, where the property is the application's
    // own: no round trip to read what is there, which would hold up the window's first
    // appearance. Qt adds its own states (on top, modal, ...) to the property when it maps
    // the window right after.
    // A window that is not to skip the taskbar has nothing to set before it is mapped.
    if (skip && !window->testAttribute(Qt::WA_Mapped)) {
        std::vector<xcb_atom_t> atoms;
        for (xcb_atom_t a : wanted) {
            if (a != XCB_ATOM_NONE)
                atoms.push_back(a);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            quint32(atoms.size()), atoms.data());
    }

    // A mapped window changes its state through the window manager.
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen) {
        for (xcb_atom_t a : wanted) {
            xcb_client_message_event_t ev{};
            ev.response_type = XCB_CLIENT_MESSAGE;
            ev.format = 32;
            ev.window = id;
            ev.type = state;
            ev.data.data32[0] = skip ? 1 : 0; // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
            ev.data.data32[1] = a;
            ev.data.data32[3] = 1; // source: an application
            xcb_send_event(c, 0, screen->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&ev));
        }
    }
    xcb_flush(c);
}

void setFixedPlaceHints(QWidget *window, FixedWindowKind kind)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    enum : quint32 {
        HintsFunctions = 1,
        HintsDecorations = 2,
        FuncResize = 2,
        FuncMinimize = 8,
        FuncClose = 32,
        DecorBorder = 2,
        DecorResizeH = 4,
        DecorTitle = 8,
        DecorMenu = 16,
        DecorMinimize = 32,
    };
    const bool main = kind == FixedWindowKind::MainWindow;
    const quint32 hints[5] = {HintsFunctions | HintsDecorations,
                              main ? FuncResize | FuncMinimize | FuncClose : quint32(FuncClose),
                              main ? DecorBorder | DecorResizeH | DecorTitle | DecorMenu | DecorMinimize
                                   : DecorBorder | DecorTitle | DecorMenu,
                              0, 0};
    const xcb_atom_t motif = hintAtoms(c).motifHints;
    if (motif == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), motif, motif,
                        32, 5, hints);
    xcb_flush(c);
}

#else

void setSkipTaskbar(QWidget *, bool) {}
void setFixedPlaceHints(QWidget *, FixedWindowKind) {}

#endif

namespace {

class StateRefuser final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && event->type() == QEvent::WindowStateChange && refused(w)) {
            // After the window manager has finished changing it.
            QTimer::singleShot(0, w, [w] {
                if (const Qt::WindowStates states = refused(w); states && w->isVisible())
                    w->setWindowState(w->windowState() & ~states);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The states the window is in that its flags offer no button for.
    static Qt::WindowStates refused(const QWidget *w)
    {
        Qt::WindowStates states;
        if (!(w->windowFlags() & Qt::WindowMinimizeButtonHint))
            states |= Qt::WindowMinimized;
        if (!(w->windowFlags() & Qt::WindowMaximizeButtonHint))
            states |= Qt::WindowMaximized;
        return w->windowState() & states;
    }
};

} // namespace

void keepToOfferedStates(QWidget *window)
{
    if (window)
        window->installEventFilter(new StateRefuser(window));
}

} // namespace belvane
