/*
 * Holds the installed MessageBoxes in a global; with none installed, a silent one shows nothing
 * and answers No.
 */
#include "common/messageboxes.h"

namespace belvane {

namespace {
class SilentBoxes final : public MessageBoxes
{
public:
    void critical(const QString &, const QString &) override {}
    bool question(const QString &, const QString &) override { return false; }
};

SilentBoxes g_silent;
MessageBoxes *g_boxes = nullptr;
} // namespace

MessageBoxes *messageBoxes()
{
    return g_boxes ? g_boxes : &g_silent;
}

void setMessageBoxes(MessageBoxes *boxes)
{
    g_boxes = boxes;
}

} // namespace belvane
