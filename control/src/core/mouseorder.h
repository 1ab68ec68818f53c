#pragma once

#include <QPointF>
#include <QtGlobal>

#include <optional>

class QMouseEvent;

namespace quartzel {

// The control's button and shift masks: left 1, right 2, middle 4; Shift 1, Ctrl 2, Alt 4.
short buttonMask(Qt::MouseButtons buttons);
short shiftMask(Qt::KeyboardModifiers modifiers);

// The order in which the control raises its mouse events, shared by the widget and the Qt
// Quick item. A double click reads Down, Up, Click, DblClick, Up: the second press of the
// pair is not a MouseDown of its own, and its release gives no second Click. Qt delivers
// that press before it knows about the double click, so a press that can be the second
// one is held back until the double click or the release settles it.
class MouseEventOrder
{
public:
    struct Press
    {
        short button = 0;
        short shift = 0;
        QPointF position;
    };

    // A press at `position` (in read-out pixels): the MouseDown to raise now, or nothing
    // while it is held back.
    std::optional<Press> press(const QMouseEvent &event, QPointF position);
    // A release: the held press to raise as MouseDown before the MouseUp, if any.
    std::optional<Press> takeHeldPress();
    // After the MouseUp of a release: whether a Click follows (not for the release that
    // ends a double click).
    bool clickFollows();
    // A double click: the held press is dropped.
    void doubleClick();

private:
    std::optional<Press> m_held;
    bool m_afterDoubleClick = false;
    quint64 m_lastPressTime = 0;
    Qt::MouseButton m_lastPressButton = Qt::NoButton;
    QPointF m_lastPressPosition;
    bool m_lastPressWasDouble = false;
};

} // namespace quartzel
