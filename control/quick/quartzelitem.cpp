/*
 * A Qt Quick item that shows the clock read-out and raises its events. Each tick of the
 * HalfSecondTicker runs runTick, which has m_tick draw through m_renderer and raise
 * AlarmTriggered, Hour and HalfHour through Events. surfaceChanged then marks the surface dirty
 * and asks for a frame, and updatePaintNode turns the surface's image into the texture of a
 * ReadoutNode. Setters store colours as OleColor and switches as Flag, then repaint through
 * redrawIfRunning. The clock starts only at componentComplete, which also applies an alarmEnabled
 * declared before it. A rejected value goes through reject into lastError and errorRaised.
 */
#include "quartzelitem.h"

#include "quartzel/clock.h"
#include "quartzel/controlerror.h"
#include "quartzel/tickschedule.h"

#include "colors.h"
#include "timemodule.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quartzel {

namespace {

QSize readoutSizeFor(qint32 style)
{
    // Any number other than Short gets the long size.
    return style != QuartzelItem::Short ? PixelSurface::LongStyleSize : PixelSurface::ShortStyleSize;
}

// Read-out pixels become whole blocks of device pixels: at the whole multiple nearest the
// device pixel ratio, never below 1, so that at 1.5 they are drawn twice as large (as
// large as the text around them) and not left at their size at ratio 1.
int wholeFactorFor(qreal dpr)
{
    // Rounds to the nearest whole number: 1.0 and 1.25 give 1, 1.5 and 2.0 give 2, and 0.4 gives
    // 0, which the floor of 1 raises to 1.
    return std::max(1, static_cast<int>(std::floor(dpr + 0.5)));
}

// The scene graph's side of the item: the background, the read-out on top of it, and the
// texture the read-out shows, which this node owns and replaces when the read-out changes.
class ReadoutNode final : public QSGNode
{
public:
    // The background is appended first, so it is drawn beneath the image. Nearest filtering keeps
    // each read-out pixel a sharp block at whole factors.
    explicit ReadoutNode(QQuickWindow *window)
        : background(window->createRectangleNode())
        , image(window->createImageNode())
    {
        image->setFiltering(QSGTexture::Nearest);
        appendChildNode(background);
        appendChildNode(image);
    }

    // The image node is given the new texture before reset frees the old one, so it never points
    // at a freed texture. Only this node owns the texture.
    void setTexture(QSGTexture *fresh)
    {
        image->setTexture(fresh);
        texture.reset(fresh);
    }

    QSGRectangleNode *background;
    QSGImageNode *image;
    std::unique_ptr<QSGTexture> texture;
};

// Every colour the item is given is a plain one; no system colour needs a palette.
QRgb rgb(OleColor colour)
{
    return resolveColor(colour, QPalette());
}

// The texts of the rules that rejection errors cite. The alarm time adds ", without a date" to the
// first.
const QString TimeOfDayRule = QStringLiteral(
    "not a time of day (H:M or H:M:S, hour 0 to 23, minute and second 0 to 59, or with AM or PM)");
const QString TimeFormatRule = QStringLiteral(
    "the time formats are 0 (Quartzel.TwelveLeadZero) to 3 (Quartzel.TwentyFourNoLeadZero)");

} // namespace

// Passes m_tick's events on as the item's signals. The item owns this object through m_events, so
// q outlives it.
struct QuartzelItem::Events final : TickEvents
{
    explicit Events(QuartzelItem *item) : q(item) {}
    void AlarmTriggered() override { Q_EMIT q->alarmTriggered(); }
    void Hour() override { Q_EMIT q->hour(); }
    void HalfHour() override { Q_EMIT q->halfHour(); }
    QuartzelItem *q;
};

// The ticker is the item's child and is connected before anything can start it. The read-out
// starts out unlit in DigitalBackColor, and the clock stays stopped until componentComplete.
QuartzelItem::QuartzelItem(QQuickItem *parent)
    : QQuickItem(parent)
    , m_ticker(new HalfSecondTicker(this))
    , m_events(std::make_unique<Events>(this))
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    connect(m_ticker, &HalfSecondTicker::tick, this, &QuartzelItem::runTick);
    m_renderer.DrawUnlitAll(rgb(m_digitalBackColor));
    updateImplicitSize();
}

QuartzelItem::~QuartzelItem() = default;

// --- running ---

bool QuartzelItem::running() const { return m_ticker->isActive(); }

void QuartzelItem::setRunning(bool on)
{
    // start() restarts from the clock's phase, even when the ticker is already running.
    if (on)
        m_ticker->start();
    else
        m_ticker->stop();
}

// The time is cut to whole seconds, so milliseconds never reach the tick. An invalid clock reading
// is passed on as a null QTime. The properties are taken as one snapshot for this tick.
void QuartzelItem::runTick()
{
    const QTime now = currentDateTime().time();
    const TickProperties props{m_timeFormat, m_style, m_flash, m_alarmEnabled, m_alarmTime,
                               m_foreColor, m_digitalBackColor, m_ampmColor, m_alarmColor};
    // A handler of the clock's events may delete the item.
    QPointer<QuartzelItem> alive(this);
    m_tick.Tick(now.isValid() ? QTime(now.hour(), now.minute(), now.second()) : QTime(), props, m_renderer,
                QGuiApplication::palette(), *m_events);
    // A handler deleted the item, so no member may be touched.
    if (!alive)
        return;
    surfaceChanged();
    // currentTimeChanged fires only when the shown text differs, not on every tick.
    if (m_tick.currentTimeText() != m_shownText) {
        m_shownText = m_tick.currentTimeText();
        Q_EMIT currentTimeChanged();
    }
}

// Setters repaint through here. While the clock is stopped, a change shows only when the clock
// starts again.
void QuartzelItem::redrawIfRunning()
{
    if (running())
        runTick();
}

void QuartzelItem::drawUnlitAll()
{
    m_renderer.DrawUnlitAll(rgb(m_digitalBackColor));
    surfaceChanged();
}

// Used when the alarm is switched off, so the ALARM word goes dark without waiting for a tick.
void QuartzelItem::drawUnlitAlarm()
{
    m_renderer.DrawUnlitAlarm(rgb(m_digitalBackColor));
    surfaceChanged();
}

// A new size (the style's width) clears the read-out to the background; the tick it runs
// shows the separators lit, and the closing unlit pass leaves the whole read-out unlit for
// the setter's own tick to paint over.
void QuartzelItem::resizeSequence()
{
    m_surface.resize(readoutSizeFor(m_style), rgb(m_backColor));
    updateImplicitSize();
    m_tick.setSeparatorOn(FlagTrue);
    redrawIfRunning();
    drawUnlitAll();
}

void QuartzelItem::surfaceChanged()
{
    // The flag tells updatePaintNode to upload the surface again. Without it, the old texture
    // stays on screen.
    m_surfaceDirty = true;
    update();
}

// m_completed is set first, so later alarmEnabled writes are no longer held back. The held switch
// is applied once every declared property, alarmTime included, is in, so the order of the QML
// declarations does not matter. std::exchange clears it, so a later setAlarmTime cannot re-apply
// it. isEnabled() also counts disabled parents.
void QuartzelItem::componentComplete()
{
    QQuickItem::componentComplete();
    m_completed = true;
    if (const auto declared = std::exchange(m_declaredAlarmEnabled, std::nullopt))
        storeAlarmEnabled(*declared);
    setRunning(isEnabled());
    drawUnlitAll();
    redrawIfRunning();
}

void QuartzelItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    switch (change) {
    case ItemEnabledHasChanged:
        // Before completion, componentComplete handles the enabled state itself.
        if (!m_completed)
            break;
        // Disabled (itself or through a parent), the clock stops and shows every segment
        // unlit; enabled again, it ticks at once.
        drawUnlitAll();
        setRunning(isEnabled());
        redrawIfRunning();
        break;
    case ItemSceneChange:
    // A new window can bring a new device pixel ratio, which changes the implicit size and needs
    // the texture made again.
    case ItemDevicePixelRatioHasChanged:
        updateImplicitSize();
        surfaceChanged();
        break;
    default:
        break;
    }
}

void QuartzelItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // readoutRect depends on the size, so the node must be laid out again.
    update();
}

// --- pixels ---

qreal QuartzelItem::devicePixelRatio() const
{
    // With no window the ratio is taken as 1.
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

void QuartzelItem::updateImplicitSize()
{
    const qreal dpr = devicePixelRatio();
    const QSize pixels = readoutSizeFor(m_style);
    const int factor = wholeFactorFor(dpr);
    // For a 98-by-17 read-out at ratio 1.5 the factor is 2: 196/1.5 = 130.67 rounds up to 131 and
    // 34/1.5 = 22.67 to 23. Subtracting 1e-9 keeps an exact quotient such as 196/2 from rounding
    // up through floating-point error.
    setImplicitSize(std::ceil(pixels.width() * factor / dpr - 1e-9), std::ceil(pixels.height() * factor / dpr - 1e-9));
}

QRectF QuartzelItem::readoutRect() const
{
    const qreal dpr = devicePixelRatio();
    const QSize pixels = m_surface.size();
    const qreal deviceWidth = width() * dpr;
    const qreal deviceHeight = height() * dpr;
    // fitting is the largest whole multiple that fits the item in device pixels, at least 1 even
    // for an item of zero size. Example: a 200-by-40 item at ratio 1 with a 98-by-17 surface gives
    // min(2.04, 2.35), so 2.
    const int fitting = std::max(
        1, static_cast<int>(std::floor(std::min(deviceWidth / pixels.width(), deviceHeight / pixels.height()) + 1e-9)));
    // Scaled, the 200-by-40 example draws at 2 (196 by 34, placed at 2,3). Unscaled, it takes
    // min(1, 2) = 1 and draws 98 by 17 at the top left.
    const int factor = m_scaledToFit ? fitting : std::min(wholeFactorFor(dpr), fitting);
    const QSizeF shown(pixels.width() * factor / dpr, pixels.height() * factor / dpr);
    if (!m_scaledToFit)
        return {QPointF(0, 0), shown};
    // Centred on whole device pixels, so no block is split between two.
    return {QPointF(std::floor((deviceWidth - pixels.width() * factor) / 2) / dpr,
                    std::floor((deviceHeight - pixels.height() * factor) / 2) / dpr),
            shown};
}

QSGNode *QuartzelItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QQuickWindow *w = window();
    // With no window or an empty surface there is nothing to draw, so the old node is deleted and
    // none is returned.
    if (!w || m_surface.size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<ReadoutNode *>(oldNode);
    if (!node) {
        node = new ReadoutNode(w);
        // A new node has no texture yet, so the surface is uploaded whatever the flag says.
        m_surfaceDirty = true;
    }
    // The background fills the whole item, the margin that readoutRect leaves included, and takes
    // BackColor afresh each frame.
    node->background->setRect(boundingRect());
    node->background->setColor(QColor::fromRgb(rgb(m_backColor)));
    if (m_surfaceDirty) {
        // The GUI thread waits while this runs, so the surface cannot change under it.
        node->setTexture(w->createTextureFromImage(m_surface.image(), QQuickWindow::TextureIsOpaque));
        m_surfaceDirty = false;
    }
    node->image->setRect(readoutRect());
    node->image->setSourceRect(QRectF(QPointF(0, 0), m_surface.size()));
    return node;
}

// --- input ---

QPointF QuartzelItem::toReadout(QPointF position) const
{
    // Unscaled, item coordinates are already read-out pixels, because the read-out sits at the top
    // left.
    if (!m_scaledToFit)
        return position;
    const QRectF readout = readoutRect();
    // Removes the centring offset and divides by the factor. In the scaled 200-by-40 example, x 10
    // becomes (10 - 2) * 98/196 = 4.
    return (position - readout.topLeft()) * (m_surface.width() / readout.width());
}

void QuartzelItem::mousePressEvent(QMouseEvent *event)
{
    // When press() yields nothing, no mouseDown is raised now. A press held back this way is
    // raised at the release.
    if (const auto down = m_mouseOrder.press(*event, toReadout(event->position())))
        Q_EMIT mouseDown(down->button, down->shift, down->position.x(), down->position.y());
}

void QuartzelItem::mouseReleaseEvent(QMouseEvent *event)
{
    // The position is taken before any handler runs. After each signal, alive is checked, because
    // a handler may delete the item.
    const QPointF p = toReadout(event->position());
    QPointer<QuartzelItem> alive(this);
    if (const auto held = m_mouseOrder.takeHeldPress()) {
        Q_EMIT mouseDown(held->button, held->shift, held->position.x(), held->position.y());
        if (!alive)
            return;
    }
    Q_EMIT mouseUp(buttonMask(event->button()), shiftMask(event->modifiers()), p.x(), p.y());
    // click follows only when m_mouseOrder allows it and the item still exists.
    if (alive && m_mouseOrder.clickFollows())
        Q_EMIT click();
}

void QuartzelItem::mouseDoubleClickEvent(QMouseEvent *)
{
    // m_mouseOrder learns of the double click before dblClick is raised, so it can judge the
    // release that follows.
    m_mouseOrder.doubleClick();
    Q_EMIT dblClick();
}

void QuartzelItem::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = toReadout(event->position());
    Q_EMIT mouseMove(buttonMask(event->buttons()), shiftMask(event->modifiers()), p.x(), p.y());
}

void QuartzelItem::hoverMoveEvent(QHoverEvent *event)
{
    const QPointF p = toReadout(event->position());
    // Hovering holds no button, so Button is 0.
    Q_EMIT mouseMove(0, shiftMask(event->modifiers()), p.x(), p.y());
}

// --- properties ---

bool QuartzelItem::setColor(OleColor &stored, const QColor &color)
{
    // The surface is opaque; a colour's alpha has nowhere to go.
    const OleColor value = toOleColor(color.rgb());
    // Returns whether the value changed, so callers raise their signal only then and an equal
    // colour causes no repaint.
    if (value == stored)
        return false;
    stored = value;
    redrawIfRunning();
    return true;
}

QColor QuartzelItem::alarmColor() const { return QColor::fromRgb(rgb(m_alarmColor)); }

void QuartzelItem::setAlarmColor(const QColor &color)
{
    if (setColor(m_alarmColor, color))
        Q_EMIT alarmColorChanged();
}

QColor QuartzelItem::ampmColor() const { return QColor::fromRgb(rgb(m_ampmColor)); }

void QuartzelItem::setAmpmColor(const QColor &color)
{
    if (setColor(m_ampmColor, color))
        Q_EMIT ampmColorChanged();
}

QColor QuartzelItem::digitalBackColor() const { return QColor::fromRgb(rgb(m_digitalBackColor)); }

void QuartzelItem::setDigitalBackColor(const QColor &color)
{
    if (setColor(m_digitalBackColor, color))
        Q_EMIT digitalBackColorChanged();
}

QColor QuartzelItem::foreColor() const { return QColor::fromRgb(rgb(m_foreColor)); }

void QuartzelItem::setForeColor(const QColor &color)
{
    if (setColor(m_foreColor, color))
        Q_EMIT foreColorChanged();
}

QColor QuartzelItem::backColor() const { return QColor::fromRgb(rgb(m_backColor)); }

void QuartzelItem::setBackColor(const QColor &color)
{
    const OleColor value = toOleColor(color.rgb());
    if (value == m_backColor)
        return;
    // A new background repaints the whole read-out, unlit, over it.
    m_backColor = value;
    // Unlike the other colours, the background is repainted at once, even while the clock is
    // stopped. The scene graph's background rectangle takes it in the frame that surfaceChanged
    // requests.
    m_surface.clear(rgb(value));
    drawUnlitAll();
    redrawIfRunning();
    Q_EMIT backColorChanged();
}

bool QuartzelItem::flash() const { return isTrue(m_flash); }

void QuartzelItem::setFlash(bool on)
{
    // Compared by truth, so any non-zero stored flag counts as on.
    if (on == isTrue(m_flash))
        return;
    m_flash = toFlag(on);
    redrawIfRunning();
    Q_EMIT flashChanged();
}

bool QuartzelItem::alarmEnabled() const { return isTrue(m_alarmEnabled); }

void QuartzelItem::setAlarmEnabled(bool enabled)
{
    // storeAlarmEnabled forces false while alarmTime is empty, so a declared switch is kept for
    // later. Example: alarmEnabled: true, then alarmTime: "6:45" stores false first; setAlarmTime
    // then re-applies true.
    if (!m_completed)
        m_declaredAlarmEnabled = enabled;
    storeAlarmEnabled(enabled);
}

void QuartzelItem::storeAlarmEnabled(bool enabled)
{
    // No alarm time, no alarm.
    const quartzel::Flag value = toFlag(enabled && !m_alarmTime.isEmpty());
    if (value == m_alarmEnabled)
        return;
    m_alarmEnabled = value;
    // Lit by the next tick; unlit at once.
    if (!isTrue(value))
        drawUnlitAlarm();
    Q_EMIT alarmEnabledChanged();
}

QString QuartzelItem::alarmTime() const { return m_alarmTime; }

void QuartzelItem::setAlarmTime(const QString &text)
{
    if (text.isEmpty()) {
        storeAlarmEnabled(false);
        // Emits only if there was a time to clear. The switch is turned off first, so it never
        // stays on without a time.
        if (!std::exchange(m_alarmTime, QString()).isEmpty())
            Q_EMIT alarmTimeChanged();
        return;
    }
    // A date in the text would be dropped without a word ("2026-12-24" is no alarm at
    // midnight), so only a time of day is taken.
    const auto time = TimeModule::parseTimeOfDayText(text);
    // A rejected text leaves both the time and the switch as they were.
    if (!time) {
        reject(ControlError::invalidPropertyValue(QStringLiteral("alarmTime"), text,
                                                  TimeOfDayRule + QStringLiteral(", without a date")));
        return;
    }
    const QString stored = TimeModule::formatTime(*time, m_timeFormat);
    // Both are in the same format, so "19:30" and "7:30 PM" count as the same time and raise no
    // signal.
    if (stored == m_alarmTime)
        return;
    m_alarmTime = stored;
    Q_EMIT alarmTimeChanged();
    // Declared together with the time, the switch takes effect with it.
    if (m_declaredAlarmEnabled)
        storeAlarmEnabled(*m_declaredAlarmEnabled);
}

QuartzelItem::TimeFormat QuartzelItem::timeFormat() const { return static_cast<TimeFormat>(m_timeFormat); }

void QuartzelItem::setTimeFormat(TimeFormat format)
{
    // A QML enumeration value can carry any number, so it is checked here.
    if (!isValidTimeFormat(format)) {
        reject(ControlError::invalidPropertyValue(QStringLiteral("timeFormat"), qint32(format), TimeFormatRule));
        return;
    }
    if (format == m_timeFormat)
        return;
    m_timeFormat = format;
    // The resize sequence ends unlit, so the tick after it paints the read-out in the new format.
    resizeSequence();
    redrawIfRunning();
    // The stored alarm time follows the format.
    const QString renderedAlarm = TimeModule::FormatTimeText(m_alarmTime, format);
    // alarmTimeChanged fires only when the re-rendered text differs.
    if (renderedAlarm != m_alarmTime) {
        m_alarmTime = renderedAlarm;
        Q_EMIT alarmTimeChanged();
    }
    Q_EMIT timeFormatChanged();
}

QuartzelItem::Style QuartzelItem::style() const { return static_cast<Style>(m_style); }

void QuartzelItem::setStyle(Style style)
{
    if (style != Short && style != Long) {
        reject(ControlError::invalidPropertyValue(QStringLiteral("style"), qint32(style),
                                                  QStringLiteral("the styles are 0 (Quartzel.Short) and 1 (Quartzel.Long)")));
        return;
    }
    if (style == m_style)
        return;
    m_style = style;
    resizeSequence();
    redrawIfRunning();
    Q_EMIT styleChanged();
}

bool QuartzelItem::scaledToFit() const { return m_scaledToFit; }

void QuartzelItem::setScaledToFit(bool on)
{
    if (on == m_scaledToFit)
        return;
    m_scaledToFit = on;
    // Only the image rectangle changes, so the texture is not uploaded again.
    update();
    Q_EMIT scaledToFitChanged();
}

QString QuartzelItem::currentTime() const
{
    // Reads the clock at each call, so the result can differ from the text the last tick showed.
    const QTime now = currentDateTime().time();
    return TimeModule::formatTime(QTime(now.hour(), now.minute(), now.second()), m_timeFormat);
}

QString QuartzelItem::lastError() const { return m_lastError; }

void QuartzelItem::clearLastError()
{
    if (!std::exchange(m_lastError, QString()).isEmpty())
        Q_EMIT lastErrorChanged();
}

void QuartzelItem::reject(const ControlError &error)
{
    // Only the text is kept. lastErrorChanged fires even when the text is the same as before, and
    // it comes before errorRaised.
    m_lastError = error.text();
    Q_EMIT lastErrorChanged();
    Q_EMIT errorRaised(error.number(), error.source(), m_lastError);
}

// --- methods ---

QString QuartzelItem::formatTime(const QString &theTime, int timeFormat)
{
    // theTime is checked first, so when both arguments are bad, only theTime is reported. Either
    // rejection returns an empty string.
    if (!TimeModule::IsValidTimeText(theTime)) {
        reject(ControlError::invalidPropertyValue(QStringLiteral("theTime"), theTime, TimeOfDayRule));
        return {};
    }
    if (!isValidTimeFormat(timeFormat)) {
        reject(ControlError::invalidPropertyValue(QStringLiteral("timeFormat"), timeFormat, TimeFormatRule));
        return {};
    }
    return TimeModule::FormatTimeText(theTime, timeFormat);
}

void QuartzelItem::refresh()
{
    // Runs the same steps as a style change, without changing a value.
    resizeSequence();
    redrawIfRunning();
}

} // namespace quartzel
