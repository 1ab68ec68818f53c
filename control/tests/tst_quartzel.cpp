/*
 * Checks the Quartzel clock control: its setters and getters, how bad values are rejected and
 * reported, the timer that drives the read-out, painting, loading and saving through property
 * bags, sizing, mouse input, accessibility, its factory and its member table. init() installs a
 * ManualClock at 13:05:09 through ScopedClockSource and a CountingPresenter that counts message
 * boxes; cleanup() releases the guards before the clock. host() attaches RecordingServices in user
 * or design mode and returns them, so a test can read the change notifications in the order they
 * were sent. Ticks are delivered synchronously with fireTimer1() while the manual clock is
 * advanced by hand, so only the tests that show windows wait on the window system.
 */
#include "quartzeltestsupport.h"

#include "quartzel/clock.h"
#include "quartzel/controlerror.h"
#include "quartzel/frmabout.h"
#include "quartzel/membertable.h"
#include "quartzel/propertybag.h"
#include "quartzel/quartzel.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <ctime>
#include <functional>
#include <memory>
#include <set>

using namespace quartzel;
using testsupport::CountingPresenter;
using testsupport::Readout;
using testsupport::RecordingBag;
using testsupport::RecordingServices;

namespace {

// Parses a full HH:mm:ss text on a fixed day; the control shows only the time of day, and a
// malformed text gives an invalid time.
QDateTime at(const QString &hms)
{
    return QDateTime(QDate(2026, 3, 2), QTime::fromString(hms, QStringLiteral("HH:mm:ss")));
}

// Calls the C++ setter of a property with the stored kind of value; what it returns.
bool callSetter(Quartzel &q, const QString &name, const QVariant &v)
{
    // Colours go through the Value setters, which take the raw stored number, so system colours
    // and any other numbers reach the control unconverted.
    if (name == u"AlarmColor") return q.setAlarmColorValue(v.toUInt());
    // Flags take the int as given, so 1, -1 and numbers too big for 16 bits all reach the setter
    // unchanged.
    if (name == u"AlarmEnabled") return q.setAlarmEnabled(v.toInt());
    if (name == u"AlarmTime") return q.setAlarmTime(v.toString());
    if (name == u"AMPMColor") return q.setAMPMColorValue(v.toUInt());
    if (name == u"BackColor") return q.setBackColorValue(v.toUInt());
    if (name == u"DigitalBackColor") return q.setDigitalBackColorValue(v.toUInt());
    if (name == u"Enabled") return q.setEnabled(v.toInt());
    if (name == u"EnabledOnlyRuntime") return q.setEnabledOnlyRuntime(v.toInt());
    if (name == u"Flash") return q.setFlash(v.toInt());
    if (name == u"ForeColor") return q.setForeColorValue(v.toUInt());
    if (name == u"MousePointer") return q.setMousePointer(v.toInt());
    if (name == u"MouseIcon") return q.setMouseIcon(v.value<QPixmap>());
    // Enumerations are cast from the raw int, so out-of-range numbers such as Style 2 reach the
    // setter.
    if (name == u"Style") return q.setStyle(ecStyleConstants(v.toInt()));
    if (name == u"TimeFormat") return q.setTimeFormat(ecTimeFormatConstants(v.toInt()));
    // An unknown name ends the run, so a misspelt property in a data row cannot pass unnoticed.
    qFatal("no setter %s", qPrintable(name));
}

// Reads the same properties as callSetter; flags are returned as int, so rows can compare them
// with -1, 0 and 1.
QVariant callGetter(const Quartzel &q, const QString &name)
{
    if (name == u"AlarmColor") return q.AlarmColor();
    if (name == u"AlarmEnabled") return int(q.AlarmEnabled());
    if (name == u"AlarmTime") return q.AlarmTime();
    if (name == u"AMPMColor") return q.AMPMColor();
    if (name == u"BackColor") return q.BackColor();
    if (name == u"DigitalBackColor") return q.DigitalBackColor();
    if (name == u"Enabled") return int(q.Enabled());
    if (name == u"EnabledOnlyRuntime") return int(q.EnabledOnlyRuntime());
    if (name == u"Flash") return int(q.Flash());
    if (name == u"ForeColor") return q.ForeColor();
    if (name == u"MousePointer") return q.MousePointer();
    // The icon is compared by size only, as WxH text; a null pixmap gives 0x0.
    if (name == u"MouseIcon") return QStringLiteral("%1x%2").arg(q.MouseIcon().width()).arg(q.MouseIcon().height());
    if (name == u"Style") return q.Style();
    if (name == u"TimeFormat") return q.TimeFormat();
    // An unknown name gives an invalid variant, whose text is empty.
    return {};
}

// The thirteen values snapshot() compares; MouseIcon is not among them.
const QStringList SettableProperties{
    QStringLiteral("AlarmColor"), QStringLiteral("AlarmEnabled"), QStringLiteral("AlarmTime"),
    QStringLiteral("AMPMColor"), QStringLiteral("BackColor"), QStringLiteral("DigitalBackColor"),
    QStringLiteral("Enabled"), QStringLiteral("EnabledOnlyRuntime"), QStringLiteral("Flash"),
    QStringLiteral("ForeColor"), QStringLiteral("MousePointer"), QStringLiteral("Style"),
    QStringLiteral("TimeFormat")};

// Getter value of every settable property; two snapshots are equal exactly when all thirteen
// values match.
QVariantMap snapshot(const Quartzel &q)
{
    QVariantMap m;
    for (const QString &p : SettableProperties)
        m.insert(p, callGetter(q, p));
    return m;
}

// The program's stored set for its main window, as its form file keeps it.
const QByteArray ProgramStoredSet = "alarmcolor = 255\n"
                                    "alarmenabled = -1\n"
                                    "alarmtime = \"12:00:00 AM\"\n"
                                    "ampmcolor = 255\n"
                                    "backcolor = 0\n"
                                    "digitalbackcolor = 16711680\n"
                                    "timeformat = 0\n"
                                    "enabled = -1\n"
                                    "enabledonlyruntime = %EOR%\n"
                                    "flash = -1\n"
                                    "forecolor = 255\n"
                                    "mouseicon = \n"
                                    "mousepointer = 0\n"
                                    "style = 1\n";

// The control's timer is found by its object name; null if it is renamed or missing.
QTimer *timer1(Quartzel &q)
{
    return q.findChild<QTimer *>(QStringLiteral("Timer1"));
}

// Delivers one timeout of Timer1 through its own event, as the event loop would.
void fireTimer1(Quartzel &q)
{
    // The timer must exist and be running, since a stopped timer has no id to deliver to; QVERIFY
    // here returns only from the helper, but the failure still counts for the test.
    QTimer *t = timer1(q);
    QVERIFY(t && t->isActive());
    // A QTimerEvent carrying the timer's own id makes QTimer emit timeout at once, without waiting
    // for its interval, so tests decide exactly when each tick happens.
    QTimerEvent e(t->timerId());
    QCoreApplication::sendEvent(t, &e);
}

// The regions of the paint events a widget receives.
class PaintRecorder final : public QObject
{
public:
    // Installed on construction; the recorder does not own the widget.
    explicit PaintRecorder(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only paint events are kept, each with the region it covers.
        if (e->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(e)->region();
        // Returns false so the widget still paints as usual.
        return false;
    }
    // The union of every recorded region: all pixels painted since regions was last cleared.
    QRegion painted() const
    {
        QRegion all;
        for (const QRegion &r : regions)
            all += r;
        return all;
    }
    QList<QRegion> regions;
};

// The top-level window's pixels as the window system holds them, at the widget.
QImage onScreen(QWidget &w)
{
    // The widget's offset inside its top-level window, since grabWindow takes coordinates in that
    // native window.
    const QPoint origin = w.mapTo(w.window(), QPoint(0, 0));
    // grabWindow reads back what the window system holds, so this sees only what was actually
    // flushed to the window, not just the widget's own image.
    return w.screen()->grabWindow(w.window()->winId(), origin.x(), origin.y(), w.width(), w.height())
        .toImage().convertToFormat(QImage::Format_ARGB32);
}

using Call = std::function<bool(Quartzel &)>;

// A host's own subclass with a property of its own.
class SubclassedClock final : public Quartzel
{
    Q_OBJECT
    Q_PROPERTY(int extra MEMBER extra)

public:
    // A MEMBER property: QObject::setProperty writes the field directly and returns true, without
    // any of the control's checks.
    int extra = 0;
};

} // namespace

// Registers the callable type so it can be a QTest data column.
Q_DECLARE_METATYPE(Call)

class tst_Quartzel : public QObject
{
    Q_OBJECT

private:
    // Manual clock the control reads through m_clockGuard; tests set and advance it by hand.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ScopedClockSource> m_clockGuard;
    // Counts message boxes; tests compare count, lastTitle and lastText.
    CountingPresenter m_presenter;
    std::unique_ptr<ScopedMessagePresenter> m_presenterGuard;

    // Attaches fresh services in the given mode and returns them; the control holds a shared
    // reference, so the test can keep reading and changing them.
    std::shared_ptr<RecordingServices> host(Quartzel &q, bool userMode)
    {
        auto s = std::make_shared<RecordingServices>(userMode);
        q.setContainerServices(s);
        return s;
    }

private Q_SLOTS:
    void init()
    {
        // 13:05:09 is after noon, so the twelve-hour formats show 01:05:09 PM while the 24-hour
        // ones show 13:05:09.
        m_clock = std::make_unique<ManualClock>(at(QStringLiteral("13:05:09")));
        m_clockGuard = std::make_unique<ScopedClockSource>(m_clock.get());
        // Reassigned so count starts at zero for every test and data row.
        m_presenter = CountingPresenter();
        m_presenterGuard = std::make_unique<ScopedMessagePresenter>(&m_presenter);
    }

    void cleanup()
    {
        // Both guards are released before m_clock, which the clock guard still refers to.
        m_presenterGuard.reset();
        m_clockGuard.reset();
        m_clock.reset();
    }

    void validSetters_data()
    {
        QTest::addColumn<bool>("userMode");
        QTest::addColumn<QString>("alarmBefore");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QStringList>("notified");

        const QStringList none;
        // Columns: the mode, an alarm time set first (empty for none), the property, the value
        // written, the value read back, and the notifications expected in order.
        QTest::newRow("AlarmColor stores any colour") << true << QString() << "AlarmColor" << QVariant(16711935u) << QVariant(16711935u) << QStringList{"AlarmColor"};
        // 0x80000012 has the high bit set, the mark of a system colour; the setter stores the
        // number as given instead of resolving it.
        QTest::newRow("AMPMColor stores a system colour") << true << QString() << "AMPMColor" << QVariant(0x80000012u) << QVariant(0x80000012u) << QStringList{"AMPMColor"};
        QTest::newRow("DigitalBackColor") << true << QString() << "DigitalBackColor" << QVariant(65280u) << QVariant(65280u) << QStringList{"DigitalBackColor"};
        QTest::newRow("BackColor button face") << true << QString() << "BackColor" << QVariant(0x8000000Fu) << QVariant(0x8000000Fu) << QStringList{"BackColor"};
        QTest::newRow("ForeColor") << false << QString() << "ForeColor" << QVariant(65535u) << QVariant(65535u) << QStringList{"ForeColor"};
        // A flag of 1 stays 1: truth depends on the lowest bit, but the stored number is kept.
        QTest::newRow("Flash keeps 1 as given") << true << QString() << "Flash" << QVariant(1) << QVariant(1) << QStringList{"Flash"};
        QTest::newRow("Flash false") << true << QString() << "Flash" << QVariant(0) << QVariant(0) << QStringList{"Flash"};
        // A fresh control is in format 2 (the TimeFormat it saves by default), so 7:5:0 is stored
        // as 07:05:00.
        QTest::newRow("AlarmTime 7:5:0 stored in format 2") << true << QString() << "AlarmTime" << QVariant("7:5:0") << QVariant("07:05:00") << QStringList{"AlarmTime"};
        // Twelve-hour input is accepted whatever the stored format and converted: 7:30 PM becomes
        // 19:30:00.
        QTest::newRow("AlarmTime 7:30:00 PM stored in format 2") << false << QString() << "AlarmTime" << QVariant("7:30:00 PM") << QVariant("19:30:00") << QStringList{"AlarmTime"};
        // Clearing the time also disarms the alarm, and AlarmEnabled is notified before AlarmTime
        // even though the alarm was not armed here.
        QTest::newRow("AlarmTime empty turns the alarm off") << true << "07:00:00" << "AlarmTime" << QVariant("") << QVariant("") << QStringList{"AlarmEnabled", "AlarmTime"};
        QTest::newRow("AlarmEnabled true with a time") << true << "07:00:00" << "AlarmEnabled" << QVariant(-1) << QVariant(-1) << QStringList{"AlarmEnabled"};
        // Arming with no alarm time returns true but leaves the flag 0; the notification is still
        // sent.
        QTest::newRow("AlarmEnabled true without a time stays false") << true << QString() << "AlarmEnabled" << QVariant(-1) << QVariant(0) << QStringList{"AlarmEnabled"};
        // Changing the format re-renders a set alarm, so AlarmTime is notified before TimeFormat.
        QTest::newRow("TimeFormat 0 re-renders the alarm") << true << "19:30:00" << "TimeFormat" << QVariant(0) << QVariant(0) << QStringList{"AlarmTime", "TimeFormat"};
        // Even with no alarm time, a format change notifies AlarmEnabled and AlarmTime first.
        QTest::newRow("TimeFormat 3 without an alarm") << true << QString() << "TimeFormat" << QVariant(3) << QVariant(3) << QStringList{"AlarmEnabled", "AlarmTime", "TimeFormat"};
        QTest::newRow("Style 1") << true << QString() << "Style" << QVariant(1) << QVariant(1) << QStringList{"Style"};
        // 99 is the pointer value that shows MouseIcon.
        QTest::newRow("MousePointer 99 shows the icon") << true << QString() << "MousePointer" << QVariant(99) << QVariant(99) << QStringList{"MousePointer"};
        QTest::newRow("MousePointer 11 hourglass") << false << QString() << "MousePointer" << QVariant(11) << QVariant(11) << QStringList{"MousePointer"};
        // A 12 x 10 green picture, read back by callGetter as 12x10.
        QImage icon(12, 10, QImage::Format_ARGB32);
        icon.fill(Qt::green);
        QTest::newRow("MouseIcon takes a picture") << true << QString() << "MouseIcon" << QVariant::fromValue(QPixmap::fromImage(icon)) << QVariant("12x10") << QStringList{"MouseIcon"};
        QTest::newRow("MouseIcon cleared") << false << QString() << "MouseIcon" << QVariant::fromValue(QPixmap()) << QVariant("0x0") << QStringList{"MouseIcon"};
        QTest::newRow("Enabled false") << true << QString() << "Enabled" << QVariant(0) << QVariant(0) << QStringList{"Enabled"};
        QTest::newRow("EnabledOnlyRuntime false in design mode") << false << QString() << "EnabledOnlyRuntime" << QVariant(0) << QVariant(0) << QStringList{"EnabledOnlyRuntime"};
        // Once a user-mode control is shown, an EnabledOnlyRuntime write returns true but stores
        // and notifies nothing, so the stored -1 stays.
        QTest::newRow("EnabledOnlyRuntime in user mode does nothing") << true << QString() << "EnabledOnlyRuntime" << QVariant(0) << QVariant(-1) << none;
    }

    void validSetters()
    {
        QFETCH(bool, userMode);
        QFETCH(QString, alarmBefore);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        QFETCH(QStringList, notified);

        Quartzel q;
        auto services = host(q, userMode);
        // The alarm precondition is set before the notifications are cleared, so only the tested
        // setter's notifications remain.
        if (!alarmBefore.isEmpty())
            q.setAlarmTime(alarmBefore);
        // Before its first show a control in a program is still being restored, and takes
        // the stored EnabledOnlyRuntime and alarm switch (restoreBySettersThenShow).
        if (userMode && (property == u"EnabledOnlyRuntime" || property == u"AlarmEnabled"))
            q.show();
        // Notifications from the setup steps are discarded.
        services->changed.clear();

        // Every row is valid, so the setter returns true and no box comes up.
        QVERIFY(callSetter(q, property, value));
        // Compared as text, so ints, unsigned colours and strings all compare the same way.
        QCOMPARE(callGetter(q, property).toString(), expected.toString());
        QCOMPARE(services->changed, notified);
        QCOMPARE(m_presenter.count, 0);
    }

    void timeFormatReRendersTheAlarm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("stored");
        // The time is typed under format 0 and the format is then switched; the stored text is
        // rendered again from the parsed time.
        QTest::newRow("7:5:0 under format 0") << "7:5:0" << 0 << "07:05:00 AM";
        QTest::newRow("7:5:0 under format 1") << "7:5:0" << 1 << "7:05:00 AM";
        QTest::newRow("7:5:0 under format 2") << "7:5:0" << 2 << "07:05:00";
        QTest::newRow("7:5:0 under format 3") << "7:5:0" << 3 << "7:05:00";
        // Format 1 is twelve-hour without a leading zero, so 19:30 becomes 7:30:00 PM.
        QTest::newRow("19:30 under format 1") << "19:30" << 1 << "7:30:00 PM";
        // 12 AM is hour 0, so the 24-hour format shows 00:00:00.
        QTest::newRow("12:00:00 AM under format 2 is midnight") << "12:00:00 AM" << 2 << "00:00:00";
    }

    void timeFormatReRendersTheAlarm()
    {
        QFETCH(QString, typed);
        QFETCH(int, format);
        QFETCH(QString, stored);
        Quartzel q;
        host(q, true);
        // Format 0 first, so the alarm is parsed and stored in a known format before the switch.
        q.setTimeFormat(ecTwelveLeadZero);
        q.setAlarmTime(typed);
        q.setTimeFormat(ecTimeFormatConstants(format));
        QCOMPARE(q.AlarmTime(), stored);
    }

    void invalidSetters_userModeRejects_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("rule"); // words of the rule the error's text names

        // The rows pair number 380 with the description Invalid property value and number 6 with
        // Overflow.
        const QString invalid = QStringLiteral("Invalid property value");
        QTest::newRow("AlarmTime 25:61") << "AlarmTime" << QVariant("25:61") << "AlarmTime" << 380 << invalid << "hour 0 to 23";
        // Text with no time of day in it is rejected.
        QTest::newRow("AlarmTime without a time") << "AlarmTime" << QVariant("never") << "AlarmTime" << 380 << invalid << "time of day";
        // 24:00:00 is rejected: hours run from 0 to 23.
        QTest::newRow("AlarmTime hour 24") << "AlarmTime" << QVariant("24:00:00") << "AlarmTime" << 380 << invalid << "hour 0 to 23";
        // A date, alone or before a time, is rejected; the alarm holds a time of day only.
        QTest::newRow("AlarmTime a date alone") << "AlarmTime" << QVariant("2026-12-24") << "AlarmTime" << 380 << invalid << "without a date";
        QTest::newRow("AlarmTime a date before the time") << "AlarmTime" << QVariant("2026-12-24 07:30") << "AlarmTime" << 380 << invalid << "without a date";
        QTest::newRow("TimeFormat -1") << "TimeFormat" << QVariant(-1) << "TimeFormat" << 380 << invalid << "0 (ecTwelveLeadZero) to 3";
        QTest::newRow("TimeFormat 4") << "TimeFormat" << QVariant(4) << "TimeFormat" << 380 << invalid << "0 (ecTwelveLeadZero) to 3";
        QTest::newRow("Style 2") << "Style" << QVariant(2) << "Style" << 380 << invalid << "0 (ecShort) and 1 (ecLong)";
        QTest::newRow("Style -1") << "Style" << QVariant(-1) << "Style" << 380 << invalid << "0 (ecShort) and 1 (ecLong)";
        // 70000 does not fit a 16-bit integer, so it is an overflow (6), not an invalid pointer
        // (380).
        QTest::newRow("MousePointer beyond 16 bits overflows") << "MousePointer" << QVariant(70000) << "MousePointer" << 6 << "Overflow" << "16 bits";
        // 50 fits in 16 bits but is not one of the pointers 0 to 15 or 99.
        QTest::newRow("MousePointer 50 is no pointer") << "MousePointer" << QVariant(50) << "MousePointer" << 380 << invalid << "0 to 15 and 99";
        QTest::newRow("Flash beyond 16 bits overflows") << "Flash" << QVariant(65536) << "Flash" << 6 << "Overflow" << "16 bits";
        // -32769 is one below the smallest 16-bit value.
        QTest::newRow("AlarmEnabled beyond 16 bits overflows") << "AlarmEnabled" << QVariant(-32769) << "AlarmEnabled" << 6 << "Overflow" << "16 bits";
    }

    // A rejected value changes nothing, notifies nothing, and is returned, kept and
    // announced; its text names the property, the value and the rule.
    void invalidSetters_userModeRejects()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QString, source);
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, rule);

        Quartzel q;
        auto services = host(q, true);
        // An armed alarm first, so a rejected time or format would have something to disturb.
        q.setAlarmTime(QStringLiteral("07:00:00"));
        q.setAlarmEnabled(true);
        // Every stored value before the bad write, compared afterwards to show nothing changed.
        const QVariantMap before = snapshot(q);
        services->changed.clear();
        QSignalSpy raised(&q, &Quartzel::errorRaised);

        // The setter returns false and keeps the error as lastError.
        QVERIFY(!callSetter(q, property, value));
        QVERIFY(q.lastError().has_value());
        const ControlError e = *q.lastError();
        QCOMPARE(e.number(), number);
        QCOMPARE(e.source(), source);
        QCOMPARE(e.description(), description);
        QCOMPARE(e.value().toString(), value.toString());
        // The text starts with the property name and a space, then contains the value, the rule
        // and "error" with the number.
        QVERIFY2(e.text().startsWith(source + u' '), qPrintable(e.text()));
        QVERIFY2(e.text().contains(value.toString()), qPrintable(e.text()));
        QVERIFY2(e.text().contains(rule), qPrintable(e.text()));
        QVERIFY2(e.text().contains(QStringLiteral("error %1").arg(number)), qPrintable(e.text()));
        // errorRaised is emitted once, with number, source and the full text as its arguments.
        QCOMPARE(raised.count(), 1);
        QCOMPARE(raised.first().at(0).toInt(), number);
        QCOMPARE(raised.first().at(1).toString(), source);
        QCOMPARE(raised.first().at(2).toString(), e.text());
        QCOMPARE(snapshot(q), before);
        QCOMPARE(services->changed, QStringList());
        // User mode never brings up a box.
        QCOMPARE(m_presenter.count, 0);
    }

    // The same rows, run in design mode.
    void invalidSetters_designModeShowsOneBox_data() { invalidSetters_userModeRejects_data(); }

    void invalidSetters_designModeShowsOneBox()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QString, source);
        QFETCH(QString, description);

        Quartzel q;
        auto services = host(q, false);
        q.setAlarmTime(QStringLiteral("07:00:00"));
        q.setAlarmEnabled(true);
        const QVariantMap before = snapshot(q);
        services->changed.clear();

        // In design mode the same rejection brings up exactly one box, titled Quartzel Control,
        // whose text is the short description; the error is still kept and nothing is stored or
        // notified.
        QVERIFY(!callSetter(q, property, value));
        QCOMPARE(m_presenter.count, 1);
        QCOMPARE(m_presenter.lastTitle, QStringLiteral("Quartzel Control"));
        QCOMPARE(m_presenter.lastText, description);
        QCOMPARE(q.lastError()->source(), source);
        QCOMPARE(snapshot(q), before);
        QCOMPARE(services->changed, QStringList());
    }

    // By name a rejection makes setProperty() and QMetaProperty::write() return false, and
    // a value taken true: forms, QUiLoader and Designer write this way.
    void byNameReturnsWhetherTaken_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("taken");
        // Each row writes a property by name and says whether the control takes the value.
        QTest::newRow("AlarmTime 25:61") << QByteArray("AlarmTime") << QVariant("25:61") << false;
        QTest::newRow("AlarmTime 7:30") << QByteArray("AlarmTime") << QVariant("7:30") << true;
        QTest::newRow("TimeFormat 7") << QByteArray("TimeFormat") << QVariant(7) << false;
        QTest::newRow("TimeFormat 0") << QByteArray("TimeFormat") << QVariant(0) << true;
        QTest::newRow("Style 2") << QByteArray("Style") << QVariant(2) << false;
        // Enumerations also accept their qualified enumerator name as text.
        QTest::newRow("Style by its name") << QByteArray("Style") << QVariant("quartzel::ecLong") << true;
        QTest::newRow("MousePointer 50") << QByteArray("MousePointer") << QVariant(50) << false;
        // An invalid QColor is rejected by foreColorRgb, the QColor face of ForeColor.
        QTest::newRow("foreColorRgb no colour") << QByteArray("foreColorRgb") << QVariant::fromValue(QColor()) << false;
        QTest::newRow("foreColorRgb red") << QByteArray("foreColorRgb") << QVariant::fromValue(QColor(Qt::red)) << true;
        // A bool is taken for a flag property.
        QTest::newRow("AlarmEnabled") << QByteArray("AlarmEnabled") << QVariant(true) << true;
    }

    void byNameReturnsWhetherTaken()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(bool, taken);
        Quartzel q;
        host(q, true);
        q.setAlarmTime(QStringLiteral("07:00:00"));
        QSignalSpy raised(&q, &Quartzel::errorRaised);
        // setProperty returns the setter's verdict, and each rejection emits errorRaised once.
        QCOMPARE(q.setProperty(property.constData(), value), taken);
        QCOMPARE(raised.count(), taken ? 0 : 1);
        QCOMPARE(q.lastError().has_value(), !taken);

        // The same write through QMetaProperty::write must give the same answer and, when
        // rejected, a second error.
        const QMetaProperty p = q.metaObject()->property(q.metaObject()->indexOfProperty(property.constData()));
        QCOMPARE(p.write(&q, value), taken);
        QCOMPARE(raised.count(), taken ? 0 : 2);
    }

    // A subclass's own properties are still written by its own code, and the control's
    // through the subclass report as they do on the control.
    void subclassPropertiesAreWrittenAsUsual()
    {
        SubclassedClock c;
        host(c, true);
        // The subclass's MEMBER property is written without the control's checks.
        QVERIFY(c.setProperty("extra", 5));
        QCOMPARE(c.extra, 5);
        // 99:00 is still rejected through the subclass, and setProperty reports it.
        QVERIFY(!c.setProperty("AlarmTime", QStringLiteral("99:00")));
        QVERIFY(c.setProperty("AlarmTime", QStringLiteral("9:00")));
        // 9:00 is stored in the default format 2 as 09:00:00, and the subclass's own field is
        // untouched.
        QCOMPARE(c.AlarmTime(), QStringLiteral("09:00:00"));
        QCOMPARE(c.extra, 5);
    }

    // A designer's property editor writes the alarm time at every key. While the user
    // types there no box comes up (a modal box would take the keys that follow): what is
    // not yet a time is rejected quietly and the whole time is taken; elsewhere (the
    // General page) every bad text gets the box.
    void typedAlarmTimeIsCheckedWhenItCannotBecomeATime_data()
    {
        QTest::addColumn<bool>("typing");
        QTest::addColumn<QStringList>("keys"); // the text after each key
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("boxes");
        // Each prefix of a valid time is rejected quietly while typing; the whole text is taken at
        // last and stored in format 2.
        QTest::newRow("07:30 typed") << true << QStringList{"0", "07", "07:", "07:3", "07:30"} << "07:30:00" << 0;
        QTest::newRow("7:30 PM typed") << true << QStringList{"7", "7:", "7:3", "7:30", "7:30 ", "7:30 P", "7:30 PM"} << "19:30:00" << 0;
        // 25 cannot begin a valid hour: the write is rejected and nothing is stored, yet no box
        // comes up while the user types.
        QTest::newRow("25 typed") << true << QStringList{"2", "25"} << "" << 0;
        // Backing out of an impossible time and typing a good one ends with the good one stored
        // and no box.
        QTest::newRow("25:61 typed, then mended") << true << QStringList{"2", "25", "25:", "25:6", "25:61", "25:6", "25:", "25", "2", "", "0", "07", "07:", "07:3", "07:30"} << "07:30:00" << 0;
        // With typing false, as when the General page applies, an incomplete 07: gets a box at
        // once.
        QTest::newRow("07: applied from the page") << false << QStringList{"07:"} << "" << 1;
    }

    void typedAlarmTimeIsCheckedWhenItCannotBecomeATime()
    {
        QFETCH(bool, typing);
        QFETCH(QStringList, keys);
        QFETCH(QString, stored);
        QFETCH(int, boxes);
        Quartzel q;
        auto services = host(q, false);
        // typing tells the control whether the host's property editor is in the middle of an edit.
        services->typing = typing;
        for (const QString &text : keys)
            q.setProperty("AlarmTime", text);
        QCOMPARE(q.AlarmTime(), stored);
        QCOMPARE(m_presenter.count, boxes);
    }

    // Flags travel by name as bool and are stored as -1; the enumerations by number or name.
    void byNameStoresTheInterfacesValues()
    {
        Quartzel q;
        host(q, true);
        q.setAlarmTime(QStringLiteral("07:00:00"));
        // true arrives as a bool and is stored as FlagTrue (-1).
        QVERIFY(q.setProperty("AlarmEnabled", true));
        QCOMPARE(q.AlarmEnabled(), FlagTrue);
        QVERIFY(q.setProperty("Flash", false));
        QCOMPARE(q.Flash(), FlagFalse);
        QVERIFY(q.setProperty("Style", 1));
        QCOMPARE(q.Style(), ecLong);
        // Switching to format 1 by its name also re-renders the 07:00:00 alarm as 7:00:00 AM.
        QVERIFY(q.setProperty("TimeFormat", QStringLiteral("quartzel::ecTwelveNoLeadZero")));
        QCOMPARE(q.TimeFormat(), ecTwelveNoLeadZero);
        QCOMPARE(q.AlarmTime(), QStringLiteral("7:00:00 AM"));
        QVERIFY(!q.lastError().has_value());
    }

    // The typed calls store the interface's values: true as -1, Qt colours as their plain
    // stored value, a QTime in the control's format.
    void typedCalls_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");

        // Each row calls one typed setter on a control with alarm 07:00:00 and checks the stored
        // value as text.
        QTest::newRow("setAlarmEnabled(true) stores -1") << Call([](Quartzel &q) { return q.setAlarmEnabled(true); }) << "AlarmEnabled" << QVariant(-1);
        QTest::newRow("setAlarmEnabled(false) stores 0") << Call([](Quartzel &q) { return q.setAlarmEnabled(false); }) << "AlarmEnabled" << QVariant(0);
        QTest::newRow("setAlarmEnabled(FlagTrue)") << Call([](Quartzel &q) { return q.setAlarmEnabled(FlagTrue); }) << "AlarmEnabled" << QVariant(-1);
        // An int argument is stored as given, so 1 stays 1 while true becomes -1.
        QTest::newRow("setAlarmEnabled(1) keeps 1") << Call([](Quartzel &q) { return q.setAlarmEnabled(1); }) << "AlarmEnabled" << QVariant(1);
        QTest::newRow("setFlash(true) stores -1") << Call([](Quartzel &q) { return q.setFlash(true); }) << "Flash" << QVariant(-1);
        QTest::newRow("setFlash(false)") << Call([](Quartzel &q) { return q.setFlash(false); }) << "Flash" << QVariant(0);
        // Qt colours are packed with red in the low byte, so red is 255 and blue 16711680.
        QTest::newRow("setForeColor(Qt::red) is red") << Call([](Quartzel &q) { return q.setForeColor(Qt::red); }) << "ForeColor" << QVariant(255u);
        QTest::newRow("setForeColor(QColor(0xff0000)) is red") << Call([](Quartzel &q) { return q.setForeColor(QColor(0xff0000)); }) << "ForeColor" << QVariant(255u);
        QTest::newRow("setBackColor(blue)") << Call([](Quartzel &q) { return q.setBackColor(QColor(0, 0, 255)); }) << "BackColor" << QVariant(16711680u);
        // #102030 has red 0x10, green 0x20 and blue 0x30, packed as 0x302010.
        QTest::newRow("setAMPMColor(#102030)") << Call([](Quartzel &q) { return q.setAMPMColor(QColor(QStringLiteral("#102030"))); }) << "AMPMColor" << QVariant(0x302010u);
        QTest::newRow("setAlarmColor(green)") << Call([](Quartzel &q) { return q.setAlarmColor(QColor(0, 255, 0)); }) << "AlarmColor" << QVariant(0x00ff00u);
        // The alpha is dropped: red 1, green 2 and blue 3 pack to 0x030201.
        QTest::newRow("setDigitalBackColor(a colour with alpha) drops the alpha") << Call([](Quartzel &q) { return q.setDigitalBackColor(QColor(1, 2, 3, 4)); }) << "DigitalBackColor" << QVariant(0x030201u);
        // The Value setter keeps a system colour number as it is.
        QTest::newRow("setForeColorValue keeps a system colour") << Call([](Quartzel &q) { return q.setForeColorValue(SystemButtonText); }) << "ForeColor" << QVariant(SystemButtonText);
        QTest::newRow("setAlarmTimeOfDay(19:30)") << Call([](Quartzel &q) { return q.setAlarmTimeOfDay(QTime(19, 30)); }) << "AlarmTime" << QVariant("19:30:00");
        // Milliseconds are dropped: the stored text has whole seconds only.
        QTest::newRow("setAlarmTimeOfDay drops the milliseconds") << Call([](Quartzel &q) { return q.setAlarmTimeOfDay(QTime(7, 5, 3, 999)); }) << "AlarmTime" << QVariant("07:05:03");
        // A null QTime clears the time; the call also checks that this disarmed the alarm.
        QTest::newRow("setAlarmTimeOfDay(null) turns the alarm off") << Call([](Quartzel &q) { return q.setAlarmTimeOfDay(QTime()) && !isTrue(q.AlarmEnabled()); }) << "AlarmTime" << QVariant("");
        // The row checks AlarmTime, not TimeFormat: the switch re-renders 07:00:00 as 7:00:00 AM.
        QTest::newRow("setTimeFormat(ecTwelveNoLeadZero)") << Call([](Quartzel &q) { return q.setTimeFormat(ecTwelveNoLeadZero); }) << "AlarmTime" << QVariant("7:00:00 AM");
        QTest::newRow("setStyle(ecLong)") << Call([](Quartzel &q) { return q.setStyle(ecLong); }) << "Style" << QVariant(1);
    }

    void typedCalls()
    {
        QFETCH(Call, call);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        Quartzel q;
        host(q, true);
        q.setAlarmTime(QStringLiteral("07:00:00"));
        // Each call must succeed and leave no lastError.
        QVERIFY(call(q));
        QCOMPARE(callGetter(q, property).toString(), expected.toString());
        QVERIFY(!q.lastError().has_value());
    }

    void typedReadsMatchTheStoredValues()
    {
        Quartzel q;
        host(q, true);
        q.setTimeFormat(ecTwelveLeadZero);
        q.setAlarmTime(QStringLiteral("7:30 PM"));
        // alarmTimeOfDay parses the stored text back into a QTime.
        QCOMPARE(q.alarmTimeOfDay(), QTime(19, 30));
        // Defaults read as a red ForeColor and a blue DigitalBackColor.
        QCOMPARE(q.foreColorRgb(), QColor(Qt::red));
        QCOMPARE(q.digitalBackColorRgb(), QColor(Qt::blue));
        q.setAlarmTime(QString());
        QVERIFY(q.alarmTimeOfDay().isNull());
        // An invalid colour is rejected with ForeColor as source, and the old value 255 stays.
        QVERIFY(!q.setForeColor(QColor()));
        QCOMPARE(q.lastError()->source(), QStringLiteral("ForeColor"));
        QCOMPARE(q.ForeColor(), 255u);
        // QWidget's own setStyle stays reachable beside the Style setter.
        QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QVERIFY(fusion);
        // Parented to the control so it is freed with it, since QWidget::setStyle does not take
        // ownership.
        fusion->setParent(&q);
        q.setStyle(fusion);
        QCOMPARE(q.style(), fusion);
        // Style() is the control's enumeration and is untouched by the QStyle.
        QCOMPARE(q.Style(), ecShort);
    }

    // The control's enabled state is QWidget's: every way of setting it starts and stops
    // the clock, paints the read-out unlit and notifies Enabled; a disabled parent greys
    // the control but leaves its own flag and its clock.
    void oneEnabled_data()
    {
        QTest::addColumn<Call>("disable");
        QTest::addColumn<Call>("enable");
        // Each row pairs a disable call with an enable call, both going one of the routes into
        // QWidget's enabled state.
        QTest::newRow("QWidget::setEnabled through a QWidget pointer")
            << Call([](Quartzel &q) { static_cast<QWidget &>(q).setEnabled(false); return true; })
            << Call([](Quartzel &q) { static_cast<QWidget &>(q).setEnabled(true); return true; });
        QTest::newRow("setEnabled(bool) on the control")
            << Call([](Quartzel &q) { q.setEnabled(false); return true; })
            << Call([](Quartzel &q) { q.setEnabled(true); return true; });
        QTest::newRow("setEnabled with the flag") << Call([](Quartzel &q) { return q.setEnabled(FlagFalse); })
                                                  << Call([](Quartzel &q) { return q.setEnabled(FlagTrue); });
        // enabled is QWidget's property; Enabled is the control's stored name for the same state.
        QTest::newRow("QWidget's property enabled") << Call([](Quartzel &q) { return q.setProperty("enabled", false); })
                                                    << Call([](Quartzel &q) { return q.setProperty("enabled", true); });
        QTest::newRow("the stored name Enabled") << Call([](Quartzel &q) { return q.setProperty("Enabled", false); })
                                                 << Call([](Quartzel &q) { return q.setProperty("Enabled", true); });
        QTest::newRow("setDisabled") << Call([](Quartzel &q) { q.setDisabled(true); return true; })
                                     << Call([](Quartzel &q) { q.setDisabled(false); return true; });
    }

    void oneEnabled()
    {
        QFETCH(Call, disable);
        QFETCH(Call, enable);
        QWidget parent;
        // Owned by the parent; showing the parent starts the clock in user mode.
        auto *q = new Quartzel(&parent);
        auto services = host(*q, true);
        parent.show();
        QVERIFY(q->isTimerRunning());
        // Running, the read-out already shows text.
        QVERIFY(!q->displayedTimeText().isEmpty());
        services->changed.clear();

        // Disabling stops the timer, blanks the read-out text and sends a single Enabled
        // notification.
        QVERIFY(disable(*q));
        QVERIFY(!q->isTimerRunning());
        QVERIFY(!q->isEnabled());
        QCOMPARE(q->Enabled(), FlagFalse);
        QCOMPARE(q->property("Enabled").toBool(), false);
        QVERIFY(q->displayedTimeText().isEmpty());
        QCOMPARE(services->changed, QStringList{QStringLiteral("Enabled")});

        QVERIFY(enable(*q));
        QVERIFY(q->isTimerRunning());
        QCOMPARE(q->Enabled(), FlagTrue);
        // Enabled again, the read-out shows the manual clock's time at once.
        QCOMPARE(q->displayedTimeText(), QStringLiteral("13:05:09"));

        // A disabled parent makes isEnabled false but leaves the control's own flag and its timer.
        parent.setEnabled(false);
        QVERIFY(!q->isEnabled());
        QCOMPARE(q->Enabled(), FlagTrue);
        QVERIFY(q->isTimerRunning());
        // Disabled while the parent is: no change event reaches the control, and its next
        // tick stops the clock.
        QVERIFY(disable(*q));
        QCOMPARE(q->Enabled(), FlagFalse);
        // Half a second on, so the next tick notices the control's own flag is false.
        m_clock->advanceMs(500);
        // The timer may already be stopped; a tick is delivered only while it is active, since
        // fireTimer1 requires a running timer.
        if (q->isTimerRunning())
            fireTimer1(*q);
        QVERIFY(!q->isTimerRunning());
        parent.setEnabled(true);
        // Re-enabling the parent does not restart the clock while the control's own flag is false.
        QVERIFY(!q->isTimerRunning());
        QVERIFY(enable(*q));
        QVERIFY(q->isTimerRunning());
    }

    // Designer lists QWidget's enabled and not the control's stored name as well; each
    // colour once, as a colour.
    void designerShowsEachPropertyOnce()
    {
        const QMetaObject &mo = Quartzel::staticMetaObject;
        QStringList designable;
        for (int i = 0; i < mo.propertyCount(); ++i) {
            const QMetaProperty p = mo.property(i);
            // Lowercased, so Enabled and enabled count as one name.
            if (p.isDesignable())
                designable << QString::fromLatin1(p.name()).toLower();
        }
        // Exactly one designable property named enabled, and it is QWidget's.
        QCOMPARE(designable.count(QStringLiteral("enabled")), 1);
        QVERIFY(mo.property(mo.indexOfProperty("enabled")).isDesignable());
        // The raw colour numbers are hidden from Designer; the QColor properties ending in Rgb are
        // shown in their place.
        for (const char *raw : {"AlarmColor", "AMPMColor", "BackColor", "DigitalBackColor", "ForeColor"})
            QVERIFY2(!mo.property(mo.indexOfProperty(raw)).isDesignable(), raw);
        for (const char *colour : {"alarmColorRgb", "ampmColorRgb", "backColorRgb", "digitalBackColorRgb", "foreColorRgb"})
            QVERIFY2(mo.property(mo.indexOfProperty(colour)).isDesignable(), colour);
    }

    // Reading the handles leaves the control a plain child of its window.
    void readingHandlesMakesNoNativeWindow()
    {
        QWidget window;
        auto *q = new Quartzel(&window);
        window.show();
        // A real, exposed window, so a native handle could be made if anything asked for one.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        q->property("hWnd");
        q->property("hDc");
        // Reading hWnd and hDc does not give the child its own native window, and hWnd reads as 0.
        QVERIFY(!q->testAttribute(Qt::WA_NativeWindow));
        QCOMPARE(q->hWnd().toInt(), 0);
    }

    void formatTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("source"); // empty when accepted

        QTest::newRow("19:30 in format 1") << "19:30" << 1 << "7:30:00 PM" << QString();
        QTest::newRow("19:30 in format 2") << "19:30" << 2 << "19:30:00" << QString();
        QTest::newRow("12:00:00 AM in format 2") << "12:00:00 AM" << 2 << "00:00:00" << QString();
        QTest::newRow("12:00:00 AM in format 3") << "12:00:00 AM" << 3 << "0:00:00" << QString();
        // TheTime is the argument name the error reports when the text is bad.
        QTest::newRow("25:00 rejects the time") << "25:00" << 1 << QString() << "TheTime";
        QTest::newRow("format 4 rejected") << "19:30" << 4 << QString() << "TimeFormat";
        QTest::newRow("format -1 rejected") << "19:30" << -1 << QString() << "TimeFormat";
        // With both arguments bad, the time is checked first.
        QTest::newRow("both bad reports the time first") << "" << 9 << QString() << "TheTime";
    }

    void formatTime()
    {
        QFETCH(QString, text);
        QFETCH(int, format);
        QFETCH(QString, result);
        QFETCH(QString, source);

        Quartzel user;
        host(user, true);
        QSignalSpy raised(&user, &Quartzel::errorRaised);
        // FormatTime returns the rendered text or an empty string, and in user mode reports a
        // failure through lastError and errorRaised only.
        QCOMPARE(user.FormatTime(text, format), result);
        QCOMPARE(user.lastError().has_value(), !source.isEmpty());
        QCOMPARE(raised.count(), source.isEmpty() ? 0 : 1);
        if (!source.isEmpty()) {
            QCOMPARE(user.lastError()->number(), 380);
            QCOMPARE(user.lastError()->source(), source);
        }
        QCOMPARE(m_presenter.count, 0);

        // A design-mode control returns the same and brings up one box per failure.
        Quartzel design;
        host(design, false);
        QCOMPARE(design.FormatTime(text, format), result);
        QCOMPARE(m_presenter.count, source.isEmpty() ? 0 : 1);
    }

    void currentTime_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("format 0") << 0 << "08:04:09 AM";
        QTest::newRow("format 1") << 1 << "8:04:09 AM";
        QTest::newRow("format 2") << 2 << "08:04:09";
        QTest::newRow("format 3") << 3 << "8:04:09";
    }

    void currentTime()
    {
        QFETCH(int, format);
        QFETCH(QString, expected);
        // 700 ms into the second is not rounded up: CurrentTime shows 08:04:09.
        m_clock->set(at(QStringLiteral("08:04:09")).addMSecs(700));
        Quartzel q;
        host(q, true);
        q.setTimeFormat(ecTimeFormatConstants(format));
        QCOMPARE(q.CurrentTime(), expected);
    }

    // What the container sees when it is told of a change: the value stored and applied,
    // and the read-out redrawn in it only while the timer runs.
    void orderOfEffects_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<bool>("probeShowsNewColour");

        // At 13:05:09 in format 0, style 1, alarm armed: cell 1 shows "1" (segment b at
        // (19,3) lit, segment a at (13,2) unlit), PM and ALARM lit.
        QTest::newRow("ForeColor running") << "ForeColor" << true << QPoint(19, 3) << true;
        // Stopped, the segment still has its old colour when the container is told.
        QTest::newRow("ForeColor stopped") << "ForeColor" << false << QPoint(19, 3) << false;
        QTest::newRow("DigitalBackColor running") << "DigitalBackColor" << true << QPoint(13, 2) << true;
        QTest::newRow("DigitalBackColor stopped") << "DigitalBackColor" << false << QPoint(13, 2) << false;
        QTest::newRow("AMPMColor running") << "AMPMColor" << true << QPoint(87, 2) << true;
        QTest::newRow("AMPMColor stopped") << "AMPMColor" << false << QPoint(87, 2) << false;
        QTest::newRow("AlarmColor running") << "AlarmColor" << true << QPoint(72, 9) << true;
        QTest::newRow("AlarmColor stopped") << "AlarmColor" << false << QPoint(72, 9) << false;
        // The background is applied to the base object at once, running or not.
        QTest::newRow("BackColor stopped") << "BackColor" << false << QPoint(0, 0) << true;
        QTest::newRow("BackColor running") << "BackColor" << true << QPoint(0, 0) << true;
    }

    void orderOfEffects()
    {
        QFETCH(QString, property);
        QFETCH(bool, running);
        QFETCH(QPoint, probe);
        QFETCH(bool, probeShowsNewColour);

        Quartzel q;
        auto services = host(q, true);
        q.setStyle(ecLong);
        q.setTimeFormat(ecTwelveLeadZero);
        q.setAlarmTime(QStringLiteral("06:00:00"));
        q.setAlarmEnabled(FlagTrue);
        // In user mode Enabled alone decides whether the timer runs.
        q.setEnabled(running ? FlagTrue : FlagFalse);
        QCOMPARE(q.isTimerRunning(), running);

        // 65280 is green as a stored number; greenRgb is the same colour as a pixel value.
        const OleColor green = 65280;
        const QRgb greenRgb = qRgb(0, 255, 0);
        bool seen = false;
        QVariant storedAtNotify;
        QRgb probeAtNotify = 0;
        // At the tested property's notification, record the stored value and the probe pixel of
        // the control's surface.
        services->onChanged = [&](const QString &name) {
            if (name != property)
                return;
            seen = true;
            storedAtNotify = callGetter(q, property);
            probeAtNotify = q.surface().pixel(probe);
        };
        // Every row is valid, so the result is not checked.
        callSetter(q, property, green);
        QVERIFY(seen);
        QCOMPARE(storedAtNotify.toUInt(), green);
        QCOMPARE(probeAtNotify == greenRgb, probeShowsNewColour);
        // The tested property's notification is the last one sent.
        QCOMPARE(services->changed.last(), property);
    }

    // Enabled, EnabledOnlyRuntime, Style and TimeFormat: by the time the container hears
    // of the change, the timer is switched, the size fixed and the read-out ticked (lit
    // digits) exactly when the timer runs, unlit otherwise.
    void switchesAreAppliedBeforeNotifying_data()
    {
        QTest::addColumn<bool>("userMode");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("runsAtNotify");
        QTest::addColumn<QSize>("sizeAtNotify");

        // Sizes are 72 x 17 for style 0 and 98 x 17 for style 1.
        QTest::newRow("Enabled true in user mode") << true << "Enabled" << -1 << true << QSize(72, 17);
        QTest::newRow("Enabled false in user mode") << true << "Enabled" << 0 << false << QSize(72, 17);
        // In design mode with EnabledOnlyRuntime at its default true, the timer stays stopped even
        // when Enabled is set.
        QTest::newRow("Enabled true in design mode, only at run time") << false << "Enabled" << -1 << false << QSize(72, 17);
        QTest::newRow("EnabledOnlyRuntime false in design mode") << false << "EnabledOnlyRuntime" << 0 << true << QSize(72, 17);
        QTest::newRow("Style 1 while running") << true << "Style" << 1 << true << QSize(98, 17);
        QTest::newRow("TimeFormat 0 while running") << true << "TimeFormat" << 0 << true << QSize(72, 17);
    }

    void switchesAreAppliedBeforeNotifying()
    {
        QFETCH(bool, userMode);
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(bool, runsAtNotify);
        QFETCH(QSize, sizeAtNotify);

        Quartzel q;
        auto services = host(q, userMode);
        if (property == u"Style" || property == u"TimeFormat")
            q.setEnabled(FlagTrue);
        else if (property == u"EnabledOnlyRuntime")
            q.setEnabled(FlagTrue); // stays stopped: design mode, only at run time

        // Filled in by the callback when the tested property is announced.
        bool seen = false;
        bool running = false;
        QSize size;
        QRgb digit = 0;
        services->onChanged = [&](const QString &name) {
            if (name != property)
                return;
            seen = true;
            running = q.isTimerRunning();
            size = q.size();
            digit = q.surface().pixel(19, 3); // segment b of the 1 in 13:05:09 / 01:05:09
        };
        callSetter(q, property, value);
        QVERIFY(seen);
        QCOMPARE(running, runsAtNotify);
        QCOMPARE(size, sizeAtNotify);
        // Lit segments are red, the ForeColor default; unlit ones blue, the DigitalBackColor
        // default.
        QCOMPARE(digit, runsAtNotify ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }

    void timerRules_data()
    {
        QTest::addColumn<bool>("userMode");
        QTest::addColumn<int>("enabledOnlyRuntime");
        QTest::addColumn<int>("enabled");
        QTest::addColumn<bool>("runs");

        // The timer runs when enabled and either in user mode or with EnabledOnlyRuntime false.
        QTest::newRow("user mode, only at run time, enabled") << true << -1 << -1 << true;
        QTest::newRow("user mode, also at design time, enabled") << true << 0 << -1 << true;
        QTest::newRow("user mode, only at run time, disabled") << true << -1 << 0 << false;
        QTest::newRow("user mode, also at design time, disabled") << true << 0 << 0 << false;
        QTest::newRow("design mode, only at run time, enabled") << false << -1 << -1 << false;
        QTest::newRow("design mode, only at run time, disabled") << false << -1 << 0 << false;
        QTest::newRow("design mode, also at design time, enabled") << false << 0 << -1 << true;
        QTest::newRow("design mode, also at design time, disabled") << false << 0 << 0 << false;
        // 1 counts as true for EnabledOnlyRuntime, so in design mode the clock stays stopped.
        QTest::newRow("design mode, only at run time given as 1") << false << 1 << -1 << false;
    }

    void timerRules()
    {
        QFETCH(bool, userMode);
        QFETCH(int, enabledOnlyRuntime);
        QFETCH(int, enabled);
        QFETCH(bool, runs);

        // Through loading, as a container does it...
        Quartzel loaded;
        host(loaded, userMode);
        RecordingBag bag;
        // Flags are kept in the bag as 16-bit integers, as the control saves them.
        bag.stored = {{QStringLiteral("Enabled"), QVariant::fromValue(qint16(enabled))},
                      {QStringLiteral("EnabledOnlyRuntime"), QVariant::fromValue(qint16(enabledOnlyRuntime))}};
        loaded.ReadProperties(bag);
        // Loading alone must leave the timer in its final state.
        QCOMPARE(loaded.isTimerRunning(), runs);
        QCOMPARE(timer1(loaded)->isActive(), runs);

        // ...and through the setters in either order.
        Quartzel set;
        host(set, false);
        // The setter route starts in design mode and swaps services before Enabled, so the rule is
        // applied with whatever mode is current when Enabled is set.
        set.setEnabledOnlyRuntime(Flag(enabledOnlyRuntime));
        set.setContainerServices(std::make_shared<RecordingServices>(userMode));
        set.setEnabled(Flag(enabled));
        QCOMPARE(set.isTimerRunning(), runs);
    }

    void designModeStartsWhenOnlyRuntimeIsCleared()
    {
        Quartzel q;
        host(q, false);
        // Design mode, run-time only: enabled but stopped.
        q.setEnabled(FlagTrue);
        QVERIFY(!q.isTimerRunning());
        // Clearing the flag starts the timer; setting it again stops it.
        q.setEnabledOnlyRuntime(FlagFalse);
        QVERIFY(q.isTimerRunning());
        q.setEnabledOnlyRuntime(FlagTrue);
        QVERIFY(!q.isTimerRunning());
    }

    void timerTickRaisesEventsOnlyWhileRunning()
    {
        m_clock->set(at(QStringLiteral("08:00:00")));
        Quartzel q;
        host(q, true);
        QSignalSpy hour(&q, &Quartzel::Hour);
        q.setEnabled(FlagTrue); // its own redraw ticks at 08:00:00
        QCOMPARE(hour.count(), 1);
        fireTimer1(q); // same second: latched
        QCOMPARE(hour.count(), 1);
        // Half an hour later, the next tick raises HalfHour.
        m_clock->set(at(QStringLiteral("08:30:00")));
        QSignalSpy halfHour(&q, &Quartzel::HalfHour);
        fireTimer1(q);
        QCOMPARE(halfHour.count(), 1);

        m_clock->set(at(QStringLiteral("09:00:00")));
        // Disabling stops Timer1; Refresh and Paint then redraw without raising Hour for 09:00:00.
        q.setEnabled(FlagFalse);
        QVERIFY(!timer1(q)->isActive());
        q.Refresh();
        q.Paint();
        QCOMPARE(hour.count(), 1);
        // Stopped, the read-out is all unlit.
        Readout unlit;
        // A default Readout is all unlit; firstDifference returns empty text when the surface
        // matches the 72-pixel-wide expected image.
        QCOMPARE(testsupport::firstDifference(q.surface(), testsupport::expectedReadout(unlit, 72)), QString());
    }

    void alarmTriggersOnceInItsSecond()
    {
        // The clock stands at the alarm's own second.
        m_clock->set(at(QStringLiteral("07:05:00")));
        Quartzel q;
        host(q, true);
        q.setTimeFormat(ecTwelveLeadZero);
        q.setAlarmTime(QStringLiteral("7:5:0"));
        q.setAlarmEnabled(FlagTrue);
        QSignalSpy alarm(&q, &Quartzel::AlarmTriggered);
        q.setEnabled(FlagTrue);
        // The enable's own tick and this one both fall in 07:05:00, yet the alarm is raised once.
        fireTimer1(q);
        QCOMPARE(alarm.count(), 1);
    }

    // The tick of a control that is seen takes the wall clock's phase when the timer
    // starts and again at every tick: it comes 2 ms after each half second, and a late
    // tick, a wall clock that drifts from the timers' clock or one set by hand is back in
    // phase at the next.
    void tickFollowsTheWallClocksHalfSecond_data()
    {
        QTest::addColumn<int>("startMsec"); // into 13:05:09 when the timer starts
        QTest::addColumn<int>("firstMs");
        QTest::addColumn<qint64>("offMs"); // how far the clock is from the first tick's due time
        QTest::addColumn<int>("nextMs");
        QTest::addColumn<QString>("shown");
        // Started at .000, the first interval is 2 ms, to .002; the next is 500 ms, to .502.
        QTest::newRow("started on the second") << 0 << 2 << qint64(0) << 500 << "13:05:09";
        // At .300 the next due time is .502, 202 ms away.
        QTest::newRow("started a third into the second") << 300 << 202 << qint64(0) << 500 << "13:05:09";
        // At .990 the next due time is .002 of the next second, 12 ms away, so the tick shows
        // 13:05:10.
        QTest::newRow("started just before the second") << 990 << 12 << qint64(0) << 500 << "13:05:10";
        // Fired 30 ms late at .532, the next interval is 470 ms, back on .002 of the next second.
        QTest::newRow("a tick 30 ms late") << 300 << 202 << qint64(30) << 470 << "13:05:09";
        // Fired at .499 by the wall clock, the next due time .502 is only 3 ms away.
        QTest::newRow("the wall clock 3 ms behind the timers") << 300 << 202 << qint64(-3) << 3 << "13:05:09";
        // 202 + 7250 ms after .300 is 13:05:16.752, 250 ms before the next .002.
        QTest::newRow("the wall clock set forward") << 300 << 202 << qint64(7250) << 250 << "13:05:16";
        // 202 - 4100 ms after .300 is 13:05:05.402, 100 ms before .502.
        QTest::newRow("the wall clock set back") << 300 << 202 << qint64(-4100) << 100 << "13:05:05";
    }

    void tickFollowsTheWallClocksHalfSecond()
    {
        QFETCH(int, startMsec);
        QFETCH(int, firstMs);
        QFETCH(qint64, offMs);
        QFETCH(int, nextMs);
        QFETCH(QString, shown);
        m_clock->set(at(QStringLiteral("13:05:09")).addMSecs(startMsec));
        Quartzel q;
        host(q, true);
        // Shown, so the control is seen and ticks every half second instead of sleeping.
        q.show();
        q.setEnabled(FlagTrue);
        // The first interval is set when the timer starts.
        QCOMPARE(timer1(q)->interval(), firstMs);
        m_clock->advanceMs(firstMs + offMs);
        fireTimer1(q);
        QCOMPARE(q.displayedTimeText(), shown);
        QCOMPARE(timer1(q)->interval(), nextMs);
    }

    // Whenever the clock was started, AlarmTriggered comes in the tick 2 ms into the
    // alarm's second, not up to half a second later.
    void alarmComesJustAfterItsSecond_data()
    {
        QTest::addColumn<int>("startMsec"); // into 07:29:57 when the timer starts
        // Start offsets on both sides of the half second.
        for (const int msec : {0, 1, 123, 300, 499, 501, 777, 999})
            QTest::addRow("started %d ms into the second", msec) << msec;
    }

    void alarmComesJustAfterItsSecond()
    {
        QFETCH(int, startMsec);
        m_clock->set(at(QStringLiteral("07:29:57")).addMSecs(startMsec));
        Quartzel q;
        host(q, true);
        q.setAlarmTime(QStringLiteral("7:30"));
        q.setAlarmEnabled(FlagTrue);
        QList<QTime> rung;
        // Records the manual clock's time at each AlarmTriggered.
        connect(&q, &Quartzel::AlarmTriggered, &q, [&] { rung << m_clock->now().time(); });
        q.setEnabled(FlagTrue);
        // The timer's intervals followed as the event loop would, each tick on time.
        for (int i = 0; i < 10 && rung.isEmpty(); ++i) {
            // Each interval the timer asks for is followed exactly; ten ticks cover the three
            // seconds to 07:30:00 from any start offset.
            m_clock->advanceMs(timer1(q)->interval());
            fireTimer1(q);
        }
        // Exactly one alarm, at 07:30:00.002.
        QCOMPARE(rung, QList<QTime>{QTime(7, 30, 0, 2)});
    }

    // What the setters paint on their own, with the clock at 13:05:09 in format 0, style 1,
    // the alarm armed and the read-out lit by a tick.
    void settersPaintTheirOwnUnlitParts_data()
    {
        QTest::addColumn<bool>("userMode");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("cells"); // empty: all unlit
        QTest::addColumn<bool>("alarmLit");

        // Enabled paints everything unlit before it decides about the timer.
        QTest::newRow("Enabled false in user mode") << true << "Enabled" << 0 << QString() << false;
        // Design mode too, once EnabledOnlyRuntime is cleared below.
        QTest::newRow("Enabled false in design mode") << false << "Enabled" << 0 << QString() << false;
        // Its own tick then draws the next blink, separators off.
        QTest::newRow("Enabled true again") << true << "Enabled" << -1 << "01 05 09" << true;
        // AlarmEnabled false unlights the ALARM word at once and leaves the digits alone.
        QTest::newRow("AlarmEnabled false") << true << "AlarmEnabled" << 0 << "01:05:09" << false;
        // The ALARM word goes out in design mode as well.
        QTest::newRow("AlarmEnabled false in design mode") << false << "AlarmEnabled" << 0 << "01:05:09" << false;
    }

    void settersPaintTheirOwnUnlitParts()
    {
        QFETCH(bool, userMode);
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(QString, cells);
        QFETCH(bool, alarmLit);

        Quartzel q;
        host(q, userMode);
        // In design mode the clock runs only with EnabledOnlyRuntime false.
        if (!userMode)
            q.setEnabledOnlyRuntime(FlagFalse);
        q.setStyle(ecLong);
        q.setTimeFormat(ecTwelveLeadZero);
        q.setAlarmTime(QStringLiteral("06:00:00"));
        q.setAlarmEnabled(FlagTrue);
        q.setEnabled(FlagTrue);
        QVERIFY(q.isTimerRunning());
        // The lit read-out at 13:05:09 in format 0: cells 01:05:09, PM and ALARM lit.
        Readout lit{QStringLiteral("01:05:09"), Readout::Pm, true};
        QCOMPARE(testsupport::firstDifference(q.surface(), testsupport::expectedReadout(lit, 98)), QString());

        // The effect of this one setter on the painted surface.
        callSetter(q, property, value);
        Readout expected;
        // Empty cells means all unlit, the PM word included; otherwise the PM word stays lit.
        if (!cells.isEmpty()) {
            expected.cells = cells;
            expected.word = Readout::Pm;
        }
        expected.alarm = alarmLit;
        QCOMPARE(testsupport::firstDifference(q.surface(), testsupport::expectedReadout(expected, 98)), QString());
    }

    // System colours come from the system's palette. The control writes its BackColor and
    // ForeColor into its own palette (Window and WindowText), which must not leak into the
    // system colours read from those roles.
    void systemColoursFromTheSystemPalette_data()
    {
        QTest::addColumn<quint32>("number");
        QTest::addColumn<int>("role");
        QTest::newRow("4 menu") << 4u << int(QPalette::Window);
        QTest::newRow("7 menu text") << 7u << int(QPalette::WindowText);
        QTest::newRow("8 window text") << 8u << int(QPalette::WindowText);
        QTest::newRow("30 menu bar") << 30u << int(QPalette::Window);
    }

    void systemColoursFromTheSystemPalette()
    {
        QFETCH(quint32, number);
        QFETCH(int, role);
        QPalette system = QApplication::palette();
        // Distinct colours in the application palette, so a leak from the control's own palette
        // would show.
        system.setColor(QPalette::Window, QColor(10, 20, 30));
        system.setColor(QPalette::WindowText, QColor(200, 210, 220));
        QApplication::setPalette(system);
        // Restores the application palette even if a check fails.
        const auto restore = qScopeGuard([] { QApplication::setPalette(QPalette()); });

        Quartzel q;
        host(q, true);
        // BackColor and ForeColor land in the control's own Window and WindowText roles; a system
        // colour must not be read from them.
        q.setBackColorValue(65280);     // green
        q.setForeColorValue(16711935);  // magenta
        // SystemColorFlag joined with a number makes a system colour; per the rows, 4 and 30 read
        // Window and 7 and 8 read WindowText.
        q.setDigitalBackColorValue(SystemColorFlag | number);
        // Painted with the timer stopped, every segment is in the digital back colour.
        q.Paint();
        // Segment a of the first cell is unlit while the timer is stopped.
        QCOMPARE(QColor(q.surface().pixel(3, 2)), system.color(QPalette::Active, QPalette::ColorRole(role)));
    }

    // A resize by the container alone leaves every segment unlit until the next tick.
    void containerResizeLeavesTheReadoutUnlit()
    {
        Quartzel q;
        host(q, true);
        q.setStyle(ecLong);
        q.setTimeFormat(ecTwelveLeadZero);
        q.setEnabled(FlagTrue);
        // Running in format 0 at 13:05:09.
        QCOMPARE(q.displayedTimeText(), QStringLiteral("01:05:09 PM"));
        // A fixed-size widget never changes size, so the container's call is its event.
        QResizeEvent resize(QSize(98, 17), QSize(98, 17));
        // The event alone blanks the read-out and its text until the next tick lights it again.
        QApplication::sendEvent(&q, &resize);
        QCOMPARE(testsupport::firstDifference(q.surface(), testsupport::expectedReadout(Readout{}, 98)), QString());
        QCOMPARE(q.displayedTimeText(), QString());
        fireTimer1(q);
        QCOMPARE(q.displayedTimeText(), QStringLiteral("01:05:09 PM"));
        // Segment b of the 1 is lit red again.
        QCOMPARE(q.surface().pixel(19, 3), qRgb(255, 0, 0));
    }

    void loadProgramStoredSet_data()
    {
        QTest::addColumn<bool>("userMode");
        QTest::addColumn<QByteArray>("eor");
        QTest::addColumn<bool>("runs");
        // %EOR% in ProgramStoredSet is replaced by the row's EnabledOnlyRuntime text.
        QTest::newRow("user mode runs the clock") << true << QByteArray("-1") << true;
        QTest::newRow("design mode keeps it stopped") << false << QByteArray("-1") << false;
        QTest::newRow("design mode with EnabledOnlyRuntime false runs it") << false << QByteArray("0") << true;
    }

    void loadProgramStoredSet()
    {
        QFETCH(bool, userMode);
        QFETCH(QByteArray, eor);
        QFETCH(bool, runs);

        FilePropertyBag bag;
        bag.parse(QByteArray(ProgramStoredSet).replace("%EOR%", eor));
        // The stored text parses without problems.
        QCOMPARE(bag.problems(), QStringList());
        Quartzel q;
        host(q, userMode);
        q.ReadProperties(bag);

        QCOMPARE(q.isTimerRunning(), runs);
        QCOMPARE(q.TimeFormat(), 0);
        QCOMPARE(q.Style(), 1);
        QCOMPARE(q.size(), QSize(98, 17));
        // The alarm text is loaded as stored, not re-rendered, and the stored switch -1 is kept.
        QCOMPARE(q.AlarmTime(), QStringLiteral("12:00:00 AM"));
        QCOMPARE(q.AlarmEnabled(), FlagTrue);
        QCOMPARE(q.AlarmColor(), 255u);
        QCOMPARE(q.DigitalBackColor(), 16711680u);
        QCOMPARE(q.Flash(), FlagTrue);
        QCOMPARE(q.MousePointer(), 0);
        QVERIFY(q.MouseIcon().isNull());
        QCOMPARE(m_presenter.count, 0);
    }

    // A Qt container (uic, QUiLoader, a program's code) restores a control through its
    // setters in an order of its own and then shows it; Designer leaves out what the user
    // did not change. Shown, the control must be as reading the same values from a bag
    // leaves it.
    void restoreBySettersThenShow_data()
    {
        QTest::addColumn<bool>("userMode");
        QTest::addColumn<QVariantList>("writes"); // name, value, name, value, ...
        QTest::addColumn<bool>("runs");
        QTest::addColumn<int>("alarmEnabled");

        using L = QVariantList;
        QTest::newRow("nothing set: the clock ticks") << true << L{} << true << 0;
        // Designer's order writes the switch before its time; during the restore the switch is
        // kept as written.
        QTest::newRow("switch before its time, in Designer's order")
            << true << L{"AlarmEnabled", true, "AlarmTime", "07:30:00 AM", "TimeFormat", 0} << true << -1;
        QTest::newRow("time before switch") << true << L{"TimeFormat", 0, "AlarmTime", "07:30:00 AM", "AlarmEnabled", true} << true << -1;
        QTest::newRow("switch turned off after the time") << true << L{"AlarmTime", "07:30:00", "AlarmEnabled", false} << true << 0;
        // Written during the restore, a switch with no time is kept as stored, unlike after the
        // first show.
        QTest::newRow("switch without a time is kept as stored") << true << L{"AlarmEnabled", true} << true << -1;
        QTest::newRow("Enabled false keeps it stopped") << true << L{"AlarmEnabled", true, "AlarmTime", "07:30:00", "Enabled", false} << false << -1;
        QTest::newRow("Enabled false, then true") << true << L{"Enabled", false, "Enabled", true} << true << 0;
        // In user mode an EnabledOnlyRuntime written before the first show is kept.
        QTest::newRow("user mode keeps a stored EnabledOnlyRuntime") << true << L{"EnabledOnlyRuntime", false} << true << 0;
        QTest::newRow("design mode, only at run time: stopped") << false << L{"AlarmEnabled", true, "AlarmTime", "07:30:00"} << false << -1;
        QTest::newRow("design mode, also at design time: runs") << false << L{"EnabledOnlyRuntime", false} << true << 0;
        QTest::newRow("design mode, also at design time, disabled")
            << false << L{"EnabledOnlyRuntime", false, "Enabled", false} << false << 0;
    }

    void restoreBySettersThenShow()
    {
        QFETCH(bool, userMode);
        QFETCH(QVariantList, writes);
        QFETCH(bool, runs);
        QFETCH(int, alarmEnabled);

        Quartzel q;
        host(q, userMode);
        RecordingBag bag;
        // Writes come in name, value pairs; a trailing odd entry is ignored.
        for (qsizetype i = 0; i + 1 < writes.size(); i += 2) {
            const QString name = writes[i].toString();
            const QVariant value = writes[i + 1];
            QVERIFY(q.setProperty(name.toLatin1().constData(), value));
            QVERIFY(!q.lastError().has_value());
            // Bools go into the bag as 16-bit -1 or 0, as the control saves flags.
            const QVariant stored = value.metaType().id() == QMetaType::Bool
                                        ? QVariant::fromValue(qint16(value.toBool() ? -1 : 0))
                                        : value;
            // A name written twice keeps only its last value, moved to the end, so the bag matches
            // the final state.
            bag.stored.removeIf([&](const auto &e) { return e.first == name; });
            bag.stored.append({name, stored});
        }
        // Read before the first show, the switch is what the shown control will do.
        QCOMPARE(int(q.AlarmEnabled()), alarmEnabled);
        // The first show ends the restore and decides the timer.
        q.show();
        QCOMPARE(q.isTimerRunning(), runs);
        QCOMPARE(int(q.AlarmEnabled()), alarmEnabled);
        // Running, the read-out shows the time at once.
        QCOMPARE(q.displayedTimeText().isEmpty(), !runs);

        Quartzel read;
        host(read, userMode);
        read.ReadProperties(bag);
        // The setters-then-show route and ReadProperties from the same values must agree on every
        // value and on the timer.
        QCOMPARE(snapshot(q), snapshot(read));
        QCOMPARE(q.isTimerRunning(), read.isTimerRunning());
        QCOMPARE(m_presenter.count, 0);
    }

    // Once shown the setters are the usual ones again; until it is shown or the event loop
    // turns, a control is still being restored and its clock waits.
    void restoreEndsWithTheFirstShow()
    {
        Quartzel fresh;
        host(fresh, true);
        fresh.setAlarmTime(QStringLiteral("07:30"));
        // Not yet shown, so the clock waits.
        QVERIFY(!fresh.isTimerRunning());

        Quartzel q;
        host(q, true);
        q.show();
        QVERIFY(q.isTimerRunning());
        // After the show, AlarmEnabled with no time stays false, and EnabledOnlyRuntime cannot
        // change in user mode.
        q.setAlarmEnabled(FlagTrue);
        QCOMPARE(q.AlarmEnabled(), FlagFalse);
        q.setEnabledOnlyRuntime(FlagFalse);
        QCOMPARE(q.EnabledOnlyRuntime(), FlagTrue);
        q.setEnabled(FlagFalse);
        // A later hide and show does not restart a disabled clock.
        q.hide();
        q.show();
        QVERIFY(!q.isTimerRunning());
    }

    // The restored clock keeps time: the alarm once in its second, the hour once.
    void restoredClockRingsAndChimes()
    {
        m_clock->set(at(QStringLiteral("13:59:58")));
        Quartzel q;
        host(q, true);
        // The switch before its time, as Designer writes.
        q.setProperty("AlarmEnabled", true);
        q.setProperty("AlarmTime", QStringLiteral("13:59:59"));
        QSignalSpy alarm(&q, &Quartzel::AlarmTriggered);
        QSignalSpy hour(&q, &Quartzel::Hour);
        q.show();
        // The first show ticks at once.
        QCOMPARE(q.displayedTimeText(), QStringLiteral("13:59:58"));
        // Six half-second ticks take 13:59:58 to 14:00:01, past the alarm's second and the hour.
        for (int halfSeconds = 0; halfSeconds < 6; ++halfSeconds) {
            m_clock->advanceMs(500);
            fireTimer1(q);
        }
        QCOMPARE(q.displayedTimeText(), QStringLiteral("14:00:01"));
        QCOMPARE(alarm.count(), 1);
        QCOMPARE(hour.count(), 1);
    }

    // A control that is not shown keeps time all the same: restored by its setters and
    // left to the event loop, it raises each event once, on its second, and one whose
    // second the clock steps over is not raised late.
    void unshownControlRingsAndChimes_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("a window never shown") << "window";
        QTest::newRow("a hidden form") << "hidden form";
        QTest::newRow("a tab never opened") << "tab";
        QTest::newRow("a form hidden after its show") << "hidden again";
        QTest::newRow("a minimised window") << "minimised";
    }

    void unshownControlRingsAndChimes()
    {
        QFETCH(QString, where);
        m_clock->set(at(QStringLiteral("13:59:58")));
        QWidget form;
        QTabWidget tabs;
        Quartzel *q = nullptr;
        if (where == u"window") {
            // Top level and never shown.
            q = new Quartzel;
        } else if (where == u"tab") {
            // The first tab stays current, so the clock's page is never shown.
            tabs.addTab(new QLabel(QStringLiteral("first")), QStringLiteral("First"));
            auto *page = new QWidget;
            q = new Quartzel(page);
            tabs.addTab(page, QStringLiteral("Clock"));
            tabs.show();
        } else {
            q = new Quartzel(&form);
        }
        // Only a parentless control is owned here; a parented one dies with its parent.
        const std::unique_ptr<Quartzel> topLevel(q->parent() ? nullptr : q);
        host(*q, true);
        // Designer's order: the switch before its time.
        q->setProperty("AlarmEnabled", true);
        q->setProperty("AlarmTime", QStringLiteral("13:59:59"));
        if (where == u"hidden again") {
            form.show();
            form.hide();
        } else if (where == u"minimised") {
            form.showMinimized();
        }
        // Delivers the queued calls the event loop would deliver when it turns, ending the restore
        // without a show.
        QCoreApplication::sendPostedEvents(q, QEvent::MetaCall);
        // Only the minimised form may report the control visible.
        QVERIFY(!q->isVisible() || where == u"minimised");
        QSignalSpy alarm(q, &Quartzel::AlarmTriggered);
        QSignalSpy hour(q, &Quartzel::Hour);
        QSignalSpy halfHour(q, &Quartzel::HalfHour);
        for (int halfSeconds = 0; halfSeconds < 6; ++halfSeconds) {
            m_clock->advanceMs(500);
            fireTimer1(*q);
        }
        QCOMPARE(q->displayedTimeText(), QStringLiteral("14:00:01"));
        QCOMPARE(alarm.count(), 1);
        QCOMPARE(hour.count(), 1);
        // Stepping from 14:29:59 to 14:30:01 skips 14:30:00, and HalfHour is not raised late for
        // it.
        m_clock->set(at(QStringLiteral("14:29:59")));
        fireTimer1(*q);
        m_clock->set(at(QStringLiteral("14:30:01")));
        fireTimer1(*q);
        QCOMPARE(halfHour.count(), 0);
        // At 15:30:00 two ticks in the same second raise HalfHour once, and the alarm does not
        // ring again.
        m_clock->set(at(QStringLiteral("15:30:00")));
        fireTimer1(*q);
        fireTimer1(*q);
        QCOMPARE(halfHour.count(), 1);
        QCOMPARE(alarm.count(), 1);
    }

    // Nobody sees the read-out: the control wakes at the first tick of each minute and in
    // the alarm's second, and raises every event on its second all the same. Seen again,
    // it ticks at once and every half second from then on.
    void unseenControlSleepsUntilItsSeconds_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("window not shown") << false;
        QTest::newRow("window minimised") << true;
    }

    void unseenControlSleepsUntilItsSeconds()
    {
        QFETCH(bool, minimise);
        // At 13:58:10.300 the first wake is the first tick of 13:59, at 13:59:00.002.
        m_clock->set(at(QStringLiteral("13:58:10")).addMSecs(300));
        QWidget window;
        auto *q = new Quartzel(&window);
        host(*q, true);
        if (minimise)
            window.showMinimized();
        q->setAlarmTime(QStringLiteral("13:59:45"));
        q->setAlarmEnabled(FlagTrue);
        QCoreApplication::sendPostedEvents(q, QEvent::MetaCall);
        QList<QTime> ticks;
        QMap<QString, QList<QTime>> raised;
        connect(q, &Quartzel::AlarmTriggered, q, [&] { raised[QStringLiteral("alarm")] << m_clock->now().time(); });
        connect(q, &Quartzel::Hour, q, [&] { raised[QStringLiteral("hour")] << m_clock->now().time(); });
        connect(q, &Quartzel::HalfHour, q, [&] { raised[QStringLiteral("half")] << m_clock->now().time(); });
        // The timer's intervals followed as the event loop would, each tick on time.
        while (m_clock->now().time() < QTime(14, 31)) {
            // Each interval the timer asks for is followed exactly, one tick per wake.
            m_clock->advanceMs(timer1(*q)->interval());
            fireTimer1(*q);
            ticks << m_clock->now().time();
        }
        QCOMPARE(raised.value(QStringLiteral("alarm")), QList<QTime>{QTime(13, 59, 45, 2)});
        QCOMPARE(raised.value(QStringLiteral("hour")), QList<QTime>{QTime(14, 0, 0, 2)});
        QCOMPARE(raised.value(QStringLiteral("half")), QList<QTime>{QTime(14, 30, 0, 2)});
        // Every minute from 13:59 to 14:31, and the alarm's second.
        QCOMPARE(ticks.size(), 34);
        QCOMPARE(ticks.mid(0, 3), (QList<QTime>{QTime(13, 59, 0, 2), QTime(13, 59, 45, 2), QTime(14, 0, 0, 2)}));
        QCOMPARE(q->displayedTimeText(), QStringLiteral("14:31:00"));

        // 20 s pass while still unseen, so the read-out is out of date until it is seen again.
        m_clock->advanceMs(20'000);
        // Out of the minimised state as a window manager takes it out: the window's state
        // changes (and Qt shows its children again).
        if (minimise)
            window.setWindowState(Qt::WindowNoState);
        else
            window.show();
        // Seen again, it ticks at once to 14:31:20 and goes back to 500 ms intervals.
        QCOMPARE(q->displayedTimeText(), QStringLiteral("14:31:20"));
        QCOMPARE(timer1(*q)->interval(), 500);
    }

    // What the sleep was planned from changes: the wall clock is set forward or back (by
    // hand, or by a resume from suspend), the time zone changes, or the alarm is set anew.
    // The control ticks at once (or, for its own alarm, plans at once) and wakes for the
    // alarm's second from the new time.
    void unseenControlPlansAfresh_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("clock set forward") << "forward";
        QTest::newRow("clock set back") << "back";
        QTest::newRow("time zone") << "zone";
        QTest::newRow("alarm set") << "alarm";
    }

    void unseenControlPlansAfresh()
    {
        QFETCH(QString, change);
        // The wall clock as the system keeps it: a moment in UTC, shown in the zone of
        // the TZ variable.
        struct ZonedClock final : ClockSource
        {
            // UTC milliseconds; now() converts them to local time at each read, so changing TZ
            // changes what it returns.
            qint64 utcMs = 0;
            QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime); }
        } clock;
        const QByteArray zoneBefore = qgetenv("TZ");
        // Restores TZ and makes the C library read it again even if a check fails.
        const auto restoreZone = qScopeGuard([&] {
            qputenv("TZ", zoneBefore);
            tzset();
        });
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // 13:30:00.500 local: the first tick of the next minute, 13:31:00.002, is 59502 ms away.
        const QDateTime start(QDate(2026, 3, 2), QTime(13, 30, 0, 500), Qt::LocalTime);
        clock.utcMs = start.toMSecsSinceEpoch();
        ScopedClockSource guard(&clock);

        QWidget window;
        auto *q = new Quartzel(&window);
        host(*q, true);
        q->setAlarmTime(change == u"alarm" ? QStringLiteral("14:15:00") : QStringLiteral("13:59:45"));
        q->setAlarmEnabled(FlagTrue);
        QCoreApplication::sendPostedEvents(q, QEvent::MetaCall);
        QSignalSpy alarm(q, &Quartzel::AlarmTriggered);
        QCOMPARE(timer1(*q)->interval(), 59'502);

        if (change == u"alarm") {
            clock.utcMs += 30'000;
            // 30 s later, at 13:30:30.500, a new alarm at 13:30:40 is planned at once for
            // 13:30:40.002, 9502 ms away.
            q->setAlarmTime(QStringLiteral("13:30:40"));
            QCOMPARE(timer1(*q)->interval(), 9'502);
            clock.utcMs += 9'502;
            fireTimer1(*q);
            QCOMPARE(alarm.count(), 1);
            return;
        }
        if (change == u"forward") {
            // 29 minutes 39.5 seconds past 13:30:00.500 is 13:59:40.
            clock.utcMs += 29 * 60'000 + 39'500;
        } else if (change == u"back") {
            // Back: a tick at 15:10:00.500 first, then the clock is set back to 13:59:40.
            clock.utcMs = QDateTime(start.date(), QTime(15, 10, 0, 500), Qt::LocalTime).toMSecsSinceEpoch();
            fireTimer1(*q);
            clock.utcMs = QDateTime(start.date(), QTime(13, 59, 40), Qt::LocalTime).toMSecsSinceEpoch();
        } else if (change == u"zone") {
            // Half a second on, 13:30:01 in Berlin is 13:59:40 in a zone 29 minutes 39
            // seconds ahead of it.
            clock.utcMs += 500;
            qputenv("TZ", "XXX-01:29:39");
            tzset();
        }
        // Before the announcement the control still sleeps on its old plan.
        QVERIFY(timer1(*q)->interval() > 500);
        // Told of the change, the control plans afresh: it ticks at once, with interval 0.
        announceWallClockChange();
        QCOMPARE(timer1(*q)->interval(), 0);
        fireTimer1(*q);
        // That tick shows 13:59:40 and plans the alarm's second, 13:59:45.002, 5002 ms away.
        QCOMPARE(q->displayedTimeText(), QStringLiteral("13:59:40"));
        QCOMPARE(timer1(*q)->interval(), 5'002);
        clock.utcMs += 5'002;
        fireTimer1(*q);
        QCOMPARE(alarm.count(), 1);
    }

    // While its window is hidden or minimised the read-out is not painted, whatever the
    // ticks do; shown again, its first frame shows the time of that moment.
    void unseenReadoutIsNotPainted_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("window hidden") << false;
        QTest::newRow("window minimised") << true;
    }

    void unseenReadoutIsNotPainted()
    {
        QFETCH(bool, minimise);
        // 2 ms past the second, in phase with the ticks.
        m_clock->set(at(QStringLiteral("13:05:09")).addMSecs(2));
        QWidget window;
        auto *q = new Quartzel(&window);
        host(*q, true);
        q->setStyle(ecLong);
        q->setTimeFormat(ecTwelveLeadZero);
        q->setFlash(FlagFalse);
        // The alarm falls within the seven half-second ticks below, which reach 13:05:12.502.
        q->setAlarmTime(QStringLiteral("13:05:11"));
        q->setAlarmEnabled(FlagTrue);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets pending paints finish before recording starts.
        QCoreApplication::processEvents();
        PaintRecorder paints(q);
        if (minimise)
            window.showMinimized();
        else
            window.hide();
        QCoreApplication::processEvents();
        // Paints caused by hiding or minimising are dropped; only those after the ticks count.
        paints.regions.clear();
        QSignalSpy alarm(q, &Quartzel::AlarmTriggered);
        for (int halfSeconds = 0; halfSeconds < 7; ++halfSeconds) {
            m_clock->advanceMs(500);
            fireTimer1(*q);
            QCoreApplication::processEvents();
        }
        // Nothing painted while unseen, yet the alarm still rang.
        QCOMPARE(paints.regions.size(), 0);
        QCOMPARE(alarm.count(), 1);
        // A colour set while nobody looks is in the first frame.
        q->setForeColorValue(0x00FF00);

        // The colour set while unseen must be in the first frame shown.
        if (minimise)
            window.showNormal();
        else
            window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(!paints.regions.isEmpty());
        Readout r;
        // After 3.5 s the time is 13:05:12; format 0 with Flash off keeps the separators lit, in
        // the new green.
        r.cells = QStringLiteral("01:05:12");
        r.word = Readout::Pm;
        r.alarm = true;
        r.lit = qRgb(0, 255, 0);
        QCOMPARE(testsupport::firstDifference(onScreen(*q), testsupport::expectedReadout(r, 98)), QString());
    }

    // A tick repaints only the columns of the read-out it changed, and nothing when it
    // changed nothing.
    void tickRepaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("from"); // the tick before, at .002 or .502 into its second
        QTest::addColumn<bool>("flash");
        QTest::addColumn<int>("format");
        // From .002 with Flash on, the tick at .502 only turns the separators off.
        QTest::newRow("the separators go out") << "13:05:09.002" << true << int(ecTwentyFourLeadZero);
        QTest::newRow("a new second") << "13:05:09.502" << true << int(ecTwentyFourLeadZero);
        QTest::newRow("a new second, steady separators") << "13:05:09.502" << false << int(ecTwentyFourLeadZero);
        QTest::newRow("a new minute") << "13:05:59.502" << true << int(ecTwentyFourLeadZero);
        // 11:59:59 to 12:00:00 in twelve-hour format changes the digits and the AM/PM word.
        QTest::newRow("noon in twelve hours") << "11:59:59.502" << true << int(ecTwelveLeadZero);
        // Flash off and the same second: nothing changes, so nothing may be painted.
        QTest::newRow("the same second, steady separators") << "13:05:09.002" << false << int(ecTwentyFourLeadZero);
    }

    void tickRepaintsOnlyWhatChanged()
    {
        QFETCH(QString, from);
        QFETCH(bool, flash);
        QFETCH(int, format);
        m_clock->set(QDateTime(QDate(2026, 3, 2), QTime::fromString(from, QStringLiteral("HH:mm:ss.zzz"))));
        QWidget window;
        auto *q = new Quartzel(&window);
        host(*q, true);
        q->setStyle(ecLong);
        q->setTimeFormat(ecTimeFormatConstants(format));
        q->setFlash(toFlag(flash));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        PaintRecorder paints(q);
        // The control's own image before the tick.
        const QImage before = q->surface();
        m_clock->advanceMs(500);
        fireTimer1(*q);
        QCoreApplication::processEvents();
        const QImage after = q->surface();
        // What reached the window must equal the surface after the tick.
        QCOMPARE(onScreen(*q), after);

        const QRegion painted = paints.painted();
        bool anyChange = false;
        // Column by column: an unchanged column must not be painted, and every changed pixel must
        // lie in the painted region.
        for (int x = 0; x < after.width(); ++x) {
            bool columnChanged = false;
            for (int y = 0; y < after.height(); ++y)
                columnChanged = columnChanged || before.pixel(x, y) != after.pixel(x, y);
            anyChange = anyChange || columnChanged;
            QVERIFY2(columnChanged || !painted.intersects(QRect(x, 0, 1, after.height())),
                     qPrintable(QStringLiteral("column %1 painted without a change").arg(x)));
            for (int y = 0; y < after.height(); ++y)
                QVERIFY2(before.pixel(x, y) == after.pixel(x, y) || painted.contains(QPoint(x, y)),
                         qPrintable(QStringLiteral("(%1,%2) changed but not painted").arg(x).arg(y)));
        }
        // Something was painted exactly when some pixel changed.
        QCOMPARE(anyChange, !paints.regions.isEmpty());
    }

    void readsTheBagInItsOrder()
    {
        RecordingBag bag;
        Quartzel q;
        host(q, true);
        // An empty bag records each name read; TimeFormat comes before Enabled, and Style last.
        q.ReadProperties(bag);
        QCOMPARE(bag.reads, (QStringList{"AlarmColor", "AlarmEnabled", "AlarmTime", "AMPMColor", "BackColor",
                                         "DigitalBackColor", "TimeFormat", "Enabled", "EnabledOnlyRuntime", "Flash",
                                         "ForeColor", "MouseIcon", "MousePointer", "Style"}));
    }

    void saveWritesAllFourteenEntries()
    {
        Quartzel q;
        host(q, true);
        RecordingBag bag;
        q.WriteProperties(bag);

        // Defaults as saved: colours as 32-bit, flags and MousePointer as 16-bit, TimeFormat 2,
        // Style 0, an empty time and a null icon.
        const QList<QPair<QString, QVariant>> expected{
            {"AlarmColor", QVariant::fromValue(qint32(255))},
            {"AlarmEnabled", QVariant::fromValue(qint16(0))},
            {"AlarmTime", QVariant(QString())},
            {"AMPMColor", QVariant::fromValue(qint32(255))},
            {"BackColor", QVariant::fromValue(qint32(0))},
            {"DigitalBackColor", QVariant::fromValue(qint32(16711680))},
            {"TimeFormat", QVariant::fromValue(qint32(2))},
            {"Enabled", QVariant::fromValue(qint16(-1))},
            {"EnabledOnlyRuntime", QVariant::fromValue(qint16(-1))},
            {"Flash", QVariant::fromValue(qint16(-1))},
            {"ForeColor", QVariant::fromValue(qint32(255))},
            {"MouseIcon", QVariant::fromValue(QPixmap())},
            {"MousePointer", QVariant::fromValue(qint16(0))},
            {"Style", QVariant::fromValue(qint32(0))},
        };
        QCOMPARE(bag.written.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(bag.written[i].first, expected[i].first);
            // Types are compared as well as values, so a flag saved as a 32-bit int fails.
            QCOMPARE(bag.written[i].second.metaType(), expected[i].second.metaType());
            // Pixmaps are compared only for being null.
            if (expected[i].first != u"MouseIcon")
                QCOMPARE(bag.written[i].second, expected[i].second);
            else
                QVERIFY(bag.written[i].second.value<QPixmap>().isNull());
        }
    }

    void saveToTheProgramsFile()
    {
        Quartzel q;
        host(q, true);
        q.setStyle(ecLong);
        q.setTimeFormat(ecTwelveLeadZero);
        // 0:00 under format 0 is stored as 12:00:00 AM.
        q.setAlarmTime(QStringLiteral("0:00"));
        q.setAlarmEnabled(FlagTrue);
        // 0x8000000F saved as a signed 32-bit number is -2147483633.
        q.setBackColorValue(0x8000000Fu);
        FilePropertyBag bag;
        q.WriteProperties(bag);
        // The file text has alarmtime without quotes and an empty mouseicon as two quote marks.
        QCOMPARE(QString::fromUtf8(bag.toText()),
                 QStringLiteral("alarmcolor = 255\n"
                                "alarmenabled = -1\n"
                                "alarmtime = 12:00:00 AM\n"
                                "ampmcolor = 255\n"
                                "backcolor = -2147483633\n"
                                "digitalbackcolor = 16711680\n"
                                "timeformat = 0\n"
                                "enabled = -1\n"
                                "enabledonlyruntime = -1\n"
                                "flash = -1\n"
                                "forecolor = 255\n"
                                "mouseicon = \"\"\n"
                                "mousepointer = 0\n"
                                "style = 1\n"));

        // And it reads back into another instance as it was.
        Quartzel r;
        host(r, true);
        FilePropertyBag again;
        again.parse(bag.toText());
        r.ReadProperties(again);
        // Reading the text back gives the same thirteen values.
        QCOMPARE(snapshot(r), snapshot(q));
        QCOMPARE(again.problems(), QStringList());
    }

    void mouseIconSurvivesTheBag()
    {
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(qRgb(10, 200, 30));
        Quartzel q;
        host(q, true);
        q.setMouseIcon(QPixmap::fromImage(icon));
        // 99 uses the icon, which must survive writing and reading as the same image.
        q.setMousePointer(99);
        FilePropertyBag bag;
        q.WriteProperties(bag);
        Quartzel r;
        host(r, true);
        r.ReadProperties(bag);
        QCOMPARE(r.MousePointer(), 99);
        QCOMPARE(r.MouseIcon().toImage().convertToFormat(QImage::Format_ARGB32), icon);
        // The loaded control shows a bitmap cursor.
        QCOMPARE(r.cursor().shape(), Qt::BitmapCursor);
    }

    void loadedAlarmEnabledWithoutTimeStaysUntilSetAgain()
    {
        FilePropertyBag bag;
        bag.parse("alarmenabled = -1\nalarmtime = \"\"\n");
        Quartzel q;
        host(q, true);
        q.ReadProperties(bag);
        // A loaded switch with no time is kept.
        QCOMPARE(q.AlarmEnabled(), FlagTrue);
        // Set again after loading, the switch with no time becomes false.
        q.setAlarmEnabled(FlagTrue);
        QCOMPARE(q.AlarmEnabled(), FlagFalse);

        Quartzel r;
        host(r, true);
        r.ReadProperties(bag);
        // Clearing an already empty time also disarms.
        r.setAlarmTime(QString());
        QCOMPARE(r.AlarmEnabled(), FlagFalse);
    }

    void outOfRangeStoredValuesLoadAsTheyAre()
    {
        FilePropertyBag bag;
        // Out-of-range stored values are loaded unchecked.
        bag.parse("timeformat = 7\nstyle = 0\nalarmtime = never\n");
        Quartzel q;
        host(q, true);
        q.ReadProperties(bag);
        QCOMPARE(q.TimeFormat(), 7);
        QCOMPARE(q.AlarmTime(), QStringLiteral("never"));
        // An out-of-range format gives an empty CurrentTime.
        QCOMPARE(q.CurrentTime(), QString());
        // Re-rendering the stored alarm under a valid format reports the alarm time, which
        // stays; the format is taken.
        QSignalSpy formatChanged(&q, &Quartzel::TimeFormatChanged);
        QVERIFY(q.setTimeFormat(ecTwentyFourLeadZero));
        QVERIFY(q.lastError().has_value());
        QCOMPARE(q.lastError()->source(), QStringLiteral("AlarmTime"));
        QCOMPARE(q.AlarmTime(), QStringLiteral("never"));
        QCOMPARE(q.TimeFormat(), ecTwentyFourLeadZero);
        // The format change is announced once.
        QCOMPARE(formatChanged.count(), 1);
    }

    void fixedSizeWhateverTheRequest_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("short, larger request") << 0 << QSize(400, 300) << QSize(72, 17);
        QTest::newRow("short, smaller request") << 0 << QSize(5, 5) << QSize(72, 17);
        QTest::newRow("long, larger request") << 1 << QSize(400, 300) << QSize(98, 17);
        // 1470 x 255 twips are 98 x 17 pixels at 15 twips a pixel.
        QTest::newRow("long, the program's stored 1470 x 255 twips") << 1 << QSize(98, 17) << QSize(98, 17);
    }

    void fixedSizeWhateverTheRequest()
    {
        QFETCH(int, style);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        Quartzel q;
        host(q, true);
        q.setStyle(ecStyleConstants(style));
        q.show();
        // Both resize and setGeometry leave the fixed size, and the drawing surface matches it.
        q.resize(requested);
        QCOMPARE(q.size(), expected);
        QCOMPARE(q.surface().size(), expected);
        q.setGeometry(QRect(QPoint(3, 4), requested));
        QCOMPARE(q.size(), expected);
    }

    // Scaled to fit, the control takes the room its layout gives it and draws the read-out
    // at the largest whole multiple that fits, centred, the rest in BackColor.
    void scaledToFitInALayout_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("room"); // the room the layout gives the control
        QTest::addColumn<int>("factor");
        QTest::newRow("its own size: 1") << 0 << QSize(72, 17) << 1;
        // 100 x 30 holds only one whole 72 x 17.
        QTest::newRow("a little more: still 1, centred") << 0 << QSize(100, 30) << 1;
        // 150/72 and 40/17 both round down to 2.
        QTest::newRow("twice in both: 2") << 0 << QSize(150, 40) << 2;
        // 52/17 rounds down to 3 and 400/72 to 5, so the height gives 3.
        QTest::newRow("wide but low: the height decides") << 0 << QSize(400, 52) << 3;
        // 400/98 rounds down to 4 and 300/17 to 17, so the width gives 4.
        QTest::newRow("long style, tall: the width decides") << 1 << QSize(400, 300) << 4;
    }

    void scaledToFitInALayout()
    {
        QFETCH(int, style);
        QFETCH(QSize, room);
        QFETCH(int, factor);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *q = new Quartzel(&window);
        host(*q, true);
        q->setStyle(ecStyleConstants(style));
        // Scaled to fit, the control grows with its layout while its size hints stay at the
        // natural size.
        q->setScaledToFit(true);
        layout->addWidget(q);
        const QSize natural(style ? 98 : 72, 17);
        QCOMPARE(q->sizeHint(), natural);
        QCOMPARE(q->minimumSizeHint(), natural);
        QVERIFY(q->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag);
        QVERIFY(q->sizePolicy().verticalPolicy() & QSizePolicy::GrowFlag);
        window.resize(room);
        window.show();
        QCOMPARE(q->size(), room);

        const QImage shown = q->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), room);
        // The read-out in its own pixels, as the control holds it, blown up and centred.
        const QImage readout = q->surface().convertToFormat(QImage::Format_RGB32);
        // Centred: half the leftover room on each side, rounded down.
        const QPoint origin((room.width() - natural.width() * factor) / 2, (room.height() - natural.height() * factor) / 2);
        QImage expected(room, QImage::Format_RGB32);
        // Black, BackColor's default.
        expected.fill(qRgb(0, 0, 0));
        QPainter painter(&expected);
        // The surface blown up by the whole factor and placed at the origin.
        painter.drawImage(origin, readout.scaled(readout.size() * factor));
        painter.end();
        QCOMPARE(testsupport::firstDifference(shown, expected), QString());
        // The lit top of the 3 in 13:05:09 is lit in the whole block it became.
        QCOMPARE(readout.pixel(13, 2), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(origin + QPoint(13, 2) * factor), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(origin + QPoint(13, 2) * factor + QPoint(factor - 1, factor - 1)), qRgb(255, 0, 0));

        // Mouse positions stay in the read-out's own pixels.
        QSignalSpy down(q, &Quartzel::MouseDown);
        // A press at the top-left of the block for pixel (10,4) is reported as 10, 4.
        QTest::mousePress(q, Qt::LeftButton, {}, origin + QPoint(10, 4) * factor);
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.first().at(2).toFloat(), 10.0f);
        QCOMPARE(down.first().at(3).toFloat(), 4.0f);
    }

    // Turned off again, the control is back at its own fixed size.
    void scaledToFitOffIsTheFixedSize()
    {
        Quartzel q;
        host(q, true);
        QSignalSpy changed(&q, &Quartzel::scaledToFitChanged);
        q.setScaledToFit(true);
        q.resize(300, 100);
        QCOMPARE(q.size(), QSize(300, 100));
        q.setScaledToFit(false);
        // Turned off, it is 72 x 17 again and later resizes are ignored.
        QCOMPARE(q.size(), QSize(72, 17));
        q.resize(300, 100);
        QCOMPARE(q.size(), QSize(72, 17));
        // One change per toggle.
        QCOMPARE(changed.count(), 2);
    }

    void teardownStopsTheTick()
    {
        auto *q = new Quartzel;
        host(*q, true);
        q->setEnabled(FlagTrue);
        QPointer<QTimer> t = timer1(*q);
        QVERIFY(t && t->isActive());
        bool activeAtTeardown = true;
        // The timer is a child and dies after the control's own teardown has run.
        connect(q, &QObject::destroyed, this, [&] { activeAtTeardown = t && t->isActive(); });
        // destroyed is emitted before the children are deleted, so the timer still exists then and
        // must already be stopped.
        delete q;
        QVERIFY(!activeAtTeardown);
        // The child timer is deleted with the control.
        QVERIFY(t.isNull());
    }

    void screenshotShowsTheTime_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("word");

        QTest::newRow("13:05:09 in format 0, long, alarm armed") << "13:05:09" << 0 << 1 << true << "01:05:09" << int(Readout::Pm);
        // Format 1 blanks the leading zero cell.
        QTest::newRow("13:05:09 in format 1 blanks the leading zero") << "13:05:09" << 1 << 1 << false << " 1:05:09" << int(Readout::Pm);
        QTest::newRow("00:30:15 in format 0 is 12 AM") << "00:30:15" << 0 << 1 << false << "12:30:15" << int(Readout::Am);
        // Format 3 has no AM/PM word.
        QTest::newRow("00:30:15 in format 3") << "00:30:15" << 3 << 1 << true << " 0:30:15" << int(Readout::NoWord);
        QTest::newRow("22:00:00 in format 2, short") << "22:00:00" << 2 << 0 << true << "22:00:00" << int(Readout::NoWord);
    }

    // The offscreen platform's grab of the widget: what the window system would show.
    void screenshotShowsTheTime()
    {
        QFETCH(QString, time);
        QFETCH(int, format);
        QFETCH(int, style);
        QFETCH(bool, alarm);
        QFETCH(QString, cells);
        QFETCH(int, word);

        m_clock->set(at(time));
        Quartzel q;
        host(q, true);
        q.setStyle(ecStyleConstants(style));
        q.setTimeFormat(ecTimeFormatConstants(format));
        q.setFlash(FlagFalse);
        // A 23:59:59 alarm, armed or not per row, never rings at the test's time.
        q.setAlarmTime(QStringLiteral("23:59:59"));
        q.setAlarmEnabled(toFlag(alarm));
        q.setEnabled(FlagTrue);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));

        Readout r;
        r.cells = cells;
        r.word = decltype(r.word)(word);
        // The ALARM indicator exists only in the long style.
        r.alarm = alarm && style == 1;
        // grab renders the widget as the platform would show it.
        const QImage shot = q.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(testsupport::firstDifference(shot, testsupport::expectedReadout(r, style ? 98 : 72)), QString());
    }

    // The same read-out taken off the X server's screen (run under Xvfb with the xcb
    // platform; the offscreen run skips it).
    void screenshotFromTheWindowSystem()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("needs an X server: run under Xvfb with QT_QPA_PLATFORM=xcb");
        Quartzel q;
        host(q, true);
        q.setStyle(ecLong);
        q.setTimeFormat(ecTwelveLeadZero);
        q.setFlash(FlagFalse);
        q.setAlarmTime(QStringLiteral("23:59:59"));
        q.setAlarmEnabled(FlagTrue);
        q.setEnabled(FlagTrue);
        q.move(40, 30);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));

        Readout r;
        r.cells = QStringLiteral("01:05:09");
        r.word = Readout::Pm;
        r.alarm = true;
        const QImage expected = testsupport::expectedReadout(r, 98);
        const auto screenshot = [&q] {
            // Window id 0 grabs from the whole screen at the widget's global position.
            const QPoint origin = q.mapToGlobal(QPoint(0, 0));
            return q.screen()->grabWindow(0, origin.x(), origin.y(), q.width(), q.height()).toImage()
                .convertToFormat(QImage::Format_ARGB32);
        };
        // The server shows the window once it has processed the drawing requests.
        QTRY_COMPARE(testsupport::firstDifference(screenshot(), expected), QString());
    }

    void highDensityIsTheSamePatternInWholePixels_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("factor");
        QTest::newRow("ratio 2") << qreal(2) << 2;
        QTest::newRow("ratio 3") << qreal(3) << 3;
        // 2.5 rounds down to a whole factor of 2 for each control pixel.
        QTest::newRow("ratio 2.5 uses whole factor 2") << qreal(2.5) << 2;
    }

    void highDensityIsTheSamePatternInWholePixels()
    {
        QFETCH(qreal, dpr);
        QFETCH(int, factor);
        Quartzel q;
        host(q, true);
        q.setStyle(ecLong);
        q.setTimeFormat(ecTwelveLeadZero);
        q.setEnabled(FlagTrue);

        // Sized in device pixels, rounded up.
        QImage dense(QSize(qCeil(98 * dpr), qCeil(17 * dpr)), QImage::Format_ARGB32);
        dense.setDevicePixelRatio(dpr);
        q.render(&dense); // delivers the pending resize, which leaves the read-out unlit
        // Paint lights the read-out again before the reference surface is taken.
        q.Paint();
        const QImage one = q.surface();
        QCOMPARE(one.pixel(3, 2), qRgb(255, 0, 0)); // the lit top of the 0 in 01:05:09
        dense.fill(Qt::white);
        // Every control pixel must cover a factor x factor block of equal device pixels.
        q.render(&dense);
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < 98; ++x) {
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx) {
                        const QRgb got = dense.pixel(x * factor + dx, y * factor + dy);
                        if (got != one.pixel(x, y))
                            QFAIL(qPrintable(QStringLiteral("device pixel (%1,%2) is #%5, control pixel (%3,%4) #%6")
                                                 .arg(x * factor + dx).arg(y * factor + dy).arg(x).arg(y).arg(got, 8, 16).arg(one.pixel(x, y), 8, 16)));
                    }
                }
            }
        }
    }

    // A screen reader reads the clock as a label named by the time it shows, with the time
    // as its text. (Its change events need a live accessibility bridge: quartzel_atspi.)
    void accessibleNameAndTextAreTheShownTime()
    {
        Quartzel q;
        host(q, true);
        q.setTimeFormat(ecTwelveLeadZero);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&q);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Clock")); // stopped: nothing shown
        QCOMPARE(text->characterCount(), 0);

        // Running, the name and the text are the shown time.
        q.setEnabled(FlagTrue);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("01:05:09 PM"));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("01:05:09 PM"));
        // A second later the tick updates name and value.
        m_clock->advanceMs(1000);
        fireTimer1(q);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("01:05:10 PM"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("01:05:10 PM"));

        // Named by its host, the control keeps that name; the time stays in the text.
        q.setAccessibleName(QStringLiteral("Current Time"));
        // A name set by the host wins; the text is still the time.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Current Time"));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("01:05:10 PM"));
    }

    void mouseEventsInControlPixels_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("buttonMask");
        QTest::addColumn<int>("shiftMask");

        // Button masks 1, 2 and 4 for left, right and middle; shift 1, ctrl 2, alt 4.
        QTest::newRow("left at the top-left pixel") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(0, 0) << 1 << 0;
        QTest::newRow("right with shift") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(40, 8) << 2 << 1;
        // (71,16) is the bottom-right pixel of the 72 x 17 control.
        QTest::newRow("middle with ctrl and alt") << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << QPoint(71, 16) << 4 << 6;
    }

    void mouseEventsInControlPixels()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPoint, pos);
        QFETCH(int, buttonMask);
        QFETCH(int, shiftMask);

        Quartzel q;
        host(q, true);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        QSignalSpy down(&q, &Quartzel::MouseDown);
        QSignalSpy up(&q, &Quartzel::MouseUp);
        QSignalSpy click(&q, &Quartzel::Click);
        // Sent directly: QTest reads the point (0, 0) as "the middle of the widget".
        QMouseEvent press(QEvent::MouseButtonPress, pos, q.mapToGlobal(QPointF(pos)), button, button, modifiers);
        // Press and release are sent straight to the control at pos.
        QApplication::sendEvent(&q, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, q.mapToGlobal(QPointF(pos)), button, {}, modifiers);
        QApplication::sendEvent(&q, &release);
        QCOMPARE(down.count(), 1);
        // MouseDown carries button, shift, x and y in that order, in control pixels.
        QCOMPARE(down.first().at(0).value<short>(), short(buttonMask));
        QCOMPARE(down.first().at(1).value<short>(), short(shiftMask));
        QCOMPARE(down.first().at(2).toFloat(), float(pos.x()));
        QCOMPARE(down.first().at(3).toFloat(), float(pos.y()));
        QCOMPARE(up.count(), 1);
        QCOMPARE(up.first().at(0).value<short>(), short(buttonMask));
        // One press and release raise one Click.
        QCOMPARE(click.count(), 1);
    }

    void doubleClickOrder()
    {
        Quartzel q;
        host(q, true);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        QStringList order;
        connect(&q, &Quartzel::MouseDown, this, [&] { order << "MouseDown"; });
        connect(&q, &Quartzel::MouseUp, this, [&] { order << "MouseUp"; });
        connect(&q, &Quartzel::Click, this, [&] { order << "Click"; });
        connect(&q, &Quartzel::DblClick, this, [&] { order << "DblClick"; });
        // Through the window, so that Qt itself turns the second press into a double click.
        QTest::mouseDClick(q.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        // The second press of a double click raises DblClick instead of MouseDown and Click.
        QCOMPARE(order, (QStringList{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}));
    }

    void disabledControlGetsNoInput()
    {
        Quartzel q;
        host(q, true);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        // A disabled widget gets no mouse events, so MouseDown is not raised.
        q.setEnabled(FlagFalse);
        QSignalSpy down(&q, &Quartzel::MouseDown);
        QTest::mouseClick(&q, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(down.count(), 0);
    }

    void parentIsTheExtender()
    {
        QObject extender;
        Quartzel q;
        auto services = host(q, true);
        QCOMPARE(q.Parent(), nullptr);
        // Parent reads the extender from the services at each call, so one set later is seen.
        services->extender = &extender;
        QCOMPARE(q.Parent(), &extender);
        QCOMPARE(q.property("Parent").value<QObject *>(), &extender);
    }

    void factoryCreatesByProgrammaticName_data()
    {
        QTest::addColumn<QString>("progId");
        QTest::addColumn<bool>("created");
        QTest::newRow("exact name") << "QuartzelControl.Quartzel" << true;
        // Names match without regard to case.
        QTest::newRow("other case") << "quartzelcontrol.quartzel" << true;
        // Only the control class is created.
        QTest::newRow("unknown class") << "QuartzelControl.General" << false;
        QTest::newRow("empty") << "" << false;
    }

    void factoryCreatesByProgrammaticName()
    {
        QFETCH(QString, progId);
        QFETCH(bool, created);
        QWidget parent;
        // Null for unknown names; a created control is parented to the given widget.
        QWidget *w = createControl(progId, &parent);
        QCOMPARE(qobject_cast<Quartzel *>(w) != nullptr, created);
        if (w)
            QCOMPARE(w->parentWidget(), &parent);
    }

    void memberTableMatchesTheMetaObject()
    {
        std::set<std::int32_t> ids;
        const QMetaObject &mo = Quartzel::staticMetaObject;
        for (const typeinfo::Member &m : typeinfo::Members) {
            // Every dispatch id must be unique.
            QVERIFY2(ids.insert(m.dispId).second, m.name.data());
            // Methods have no property to check.
            if (m.kind == typeinfo::MemberKind::Method)
                continue;
            const QByteArray name(m.name.data(), qsizetype(m.name.size()));
            const int index = mo.indexOfProperty(name.constData());
            QVERIFY2(index >= 0, name.constData());
            const QMetaProperty p = mo.property(index);
            // Get-only members are read-only properties, and every property has a notify signal.
            QCOMPARE(p.isWritable(), m.kind != typeinfo::MemberKind::PropertyGet);
            QVERIFY2(p.hasNotifySignal(), name.constData());
            // A member that is not browsable is not designable either.
            if (!m.browsable)
                QVERIFY2(!p.isDesignable(), name.constData());
        }
        // 21 distinct ids in the table.
        QCOMPARE(ids.size(), std::size_t(21));
        QCOMPARE(typeinfo::findMember("Enabled")->dispId, -514);
        QCOMPARE(typeinfo::findMember("Flash")->help, std::string_view("Returns/sets whether the time seperator flashes."));
        std::set<std::string_view> guids;
        for (const auto &id : typeinfo::Identifiers)
            guids.insert(id.guid);
        // Every identifier's guid is distinct.
        QCOMPARE(guids.size(), typeinfo::Identifiers.size());
    }

    void aboutBoxClosesOnEscapeAndEnterAndIsFreshEachTime_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void aboutBoxClosesOnEscapeAndEnterAndIsFreshEachTime()
    {
        QFETCH(int, key);
        Quartzel q;
        host(q, true);
        QStringList seen;
        int shown = 0;
        for (int round = 0; round < 2; ++round) {
            // AboutBox is modal and blocks; a zero-delay timer inspects the form and closes it
            // from inside its loop.
            QTimer::singleShot(0, this, [&] {
                auto *form = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
                if (!form)
                    return;
                ++shown;
                seen << form->windowTitle() << form->findChild<QLabel *>(QStringLiteral("lblTitle"))->text();
                QCOMPARE(form->findChild<QLabel *>(QStringLiteral("picIcon"))->pixmap().size(), QSize(16, 15));
                QCOMPARE(form->size(), QSize(384, 149));
                // Escape or Return closes the form.
                QTest::keyClick(form, Qt::Key(key));
            });
            q.AboutBox();
            // The form is gone after each call, so the next round gets a fresh one.
            QCOMPARE(q.findChildren<frmAbout *>().size(), 0);
        }
        QCOMPARE(seen, (QStringList{"About Quartzel Control", "Quartzel Control, Version: 1.0.0",
                                    "About Quartzel Control", "Quartzel Control, Version: 1.0.0"}));
        // Both rounds showed the box.
        QCOMPARE(shown, 2);
    }
};

// Creates the application object and runs every private slot; the moc include is needed for the
// Q_OBJECT classes declared in this source file.
QTEST_MAIN(tst_Quartzel)
#include "tst_quartzel.moc"
