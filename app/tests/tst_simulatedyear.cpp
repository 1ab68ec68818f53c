// A year of the alarm clock in Europe/Berlin, 2026, run through the clock seam: the real
// Quartzel control ticking through its own timer, the program's real answers to its
// events, the main window's per-tick hand-over of the alarm time and switch, and a user
// who changes settings, switches the alarm off and on, sets the system clock back and
// forward and keeps the thread busy now and then. Sound and alarm window sit behind their
// seams and count. Every day's counts are then checked against the calendar.
//
// Ticks come every 500 ms of monotonic time, each late by 0..400 ms. Near every second at
// which something can happen (each full and half hour, the alarm second, each scheduled
// action) every tick runs; in the quiet stretches between them the simulation lets the
// timer fire about every 19 s instead, which keeps the year well under a minute. Set
// BELVANE_YEAR_EVERY_TICK=1 to run all 63 million ticks instead (several minutes).

#include "alarm/alarmmodule.h"
#include "settings/alarmsettings.h"
#include "alarmtestsupport.h"
#include "settings/displayformats.h"
#include "settings/settingsstore.h"
#include "settingstestsupport.h"
#include "sound/soundoutput.h"

#include <quartzel/clock.h>
#include <quartzel/enums.h>
#include <quartzel/quartzel.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimeZone>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

#include <array>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <random>
#include <vector>

using namespace belvane;

namespace {

constexpr int Year = 2026;
constexpr qint64 TickMs = 500;
constexpr qint64 MaxLateMs = 400;
// A play of the alarm or chime sound blocks the thread this long.
constexpr qint64 SoundMs = 3000;
// The user reads the alarm message and presses Ok after this long.
constexpr qint64 AnswerMs = 20000;
// Every tick runs within this many seconds of a second at which something can happen.
constexpr int DenseMarginS = 20;
// In quiet stretches the timer fires every this many ticks; below the margin, so a quiet
// step can never jump over the dense ticks around an event second.
constexpr int QuietStepTicks = 38;
// Now and then the thread is busy for a second or more; only where no event second lies
// within reach, so that the calendar still says what must happen (the scripted days put
// busy spells over event seconds on purpose).
constexpr int BusyOneIn = 5000;
constexpr int BusySafeS = 3;
static_assert(QuietStepTicks * TickMs / 1000 < DenseMarginS);

// Sets TZ for the guard's lifetime; the C library and with it QDateTime's local time
// follow at once.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char *zone)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

struct DayCounts
{
    int alarmTriggered = 0;
    int hour = 0;
    int halfHour = 0;
    int alarmPlays = 0;
    int hourPlays = 0;
    int halfHourPlays = 0;
    int windows = 0;
    // The settings in force when the day began, for the days without a scripted change.
    bool alarmOn = false;
    bool dayActive = false;
    bool silent = false;
    int repeat = 0;
    int alarmSecondOfDay = -1;
    bool recorded = false;
};

enum class Answering { None, Alarm, Hour, HalfHour };

class YearSimulation;

// The sound server: every play blocks the thread for SoundMs of simulated time; when it
// returns, PlayWaveFile lets pending events run, and the control's timer, overdue by
// then, fires once.
class CountingSound final : public SoundOutput
{
public:
    explicit CountingSound(YearSimulation &sim) : m_sim(sim) {}
    bool playFile(const QString &path) override;

private:
    YearSimulation &m_sim;
};

// The alarm message window: open from showModal until the user's Ok; the control keeps
// ticking meanwhile, as it does under a modal window.
class CountingWindow final : public AlarmWindow
{
public:
    explicit CountingWindow(YearSimulation &sim) : m_sim(sim) {}
    bool isLoaded() const override { return m_loaded; }
    void showModal() override;

private:
    YearSimulation &m_sim;
    bool m_loaded = false;
};

class YearSimulation
{
public:
    struct Action
    {
        qint64 atMs; // local wall time at which the user does it
        std::function<void(YearSimulation &)> run;
    };

    explicit YearSimulation(bool everyTick)
        : m_everyTick(everyTick)
        , m_start(QDateTime(QDate(Year, 1, 1), QTime(0, 0)))
        , m_end(QDateTime(QDate(Year + 1, 1, 1), QTime(0, 0)))
        , m_clock(m_start)
        , m_wallOffsetMs(m_start.toMSecsSinceEpoch())
        , m_sound(*this)
        , m_window(*this)
    {
    }

    // The main window's start-up as far as the clock is concerned.
    // The answers are connected first: switching the clock on already ticks, at 00:00:00,
    // and raises Hour.
    void startUp()
    {
        quartzel::Quartzel &c = m_control;
        m_timer = c.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(m_timer);
        QObject::connect(&c, &quartzel::Quartzel::AlarmTriggered, [this] {
            answering(Answering::Alarm, [] { answerAlarmTriggered(); });
        });
        QObject::connect(&c, &quartzel::Quartzel::Hour, [this] {
            answering(Answering::Hour, [] { answerHour(); });
        });
        QObject::connect(&c, &quartzel::Quartzel::HalfHour, [this] {
            answering(Answering::HalfHour, [] { answerHalfHour(); });
        });
        c.setStyle(quartzel::ecLong);
        c.setFlash(quartzel::FlagTrue);
        c.setEnabledOnlyRuntime(quartzel::FlagTrue);
        c.setEnabled(quartzel::FlagTrue);
        applySettingsToClock();
    }

    // The settings command after the dialog's Ok: alarm time, switch and format to the clock.
    void applySettingsToClock()
    {
        m_control.setAlarmTime(AlarmTimeText());
        m_control.setAlarmEnabled(Settings.AlarmEnabled);
        m_control.setTimeFormat(ClockTimeFormat());
    }

    void schedule(const QDate &date, const QTime &time, std::function<void(YearSimulation &)> run)
    {
        m_actions.push_back({QDateTime(date, time).toMSecsSinceEpoch(), std::move(run)});
    }

    // The user sets the system clock by delta; the timer runs on monotonic time and does
    // not notice.
    void moveWallClock(qint64 deltaMs) { m_wallOffsetMs += deltaMs; }
    // The thread is busy: nothing runs for this long.
    void busy(qint64 ms) { m_monoMs += ms; }

    void runYear()
    {
        std::sort(m_actions.begin(), m_actions.end(),
                  [](const Action &a, const Action &b) { return a.atMs < b.atMs; });
        syncClock();
        while (wallMs() < m_end.toMSecsSinceEpoch())
            step();
    }

    // Ticks on for a stretch of monotonic time (inside a handler that runs the event loop).
    void runFor(qint64 ms)
    {
        const qint64 until = m_monoMs + ms;
        while (m_monoMs < until)
            step(true);
    }

    // One overdue timer firing, as the event loop does when a blocking call returns.
    void overdueTick()
    {
        fireTick();
    }

    const DayCounts &day(const QDate &date) const { return m_days.at(date.dayOfYear()); }
    qint64 ticks() const { return m_ticks; }
    int busySpells() const { return m_busySpells; }
    quartzel::Quartzel &control() { return m_control; }
    CountingSound &sound() { return m_sound; }
    CountingWindow &window() { return m_window; }

    void countPlay()
    {
        DayCounts &d = today();
        switch (m_answering) {
        case Answering::Alarm: ++d.alarmPlays; break;
        case Answering::Hour: ++d.hourPlays; break;
        case Answering::HalfHour: ++d.halfHourPlays; break;
        case Answering::None: QFAIL("a sound was played outside an answer to the clock"); break;
        }
        busy(SoundMs);
    }
    void countWindow() { ++today().windows; }

private:
    qint64 wallMs() const { return m_monoMs + m_wallOffsetMs; }

    void syncClock() { m_clock.set(QDateTime::fromMSecsSinceEpoch(wallMs())); }

    DayCounts &today()
    {
        const QDate d = m_clock.now().date();
        return d.year() == Year ? m_days[d.dayOfYear()] : m_outside;
    }

    template<typename F>
    void answering(Answering what, F &&answer)
    {
        DayCounts &d = today();
        switch (what) {
        case Answering::Alarm: ++d.alarmTriggered; break;
        case Answering::Hour: ++d.hour; break;
        case Answering::HalfHour: ++d.halfHour; break;
        case Answering::None: break;
        }
        const Answering outer = m_answering;
        m_answering = what;
        answer();
        m_answering = outer;
    }

    // Distance in seconds from the local time to the nearest second at which the clock
    // or the user can make something happen.
    int quietness(const QDateTime &local) const
    {
        const int s = local.time().msecsSinceStartOfDay() / 1000;
        const int inHalf = s % 1800;
        int distance = std::min(inHalf, 1800 - inHalf);
        const int alarm = Settings.AlarmHour * 3600 + Settings.AlarmMinute * 60 + Settings.AlarmSecond;
        const int toAlarm = std::abs(s - alarm);
        distance = std::min({distance, toAlarm, 86400 - toAlarm});
        if (m_next < m_actions.size()) {
            const qint64 toAction = (m_actions[m_next].atMs - wallMs()) / 1000;
            distance = int(std::min<qint64>(distance, std::max<qint64>(toAction, 0)));
        }
        // For a while after an action (a clock jump above all) every tick runs.
        if (m_monoMs - m_lastActionMono < 180000)
            distance = 0;
        return distance;
    }

    void step(bool nested = false)
    {
        // The timer's next expiry on its 500 ms grid, late by up to 400 ms; when the thread
        // was blocked past it, the overdue timer fires as soon as the thread is free.
        syncClock();
        qint64 due = m_nextSlot;
        if (!m_everyTick && !nested && quietness(m_clock.now()) > DenseMarginS)
            due += (QuietStepTicks - 1) * TickMs;
        const qint64 late = std::uniform_int_distribution<qint64>(0, MaxLateMs)(m_rng);
        m_monoMs = std::max(m_monoMs, due + late);
        if (std::uniform_int_distribution<int>(1, BusyOneIn)(m_rng) == 1) {
            syncClock();
            if (quietness(m_clock.now()) > BusySafeS) {
                busy(std::uniform_int_distribution<qint64>(1000, 1000 + MaxLateMs)(m_rng));
                ++m_busySpells;
            }
        }
        syncClock();

        while (m_next < m_actions.size() && wallMs() >= m_actions[m_next].atMs) {
            const Action &a = m_actions[m_next++];
            a.run(*this);
            m_lastActionMono = m_monoMs;
            syncClock();
        }

        recordDayStart();
        // The main window's tick hands the alarm time and switch to the clock; its own
        // timer runs beside the control's, so it does so every half second as well.
        m_control.setAlarmTime(AlarmTimeText());
        m_control.setAlarmEnabled(Settings.AlarmEnabled);
        fireTick();
    }

    void fireTick()
    {
        syncClock();
        m_nextSlot = (m_monoMs / TickMs + 1) * TickMs;
        if (!m_timer->isActive())
            return;
        QTimerEvent ev(m_timer->timerId());
        QCoreApplication::sendEvent(m_timer, &ev);
        ++m_ticks;
    }

    void recordDayStart()
    {
        const QDate d = m_clock.now().date();
        if (d == m_lastDay || d.year() != Year)
            return;
        m_lastDay = d;
        DayCounts &c = m_days[d.dayOfYear()];
        if (c.recorded)
            return; // a day seen again after the clock was set back keeps its first record
        c.recorded = true;
        c.alarmOn = Settings.AlarmEnabled == quartzel::FlagTrue;
        c.dayActive = AlarmIsArmed(Settings) == quartzel::FlagTrue
            && std::array{Settings.AlarmSunday, Settings.AlarmMonday, Settings.AlarmTuesday,
                          Settings.AlarmWednesday, Settings.AlarmThursday, Settings.AlarmFriday,
                          Settings.AlarmSaturday}[dayOfWeek(d) - 1] == quartzel::FlagTrue;
        c.silent = Settings.AlarmSilent != quartzel::FlagFalse;
        c.repeat = Settings.AlarmRepeat;
        c.alarmSecondOfDay = Settings.AlarmHour * 3600 + Settings.AlarmMinute * 60 + Settings.AlarmSecond;
    }

    bool m_everyTick;
    QDateTime m_start;
    QDateTime m_end;
    quartzel::ManualClock m_clock;
    quartzel::ScopedClockSource m_clockScope{&m_clock};
    quartzel::Quartzel m_control;
    QTimer *m_timer = nullptr;
    qint64 m_monoMs = 0;
    qint64 m_nextSlot = 0;
    qint64 m_wallOffsetMs;
    qint64 m_lastActionMono = -3600000;
    std::mt19937_64 m_rng{20260101};
    std::vector<Action> m_actions;
    std::size_t m_next = 0;
    std::array<DayCounts, 367> m_days{};
    DayCounts m_outside;
    QDate m_lastDay;
    qint64 m_ticks = 0;
    int m_busySpells = 0;
    Answering m_answering = Answering::None;
    CountingSound m_sound;
    CountingWindow m_window;
};

bool CountingSound::playFile(const QString &)
{
    m_sim.countPlay();
    // PlayWaveFile lets pending events run after the play; by then the control's timer
    // is overdue and fires there.
    QMetaObject::invokeMethod(qApp, [this] { m_sim.overdueTick(); }, Qt::QueuedConnection);
    return true;
}

void CountingWindow::showModal()
{
    m_sim.countWindow();
    m_loaded = true;
    m_sim.runFor(AnswerMs);
    m_loaded = false;
}

} // namespace

class tst_SimulatedYear : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ordinaryDays();
    void scriptedDays_data();
    void scriptedDays();
    void yearTotals();

private:
    void runTheYear();

    std::unique_ptr<ScopedTimeZone> m_zone;
    std::unique_ptr<test::ScopedSettings> m_settings;
    std::unique_ptr<test::ScopedProgramFolder> m_folder;
    std::unique_ptr<testing::ScopedSettingsStore> m_store;
    std::unique_ptr<YearSimulation> m_sim;
    std::unique_ptr<test::ScopedAlarmWindow> m_windowScope;
    std::unique_ptr<ScopedSoundOutput> m_soundScope;
    std::vector<QDate> m_scripted;
    qint64 m_elapsedMs = 0;
};

void tst_SimulatedYear::initTestCase()
{
    m_zone = std::make_unique<ScopedTimeZone>("Europe/Berlin");
    QCOMPARE(QDateTime(QDate(Year, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200);
    QCOMPARE(QDateTime(QDate(Year, 1, 1), QTime(12, 0)).offsetFromUtc(), 3600);
    m_settings = std::make_unique<test::ScopedSettings>();
    m_folder = std::make_unique<test::ScopedProgramFolder>();
    QVERIFY(m_folder->ready());
    m_store = std::make_unique<testing::ScopedSettingsStore>();
    runTheYear();
}

void tst_SimulatedYear::cleanupTestCase()
{
    m_soundScope.reset();
    m_windowScope.reset();
    m_sim.reset();
    m_store.reset();
    m_folder.reset();
    m_settings.reset();
    m_zone.reset();
}

// The user's year. Each scripted day is checked by its own row below.
void tst_SimulatedYear::runTheYear()
{
    LoadSettings(); // empty store: the defaults, alarm 08:00:00 Monday to Friday
    m_sim = std::make_unique<YearSimulation>(qEnvironmentVariableIntValue("BELVANE_YEAR_EVERY_TICK") != 0);
    m_soundScope = std::make_unique<ScopedSoundOutput>(&m_sim->sound());
    m_windowScope = std::make_unique<test::ScopedAlarmWindow>(&m_sim->window());
    m_sim->startUp();
    YearSimulation &sim = *m_sim;
    auto on = [&](QDate date, QTime time, std::function<void(YearSimulation &)> run) {
        sim.schedule(date, time, std::move(run));
        if (m_scripted.empty() || m_scripted.back() != date)
            m_scripted.push_back(date);
    };
    auto viaDialog = [](std::function<void()> change) {
        return [change](YearSimulation &s) {
            change();
            SettingsChanged = quartzel::FlagTrue;
            s.applySettingsToClock();
        };
    };
    auto toggle = [](YearSimulation &) {
        Settings.AlarmEnabled = Settings.AlarmEnabled == quartzel::FlagTrue ? quartzel::FlagFalse
                                                                            : quartzel::FlagTrue;
    };

    // Mon 2 Feb: the alarm moves to 06:45:30, plays three times, and both chimes get a sound.
    on(QDate(Year, 2, 2), QTime(12, 0), viaDialog([] {
           Settings.AlarmHour = 6;
           Settings.AlarmMinute = 45;
           Settings.AlarmSecond = 30;
           Settings.AlarmRepeat = 3;
           Settings.HourSound = QStringLiteral("/usr/share/sounds/hour.wav");
           Settings.HalfHourSound = QStringLiteral("/usr/share/sounds/halfhour.wav");
       }));
    // Sat 14 Feb to Sun 22 Feb: the alarm switched off from the menu for a week's holiday.
    on(QDate(Year, 2, 14), QTime(10, 0), toggle);
    on(QDate(Year, 2, 22), QTime(20, 0), toggle);
    // Tue 10 Mar: off at 06:00 and on again at 06:30, before the alarm's second.
    on(QDate(Year, 3, 10), QTime(6, 0), toggle);
    on(QDate(Year, 3, 10), QTime(6, 30), toggle);
    // Sat 28 Mar: alarm at 02:30:00 on Sundays too; Sun 29 Mar the clocks go forward from
    // 02:00 to 03:00, so 02:30 never comes. Back to 06:45:30 weekdays at noon.
    on(QDate(Year, 3, 28), QTime(12, 0), viaDialog([] {
           Settings.AlarmHour = 2;
           Settings.AlarmMinute = 30;
           Settings.AlarmSecond = 0;
           Settings.AlarmSunday = quartzel::FlagTrue;
       }));
    on(QDate(Year, 3, 29), QTime(12, 0), viaDialog([] {
           Settings.AlarmHour = 6;
           Settings.AlarmMinute = 45;
           Settings.AlarmSecond = 30;
           Settings.AlarmSunday = quartzel::FlagFalse;
       }));
    // Wed 15 Apr 10:15: the user sets the clock back to 06:40.
    on(QDate(Year, 4, 15), QTime(10, 15), [](YearSimulation &s) {
        s.moveWallClock(-(3 * 3600 + 35 * 60) * 1000LL);
    });
    // Wed 20 May 06:40: the clock is set forward to 07:50, over the alarm and 07:00.
    on(QDate(Year, 5, 20), QTime(6, 40), [](YearSimulation &s) { s.moveWallClock(70 * 60 * 1000LL); });
    // Mon 1 Jun: 24-hour clock and a silent alarm.
    on(QDate(Year, 6, 1), QTime(12, 0), viaDialog([] {
           Settings.TimeFormat = QStringLiteral("hh:mm:ss");
           Settings.AlarmSilent = quartzel::FlagTrue;
       }));
    // Wed 1 Jul: sound again, once, and Saturdays too.
    on(QDate(Year, 7, 1), QTime(12, 0), viaDialog([] {
           Settings.AlarmSilent = quartzel::FlagFalse;
           Settings.AlarmRepeat = 1;
           Settings.AlarmSaturday = quartzel::FlagTrue;
       }));
    // Wed 12 Aug: the thread is busy over three event seconds. 06:45:29 + 1 s and
    // 15:59:59 + 1 s end inside the event's second; 13:59:59 + 2 s ends after it.
    on(QDate(Year, 8, 12), QTime(6, 45, 29), [](YearSimulation &s) { s.busy(1000); });
    on(QDate(Year, 8, 12), QTime(13, 59, 59), [](YearSimulation &s) { s.busy(2000); });
    on(QDate(Year, 8, 12), QTime(15, 59, 59), [](YearSimulation &s) { s.busy(1000); });
    // Tue 1 Sep to Mon 7 Sep: the alarm on the full hour, 07:00:00.
    on(QDate(Year, 9, 1), QTime(12, 0), viaDialog([] {
           Settings.AlarmHour = 7;
           Settings.AlarmMinute = 0;
           Settings.AlarmSecond = 0;
       }));
    on(QDate(Year, 9, 7), QTime(12, 0), viaDialog([] {
           Settings.AlarmHour = 6;
           Settings.AlarmMinute = 45;
           Settings.AlarmSecond = 30;
       }));
    // Sat 24 Oct: alarm at 02:30:00 on Sundays; Sun 25 Oct the clocks go back from 03:00
    // to 02:00, so 02:30 comes twice. Back to 06:45:30 at noon.
    on(QDate(Year, 10, 24), QTime(12, 0), viaDialog([] {
           Settings.AlarmHour = 2;
           Settings.AlarmMinute = 30;
           Settings.AlarmSecond = 0;
           Settings.AlarmSunday = quartzel::FlagTrue;
       }));
    on(QDate(Year, 10, 25), QTime(12, 0), viaDialog([] {
           Settings.AlarmHour = 6;
           Settings.AlarmMinute = 45;
           Settings.AlarmSecond = 30;
           Settings.AlarmSunday = quartzel::FlagFalse;
       }));
    // Sun 1 Nov: saved. Sun 15 Nov: the alarm moved to 09:00:00 without saving. Tue 1 Dec:
    // "Read Settings" brings the saved 06:45:30 back.
    on(QDate(Year, 11, 1), QTime(12, 0), [](YearSimulation &) { QVERIFY(SaveSettings()); });
    on(QDate(Year, 11, 15), QTime(12, 0), viaDialog([] {
           Settings.AlarmHour = 9;
           Settings.AlarmMinute = 0;
           Settings.AlarmSecond = 0;
       }));
    on(QDate(Year, 12, 1), QTime(12, 0), [](YearSimulation &) { LoadSettings(); });

    QElapsedTimer elapsed;
    elapsed.start();
    sim.runYear();
    m_elapsedMs = elapsed.elapsed();
}

// A day without a scripted change: 24 full and 24 half hours, each chimed once; the alarm
// exactly once on an active day while it is switched on, with its sound played the
// repeat count (none when silent) before its window opens.
void tst_SimulatedYear::ordinaryDays()
{
    int checked = 0;
    for (QDate d(Year, 1, 1); d.year() == Year; d = d.addDays(1)) {
        if (std::find(m_scripted.begin(), m_scripted.end(), d) != m_scripted.end())
            continue;
        const DayCounts &c = m_sim->day(d);
        // AlarmTriggered comes every day the alarm is switched on; the dispatch answers it
        // only on the active days.
        const int triggered = c.alarmOn ? 1 : 0;
        const int alarms = c.alarmOn && c.dayActive ? 1 : 0;
        // An alarm on a full or half hour takes longer than that second to answer, and the
        // clock keeps ticking under the window: the later tick decides the chime, which
        // is then not raised.
        const bool alarmOnHour = alarms && c.alarmSecondOfDay % 3600 == 0;
        const bool alarmOnHalf = alarms && c.alarmSecondOfDay % 1800 == 0 && !alarmOnHour;
        const QByteArray where = QStringLiteral("%1: triggered %2 windows %3 plays %4 hour %5/%6 half %7/%8")
                                     .arg(d.toString(Qt::ISODate)).arg(c.alarmTriggered).arg(c.windows)
                                     .arg(c.alarmPlays).arg(c.hour).arg(c.hourPlays).arg(c.halfHour)
                                     .arg(c.halfHourPlays).toLatin1();
        QVERIFY2(c.hour == 24 - alarmOnHour, where);
        QVERIFY2(c.halfHour == 24 - alarmOnHalf, where);
        QVERIFY2(c.hourPlays == c.hour, where);
        QVERIFY2(c.halfHourPlays == c.halfHour, where);
        QVERIFY2(c.alarmTriggered == triggered, where);
        QVERIFY2(c.windows == alarms, where);
        QVERIFY2(c.alarmPlays == (c.silent ? 0 : alarms * c.repeat), where);
        ++checked;
    }
    QCOMPARE(checked, 365 - int(m_scripted.size()));
}

void tst_SimulatedYear::scriptedDays_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("alarmTriggered");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("alarmPlays");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("halfHour");

    // The 08:00:00 alarm of January rings on the full hour: its own chime is lost (see
    // ordinaryDays). From noon on 2 Feb the alarm is 06:45:30 and plays three times.
    QTest::newRow("Mon 2 Feb, alarm moved at noon after ringing at 08:00")
        << QDate(Year, 2, 2) << 1 << 1 << 1 << 23 << 24;
    QTest::newRow("Sat 14 Feb, switched off on a Saturday") << QDate(Year, 2, 14) << 1 << 0 << 0 << 24 << 24;
    QTest::newRow("Sun 22 Feb, switched on again on a Sunday") << QDate(Year, 2, 22) << 0 << 0 << 0 << 24 << 24;
    QTest::newRow("Tue 10 Mar, off and on again before the alarm")
        << QDate(Year, 3, 10) << 1 << 1 << 3 << 24 << 24;
    QTest::newRow("Sat 28 Mar, alarm moved to 02:30 on Sundays") << QDate(Year, 3, 28) << 1 << 0 << 0 << 24 << 24;
    QTest::newRow("Sun 29 Mar, clocks forward: no 02:00, no 02:30, no alarm")
        << QDate(Year, 3, 29) << 0 << 0 << 0 << 23 << 23;
    QTest::newRow("Wed 15 Apr, clock set back from 10:15 to 06:40: alarm and 7 chimes again")
        << QDate(Year, 4, 15) << 2 << 2 << 6 << 28 << 27;
    QTest::newRow("Wed 20 May, clock set forward from 06:40 to 07:50: alarm and 07:00, 07:30 skipped")
        << QDate(Year, 5, 20) << 0 << 0 << 0 << 23 << 23;
    QTest::newRow("Mon 1 Jun, silent from noon (alarm rang with sound in the morning)")
        << QDate(Year, 6, 1) << 1 << 1 << 3 << 24 << 24;
    QTest::newRow("Wed 1 Jul, sound again from noon (alarm was silent in the morning)")
        << QDate(Year, 7, 1) << 1 << 1 << 0 << 24 << 24;
    QTest::newRow("Wed 12 Aug, busy over 06:45:30 and 16:00:00 but back within the second, past 14:00:00")
        << QDate(Year, 8, 12) << 1 << 1 << 1 << 23 << 24;
    QTest::newRow("Tue 1 Sep, alarm moved to 07:00:00 at noon") << QDate(Year, 9, 1) << 1 << 1 << 1 << 24 << 24;
    QTest::newRow("Mon 7 Sep, alarm at 07:00:00 swallows its chime, moved back at noon")
        << QDate(Year, 9, 7) << 1 << 1 << 1 << 23 << 24;
    QTest::newRow("Sat 24 Oct, alarm moved to 02:30 on Sundays") << QDate(Year, 10, 24) << 1 << 1 << 1 << 24 << 24;
    // The clock raises the alarm in both 02:30s; the alarm goes off in the first only, and
    // the second 02:30 gets its chime.
    QTest::newRow("Sun 25 Oct, clocks back: 02:00 and 02:30 twice, the alarm once, swallowing the first 02:30 chime")
        << QDate(Year, 10, 25) << 2 << 1 << 1 << 25 << 25 - 1;
    QTest::newRow("Sun 1 Nov, settings saved") << QDate(Year, 11, 1) << 1 << 0 << 0 << 24 << 24;
    QTest::newRow("Sun 15 Nov, alarm moved to 09:00 on a Sunday") << QDate(Year, 11, 15) << 1 << 0 << 0 << 24 << 24;
    QTest::newRow("Tue 1 Dec, Read Settings at noon after the 09:00 alarm")
        << QDate(Year, 12, 1) << 1 << 1 << 1 << 23 << 24;
}

void tst_SimulatedYear::scriptedDays()
{
    QFETCH(QDate, date);
    QFETCH(int, alarmTriggered);
    QFETCH(int, windows);
    QFETCH(int, alarmPlays);
    QFETCH(int, hour);
    QFETCH(int, halfHour);
    QVERIFY2(std::find(m_scripted.begin(), m_scripted.end(), date) != m_scripted.end(),
             "the row names a day the script does not touch");
    const DayCounts &c = m_sim->day(date);
    QCOMPARE(c.alarmTriggered, alarmTriggered);
    QCOMPARE(c.windows, windows);
    QCOMPARE(c.alarmPlays, alarmPlays);
    QCOMPARE(c.hour, hour);
    QCOMPARE(c.halfHour, halfHour);
    QCOMPARE(c.hourPlays, c.hour);
    QCOMPARE(c.halfHourPlays, c.halfHour);
}

void tst_SimulatedYear::yearTotals()
{
    DayCounts total;
    for (QDate d(Year, 1, 1); d.year() == Year; d = d.addDays(1)) {
        const DayCounts &c = m_sim->day(d);
        total.alarmTriggered += c.alarmTriggered;
        total.windows += c.windows;
        total.alarmPlays += c.alarmPlays;
        total.hour += c.hour;
        total.halfHour += c.halfHour;
        total.hourPlays += c.hourPlays;
        total.halfHourPlays += c.halfHourPlays;
    }
    qInfo("year %d in Europe/Berlin: %lld ticks, %d busy spells, in %lld ms; AlarmTriggered %d, alarm windows %d, "
          "alarm plays %d, Hour %d (played %d), HalfHour %d (played %d)",
          Year, m_sim->ticks(), m_sim->busySpells(), m_elapsedMs, total.alarmTriggered, total.windows, total.alarmPlays,
          total.hour, total.hourPlays, total.halfHour, total.halfHourPlays);
    QCOMPARE(total.hourPlays, total.hour);
    QCOMPARE(total.halfHourPlays, total.halfHour);
}

QTEST_MAIN(tst_SimulatedYear)
#include "tst_simulatedyear.moc"
