/*
 * Converts Qt mouse buttons and modifiers into bit masks (left 1, right 2, middle 4; shift 1,
 * control 2, alt 4) and orders press, click and double-click reports. A press that could be the
 * second of a double click is held back; a double click discards it, and otherwise the caller
 * collects it with takeHeldPress().
 */
#include "mouseorder.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <utility>

namespace quartzel {

short buttonMask(Qt::MouseButtons buttons)
{
    short mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

short shiftMask(Qt::KeyboardModifiers modifiers)
{
    short mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

std::optional<MouseEventOrder::Press> MouseEventOrder::press(const QMouseEvent &event, QPointF position)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    // A second press needs the same button within the platform's double-click interval and
    // distance, and the press before it must not have ended in a double click.
    const bool maybeSecond = !m_lastPressWasDouble && event.button() == m_lastPressButton
                             && event.timestamp() - m_lastPressTime < quint64(hints->mouseDoubleClickInterval())
                             && (position - m_lastPressPosition).manhattanLength() <= hints->mouseDoubleClickDistance();
    m_lastPressTime = event.timestamp();
    m_lastPressButton = event.button();
    m_lastPressPosition = position;
    m_lastPressWasDouble = false;
    const Press down{buttonMask(event.button()), shiftMask(event.modifiers()), position};
    if (maybeSecond) {
        m_held = down;
        return std::nullopt;
    }
    return down;
}

std::optional<MouseEventOrder::Press> MouseEventOrder::takeHeldPress()
{
    return std::exchange(m_held, std::nullopt);
}

bool MouseEventOrder::clickFollows()
{
    // Returns false once, for the first click after a double click, then true again.
    return !std::exchange(m_afterDoubleClick, false);
}

void MouseEventOrder::doubleClick()
{
    m_held.reset();
    m_lastPressWasDouble = true;
    m_afterDoubleClick = true;
}

} // namespace quartzel
