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
#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>

namespace quartzel {

// The clock read-out control. A fixed-size widget that paints the time as a seven-segment
// display of one-pixel lines and raises AlarmTriggered, Hour and HalfHour from its
// half-second tick. The time comes from quartzel::currentDateTime() (clock.h).
//
// What starts the tick: showing the control. Whatever a form (uic, QUiLoader) or the
// program's code sets before the first show is taken as the control's stored state, as
// ReadProperties would read it: the clock then runs unless Enabled was set false, and
// AlarmEnabled stays as set, before or after AlarmTime. In a form designer (design mode)
// the clock runs only when EnabledOnlyRuntime is false. After the first show, Enabled
// starts and stops the clock. A control that is never shown does not tick.
//
// Alarm texts: AlarmTime accepts a time of day as H:M or H:M:S (24-hour), the same or a
// bare hour with AM/PM or the locale's designators ("7:30 PM", "7 pm"), a date before the
// time or a date alone (midnight); the empty text turns the alarm off. It is stored in
// the control's TimeFormat ("19:30" reads back as "07:30:00 PM" under ecTwelveLeadZero).
//
// Two ways in:
// - The C++ setters (setAlarmTime, ...) throw ControlError for a rejected value in user
//   mode; in design mode they show the message box instead and return normally.
// - By name through the Q_PROPERTY system (QObject::setProperty, Designer, .ui forms)
//   nothing is thrown through Qt: a rejected value is kept in lastError() and announced
//   by errorRaised().
//
// Flags (-1 true, 0 false) keep their exact value in the C++ interface; by name they
// travel as bool (true is stored as -1). Colours are 32-bit colour values (types.h); for
// Designer's colour editor each colour property has a QColor companion (alarmColorRgb,
// ...) that writes the plain RGB value of the chosen colour through the same setter.
//
// Handles: hWnd is the native window id of the control (X11 window on Linux, which
// makes the control a native child window the first time it is read). Linux has no
// device-context handle; hDc returns the same native window id, which is the drawable
// the window system paints, the closest honest equivalent. Both fit in 32 bits on X11.
class QUARTZEL_EXPORT Quartzel : public QWidget
{
    Q_OBJECT
    // Colour of the lit ALARM word.
    Q_PROPERTY(quint32 AlarmColor READ AlarmColor WRITE writeAlarmColor NOTIFY AlarmColorChanged)
    // Whether the alarm is armed (and the ALARM word lit); forced false while AlarmTime is empty.
    Q_PROPERTY(bool AlarmEnabled READ alarmEnabledBool WRITE writeAlarmEnabled NOTIFY AlarmEnabledChanged)
    // The alarm time of day, stored in TimeFormat; empty for none.
    Q_PROPERTY(QString AlarmTime READ AlarmTime WRITE writeAlarmTime NOTIFY AlarmTimeChanged)
    // Colour of the lit AM or PM word.
    Q_PROPERTY(quint32 AMPMColor READ AMPMColor WRITE writeAMPMColor NOTIFY AMPMColorChanged)
    // Background of the whole control.
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE writeBackColor NOTIFY BackColorChanged)
    // The current time in TimeFormat (read only).
    Q_PROPERTY(QString CurrentTime READ CurrentTime NOTIFY CurrentTimeChanged DESIGNABLE false STORED false)
    // Colour of unlit segments and unlit words.
    Q_PROPERTY(quint32 DigitalBackColor READ DigitalBackColor WRITE writeDigitalBackColor NOTIFY DigitalBackColorChanged)
    // Whether the clock runs and the control takes mouse input.
    Q_PROPERTY(bool Enabled READ enabledBool WRITE writeEnabled NOTIFY EnabledChanged)
    // When true the clock runs only in a running program, not in a form designer.
    Q_PROPERTY(bool EnabledOnlyRuntime READ enabledOnlyRuntimeBool WRITE writeEnabledOnlyRuntime NOTIFY EnabledOnlyRuntimeChanged)
    // Whether the separators blink.
    Q_PROPERTY(bool Flash READ flashBool WRITE writeFlash NOTIFY FlashChanged)
    // Colour of lit segments and lit separators.
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE writeForeColor NOTIFY ForeColorChanged)
    // The native drawable of the control (read only).
    Q_PROPERTY(QVariant hDc READ hDc NOTIFY hDcChanged DESIGNABLE false STORED false)
    // The native window of the control (read only).
    Q_PROPERTY(QVariant hWnd READ hWnd NOTIFY hWndChanged DESIGNABLE false STORED false)
    // The pointer shown when MousePointer is 99.
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE writeMouseIcon NOTIFY MouseIconChanged)
    // The pointer over the control, by the platform's pointer number (see setMousePointer).
    Q_PROPERTY(int MousePointer READ MousePointer WRITE writeMousePointer NOTIFY MousePointerChanged)
    // The container's object for this control, or null (read only).
    Q_PROPERTY(QObject *Parent READ Parent NOTIFY ParentChanged DESIGNABLE false STORED false)
    // Width and indicator words: ecShort or ecLong.
    Q_PROPERTY(quartzel::ecStyleConstants Style READ styleEnum WRITE writeStyle NOTIFY StyleChanged)
    // Time format of the read-out, CurrentTime and AlarmTime.
    Q_PROPERTY(quartzel::ecTimeFormatConstants TimeFormat READ timeFormatEnum WRITE writeTimeFormat NOTIFY TimeFormatChanged)

    // Companions for Designer's colour editor; not part of the persisted set.
    Q_PROPERTY(QColor alarmColorRgb READ alarmColorRgb WRITE setAlarmColorRgb NOTIFY AlarmColorChanged)
    Q_PROPERTY(QColor ampmColorRgb READ ampmColorRgb WRITE setAmpmColorRgb NOTIFY AMPMColorChanged)
    Q_PROPERTY(QColor backColorRgb READ backColorRgb WRITE setBackColorRgb NOTIFY BackColorChanged)
    Q_PROPERTY(QColor digitalBackColorRgb READ digitalBackColorRgb WRITE setDigitalBackColorRgb NOTIFY DigitalBackColorChanged)
    Q_PROPERTY(QColor foreColorRgb READ foreColorRgb WRITE setForeColorRgb NOTIFY ForeColorChanged)

public:
    // Creation: the initial state, a black background, enabled, timer stopped, the whole
    // read-out painted unlit, and the fixed size of style 0.
    explicit Quartzel(QWidget *parent = nullptr);
    // Teardown: stops the tick.
    ~Quartzel() override;

    // The container's services; null restores the default (user mode, no extender).
    void setContainerServices(std::shared_ptr<ContainerServices> services);
    ContainerServices &containerServices() const;

    // --- properties (C++ interface; setters throw ControlError in user mode) ---
    OleColor AlarmColor() const;
    void setAlarmColor(OleColor value);
    Flag AlarmEnabled() const;
    void setAlarmEnabled(Flag value);
    QString AlarmTime() const;
    void setAlarmTime(const QString &value);
    OleColor AMPMColor() const;
    void setAMPMColor(OleColor value);
    OleColor BackColor() const;
    void setBackColor(OleColor value);
    // The current time of day in the control's TimeFormat; empty for a format out of range.
    QString CurrentTime() const;
    OleColor DigitalBackColor() const;
    void setDigitalBackColor(OleColor value);
    Flag Enabled() const;
    void setEnabled(Flag value);
    Flag EnabledOnlyRuntime() const;
    void setEnabledOnlyRuntime(Flag value);
    Flag Flash() const;
    void setFlash(Flag value);
    OleColor ForeColor() const;
    void setForeColor(OleColor value);
    QVariant hDc() const;
    QVariant hWnd() const;
    QPixmap MouseIcon() const;
    void setMouseIcon(const QPixmap &icon);
    // The platform's pointer numbers: 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size,
    // 6 size NE-SW, 7 size N-S, 8 size NW-SE, 9 size W-E, 10 up arrow, 11 hourglass,
    // 12 no drop, 13 arrow and hourglass, 14 arrow and question mark, 15 size all,
    // 99 MouseIcon. Outside 16 bits: error 6; another number: error 380.
    qint32 MousePointer() const;
    void setMousePointer(qint32 value);
    QObject *Parent() const;
    qint32 Style() const;
    void setStyle(qint32 value);
    qint32 TimeFormat() const;
    void setTimeFormat(qint32 value);

    // --- methods ---
    // TheTime rendered in TimeFormat (0..3); a bad argument gets the invalid-value report
    // ("TheTime" is checked first) and an empty result in design mode.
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

    // The last rejection of a by-name write, cleared by clearLastError().
    std::optional<ControlError> lastError() const;
    void clearLastError();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Designer companions.
    QColor alarmColorRgb() const;
    void setAlarmColorRgb(const QColor &c);
    QColor ampmColorRgb() const;
    void setAmpmColorRgb(const QColor &c);
    QColor backColorRgb() const;
    void setBackColorRgb(const QColor &c);
    QColor digitalBackColorRgb() const;
    void setDigitalBackColorRgb(const QColor &c);
    QColor foreColorRgb() const;
    void setForeColorRgb(const QColor &c);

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

    // A by-name write was rejected (see lastError()).
    void errorRaised(int number, const QString &source, const QString &description);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool alarmEnabledBool() const;
    bool enabledBool() const;
    bool enabledOnlyRuntimeBool() const;
    bool flashBool() const;
    void writeAlarmColor(quint32 v);
    void writeAlarmEnabled(bool v);
    void writeAlarmTime(const QString &v);
    void writeAMPMColor(quint32 v);
    void writeBackColor(quint32 v);
    void writeDigitalBackColor(quint32 v);
    void writeEnabled(bool v);
    void writeEnabledOnlyRuntime(bool v);
    void writeFlash(bool v);
    void writeForeColor(quint32 v);
    void writeMouseIcon(const QPixmap &v);
    void writeMousePointer(int v);
    ecStyleConstants styleEnum() const;
    ecTimeFormatConstants timeFormatEnum() const;
    void writeStyle(int v);
    void writeTimeFormat(int v);
    template<typename F> void byName(F &&f);

    struct Impl;
    std::unique_ptr<Impl> d;
    friend struct Impl;
};

// Creates a control by its programmatic name ("QuartzelControl.Quartzel", compared
// without regard to case); null for an unknown name.
QUARTZEL_EXPORT QWidget *createControl(const QString &progId, QWidget *parent = nullptr);

} // namespace quartzel
