#pragma once

#include "quartzel/enums.h"
#include "quartzel/types.h"

#include <QString>
#include <QTime>

class QPalette;

namespace quartzel {

class SegmentRenderer;

// What the tick reads of the control's properties, as they stand when it runs.
struct TickProperties
{
    qint32 TimeFormat = ecTwelveLeadZero;
    qint32 Style = ecLong;
    Flag Flash = FlagTrue;
    Flag AlarmEnabled = FlagFalse;
    QString AlarmTime;
    OleColor ForeColor = 0x0000FFu;        // red
    OleColor DigitalBackColor = 0xFF0000u; // blue
    OleColor AMPMColor = 0x0000FFu;
    OleColor AlarmColor = 0x0000FFu;
};

// Receives the control's timed events. They are raised synchronously from inside the
// tick, after the read-out has been painted; the tick goes on when the call returns.
class TickEvents
{
public:
    virtual ~TickEvents() = default;
    virtual void AlarmTriggered() = 0;
    virtual void Hour() = 0;
    virtual void HalfHour() = 0;
};

// The control's heartbeat: one call to Tick() paints the read-out for the sampled time
// and raises AlarmTriggered, Hour and HalfHour, each once per occurrence thanks to a latch
// that the first tick outside the matching second clears again.
//
// The core never reads the clock; the host samples quartzel::currentDateTime() and hands
// the time in, so tests move time through the clock seam.
//
// DisplayText always uses ':' between its fields, whatever the locale's time separator;
// the cells and the hour conversion depend on that fixed layout (see timemodule.h).
//
// A tick may run inside a handler of another tick's event (a host that runs its message
// loop there, as the alarm window and the sound playback do). Such a nested tick does not
// raise an event whose handler is still running: otherwise the same second would raise
// the same alarm or chime a second time inside the first one. The latch is still set only
// once the outermost handler has returned.
//
// A host whose read-out nobody can see (its window hidden or minimised) ticks without a
// renderer: the texts, the separator's blink and the events go on as before, and
// PaintShown() draws the read-out the last tick formed once somebody looks again.
class ClockTick final
{
public:
    void Tick(QTime sampled, const TickProperties &props, SegmentRenderer &renderer,
              const QPalette &palette, TickEvents &events);
    // The same tick with nothing drawn.
    void Tick(QTime sampled, const TickProperties &props, TickEvents &events);
    // Draws the read-out the last tick formed, as that tick would have drawn it with
    // these properties.
    void PaintShown(const TickProperties &props, SegmentRenderer &renderer, const QPalette &palette) const;

    const QString &DisplayText() const noexcept { return m_displayText; }
    Flag IsAM() const noexcept { return m_isAM; }
    Flag SeparatorOn() const noexcept { return m_separatorOn; }
    Flag AlarmLatch() const noexcept { return m_alarmLatch; }
    Flag HourLatch() const noexcept { return m_hourLatch; }
    Flag HalfHourLatch() const noexcept { return m_halfHourLatch; }

    // The resize sequence sets this to -1 so that the next tick shows the separators lit.
    void setSeparatorOn(Flag on) noexcept { m_separatorOn = on; }

    // The current-time text the last tick formed and compared with the alarm.
    const QString &currentTimeText() const noexcept { return m_currentText; }

private:
    void refreshAlarmText(const QString &alarmTime, qint32 format);
    void form(QTime sampled, const TickProperties &props);
    void raiseEvents(const TickProperties &props, TickEvents &events);

    QString m_displayText;
    Flag m_isAM = FlagFalse;
    Flag m_separatorOn = FlagFalse;
    Flag m_alarmLatch = FlagFalse;
    Flag m_hourLatch = FlagFalse;
    Flag m_halfHourLatch = FlagFalse;
    // What the last tick's read-out shows: its separators and whether it had a time.
    Flag m_shownSeparatorOn = FlagFalse;
    bool m_shownValid = false;

    // Per-tick texts kept as members so their buffers are reused from tick to tick.
    QString m_currentText;
    QString m_alarmText;
    // The alarm text changes only when AlarmTime, TimeFormat or the locale texts do.
    QString m_alarmTimeSource;
    qint32 m_alarmFormatSource = -1;
    quint64 m_alarmLocaleGeneration = ~quint64{0};

    bool m_raisingAlarm = false;
    bool m_raisingHour = false;
    bool m_raisingHalfHour = false;
};

} // namespace quartzel
