// The Qt Quick item as a QML program gets it: loaded from its module by import into a
// QQuickView, its pixels compared with the widget's for the same time and properties,
// its alarm rung by its own ticks with the time moved through the clock seam.

#include "quartzel/clock.h"
#include "quartzel/quartzel.h"
#include "quartzel/tickschedule.h"
#include "testpaths.h"

#include <QColor>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using quartzel::ManualClock;
using quartzel::ScopedClockSource;

namespace {

// A fixed day for every ManualClock in the file; only its time of day reaches the read-out, and
// the alarm test adds one day to reach the same alarm second again.
const QDate SomeDay(2026, 12, 16);

// The widget stores colours as 32-bit values with red in the low byte.
quint32 stored(const QColor &c)
{
    // Alpha is dropped, and red goes to the low byte, as the header's defaults show (0x0000FF is
    // red). For example, QColor(255, 128, 0) gives 255 | 128 << 8 = 0x0080FF.
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// Gives an empty text when the two images match, else a description of the first mismatch. Both
// images must share a pixel format for pixel() values to compare, so every caller converts to
// RGB32 first.
QString firstDifference(const QImage &actual, const QImage &expected)
{
    // The size is checked first, so the pixel loop below never reads past the end of expected.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    // Rows are scanned from top to bottom and each row from left to right, so the pixel reported
    // is the first in reading order.
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1,%2) is %3, expected %4")
                    .arg(x).arg(y)
                    .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
        }
    }
    return {};
}

// A view holding one clock item, made from the module by import, with the given values
// declared on it (set before the component completes, as QML sets declared properties).
struct ClockView
{
    // Order matters here. The import path and the warnings hookup must come before setSource,
    // because loading and its warnings happen inside setSource. The declared values must also be
    // in place before setSource, so that they land before the component completes.
    explicit ClockView(const QVariantMap &declared)
    {
        view.engine()->addImportPath(QString::fromUtf8(testpaths::qmlImportDir));
        // Collects every QML warning, so a test can print them when it fails and can demand that
        // there were none.
        QObject::connect(view.engine(), &QQmlEngine::warnings, view.engine(), [this](const QList<QQmlError> &w) {
            for (const QQmlError &e : w)
                warnings << e.toString();
        });
        // These values are set before componentComplete, just as QML sets properties declared in a
        // file.
        view.setInitialProperties(declared);
        view.setSource(QUrl::fromLocalFile(QString::fromUtf8(testpaths::clockQml)));
    }

    // Null when the QML failed to load, so every test checks it before use.
    QQuickItem *clock() const { return view.rootObject(); }

    QImage shown()
    {
        // Converted to RGB32 so that pixel() values compare directly with the widget's grab, which
        // is converted the same way.
        return view.grabWindow().convertToFormat(QImage::Format_RGB32);
    }

    QQuickView view;
    QStringList warnings;
};

} // namespace

// Records the clock's input events in the order they come; moves apart, since the window
// system may add a move before any press.
class InputRecorder : public QObject
{
    Q_OBJECT

public:
    // String-based SIGNAL/SLOT connections, because only a QObject is at hand. The signatures are
    // matched by name at run time, so a misspelt one fails only then.
    explicit InputRecorder(QObject *clock)
    {
        connect(clock, SIGNAL(mouseDown(int,int,qreal,qreal)), this, SLOT(down(int,int,qreal,qreal)));
        connect(clock, SIGNAL(mouseUp(int,int,qreal,qreal)), this, SLOT(up(int,int,qreal,qreal)));
        connect(clock, SIGNAL(mouseMove(int,int,qreal,qreal)), this, SLOT(move(int,int,qreal,qreal)));
        connect(clock, SIGNAL(click()), this, SLOT(click()));
        connect(clock, SIGNAL(dblClick()), this, SLOT(dblClick()));
    }

    // Presses, releases, clicks and double clicks, in the order they arrive.
    QStringList events;
    QStringList moves;

private Q_SLOTS:
    void down(int button, int shift, qreal x, qreal y) { events << text("down", button, shift, x, y); }
    void up(int button, int shift, qreal x, qreal y) { events << text("up", button, shift, x, y); }
    void move(int button, int shift, qreal x, qreal y) { moves << text("move", button, shift, x, y); }
    void click() { events << QStringLiteral("click"); }
    void dblClick() { events << QStringLiteral("dblClick"); }

private:
    static QString text(const char *what, int button, int shift, qreal x, qreal y)
    {
        // For example, a left press at (30, 5) with no modifier reads "down 1 0 (30,5)".
        // Whole-number positions print without decimals.
        return QStringLiteral("%1 %2 %3 (%4,%5)").arg(QLatin1String(what)).arg(button).arg(shift).arg(x).arg(y);
    }
};

class tst_QuartzelQuick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ticksJustAfterTheHalfSecond_data();
    void ticksJustAfterTheHalfSecond();
    void pixelsMatchTheWidget_data();
    void pixelsMatchTheWidget();
    void scaledToFitDrawsWholeBlocksCentred();
    void alarmRingsFromItsOwnTicks();
    void rejectedValueLeavesThePropertyAsItWas_data();
    void rejectedValueLeavesThePropertyAsItWas();
    void formatTimeReportsTheBadArgument_data();
    void formatTimeReportsTheBadArgument();
    void inputComesInTheWidgetsOrder_data();
    void inputComesInTheWidgetsOrder();
    void exampleLoads();
};

// Must run before any QQuickWindow is created, because the graphics API is fixed once the first
// window exists.
void tst_QuartzelQuick::initTestCase()
{
    // The software scene graph: what the item draws arrives in the grabbed window as it
    // is, with no GPU in between.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// Each row gives a millisecond within the second and the wait until the next tick. The ticks fall
// 2 ms after each whole and each half second. So 250 waits 252 (to 502), 990 waits 12 (to 1002),
// and a time exactly on a tick (2 or 502) waits the full 500.
void tst_QuartzelQuick::ticksJustAfterTheHalfSecond_data()
{
    QTest::addColumn<int>("msec");
    QTest::addColumn<int>("expected");
    QTest::newRow("on the second") << 0 << 2;
    QTest::newRow("one millisecond before the phase") << 1 << 1;
    QTest::newRow("a tick on time waits a whole interval") << 2 << 500;
    QTest::newRow("a tick a millisecond late") << 3 << 499;
    QTest::newRow("a quarter second") << 250 << 252;
    QTest::newRow("just before the half second") << 499 << 3;
    QTest::newRow("on the half second") << 500 << 2;
    QTest::newRow("after the half second's tick") << 502 << 500;
    QTest::newRow("just before the next second") << 990 << 12;
    QTest::newRow("last millisecond") << 999 << 3;
}

// First checks the pure schedule, then a started ticker. The bound on the ticker is only an upper
// one, leaving room for real time that passes between start and the reading.
void tst_QuartzelQuick::ticksJustAfterTheHalfSecond()
{
    QFETCH(int, msec);
    QFETCH(int, expected);
    QCOMPARE(quartzel::msUntilNextTick(msec), expected);

    // The ticker takes its phase from the clock seam, not from when it was started.
    ManualClock clock(QDateTime(SomeDay, QTime(7, 29, 59).addMSecs(msec)));
    ScopedClockSource source(&clock);
    quartzel::HalfSecondTicker ticker;
    ticker.start();
    const int remaining = ticker.remainingTime();
    QVERIFY2(remaining >= 0 && remaining <= expected, qPrintable(QString::number(remaining)));
}

// style and timeFormat are the widget's plain numbers, read as the row names describe them: style
// 0 Short and 1 Long; formats 0 to 3 from 12-hour with a leading zero to 24-hour without one.
void tst_QuartzelQuick::pixelsMatchTheWidget_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<QColor>("unlit");
    QTest::addColumn<QColor>("back");

    // These equal the item's own defaults (red foreground, blue unlit, black background). The
    // default rows still declare them, so that the widget and the item receive the same values.
    const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0);
    QTest::newRow("short, 24 hours, defaults") << QTime(13, 5, 9) << 0 << 2 << false << true << red << blue << black;
    QTest::newRow("long, 12 hours, AM after midnight, alarm") << QTime(0, 30, 15) << 1 << 0 << true << true << red << blue << black;
    QTest::newRow("long, 12 hours without the leading zero, PM") << QTime(13, 5, 9) << 1 << 1 << false << true << red << blue << black;
    QTest::newRow("long, 24 hours without the leading zero, steady separators, alarm")
        << QTime(9, 5, 3) << 1 << 3 << true << false << red << blue << black;
    QTest::newRow("long, own colours, noon")
        << QTime(12, 45, 0) << 1 << 0 << true << false << QColor(0, 200, 40) << QColor(30, 30, 30) << QColor(240, 240, 230);
    // Short has no indicator words, so an armed alarm and a 10 PM time light nothing beyond the
    // digits.
    QTest::newRow("short, 12 hours with the alarm: no words") << QTime(22, 0, 0) << 0 << 1 << true << true << red << blue << black;
}

// Builds the widget and the item with the same values at the same frozen time. It then requires
// the same implicit size, identical pixels, the same currentTime text and no QML warnings.
void tst_QuartzelQuick::pixelsMatchTheWidget()
{
    QFETCH(QTime, time);
    QFETCH(int, style);
    QFETCH(int, timeFormat);
    QFETCH(bool, alarm);
    QFETCH(bool, flash);
    QFETCH(QColor, fore);
    QFETCH(QColor, unlit);
    QFETCH(QColor, back);

    // Both the widget and the item read this frozen time through the clock seam, so their
    // read-outs can only agree.
    ManualClock clock(QDateTime(SomeDay, time));
    ScopedClockSource source(&clock);
    const QColor ampmColour(255, 128, 0);
    const QColor alarmColour(200, 0, 200);

    quartzel::Quartzel widget;
    widget.setProperty("Style", style);
    widget.setProperty("TimeFormat", timeFormat);
    // 6:00 matches no row's time, so no alarm rings; the alarm flag only decides whether the ALARM
    // word is lit.
    widget.setProperty("AlarmTime", QStringLiteral("6:00"));
    widget.setProperty("AlarmEnabled", alarm);
    widget.setProperty("Flash", flash);
    widget.setProperty("ForeColor", stored(fore));
    widget.setProperty("DigitalBackColor", stored(unlit));
    widget.setProperty("BackColor", stored(back));
    widget.setProperty("AMPMColor", stored(ampmColour));
    widget.setProperty("AlarmColor", stored(alarmColour));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Paints the widget afresh at the frozen time before it is grabbed.
    widget.Refresh();
    const QImage expected = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The map declares alarmEnabled together with alarmTime. The item must therefore hold the
    // declared switch until the time is set, and the alarmEnabled comparison below checks that it
    // ends as declared.
    ClockView item({{QStringLiteral("style"), style},
                    {QStringLiteral("timeFormat"), timeFormat},
                    {QStringLiteral("alarmEnabled"), alarm},
                    {QStringLiteral("alarmTime"), QStringLiteral("6:00")},
                    {QStringLiteral("flash"), flash},
                    {QStringLiteral("foreColor"), fore},
                    {QStringLiteral("digitalBackColor"), unlit},
                    {QStringLiteral("backColor"), back},
                    {QStringLiteral("ampmColor"), ampmColour},
                    {QStringLiteral("alarmColor"), alarmColour}});
    QVERIFY2(item.clock(), qPrintable(item.warnings.join(QLatin1Char('\n'))));
    QCOMPARE(item.clock()->property("alarmEnabled").toBool(), alarm);
    // The implicit size must be exactly the widget's pixel size: 72x17 or 98x17, depending on the
    // style.
    QCOMPARE(QSizeF(item.clock()->implicitWidth(), item.clock()->implicitHeight()), QSizeF(expected.size()));
    item.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item.view));
    // Invoked by name, since only the QQuickItem base is known here; it paints at the frozen time,
    // just as the widget's Refresh does.
    QVERIFY(QMetaObject::invokeMethod(item.clock(), "refresh"));
    const QImage shown = item.shown();
    QCOMPARE(shown.size(), expected.size());
    const QString difference = firstDifference(shown, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(item.clock()->property("currentTime").toString(), widget.CurrentTime());
    QVERIFY2(item.warnings.isEmpty(), qPrintable(item.warnings.join(QLatin1Char('\n'))));
}

void tst_QuartzelQuick::scaledToFitDrawsWholeBlocksCentred()
{
    ManualClock clock(QDateTime(SomeDay, QTime(19, 47, 38)));
    ScopedClockSource source(&clock);
    const QColor back(20, 20, 20);

    quartzel::Quartzel widget;
    widget.setProperty("Style", 1);
    widget.setProperty("BackColor", stored(back));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.Refresh();
    const QImage pixels = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);

    ClockView item({{QStringLiteral("style"), 1}, {QStringLiteral("scaledToFit"), true}, {QStringLiteral("backColor"), back}});
    QVERIFY(item.clock());
    // Without this, the root item keeps its implicit size; with it, the item fills the 300 x 100
    // window.
    item.view.setResizeMode(QQuickView::SizeRootObjectToView);
    // 300 / 98 holds three whole blocks, 100 / 17 five: three it is, 294 x 51, centred.
    item.view.resize(300, 100);
    item.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item.view));
    QVERIFY(QMetaObject::invokeMethod(item.clock(), "refresh"));
    const QImage shown = item.shown();
    QCOMPARE(shown.size(), QSize(300, 100));

    // (300 - 294) / 2 gives x = 3. The 49 spare rows split as 24 above and 25 below, which puts
    // the read-out at y = 24.
    const QRect readout(3, 24, 294, 51);
    // A nearest-neighbour scale turns each widget pixel into an exact 3x3 block, which is what
    // drawing in whole blocks should yield.
    const QImage expected = pixels.scaled(readout.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString difference = firstDifference(shown.copy(readout), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Around it, the background only.
    for (const QRect &margin : {QRect(0, 0, 300, 24), QRect(0, 75, 300, 25), QRect(0, 24, 3, 51), QRect(297, 24, 3, 51)}) {
        QImage plain(margin.size(), QImage::Format_RGB32);
        plain.fill(back);
        const QString d = firstDifference(shown.copy(margin), plain);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }
}

void tst_QuartzelQuick::alarmRingsFromItsOwnTicks()
{
    // Ten milliseconds before the alarm's second: the item ticks at once when complete,
    // and its next tick is due just after the second begins.
    ManualClock clock(QDateTime(SomeDay, QTime(7, 29, 59, 990)));
    ScopedClockSource source(&clock);
    ClockView item({{QStringLiteral("alarmTime"), QStringLiteral("7:30")}, {QStringLiteral("alarmEnabled"), true}});
    QQuickItem *c = item.clock();
    QVERIFY(c);
    // "7:30" reads back in the default 24-hour format with a leading zero.
    QCOMPARE(c->property("alarmTime").toString(), QStringLiteral("07:30:00"));
    QSignalSpy alarm(c, SIGNAL(alarmTriggered()));
    QSignalSpy halfHour(c, SIGNAL(halfHour()));
    QSignalSpy hour(c, SIGNAL(hour()));
    QSignalSpy shownTime(c, SIGNAL(currentTimeChanged()));

    // The extra 2 ms matches the tick phase, so the tick due just after the second begins finds
    // the alarm's second. QTRY waits for that real timer to fire.
    clock.set(QDateTime(SomeDay, QTime(7, 30, 0, 2)));
    QTRY_COMPARE(alarm.count(), 1);
    // 7:30 is a half hour but not a full hour. The shown time changed once, because the item
    // already showed 7:29:59 from its tick on completion.
    QCOMPARE(halfHour.count(), 1);
    QCOMPARE(hour.count(), 0);
    QCOMPARE(shownTime.count(), 1);
    QCOMPARE(c->property("currentTime").toString(), QStringLiteral("07:30:00"));

    // More ticks in the same second ring no more.
    QVERIFY(QMetaObject::invokeMethod(c, "refresh"));
    // The once-per-second rule holds across extra ticks: a second tick at 7:30:00 fires nothing
    // again.
    QCOMPARE(alarm.count(), 1);
    QCOMPARE(halfHour.count(), 1);

    // Disabled, the clock stops: no tick, so the shown time stays.
    c->setEnabled(false);
    clock.set(QDateTime(SomeDay, QTime(7, 30, 5)));
    QVERIFY(QMetaObject::invokeMethod(c, "refresh"));
    // Disabled, refresh does not tick, so no new time is shown even though the clock has moved on.
    QCOMPARE(shownTime.count(), 1);
    // Enabled again, it ticks at once; the next day's alarm second rings again.
    c->setEnabled(true);
    // Re-enabling ticks at once, without waiting for the timer, so the count is already 2 here.
    QCOMPARE(shownTime.count(), 2);
    QCOMPARE(c->property("currentTime").toString(), QStringLiteral("07:30:05"));
    clock.set(QDateTime(SomeDay.addDays(1), QTime(7, 30, 0)));
    // The shown second changed (from 07:30:05 to 07:30:00), so the alarm second counts as new and
    // rings a second time.
    QVERIFY(QMetaObject::invokeMethod(c, "refresh"));
    QCOMPARE(alarm.count(), 2);
    QVERIFY2(item.warnings.isEmpty(), qPrintable(item.warnings.join(QLatin1Char('\n'))));
}

// Columns: the property; a good value set first; the bad value written from QML; the value that
// must remain; and text that lastError must contain, quoted for text values.
void tst_QuartzelQuick::rejectedValueLeavesThePropertyAsItWas_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("good");
    QTest::addColumn<QVariant>("bad");
    QTest::addColumn<QVariant>("kept");
    QTest::addColumn<QString>("named");

    QTest::newRow("alarm time with a minute of 61")
        << QStringLiteral("alarmTime") << QVariant(QStringLiteral("7:30")) << QVariant(QStringLiteral("25:61"))
        << QVariant(QStringLiteral("07:30:00")) << QStringLiteral("\"25:61\"");
    QTest::newRow("alarm time that is a word")
        << QStringLiteral("alarmTime") << QVariant(QStringLiteral("19:30")) << QVariant(QStringLiteral("never"))
        << QVariant(QStringLiteral("19:30:00")) << QStringLiteral("\"never\"");
    // A date alone must be rejected rather than read as midnight; "6:15 PM" reads back in the
    // default 24-hour format.
    QTest::newRow("alarm time that is a date")
        << QStringLiteral("alarmTime") << QVariant(QStringLiteral("6:15 PM")) << QVariant(QStringLiteral("2026-12-24"))
        << QVariant(QStringLiteral("18:15:00")) << QStringLiteral("\"2026-12-24\"");
    QTest::newRow("time format 4") << QStringLiteral("timeFormat") << QVariant(1) << QVariant(4) << QVariant(1)
                                   << QStringLiteral("4");
    QTest::newRow("time format -1") << QStringLiteral("timeFormat") << QVariant(3) << QVariant(-1) << QVariant(3)
                                    << QStringLiteral("-1");
    QTest::newRow("style 2") << QStringLiteral("style") << QVariant(1) << QVariant(2) << QVariant(1)
                             << QStringLiteral("2");
}

// Sets a good value, writes a bad one from QML, then checks the following: the good value remains,
// no change signal was emitted, exactly one errorRaised carried 380 and the property name, and
// lastError names both the property and the value.
void tst_QuartzelQuick::rejectedValueLeavesThePropertyAsItWas()
{
    QFETCH(QString, property);
    QFETCH(QVariant, good);
    QFETCH(QVariant, bad);
    QFETCH(QVariant, kept);
    QFETCH(QString, named);

    ClockView item({});
    QQuickItem *c = item.clock();
    QVERIFY(c);
    const QByteArray name = property.toLatin1();
    // A value differing from the default, so that keeping it shows the bad write was ignored
    // rather than reset.
    QVERIFY(c->setProperty(name, good));
    QSignalSpy errors(c, SIGNAL(errorRaised(int,QString,QString)));
    // Builds the same string the SIGNAL macro would, with its "2" prefix, for a signal name known
    // only at run time, e.g. "2alarmTimeChanged()".
    QSignalSpy changed(c, QByteArray(QByteArray("2") + name + "Changed()").constData());

    // Written from QML, as a program's code writes it: no exception reaches the engine.
    QQmlExpression assign(item.view.rootContext(), c,
                          QStringLiteral("%1 = %2").arg(property,
                                                        bad.typeId() == QMetaType::QString
                                                            ? QLatin1Char('"') + bad.toString() + QLatin1Char('"')
                                                            : bad.toString()));
    assign.evaluate();
    // The rejection must not surface as an error in the expression.
    QVERIFY2(!assign.hasError(), qPrintable(assign.error().toString()));

    if (kept.typeId() == QMetaType::QString)
        QCOMPARE(c->property(name).toString(), kept.toString());
    else
        QCOMPARE(c->property(name).toInt(), kept.toInt());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), 380);
    QCOMPARE(errors.at(0).at(1).toString(), property);
    const QString lastError = c->property("lastError").toString();
    QVERIFY2(lastError.contains(named) && lastError.startsWith(property), qPrintable(lastError));
}

// "19:30" in the 12-hour format without a leading zero gives "7:30:00 PM"; 12 AM in the 24-hour
// format without a leading zero is 0:00:00. With both arguments bad, only theTime is named, in a
// single error.
void tst_QuartzelQuick::formatTimeReportsTheBadArgument_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("reported");

    QTest::newRow("evening in 12 hours") << QStringLiteral("19:30") << 1 << QStringLiteral("7:30:00 PM") << QString();
    QTest::newRow("midnight in 24 hours") << QStringLiteral("12:00:00 AM") << 3 << QStringLiteral("0:00:00") << QString();
    QTest::newRow("hour 25") << QStringLiteral("25:00") << 0 << QString() << QStringLiteral("theTime");
    QTest::newRow("format 4") << QStringLiteral("7:30") << 4 << QString() << QStringLiteral("timeFormat");
    QTest::newRow("both bad: the time is named") << QString() << 9 << QString() << QStringLiteral("theTime");
}

void tst_QuartzelQuick::formatTimeReportsTheBadArgument()
{
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(QString, result);
    QFETCH(QString, reported);

    ClockView item({});
    QVERIFY(item.clock());
    QSignalSpy errors(item.clock(), SIGNAL(errorRaised(int,QString,QString)));
    QString formatted;
    // Q_RETURN_ARG collects formatTime's text; an empty text is expected for every rejected row.
    QVERIFY(QMetaObject::invokeMethod(item.clock(), "formatTime", Q_RETURN_ARG(QString, formatted), Q_ARG(QString, text),
                                      Q_ARG(int, format)));
    QCOMPARE(formatted, result);
    // Good rows must raise nothing; bad rows exactly one error.
    QCOMPARE(errors.count(), reported.isEmpty() ? 0 : 1);
    if (!reported.isEmpty())
        QCOMPARE(errors.at(0).at(1).toString(), reported);
}

void tst_QuartzelQuick::inputComesInTheWidgetsOrder_data()
{
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expected");

    // Button 1 is left and 2 is right; shift 2 is Ctrl, following the header's numbering.
    QTest::newRow("click") << false << false << Qt::LeftButton << Qt::KeyboardModifiers()
                           << QStringList{"down 1 0 (30,5)", "up 1 0 (30,5)", "click"};
    QTest::newRow("right click with Ctrl") << false << false << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier)
                                           << QStringList{"down 2 2 (30,5)", "up 2 2 (30,5)", "click"};
    // The second press of a double click yields dblClick instead of a down, followed by one more
    // up.
    QTest::newRow("double click: one down for the second press, no second click")
        << false << true << Qt::LeftButton << Qt::KeyboardModifiers()
        << QStringList{"down 1 0 (30,5)", "up 1 0 (30,5)", "click", "dblClick", "up 1 0 (30,5)"};
    QTest::newRow("scaled to fit: positions in the read-out's pixels")
        << true << false << Qt::LeftButton << Qt::KeyboardModifiers()
        << QStringList{"down 1 0 (30,5)", "up 1 0 (30,5)", "click"};
}

void tst_QuartzelQuick::inputComesInTheWidgetsOrder()
{
    QFETCH(bool, scaled);
    QFETCH(bool, doubleClick);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);

    ClockView item({{QStringLiteral("style"), 1}, {QStringLiteral("scaledToFit"), scaled}});
    QQuickItem *c = item.clock();
    QVERIFY(c);
    // Scaled, the long read-out fills 300 x 100 at three times its size from (3, 24).
    const auto place = [scaled](QPoint readout) { return scaled ? QPoint(3, 24) + readout * 3 : readout; };
    if (scaled) {
        item.view.setResizeMode(QQuickView::SizeRootObjectToView);
        item.view.resize(300, 100);
    }
    item.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item.view));
    // Connected only once the window is shown, so the recorder starts after the window has
    // appeared.
    InputRecorder input(c);

    // Scaled, (30, 5) lands at (3 + 90, 24 + 15) = (93, 39) in the window, yet the events must
    // report (30, 5) again.
    const QPoint at = place(QPoint(30, 5));
    if (doubleClick)
        QTest::mouseDClick(&item.view, button, modifiers, at);
    else
        QTest::mouseClick(&item.view, button, modifiers, at);
    QCOMPARE(input.events, expected);

    // Moving over the item without a button.
    QTest::mouseMove(&item.view, place(QPoint(40, 9)));
    // Moves can arrive late and more than one may come, so this waits for any move and then checks
    // only the last, made with no button and no modifier.
    QTRY_VERIFY(!input.moves.isEmpty());
    QCOMPARE(input.moves.constLast(), QStringLiteral("move 0 0 (40,9)"));
}

// Loads the example program and waits for its alarm. The status text, found by object name, must
// change once the frozen clock steps into the alarm's second.
void tst_QuartzelQuick::exampleLoads()
{
    ManualClock clock(QDateTime(SomeDay, QTime(7, 29, 59, 995)));
    ScopedClockSource source(&clock);
    QQmlApplicationEngine engine;
    engine.addImportPath(QString::fromUtf8(testpaths::qmlImportDir));
    QStringList warnings;
    connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &w) {
        for (const QQmlError &e : w)
            warnings << e.toString();
    });
    engine.load(QUrl::fromLocalFile(QString::fromUtf8(testpaths::exampleQml)));
    // The example must produce exactly one root object, and it must be a window.
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QVERIFY(window);
    auto *clockItem = window->findChild<QQuickItem *>(QStringLiteral("clock"));
    auto *status = window->findChild<QObject *>(QStringLiteral("status"));
    QVERIFY(clockItem && status);
    // The example's alarm reads back in the 12-hour format with a leading zero.
    QCOMPARE(clockItem->property("alarmTime").toString(), QStringLiteral("07:30:00 AM"));
    QCOMPARE(status->property("text").toString(), QStringLiteral("Alarm set for 07:30:00 AM"));

    // 3 ms into the alarm second, just past the tick due 2 ms after the second begins.
    clock.set(QDateTime(SomeDay, QTime(7, 30, 0, 3)));
    QTRY_COMPARE(status->property("text").toString(), QStringLiteral("Wake up! It is 07:30:00 AM"));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// The .moc include is needed because both Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(tst_QuartzelQuick)
#include "tst_quartzelquick.moc"
