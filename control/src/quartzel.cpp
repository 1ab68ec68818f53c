#include "quartzel_p.h"

#include "quartzelaccessible.h"

#include "quartzel/frmabout.h"
#include "quartzel/membertable.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

namespace quartzel {

Quartzel::Quartzel(QWidget *parent)
    : detail::PropertyWriteStatus(parent)
    , d(std::make_unique<Impl>(this))
{
    static std::once_flag accessibleOnce;
    std::call_once(accessibleOnce, [] { QAccessible::installFactory(quartzelAccessibleFactory); });
    installTranslations();

    setObjectName(QStringLiteral("Quartzel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    d->timer1 = new HalfSecondTicker(this);
    d->timer1->timer()->setObjectName(QStringLiteral("Timer1"));
    connect(d->timer1, &HalfSecondTicker::tick, this, [this] {
        // Disabled through QWidget::setEnabled() while a parent was disabled, which sends
        // no change event: the clock stops at its next tick.
        if (d->ownEnabled() != d->appliedEnabled) {
            d->applyEnabled();
            return;
        }
        if (d->timerRunning())
            d->runTick();
    });
    d->timer1->setNeed([this](const QDateTime &now) { return d->tickNeed(now); });

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(d->rgb(d->backColor)));
    setPalette(pal);
    QWidget::setEnabled(true);
    d->setTimer(false);
    d->applySizeRule();
    d->surface.resize(fixedSizeFor(d->style), d->rgb(d->backColor));
    d->drawUnlitAll();
    // A container restores the control through its setters in one go, before it returns
    // to the event loop. A control that is never shown (a hidden form, a tab not yet
    // opened) must still end its restore and keep time, so the first turn of the loop
    // ends it as the first show would.
    QMetaObject::invokeMethod(this, [this] { d->finishRestore(); }, Qt::QueuedConnection);
}

Quartzel::~Quartzel()
{
    d->timer1->stop();
}

void Quartzel::setContainerServices(std::shared_ptr<ContainerServices> services)
{
    d->services = services ? std::move(services) : std::make_shared<ContainerServices>();
}

ContainerServices &Quartzel::containerServices() const
{
    return *d->services;
}

// --- colours and flags without validation ---

OleColor Quartzel::AlarmColor() const { return d->alarmColor; }

bool Quartzel::setAlarmColorValue(OleColor value)
{
    d->alarmColor = value;
    d->redrawIfRunning();
    d->notify("AlarmColor", &Quartzel::AlarmColorChanged);
    return true;
}

OleColor Quartzel::AMPMColor() const { return d->ampmColor; }

bool Quartzel::setAMPMColorValue(OleColor value)
{
    d->ampmColor = value;
    d->redrawIfRunning();
    d->notify("AMPMColor", &Quartzel::AMPMColorChanged);
    return true;
}

OleColor Quartzel::DigitalBackColor() const { return d->digitalBackColor; }

bool Quartzel::setDigitalBackColorValue(OleColor value)
{
    d->digitalBackColor = value;
    d->redrawIfRunning();
    d->notify("DigitalBackColor", &Quartzel::DigitalBackColorChanged);
    return true;
}

Flag Quartzel::Flash() const { return d->flash; }

bool Quartzel::setFlash(bool on) { return setFlash(qint32(toFlag(on))); }

bool Quartzel::setFlash(qint32 flag)
{
    const auto value = d->flagFrom("Flash", flag);
    if (!value)
        return false;
    d->flash = *value;
    d->redrawIfRunning();
    d->notify("Flash", &Quartzel::FlashChanged);
    return true;
}

OleColor Quartzel::BackColor() const { return d->backColor; }

bool Quartzel::setBackColorValue(OleColor value)
{
    // A new background on the base object repaints the window in it, so the read-out is
    // drawn afresh (unlit) over the new colour, as the base object's repaint would do.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(d->rgb(value)));
    setPalette(pal);
    d->surface.clear(d->rgb(value));
    d->backColor = value;
    d->drawUnlitAll();
    d->redrawIfRunning();
    d->notify("BackColor", &Quartzel::BackColorChanged);
    return true;
}

OleColor Quartzel::ForeColor() const { return d->foreColor; }

bool Quartzel::setForeColorValue(OleColor value)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(d->rgb(value)));
    setPalette(pal);
    d->foreColor = value;
    d->redrawIfRunning();
    d->notify("ForeColor", &Quartzel::ForeColorChanged);
    return true;
}

QColor Quartzel::alarmColorRgb() const { return QColor::fromRgb(d->rgb(d->alarmColor)); }
bool Quartzel::setAlarmColor(const QColor &c) { return d->takeColor("AlarmColor", c, &Quartzel::setAlarmColorValue); }
QColor Quartzel::ampmColorRgb() const { return QColor::fromRgb(d->rgb(d->ampmColor)); }
bool Quartzel::setAMPMColor(const QColor &c) { return d->takeColor("AMPMColor", c, &Quartzel::setAMPMColorValue); }
QColor Quartzel::backColorRgb() const { return QColor::fromRgb(d->rgb(d->backColor)); }
bool Quartzel::setBackColor(const QColor &c) { return d->takeColor("BackColor", c, &Quartzel::setBackColorValue); }
QColor Quartzel::digitalBackColorRgb() const { return QColor::fromRgb(d->rgb(d->digitalBackColor)); }
bool Quartzel::setDigitalBackColor(const QColor &c)
{
    return d->takeColor("DigitalBackColor", c, &Quartzel::setDigitalBackColorValue);
}
QColor Quartzel::foreColorRgb() const { return QColor::fromRgb(d->rgb(d->foreColor)); }
bool Quartzel::setForeColor(const QColor &c) { return d->takeColor("ForeColor", c, &Quartzel::setForeColorValue); }

// --- the alarm ---

namespace {
const QString AlarmTimeRule = QStringLiteral(
    "a time of day is H:M or H:M:S with hour 0 to 23 and minute and second 0 to 59, or a 12-hour time "
    "with AM or PM, without a date; the empty text turns the alarm off");
} // namespace

Flag Quartzel::AlarmEnabled() const { return d->effectiveAlarmEnabled(); }

bool Quartzel::setAlarmEnabled(bool on) { return setAlarmEnabled(qint32(toFlag(on))); }

bool Quartzel::setAlarmEnabled(qint32 flag)
{
    const auto value = d->flagFrom("AlarmEnabled", flag);
    if (!value)
        return false;
    if (d->restoring)
        d->restoredAlarmEnabled = *value;
    d->storeAlarmEnabled(*value);
    return true;
}

QString Quartzel::AlarmTime() const { return d->alarmTime; }

bool Quartzel::setAlarmTime(const QString &value)
{
    if (value.isEmpty()) {
        d->storeAlarmEnabled(FlagFalse);
        d->alarmTime.clear();
        d->notify("AlarmTime", &Quartzel::AlarmTimeChanged);
        return true;
    }
    // A date in the text would be dropped without a word ("2026-12-24" is no alarm at
    // midnight), so only a time of day is taken.
    const auto time = TimeModule::parseTimeOfDayText(value);
    if (!time)
        return d->reject(ControlError::invalidPropertyValue(QStringLiteral("AlarmTime"), value, AlarmTimeRule));
    d->alarmTime = TimeModule::formatTime(*time, d->timeFormat);
    d->timer1->replan();
    d->notify("AlarmTime", &Quartzel::AlarmTimeChanged);
    return true;
}

QTime Quartzel::alarmTimeOfDay() const
{
    return TimeModule::parseTimeOfDayText(d->alarmTime).value_or(QTime());
}

bool Quartzel::setAlarmTimeOfDay(QTime time)
{
    if (time.isNull())
        return setAlarmTime(QString());
    if (!time.isValid())
        return d->reject(ControlError::invalidPropertyValue(QStringLiteral("AlarmTime"), time, AlarmTimeRule));
    return setAlarmTime(TimeModule::formatTime(QTime(time.hour(), time.minute(), time.second()), ecTwentyFourLeadZero));
}

// --- format and style ---

ecTimeFormatConstants Quartzel::TimeFormat() const { return static_cast<ecTimeFormatConstants>(d->timeFormat); }

bool Quartzel::setTimeFormat(qint32 value) { return setTimeFormat(static_cast<ecTimeFormatConstants>(value)); }

bool Quartzel::setTimeFormat(ecTimeFormatConstants value)
{
    if (!isValidTimeFormat(value))
        return d->reject(ControlError::invalidPropertyValue(
            QStringLiteral("TimeFormat"), qint32(value),
            QStringLiteral("the time formats are 0 (ecTwelveLeadZero) to 3 (ecTwentyFourNoLeadZero)")));
    d->timeFormat = value;
    d->resizeSequence();
    d->redrawIfRunning();
    // A stored alarm time that is no time is reported for AlarmTime and stays; the new
    // format is taken all the same.
    setAlarmTime(TimeModule::FormatTimeText(d->alarmTime, value));
    d->notify("TimeFormat", &Quartzel::TimeFormatChanged);
    return true;
}

ecStyleConstants Quartzel::Style() const { return static_cast<ecStyleConstants>(d->style); }

bool Quartzel::setStyle(qint32 value) { return setStyle(static_cast<ecStyleConstants>(value)); }

bool Quartzel::setStyle(ecStyleConstants value)
{
    if (value < ecShort || value > ecLong)
        return d->reject(ControlError::invalidPropertyValue(QStringLiteral("Style"), qint32(value),
                                                            QStringLiteral("the styles are 0 (ecShort) and 1 (ecLong)")));
    d->style = value;
    d->resizeSequence();
    d->redrawIfRunning();
    d->notify("Style", &Quartzel::StyleChanged);
    return true;
}

// --- running ---

// The base object's own Enabled, not whether a disabled parent greys the control out.
Flag Quartzel::Enabled() const { return toFlag(d->ownEnabled()); }

bool Quartzel::setEnabled(qint32 flag)
{
    const auto value = d->flagFrom("Enabled", flag);
    if (!value)
        return false;
    // QWidget's change event applies the flag when it changes what the control shows; the
    // setter applies it in any case (the timer starts afresh), as a setter always did.
    const bool was = d->appliedEnabled;
    QWidget::setEnabled(isTrue(*value));
    if (d->appliedEnabled == was)
        d->applyEnabled();
    return true;
}

Flag Quartzel::EnabledOnlyRuntime() const { return d->enabledOnlyRuntime; }

bool Quartzel::setEnabledOnlyRuntime(bool on) { return setEnabledOnlyRuntime(qint32(toFlag(on))); }

bool Quartzel::setEnabledOnlyRuntime(qint32 flag)
{
    const auto value = d->flagFrom("EnabledOnlyRuntime", flag);
    if (!value)
        return false;
    if (d->userMode()) {
        // While a container restores the control this is the stored value, which a
        // running program keeps as it was read.
        if (d->restoring)
            d->enabledOnlyRuntime = *value;
        return true;
    }
    d->enabledOnlyRuntime = *value;
    // Any non-zero flag means "only at run time", so the designer's clock stops for it;
    // a bitwise complement would leave 1 (true) running as -2.
    d->setTimer(!isTrue(*value));
    d->drawUnlitAll();
    if (!d->ownEnabled())
        d->setTimer(false);
    d->redrawIfRunning();
    d->notify("EnabledOnlyRuntime", &Quartzel::EnabledOnlyRuntimeChanged);
    return true;
}

void Quartzel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && d->ownEnabled() != d->appliedEnabled)
        d->applyEnabled();
}

// --- pointer ---

QPixmap Quartzel::MouseIcon() const { return d->mouseIcon; }

bool Quartzel::setMouseIcon(const QPixmap &icon)
{
    d->mouseIcon = icon;
    d->applyCursor();
    d->notify("MouseIcon", &Quartzel::MouseIconChanged);
    return true;
}

qint32 Quartzel::MousePointer() const { return d->mousePointer; }

bool Quartzel::setMousePointer(qint32 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return d->reject(ControlError::overflow(QStringLiteral("MousePointer"), value,
                                                QStringLiteral("a pointer number is 16 bits")));
    const auto pointer = static_cast<qint16>(value);
    if (pointer != CustomPointer && !findPointer(pointer))
        return d->reject(ControlError::invalidPropertyValue(QStringLiteral("MousePointer"), value,
                                                            QStringLiteral("the pointer numbers are 0 to 15 and 99")));
    d->mousePointer = pointer;
    d->applyCursor();
    d->notify("MousePointer", &Quartzel::MousePointerChanged);
    return true;
}

// --- read-only ---

QString Quartzel::CurrentTime() const
{
    const QTime now = currentDateTime().time();
    return TimeModule::formatTime(QTime(now.hour(), now.minute(), now.second()), d->timeFormat);
}

// Reading a handle must not turn the control into a native window (winId() would): a
// native child is painted apart from its window and slows every repaint of it.
QVariant Quartzel::hWnd() const
{
    return QVariant::fromValue(static_cast<qint32>(internalWinId()));
}

QVariant Quartzel::hDc() const
{
    return QVariant::fromValue(static_cast<qint32>(internalWinId()));
}

QObject *Quartzel::Parent() const
{
    try {
        return d->services->Extender();
    } catch (...) {
        return nullptr;
    }
}

// --- methods ---

QString Quartzel::FormatTime(const QString &TheTime, qint32 TimeFormat)
{
    if (!TimeModule::IsValidTimeText(TheTime)) {
        d->reject(ControlError::invalidPropertyValue(QStringLiteral("TheTime"), TheTime,
                                                     QStringLiteral("not a time of day (H:M or H:M:S, hour 0 to 23, "
                                                                    "minute and second 0 to 59, or with AM or PM)")));
        return {};
    }
    if (!isValidTimeFormat(TimeFormat)) {
        d->reject(ControlError::invalidPropertyValue(
            QStringLiteral("TimeFormat"), TimeFormat,
            QStringLiteral("the time formats are 0 (ecTwelveLeadZero) to 3 (ecTwentyFourNoLeadZero)")));
        return {};
    }
    return TimeModule::FormatTimeText(TheTime, TimeFormat);
}

void Quartzel::Refresh()
{
    d->resizeSequence();
    d->redrawIfRunning();
}

void Quartzel::AboutBox()
{
    frmAbout form(this);
    form.exec();
}

void Quartzel::Paint()
{
    d->drawUnlitAll();
    if (d->timerRunning())
        d->runTick();
}

// --- state for hosts and tests ---

bool Quartzel::isTimerRunning() const { return d->timerRunning(); }
QString Quartzel::displayedTimeText() const { return d->shownText; }
QImage Quartzel::surface() const
{
    d->drawPending();
    return d->surface.image();
}
std::optional<ControlError> Quartzel::lastError() const { return d->lastError; }
void Quartzel::clearLastError() { d->lastError.reset(); }

QSize Quartzel::sizeHint() const { return shownSizeFor(d->style, devicePixelRatioF()); }
QSize Quartzel::minimumSizeHint() const { return shownSizeFor(d->style, devicePixelRatioF()); }

// --- widget events ---

void Quartzel::paintEvent(QPaintEvent *event)
{
    d->wakeTicker();
    // Nobody saw the read-out since the last tick: it is drawn now, and shown whole.
    if (d->pendingPaint) {
        d->drawPending();
        if (event->region() != QRegion(rect()))
            update();
    }
    // The surface persists between paints, so an expose only shows it again. At a device
    // pixel ratio of 1.5 or more each control pixel becomes a whole block of device pixels
    // (nearest neighbour, no smoothing), so the one-pixel lines stay crisp.
    QPainter painter(this);
    // The engine's device is the real target (the backing store, or an image a host
    // renders into), whose ratio can differ from the screen's.
    const QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal dpr = (target ? target : painter.device())->devicePixelRatioF();
    // A whole multiple that the widget's device pixels hold (a host may render it into an
    // image of another ratio than the screen's).
    const Impl::Placement at = d->placement(dpr);
    const int factor = at.factor;
    // Moved to a screen of another ratio: take the size that holds the read-out there.
    if (!d->scaled && size() != shownSizeFor(d->style, devicePixelRatioF()))
        QMetaObject::invokeMethod(this, [this] { d->resizeSequence(); }, Qt::QueuedConnection);
    QImage shown = factor == 1 ? d->surface.image()
                               : d->surface.image().scaled(d->surface.size() * factor, Qt::IgnoreAspectRatio,
                                                           Qt::FastTransformation);
    // One image pixel per device pixel: at a fractional ratio the read-out keeps whole
    // blocks and the strip it leaves at the edges shows the background.
    shown.setDevicePixelRatio(dpr);
    if (factor != dpr || d->scaled)
        painter.fillRect(rect(), QColor::fromRgb(d->rgb(d->backColor)));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPointF(at.origin) / dpr, shown);
}

void Quartzel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!d->resizing)
        d->resizeSequence();
}

void Quartzel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    d->finishRestore();
    Paint();
    d->wakeTicker();
}

bool Quartzel::scaledToFit() const { return d->scaled; }

void Quartzel::setScaledToFit(bool on)
{
    if (d->scaled == on)
        return;
    d->scaled = on;
    d->applySizeRule();
    update();
    Q_EMIT scaledToFitChanged(on);
}

void Quartzel::mousePressEvent(QMouseEvent *event)
{
    if (const auto down = d->mouseOrder.press(*event, d->toReadout(event->position())))
        Q_EMIT MouseDown(down->button, down->shift, float(down->position.x()), float(down->position.y()));
}

void Quartzel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = d->toReadout(event->position());
    QPointer<Quartzel> alive(this);
    if (const auto held = d->mouseOrder.takeHeldPress()) {
        Q_EMIT MouseDown(held->button, held->shift, float(held->position.x()), float(held->position.y()));
        if (!alive)
            return;
    }
    Q_EMIT MouseUp(buttonMask(event->button()), shiftMask(event->modifiers()), float(p.x()), float(p.y()));
    if (alive && d->mouseOrder.clickFollows())
        Q_EMIT Click();
}

void Quartzel::mouseDoubleClickEvent(QMouseEvent *)
{
    d->mouseOrder.doubleClick();
    Q_EMIT DblClick();
}

void Quartzel::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = d->toReadout(event->position());
    Q_EMIT MouseMove(buttonMask(event->buttons()), shiftMask(event->modifiers()), float(p.x()), float(p.y()));
}

// --- by-name access ---

namespace detail {

int PropertyWriteStatus::qt_metacall(QMetaObject::Call call, int id, void **args)
{
    id = QWidget::qt_metacall(call, id, args);
    if (id < 0 || call != QMetaObject::WriteProperty)
        return id;
    const std::optional<bool> taken = writeOwnProperty(id, args);
    if (!taken)
        return id;
    // The caller's status: QMetaProperty::write() returns it, -1 (true) unless set.
    if (!*taken)
        *static_cast<int *>(args[2]) = 0;
    return -1;
}

} // namespace detail

std::optional<bool> Quartzel::writeOwnProperty(int index, void **args)
{
    if (index >= staticMetaObject.propertyCount() - staticMetaObject.propertyOffset())
        return std::nullopt;
    const quint64 before = d->rejections;
    qt_static_metacall(this, QMetaObject::WriteProperty, index, args);
    return d->rejections == before;
}

QWidget *createControl(const QString &progId, QWidget *parent)
{
    const QString known = QString::fromLatin1(typeinfo::ProgId.data(), qsizetype(typeinfo::ProgId.size()));
    if (progId.compare(known, Qt::CaseInsensitive) != 0)
        return nullptr;
    return new Quartzel(parent);
}

} // namespace quartzel
