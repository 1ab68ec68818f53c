#include "windows/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>

namespace belvane {

namespace {
QWidget *owner()
{
    // A hidden main window would hide the box along with it; only a visible one owns it.
    QWidget *w = QApplication::activeWindow();
    return w && w->isVisible() ? w : nullptr;
}
} // namespace

void QtMessageBoxes::critical(const QString &title, const QString &text)
{
    QMessageBox::critical(owner(), title, text, QMessageBox::Ok);
}

bool QtMessageBoxes::question(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, owner());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace belvane
