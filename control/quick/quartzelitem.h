#pragma once

#include "clocktick.h"
#include "mouseorder.h"
#include "quartzel/enums.h"
#include "pixelsurface.h"
#include "segmentrenderer.h"

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace quartzel {

class ControlError;
class HalfSecondTicker;

// The clock read-out as a Qt Quick item: the same properties, events and pixels as the
// Quartzel widget, painted by the same renderer and ticked by the same tick.
//
//     import QuartzelControl
//     Quartzel {
//         style: Quartzel.Long
//         timeFormat: Quartzel.TwelveLeadZero
//         alarmTime: "7:30"
//         alarmEnabled: true
//         onAlarmTriggered: console.log("Wake up!")
//     }
//
// Running: the clock ticks from the moment the item is complete (all of its declared
// properties set) while the item is enabled, twice a second just after the wall clock's
// half second; the item's own `enabled` starts and stops it. Time comes from
// quartzel::currentDateTime(), so a ManualClock moves it.
//
// Values: a rejected value (a text that is no time of day, a format or style out of
// range) leaves the property as it was, is kept in lastError and announced by
// errorRaised with the number 380; nothing is thrown into the QML engine. An alarm time
// is a time of day alone: a text with a date in it is rejected, not taken as midnight. Properties
// declared together take effect together: `alarmEnabled: true` beside `alarmTime` arms
// the alarm whichever the engine sets first.
//
// Pixels: the read-out is 72x17 (Short) or 98x17 (Long) pixels, its implicit size. Each
// of its pixels is drawn as a whole block of device pixels (at the whole multiple
// nearest the device pixel ratio), so the one-pixel lines stay sharp; with
// scaledToFit it is drawn at the largest whole multiple that fits the item, centred.
// The rest of the item is backColor.
class QuartzelItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Quartzel)

    // Colour of the lit ALARM word.
    Q_PROPERTY(QColor alarmColor READ alarmColor WRITE setAlarmColor NOTIFY alarmColorChanged FINAL)
    // Whether the alarm is armed (and the ALARM word lit); false while alarmTime is empty.
    Q_PROPERTY(bool alarmEnabled READ alarmEnabled WRITE setAlarmEnabled NOTIFY alarmEnabledChanged FINAL)
    // The alarm time of day, kept as timeFormat renders it ("19:30" reads back as
    // "07:30:00 PM" under TwelveLeadZero); empty for none.
    Q_PROPERTY(QString alarmTime READ alarmTime WRITE setAlarmTime NOTIFY alarmTimeChanged FINAL)
    // Colour of the lit AM or PM word.
    Q_PROPERTY(QColor ampmColor READ ampmColor WRITE setAmpmColor NOTIFY ampmColorChanged FINAL)
    // The item's background.
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY backColorChanged FINAL)
    // The time of day now, in timeFormat; changes when the shown time does.
    Q_PROPERTY(QString currentTime READ currentTime NOTIFY currentTimeChanged FINAL)
    // Colour of unlit segments and unlit words.
    Q_PROPERTY(QColor digitalBackColor READ digitalBackColor WRITE setDigitalBackColor NOTIFY digitalBackColorChanged FINAL)
    // Whether the separators blink.
    Q_PROPERTY(bool flash READ flash WRITE setFlash NOTIFY flashChanged FINAL)
    // Colour of lit segments and lit separators.
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor NOTIFY foreColorChanged FINAL)
    // Width and indicator words.
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged FINAL)
    // Time format of the read-out, currentTime and alarmTime.
    Q_PROPERTY(TimeFormat timeFormat READ timeFormat WRITE setTimeFormat NOTIFY timeFormatChanged FINAL)
    // Draw the read-out at the largest whole multiple that fits the item, centred.
    Q_PROPERTY(bool scaledToFit READ scaledToFit WRITE setScaledToFit NOTIFY scaledToFitChanged FINAL)
    // Which value of which property was last rejected, and why; empty when none was.
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged FINAL)

public:
    // The widget's ecTimeFormatConstants and ecStyleConstants, by the same numbers. QML
    // names enumeration values with a capital letter, hence names of their own.
    enum TimeFormat : qint32 {
        TwelveLeadZero = ecTwelveLeadZero,
        TwelveNoLeadZero = ecTwelveNoLeadZero,
        TwentyFourLeadZero = ecTwentyFourLeadZero,
        TwentyFourNoLeadZero = ecTwentyFourNoLeadZero,
    };
    Q_ENUM(TimeFormat)
    enum Style : qint32 { Short = ecShort, Long = ecLong };
    Q_ENUM(Style)

    explicit QuartzelItem(QQuickItem *parent = nullptr);
    ~QuartzelItem() override;

    QColor alarmColor() const;
    void setAlarmColor(const QColor &color);
    bool alarmEnabled() const;
    void setAlarmEnabled(bool enabled);
    QString alarmTime() const;
    void setAlarmTime(const QString &text);
    QColor ampmColor() const;
    void setAmpmColor(const QColor &color);
    QColor backColor() const;
    void setBackColor(const QColor &color);
    QString currentTime() const;
    QColor digitalBackColor() const;
    void setDigitalBackColor(const QColor &color);
    bool flash() const;
    void setFlash(bool on);
    QColor foreColor() const;
    void setForeColor(const QColor &color);
    Style style() const;
    void setStyle(Style style);
    TimeFormat timeFormat() const;
    void setTimeFormat(TimeFormat format);
    bool scaledToFit() const;
    void setScaledToFit(bool on);
    QString lastError() const;

    // theTime rendered in timeFormat; an empty text and errorRaised for a text that is no
    // time ("theTime", checked first) or a format out of range ("timeFormat").
    Q_INVOKABLE QString formatTime(const QString &theTime, int timeFormat);
    // Paints the read-out afresh and ticks once when the clock runs.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void clearLastError();

Q_SIGNALS:
    // The shown time equals alarmTime while alarmEnabled is true; once in that second.
    void alarmTriggered();
    // The shown time reached a full hour; once in that second.
    void hour();
    // The shown time reached a half hour; once in that second.
    void halfHour();
    // Input, in the widget's order: a double click reads mouseDown, mouseUp, click,
    // dblClick, mouseUp. button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl,
    // 4 Alt; x and y in the item's own coordinates, or with scaledToFit in the read-out's
    // own pixels. None while the item is disabled.
    void click();
    void dblClick();
    void mouseDown(int button, int shift, qreal x, qreal y);
    void mouseMove(int button, int shift, qreal x, qreal y);
    void mouseUp(int button, int shift, qreal x, qreal y);
    // A value was rejected; text says which value of which property and why, as
    // lastError does.
    void errorRaised(int number, const QString &source, const QString &text);

    void alarmColorChanged();
    void alarmEnabledChanged();
    void alarmTimeChanged();
    void ampmColorChanged();
    void backColorChanged();
    void currentTimeChanged();
    void digitalBackColorChanged();
    void flashChanged();
    void foreColorChanged();
    void styleChanged();
    void timeFormatChanged();
    void scaledToFitChanged();
    void lastErrorChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;

private:
    struct Events;

    bool running() const;
    void setRunning(bool on);
    void runTick();
    void redrawIfRunning();
    void drawUnlitAll();
    void drawUnlitAlarm();
    void resizeSequence();
    void storeAlarmEnabled(bool enabled);
    bool setColor(OleColor &stored, const QColor &color);
    void reject(const ControlError &error);
    QPointF toReadout(QPointF position) const;
    qreal devicePixelRatio() const;
    void updateImplicitSize();
    QRectF readoutRect() const;
    void surfaceChanged();

    OleColor m_alarmColor = 0x0000FFu;        // red
    quartzel::Flag m_alarmEnabled = FlagFalse;
    QString m_alarmTime;
    OleColor m_ampmColor = 0x0000FFu;         // red
    OleColor m_backColor = 0x000000u;         // black
    OleColor m_digitalBackColor = 0xFF0000u;  // blue
    quartzel::Flag m_flash = FlagTrue;
    OleColor m_foreColor = 0x0000FFu;         // red
    qint32 m_style = Short;
    qint32 m_timeFormat = TwentyFourLeadZero;
    bool m_scaledToFit = false;
    QString m_lastError;

    PixelSurface m_surface{PixelSurface::ShortStyleSize, qRgb(0, 0, 0)};
    SegmentRenderer m_renderer{m_surface};
    ClockTick m_tick;
    QString m_shownText;
    HalfSecondTicker *m_ticker = nullptr;
    std::unique_ptr<Events> m_events;
    // Until the component is complete, the values QML sets are its declared ones: the
    // alarm switch is kept as declared and applied once alarmTime has been set too.
    bool m_completed = false;
    std::optional<bool> m_declaredAlarmEnabled;
    // The scene graph takes a new texture only when the read-out changed.
    bool m_surfaceDirty = true;

    MouseEventOrder m_mouseOrder;
};

} // namespace quartzel
