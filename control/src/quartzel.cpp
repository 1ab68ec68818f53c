#include "quartzel/quartzel.h"

#include "quartzel/clock.h"
#include "quartzel/containerservices.h"
#include "quartzel/enums.h"
#include "quartzel/frmabout.h"
#include "quartzel/membertable.h"
#include "quartzel/propertybag.h"

#include "clocktick.h"
#include "colors.h"
#include "pixelsurface.h"
#include "segmentrenderer.h"
#include "timemodule.h"
#include "twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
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

namespace {

constexpr int TickIntervalMs = 500;
constexpr int HeightTwips = 250;
constexpr int ShortWidthTwips = 1080;
constexpr int LongWidthTwips = 1475;

QSize fixedSizeFor(qint32 style)
{
    return {twipsToPixels(style != 0 ? LongWidthTwips : ShortWidthTwips), twipsToPixels(HeightTwips)};
}

// The read-out's pixels are drawn as whole blocks of device pixels: at the whole multiple
// nearest the device pixel ratio, never below 1, so that at 1.5 it is drawn twice as
// large (as large as the text around it) and not left at its size at scale 1.
int wholeFactorFor(qreal dpr)
{
    return std::max(1, static_cast<int>(std::floor(dpr + 0.5)));
}

// The widget's size in device-independent pixels that holds the read-out at that factor.
QSize shownSizeFor(qint32 style, qreal dpr)
{
    const QSize pixels = fixedSizeFor(style);
    const int factor = wholeFactorFor(dpr);
    if (dpr <= 0 || factor == dpr)
        return pixels;
    return {static_cast<int>(std::ceil(pixels.width() * factor / dpr - 1e-9)),
            static_cast<int>(std::ceil(pixels.height() * factor / dpr - 1e-9))};
}

const QString InvalidValueTitle = QStringLiteral("Quartzel Control");

// The platform's pointer numbers and the Qt shapes that stand for them. 4 (an icon: a
// small square in a square) has no Qt shape; the arrow stands in for it.
struct PointerShape
{
    qint16 number;
    Qt::CursorShape shape;
};

constexpr std::array<PointerShape, 16> PointerShapes{{
    {0, Qt::ArrowCursor},
    {1, Qt::ArrowCursor},
    {2, Qt::CrossCursor},
    {3, Qt::IBeamCursor},
    {4, Qt::ArrowCursor},
    {5, Qt::SizeAllCursor},
    {6, Qt::SizeBDiagCursor},
    {7, Qt::SizeVerCursor},
    {8, Qt::SizeFDiagCursor},
    {9, Qt::SizeHorCursor},
    {10, Qt::UpArrowCursor},
    {11, Qt::WaitCursor},
    {12, Qt::ForbiddenCursor},
    {13, Qt::BusyCursor},
    {14, Qt::WhatsThisCursor},
    {15, Qt::SizeAllCursor},
}};
constexpr qint16 CustomPointer = 99;

const PointerShape *findPointer(qint16 number)
{
    for (const PointerShape &p : PointerShapes) {
        if (p.number == number)
            return &p;
    }
    return nullptr;
}

short buttonMask(Qt::MouseButtons buttons)
{
    short mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

short shiftMask(Qt::KeyboardModifiers mods)
{
    short mask = 0;
    if (mods & Qt::ShiftModifier)
        mask |= 1;
    if (mods & Qt::ControlModifier)
        mask |= 2;
    if (mods & Qt::AltModifier)
        mask |= 4;
    return mask;
}

// What assistive technology sees. AT-SPI has no clock role (Qt's Clock role arrives as
// "unknown", which screen readers skip), so the control is a label whose name is the time
// it shows, as a screen reader reads a clock in a status bar; a name the host gives the
// control takes the name's place and the time stays in the text. The text interface
// carries the shown time in either case; it is read-only and has no caret.
class QuartzelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit QuartzelAccessible(Quartzel *w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = clock()->accessibleName();
            if (!name.isEmpty())
                return name;
            return shown().isEmpty() ? QStringLiteral("Clock") : shown();
        }
        case QAccessible::Value:
            return shown();
        case QAccessible::Description: {
            const QString d = clock()->accessibleDescription();
            return d.isEmpty() ? QStringLiteral("Clock") : d;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    Quartzel *clock() const { return static_cast<Quartzel *>(widget()); }
    QString shown() const { return clock()->displayedTimeText(); }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("quartzel::Quartzel") && object && object->isWidgetType())
        return new QuartzelAccessible(static_cast<Quartzel *>(object));
    return nullptr;
}

} // namespace

struct Quartzel::Impl final : TickEvents
{
    explicit Impl(Quartzel *owner) : q(owner) {}

    Quartzel *q;
    std::shared_ptr<ContainerServices> services = std::make_shared<ContainerServices>();

    // The control's own copy of its properties (initial state of a new instance).
    OleColor alarmColor = 255;
    Flag alarmEnabled = FlagFalse;
    QString alarmTime;
    OleColor ampmColor = 255;
    OleColor backColor = 0;
    OleColor digitalBackColor = 16711680;
    qint32 timeFormat = ecTwentyFourLeadZero;
    qint32 style = ecShort;
    Flag enabledOnlyRuntime = FlagTrue;
    Flag flash = FlagTrue;
    OleColor foreColor = 255;

    // What the platform's control base object holds.
    qint16 mousePointer = 0;
    QPixmap mouseIcon;

    QTimer *timer1 = nullptr;
    PixelSurface surface{PixelSurface::ShortStyleSize, qRgb(0, 0, 0)};
    SegmentRenderer renderer{surface};
    ClockTick tick;
    QString shownText;
    QString announcedText;

    std::optional<ControlError> lastError;
    bool resizing = false;
    // A Qt container (uic's setupUi, QUiLoader, a program's own code) restores a control
    // by calling its setters one by one in an order of its own, and never says when it is
    // done; a form saved from a designer leaves out what the user did not change. Until
    // the control is first shown, or until ReadProperties restores it from a bag, the
    // values it is given are the stored ones: the switch of the alarm is kept as given,
    // whatever came before its time, and showing the control ends the restore with the
    // clock running or stopped as reading those values from a bag would leave it.
    bool restoring = true;
    std::optional<Flag> restoredAlarmEnabled;
    // A double click reads Down, Up, Click, DblClick, Up: the second press of the pair is
    // not a MouseDown of its own, and its release gives no second Click. Qt delivers that
    // press before it knows about the double click, so a press that can be the second one
    // is held back until the double click or the release settles it.
    struct HeldDown
    {
        short button;
        short shift;
        float x;
        float y;
    };
    std::optional<HeldDown> heldDown;
    bool afterDoubleClick = false;
    quint64 lastPressTime = 0;
    Qt::MouseButton lastPressButton = Qt::NoButton;
    QPointF lastPressPos;
    bool lastPressWasDouble = false;

    bool userMode() const { return services->UserMode(); }
    bool timerRunning() const { return timer1->isActive(); }
    // System colours are the system's, not the control's own palette, into which the
    // BackColor and ForeColor setters write: colour 4 (menu) must not turn into whatever
    // BackColor was last set to.
    QPalette systemPalette() const { return QApplication::palette(q); }
    QRgb rgb(OleColor c) const { return resolveColor(c, systemPalette()); }

    void setTimer(bool on)
    {
        if (on)
            timer1->start();
        else
            timer1->stop();
    }

    // The invalid-value report: an error to the caller in user mode, the modal message box
    // in design mode (after which the caller returns normally).
    void report(const ControlError &error)
    {
        if (userMode())
            throw error;
        messagePresenter()->showError(q, InvalidValueTitle, error.description());
    }

    void notify(const char *name, void (Quartzel::*changed)())
    {
        services->PropertyChanged(QString::fromLatin1(name));
        Q_EMIT(q->*changed)();
    }

    void drawUnlitAll()
    {
        renderer.DrawUnlitAll(rgb(digitalBackColor));
        shownText.clear();
        q->update();
    }

    void drawUnlitAlarm()
    {
        renderer.DrawUnlitAlarm(rgb(digitalBackColor));
        q->update();
    }

    void runTick()
    {
        const QTime now = currentDateTime().time();
        const TickProperties props{timeFormat, style, flash, alarmEnabled, alarmTime,
                                   foreColor, digitalBackColor, ampmColor, alarmColor};
        QPointer<Quartzel> alive(q);
        tick.Tick(QTime(now.hour(), now.minute(), now.second()), props, renderer, systemPalette(), *this);
        if (!alive)
            return;
        shownText = tick.currentTimeText();
        // Told once per change of the shown time, not for the unlit pass a repaint makes
        // before its tick.
        if (shownText != announcedText) {
            const QString before = std::exchange(announcedText, shownText);
            if (QAccessible::isActive()) {
                // The name is the time unless the host named the control.
                if (q->accessibleName().isEmpty()) {
                    QAccessibleEvent nameChanged(q, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&nameChanged);
                }
                QAccessibleTextUpdateEvent textChanged(q, 0, before, announcedText);
                QAccessible::updateAccessibility(&textChanged);
            }
            Q_EMIT q->CurrentTimeChanged();
        }
        q->update();
    }

    void redrawIfRunning()
    {
        if (timerRunning())
            runTick();
    }

    void resizeSequence()
    {
        resizing = true;
        surface.resize(fixedSizeFor(style), rgb(backColor));
        q->setFixedSize(shownSizeFor(style, q->devicePixelRatioF()));
        resizing = false;
        tick.setSeparatorOn(FlagTrue);
        if (timerRunning())
            runTick();
        drawUnlitAll();
    }

    void applyCursor()
    {
        if (mousePointer == CustomPointer) {
            if (mouseIcon.isNull())
                q->unsetCursor();
            else
                q->setCursor(QCursor(mouseIcon));
        } else if (mousePointer == 0) {
            q->unsetCursor();
        } else if (const PointerShape *p = findPointer(mousePointer)) {
            q->setCursor(p->shape);
        }
    }

    void storeAlarmEnabled(Flag value)
    {
        if (alarmTime.isEmpty())
            value = FlagFalse;
        alarmEnabled = value;
        if (!isTrue(alarmEnabled))
            drawUnlitAlarm();
        notify("AlarmEnabled", &Quartzel::AlarmEnabledChanged);
    }

    // The end of a restore through setters: the alarm switch as the container gave it, and
    // the timer as the Enabled and EnabledOnlyRuntime steps of reading a bag leave it.
    // Nothing is notified, since restoring changes nothing the container does not know,
    // and nothing is drawn: the show that ends the restore paints next.
    void finishRestore()
    {
        if (!restoring)
            return;
        restoring = false;
        if (const auto given = std::exchange(restoredAlarmEnabled, std::nullopt))
            alarmEnabled = *given;
        setTimer(isTrue(q->Enabled()) && (userMode() || !isTrue(enabledOnlyRuntime)));
    }

    void AlarmTriggered() override { Q_EMIT q->AlarmTriggered(); }
    void Hour() override { Q_EMIT q->Hour(); }
    void HalfHour() override { Q_EMIT q->HalfHour(); }
};

Quartzel::Quartzel(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Impl>(this))
{
    static std::once_flag accessibleOnce;
    std::call_once(accessibleOnce, [] { QAccessible::installFactory(accessibleFactory); });

    setObjectName(QStringLiteral("Quartzel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    d->timer1 = new QTimer(this);
    d->timer1->setObjectName(QStringLiteral("Timer1"));
    d->timer1->setInterval(TickIntervalMs);
    d->timer1->setTimerType(Qt::PreciseTimer);
    connect(d->timer1, &QTimer::timeout, this, [this] {
        if (d->timerRunning())
            d->runTick();
    });

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(d->rgb(d->backColor)));
    setPalette(pal);
    QWidget::setEnabled(true);
    d->setTimer(false);
    setFixedSize(shownSizeFor(d->style, devicePixelRatioF()));
    d->surface.resize(fixedSizeFor(d->style), d->rgb(d->backColor));
    d->drawUnlitAll();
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

void Quartzel::setAlarmColor(OleColor value)
{
    d->alarmColor = value;
    d->redrawIfRunning();
    d->notify("AlarmColor", &Quartzel::AlarmColorChanged);
}

OleColor Quartzel::AMPMColor() const { return d->ampmColor; }

void Quartzel::setAMPMColor(OleColor value)
{
    d->ampmColor = value;
    d->redrawIfRunning();
    d->notify("AMPMColor", &Quartzel::AMPMColorChanged);
}

OleColor Quartzel::DigitalBackColor() const { return d->digitalBackColor; }

void Quartzel::setDigitalBackColor(OleColor value)
{
    d->digitalBackColor = value;
    d->redrawIfRunning();
    d->notify("DigitalBackColor", &Quartzel::DigitalBackColorChanged);
}

Flag Quartzel::Flash() const { return d->flash; }

void Quartzel::setFlash(Flag value)
{
    d->flash = value;
    d->redrawIfRunning();
    d->notify("Flash", &Quartzel::FlashChanged);
}

OleColor Quartzel::BackColor() const { return d->backColor; }

void Quartzel::setBackColor(OleColor value)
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
}

OleColor Quartzel::ForeColor() const { return d->foreColor; }

void Quartzel::setForeColor(OleColor value)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(d->rgb(value)));
    setPalette(pal);
    d->foreColor = value;
    d->redrawIfRunning();
    d->notify("ForeColor", &Quartzel::ForeColorChanged);
}

// --- the alarm ---

Flag Quartzel::AlarmEnabled() const { return d->alarmEnabled; }

void Quartzel::setAlarmEnabled(Flag value)
{
    if (d->restoring)
        d->restoredAlarmEnabled = value;
    d->storeAlarmEnabled(value);
}

QString Quartzel::AlarmTime() const { return d->alarmTime; }

void Quartzel::setAlarmTime(const QString &value)
{
    if (value.isEmpty()) {
        d->storeAlarmEnabled(FlagFalse);
        d->alarmTime.clear();
        d->notify("AlarmTime", &Quartzel::AlarmTimeChanged);
        return;
    }
    if (!TimeModule::IsValidTimeText(value)) {
        d->report(ControlError::invalidPropertyValue(QStringLiteral("AlarmTime")));
        return;
    }
    d->alarmTime = TimeModule::FormatTimeText(value, d->timeFormat);
    d->notify("AlarmTime", &Quartzel::AlarmTimeChanged);
}

// --- format and style ---

qint32 Quartzel::TimeFormat() const { return d->timeFormat; }

void Quartzel::setTimeFormat(qint32 value)
{
    if (!isValidTimeFormat(value)) {
        d->report(ControlError::invalidPropertyValue(QStringLiteral("TimeFormat")));
        return;
    }
    d->timeFormat = value;
    d->resizeSequence();
    d->redrawIfRunning();
    setAlarmTime(TimeModule::FormatTimeText(d->alarmTime, value));
    d->notify("TimeFormat", &Quartzel::TimeFormatChanged);
}

qint32 Quartzel::Style() const { return d->style; }

void Quartzel::setStyle(qint32 value)
{
    if (value < ecShort || value > ecLong) {
        d->report(ControlError::invalidPropertyValue(QStringLiteral("Style")));
        return;
    }
    d->style = value;
    d->resizeSequence();
    d->redrawIfRunning();
    d->notify("Style", &Quartzel::StyleChanged);
}

// --- running ---

// The base object's own Enabled, not whether a disabled parent greys the control out.
Flag Quartzel::Enabled() const { return toFlag(!testAttribute(Qt::WA_ForceDisabled)); }

void Quartzel::setEnabled(Flag value)
{
    d->drawUnlitAll();
    if (isTrue(d->enabledOnlyRuntime))
        d->setTimer(d->userMode() && isTrue(value));
    else
        d->setTimer(isTrue(value));
    QWidget::setEnabled(isTrue(value));
    d->redrawIfRunning();
    d->notify("Enabled", &Quartzel::EnabledChanged);
}

Flag Quartzel::EnabledOnlyRuntime() const { return d->enabledOnlyRuntime; }

void Quartzel::setEnabledOnlyRuntime(Flag value)
{
    if (d->userMode()) {
        // While a container restores the control this is the stored value, which a
        // running program keeps as it was read.
        if (d->restoring)
            d->enabledOnlyRuntime = value;
        return;
    }
    d->enabledOnlyRuntime = value;
    // Any non-zero flag means "only at run time", so the designer's clock stops for it;
    // a bitwise complement would leave 1 (true) running as -2.
    d->setTimer(!isTrue(value));
    d->drawUnlitAll();
    if (!isTrue(Enabled()))
        d->setTimer(false);
    d->redrawIfRunning();
    d->notify("EnabledOnlyRuntime", &Quartzel::EnabledOnlyRuntimeChanged);
}

// --- pointer ---

QPixmap Quartzel::MouseIcon() const { return d->mouseIcon; }

void Quartzel::setMouseIcon(const QPixmap &icon)
{
    d->mouseIcon = icon;
    d->applyCursor();
    d->notify("MouseIcon", &Quartzel::MouseIconChanged);
}

qint32 Quartzel::MousePointer() const { return d->mousePointer; }

void Quartzel::setMousePointer(qint32 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
        d->report(ControlError::overflow(QStringLiteral("MousePointer")));
        return;
    }
    const auto pointer = static_cast<qint16>(value);
    if (pointer != CustomPointer && !findPointer(pointer)) {
        d->report(ControlError::invalidPropertyValue(QStringLiteral("MousePointer")));
        return;
    }
    d->mousePointer = pointer;
    d->applyCursor();
    d->notify("MousePointer", &Quartzel::MousePointerChanged);
}

// --- read-only ---

QString Quartzel::CurrentTime() const
{
    const QTime now = currentDateTime().time();
    return TimeModule::formatTime(QTime(now.hour(), now.minute(), now.second()), d->timeFormat);
}

QVariant Quartzel::hWnd() const
{
    return QVariant::fromValue(static_cast<qint32>(winId()));
}

QVariant Quartzel::hDc() const
{
    return QVariant::fromValue(static_cast<qint32>(winId()));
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
        d->report(ControlError::invalidPropertyValue(QStringLiteral("TheTime")));
        return {};
    }
    if (!isValidTimeFormat(TimeFormat)) {
        d->report(ControlError::invalidPropertyValue(QStringLiteral("TimeFormat")));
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

// --- persistence ---

namespace {

// Whether typing more characters can turn the text into a time: it is the start of one.
bool couldBecomeTimeText(const QString &text)
{
    static const std::array<QLatin1StringView, 10> Completions{
        QLatin1StringView("0"), QLatin1StringView("00"), QLatin1StringView(":00"), QLatin1StringView("0:00"),
        QLatin1StringView(":00:00"), QLatin1StringView("0:00:00"), QLatin1StringView("M"), QLatin1StringView("AM"),
        QLatin1StringView(" AM"), QLatin1StringView("0 AM")};
    return std::any_of(Completions.begin(), Completions.end(),
                       [&](QLatin1StringView rest) { return TimeModule::IsValidTimeText(text + rest); });
}

} // namespace

namespace {

QVariant color32(OleColor c) { return QVariant::fromValue(static_cast<qint32>(c)); }
OleColor toColor(const QVariant &v) { return static_cast<OleColor>(v.value<qint32>()); }
QVariant flag16(Flag f) { return QVariant::fromValue(static_cast<qint16>(f)); }
Flag toFlagValue(const QVariant &v) { return static_cast<Flag>(v.value<qint16>()); }

} // namespace

void Quartzel::ReadProperties(PropertyBag &bag)
{
    // Reading a bag is the whole restore; what a container set before it is overwritten.
    d->restoring = false;
    d->restoredAlarmEnabled.reset();
    d->alarmColor = toColor(bag.ReadProperty(QStringLiteral("AlarmColor"), color32(d->alarmColor)));
    d->alarmEnabled = toFlagValue(bag.ReadProperty(QStringLiteral("AlarmEnabled"), flag16(d->alarmEnabled)));
    d->alarmTime = bag.ReadProperty(QStringLiteral("AlarmTime"), d->alarmTime).toString();
    d->ampmColor = toColor(bag.ReadProperty(QStringLiteral("AMPMColor"), color32(d->ampmColor)));
    setBackColor(toColor(bag.ReadProperty(QStringLiteral("BackColor"), color32(d->backColor))));
    d->digitalBackColor = toColor(bag.ReadProperty(QStringLiteral("DigitalBackColor"), color32(d->digitalBackColor)));
    d->timeFormat = bag.ReadProperty(QStringLiteral("TimeFormat"), QVariant::fromValue(d->timeFormat)).value<qint32>();
    setEnabled(toFlagValue(bag.ReadProperty(QStringLiteral("Enabled"), flag16(Enabled()))));
    const Flag onlyRuntime =
        toFlagValue(bag.ReadProperty(QStringLiteral("EnabledOnlyRuntime"), flag16(d->enabledOnlyRuntime)));
    if (d->userMode())
        d->enabledOnlyRuntime = onlyRuntime;
    else
        setEnabledOnlyRuntime(onlyRuntime);
    d->flash = toFlagValue(bag.ReadProperty(QStringLiteral("Flash"), flag16(d->flash)));
    d->foreColor = toColor(bag.ReadProperty(QStringLiteral("ForeColor"), color32(d->foreColor)));
    d->mouseIcon = bag.ReadProperty(QStringLiteral("MouseIcon"), QVariant::fromValue(d->mouseIcon)).value<QPixmap>();
    d->applyCursor();
    setMousePointer(bag.ReadProperty(QStringLiteral("MousePointer"), QVariant::fromValue(d->mousePointer)).value<qint16>());
    d->style = bag.ReadProperty(QStringLiteral("Style"), QVariant::fromValue(d->style)).value<qint32>();
    // A Qt container does not resize a fixed-size widget after loading it, so the resize
    // call that follows loading a form is made here: the stored style takes its width.
    if (size() != shownSizeFor(d->style, devicePixelRatioF()))
        d->resizeSequence();
}

void Quartzel::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("AlarmColor"), color32(d->alarmColor));
    bag.WriteProperty(QStringLiteral("AlarmEnabled"), flag16(d->alarmEnabled));
    bag.WriteProperty(QStringLiteral("AlarmTime"), d->alarmTime);
    bag.WriteProperty(QStringLiteral("AMPMColor"), color32(d->ampmColor));
    bag.WriteProperty(QStringLiteral("BackColor"), color32(d->backColor));
    bag.WriteProperty(QStringLiteral("DigitalBackColor"), color32(d->digitalBackColor));
    bag.WriteProperty(QStringLiteral("TimeFormat"), QVariant::fromValue(d->timeFormat));
    bag.WriteProperty(QStringLiteral("Enabled"), flag16(Enabled()));
    bag.WriteProperty(QStringLiteral("EnabledOnlyRuntime"), flag16(d->enabledOnlyRuntime));
    bag.WriteProperty(QStringLiteral("Flash"), flag16(d->flash));
    bag.WriteProperty(QStringLiteral("ForeColor"), color32(d->foreColor));
    bag.WriteProperty(QStringLiteral("MouseIcon"), QVariant::fromValue(d->mouseIcon));
    bag.WriteProperty(QStringLiteral("MousePointer"), QVariant::fromValue(d->mousePointer));
    bag.WriteProperty(QStringLiteral("Style"), QVariant::fromValue(d->style));
}

// --- state for hosts and tests ---

bool Quartzel::isTimerRunning() const { return d->timerRunning(); }
QString Quartzel::displayedTimeText() const { return d->shownText; }
QImage Quartzel::surface() const { return d->surface.image(); }
std::optional<ControlError> Quartzel::lastError() const { return d->lastError; }
void Quartzel::clearLastError() { d->lastError.reset(); }

QSize Quartzel::sizeHint() const { return shownSizeFor(d->style, devicePixelRatioF()); }
QSize Quartzel::minimumSizeHint() const { return shownSizeFor(d->style, devicePixelRatioF()); }

// --- widget events ---

void Quartzel::paintEvent(QPaintEvent *)
{
    // The surface persists between paints, so an expose only shows it again. At a device
    // pixel ratio of 1.5 or more each control pixel becomes a whole block of device pixels
    // (nearest neighbour, no smoothing), so the one-pixel lines stay crisp.
    QPainter painter(this);
    // The engine's device is the real target (the backing store, or an image a host
    // renders into), whose ratio can differ from the screen's.
    const QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal dpr = (target ? target : painter.device())->devicePixelRatioF();
    // The nearest whole multiple that the widget's device pixels hold (a host may render it
    // into an image of another ratio than the screen's).
    const QSize pixels = d->surface.size();
    const int fitting = pixels.isEmpty() ? 1
                                         : static_cast<int>(std::floor(std::min(width() * dpr / pixels.width(),
                                                                                height() * dpr / pixels.height()) + 1e-9));
    const int factor = std::max(1, std::min(wholeFactorFor(dpr), fitting));
    // Moved to a screen of another ratio: take the size that holds the read-out there.
    if (size() != shownSizeFor(d->style, devicePixelRatioF()))
        QMetaObject::invokeMethod(this, [this] { d->resizeSequence(); }, Qt::QueuedConnection);
    QImage shown = factor == 1 ? d->surface.image()
                               : d->surface.image().scaled(d->surface.size() * factor, Qt::IgnoreAspectRatio,
                                                           Qt::FastTransformation);
    // One image pixel per device pixel: at a fractional ratio the read-out keeps whole
    // blocks and the strip it leaves at the edges shows the background.
    shown.setDevicePixelRatio(dpr);
    if (factor != dpr)
        painter.fillRect(rect(), QColor::fromRgb(d->rgb(d->backColor)));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPointF(0, 0), shown);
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
}

void Quartzel::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF moved = p - d->lastPressPos;
    const bool maybeSecond = !d->lastPressWasDouble && event->button() == d->lastPressButton
                             && event->timestamp() - d->lastPressTime < quint64(hints->mouseDoubleClickInterval())
                             && moved.manhattanLength() <= hints->mouseDoubleClickDistance();
    d->lastPressTime = event->timestamp();
    d->lastPressButton = event->button();
    d->lastPressPos = p;
    d->lastPressWasDouble = false;
    const Impl::HeldDown down{buttonMask(event->button()), shiftMask(event->modifiers()), float(p.x()), float(p.y())};
    if (maybeSecond) {
        d->heldDown = down;
        return;
    }
    Q_EMIT MouseDown(down.button, down.shift, down.x, down.y);
}

void Quartzel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    QPointer<Quartzel> alive(this);
    if (const auto held = std::exchange(d->heldDown, std::nullopt)) {
        Q_EMIT MouseDown(held->button, held->shift, held->x, held->y);
        if (!alive)
            return;
    }
    Q_EMIT MouseUp(buttonMask(event->button()), shiftMask(event->modifiers()), float(p.x()), float(p.y()));
    if (!alive)
        return;
    if (d->afterDoubleClick) {
        d->afterDoubleClick = false;
        return;
    }
    Q_EMIT Click();
}

void Quartzel::mouseDoubleClickEvent(QMouseEvent *)
{
    d->heldDown.reset();
    d->lastPressWasDouble = true;
    d->afterDoubleClick = true;
    Q_EMIT DblClick();
}

void Quartzel::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    Q_EMIT MouseMove(buttonMask(event->buttons()), shiftMask(event->modifiers()), float(p.x()), float(p.y()));
}

// --- by-name access ---

template<typename F>
void Quartzel::byName(F &&f)
{
    try {
        f();
    } catch (const ControlError &e) {
        d->lastError = e;
        Q_EMIT errorRaised(e.number(), e.source(), e.description());
    }
}

bool Quartzel::alarmEnabledBool() const { return isTrue(d->alarmEnabled); }
bool Quartzel::enabledBool() const { return isTrue(Enabled()); }
bool Quartzel::enabledOnlyRuntimeBool() const { return isTrue(d->enabledOnlyRuntime); }
bool Quartzel::flashBool() const { return isTrue(d->flash); }

void Quartzel::writeAlarmColor(quint32 v) { byName([&] { setAlarmColor(v); }); }
void Quartzel::writeAlarmEnabled(bool v) { byName([&] { setAlarmEnabled(toFlag(v)); }); }
void Quartzel::writeAlarmTime(const QString &v)
{
    // A designer's property editor writes the text at every key, so "0", "07" and "07:"
    // arrive before "07:30". While the user types there, a text that typing can still
    // turn into a time is held back without a report; only a text that can never become
    // one is reported, once, and the stored alarm time stays as it was.
    if (!d->userMode() && d->services->TypingInProgress() && !v.isEmpty() && !TimeModule::IsValidTimeText(v)
        && couldBecomeTimeText(v))
        return;
    byName([&] { setAlarmTime(v); });
}
void Quartzel::writeAMPMColor(quint32 v) { byName([&] { setAMPMColor(v); }); }
void Quartzel::writeBackColor(quint32 v) { byName([&] { setBackColor(v); }); }
void Quartzel::writeDigitalBackColor(quint32 v) { byName([&] { setDigitalBackColor(v); }); }
void Quartzel::writeEnabled(bool v) { byName([&] { setEnabled(toFlag(v)); }); }
void Quartzel::writeEnabledOnlyRuntime(bool v) { byName([&] { setEnabledOnlyRuntime(toFlag(v)); }); }
void Quartzel::writeFlash(bool v) { byName([&] { setFlash(toFlag(v)); }); }
void Quartzel::writeForeColor(quint32 v) { byName([&] { setForeColor(v); }); }
void Quartzel::writeMouseIcon(const QPixmap &v) { byName([&] { setMouseIcon(v); }); }
void Quartzel::writeMousePointer(int v) { byName([&] { setMousePointer(v); }); }
ecStyleConstants Quartzel::styleEnum() const { return static_cast<ecStyleConstants>(d->style); }
ecTimeFormatConstants Quartzel::timeFormatEnum() const { return static_cast<ecTimeFormatConstants>(d->timeFormat); }
void Quartzel::writeStyle(int v) { byName([&] { setStyle(v); }); }
void Quartzel::writeTimeFormat(int v) { byName([&] { setTimeFormat(v); }); }

QColor Quartzel::alarmColorRgb() const { return QColor::fromRgb(d->rgb(d->alarmColor)); }
void Quartzel::setAlarmColorRgb(const QColor &c) { writeAlarmColor(toOleColor(c.rgb())); }
QColor Quartzel::ampmColorRgb() const { return QColor::fromRgb(d->rgb(d->ampmColor)); }
void Quartzel::setAmpmColorRgb(const QColor &c) { writeAMPMColor(toOleColor(c.rgb())); }
QColor Quartzel::backColorRgb() const { return QColor::fromRgb(d->rgb(d->backColor)); }
void Quartzel::setBackColorRgb(const QColor &c) { writeBackColor(toOleColor(c.rgb())); }
QColor Quartzel::digitalBackColorRgb() const { return QColor::fromRgb(d->rgb(d->digitalBackColor)); }
void Quartzel::setDigitalBackColorRgb(const QColor &c) { writeDigitalBackColor(toOleColor(c.rgb())); }
QColor Quartzel::foreColorRgb() const { return QColor::fromRgb(d->rgb(d->foreColor)); }
void Quartzel::setForeColorRgb(const QColor &c) { writeForeColor(toOleColor(c.rgb())); }

QWidget *createControl(const QString &progId, QWidget *parent)
{
    const QString known = QString::fromLatin1(typeinfo::ProgId.data(), qsizetype(typeinfo::ProgId.size()));
    if (progId.compare(known, Qt::CaseInsensitive) != 0)
        return nullptr;
    return new Quartzel(parent);
}

} // namespace quartzel
