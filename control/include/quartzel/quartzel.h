#pragma once

#include "quartzel_export.h"
#include "quartzel/containerservices.h"
#include "quartzel/controlerror.h"
#include "quartzel/enums.h"
#include "quartzel/propertybag.h"
#include "quartzel/types.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>

namespace quartzel {

namespace detail {

// Lets a rejected write by name make QObject::setProperty() and QMetaProperty::write()
// return false. moc ignores what a WRITE function returns, but the property-write call
// carries a status that the caller returns (Qt D-Bus's interfaces report a failed
// remote write the same way); only a base class's qt_metacall runs before moc's own code
// and can set it, so the control's own properties are written from here.
class QUARTZEL_EXPORT PropertyWriteStatus : public QWidget
{
public:
    using QWidget::QWidget;
    int qt_metacall(QMetaObject::Call call, int id, void **args) override;

protected:
    // Writes the derived class's own property of this index (0 is its first) as moc's
    // code would: whether the value was taken, nothing for an index not its own.
    virtual std::optional<bool> writeOwnProperty(int index, void **args) = 0;
};

} // namespace detail

// The clock read-out control. A widget (of a fixed size unless scaledToFit) that paints
// the time as a seven-segment display of one-pixel lines and raises AlarmTriggered, Hour
// and HalfHour from its half-second tick. The time comes from quartzel::currentDateTime() (clock.h).
//
// The pace: the tick comes just after each half second of that clock, taking the phase
// afresh at every tick, so the read-out turns with the second and AlarmTriggered comes
// within a few milliseconds of the alarm's second, whenever the control was started and
// after the wall clock drifts from the timers' clock or is set. While nobody sees the
// read-out (its window hidden or minimised, a tab not shown) the control sleeps between
// the seconds at which it can raise an event: it ticks at the first tick of each minute
// and in the alarm's second, and CurrentTime changes only then. The wall clock set, a new
// time zone and quartzel::announceWallClockChange() (clock.h) make it tick at once and
// plan afresh; shown again, it ticks at once and every half second.
//
// What starts the tick: the end of the restore, which is the first show or the first turn
// of the event loop after the control was made, whichever comes first. Whatever a form
// (uic, QUiLoader) or the program's code sets before then is taken as the control's
// stored state, as ReadProperties would read it: the clock then runs unless Enabled was
// set false, and AlarmEnabled stays as set, before or after AlarmTime. In a form designer
// (design mode) the clock runs only when EnabledOnlyRuntime is false. After the restore,
// Enabled starts and stops the clock. A control that is not shown (a hidden form, a tab
// never opened, a minimised window) ticks all the same and raises its events on their
// second.
//
// Alarm texts: AlarmTime accepts a time of day as H:M or H:M:S (24-hour), the same or a
// bare hour with AM/PM or the locale's designators ("7:30 PM", "7 pm"), a date before the
// time or a date alone (midnight); the empty text turns the alarm off. It is stored in
// the control's TimeFormat ("19:30" reads back as "07:30:00 PM" under ecTwelveLeadZero).
//
// Rejected values: no call throws. A setter that rejects a value leaves the property as
// it was, returns false, keeps the error in lastError() and announces it by errorRaised()
// (number 380, or 6 for a pointer number beyond 16 bits; the error's text names the
// property, the value and the rule). In a form designer (design mode) the control shows
// its "Invalid property value" box as well. By name (QObject::setProperty,
// QMetaProperty::write, QUiLoader, Designer) the same: the write returns false. So a
// setter can be connected to any signal, a half-typed text included.
//
// Typed calls beside the stored values:
// - Flags: the bool overloads store the interface's true, -1 (setAlarmEnabled(true) reads
//   back as FlagTrue); the integer overloads store the flag as given (any non-zero value
//   counts as true) and reject with error 6 what does not fit 16 bits. By name a flag
//   travels as bool.
// - TimeFormat and Style take their enumerations (same numbers as stored); a number out
//   of their range arrives only by name or from a stored set and is rejected there.
// - Colours: setForeColor(const QColor &) and the like take a Qt colour (Qt::red,
//   QColor(0xff0000)); the stored 32-bit values (types.h: red in the low byte, system
//   colours with the highest bit) go through setForeColorValue() and friends, and are
//   what the properties AlarmColor ... ForeColor, the property bag and forms keep.
//   Designer edits the colours through the QColor properties alarmColorRgb ...
//   foreColorRgb and keeps reading either kind from forms.
// - The alarm time as a QTime: setAlarmTimeOfDay() and alarmTimeOfDay().
//
// Enabled is QWidget's own enabled state: QWidget::setEnabled(), setEnabled(Flag) and
// the property by name all stop and start the clock (changeEvent), and Enabled() is the
// control's own flag, not whether a disabled parent greys it out.
//
// Handles: hWnd is the native window id of the control when it has one (X11 window on
// Linux), 0 otherwise; reading it does not create one. Linux has no device-context
// handle; hDc returns the same window id, the drawable the window system paints. Both
// fit in 32 bits on X11.

class QUARTZEL_EXPORT Quartzel : public detail::PropertyWriteStatus
{
    Q_OBJECT
    // The stored colours (types.h); Designer edits them through the QColor properties below.
    // Colour of the lit ALARM word.
    Q_PROPERTY(quint32 AlarmColor READ AlarmColor WRITE setAlarmColorValue NOTIFY AlarmColorChanged DESIGNABLE false)
    // Whether the alarm is armed (and the ALARM word lit); forced false while AlarmTime is empty.
    Q_PROPERTY(bool AlarmEnabled READ AlarmEnabled WRITE setAlarmEnabled NOTIFY AlarmEnabledChanged)
    // The alarm time of day, stored in TimeFormat; empty for none.
    Q_PROPERTY(QString AlarmTime READ AlarmTime WRITE setAlarmTime NOTIFY AlarmTimeChanged)
    // Colour of the lit AM or PM word.
    Q_PROPERTY(quint32 AMPMColor READ AMPMColor WRITE setAMPMColorValue NOTIFY AMPMColorChanged DESIGNABLE false)
    // Background of the whole control.
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColorValue NOTIFY BackColorChanged DESIGNABLE false)
    // The current time in TimeFormat (read only).
    Q_PROPERTY(QString CurrentTime READ CurrentTime NOTIFY CurrentTimeChanged DESIGNABLE false STORED false)
    // Colour of unlit segments and unlit words.
    Q_PROPERTY(quint32 DigitalBackColor READ DigitalBackColor WRITE setDigitalBackColorValue NOTIFY DigitalBackColorChanged DESIGNABLE false)
    // QWidget's enabled, under the name earlier forms stored it by; Designer shows and
    // saves "enabled".
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled NOTIFY EnabledChanged DESIGNABLE false STORED false)
    // When true the clock runs only in a running program, not in a form designer.
    Q_PROPERTY(bool EnabledOnlyRuntime READ EnabledOnlyRuntime WRITE setEnabledOnlyRuntime NOTIFY EnabledOnlyRuntimeChanged)
    // Whether the separators blink.
    Q_PROPERTY(bool Flash READ Flash WRITE setFlash NOTIFY FlashChanged)
    // Colour of lit segments and lit separators.
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColorValue NOTIFY ForeColorChanged DESIGNABLE false)
    // The native drawable of the control (read only).
    Q_PROPERTY(QVariant hDc READ hDc NOTIFY hDcChanged DESIGNABLE false STORED false)
    // The native window of the control (read only).
    Q_PROPERTY(QVariant hWnd READ hWnd NOTIFY hWndChanged DESIGNABLE false STORED false)
    // The pointer shown when MousePointer is 99.
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon NOTIFY MouseIconChanged)
    // The pointer over the control, by the platform's pointer number (see setMousePointer).
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer NOTIFY MousePointerChanged)
    // The container's object for this control, or null (read only).
    Q_PROPERTY(QObject *Parent READ Parent NOTIFY ParentChanged DESIGNABLE false STORED false)
    // Width and indicator words: ecShort or ecLong.
    Q_PROPERTY(quartzel::ecStyleConstants Style READ Style WRITE setStyle NOTIFY StyleChanged)
    // Time format of the read-out, CurrentTime and AlarmTime.
    Q_PROPERTY(quartzel::ecTimeFormatConstants TimeFormat READ TimeFormat WRITE setTimeFormat NOTIFY TimeFormatChanged)

    // The colours for Designer's colour editor and QML: what drawing uses (a system colour
    // as the palette gives it now); a colour written here is stored as its plain value.
    Q_PROPERTY(QColor alarmColorRgb READ alarmColorRgb WRITE setAlarmColorRgb NOTIFY AlarmColorChanged)
    Q_PROPERTY(QColor ampmColorRgb READ ampmColorRgb WRITE setAmpmColorRgb NOTIFY AMPMColorChanged)
    Q_PROPERTY(QColor backColorRgb READ backColorRgb WRITE setBackColorRgb NOTIFY BackColorChanged)
    Q_PROPERTY(QColor digitalBackColorRgb READ digitalBackColorRgb WRITE setDigitalBackColorRgb NOTIFY DigitalBackColorChanged)
    Q_PROPERTY(QColor foreColorRgb READ foreColorRgb WRITE setForeColorRgb NOTIFY ForeColorChanged)

    // Off: the control keeps the read-out's own size, 72 or 98 by 17 pixels, whatever the
    // layout offers. On: it takes the room a layout gives it (at least that size) and draws
    // the read-out at the largest whole multiple that fits, centred, the rest in BackColor.
    Q_PROPERTY(bool scaledToFit READ scaledToFit WRITE setScaledToFit NOTIFY scaledToFitChanged)

public:
    // Creation: the initial state, a black background, enabled, timer stopped, the whole
    // read-out painted unlit, and the fixed size of style 0.
    explicit Quartzel(QWidget *parent = nullptr);
    // Teardown: stops the tick.
    ~Quartzel() override;

    // The container's services; null restores the default (user mode, no extender).
    void setContainerServices(std::shared_ptr<ContainerServices> services);
    ContainerServices &containerServices() const;

    // --- properties (each setter returns whether it took the value) ---
    OleColor AlarmColor() const;
    QColor alarmColorRgb() const;
    bool setAlarmColor(const QColor &color);
    bool setAlarmColorValue(OleColor value);

    // While the control is being restored (before it is first shown or the event loop
    // turns) this is the switch as given, which the clock follows once the restore ends,
    // even before its alarm time arrives.
    Flag AlarmEnabled() const;
    bool setAlarmEnabled(bool on);
    bool setAlarmEnabled(qint32 flag);

    QString AlarmTime() const;
    bool setAlarmTime(const QString &value);
    // The alarm time as a time of day; null while there is none (or a stored one that is
    // no time). A null time turns the alarm off, as the empty text does.
    QTime alarmTimeOfDay() const;
    bool setAlarmTimeOfDay(QTime time);

    OleColor AMPMColor() const;
    QColor ampmColorRgb() const;
    bool setAMPMColor(const QColor &color);
    bool setAMPMColorValue(OleColor value);

    OleColor BackColor() const;
    QColor backColorRgb() const;
    bool setBackColor(const QColor &color);
    bool setBackColorValue(OleColor value);

    // The current time of day in the control's TimeFormat; empty for a format out of range.
    QString CurrentTime() const;

    OleColor DigitalBackColor() const;
    QColor digitalBackColorRgb() const;
    bool setDigitalBackColor(const QColor &color);
    bool setDigitalBackColorValue(OleColor value);

    // The control's own enabled flag, -1 or 0 (QWidget::isEnabled() is also false while a
    // parent is disabled; the clock keeps running then).
    Flag Enabled() const;
    using QWidget::setEnabled;
    bool setEnabled(qint32 flag);

    Flag EnabledOnlyRuntime() const;
    bool setEnabledOnlyRuntime(bool on);
    bool setEnabledOnlyRuntime(qint32 flag);

    Flag Flash() const;
    bool setFlash(bool on);
    bool setFlash(qint32 flag);

    OleColor ForeColor() const;
    QColor foreColorRgb() const;
    bool setForeColor(const QColor &color);
    bool setForeColorValue(OleColor value);

    QVariant hDc() const;
    QVariant hWnd() const;
    QPixmap MouseIcon() const;
    bool setMouseIcon(const QPixmap &icon);
    // The platform's pointer numbers: 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size,
    // 6 size NE-SW, 7 size N-S, 8 size NW-SE, 9 size W-E, 10 up arrow, 11 hourglass,
    // 12 no drop, 13 arrow and hourglass, 14 arrow and question mark, 15 size all,
    // 99 MouseIcon. Outside 16 bits: error 6; another number: error 380.
    qint32 MousePointer() const;
    bool setMousePointer(qint32 value);
    QObject *Parent() const;

    ecStyleConstants Style() const;
    using QWidget::setStyle;
    bool setStyle(ecStyleConstants value);
    // The stored number, as forms and the property bag keep it (also keeps setStyle(0)
    // from reaching QWidget::setStyle(QStyle *) as a null pointer).
    bool setStyle(qint32 value);

    ecTimeFormatConstants TimeFormat() const;
    bool setTimeFormat(ecTimeFormatConstants value);
    // The stored number, as forms and the property bag keep it.
    bool setTimeFormat(qint32 value);

    // --- methods ---
    // TheTime rendered in TimeFormat (0..3); a bad argument is rejected ("TheTime" is
    // checked first) with an empty result.
    QString FormatTime(const QString &TheTime, qint32 TimeFormat);
    // The resize sequence, then a tick when the timer runs.
    void Refresh();
    // Shows a fresh about box modally.
    void AboutBox();

    // --- container lifecycle ---
    void ReadProperties(PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;
    // The container's "redraw": the whole read-out unlit, then a tick when the timer runs.
    void Paint();

    // Whether the half-second tick runs (Timer1's enabled flag).
    bool isTimerRunning() const;
    // The text the read-out showed at its last tick, in the control's format; empty while
    // no tick has run since the read-out was last painted unlit. This is what assistive
    // technology is told.
    QString displayedTimeText() const;
    // The pixel surface at 1:1 (one image pixel per control pixel).
    QImage surface() const;

    // The last rejected value, by any way in; kept until the next rejection or
    // clearLastError().
    std::optional<ControlError> lastError() const;
    void clearLastError();

    bool scaledToFit() const;
    void setScaledToFit(bool on);

    // The read-out's own size (also the least a control scaled to fit takes).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The writers of the QColor properties (forms compiled by uic call them): the same as
    // setAlarmColor(const QColor &) and so on.
    bool setAlarmColorRgb(const QColor &color) { return setAlarmColor(color); }
    bool setAmpmColorRgb(const QColor &color) { return setAMPMColor(color); }
    bool setBackColorRgb(const QColor &color) { return setBackColor(color); }
    bool setDigitalBackColorRgb(const QColor &color) { return setDigitalBackColor(color); }
    bool setForeColorRgb(const QColor &color) { return setForeColor(color); }

Q_SIGNALS:
    // Events, in the order of their ids. Button: 1 left, 2 right, 4 middle; Shift: 1 Shift,
    // 2 Ctrl, 4 Alt; X and Y in the control's own pixels.
    // The shown time equals AlarmTime while AlarmEnabled is true; once in that second.
    void AlarmTriggered();
    // A click on the control.
    void Click();
    // A double click on the control.
    void DblClick();
    // The shown time reached a full hour; once in that second.
    void Hour();
    // The shown time reached a half hour; once in that second.
    void HalfHour();
    // A mouse button was pressed over the control.
    void MouseDown(short Button, short Shift, float X, float Y);
    // The mouse moved over the control.
    void MouseMove(short Button, short Shift, float X, float Y);
    // A mouse button was released over the control.
    void MouseUp(short Button, short Shift, float X, float Y);

    // Property change notifications (NOTIFY), one per property of the same name, emitted
    // at each setter's notify step; CurrentTimeChanged when the shown time changes.
    void AlarmColorChanged();
    void AlarmEnabledChanged();
    void AlarmTimeChanged();
    void AMPMColorChanged();
    void BackColorChanged();
    void CurrentTimeChanged();
    void DigitalBackColorChanged();
    void EnabledChanged();
    void EnabledOnlyRuntimeChanged();
    void FlashChanged();
    void ForeColorChanged();
    void hDcChanged();
    void hWndChanged();
    void MouseIconChanged();
    void MousePointerChanged();
    void ParentChanged();
    void StyleChanged();
    void TimeFormatChanged();

    void scaledToFitChanged(bool on);

    // A value was rejected: the error's number, its source (the property or argument) and
    // its text (ControlError::text()). lastError() holds the whole error.
    void errorRaised(int number, const QString &source, const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    std::optional<bool> writeOwnProperty(int index, void **args) override;

    struct Impl;
    std::unique_ptr<Impl> d;
    friend struct Impl;
};

// Puts the control's texts (its General page, its about box, Designer's task menu, its
// messages) into the user's language: installs the library's translation for the system
// locale's languages on the application. Once per process; later calls do nothing. The
// control calls it itself when its first window is made; a program that wants its own
// texts and the control's switched at the same moment calls it first.
QUARTZEL_EXPORT void installTranslations();

// Creates a control by its programmatic name ("QuartzelControl.Quartzel", compared
// without regard to case); null for an unknown name.
QUARTZEL_EXPORT QWidget *createControl(const QString &progId, QWidget *parent = nullptr);

} // namespace quartzel
