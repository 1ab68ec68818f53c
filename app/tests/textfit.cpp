/*
 * Finds visible widgets in a window whose text does not fit the room the widget or its style gives
 * it, and returns one report line for each case. clippedTexts walks every descendant visible to
 * the window and hands each one, by type, to a checker for labels, buttons, group boxes, tab
 * widgets, spin boxes or menu bars; other widgets are skipped. Each checker measures what the text
 * needs with the widget's own font metrics or style, compares that with the room available, and
 * appends a line naming the widget, the text and both sizes.
 */
#include "textfit.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

namespace belvane::testing {

namespace {

QString nameOf(const QWidget *w)
{
    // Falls back to the class name, for example "QLabel", so an unnamed widget is still identified
    // in a report.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QString report(const QWidget *w, const QString &text, QSize need, QSize have)
{
    // For example, "okButton: 'OK' needs 40x16 px, has 30x16".
    return QStringLiteral("%1: '%2' needs %3x%4 px, has %5x%6")
        .arg(nameOf(w), text)
        .arg(need.width())
        .arg(need.height())
        .arg(have.width())
        .arg(have.height());
}

bool fits(QSize need, QSize have)
{
    // Both dimensions must fit, and an equal size counts as fitting.
    return need.width() <= have.width() && need.height() <= have.height();
}

// The room QLabel gives its text: the contents rectangle less the margin and, for a
// framed label, the indent on the side the text is aligned to.
QRect labelRoom(const QLabel *label)
{
    QRect r = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                             -label->margin());
    int indent = label->indent();
    // A negative indent leaves the choice to QLabel. A framed label gets half the advance of 'x'
    // (an advance of 7 gives 3), and an unframed one gets none.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        const Qt::Alignment a = label->alignment();
        // Only the sides the text is aligned to lose the indent, so a centred label keeps its full
        // width.
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

void checkLabel(const QLabel *label, QStringList &out)
{
    const QString text = label->text();
    // Rich text is skipped because plain font metrics do not measure its layout. AutoText counts
    // as rich whenever Qt::mightBeRichText says so.
    if (text.isEmpty() || label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return;
    if (label->wordWrap()) {
        // Wrapped text may take more lines but must neither run out at the bottom nor hold
        // a word wider than the label.
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setPlainText(text);
        const QRect room = labelRoom(label);
        doc.setTextWidth(room.width());
        // Rounds up by adding 0.999 and truncating: 52.3 becomes 53, while 52.0 stays 52.
        const QSize need(int(doc.idealWidth() + 0.999), int(doc.size().height() + 0.999));
        if (!fits(need, room.size()))
            out << report(label, text, need, room.size());
        return;
    }
    // Without word wrap the text needs its natural size, where each \n starts a new line.
    const QSize need = label->fontMetrics().size(0, text);
    const QRect room = labelRoom(label);
    if (!fits(need, room.size()))
        out << report(label, text, need, room.size());
}

void checkButton(const QAbstractButton *button, QStringList &out)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    // Picks the contents sub-element for the button's kind. Any other QAbstractButton subclass is
    // skipped.
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton *>(button))
        return;
    const QRect room = button->style()->subElementRect(contents, &opt, button);
    // TextShowMnemonic measures a caption such as "&OK" without the ampersand, which is drawn only
    // as an underline.
    QSize need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (contents != QStyle::SE_PushButtonContents)
        need.rwidth() += 4; // the style leaves room for the focus frame around the caption
    if (!fits(need, room.size()))
        out << report(button, button->text(), need, room.size());
}

void checkGroupBox(const QGroupBox *box, QStringList &out)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = box->alignment();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                     QStyle::SC_GroupBoxLabel, box);
    // The style's label rectangle must lie wholly inside the box. The reported "has" size is the
    // part of it that does.
    if (!box->rect().contains(label))
        out << report(box, box->title(), label.size(), box->rect().intersected(label).size());
}

void checkTabs(const QTabWidget *tabs, QStringList &out)
{
    const QTabBar *bar = tabs->tabBar();
    const int need = bar->sizeHint().width();
    // Flags a bar narrower than its size hint, or one that runs past the tab widget's right edge.
    // The room reported is the smaller of the bar's width and the space to the right of its x
    // position.
    if (need > bar->width() || bar->x() + bar->width() > tabs->width())
        out << report(tabs, QStringLiteral("tab captions"), {need, bar->height()},
                      {std::min(bar->width(), tabs->width() - bar->x()), bar->height()});
}

void checkSpinBox(const QAbstractSpinBox *spin, QStringList &out)
{
    const auto *edit = spin->findChild<QLineEdit *>();
    // Spin boxes with no line edit, or with empty text, are skipped.
    if (!edit || edit->text().isEmpty())
        return;
    // QLineEdit keeps a margin of two pixels either side of its text.
    const QSize need(edit->fontMetrics().horizontalAdvance(edit->text()) + 4,
                     edit->fontMetrics().height());
    const QRect room = edit->contentsRect().marginsRemoved(edit->textMargins());
    if (!fits(need, room.size()))
        out << report(spin, edit->text(), need, room.size());
}

void checkMenuBar(const QMenuBar *bar, QStringList &out)
{
    for (QAction *a : bar->actions()) {
        // Hidden actions and separators are skipped because they show no caption.
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QRect r = bar->actionGeometry(a);
        // An action the bar gave no room at all counts as clipped, as does one that reaches
        // outside the bar.
        if (r.isEmpty() || !bar->rect().contains(r))
            out << report(bar, a->text(), r.size(), bar->rect().intersected(r).size());
    }
}

} // namespace

QStringList clippedTexts(const QWidget *window)
{
    QStringList out;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // isVisibleTo skips widgets that are hidden themselves or sit under a hidden ancestor,
        // whether or not the window has been shown yet.
        if (!w->isVisibleTo(window))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            checkLabel(label, out);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            checkButton(button, out);
        else if (const auto *box = qobject_cast<const QGroupBox *>(w))
            checkGroupBox(box, out);
        else if (const auto *tabs = qobject_cast<const QTabWidget *>(w))
            checkTabs(tabs, out);
        else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
            checkSpinBox(spin, out);
        else if (const auto *bar = qobject_cast<const QMenuBar *>(w))
            checkMenuBar(bar, out);
    }
    return out;
}

} // namespace belvane::testing
