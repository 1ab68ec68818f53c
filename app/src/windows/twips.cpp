#include "windows/twips.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace belvane {

namespace {

constexpr char DesignProperty[] = "belvaneTwips";
// Beyond this the form would no longer fit a small screen; captions are clipped instead.
constexpr double MaxFactor = 2.0;

QRect designOf(const QWidget *w)
{
    return w->property(DesignProperty).toRect();
}

int px(int twips, double factor)
{
    return int(twips * factor / TwipsPerPixel + 0.5);
}

// The width a widget would like for its caption or contents; 0 when it has no opinion.
QSize wanted(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return w->sizeHint();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->wordWrap() ? QSize() : label->sizeHint();
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return {box->fontMetrics().horizontalAdvance(box->title()) + 16, 0};
    if (const auto *tabs = qobject_cast<const QTabWidget *>(w))
        return {tabs->tabBar()->sizeHint().width() + 4, 0};
    return {};
}

} // namespace

void TwipsLayout::place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setProperty(DesignProperty, QRect(left, top, width, height));
}

double TwipsLayout::fitFactor(const QWidget *form)
{
    double factor = 1.0;
    for (const QWidget *w : form->findChildren<QWidget *>()) {
        const QRect design = designOf(w);
        if (design.isEmpty())
            continue;
        const QSize want = wanted(w);
        if (want.width() > 0)
            factor = std::max(factor, want.width() * TwipsPerPixel / design.width());
        if (want.height() > 0)
            factor = std::max(factor, want.height() * TwipsPerPixel / design.height());
    }
    return std::min(factor, MaxFactor);
}

double TwipsLayout::apply(QWidget *form, QSize clientTwips)
{
    const double factor = fitFactor(form);
    for (QWidget *w : form->findChildren<QWidget *>()) {
        const QRect d = designOf(w);
        if (!d.isEmpty())
            w->setGeometry(px(d.left(), factor), px(d.top(), factor), px(d.width(), factor),
                           px(d.height(), factor));
    }
    form->setFixedSize(px(clientTwips.width(), factor), px(clientTwips.height(), factor));
    return factor;
}

void centreDialog(QWidget *dialog)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

} // namespace belvane
