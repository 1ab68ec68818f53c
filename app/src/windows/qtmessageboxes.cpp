#include "windows/qtmessageboxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace belvane {

namespace {
QWidget *owner()
{
    // A hidden main window would hide the box along with it; only a visible one owns it.
    QWidget *w = QApplication::activeWindow();
    return w && w->isVisible() ? w : nullptr;
}
// A message box is as wide as its text and buttons; a title longer than those would be cut
// in the title bar. A strut across the bottom keeps room for the whole title beside the
// window manager's buttons (about eight lines' height of them, icon and margins).
void keepTitleWhole(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle())
                      + 8 * box.fontMetrics().height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void QtMessageBoxes::critical(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, owner());
    keepTitleWhole(box);
    box.exec();
}

void QtMessageBoxes::warning(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner());
    keepTitleWhole(box);
    box.exec();
}

bool QtMessageBoxes::question(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, owner());
    box.setDefaultButton(QMessageBox::Yes);
    keepTitleWhole(box);
    return box.exec() == QMessageBox::Yes;
}

} // namespace belvane
