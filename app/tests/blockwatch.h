#pragma once

#include <QEvent>
#include <QObject>

namespace belvane::test {

// Counts the WindowBlocked and WindowUnblocked events a window receives: how a test sees
// that a window-modal dialog blocks its main window and nothing else.
struct BlockWatch final : QObject
{
    int blocked = 0;
    int unblocked = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        blocked += e->type() == QEvent::WindowBlocked;
        unblocked += e->type() == QEvent::WindowUnblocked;
        return false;
    }
};

} // namespace belvane::test
