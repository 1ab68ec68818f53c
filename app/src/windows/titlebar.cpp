#include "windows/titlebar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

#ifdef BELVANE_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstring>
#endif

namespace belvane {

namespace {

// Whether the compositor offers to draw the title bars itself, as the registry of a
// connection of our own lists its globals (Qt 6.4 has no public way to its own
// connection). Where it cannot be told, the answer is yes: the windows stay as Qt makes
// them.
bool compositorDecorates()
{
#ifdef BELVANE_HAVE_WAYLAND_CLIENT
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return true;
    bool offered = false;
    static const wl_registry_listener listener = {
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool *>(data) = true;
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered || !answered;
#else
    return true;
#endif
}

// A title bar button: the style's tool button panel, and its sign drawn in the caption's
// colour as lines, sharp at any scale.
class TitleBarButton final : public QToolButton
{
public:
    enum class Sign { Minimise, Close };

    TitleBarButton(Sign sign, QWidget *parent) : QToolButton(parent), m_sign(sign)
    {
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override
    {
        const int side = fontMetrics().height() + 4;
        return {side, side};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.icon = QIcon();
        option.text.clear();
        p.drawComplexControl(QStyle::CC_ToolButton, option);

        const qreal side = std::min(width(), height());
        const QRectF sign = QRectF(0, 0, side * 0.4, side * 0.4).translated(
            (width() - side * 0.4) / 2, (height() - side * 0.4) / 2);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(foregroundRole()), std::max(1.0, side / 12), Qt::SolidLine,
                      Qt::RoundCap));
        if (m_sign == Sign::Minimise) {
            p.drawLine(sign.bottomLeft(), sign.bottomRight());
        } else {
            p.drawLine(sign.topLeft(), sign.bottomRight());
            p.drawLine(sign.topRight(), sign.bottomLeft());
        }
    }

private:
    const Sign m_sign;
};

} // namespace

bool qtDrawsTitleBars()
{
    static const bool draws = [] {
        // Qt's decorations on Wayland unless turned off; then the compositor decides.
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
               && qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") == 0
               && !compositorDecorates();
    }();
    return draws;
}

TitleBar::TitleBar(QWidget *window) : QWidget(window), m_window(window)
{
    setObjectName(QStringLiteral("TitleBar"));
    setAutoFillBackground(true);

    auto *row = new QHBoxLayout(this);
    const int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    row->setContentsMargins(std::max(gap, 4), 1, 1, 1);
    row->setSpacing(1);
    m_caption = new QLabel(window->windowTitle(), this);
    m_caption->setObjectName(QStringLiteral("Caption"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    row->addWidget(m_caption, 1);

    const auto button = [this, row](const char *name, TitleBarButton::Sign sign) {
        auto *b = new TitleBarButton(sign, this);
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
        return b;
    };
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & Qt::WindowMinimizeButtonHint) {
        m_minimise = button("MinimiseButton", TitleBarButton::Sign::Minimise);
        connect(m_minimise, &QToolButton::clicked, window, &QWidget::showMinimized);
    }
    if (flags & Qt::WindowCloseButtonHint) {
        m_close = button("CloseButton", TitleBarButton::Sign::Close);
        connect(m_close, &QToolButton::clicked, window, &QWidget::close);
    }
    retranslate();
    showActivation();
}

TitleBar *TitleBar::addTo(QWidget *window)
{
    auto *bar = new TitleBar(window);
    const int h = bar->sizeHint().height();
    if (window->layout()) {
        QMargins margins = window->contentsMargins();
        margins.setTop(margins.top() + h);
        window->setContentsMargins(margins);
    } else {
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child != bar && !child->isWindow())
                child->move(child->x(), child->y() + h);
        }
    }
    if (const int min = window->minimumHeight(); min > 0)
        window->setMinimumHeight(min + h);
    if (const int max = window->maximumHeight(); max < QWIDGETSIZE_MAX)
        window->setMaximumHeight(max + h);
    window->resize(window->width(), window->height() + h);
    bar->setGeometry(0, 0, window->width(), h);
    bar->raise();
    window->installEventFilter(bar);
    return bar;
}

QString TitleBar::caption() const
{
    return m_caption->text();
}

bool TitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Resize)
            setGeometry(0, 0, m_window->width(), height());
        else if (event->type() == QEvent::WindowTitleChange)
            m_caption->setText(m_window->windowTitle());
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::ActivationChange)
        showActivation();
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_window->windowHandle()) {
        m_window->windowHandle()->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A title bar's double click maximises; these windows are not maximised.
    event->accept();
}

void TitleBar::showActivation()
{
    // The active window's bar in the colours of a selection, the others in the window's
    // shade, as the palette gives them.
    const bool active = m_window->isActiveWindow();
    setBackgroundRole(active ? QPalette::Highlight : QPalette::Mid);
    const QPalette::ColorRole text = active ? QPalette::HighlightedText : QPalette::WindowText;
    m_caption->setForegroundRole(text);
    for (QToolButton *b : {m_minimise, m_close}) {
        if (b)
            b->setForegroundRole(text);
    }
}

void TitleBar::retranslate()
{
    const auto name = [](QToolButton *b, const QString &text) {
        if (b) {
            b->setAccessibleName(text);
            b->setToolTip(text);
        }
    };
    name(m_minimise, tr("Minimize"));
    name(m_close, tr("Close"));
}

void useOwnTitleBarWhereQtDrawsOne(QWidget *window)
{
    if (!window || !qtDrawsTitleBars())
        return;
    // Without Qt::CustomizeWindowHint, which would take the frameless flag away again from
    // a window with a minimise button; it chooses among the buttons of a frame there is none of.
    window->setWindowFlags((window->windowFlags() & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint);
    TitleBar::addTo(window);
}

} // namespace belvane
