#include "quartzel/quartzel.h"

#include "quartzel/clock.h"
#include "quartzel/containerservices.h"
#include "quartzel/enums.h"
#include "quartzel/frmabout.h"
#include "quartzel/membertable.h"
#include "quartzel/propertybag.h"
#include "quartzel/tickschedule.h"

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
            return shown().isEmpty() ? Quartzel::tr("Clock") : shown();
        }
        case QAccessible::Value:
            return shown();
        case QAccessible::Description: {
            const QString d = clock()->accessibleDescription();
            return d.isEmpty() ? Quartzel::tr("Clock") : d;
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

    // Timer1: the half-second tick, in phase with the wall clock.
    HalfSecondTicker *timer1 = nullptr;
    PixelSurface surface{PixelSurface::ShortStyleSize, qRgb(0, 0, 0)};
    SegmentRenderer renderer{surface};
    ClockTick tick;
    QString shownText;
    QString announcedText;

    std::optional<ControlError> lastError;
    // Whether the read-out fills the widget at the largest whole multiple (scaledToFit).
    bool scaled = false;
    // Rejections so far, so that a write by name can tell whether its setter rejected.
    quint64 rejections = 0;
    // The enabled flag the timer was last set from, so that a change of QWidget's enabled
    // state that leaves the control's own flag as it was (a parent disabled) is passed over.
    bool appliedEnabled = true;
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

    // Starting the timer takes the wall clock's phase afresh.
    void setTimer(bool on)
    {
        if (on)
            timer1->start();
        else
            timer1->stop();
    }

    // The invalid-value report, the one reaction to a rejected value: nothing changes, the
    // error is kept and announced, and a form designer shows its modal box as well. Not
    // while the user types into the designer's property editor, which writes the text at
    // every key: a box there would take the keys that follow.
    bool reject(const ControlError &error)
    {
        lastError = error;
        ++rejections;
        QPointer<Quartzel> alive(q);
        Q_EMIT q->errorRaised(error.number(), error.source(), error.text());
        if (alive && !userMode() && !services->TypingInProgress())
            messagePresenter()->showError(q, InvalidValueTitle, error.description());
        return false;
    }

    // A Qt colour is stored as its plain value; an invalid QColor is no colour at all.
    bool takeColor(const char *source, const QColor &c, bool (Quartzel::*store)(OleColor))
    {
        if (!c.isValid())
            return reject(ControlError::invalidPropertyValue(QString::fromLatin1(source), c,
                                                             QStringLiteral("not a valid colour")));
        return (q->*store)(toOleColor(c.rgb()));
    }

    // A flag given as a number keeps its value when it fits the 16 bits of a flag.
    std::optional<Flag> flagFrom(const char *source, qint32 value)
    {
        if (value < std::numeric_limits<Flag>::min() || value > std::numeric_limits<Flag>::max()) {
            reject(ControlError::overflow(QString::fromLatin1(source), value,
                                          QStringLiteral("a flag is 16 bits: -1 true, 0 false, -32768 to 32767")));
            return std::nullopt;
        }
        return static_cast<Flag>(value);
    }

    // What the alarm switch is: while restoring, the switch as given, which showing the
    // control makes its own (see finishRestore).
    Flag effectiveAlarmEnabled() const { return restoredAlarmEnabled.value_or(alarmEnabled); }

    bool ownEnabled() const { return !q->testAttribute(Qt::WA_ForceDisabled); }

    // The steps of setting Enabled, run for every change of the control's own enabled flag
    // however it was made: unlit, the timer by the flag and EnabledOnlyRuntime, a tick when
    // it runs, notify.
    void applyEnabled()
    {
        appliedEnabled = ownEnabled();
        drawUnlitAll();
        if (isTrue(enabledOnlyRuntime))
            setTimer(userMode() && appliedEnabled);
        else
            setTimer(appliedEnabled);
        redrawIfRunning();
        notify("Enabled", &Quartzel::EnabledChanged);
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
        const TickProperties props{timeFormat, style, flash, effectiveAlarmEnabled(), alarmTime,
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
        applySizeRule();
        resizing = false;
        tick.setSeparatorOn(FlagTrue);
        if (timerRunning())
            runTick();
        drawUnlitAll();
    }

    // Fixed at the read-out's own size, or, scaled to fit, anything from that size up,
    // with the layout's room taken.
    void applySizeRule()
    {
        const QSize natural = shownSizeFor(style, q->devicePixelRatioF());
        if (scaled) {
            q->setMinimumSize(natural);
            q->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            q->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        } else {
            q->setFixedSize(natural);
        }
        q->updateGeometry();
    }

    // Where the read-out lies in the widget, for a target of this device pixel ratio: its
    // whole-pixel factor (read-out pixels to device pixels) and its top left corner in
    // device pixels. Unscaled it sits in the corner at the factor nearest the ratio that
    // the widget holds; scaled, at the largest factor the widget holds, centred.
    struct Placement
    {
        int factor;
        QPoint origin;
    };
    Placement placement(qreal dpr) const
    {
        const QSize pixels = surface.size();
        const QSizeF device(q->width() * dpr, q->height() * dpr);
        const int fitting = pixels.isEmpty() ? 1
                                             : static_cast<int>(std::floor(std::min(device.width() / pixels.width(),
                                                                                    device.height() / pixels.height())
                                                                           + 1e-9));
        if (!scaled)
            return {std::max(1, std::min(wholeFactorFor(dpr), fitting)), QPoint(0, 0)};
        const int factor = std::max(1, fitting);
        return {factor, QPoint(static_cast<int>(std::max(0.0, device.width() - pixels.width() * factor) / 2),
                               static_cast<int>(std::max(0.0, device.height() - pixels.height() * factor) / 2))};
    }

    // A position in the widget as a position on the read-out, in its own pixels.
    QPointF toReadout(QPointF p) const
    {
        if (!scaled)
            return p;
        const qreal dpr = q->devicePixelRatioF();
        const Placement at = placement(dpr);
        return (p * dpr - QPointF(at.origin)) / at.factor;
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
        setTimer(ownEnabled() && (userMode() || !isTrue(enabledOnlyRuntime)));
    }

    void AlarmTriggered() override { Q_EMIT q->AlarmTriggered(); }
    void Hour() override { Q_EMIT q->Hour(); }
    void HalfHour() override { Q_EMIT q->HalfHour(); }
};

Quartzel::Quartzel(QWidget *parent)
    : detail::PropertyWriteStatus(parent)
    , d(std::make_unique<Impl>(this))
{
    static std::once_flag accessibleOnce;
    std::call_once(accessibleOnce, [] { QAccessible::installFactory(accessibleFactory); });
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

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(d->rgb(d->backColor)));
    setPalette(pal);
    QWidget::setEnabled(true);
    d->setTimer(false);
    d->applySizeRule();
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

// --- persistence ---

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
    setBackColorValue(toColor(bag.ReadProperty(QStringLiteral("BackColor"), color32(d->backColor))));
    d->digitalBackColor = toColor(bag.ReadProperty(QStringLiteral("DigitalBackColor"), color32(d->digitalBackColor)));
    d->timeFormat = bag.ReadProperty(QStringLiteral("TimeFormat"), QVariant::fromValue(d->timeFormat)).value<qint32>();
    setEnabled(qint32(toFlagValue(bag.ReadProperty(QStringLiteral("Enabled"), flag16(Enabled())))));
    const Flag onlyRuntime =
        toFlagValue(bag.ReadProperty(QStringLiteral("EnabledOnlyRuntime"), flag16(d->enabledOnlyRuntime)));
    if (d->userMode())
        d->enabledOnlyRuntime = onlyRuntime;
    else
        setEnabledOnlyRuntime(qint32(onlyRuntime));
    d->flash = toFlagValue(bag.ReadProperty(QStringLiteral("Flash"), flag16(d->flash)));
    d->foreColor = toColor(bag.ReadProperty(QStringLiteral("ForeColor"), color32(d->foreColor)));
    d->mouseIcon = bag.ReadProperty(QStringLiteral("MouseIcon"), QVariant::fromValue(d->mouseIcon)).value<QPixmap>();
    d->applyCursor();
    setMousePointer(bag.ReadProperty(QStringLiteral("MousePointer"), QVariant::fromValue(d->mousePointer)).value<qint16>());
    d->style = bag.ReadProperty(QStringLiteral("Style"), QVariant::fromValue(d->style)).value<qint32>();
    // A Qt container does not resize a fixed-size widget after loading it, so the resize
    // call that follows loading a form is made here: the stored style takes its width.
    if (!d->scaled && size() != shownSizeFor(d->style, devicePixelRatioF()))
        d->resizeSequence();
}

void Quartzel::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("AlarmColor"), color32(d->alarmColor));
    bag.WriteProperty(QStringLiteral("AlarmEnabled"), flag16(d->effectiveAlarmEnabled()));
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
    const QPointF p = d->toReadout(event->position());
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
    const QPointF p = d->toReadout(event->position());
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
