#include "windows/twips.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace belvane {

namespace {

constexpr char DesignProperty[] = "belvaneTwips";
constexpr char TextsProperty[] = "belvaneTexts";
// QStatusBar keeps a few pixels around and between its panels.
constexpr int StatusPanelSpacing = 8;

QRect designOf(const QWidget *w)
{
    return w->property(DesignProperty).toRect();
}

int px(int twips, double factor)
{
    return int(twips * factor / TwipsPerPixel + 0.5);
}

// What a button's style puts around its caption: the caption gets the rest.
QSize captionRoom(const QAbstractButton *button, QSize size)
{
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.rect = QRect(QPoint(), size);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(contents, &opt, button).size();
}

QSize buttonWants(const QAbstractButton *button)
{
    if (!qobject_cast<const QPushButton *>(button) && !qobject_cast<const QCheckBox *>(button)
        && !qobject_cast<const QRadioButton *>(button))
        return button->sizeHint();
    QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!qobject_cast<const QPushButton *>(button))
        text.rwidth() += 4; // room for the focus frame around a check box's caption
    const QSize probe(1000, 1000);
    const QSize room = captionRoom(button, probe);
    return text + (probe - room);
}

QSize labelWants(const QLabel *label)
{
    if (label->wordWrap())
        return {};
    QStringList texts = label->property(TextsProperty).toStringList();
    texts << label->text();
    const QFontMetrics fm = label->fontMetrics();
    // The label's own overhead, as QLabel reckons it: frame and margin all round, and the
    // indent of a framed label on the side its text is aligned to.
    const int border = 2 * (label->frameWidth() + label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = fm.horizontalAdvance(u'x') / 2;
    indent = std::max(indent, 0);
    const Qt::Alignment a = label->alignment();
    const QSize overhead(border + ((a & Qt::AlignLeft) || (a & Qt::AlignRight) ? indent : 0),
                         border + ((a & Qt::AlignTop) || (a & Qt::AlignBottom) ? indent : 0));
    QSize want;
    for (const QString &t : std::as_const(texts))
        want = want.expandedTo(fm.size(0, t) + overhead);
    return want;
}

} // namespace

void TwipsLayout::place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setProperty(DesignProperty, QRect(left, top, width, height));
}

void TwipsLayout::setTexts(QWidget *label, const QStringList &texts)
{
    label->setProperty(TextsProperty, texts);
}

QSize TwipsLayout::wantedSize(const QWidget *w)
{
    if (w->minimumSize() == w->maximumSize() && !w->minimumSize().isEmpty())
        return w->minimumSize(); // a fixed-size control such as the clock read-out
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return buttonWants(button);
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w)) {
        // The whole text beside the arrows; a line of text in the edit field the style
        // leaves inside the frame.
        QStyleOptionSpinBox opt;
        opt.initFrom(spin);
        opt.frame = spin->hasFrame();
        opt.subControls = QStyle::SC_All;
        opt.rect = QRect(0, 0, 1000, 1000);
        const QRect field = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt,
                                                          QStyle::SC_SpinBoxEditField, spin);
        return {spin->sizeHint().width(), spin->fontMetrics().height() + 1000 - field.height()};
    }
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return labelWants(label);
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return {box->fontMetrics().horizontalAdvance(box->title()) + 16, 0};
    if (const auto *tabs = qobject_cast<const QTabWidget *>(w))
        return {tabs->tabBar()->sizeHint().width() + 4, 0};
    if (const auto *bar = qobject_cast<const QStatusBar *>(w)) {
        // Side by side, each panel as wide as its widest text, with the bar's spacing.
        QSize want;
        for (const QLabel *panel : bar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QSize p = labelWants(panel);
            want.rwidth() += p.width() + StatusPanelSpacing;
            want.rheight() = std::max(want.height(), p.height() + StatusPanelSpacing);
        }
        return want;
    }
    return {};
}

Growth TwipsLayout::fitFactor(const QWidget *form)
{
    Growth g;
    for (const QWidget *w : form->findChildren<QWidget *>()) {
        const QRect design = designOf(w);
        if (design.isEmpty())
            continue;
        const QSize want = wantedSize(w);
        if (want.width() > 0)
            g.x = std::max(g.x, want.width() * TwipsPerPixel / design.width());
        if (want.height() > 0)
            g.y = std::max(g.y, want.height() * TwipsPerPixel / design.height());
    }
    return g;
}

Growth TwipsLayout::apply(QWidget *form, QSize clientTwips, QSize atLeast)
{
    Growth g = fitFactor(form);
    if (atLeast.width() > 0)
        g.x = std::max(g.x, atLeast.width() * TwipsPerPixel / clientTwips.width());
    if (atLeast.height() > 0)
        g.y = std::max(g.y, atLeast.height() * TwipsPerPixel / clientTwips.height());
    for (QWidget *w : form->findChildren<QWidget *>()) {
        const QRect d = designOf(w);
        if (d.isEmpty())
            continue;
        const QRect r(px(d.left(), g.x), px(d.top(), g.y), px(d.width(), g.x), px(d.height(), g.y));
        // A fixed-size control keeps its size and sits where its design places it.
        if (w->minimumSize() == w->maximumSize() && !w->minimumSize().isEmpty())
            w->move(r.topLeft());
        else
            w->setGeometry(r);
    }
    form->setFixedSize(px(clientTwips.width(), g.x), px(clientTwips.height(), g.y));
    return g;
}

void centreDialog(QWidget *dialog)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centred, and never with its title bar above the top of the available area.
        const QRect available = screen->availableGeometry();
        QPoint at = available.center() - dialog->rect().center();
        at.setY(std::max(at.y(), available.top() + (available.height() - dialog->height()) / 2));
        dialog->move(at);
    }
}

QSize availableClientSize(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize room = screen->availableGeometry().size();
    // Before the first showing the frame is unknown: allow a title bar and borders as a
    // window manager draws them for the font in use.
    const QMargins frame = window->isVisible() && window->frameGeometry() != window->geometry()
                               ? QMargins(window->geometry().left() - window->frameGeometry().left(),
                                          window->geometry().top() - window->frameGeometry().top(),
                                          window->frameGeometry().right() - window->geometry().right(),
                                          window->frameGeometry().bottom() - window->geometry().bottom())
                               : QMargins(4, window->fontMetrics().height() + 12, 4, 4);
    room.rwidth() -= frame.left() + frame.right();
    room.rheight() -= frame.top() + frame.bottom();
    return room;
}

} // namespace belvane
