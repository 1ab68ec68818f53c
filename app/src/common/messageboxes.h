#pragma once

#include <QString>

namespace belvane {

// The program's message boxes, behind one seam so that the logic that raises them runs
// without a display. The program installs the Qt implementation at start-up; tests
// install a recorder. With nothing installed, critical() does nothing and question()
// answers No, so a headless caller never blocks.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Stop icon, single OK button.
    virtual void critical(const QString &title, const QString &text) = 0;
    // Warning icon, Yes and No buttons; true for Yes.
    virtual bool question(const QString &title, const QString &text) = 0;
    // Warning icon, single OK button: something the user should know, with no choice to
    // make. A recorder that has no use for it need not answer it.
    virtual void warning(const QString &title, const QString &text) { Q_UNUSED(title) Q_UNUSED(text) }
};

MessageBoxes *messageBoxes();
// The caller keeps ownership; pass nullptr to remove.
void setMessageBoxes(MessageBoxes *boxes);

} // namespace belvane
