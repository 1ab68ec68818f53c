#pragma once

// The control's private class and what it shares between the files of the control: the
// widget (quartzel.cpp) and its persistence (quartzelpersistence.cpp). Not installed.

#include "quartzel/quartzel.h"

#include "quartzel/clock.h"
#include "quartzel/containerservices.h"
#include "quartzel/enums.h"
#include "quartzel/tickschedule.h"

#include "clocktick.h"
#include "colors.h"
#include "mouseorder.h"
#include "pixelsurface.h"
#include "segmentrenderer.h"
#include "timemodule.h"
#include "twips.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace quartzel {

inline constexpr int HeightTwips = 250;
inline constexpr int ShortWidthTwips = 1080;
inline constexpr int LongWidthTwips = 1475;

inline QSize fixedSizeFor(qint32 style)
{
    return {twipsToPixels(style != 0 ? LongWidthTwips : ShortWidthTwips), twipsToPixels(HeightTwips)};
}

// The read-out's pixels are drawn as whole blocks of device pixels: at the whole multiple
// nearest the device pixel ratio, never below 1, so that at 1.5 it is drawn twice as
// large (as large as the text around it) and not left at its size at scale 1.
inline int wholeFactorFor(qreal dpr)
{
    return std::max(1, static_cast<int>(std::floor(dpr + 0.5)));
}

// The widget's size in device-independent pixels that holds the read-out at that factor.
inline QSize shownSizeFor(qint32 style, qreal dpr)
{
    const QSize pixels = fixedSizeFor(style);
    const int factor = wholeFactorFor(dpr);
    if (dpr <= 0 || factor == dpr)
        return pixels;
    return {static_cast<int>(std::ceil(pixels.width() * factor / dpr - 1e-9)),
            static_cast<int>(std::ceil(pixels.height() * factor / dpr - 1e-9))};
}

inline const QString InvalidValueTitle = QStringLiteral("Quartzel Control");

// The platform's pointer numbers and the Qt shapes that stand for them. 4 (an icon: a
// small square in a square) has no Qt shape; the arrow stands in for it.
struct PointerShape
{
    qint16 number;
    Qt::CursorShape shape;
};

inline constexpr std::array<PointerShape, 16> PointerShapes{{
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
inline constexpr qint16 CustomPointer = 99;

inline const PointerShape *findPointer(qint16 number)
{
    for (const PointerShape &p : PointerShapes) {
        if (p.number == number)
            return &p;
    }
    return nullptr;
}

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
    // The read-out the last tick formed while nobody could see it, with what it is drawn
    // in: drawn when the control is shown again, painted, or its surface read.
    struct PendingPaint
    {
        TickProperties props;
        QPalette palette;
    };
    std::optional<PendingPaint> pendingPaint;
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
    // the control is first shown or the event loop first turns, or until ReadProperties
    // restores it from a bag, the values it is given are the stored ones: the switch of
    // the alarm is kept as given, whatever came before its time, and the end of the
    // restore leaves the clock running or stopped as reading those values from a bag
    // would leave it.
    bool restoring = true;
    std::optional<Flag> restoredAlarmEnabled;
    MouseEventOrder mouseOrder;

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

    // Whether anybody can see the read-out: while its window is hidden or minimised the
    // ticks draw nothing and nothing goes to the display server. Showing the control
    // again (a restore from minimised shows its children again) paints it afresh.
    bool seen() const { return q->isVisible() && !q->window()->isMinimized(); }

    // What the tick needs to come for while nobody sees the read-out: only the seconds
    // at which an event can be raised. Hour and HalfHour fall on whole minutes, when the
    // ticker comes anyway; the alarm's second is named once the wall clock is in its
    // minute. An alarm the plan cannot place (a stored time format out of range, whose
    // empty texts compare equal at every tick) keeps the half seconds.
    TickNeed tickNeed(const QDateTime &now) const
    {
        if (seen())
            return {};
        TickNeed need{false, {}};
        if (!isTrue(effectiveAlarmEnabled()))
            return need;
        const QTime alarm = q->alarmTimeOfDay();
        if (!alarm.isValid() || !isValidTimeFormat(timeFormat))
            return {};
        need.dueAt = dueThisMinute(now, alarm);
        return need;
    }

    // Seen again (shown, or painted after its window left the minimised state): the ticks
    // come every half second from now on.
    void wakeTicker()
    {
        if (timer1->isAsleep())
            timer1->start();
    }

    void requestUpdate()
    {
        if (seen())
            q->update();
    }

    // Brings the surface up to the last tick's read-out.
    void drawPending()
    {
        if (const auto pending = std::exchange(pendingPaint, std::nullopt))
            tick.PaintShown(pending->props, renderer, pending->palette);
    }

    void drawUnlitAll()
    {
        pendingPaint.reset();
        renderer.DrawUnlitAll(rgb(digitalBackColor));
        shownText.clear();
        requestUpdate();
    }

    void drawUnlitAlarm()
    {
        drawPending();
        renderer.DrawUnlitAlarm(rgb(digitalBackColor));
        requestUpdate();
    }

    // The parts of the widget that show the read-out's pixels in `r`.
    QRect widgetRect(const QRect &r) const
    {
        const qreal dpr = q->devicePixelRatioF();
        const Placement at = placement(dpr);
        const QRectF device(at.origin.x() + r.x() * at.factor, at.origin.y() + r.y() * at.factor,
                            r.width() * at.factor, r.height() * at.factor);
        return QRectF(device.topLeft() / dpr, device.size() / dpr).toAlignedRect();
    }

    void runTick()
    {
        const QTime now = currentDateTime().time();
        const TickProperties props{timeFormat, style, flash, effectiveAlarmEnabled(), alarmTime,
                                   foreColor, digitalBackColor, ampmColor, alarmColor};
        const QTime second(now.hour(), now.minute(), now.second());
        QPointer<Quartzel> alive(q);
        const bool drawn = seen();
        // Shares the pixels until the tick writes to the surface.
        const QImage before = surface.image();
        if (drawn) {
            pendingPaint.reset();
            tick.Tick(second, props, renderer, systemPalette(), *this);
        } else {
            pendingPaint = PendingPaint{props, systemPalette()};
            tick.Tick(second, props, *this);
        }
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
        // Only what the tick changed goes to the screen: in a new second the separators
        // and the digits that turned, within a second the separators alone.
        if (drawn && !pendingPaint && seen()) {
            for (const QRect &strip : PixelSurface::changedStrips(before, surface.image()))
                q->update(widgetRect(strip));
        }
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
        timer1->replan();
        if (!isTrue(alarmEnabled))
            drawUnlitAlarm();
        notify("AlarmEnabled", &Quartzel::AlarmEnabledChanged);
    }

    // The end of a restore through setters: the alarm switch as the container gave it, and
    // the timer as the Enabled and EnabledOnlyRuntime steps of reading a bag leave it.
    // Nothing is notified, since restoring changes nothing the container does not know,
    // and nothing is drawn: a show that ends the restore paints next, and a control not
    // shown is drawn by its first tick.
    void finishRestore()
    {
        if (!restoring)
            return;
        restoring = false;
        if (const auto given = std::exchange(restoredAlarmEnabled, std::nullopt))
            alarmEnabled = *given;
        setTimer(ownEnabled() && (userMode() || !isTrue(enabledOnlyRuntime)));
    }

    // The stored properties, in the order they are stored (quartzelpersistence.cpp).
    struct StoredProperty;
    static const std::array<StoredProperty, 14> &storedProperties();

    void AlarmTriggered() override { Q_EMIT q->AlarmTriggered(); }
    void Hour() override { Q_EMIT q->Hour(); }
    void HalfHour() override { Q_EMIT q->HalfHour(); }
};

} // namespace quartzel
