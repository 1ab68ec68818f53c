// A year of the alarm clock in Europe/Berlin, 2026, run through the clock seam and the
// real main window: its Quartzel control ticking through its own timer, its queued
// answers in the AlarmModule, the sound player, the alarm message window (answered with
// its Ok), the settings dialog, and the session's check for alarms that no tick saw (the
// monotonic and boot-time clocks move with the simulation; no bus). A user changes settings in the dialog, switches the
// alarm off and on from the menu, saves and reads the settings, sets the system clock
// back and forward and keeps the thread busy now and then. Only the sound output is a
// stand-in: it counts, and its plays take their length of simulated time while the clock
// goes on ticking. Every day's counts are then checked against the calendar.
//
// Ticks come every 500 ms of monotonic time, each late by 0..400 ms. Near every second at
// which something can happen (each full and half hour, the alarm second, each scheduled
// action) and while a sound plays or the alarm window is open, every tick runs; in the
// quiet stretches between them the simulation lets the timer fire about every 19 s
// instead, which keeps the year well under a minute. Set BELVANE_YEAR_EVERY_TICK=1 to run
// all 63 million ticks instead (many minutes).
//
// The same year runs first with the main window hidden in the tray: the clock and the main
// window then tick only when they plan to (each minute, the alarm's second; every half
// second while an alarm goes on), and each of their timers is delivered at its own
// planned time, late by 0..400 ms; set by hand or after a suspend, the wall clock tells
// them so, as the system does. Its days must count the same events as the shown year's.

#include "alarm/alarmmodule.h"
#include "common/programfolder.h"
#include "session/desktopsession.h"
#include "session/elapsedclocks.h"
#include "program/programsession.h"
#include "settings/alarmsettings.h"
#include "settings/programsettings.h"
#include "settingstestsupport.h"
#include "support/environment.h"
#include "sound/soundoutput.h"
#include "sound/soundplayer.h"
#include "tray/trayicon.h"
#include "windows/frmdisplayalarmmessage.h"
#include "windows/frmmain.h"
#include "windows/frmsettings.h"
#include "windows/soundfilechooser.h"
#include "testpaths.h"

#include <quartzel/clock.h>
#include <quartzel/quartzel.h>
#include <quartzel/tickschedule.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

#include <array>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <vector>

using namespace belvane;

namespace {

constexpr int Year = 2026;
constexpr qint64 TickMs = 500;
constexpr qint64 MaxLateMs = 400;
// How long a play of a wave file lasts, unless it is the long chime below.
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

// The chimes the user picks in the dialog; the sound output only pretends to play them.
const QString HourWave = QStringLiteral("/usr/share/sounds/hour.wav");
const QString HalfHourWave = QStringLiteral("/usr/share/sounds/halfhour.wav");
// An hour chime twice as long as the rest, for the day the alarm falls into it.
const QString LongHourWave = QStringLiteral("/usr/share/sounds/long-hour.wav");
constexpr qint64 LongChimeMs = 6000;

qint64 lengthOf(const QString &path)
{
    return path == LongHourWave ? LongChimeMs : SoundMs;
}

// The offscreen platform cannot raise a window and says so each time the alarm window
// comes to the front, some three hundred times a year; that tells nothing about the
// program, so it is kept out of the log.
QtMessageHandler previousMessageHandler = nullptr;
void withoutRaiseNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    previousMessageHandler(type, context, message);
}

enum class Sound { Alarm, Hour, HalfHour };

struct Play
{
    Sound sound;
    qint64 startMono;
    qint64 endMono;
    QTime start;
};

struct DayCounts
{
    // The clock's events.
    int alarmTriggered = 0;
    int hour = 0;
    int halfHour = 0;
    // What was heard and seen.
    int alarmPlays = 0;
    int hourPlays = 0;
    int halfHourPlays = 0;
    int windows = 0;
    // Alarms that went off a second or more after their due second, and missed-alarm notes.
    int late = 0;
    int missed = 0;
    std::vector<Play> plays;
    qint64 lastWindowMono = -1;
    QTime lastWindowAt;
    QString lastWindowMessage;
    // The settings in force when the day began, for the days without a scripted change.
    bool alarmOn = false;
    bool dayActive = false;
    bool silent = false;
    int repeat = 0;
    int alarmSecondOfDay = -1;
    bool recorded = false;
};

// What the user does in the settings dialog before pressing Ok.
struct DialogEdit
{
    std::optional<QTime> alarmTime;
    std::optional<int> repeat;
    std::optional<bool> silent;
    std::optional<bool> sunday;
    std::optional<bool> saturday;
    std::optional<bool> twentyFourHour;
    std::optional<QString> hourSound;
    std::optional<QString> halfHourSound;

    DialogEdit &time(QTime t) { alarmTime = t; return *this; }
    DialogEdit &repeats(int n) { repeat = n; return *this; }
    DialogEdit &silentAlarm(bool on) { silent = on; return *this; }
    DialogEdit &onSunday(bool on) { sunday = on; return *this; }
    DialogEdit &onSaturday(bool on) { saturday = on; return *this; }
    DialogEdit &twentyFourHourClock() { twentyFourHour = true; return *this; }
    DialogEdit &hourChime(const QString &path) { hourSound = path; return *this; }
    DialogEdit &halfHourChime(const QString &path) { halfHourSound = path; return *this; }
};

class YearSimulation;

// The monotonic clock is the simulation's; the boot-time clock runs on through a suspend.
class SimulatedElapsedClocks final : public ElapsedClocks
{
public:
    SimulatedElapsedClocks(const qint64 &mono, const qint64 &slept) : m_mono(mono), m_slept(slept) {}
    qint64 monotonicMs() const override { return m_mono; }
    qint64 boottimeMs() const override { return m_mono + m_slept; }

private:
    const qint64 &m_mono;
    const qint64 &m_slept;
};

// The sound server: a play runs on the asking thread (playsOnSoundThread() is false) and
// lasts its length of simulated time, during which the simulation goes on ticking; the
// player's end of the sound follows, queued, when the play returns.
class CountingSound final : public SoundOutput
{
public:
    explicit CountingSound(YearSimulation &sim) : m_sim(sim) {}
    bool playFile(const QString &path, const std::atomic<bool> &stop) override;
    bool playsOnSoundThread() const override { return false; }

private:
    YearSimulation &m_sim;
};

// The file dialog behind the settings dialog's Browse buttons.
struct AnsweringChooser final : SoundFileChooser
{
    QString answer;
    std::optional<QString> chooseFile(QWidget *, const FileOpenRequest &) override { return answer; }
};

// Sees the alarm message window open.
class ShowWatch final : public QObject
{
public:
    explicit ShowWatch(std::function<void()> shown) : m_shown(std::move(shown)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_shown();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_shown;
};

class YearSimulation
{
public:
    struct Action
    {
        qint64 atMs; // local wall time at which the user does it
        std::function<void(YearSimulation &)> run;
    };

    YearSimulation(bool everyTick, bool hidden, const QString &bells)
        : m_everyTick(everyTick)
        , m_hidden(hidden)
        , m_bells(bells)
        // A minute before the year: the clock's first tick, run while the window builds
        // it, comes before the program answers its events, and must not be midnight.
        , m_start(QDateTime(QDate(Year - 1, 12, 31), QTime(23, 59)))
        , m_end(QDateTime(QDate(Year + 1, 1, 1), QTime(0, 0)))
        , m_clock(m_start)
        , m_wallOffsetMs(m_start.toMSecsSinceEpoch())
        , m_sound(*this)
        , m_windowWatch([this] { windowShown(); })
    {
    }

    // The program's start-up: the main window built and loaded.
    void startUp()
    {
        m_main = std::make_unique<frmMain>(m_settings, m_tray, m_player);
        quartzel::Quartzel *c = m_main->clock();
        m_timer = c->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(m_timer);
        m_dateTimer = m_main->clockTimer();
        QVERIFY(m_dateTimer);
        // Hidden, each ticker's timer is delivered when it planned it.
        const std::array<QTimer *, 2> tickerTimers{m_timer, m_dateTimer};
        for (std::size_t i = 0; i < tickerTimers.size(); ++i) {
            auto *ticker = qobject_cast<quartzel::HalfSecondTicker *>(tickerTimers[i]->parent());
            QVERIFY(ticker);
            QObject::connect(ticker, &quartzel::HalfSecondTicker::scheduled,
                             [this, i](int ms) { m_tickerDue[i] = m_monoMs + ms; });
        }
        // The clock's events as it raises them; the program answers them after the tick.
        QObject::connect(c, &quartzel::Quartzel::AlarmTriggered, [this] { ++today().alarmTriggered; });
        QObject::connect(c, &quartzel::Quartzel::Hour, [this] { ++today().hour; });
        QObject::connect(c, &quartzel::Quartzel::HalfHour, [this] { ++today().halfHour; });
        m_main->load();
        if (m_hidden)
            m_main->hide();
        m_window = m_main->alarmWindow();
        QVERIFY(m_window);
        m_window->installEventFilter(&m_windowWatch);
        m_windowTimers = {m_window->Timer1, m_window->Timer2};
        // The session without a bus: the gap check fed from the main window's tick.
        m_session = std::make_unique<DesktopSession>(nullptr, QDBusConnection(QString()),
                                                     QDBusConnection(QString()));
        m_program = std::make_unique<ProgramSession>(*m_main, *m_session);
        QObject::connect(m_main->alarmModule(), &AlarmModule::alarmWentOff, [this] {
            if (m_main->alarmModule()->lateMs() >= 1000)
                ++today().late;
        });
        QObject::connect(m_session.get(), &DesktopSession::missedAlarm, [this] { ++today().missed; });
        deliverQueued();
    }

    void shutDown()
    {
        m_program.reset();
        m_session.reset();
        m_main.reset();
    }

    void schedule(const QDate &date, const QTime &time, std::function<void(YearSimulation &)> run)
    {
        m_actions.push_back({QDateTime(date, time).toMSecsSinceEpoch(), std::move(run)});
    }

    // The user sets the system clock by delta; the timers run on monotonic time and do
    // not notice, but the system tells the program.
    void moveWallClock(qint64 deltaMs)
    {
        m_wallOffsetMs += deltaMs;
        syncClock();
        quartzel::announceWallClockChange();
    }
    // The thread is busy: nothing runs for this long.
    void busy(qint64 ms) { m_monoMs += ms; }
    // The machine sleeps this long: the wall and boot-time clocks run on, the monotonic
    // clock and with it every timer stand still.
    void suspend(qint64 ms)
    {
        m_wallOffsetMs += ms;
        m_sleptMs += ms;
        // The system's clock-set notice comes with the resume.
        syncClock();
        quartzel::announceWallClockChange();
    }
    // logind's word that the machine goes to sleep (true) or woke up (false).
    void prepareForSleep(bool goingToSleep) { m_session->prepareForSleep(goingToSleep); }

    // The main window's menu commands, by their object names.
    void menu(const char *action)
    {
        QAction *a = m_main->findChild<QAction *>(QLatin1String(action));
        QVERIFY2(a, action);
        a->trigger();
    }

    // The Options menu's Settings: the dialog, the user's changes, Ok.
    void settingsDialog(const DialogEdit &edit)
    {
        menu("ProgramSettings");
        auto *dialog = m_main->findChild<frmSettings *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        auto tick = [](QCheckBox *box, std::optional<bool> want) {
            if (want && box->isChecked() != *want)
                box->click();
        };
        if (edit.alarmTime)
            dialog->DTPicker1->setTime(*edit.alarmTime);
        if (edit.repeat)
            dialog->VScroll1->setValue(*edit.repeat);
        tick(dialog->SilentCheck, edit.silent);
        tick(dialog->SundayCheck, edit.sunday);
        tick(dialog->SaturdayCheck, edit.saturday);
        if (edit.twentyFourHour)
            (*edit.twentyFourHour ? dialog->TimeOption2 : dialog->TimeOption1)->click();
        if (edit.hourSound) {
            m_chooser.answer = *edit.hourSound;
            dialog->cmdHourBrowse->click();
        }
        if (edit.halfHourSound) {
            m_chooser.answer = *edit.halfHourSound;
            dialog->cmdHalfBrowse->click();
        }
        dialog->AcceptCommand->click();
        // The closed dialog deletes itself; the next command opens a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_main->findChild<frmSettings *>());
    }

    void runYear()
    {
        std::sort(m_actions.begin(), m_actions.end(),
                  [](const Action &a, const Action &b) { return a.atMs < b.atMs; });
        syncClock();
        for (quint64 n = 1; wallMs() < m_end.toMSecsSinceEpoch(); ++n) {
            step();
            // Now and then everything pending, painting included: the queue keeps the
            // slots of the events delivered one kind at a time until a full pass
            // clears them.
            if (n % 1024 == 0)
                QCoreApplication::sendPostedEvents();
        }
    }

    // A sound playing: the thread goes on ticking for its length, unless it is stopped.
    void play(const QString &path, const std::atomic<bool> &stop)
    {
        syncClock();
        const QDateTime now = m_clock.now();
        // The program answers the clock after its tick has returned.
        if (m_inClockTick)
            m_unexpected << QStringLiteral("%1 played inside the clock's tick at %2").arg(path, now.toString(Qt::ISODate));
        const AlarmSettings &s = m_settings.Settings();
        // The alarm's sound resolves to the program's bell; a chime plays in its minute,
        // the file the settings name for it.
        Sound sound;
        if (path == m_bells) {
            sound = Sound::Alarm;
        } else if (now.time().minute() == 0 && path == s.HourSound) {
            sound = Sound::Hour;
        } else if (now.time().minute() == 30 && path == s.HalfHourSound) {
            sound = Sound::HalfHour;
        } else {
            m_unexpected << QStringLiteral("%1 played at %2").arg(path, now.toString(Qt::ISODate));
            return;
        }
        DayCounts &day = today();
        const std::size_t index = day.plays.size();
        day.plays.push_back({sound, m_monoMs, -1, now.time()});
        switch (sound) {
        case Sound::Alarm: ++day.alarmPlays; break;
        case Sound::Hour: ++day.hourPlays; break;
        case Sound::HalfHour: ++day.halfHourPlays; break;
        }
        const qint64 until = m_monoMs + lengthOf(path);
        while (nextDue() < until && !stop)
            step(true);
        if (!stop)
            m_monoMs = std::max(m_monoMs, until);
        syncClock();
        day.plays[index].endMono = m_monoMs;
    }

    const DayCounts &day(const QDate &date) const { return m_days.at(date.dayOfYear()); }
    qint64 ticks() const { return m_ticks; }
    int busySpells() const { return m_busySpells; }
    const QStringList &unexpected() const { return m_unexpected; }
    ProgramSettings &settings() { return m_settings; }

private:
    qint64 wallMs() const { return m_monoMs + m_wallOffsetMs; }

    void syncClock() { m_clock.set(QDateTime::fromMSecsSinceEpoch(wallMs())); }

    DayCounts &today()
    {
        const QDate d = m_clock.now().date();
        return d.year() == Year ? m_days[d.dayOfYear()] : m_outside;
    }

    // The program's queued work: its answers to the clock and the player's ends of sound.
    // Painting is left pending; nobody looks at the screen.
    static void deliverQueued() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

    void windowShown()
    {
        DayCounts &d = today();
        if (m_inClockTick)
            m_unexpected << QStringLiteral("alarm window opened inside the clock's tick at %1")
                                .arg(m_clock.now().toString(Qt::ISODate));
        ++d.windows;
        d.lastWindowMono = m_monoMs;
        d.lastWindowAt = m_clock.now().time();
        d.lastWindowMessage = m_window->MessageLabel->text();
        m_answerAtMono = m_monoMs + AnswerMs;
    }

    // Distance in seconds from the local time to the nearest second at which the clock
    // or the user can make something happen; 0 while something is going on.
    int quietness(const QDateTime &local) const
    {
        if (m_player.isPlaying() || m_answerAtMono >= 0 || (m_window && m_window->isLoaded()))
            return 0;
        const AlarmSettings &settings = m_settings.Settings();
        const int s = local.time().msecsSinceStartOfDay() / 1000;
        const int inHalf = s % 1800;
        int distance = std::min(inHalf, 1800 - inHalf);
        const int alarm = settings.AlarmHour * 3600 + settings.AlarmMinute * 60 + settings.AlarmSecond;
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

    // Shown, the next expiry on the timers' 500 ms grid. Hidden, the earliest of the
    // tickers' planned ticks, the alarm window's timers on their grid while it is open, the
    // user's next action and answer.
    qint64 nextDue() const
    {
        if (!m_hidden)
            return m_nextSlot;
        qint64 due = std::numeric_limits<qint64>::max();
        if (m_timer->isActive())
            due = std::min(due, m_tickerDue[0]);
        if (m_dateTimer->isActive())
            due = std::min(due, m_tickerDue[1]);
        for (QTimer *t : m_windowTimers)
            if (t->isActive())
                due = std::min(due, m_nextSlot);
        if (m_next < m_actions.size())
            due = std::min(due, m_actions[m_next].atMs - m_wallOffsetMs);
        if (m_answerAtMono >= 0)
            due = std::min(due, m_answerAtMono);
        return due;
    }

    void step(bool nested = false)
    {
        // The timer's next expiry, late by up to 400 ms; when the thread was busy past it,
        // the overdue timer fires as soon as the thread is free.
        syncClock();
        qint64 due = nextDue();
        if (!m_hidden && !m_everyTick && !nested && quietness(m_clock.now()) > DenseMarginS)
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
        if (m_answerAtMono >= 0 && m_monoMs >= m_answerAtMono) {
            m_answerAtMono = -1;
            if (m_window->isLoaded())
                m_window->AcceptCommand->click();
        }

        recordDayStart();
        fireTick();
    }

    static void fire(QTimer *timer)
    {
        if (!timer->isActive())
            return;
        QTimerEvent ev(timer->timerId());
        QCoreApplication::sendEvent(timer, &ev);
    }

    void fireTick()
    {
        syncClock();
        const bool onGrid = !m_hidden || m_monoMs >= m_nextSlot;
        if (onGrid)
            m_nextSlot = (m_monoMs / TickMs + 1) * TickMs;
        if (!m_hidden || m_tickerDue[0] <= m_monoMs) {
            if (m_timer->isActive())
                ++m_ticks;
            const bool outerTick = m_inClockTick;
            m_inClockTick = true;
            fire(m_timer);
            m_inClockTick = outerTick;
        }
        if (!m_hidden || m_tickerDue[1] <= m_monoMs)
            fire(m_dateTimer);
        if (onGrid)
            for (QTimer *t : m_windowTimers)
                fire(t);
        deliverQueued();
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
        const AlarmSettings &s = m_settings.Settings();
        c.recorded = true;
        c.alarmOn = s.AlarmEnabled == quartzel::FlagTrue;
        c.dayActive = AlarmIsArmed(s) == quartzel::FlagTrue && dayFlag(s, dayOfWeek(d)) == quartzel::FlagTrue;
        c.silent = s.AlarmSilent != quartzel::FlagFalse;
        c.repeat = s.AlarmRepeat;
        c.alarmSecondOfDay = s.AlarmHour * 3600 + s.AlarmMinute * 60 + s.AlarmSecond;
    }

    bool m_everyTick;
    bool m_hidden;
    QString m_bells;
    QDateTime m_start;
    QDateTime m_end;
    quartzel::ManualClock m_clock;
    quartzel::ScopedClockSource m_clockScope{&m_clock};
    qint64 m_monoMs = 0;
    qint64 m_nextSlot = 0;
    qint64 m_wallOffsetMs;
    qint64 m_sleptMs = 0;
    SimulatedElapsedClocks m_elapsed{m_monoMs, m_sleptMs};
    ScopedElapsedClocks m_elapsedScope{&m_elapsed};
    qint64 m_lastActionMono = -3600000;
    qint64 m_answerAtMono = -1;
    // True while the clock control's timer tick runs.
    bool m_inClockTick = false;
    std::mt19937_64 m_rng{20260101};
    std::vector<Action> m_actions;
    std::size_t m_next = 0;
    std::array<DayCounts, 367> m_days{};
    DayCounts m_outside;
    QDate m_lastDay;
    qint64 m_ticks = 0;
    int m_busySpells = 0;
    QStringList m_unexpected;
    CountingSound m_sound;
    ScopedSoundOutput m_soundScope{&m_sound};
    AnsweringChooser m_chooser;
    ScopedSoundFileChooser m_chooserScope{&m_chooser};
    ShowWatch m_windowWatch;
    // The program: its settings, tray icon (no notification area here) and sound player,
    // and its main window, which goes first.
    ProgramSettings m_settings;
    TrayIcon m_tray;
    SoundPlayer m_player;
    std::unique_ptr<frmMain> m_main;
    std::unique_ptr<DesktopSession> m_session;
    std::unique_ptr<ProgramSession> m_program;
    QTimer *m_timer = nullptr;
    QTimer *m_dateTimer = nullptr;
    // Hidden: the monotonic time at which the clock's and the main window's tickers planned
    // their next tick.
    std::array<qint64, 2> m_tickerDue{};
    frmDisplayAlarmMessage *m_window = nullptr;
    std::array<QTimer *, 2> m_windowTimers{};
};

bool CountingSound::playFile(const QString &path, const std::atomic<bool> &stop)
{
    m_sim.play(path, stop);
    return !stop;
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
    void alarmFallingIntoAChime();
    void hiddenYearCountsTheSameEvents();
    void yearTotals();

private:
    void runTheYear(YearSimulation &sim);

    std::unique_ptr<testing::ScopedTimeZone> m_zone;
    std::unique_ptr<testing::ScopedProgramFolder> m_folder;
    std::unique_ptr<testing::ScopedSettingsStore> m_store;
    std::unique_ptr<testing::ScopedMessageBoxes> m_boxes;
    std::unique_ptr<YearSimulation> m_sim;
    std::vector<QDate> m_scripted;
    qint64 m_elapsedMs = 0;
    // The year run with the main window hidden: its days, its clock's ticks, how long,
    // and what should not have happened.
    std::array<DayCounts, 367> m_hiddenDays{};
    qint64 m_hiddenTicks = 0;
    qint64 m_hiddenElapsedMs = 0;
    QStringList m_hiddenUnexpected;
};

void tst_SimulatedYear::initTestCase()
{
    previousMessageHandler = qInstallMessageHandler(withoutRaiseNotices);
    m_zone = std::make_unique<testing::ScopedTimeZone>("Europe/Berlin");
    QCOMPARE(QDateTime(QDate(Year, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200);
    QCOMPARE(QDateTime(QDate(Year, 1, 1), QTime(12, 0)).offsetFromUtc(), 3600);
    m_folder = std::make_unique<testing::ScopedProgramFolder>(QString::fromUtf8(testpaths::bellsWav));
    QVERIFY(m_folder->ready());
    m_boxes = std::make_unique<testing::ScopedMessageBoxes>();
    const bool everyTick = qEnvironmentVariableIntValue("BELVANE_YEAR_EVERY_TICK") != 0;
    QElapsedTimer elapsed;
    // Each year starts from an empty store.
    m_store = std::make_unique<testing::ScopedSettingsStore>();
    {
        YearSimulation hidden(everyTick, true, m_folder->bells());
        elapsed.start();
        runTheYear(hidden);
        m_hiddenElapsedMs = elapsed.elapsed();
        for (QDate d(Year, 1, 1); d.year() == Year; d = d.addDays(1))
            m_hiddenDays[std::size_t(d.dayOfYear())] = hidden.day(d);
        m_hiddenTicks = hidden.ticks();
        m_hiddenUnexpected = hidden.unexpected();
        hidden.shutDown();
    }
    m_scripted.clear();
    // The old guard puts the store back where it was before the new one points it away.
    m_store.reset();
    m_store = std::make_unique<testing::ScopedSettingsStore>();
    m_sim = std::make_unique<YearSimulation>(everyTick, false, m_folder->bells());
    elapsed.start();
    runTheYear(*m_sim);
    m_elapsedMs = elapsed.elapsed();
}

void tst_SimulatedYear::cleanupTestCase()
{
    if (m_sim)
        m_sim->shutDown();
    m_sim.reset();
    m_boxes.reset();
    m_store.reset();
    m_folder.reset();
    m_zone.reset();
    qInstallMessageHandler(previousMessageHandler);
}

// The user's year. Each scripted day is checked by its own row below.
void tst_SimulatedYear::runTheYear(YearSimulation &sim)
{
    // Empty store: the defaults, alarm 08:00:00 Monday to Friday, no chime files.
    sim.startUp();
    auto on = [&](QDate date, QTime time, std::function<void(YearSimulation &)> run) {
        sim.schedule(date, time, std::move(run));
        if (m_scripted.empty() || m_scripted.back() != date)
            m_scripted.push_back(date);
    };
    auto viaDialog = [](const DialogEdit &edit) {
        return [edit](YearSimulation &s) { s.settingsDialog(edit); };
    };
    auto toggle = [](YearSimulation &s) { s.menu("AlarmEnable"); };

    // Mon 2 Feb: the alarm moves to 06:45:30, plays three times, and both chimes get a sound.
    on(QDate(Year, 2, 2), QTime(12, 0), viaDialog(DialogEdit().time(QTime(6, 45, 30)).repeats(3)
                                                   .hourChime(HourWave).halfHourChime(HalfHourWave)));
    // Sat 14 Feb to Sun 22 Feb: the alarm switched off from the menu for a week's holiday.
    on(QDate(Year, 2, 14), QTime(10, 0), toggle);
    on(QDate(Year, 2, 22), QTime(20, 0), toggle);
    // Tue 10 Mar: off at 06:00 and on again at 06:30, before the alarm's second.
    on(QDate(Year, 3, 10), QTime(6, 0), toggle);
    on(QDate(Year, 3, 10), QTime(6, 30), toggle);
    // Sat 28 Mar: alarm at 02:30:00 on Sundays too; Sun 29 Mar the clocks go forward from
    // 02:00 to 03:00, so 02:30 never comes. Back to 06:45:30 weekdays at noon.
    on(QDate(Year, 3, 28), QTime(12, 0), viaDialog(DialogEdit().time(QTime(2, 30)).onSunday(true)));
    on(QDate(Year, 3, 29), QTime(12, 0), viaDialog(DialogEdit().time(QTime(6, 45, 30)).onSunday(false)));
    // Wed 15 Apr 10:15: the user sets the clock back to 06:40.
    on(QDate(Year, 4, 15), QTime(10, 15), [](YearSimulation &s) {
        s.moveWallClock(-(3 * 3600 + 35 * 60) * 1000LL);
    });
    // Wed 20 May 06:40: the clock is set forward to 07:50, over the alarm and 07:00.
    on(QDate(Year, 5, 20), QTime(6, 40), [](YearSimulation &s) { s.moveWallClock(70 * 60 * 1000LL); });
    // Mon 1 Jun: 24-hour clock and a silent alarm.
    on(QDate(Year, 6, 1), QTime(12, 0), viaDialog(DialogEdit().silentAlarm(true).twentyFourHourClock()));
    // Wed 1 Jul: sound again, once, and Saturdays too.
    on(QDate(Year, 7, 1), QTime(12, 0), viaDialog(DialogEdit().repeats(1).silentAlarm(false).onSaturday(true)));
    // Wed 12 Aug: the thread is busy over three event seconds. 06:45:29 + 1 s and
    // 15:59:59 + 1 s end inside the event's second; 13:59:59 + 2 s ends after it.
    on(QDate(Year, 8, 12), QTime(6, 45, 29), [](YearSimulation &s) { s.busy(1000); });
    on(QDate(Year, 8, 12), QTime(13, 59, 59), [](YearSimulation &s) { s.busy(2000); });
    on(QDate(Year, 8, 12), QTime(15, 59, 59), [](YearSimulation &s) { s.busy(1000); });
    // Tue 1 Sep to Mon 7 Sep: the alarm on the full hour, 07:00:00.
    on(QDate(Year, 9, 1), QTime(12, 0), viaDialog(DialogEdit().time(QTime(7, 0))));
    on(QDate(Year, 9, 7), QTime(12, 0), viaDialog(DialogEdit().time(QTime(6, 45, 30))));
    // Wed 14 Oct: a six-second hour chime and the alarm at 08:00:03, inside it. Back to
    // 06:45:30 and the usual chime at noon.
    on(QDate(Year, 10, 14), QTime(0, 10), viaDialog(DialogEdit().time(QTime(8, 0, 3)).hourChime(LongHourWave)));
    on(QDate(Year, 10, 14), QTime(12, 0), viaDialog(DialogEdit().time(QTime(6, 45, 30)).hourChime(HourWave)));
    // Sat 24 Oct: alarm at 02:30:00 on Sundays; Sun 25 Oct the clocks go back from 03:00
    // to 02:00, so 02:30 comes twice. Back to 06:45:30 at noon.
    on(QDate(Year, 10, 24), QTime(12, 0), viaDialog(DialogEdit().time(QTime(2, 30)).onSunday(true)));
    on(QDate(Year, 10, 25), QTime(12, 0), viaDialog(DialogEdit().time(QTime(6, 45, 30)).onSunday(false)));
    // Sun 1 Nov: saved. Sun 15 Nov: the alarm moved to 09:00:00 without saving. Tue 1 Dec:
    // "Read Settings" brings the saved 06:45:30 back.
    on(QDate(Year, 11, 1), QTime(12, 0), [](YearSimulation &s) {
        s.menu("Save");
        QCOMPARE(s.settings().SettingsChanged(), quartzel::FlagFalse);
    });
    on(QDate(Year, 11, 15), QTime(12, 0), viaDialog(DialogEdit().time(QTime(9, 0))));
    on(QDate(Year, 12, 1), QTime(12, 0), [](YearSimulation &s) {
        QCOMPARE(s.settings().SettingsChanged(), quartzel::FlagTrue);
        s.menu("Open");
        QCOMPARE(s.settings().Settings().AlarmHour, qint16(6));
        QCOMPARE(s.settings().Settings().AlarmSecond, qint16(30));
    });

    // December, with the saved 06:45:30, Monday to Saturday: the alarm's second passes
    // without a tick. Wed 2 Dec: held up for 3 s across it: it goes off at once, late.
    on(QDate(Year, 12, 2), QTime(6, 45, 28), [](YearSimulation &s) { s.busy(3000); });
    // Thu 3 Dec: asleep from 06:44 to 06:48: it goes off on waking, late by 2.5 minutes.
    on(QDate(Year, 12, 3), QTime(6, 44), [](YearSimulation &s) { s.suspend(4 * 60 * 1000LL); });
    // Fri 4 Dec: asleep from 06:00:10 to 08:00:10, over the alarm and four chimes: missed.
    on(QDate(Year, 12, 4), QTime(6, 0, 10), [](YearSimulation &s) { s.suspend(2 * 3600 * 1000LL); });
    // Sat 5 Dec: logind says the machine sleeps, and the wall clock jumps two hours
    // without the boot-time clock (as when the clock is corrected on waking): missed.
    on(QDate(Year, 12, 5), QTime(6, 0, 10), [](YearSimulation &s) {
        s.prepareForSleep(true);
        s.moveWallClock(2 * 3600 * 1000LL);
        s.prepareForSleep(false);
    });
    // Sun 6 Dec: asleep over 06:45:30 on a day the alarm is off: nothing.
    on(QDate(Year, 12, 6), QTime(6, 0, 10), [](YearSimulation &s) { s.suspend(2 * 3600 * 1000LL); });

    sim.runYear();
}

// A day without a scripted change: 24 full and 24 half hours, each raised once and chimed
// unless the alarm's sound plays then; the alarm exactly once on an active day while it is
// switched on, its sound played the repeat count (none when silent) before its window
// opens.
void tst_SimulatedYear::ordinaryDays()
{
    int checked = 0;
    for (QDate d(Year, 1, 1); d.year() == Year; d = d.addDays(1)) {
        if (std::find(m_scripted.begin(), m_scripted.end(), d) != m_scripted.end())
            continue;
        const DayCounts &c = m_sim->day(d);
        // AlarmTriggered comes every day the alarm is switched on; the program answers it
        // only on the active days.
        const int triggered = c.alarmOn ? 1 : 0;
        const int alarms = c.alarmOn && c.dayActive ? 1 : 0;
        // An alarm on a full or half hour starts its sound in the chime's second: one
        // sound at a time, so the chime is skipped.
        const bool alarmSounds = alarms && !c.silent;
        const bool alarmOnHour = alarmSounds && c.alarmSecondOfDay % 3600 == 0;
        const bool alarmOnHalf = alarmSounds && c.alarmSecondOfDay % 1800 == 0 && !alarmOnHour;
        const QByteArray where = QStringLiteral("%1: triggered %2 windows %3 plays %4 hour %5/%6 half %7/%8")
                                     .arg(d.toString(Qt::ISODate)).arg(c.alarmTriggered).arg(c.windows)
                                     .arg(c.alarmPlays).arg(c.hour).arg(c.hourPlays).arg(c.halfHour)
                                     .arg(c.halfHourPlays).toLatin1();
        QVERIFY2(c.hour == 24, where);
        QVERIFY2(c.halfHour == 24, where);
        QVERIFY2(c.hourPlays == c.hour - alarmOnHour, where);
        QVERIFY2(c.halfHourPlays == c.halfHour - alarmOnHalf, where);
        QVERIFY2(c.alarmTriggered == triggered, where);
        QVERIFY2(c.windows == alarms, where);
        QVERIFY2(c.alarmPlays == (c.silent ? 0 : alarms * c.repeat), where);
        QVERIFY2(c.late == 0 && c.missed == 0, where);
        // The window opens once the alarm's sound has ended.
        for (const Play &p : c.plays)
            if (p.sound == Sound::Alarm)
                QVERIFY2(c.lastWindowMono >= p.endMono, where);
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
    QTest::addColumn<int>("hourPlays");
    QTest::addColumn<int>("halfHour");
    QTest::addColumn<int>("halfHourPlays");
    QTest::addColumn<int>("late");
    QTest::addColumn<int>("missed");

    // The 08:00:00 alarm of January rings on the full hour: its sound skips the chime (see
    // ordinaryDays). From noon on 2 Feb the alarm is 06:45:30 and plays three times.
    QTest::newRow("Mon 2 Feb, alarm moved at noon after ringing at 08:00")
        << QDate(Year, 2, 2) << 1 << 1 << 1 << 24 << 23 << 24 << 24 << 0 << 0;
    QTest::newRow("Sat 14 Feb, switched off on a Saturday")
        << QDate(Year, 2, 14) << 1 << 0 << 0 << 24 << 24 << 24 << 24 << 0 << 0;
    QTest::newRow("Sun 22 Feb, switched on again on a Sunday")
        << QDate(Year, 2, 22) << 0 << 0 << 0 << 24 << 24 << 24 << 24 << 0 << 0;
    QTest::newRow("Tue 10 Mar, off and on again before the alarm")
        << QDate(Year, 3, 10) << 1 << 1 << 3 << 24 << 24 << 24 << 24 << 0 << 0;
    QTest::newRow("Sat 28 Mar, alarm moved to 02:30 on Sundays")
        << QDate(Year, 3, 28) << 1 << 0 << 0 << 24 << 24 << 24 << 24 << 0 << 0;
    // The clock never shows 02:30; the alarm goes off at 03:00:00, the first second after
    // the gap, and its sound takes that second from the 03:00 chime.
    QTest::newRow("Sun 29 Mar, clocks forward: no 02:00, no 02:30, the alarm at 03:00:00")
        << QDate(Year, 3, 29) << 0 << 1 << 3 << 23 << 22 << 23 << 23 << 0 << 0;
    QTest::newRow("Wed 15 Apr, clock set back from 10:15 to 06:40: alarm and 7 chimes again")
        << QDate(Year, 4, 15) << 2 << 2 << 6 << 28 << 28 << 27 << 27 << 0 << 0;
    QTest::newRow("Wed 20 May, clock set forward from 06:40 to 07:50: alarm and 07:00, 07:30 skipped")
        << QDate(Year, 5, 20) << 0 << 0 << 0 << 23 << 23 << 23 << 23 << 0 << 0;
    QTest::newRow("Mon 1 Jun, silent from noon (alarm rang with sound in the morning)")
        << QDate(Year, 6, 1) << 1 << 1 << 3 << 24 << 24 << 24 << 24 << 0 << 0;
    QTest::newRow("Wed 1 Jul, sound again from noon (alarm was silent in the morning)")
        << QDate(Year, 7, 1) << 1 << 1 << 0 << 24 << 24 << 24 << 24 << 0 << 0;
    QTest::newRow("Wed 12 Aug, busy over 06:45:30 and 16:00:00 but back within the second, past 14:00:00")
        << QDate(Year, 8, 12) << 1 << 1 << 1 << 23 << 23 << 24 << 24 << 0 << 0;
    QTest::newRow("Tue 1 Sep, alarm moved to 07:00:00 at noon")
        << QDate(Year, 9, 1) << 1 << 1 << 1 << 24 << 24 << 24 << 24 << 0 << 0;
    QTest::newRow("Mon 7 Sep, alarm at 07:00:00 skips its chime, moved back at noon")
        << QDate(Year, 9, 7) << 1 << 1 << 1 << 24 << 23 << 24 << 24 << 0 << 0;
    // The alarm falls into the hour chime and waits for its end: nothing is skipped.
    QTest::newRow("Wed 14 Oct, alarm at 08:00:03 inside a six-second 08:00 chime")
        << QDate(Year, 10, 14) << 1 << 1 << 1 << 24 << 24 << 24 << 24 << 0 << 0;
    QTest::newRow("Sat 24 Oct, alarm moved to 02:30 on Sundays")
        << QDate(Year, 10, 24) << 1 << 1 << 1 << 24 << 24 << 24 << 24 << 0 << 0;
    // The clock raises the alarm in both 02:30s; the alarm goes off in the first only,
    // skipping that 02:30 chime, and the second 02:30 gets its chime.
    QTest::newRow("Sun 25 Oct, clocks back: 02:00 and 02:30 twice, the alarm once, skipping the first 02:30 chime")
        << QDate(Year, 10, 25) << 2 << 1 << 1 << 25 << 25 << 25 << 25 - 1 << 0 << 0;
    QTest::newRow("Sun 1 Nov, settings saved") << QDate(Year, 11, 1) << 1 << 0 << 0 << 24 << 24 << 24 << 24 << 0 << 0;
    QTest::newRow("Sun 15 Nov, alarm moved to 09:00 on a Sunday")
        << QDate(Year, 11, 15) << 1 << 0 << 0 << 24 << 24 << 24 << 24 << 0 << 0;
    QTest::newRow("Wed 2 Dec, held up 3 s across 06:45:30: the alarm at once, late")
        << QDate(Year, 12, 2) << 0 << 1 << 1 << 24 << 24 << 24 << 24 << 1 << 0;
    QTest::newRow("Thu 3 Dec, asleep 06:44 to 06:48: the alarm on waking, late")
        << QDate(Year, 12, 3) << 0 << 1 << 1 << 24 << 24 << 24 << 24 << 1 << 0;
    QTest::newRow("Fri 4 Dec, asleep 06:00 to 08:00: one missed-alarm note, no sound, four chimes gone")
        << QDate(Year, 12, 4) << 0 << 0 << 0 << 22 << 22 << 22 << 22 << 0 << 1;
    QTest::newRow("Sat 5 Dec, asleep by logind's word, the clock two hours on: missed")
        << QDate(Year, 12, 5) << 0 << 0 << 0 << 22 << 22 << 22 << 22 << 0 << 1;
    QTest::newRow("Sun 6 Dec, asleep over the alarm on a day it is off: nothing")
        << QDate(Year, 12, 6) << 0 << 0 << 0 << 22 << 22 << 22 << 22 << 0 << 0;
    QTest::newRow("Tue 1 Dec, Read Settings at noon after the 09:00 alarm")
        << QDate(Year, 12, 1) << 1 << 1 << 1 << 24 << 23 << 24 << 24 << 0 << 0;
}

void tst_SimulatedYear::scriptedDays()
{
    QFETCH(QDate, date);
    QFETCH(int, alarmTriggered);
    QFETCH(int, windows);
    QFETCH(int, alarmPlays);
    QFETCH(int, hour);
    QFETCH(int, hourPlays);
    QFETCH(int, halfHour);
    QFETCH(int, halfHourPlays);
    QFETCH(int, late);
    QFETCH(int, missed);
    QVERIFY2(std::find(m_scripted.begin(), m_scripted.end(), date) != m_scripted.end(),
             "the row names a day the script does not touch");
    const DayCounts &c = m_sim->day(date);
    QCOMPARE(c.alarmTriggered, alarmTriggered);
    QCOMPARE(c.windows, windows);
    QCOMPARE(c.alarmPlays, alarmPlays);
    QCOMPARE(c.hour, hour);
    QCOMPARE(c.hourPlays, hourPlays);
    QCOMPARE(c.halfHour, halfHour);
    QCOMPARE(c.halfHourPlays, halfHourPlays);
    QCOMPARE(c.late, late);
    QCOMPARE(c.missed, missed);
}

// Wed 14 Oct: the 08:00 chime plays for six seconds; the alarm goes off at 08:00:03,
// inside it. The alarm's sound follows the chime's end, and its window opens after that,
// telling the alarm's own time.
void tst_SimulatedYear::alarmFallingIntoAChime()
{
    const DayCounts &c = m_sim->day(QDate(Year, 10, 14));
    const auto chime = std::find_if(c.plays.begin(), c.plays.end(), [](const Play &p) {
        return p.sound == Sound::Hour && p.start.hour() == 8;
    });
    const auto alarm = std::find_if(c.plays.begin(), c.plays.end(),
                                    [](const Play &p) { return p.sound == Sound::Alarm; });
    QVERIFY(chime != c.plays.end());
    QVERIFY(alarm != c.plays.end());
    QCOMPARE(chime->start.toString(QStringLiteral("hh:mm:ss")), QStringLiteral("08:00:00"));
    QVERIFY(chime->endMono - chime->startMono >= LongChimeMs);
    QVERIFY2(alarm->startMono >= chime->endMono, qPrintable(alarm->start.toString()));
    QCOMPARE(alarm->start.toString(QStringLiteral("hh:mm")), QStringLiteral("08:00"));
    QCOMPARE(c.windows, 1);
    QVERIFY(c.lastWindowMono >= alarm->endMono);
    QVERIFY2(c.lastWindowMessage.contains(QStringLiteral("08:00:03")), qPrintable(c.lastWindowMessage));
}

// The year with the main window hidden in the tray, its clock and its tick sleeping
// between the seconds they plan for: every day the same events, heard and seen the same,
// with a fraction of the ticks.
void tst_SimulatedYear::hiddenYearCountsTheSameEvents()
{
    qInfo("the year hidden: %lld ticks of the clock, in %lld ms", m_hiddenTicks, m_hiddenElapsedMs);
    QVERIFY2(m_hiddenUnexpected.isEmpty(), qPrintable(m_hiddenUnexpected.mid(0, 5).join(QStringLiteral("; "))));
    const auto counts = [](const QDate &d, const DayCounts &c) {
        return QStringLiteral("%1: triggered %2 windows %3 plays %4 hour %5/%6 half %7/%8 late %9 missed %10")
            .arg(d.toString(Qt::ISODate)).arg(c.alarmTriggered).arg(c.windows).arg(c.alarmPlays).arg(c.hour)
            .arg(c.hourPlays).arg(c.halfHour).arg(c.halfHourPlays).arg(c.late).arg(c.missed);
    };
    for (QDate d(Year, 1, 1); d.year() == Year; d = d.addDays(1))
        QCOMPARE(counts(d, m_hiddenDays[std::size_t(d.dayOfYear())]), counts(d, m_sim->day(d)));
    // A tick a minute and a few more; the shown clock ticks twice a second.
    const qint64 minutes = qint64(QDate(Year, 1, 1).daysTo(QDate(Year + 1, 1, 1))) * 24 * 60;
    QVERIFY2(m_hiddenTicks < minutes + minutes / 10, qPrintable(QString::number(m_hiddenTicks)));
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
        total.late += c.late;
        total.missed += c.missed;
    }
    qInfo("year %d in Europe/Berlin: %lld ticks, %d busy spells, in %lld ms; AlarmTriggered %d, alarm windows %d, "
          "alarm plays %d, Hour %d (played %d), HalfHour %d (played %d), late alarms %d, missed %d",
          Year, m_sim->ticks(), m_sim->busySpells(), m_elapsedMs, total.alarmTriggered, total.windows, total.alarmPlays,
          total.hour, total.hourPlays, total.halfHour, total.halfHourPlays, total.late, total.missed);
    const QStringList &unexpected = m_sim->unexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("%1 times, first: %2")
                                                  .arg(unexpected.size())
                                                  .arg(unexpected.mid(0, 5).join(QStringLiteral("; ")))));
    QVERIFY2(m_boxes->boxes.criticals.isEmpty(), qPrintable(m_boxes->boxes.criticals.join(u'\n')));
}

QTEST_MAIN(tst_SimulatedYear)
#include "tst_simulatedyear.moc"
