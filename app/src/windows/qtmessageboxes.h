#pragma once

#include "common/messageboxes.h"

namespace belvane {

// The program's message boxes shown with QMessageBox, over the active window.
class QtMessageBoxes final : public MessageBoxes
{
public:
    void critical(const QString &title, const QString &text) override;
    bool question(const QString &title, const QString &text) override;
    void warning(const QString &title, const QString &text) override;
};

} // namespace belvane
