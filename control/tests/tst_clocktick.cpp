/*
 * Tests ClockTick by calling its Tick method with chosen times on an offscreen PixelSurface
 * through a SegmentRenderer, then reading the painted pixels back as text. A Rig bundles the
 * surface, renderer, palette, tick state, properties and a Recorder. The Recorder counts
 * AlarmTriggered, Hour and HalfHour calls and can run a callback inside the first two. Each test
 * sets props, calls run one or more times and compares DisplayText, the cell read-out, the lit
 * AM/PM/ALARM words, the latch accessors and the event counts. init installs an English (United
 * States) time locale before every test and cleanup drops it, so the texts compare the same on any
 * machine.
 */
#include "clocktick.h"
#include "colors.h"
#include "pixelsets.h"
#include "pixelsurface.h"
#include "segmentrenderer.h"
#include "timemodule.h"

#include <QPalette>
#include <QTest>

#include <functional>

using namespace quartzel;

namespace {

// The surface is filled with this colour, so any pixel that differs from it has been painted by a
// tick.
constexpr QRgb Background = 0xFF000000u;

// Four distinct colours so that every pixel says which role painted it.
TickProperties baseProperties()
{
    TickProperties p;
    // Twelve-hour with a lead zero in the long style, which has the AM/PM and ALARM words; flash
    // and alarm start off so the separators stay lit and no alarm fires unless a test turns them
    // on.
    p.TimeFormat = ecTwelveLeadZero;
    p.Style = ecLong;
    p.Flash = FlagFalse;
    p.AlarmEnabled = FlagFalse;
    p.ForeColor = 0x0000FFu;        // red
    p.DigitalBackColor = 0xFF0000u; // blue
    p.AMPMColor = 0x00FF00u;        // green
    p.AlarmColor = 0x00FFFFu;       // yellow
    return p;
}

// The properties hold colours with red in the low byte, and the surface reads them back as opaque
// 0xAARRGGBB, so ForeColor 0x0000FF is read as 0xFFFF0000 and DigitalBackColor 0xFF0000 as
// 0xFF0000FF.
constexpr QRgb Fore = 0xFFFF0000u;
constexpr QRgb Unlit = 0xFF0000FFu;
constexpr QRgb AmPm = 0xFF00FF00u;
constexpr QRgb AlarmLit = 0xFFFFFF00u;

// Counts each event, then runs the matching callback if one is set, so a handler already sees its
// own call in the count.
struct Recorder final : TickEvents
{
    int alarms = 0;
    int hours = 0;
    int halfHours = 0;
    std::function<void()> onAlarm;
    std::function<void()> onHour;

    void AlarmTriggered() override
    {
        ++alarms;
        if (onAlarm)
            onAlarm();
    }
    void Hour() override
    {
        ++hours;
        if (onHour)
            onHour();
    }
    void HalfHour() override { ++halfHours; }
};

// A control's worth of tick machinery on an offscreen surface.
struct Rig
{
    PixelSurface surface{PixelSurface::LongStyleSize, Background};
    SegmentRenderer renderer{surface};
    QPalette palette;
    // Kept across run calls, so latches and the separator phase carry from one tick to the next.
    ClockTick tick;
    TickProperties props = baseProperties();
    Recorder events;

    // Every call passes the current props, so a change to props between calls affects only the
    // following tick.
    void run(QTime t) { tick.Tick(t, props, renderer, palette, events); }

    // Reads the eight cells back off the surface: a digit from its lit segments, ':' for a
    // lit separator, ' ' for a cell left unlit, '?' for anything else.
    QString readOut() const
    {
        // One pixel of each segment's outer line, relative to the cell origin.
        struct Probe
        {
            char segment;
            int x, y;
        };
        // The g probe sits at the middle row; the others sit on the top, bottom and side edges,
        // one pixel inside each segment.
        static constexpr Probe probes[] = {{'a', 3, 2}, {'b', 9, 3}, {'c', 9, 8}, {'d', 3, 13},
                                           {'e', 2, 8}, {'f', 2, 3}, {'g', 4, 7}};
        // Segment letters for 0 to 9, each already in sorted order so that the sorted lit set can
        // be compared for equality.
        static const char *const digits[] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg",
                                             "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
        // Digit cells are 10 pixels wide and separator cells 5, giving digits at 0, 10, 25, 35,
        // 50, 60 and separators at 15 and 40.
        static constexpr int origins[] = {0, 10, 15, 25, 35, 40, 50, 60};
        QString out;
        for (int cell = 0; cell < 8; ++cell) {
            const int x0 = origins[cell];
            // Cells 2 and 5 are separators, sampled at a single pixel.
            if (cell == 2 || cell == 5) {
                const QRgb c = surface.pixel(x0 + 8, 5);
                out += c == Fore ? u':' : c == Unlit ? u' ' : u'?';
                continue;
            }
            QByteArray lit;
            for (const Probe &p : probes) {
                const QRgb c = surface.pixel(x0 + p.x, p.y);
                if (c == Fore)
                    lit += p.segment;
                else if (c != Unlit)
                    return QStringLiteral("bad pixel in cell %1").arg(cell);
            }
            std::sort(lit.begin(), lit.end());
            // No lit segment reads as a blank, as for the suppressed lead zero in " 1:11:11".
            if (lit.isEmpty()) {
                out += u' ';
                continue;
            }
            // A lit set that matches no digit stays '?'.
            QChar found = u'?';
            for (int d = 0; d < 10; ++d)
                if (lit == digits[d])
                    found = QChar(u'0' + d);
            out += found;
        }
        return out;
    }

    // One probe pixel per word, AM and PM on row 2 and ALARM on row 9; lit words are joined by a
    // space, and none gives an empty string.
    QString litWords() const
    {
        QStringList words;
        if (surface.pixel(72, 2) == AmPm)
            words << QStringLiteral("AM");
        if (surface.pixel(87, 2) == AmPm)
            words << QStringLiteral("PM");
        if (surface.pixel(72, 9) == AlarmLit)
            words << QStringLiteral("ALARM");
        return words.join(u' ');
    }
};

// One tick of an alarmLatch row: the time to tick, the alarm switch for that tick and the expected
// running total of alarms.
struct Step
{
    QTime time;
    bool alarmEnabled;
    int alarms; // AlarmTriggered raised so far
};

} // namespace

// Registers the list type so QTest can carry it in a data column.
Q_DECLARE_METATYPE(QList<Step>)

class TestClockTick : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readOut_data();
    void readOut();
    void shortStyleLightsNoWord_data();
    void shortStyleLightsNoWord();
    void alarmWordFollowsTheSwitch_data();
    void alarmWordFollowsTheSwitch();
    void everyMarkIsRepainted();
    void noTimeShowsNothingAndRaisesNothing();
    void alarmLatch_data();
    void alarmLatch();
    void alarmLatchSetAfterTheHandler();
    void nestedTickRaisesNoSecondAlarm();
    void chimes_data();
    void chimes();
    void flashPhases_data();
    void flashPhases();
    void foreignLocaleKeepsTheReadOut_data();
    void foreignLocaleKeepsTheReadOut();

private:
    // Held in an optional so init can build a fresh guard for each test and cleanup can destroy
    // it.
    std::optional<TimeModule::ScopedTimeLocale> m_locale;
};

void TestClockTick::init()
{
    m_locale.emplace(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestClockTick::cleanup()
{
    m_locale.reset();
}

void TestClockTick::readOut_data()
{
    // displayText is the tick's own text, shown is what the cells read and words the lit words;
    // formats 0 and 1 are twelve-hour, 2 and 3 twenty-four-hour, with 1 and 3 leaving a lead
    // zero's cell unlit while DisplayText keeps the zero.
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("displayText");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("words");

    // Hour 0 is shown as 12 in the twelve-hour formats but as 00 in the twenty-four-hour ones.
    QTest::newRow("00:30:15 format 0: 12 with AM") << QTime(0, 30, 15) << 0 << "12:30:15" << "12:30:15" << "AM";
    QTest::newRow("00:30:15 format 1: 12 with AM") << QTime(0, 30, 15) << 1 << "12:30:15" << "12:30:15" << "AM";
    QTest::newRow("00:30:15 format 2: 00") << QTime(0, 30, 15) << 2 << "00:30:15" << "00:30:15" << "";
    QTest::newRow("00:30:15 format 3: first cell unlit") << QTime(0, 30, 15) << 3 << "00:30:15" << " 0:30:15" << "";
    QTest::newRow("12:45:00 format 0: PM") << QTime(12, 45, 0) << 0 << "12:45:00" << "12:45:00" << "PM";
    QTest::newRow("12:45:00 format 1: PM") << QTime(12, 45, 0) << 1 << "12:45:00" << "12:45:00" << "PM";
    QTest::newRow("12:45:00 format 2") << QTime(12, 45, 0) << 2 << "12:45:00" << "12:45:00" << "";
    QTest::newRow("12:45:00 format 3") << QTime(12, 45, 0) << 3 << "12:45:00" << "12:45:00" << "";
    QTest::newRow("13:05:09 format 0: 01 with PM") << QTime(13, 5, 9) << 0 << "01:05:09" << "01:05:09" << "PM";
    QTest::newRow("13:05:09 format 1: first cell unlit") << QTime(13, 5, 9) << 1 << "01:05:09" << " 1:05:09" << "PM";
    QTest::newRow("13:05:09 format 2: no word") << QTime(13, 5, 9) << 2 << "13:05:09" << "13:05:09" << "";
    QTest::newRow("13:05:09 format 3: no word") << QTime(13, 5, 9) << 3 << "13:05:09" << "13:05:09" << "";
    QTest::newRow("22:00:00 format 0") << QTime(22, 0, 0) << 0 << "10:00:00" << "10:00:00" << "PM";
    QTest::newRow("22:00:00 format 1: all digits lit") << QTime(22, 0, 0) << 1 << "10:00:00" << "10:00:00" << "PM";
    QTest::newRow("22:00:00 format 2") << QTime(22, 0, 0) << 2 << "22:00:00" << "22:00:00" << "";
    QTest::newRow("22:00:00 format 3") << QTime(22, 0, 0) << 3 << "22:00:00" << "22:00:00" << "";
    QTest::newRow("11:59:59 format 0: last AM second") << QTime(11, 59, 59) << 0 << "11:59:59" << "11:59:59" << "AM";
    QTest::newRow("milliseconds are dropped") << QTime(9, 8, 7, 999) << 2 << "09:08:07" << "09:08:07" << "";
    // A format outside 0 to 3 behaves like format 2.
    QTest::newRow("format out of range: 24-hour, zero shown, no word")
        << QTime(7, 5, 3) << 9 << "07:05:03" << "07:05:03" << "";
}

void TestClockTick::readOut()
{
    QFETCH(QTime, time);
    QFETCH(int, format);
    QFETCH(QString, displayText);
    QFETCH(QString, shown);
    QFETCH(QString, words);
    Rig rig;
    rig.props.TimeFormat = format;
    rig.run(time);
    QCOMPARE(rig.tick.DisplayText(), displayText);
    QCOMPARE(rig.readOut(), shown);
    QCOMPARE(rig.litWords(), words);
    // IsAM is checked only for the twelve-hour formats, where it must be true for hours 0 to 11.
    if (isTwelveHourFormat(format))
        QCOMPARE(rig.tick.IsAM(), toFlag(time.hour() < 12));
}

void TestClockTick::shortStyleLightsNoWord_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("alarmEnabled");
    // Eight rows: each of formats 0 to 3 with the alarm off and on.
    for (int format = 0; format < 4; ++format)
        for (bool alarm : {false, true})
            QTest::addRow("format %d, alarm %s", format, alarm ? "on" : "off") << format << alarm;
}

void TestClockTick::shortStyleLightsNoWord()
{
    QFETCH(int, format);
    QFETCH(bool, alarmEnabled);
    Rig rig;
    rig.props.Style = ecShort;
    rig.props.TimeFormat = format;
    rig.props.AlarmEnabled = toFlag(alarmEnabled);
    // One AM and one PM hour, so that neither word can appear in any case.
    for (QTime t : {QTime(1, 2, 3), QTime(13, 2, 3)}) {
        rig.run(t);
        // The short style must paint no pixel in the word colours at all, not just leave the probe
        // pixels dark.
        QCOMPARE(pixelsets::pixelsOf(rig.surface, AmPm).size(), 0);
        QCOMPARE(pixelsets::pixelsOf(rig.surface, AlarmLit).size(), 0);
    }
}

void TestClockTick::alarmWordFollowsTheSwitch_data()
{
    // The flag is 16-bit; both -1 and 1 must count as on.
    QTest::addColumn<qint16>("alarmEnabled");
    QTest::addColumn<QString>("words");
    QTest::newRow("off: ALARM unlit") << qint16(0) << "PM";
    QTest::newRow("on (-1): ALARM lit") << qint16(-1) << "PM ALARM";
    QTest::newRow("any non-zero counts as on") << qint16(1) << "PM ALARM";
}

void TestClockTick::alarmWordFollowsTheSwitch()
{
    QFETCH(qint16, alarmEnabled);
    QFETCH(QString, words);
    Rig rig;
    rig.props.AlarmEnabled = alarmEnabled;
    // 15:00:01 is a PM time, so PM is lit in every row and only ALARM varies.
    rig.run(QTime(15, 0, 1));
    QCOMPARE(rig.litWords(), words);
    if (isTrue(alarmEnabled))
        QCOMPARE(pixelsets::pixelsOf(rig.surface, AlarmLit).size(), 71);
}

// Lit marks of one tick are painted unlit again by the next: nothing stays lit from before,
// and nothing but the 513 marks is ever painted.
void TestClockTick::everyMarkIsRepainted()
{
    Rig rig;
    rig.props.AlarmEnabled = FlagTrue;
    rig.run(QTime(8, 8, 8));
    // 513 painted pixels means every mark, lit or unlit, is painted on each tick, since unlit
    // marks use DigitalBackColor rather than the background.
    QCOMPARE(pixelsets::paintedPixels(rig.surface, Background).size(), 513);
    rig.props.AlarmEnabled = FlagFalse;
    rig.props.TimeFormat = ecTwentyFourNoLeadZero;
    rig.run(QTime(1, 11, 11));
    QCOMPARE(rig.readOut(), QStringLiteral(" 1:11:11"));
    QCOMPARE(rig.litWords(), QString());
    QCOMPARE(pixelsets::paintedPixels(rig.surface, Background).size(), 513);
    // " 1:11:11" lights five 1 digits of 16 pixels each and two separators of 10 each: 5 * 16 + 2
    // * 10 = 100.
    QCOMPARE(pixelsets::pixelsOf(rig.surface, Fore).size(), 5 * 16 + 2 * 10);
}

// A clock source that yields no time must not be shown or chimed as midnight.
void TestClockTick::noTimeShowsNothingAndRaisesNothing()
{
    Rig rig;
    rig.props.AlarmEnabled = FlagTrue;
    rig.props.AlarmTime = QStringLiteral("12:00:00 AM");
    // The first tick at 13:00:00 raises one Hour and sets the hour latch.
    rig.run(QTime(13, 0, 0));
    QCOMPARE(rig.events.hours, 1);
    // An invalid QTime must leave the text empty and the cells dark, raise neither the midnight
    // alarm nor another Hour, and clear the hour latch; the ALARM word still follows the switch
    // and all 513 marks are still painted.
    rig.run(QTime());
    QCOMPARE(rig.tick.DisplayText(), QString());
    QCOMPARE(rig.readOut(), QStringLiteral("        "));
    QCOMPARE(rig.litWords(), QStringLiteral("ALARM"));
    QCOMPARE(rig.events.alarms, 0);
    QCOMPARE(rig.events.hours, 1);
    QCOMPARE(rig.tick.HourLatch(), FlagFalse);
    QCOMPARE(pixelsets::paintedPixels(rig.surface, Background).size(), 513);
}

void TestClockTick::alarmLatch_data()
{
    QTest::addColumn<QString>("alarmTime");
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<Step>>("steps");

    const QTime eight(8, 0, 0);
    // The latch stops a second alarm in the same second; a tick with the switch off or in another
    // second clears it, and the next matching tick fires again.
    QTest::newRow("two ticks in the matching second raise once")
        << "08:00:00" << 0 << QList<Step>{{eight, true, 1}, {eight, true, 1}};
    QTest::newRow("a tick with the switch off clears the latch")
        << "08:00:00" << 0 << QList<Step>{{eight, true, 1}, {eight, false, 1}, {eight, true, 2}};
    QTest::newRow("the next occurrence fires again")
        << "08:00:00" << 1
        << QList<Step>{{eight, true, 1}, {QTime(8, 0, 1), true, 1}, {eight, true, 2}};
    QTest::newRow("switch off never fires") << "08:00:00" << 0 << QList<Step>{{eight, false, 0}, {eight, false, 0}};
    // In a twelve-hour format the tick text carries AM or PM, so "8:00:00 PM" matches 20:00 but
    // not 08:00.
    QTest::newRow("12-hour texts tell 08:00 from 20:00")
        << "8:00:00 PM" << 1 << QList<Step>{{eight, true, 0}, {QTime(20, 0, 0), true, 1}};
    // An alarm time without seconds matches at second 0 of that minute.
    QTest::newRow("24-hour format compares too")
        << "20:00" << 3 << QList<Step>{{QTime(19, 59, 59), true, 0}, {QTime(20, 0, 0), true, 1}};
    QTest::newRow("alarm time with a date matches its time")
        << "12/15/2026 08:00:00" << 2 << QList<Step>{{eight, true, 1}};
    QTest::newRow("empty alarm time never fires") << "" << 0 << QList<Step>{{eight, true, 0}};
    QTest::newRow("unconvertible alarm time never fires") << "soon" << 0 << QList<Step>{{eight, true, 0}};
    // With format 4 the alarm must not fire at either time, although two empty texts would be
    // equal.
    QTest::newRow("format out of range never fires on two empty texts")
        << "08:00:00" << 4 << QList<Step>{{eight, true, 0}, {QTime(9, 0, 0), true, 0}};
}

void TestClockTick::alarmLatch()
{
    QFETCH(QString, alarmTime);
    QFETCH(int, format);
    QFETCH(QList<Step>, steps);
    Rig rig;
    rig.props.AlarmTime = alarmTime;
    rig.props.TimeFormat = format;
    // The switch is set before each tick, and the running total is checked after it; a failure
    // reports the tick number and the count.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        rig.props.AlarmEnabled = toFlag(steps[i].alarmEnabled);
        rig.run(steps[i].time);
        QVERIFY2(rig.events.alarms == steps[i].alarms, qPrintable(QStringLiteral("after tick %1: %2 alarms")
                                                                       .arg(i + 1)
                                                                       .arg(rig.events.alarms)));
    }
}

void TestClockTick::alarmLatchSetAfterTheHandler()
{
    // Shows that the cells are painted before the alarm is raised and that the latch is set only
    // once the handler returns.
    Rig rig;
    rig.props.AlarmTime = QStringLiteral("08:00:00 AM");
    rig.props.AlarmEnabled = FlagTrue;
    Flag latchInHandler = FlagTrue;
    QString readOutInHandler;
    rig.events.onAlarm = [&] {
        latchInHandler = rig.tick.AlarmLatch();
        readOutInHandler = rig.readOut();
    };
    rig.run(QTime(8, 0, 0));
    QCOMPARE(rig.events.alarms, 1);
    QCOMPARE(latchInHandler, FlagFalse);
    QCOMPARE(readOutInHandler, QStringLiteral("08:00:00"));
    QCOMPARE(rig.tick.AlarmLatch(), FlagTrue);
    // A tick in the next second clears the latch.
    rig.run(QTime(8, 0, 1));
    QCOMPARE(rig.tick.AlarmLatch(), FlagFalse);
}

// The host runs its message loop inside the alarm handler (the alarm window is modal), so
// the control's timer ticks inside it. Within the alarm's second that nested tick must not
// raise the alarm (or the hour) again; a later second must not bring back a stale Hour.
void TestClockTick::nestedTickRaisesNoSecondAlarm()
{
    Rig rig;
    rig.props.AlarmTime = QStringLiteral("08:00:00");
    rig.props.AlarmEnabled = FlagTrue;
    rig.props.TimeFormat = ecTwentyFourLeadZero;
    // Two ticks in the alarm's second, then two later seconds, all run from inside the alarm
    // handler.
    QList<QTime> nested{QTime(8, 0, 0), QTime(8, 0, 0), QTime(8, 0, 1), QTime(8, 1, 30)};
    rig.events.onAlarm = [&] {
        for (QTime t : nested)
            rig.run(t);
    };
    int hoursInsideHourHandler = -1;
    // The handler clears itself before its nested tick so it can run only once; the count it
    // records must still be 1, so the nested tick raised no second Hour.
    rig.events.onHour = [&] {
        rig.events.onHour = nullptr;
        rig.run(QTime(8, 0, 0));
        hoursInsideHourHandler = rig.events.hours;
    };
    rig.run(QTime(8, 0, 0));
    QCOMPARE(rig.events.alarms, 1);
    QCOMPARE(rig.events.hours, 1);
    QCOMPARE(hoursInsideHourHandler, 1);
    // The outer tick finishes with the read-out the last nested tick left.
    QCOMPARE(rig.tick.DisplayText(), QStringLiteral("08:01:30"));
    QCOMPARE(rig.tick.AlarmLatch(), FlagTrue);
    // The nested later-second ticks have already cleared the hour latch; the next tick clears the
    // alarm latch without a new alarm.
    QCOMPARE(rig.tick.HourLatch(), FlagFalse);
    rig.run(QTime(8, 1, 31));
    QCOMPARE(rig.tick.AlarmLatch(), FlagFalse);
    QCOMPARE(rig.events.alarms, 1);
}

void TestClockTick::chimes_data()
{
    QTest::addColumn<QList<QTime>>("times");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("halfHours");

    // Hour fires at second 0 of minute 0 and HalfHour at second 0 of minute 30, once per matching
    // second; a tick in another second re-arms them, and a skipped second raises nothing.
    QTest::newRow("07:30:00 twice: one HalfHour, no Hour")
        << QList<QTime>{QTime(7, 30, 0), QTime(7, 30, 0)} << 1 << 0 << 1;
    QTest::newRow("08:00:00 twice: one Hour, no HalfHour")
        << QList<QTime>{QTime(8, 0, 0), QTime(8, 0, 0)} << 1 << 1 << 0;
    QTest::newRow("22:00:00 in the 12-hour format: one Hour")
        << QList<QTime>{QTime(22, 0, 0)} << 1 << 1 << 0;
    QTest::newRow("a later second re-arms the Hour")
        << QList<QTime>{QTime(8, 0, 0), QTime(8, 0, 0), QTime(8, 0, 1), QTime(8, 0, 0)} << 1 << 2 << 0;
    QTest::newRow("clock set back over a half hour raises it again")
        << QList<QTime>{QTime(7, 30, 0), QTime(7, 30, 5), QTime(7, 30, 0)} << 1 << 0 << 2;
    QTest::newRow("a skipped second raises nothing")
        << QList<QTime>{QTime(7, 59, 59), QTime(8, 0, 1)} << 1 << 0 << 0;
    QTest::newRow("the short style chimes all the same")
        << QList<QTime>{QTime(0, 0, 0), QTime(0, 30, 0)} << 0 << 1 << 1;
    // 7:00:30 has second 30, not minute 30, so it is no half hour either.
    QTest::newRow("minute 30 with second 1 is no half hour")
        << QList<QTime>{QTime(7, 30, 1), QTime(7, 0, 30)} << 1 << 0 << 0;
}

// The alarm switch is off in every row: the chimes do not depend on it.
void TestClockTick::chimes()
{
    QFETCH(QList<QTime>, times);
    QFETCH(int, style);
    QFETCH(int, hours);
    QFETCH(int, halfHours);
    Rig rig;
    rig.props.Style = style;
    rig.props.TimeFormat = ecTwelveNoLeadZero;
    rig.props.AlarmEnabled = FlagFalse;
    // An alarm time that matches a chimed time, so the switch being off is what keeps
    // AlarmTriggered at 0 in the 08:00 rows.
    rig.props.AlarmTime = QStringLiteral("8:00:00 AM");
    for (QTime t : times)
        rig.run(t);
    QCOMPARE(rig.events.hours, hours);
    QCOMPARE(rig.events.halfHours, halfHours);
    QCOMPARE(rig.events.alarms, 0);
}

void TestClockTick::flashPhases_data()
{
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("afterResize");
    QTest::addColumn<QString>("separators");

    // One character per tick: ':' the separators were lit, ' ' unlit.
    QTest::newRow("flash from creation starts unlit") << true << false << " : : ";
    QTest::newRow("flash after a resize starts lit") << true << true << ": : :";
    QTest::newRow("no flash: lit on every tick") << false << false << ":::::";
}

void TestClockTick::flashPhases()
{
    QFETCH(bool, flash);
    QFETCH(bool, afterResize);
    QFETCH(QString, separators);
    Rig rig;
    rig.props.Flash = toFlag(flash);
    if (afterResize)
        rig.tick.setSeparatorOn(FlagTrue);
    QString seen;
    QTime t(10, 20, 30);
    for (int i = 0; i < separators.size(); ++i) {
        rig.run(t);
        const QString shown = rig.readOut();
        // Both separators must always show the same phase.
        QCOMPARE(shown[2], shown[5]);
        seen += shown[2];
        // Separator phase is tied to ticks, not to the change of the second.
        if (i % 2)
            t = t.addSecs(1);
    }
    QCOMPARE(seen, separators);
}

void TestClockTick::foreignLocaleKeepsTheReadOut_data()
{
    QTest::addColumn<QLocale>("locale");
    // Locales whose time texts differ from the English ones in separators or designators.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Finnish, '.' between the fields") << QLocale(QLocale::Finnish, QLocale::Finland);
    QTest::newRow("Japanese designators") << QLocale(QLocale::Japanese, QLocale::Japan);
}

void TestClockTick::foreignLocaleKeepsTheReadOut()
{
    QFETCH(QLocale, locale);
    // Replaces the English locale from init for the rest of this test.
    TimeModule::ScopedTimeLocale guard(locale);
    Rig rig;
    rig.props.AlarmEnabled = FlagTrue;
    rig.props.AlarmTime = QStringLiteral("1:05:09 PM");
    rig.run(QTime(13, 5, 9));
    // The cells and DisplayText keep fixed digits and the English-style alarm text still matches,
    // while currentTimeText uses the locale's own PM designator.
    QCOMPARE(rig.tick.DisplayText(), QStringLiteral("01:05:09"));
    QCOMPARE(rig.readOut(), QStringLiteral("01:05:09"));
    QCOMPARE(rig.litWords(), QStringLiteral("PM ALARM"));
    QCOMPARE(rig.tick.currentTimeText(), QStringLiteral("01:05:09 ") + locale.pmText());
    QCOMPARE(rig.events.alarms, 1);
}

// No application object is created; the tests paint only to a PixelSurface.
QTEST_APPLESS_MAIN(TestClockTick)
#include "tst_clocktick.moc"
