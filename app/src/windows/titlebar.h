#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace belvane {

// Whether Qt draws the title bars of this program's windows itself: on Wayland, where the
// compositor leaves them to the programs (weston, GNOME's mutter: no xdg-decoration
// manager zxdg_decoration_manager_v1, which KWin and sway offer), unless
// QT_WAYLAND_DISABLE_WINDOWDECORATION turns them off. Qt 6.4's own title bar there offers
// minimise and maximise on every window, whatever its flags say. Asked of the compositor
// once, before the first window is shown.
bool qtDrawsTitleBars();

// A window's title bar of the program's own, for a window that Qt would otherwise give
// buttons it does not have: its caption, and only the buttons its flags offer
// (Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint; no maximise, the fixed
// windows have no use for it). Dragging it moves the window through the compositor;
// a double click does nothing. Its buttons take no focus, so the window's own keyboard
// order is unchanged.
class TitleBar final : public QWidget
{
    Q_OBJECT

public:
    // Puts a title bar at the top of the window: what the window holds moves down by its
    // height (a window with a layout gets the room as a contents margin), and the window
    // grows by as much.
    static TitleBar *addTo(QWidget *window);

    QToolButton *minimiseButton() const { return m_minimise; }
    QToolButton *closeButton() const { return m_close; }
    QString caption() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    explicit TitleBar(QWidget *window);
    void retranslate();
    void showActivation();

    QWidget *m_window;
    QLabel *m_caption = nullptr;
    QToolButton *m_minimise = nullptr;
    QToolButton *m_close = nullptr;
};

// Makes a fixed window look fixed where Qt would draw its title bar: there the window
// goes frameless (Qt then draws none) and gets a TitleBar. Elsewhere (X11, a compositor
// that draws its own title bars, offscreen) it changes nothing. Call once the window's
// contents are laid out, before it is first shown.
void useOwnTitleBarWhereQtDrawsOne(QWidget *window);

} // namespace belvane
