/*
 * Drives the main window frmMain through fakes and checks what it shows, sends to the tray and
 * writes to the settings store. Fixture puts each test in a scoped settings store and program
 * folder, under a manual clock that replaces the wall clock, and installs AnsweringBoxes so
 * questions get a fixed answer. RecordingTrayHost records every icon send, the tip it carried and
 * whether the window was visible at that moment; the tests also click the icon through it and
 * switch its availability. The usual order is to write values into the store, build frmMain over
 * the fixture's settings, tray and player, set host.window, call load(), then act and compare
 * labels, actions, clock properties and the host's records. Shared Log lists let one test check
 * the order of events that come from the clock, the window, the boxes and the tray.
 */
#include "alarm/alarmmodule.h"
#include "settings/alarmsettings.h"
#include "windows/frmmain.h"
#include "tray/frmsystraymenu.h"
#include "settings/programsettings.h"
#include "settings/settingsstore.h"
#include "settingstestsupport.h"
#include "sound/soundoutput.h"
#include "sound/soundplayer.h"
#include "tray/trayicon.h"
#include "windows/frmdisplayalarmmessage.h"
#include "windows/frmsettings.h"

#include "textfit.h"

#include <QPushButton>

#include <quartzel/clock.h>
#include <quartzel/quartzel.h>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace belvane;
using belvane::testing::ScopedProgramFolder;
using belvane::testing::ScopedSettingsStore;

namespace {

// What happened, in order: clock notifications, captions, showing, tray sends.
using Log = QStringList;

// The desktop's side of the icon: records each send, whether the main window was visible
// at that moment, and the store's keys.
struct RecordingTrayHost final : TrayHost
{
    // Null leaves sends unrecorded in any log, while lastTip and the Delete fields are still kept.
    Log *log = nullptr;
    // Read at each send to note visibility; null is recorded as not visible.
    const QWidget *window = nullptr;
    // Returned by isAvailable(); tests change it and then call availabilityChanged, so whatever
    // handles the notice already reads the new value.
    bool available = true;
    bool showsMenu = false;
    // The keys of the store's Settings group read from the file when the icon is removed, which
    // shows whether saving happened before the Delete.
    QStringList storeKeysAtDelete;
    bool deleteSeen = false;
    // Counts Modify sends; only the one made while it is 0 is logged, so a test that resets it to
    // 0 logs exactly the next tip.
    int modifies = 0;
    QString lastTip;

    // Every command, Delete included, refreshes lastTip from the send's szTip before the command
    // is looked at.
    void notifyIcon(TrayCommand command, const NotifyIconData &data) override
    {
        lastTip = trayTipText(data.szTip);
        const bool visible = window && window->isVisible();
        if (command == TrayCommand::Add && log)
            *log << QStringLiteral("add %1 visible=%2").arg(lastTip).arg(visible);
        if (command == TrayCommand::Modify) {
            if (log && modifies == 0)
                *log << QStringLiteral("modify %1").arg(lastTip);
            ++modifies;
        }
        if (command == TrayCommand::Delete) {
            deleteSeen = true;
            // Opens the file itself rather than going through ProgramSettings, so only keys that
            // reached disk are counted; no file gives an empty list.
            QSettings store(settingsStorePath(), QSettings::IniFormat);
            store.beginGroup(QStringLiteral("Settings"));
            storeKeysAtDelete = store.childKeys();
            if (log)
                *log << QStringLiteral("delete");
        }
    }
    bool isAvailable() const override { return available; }
    bool showsMenuItself() const override { return showsMenu; }
};

// Message boxes that answer every question with the same fixed answer and record each question as
// "title|text"; critical messages are dropped.
struct AnsweringBoxes final : MessageBoxes
{
    Log *log = nullptr;
    bool answer = false;
    QStringList questions;
    // Runs while the question is open.
    std::function<void()> whileAsked;
    void critical(const QString &, const QString &) override {}
    bool question(const QString &title, const QString &text) override
    {
        questions << title + u'|' + text;
        if (log)
            *log << QStringLiteral("question");
        // The hook runs before the answer is returned, so code in it sees the program as it stands
        // while the question is open.
        if (whileAsked)
            whileAsked();
        return answer;
    }
};

// Everything process-wide the window touches, set up and undone around one test.
struct Fixture
{
    // Members are built in declaration order and destroyed in reverse, so the store and folder
    // scopes outlive everything below, the clock source is undone before its clock, and the tray,
    // which holds &host, goes before the host.
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    // Starts at 10:15:00; tests move it with set() and advanceMs().
    quartzel::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 15, 0))};
    quartzel::ScopedClockSource clockGuard{&clock};
    RecordingTrayHost host;
    AnsweringBoxes boxes;
    ProgramSettings settings;
    TrayIcon tray{&host};
    SoundPlayer player;

    // The destructor clears the pointer again so nothing after the test reaches boxes once the
    // fixture is gone.
    Fixture() { setMessageBoxes(&boxes); }
    ~Fixture() { setMessageBoxes(nullptr); }

    // Changes the program's settings as a window would.
    template<typename F> void edit(F &&change)
    {
        AlarmSettings s = settings.Settings();
        change(s);
        settings.setSettings(s);
    }

    // Writes into the Settings group of the store file, not into ProgramSettings, so the value
    // counts only when the program next reads the store, as load() or the Open command do;
    // QSettings writes it out at the latest when s is destroyed.
    void storeValue(const QString &key, const QVariant &value)
    {
        QSettings s(settingsStorePath(), QSettings::IniFormat);
        s.beginGroup(QStringLiteral("Settings"));
        s.setValue(key, value);
    }
};

// Labels are tried before actions; a name that matches neither yields "<no name>", so a QCOMPARE
// fails and shows the missing name instead of crashing.
QString text(const frmMain &w, const char *name)
{
    if (auto *label = w.findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    if (auto *action = w.findChild<QAction *>(QLatin1String(name)))
        return action->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Dereferences the tray menu, so it is called only where systrayMenu() returns one.
QString trayItem(frmMain &w) { return w.systrayMenu()->AlarmEnabled->text(); }

// Appends "shown" for each Show event and returns false, so the window still handles the event.
class ShowRecorder final : public QObject
{
public:
    explicit ShowRecorder(Log *log) : m_log(log) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            *m_log << QStringLiteral("shown");
        return false;
    }

private:
    Log *m_log;
};

// Counts the paint events each of a window's widgets receives, by object name.
class PaintCounter final : public QObject
{
public:
    // Watches the window and the children that exist now; widgets made later are not counted.
    explicit PaintCounter(QWidget &window)
    {
        window.installEventFilter(this);
        for (QWidget *w : window.findChildren<QWidget *>())
            w->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Keyed by objectName, so unnamed widgets all add to the empty key.
        if (e->type() == QEvent::Paint)
            ++counts[o->objectName()];
        return false;
    }
    int total() const
    {
        int sum = 0;
        for (int n : counts)
            sum += n;
        return sum;
    }
    QHash<QString, int> counts;
};

// Half a second of the program's time: the clock moved, then the clock's tick and the
// window's, as their timers would deliver them.
void halfSecond(frmMain &w, quartzel::ManualClock &clock)
{
    // Moves the manual clock first, so both ticks below read the new time.
    clock.advanceMs(500);
    // The clock's own timer is named Timer1; it is ticked only when it exists and runs, the way a
    // stopped timer would deliver nothing.
    if (QTimer *t = w.clock()->findChild<QTimer *>(QStringLiteral("Timer1")); t && t->isActive()) {
        // Sending a QTimerEvent with the timer's own id makes the QTimer emit timeout at once,
        // without waiting in real time.
        QTimerEvent e(t->timerId());
        QCoreApplication::sendEvent(t, &e);
    }
    w.ClockTimerTick();
    // Lets paints and queued work caused by the two ticks happen before the caller counts them.
    QCoreApplication::processEvents();
}

// Opens one of the main window's windows by its name in the tests' tables ("alarm",
// "settings", "about"; "main" opens none) and returns it, the main window for "main".
QWidget *openWindow(frmMain &w, const QString &window)
{
    // Only "main" returns without opening anything; any name other than "alarm" or "settings"
    // opens the about box.
    if (window == QLatin1String("main"))
        return &w;
    if (window == QLatin1String("alarm"))
        w.alarmWindow()->showAlarm(QDateTime());
    else if (window == QLatin1String("settings"))
        w.showSettings(false);
    else
        w.showAbout();
    // Whatever opened is found as the active modal widget, so this returns null when the window
    // opened is not modal.
    return QApplication::activeModalWidget();
}

} // namespace

class tst_frmMain : public QObject
{
    Q_OBJECT

private slots:
    void startUpRunsInOrder();
    void tickTexts_data();
    void tickTexts();
    void alarmTimeReachesTheClockWhenItChanges();
    void ticksFollowTheWallClocksHalfSecond_data();
    void ticksFollowTheWallClocksHalfSecond();
    void timeFormatReachesTheClock_data();
    void timeFormatReachesTheClock();
    void readSettingsLeavesTheClocksFormatUntilTheSettingsCommand();
    void settingsCommandHandsTheFormatOverOnEveryClose_data();
    void settingsCommandHandsTheFormatOverOnEveryClose();
    void rejectedAlarmTimeNeverRings_data();
    void rejectedAlarmTimeNeverRings();
    void saveQuestionAtShutdown_data();
    void saveQuestionAtShutdown();
    void exitWhileTheAlarmWindowIsOpen();
    void trayIsDeafFromTheStartOfTheShutdown();
    void tipFollowsTheSettingsAfterOk_data();
    void tipFollowsTheSettingsAfterOk();
    void trayWorksUnderEveryModalWindow_data();
    void trayWorksUnderEveryModalWindow();
    void maximiseWithoutAButtonIsUndone_data();
    void maximiseWithoutAButtonIsUndone();
    void minimiseAndTrayRestore_data();
    void minimiseAndTrayRestore();
    void nothingIsPaintedWhileNobodyLooks_data();
    void nothingIsPaintedWhileNobodyLooks();
    void textsArePaintedOnlyWhenTheyChange();
    void trayMenuItems();
    void rightButtonWhereTheTrayShowsTheMenu_data();
    void rightButtonWhereTheTrayShowsTheMenu();
    void closingWithoutATray_data();
    void closingWithoutATray();
    void trayComingAndGoing();
    void windowsTheFirstFrameDoesNotShowAreMadeOnFirstUse();
    void designGeometry();
    void noSoundServerIsShown();
};

// Start-up must read the store before it touches the clock, set the clock's colours, alarm and
// format in a fixed order, and only then show the window and add the icon.
void tst_frmMain::startUpRunsInOrder()
{
    Fixture f;
    f.storeValue(QStringLiteral("Alarm Hour"), 6);
    f.storeValue(QStringLiteral("Alarm Minute"), 30);
    f.storeValue(QStringLiteral("Time Format"), QStringLiteral("hh:mm:ss"));
    // Off, so that the captions differ from the window's design captions and show up.
    f.storeValue(QStringLiteral("Alarm Enabled"), 0);
    // A value in memory before load(); the hour recorded at the first colour change must be the
    // stored 6, not this 99.
    f.edit([](AlarmSettings &s) { s.AlarmHour = 99; }); // what is in memory before start-up must not count

    Log log;
    f.host.log = &log;
    frmMain w(f.settings, f.tray, f.player);
    // Set before load() so the Add send records that the window was already visible.
    f.host.window = &w;
    quartzel::Quartzel *clock = w.clock();
    QVERIFY(clock);
    QString firstAlarmTime;
    int hourWhenColoured = -1;
    auto note = [&](const char *what) { log << QLatin1String(what); };
    connect(clock, &quartzel::Quartzel::BackColorChanged, [&] {
        note("BackColor");
        // The hour is read at the first colour change, proving the store was read before any clock
        // property was set.
        hourWhenColoured = f.settings.Settings().AlarmHour;
    });
    connect(clock, &quartzel::Quartzel::DigitalBackColorChanged, [&] { note("DigitalBackColor"); });
    connect(clock, &quartzel::Quartzel::AlarmColorChanged, [&] { note("AlarmColor"); });
    connect(clock, &quartzel::Quartzel::AMPMColorChanged, [&] { note("AMPMColor"); });
    connect(clock, &quartzel::Quartzel::ForeColorChanged, [&] { note("ForeColor"); });
    connect(clock, &quartzel::Quartzel::AlarmTimeChanged, [&] {
        note("AlarmTime");
        // Only the first AlarmTime is kept: it is written before TimeFormat, so it still carries
        // the old 12-hour suffix.
        if (firstAlarmTime.isEmpty())
            firstAlarmTime = clock->AlarmTime();
    });
    connect(clock, &quartzel::Quartzel::AlarmEnabledChanged, [&] { note("AlarmEnabled"); });
    connect(clock, &quartzel::Quartzel::TimeFormatChanged, [&] { note("TimeFormat"); });
    QAction *alarmEnable = w.findChild<QAction *>(QStringLiteral("AlarmEnable"));
    QVERIFY(alarmEnable);
    connect(alarmEnable, &QAction::changed, [&] { note("caption"); });
    ShowRecorder shows(&log);
    w.installEventFilter(&shows);
    QString trayItemWhenShown;
    // A second filter captures the tray menu's toggle caption at the Show event, proving the
    // caption was current before the window appeared.
    struct TrayItemAtShow final : QObject
    {
        frmMain *w;
        QString *seen;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show && w->systrayMenu())
                *seen = w->systrayMenu()->AlarmEnabled->text();
            return false;
        }
    } trayAtShow;
    trayAtShow.w = &w;
    trayAtShow.seen = &trayItemWhenShown;
    w.installEventFilter(&trayAtShow);

    w.load();

    QCOMPARE(text(w, "AlarmEnable"), QStringLiteral("Alarm &Disabled"));
    // With the alarm stored off, the tray item offers to switch it on.
    QCOMPARE(trayItemWhenShown, QStringLiteral("&Enable Alarm"));

    QCOMPARE(hourWhenColoured, 6);
    QCOMPARE(firstAlarmTime, QStringLiteral("06:30:00 AM")); // still the stored 12-hour format
    // Once TimeFormat arrives as 2 from "hh:mm:ss", the alarm time is shown again without the
    // suffix.
    QCOMPARE(clock->TimeFormat(), 2);
    QCOMPARE(clock->AlarmTime(), QStringLiteral("06:30:00"));
    // BackColor and DigitalBackColor end on the system button face and ForeColor on the button
    // text colour, as the next lines check.
    QCOMPARE(clock->BackColor(), quartzel::SystemButtonFace);
    QCOMPARE(clock->DigitalBackColor(), quartzel::SystemButtonFace);
    QCOMPARE(clock->ForeColor(), quartzel::SystemButtonText);

    // Each step must appear after the one before it; other entries may lie between them.
    const QStringList order = {"BackColor", "DigitalBackColor", "AlarmColor", "AMPMColor",
                               "ForeColor", "AlarmTime", "AlarmEnabled", "TimeFormat",
                               "caption", "shown",
                               "add Belvane visible=1",
                               "modify Belvane - Alarm Off"};
    qsizetype last = -1;
    for (const QString &step : order) {
        // Searching from last + 1 keeps the order: if "AlarmTime" were logged at 5 and
        // "AlarmEnabled" only at 3, the search from 6 would fail with the whole log in the
        // message.
        const qsizetype at = log.indexOf(step, last + 1);
        if (at < 0)
            QFAIL(qPrintable(QStringLiteral("'%1' missing after position %2 in: %3")
                                 .arg(step).arg(last).arg(log.join(u", "))));
        last = at;
    }
    // Start-up has already made everything current.
    QCOMPARE(text(w, "Panel1"), QStringLiteral("Alarm Disabled"));
    QCOMPARE(f.host.lastTip, QStringLiteral("Belvane - Alarm Off"));
}

// The store holds -1 for on and 0 for off; toggles is how many times the main window's AlarmEnable
// action is triggered.
void tst_frmMain::tickTexts_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("toggles");
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QString>("panel3");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QString>("trayCaption");
    QTest::addColumn<QString>("tip");

    // One trigger flips every text, two put every text back, and with the alarm stored off a
    // single trigger switches it on.
    QTest::newRow("defaults") << true << false << 0 << "Alarm Enabled" << "Alarm Nonsilent"
                              << "Alarm &Enabled" << "&Disable Alarm" << "Belvane - Alarm On";
    QTest::newRow("one toggle switches everything off")
        << true << false << 1 << "Alarm Disabled" << "Alarm Nonsilent" << "Alarm &Disabled"
        << "&Enable Alarm" << "Belvane - Alarm Off";
    QTest::newRow("two toggles leave everything as it was")
        << true << false << 2 << "Alarm Enabled" << "Alarm Nonsilent" << "Alarm &Enabled"
        << "&Disable Alarm" << "Belvane - Alarm On";
    QTest::newRow("stored off, one toggle switches on")
        << false << false << 1 << "Alarm Enabled" << "Alarm Nonsilent" << "Alarm &Enabled"
        << "&Disable Alarm" << "Belvane - Alarm On";
    QTest::newRow("silent alarm") << true << true << 0 << "Alarm Enabled" << "Alarm Silent"
                                  << "Alarm &Enabled" << "&Disable Alarm" << "Belvane - Alarm On";
}

// Each toggle must update both menus, the three panels, the clock's flag and the tray tip at once,
// without marking the settings as changed.
void tst_frmMain::tickTexts()
{
    QFETCH(bool, enabled);
    QFETCH(bool, silent);
    QFETCH(int, toggles);
    QFETCH(QString, panel1);
    QFETCH(QString, panel3);
    QFETCH(QString, menuCaption);
    QFETCH(QString, trayCaption);
    QFETCH(QString, tip);

    Fixture f;
    f.storeValue(QStringLiteral("Alarm Enabled"), enabled ? -1 : 0);
    f.storeValue(QStringLiteral("Alarm Silent"), silent ? -1 : 0);
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();

    QAction *alarmEnable = w.findChild<QAction *>(QStringLiteral("AlarmEnable"));
    for (int i = 0; i < toggles; ++i)
        alarmEnable->trigger();
    // Captions, clock, panels and tip follow the toggle at once.
    QCOMPARE(text(w, "Panel1"), panel1);
    // The default alarm time of 08:00 in the default 12-hour format; toggling leaves it alone.
    QCOMPARE(text(w, "Panel2"), QStringLiteral("08:00:00 AM"));
    QCOMPARE(text(w, "Panel3"), panel3);
    QCOMPARE(text(w, "AlarmEnable"), menuCaption);
    QCOMPARE(trayItem(w), trayCaption);
    QCOMPARE(f.host.lastTip, tip);
    // The clock's flag must agree with what Panel1 says.
    QCOMPARE(w.clock()->AlarmEnabled(), quartzel::toFlag(panel1 == QLatin1String("Alarm Enabled")));
    // A toggle is not a settings change, so nothing asks to save it at exit.
    QCOMPARE(f.settings.SettingsChanged(), quartzel::FlagFalse);
}

// The clock receives the alarm time only when the settings change, not on every tick.
void tst_frmMain::alarmTimeReachesTheClockWhenItChanges()
{
    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    w.load();
    QCOMPARE(text(w, "Panel2"), QStringLiteral("08:00:00 AM"));

    int written = 0;
    connect(w.clock(), &quartzel::Quartzel::AlarmTimeChanged, [&] { ++written; });
    // Ticks alone hand nothing over.
    for (int i = 0; i < 4; ++i)
        w.ClockTimerTick();
    // Four ticks with unchanged settings write no alarm time.
    QCOMPARE(written, 0);

    f.edit([](AlarmSettings &s) {
        s.AlarmHour = 7;
        s.AlarmMinute = 5;
    });
    // Hour 7 and minute 5 become "07:05:00 AM" in the default 12-hour format, written to the clock
    // exactly once.
    QCOMPARE(w.clock()->AlarmTime(), QStringLiteral("07:05:00 AM"));
    QCOMPARE(text(w, "Panel2"), QStringLiteral("07:05:00 AM"));
    QCOMPARE(written, 1);
}

// msec is the offset past 10:15:00 at load time; 0, 500 and 530 (30 ms after the half second)
// count as aligned, while 260, 497 (3 ms short of it) and 990 make the window realign its ticks.
void tst_frmMain::ticksFollowTheWallClocksHalfSecond_data()
{
    QTest::addColumn<int>("msec");
    QTest::addColumn<bool>("realigns");
    QTest::newRow("on the second") << 0 << false;
    QTest::newRow("on the half second") << 500 << false;
    QTest::newRow("a tick a little late") << 530 << false;
    QTest::newRow("between two half seconds") << 260 << true;
    QTest::newRow("just before the half second") << 497 << true;
    QTest::newRow("just before the second") << 990 << true;
}

void tst_frmMain::ticksFollowTheWallClocksHalfSecond()
{
    QFETCH(int, msec);
    QFETCH(bool, realigns);
    Fixture f;
    const QDateTime start(QDate(2026, 3, 2), QTime(10, 15, 0));
    // Sets the manual clock to that offset before the window exists, so load() reads it.
    f.clock.set(start.addMSecs(msec));
    frmMain w(f.settings, f.tray, f.player);
    w.load();
    // Known right after load(), before any timer has fired.
    QCOMPARE(w.isAligningTicks(), realigns);
    if (!realigns)
        return;

    // The timers restart just after the next half second, and the clock ticks then: the
    // time it shows is the one read at that moment.
    QCOMPARE(w.clock()->displayedTimeText(), QStringLiteral("10:15:00 AM"));
    // Moves the clock to 10:15:07.002 while the realignment waits, so the restarted clock must
    // show the time read when the timers restart, not the time at load.
    f.clock.set(QDateTime(start.date(), QTime(10, 15, 7, 2)));
    // The realignment uses real timers, so this waits up to 5 s of real time for it to finish.
    QTRY_VERIFY_WITH_TIMEOUT(!w.isAligningTicks(), 5000);
    QCOMPARE(w.clock()->displayedTimeText(), QStringLiteral("10:15:07 AM"));
    auto *mainTimer = w.clockTimer();
    auto *clockTimer = w.clock()->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(mainTimer && clockTimer && mainTimer->isActive() && clockTimer->isActive());
    // After realigning, the window's timer and the clock's Timer1 fire within 1 ms of each other.
    QVERIFY(std::abs(mainTimer->remainingTime() - clockTimer->remainingTime()) <= 1);
}

// The clock's format code is 0 for the 12-hour pattern and 2 otherwise, as the rows show; Panel2
// shows the alarm time in that format.
void tst_frmMain::timeFormatReachesTheClock_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("clockFormat");
    QTest::addColumn<QString>("alarmShown");

    QTest::newRow("12-hour pattern") << "hh:mm:ss AM/PM" << 0 << "08:00:00 AM";
    QTest::newRow("24-hour pattern") << "hh:mm:ss" << 2 << "08:00:00";
    QTest::newRow("unknown text falls to 24-hour") << "HH:mm" << 2 << "08:00:00";
}

// The stored Time Format must reach the clock at load and change how Panel2 shows the alarm time.
void tst_frmMain::timeFormatReachesTheClock()
{
    QFETCH(QString, stored);
    QFETCH(int, clockFormat);
    QFETCH(QString, alarmShown);

    Fixture f;
    f.storeValue(QStringLiteral("Time Format"), stored);
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    QCOMPARE(w.clock()->TimeFormat(), clockFormat);
    QCOMPARE(text(w, "Panel2"), alarmShown);
}

// A later read of the store updates the settings but does not hand the new format to the clock on
// its own.
void tst_frmMain::readSettingsLeavesTheClocksFormatUntilTheSettingsCommand()
{
    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    QCOMPARE(w.clock()->TimeFormat(), 0);

    f.storeValue(QStringLiteral("Time Format"), QStringLiteral("hh:mm:ss"));
    // The Open action reads the store again, as the next check on the settings' TimeFormat shows.
    w.findChild<QAction *>(QStringLiteral("Open"))->trigger();
    QCOMPARE(f.settings.Settings().TimeFormat, QStringLiteral("hh:mm:ss"));
    w.ClockTimerTick();
    // Neither the new settings nor a tick change the clock's format.
    QCOMPARE(w.clock()->TimeFormat(), 0);

    // The tray's settings dialog does not hand it over.
    w.showSettings(false);
    // The dialog is found as a child of the main window.
    auto *dialog = w.findChild<frmSettings *>();
    QVERIFY(dialog);
    dialog->AcceptCommand->click();
    QCOMPARE(w.clock()->TimeFormat(), 0);
}

// One row per button that can close the settings dialog.
void tst_frmMain::settingsCommandHandsTheFormatOverOnEveryClose_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Ok") << true;
    QTest::newRow("Cancel") << false;
}

// The Options menu's settings command hands the time format to the clock however its
// dialog closes: a Read Settings before it brought the format the dialog shows.
void tst_frmMain::settingsCommandHandsTheFormatOverOnEveryClose()
{
    QFETCH(bool, ok);
    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    f.storeValue(QStringLiteral("Time Format"), QStringLiteral("hh:mm:ss"));
    w.findChild<QAction *>(QStringLiteral("Open"))->trigger();
    QCOMPARE(w.clock()->TimeFormat(), 0);

    // Unlike showSettings above, this command hands the format to the clock when its dialog
    // closes.
    w.programSettingsCommand();
    auto *dialog = w.findChild<frmSettings *>();
    QVERIFY(dialog);
    (ok ? dialog->AcceptCommand : dialog->RejectCommand)->click();
    QCOMPARE(w.clock()->TimeFormat(), 2);
    QCOMPARE(w.clock()->AlarmTime(), QStringLiteral("08:00:00"));
    QCOMPARE(text(w, "Panel2"), QStringLiteral("08:00:00"));
}

// Hour 24 or more and minute 75 lie outside a valid time of day.
void tst_frmMain::rejectedAlarmTimeNeverRings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");

    QTest::newRow("hour 24") << "Alarm Hour" << 24;
    QTest::newRow("hour 99") << "Alarm Hour" << 99;
    QTest::newRow("minute 75") << "Alarm Minute" << 75;
}

// An invalid stored alarm time must neither end the program nor arm the clock.
void tst_frmMain::rejectedAlarmTimeNeverRings()
{
    QFETCH(QString, key);
    QFETCH(int, value);

    Fixture f;
    f.storeValue(key, value);
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load(); // must not end the program
    // The stored values stay as they are; the clock's alarm is off while they are invalid,
    // so that it cannot ring at the time its stored property set held (midnight).
    QCOMPARE(key == QLatin1String("Alarm Hour") ? f.settings.Settings().AlarmHour
                                                : f.settings.Settings().AlarmMinute,
             qint16(value));
    QCOMPARE(w.clock()->AlarmEnabled(), quartzel::FlagFalse);
    QCOMPARE(text(w, "Panel2"), QStringLiteral("Alarm Time Invalid"));
    QVERIFY(w.isVisible());

    // A valid time brings the alarm back as the settings say.
    f.edit([](AlarmSettings &s) {
        s.AlarmHour = 6;
        s.AlarmMinute = 0;
    });
    QCOMPARE(w.clock()->AlarmEnabled(), quartzel::FlagTrue);
    QCOMPARE(text(w, "Panel2"), QStringLiteral("06:00:00 AM"));
}

// keysWhenIconRemoved is how many Settings keys the store file holds when the icon is removed: 0
// when nothing was written, 20 when Yes saved every key first.
void tst_frmMain::saveQuestionAtShutdown_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("keysWhenIconRemoved");

    QTest::newRow("nothing changed asks nothing") << false << true << false << 0;
    QTest::newRow("changed, No writes nothing") << true << false << true << 0;
    QTest::newRow("changed, Yes writes every key first") << true << true << true << 20;
}

// At shutdown the window asks to save only when SettingsChanged is raised, and the answer decides
// whether the store is written before the icon goes.
void tst_frmMain::saveQuestionAtShutdown()
{
    QFETCH(bool, changed);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(int, keysWhenIconRemoved);

    Fixture f;
    f.boxes.answer = answer;
    Log log;
    f.boxes.log = &log;
    f.host.log = &log;
    {
        // Scoped so the window is destroyed before the checks below, which then also cover what
        // its destruction did.
        frmMain w(f.settings, f.tray, f.player);
        f.host.window = &w;
        w.load();
        // Loading never creates the store file.
        QVERIFY(!QFile::exists(settingsStorePath()));
        // Changed in memory only; in the "nothing changed" row this edit is neither asked about
        // nor written.
        f.edit([](AlarmSettings &s) { s.AlarmHour = 5; });
        w.toggleAlarm(); // a toggle alone is never saved
        // The question hangs on this flag alone, raised here by hand.
        if (changed)
            f.settings.setSettingsChanged(quartzel::FlagTrue);
        w.close();
        QVERIFY(f.host.deleteSeen);
        // Nothing runs after the window has shut down.
        QVERIFY(!w.clockTimer()->isActive());
    }
    QCOMPARE(f.boxes.questions.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(f.boxes.questions.front(), QStringLiteral("Settings Changed|Save Alarm Settings ?"));
        // The question comes before the icon is removed.
        QVERIFY(log.indexOf(QStringLiteral("question")) < log.indexOf(QStringLiteral("delete")));
    }
    QCOMPARE(f.host.storeKeysAtDelete.size(), keysWhenIconRemoved);
    if (keysWhenIconRemoved) {
        QSettings store(settingsStorePath(), QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("Settings/Alarm Hour")).toInt(), 5);
        // A save clears the changed flag again.
        QCOMPARE(f.settings.SettingsChanged(), quartzel::FlagFalse);
    } else {
        QVERIFY(!QFile::exists(settingsStorePath()));
    }
}

// Exit while the modal alarm window is open must unload that window, restore the tip, ask the save
// question and remove the icon, in that order.
void tst_frmMain::exitWhileTheAlarmWindowIsOpen()
{
    Fixture f;
    Log log;
    f.boxes.log = &log;
    f.host.log = &log;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    f.settings.setSettingsChanged(quartzel::FlagTrue);

    QVERIFY(w.alarmWindow());
    w.alarmWindow()->showAlarm(QDateTime());
    QVERIFY(w.alarmWindow()->isLoaded());
    QCOMPARE(QApplication::activeModalWidget(), w.alarmWindow());
    log << QStringLiteral("exit");
    f.host.modifies = 0; // log the next tip sent
    w.close();

    QVERIFY(!w.alarmWindow()->isLoaded());
    QVERIFY(!w.alarmWindow()->isVisible());
    // The alarm window's unload puts the tip back before the question; the icon goes last.
    const qsizetype exitAt = log.indexOf(QStringLiteral("exit"));
    // Each search starts at the "exit" entry so entries from load() cannot match.
    const qsizetype tipAt = log.indexOf(QStringLiteral("modify Belvane - Alarm On"), exitAt);
    const qsizetype questionAt = log.indexOf(QStringLiteral("question"), exitAt);
    const qsizetype deleteAt = log.indexOf(QStringLiteral("delete"), exitAt);
    QVERIFY2(exitAt >= 0 && tipAt > exitAt && questionAt > tipAt && deleteAt > questionAt,
             qPrintable(log.join(u", ")));
}

// Once the shutdown has begun the tray's clicks reach nothing: during the save question
// the menu does not open and a left click does not bring the window back.
void tst_frmMain::trayIsDeafFromTheStartOfTheShutdown()
{
    // Minimising into the tray hides the window, so a left click that reached it would show it
    // again.
    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    // A guarded pointer, so a menu deleted during shutdown reads as null rather than dangling.
    QPointer<frmSystrayMenu> menu = w.systrayMenu();
    QVERIFY(menu);
    w.setWindowState(Qt::WindowMinimized);
    QVERIFY(w.isHidden());
    f.settings.setSettingsChanged(quartzel::FlagTrue);
    // Both start true, so if the question never ran the hook the checks below fail.
    bool menuOpened = true;
    bool windowShown = true;
    f.boxes.whileAsked = [&] {
        f.host.clicked(TrayClick::RightButton);
        menuOpened = menu && menu->SystemTrayMenu->isVisible();
        f.host.clicked(TrayClick::LeftButton);
        windowShown = w.isVisible();
    };
    w.close();
    QCOMPARE(f.boxes.questions.size(), 1);
    QVERIFY(!menuOpened);
    QVERIFY(!windowShown);
}

void tst_frmMain::tipFollowsTheSettingsAfterOk_data()
{
    QTest::addColumn<bool>("switchOff");
    QTest::addColumn<QString>("tip");
    QTest::newRow("alarm left on") << false << "Belvane - Alarm On";
    QTest::newRow("alarm switched off while the window was open") << true << "Belvane - Alarm Off";
}

// The alarm window's Ok leaves the tray tip saying what the settings say, also when the
// alarm was switched off (tray, menu, command line) while the window was open.
void tst_frmMain::tipFollowsTheSettingsAfterOk()
{
    QFETCH(bool, switchOff);
    QFETCH(QString, tip);
    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    w.alarmWindow()->showAlarm(QDateTime());
    // Showing the alarm puts the "Alarm Activated" tip up.
    QCOMPARE(f.host.lastTip, QStringLiteral("Belvane - Alarm Activated"));
    if (switchOff)
        w.systrayMenu()->AlarmEnabled->trigger();
    // While the alarm window is open, switching the alarm off leaves the tip as it was.
    QCOMPARE(f.host.lastTip, QStringLiteral("Belvane - Alarm Activated"));
    w.alarmWindow()->AcceptCommand->click();
    QCOMPARE(f.host.lastTip, tip);
    // And it stays so: nothing sets it back on the next ticks.
    w.ClockTimerTick();
    QCOMPARE(f.host.lastTip, tip);
}

void tst_frmMain::trayWorksUnderEveryModalWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("alarm window") << "alarm";
    QTest::newRow("settings dialog") << "settings";
    QTest::newRow("about box") << "about";
}

// Each window the main window opens modally must leave the tray menu and the tray's clicks
// working.
void tst_frmMain::trayWorksUnderEveryModalWindow()
{
    QFETCH(QString, window);

    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    w.load();
    QWidget *modal = openWindow(w, window);
    QVERIFY(modal);
    // Window-modal with the main window as its parent, so it blocks the main window alone.
    QCOMPARE(modal->windowModality(), Qt::WindowModal);
    QCOMPARE(modal->parentWidget(), &w);

    // The tray's menu is no child of the blocked main window, and answers the right button.
    frmSystrayMenu *menu = w.systrayMenu();
    // A top-level menu without a parent is not blocked by a modal child of the main window.
    QVERIFY(!menu->isAncestorOf(&w) && menu->parentWidget() == nullptr);
    f.host.clicked(TrayClick::RightButton);
    // Waits, since the popup may need events before it counts as visible.
    QTRY_VERIFY(menu->SystemTrayMenu->isVisible());
    menu->SystemTrayMenu->hide();

    // Its commands work: the toggle switches the alarm, a left click restores the window.
    menu->AlarmEnabled->trigger();
    QCOMPARE(f.settings.Settings().AlarmEnabled, quartzel::FlagFalse);
    w.setWindowState(Qt::WindowMinimized);
    f.host.clicked(TrayClick::LeftButton);
    QVERIFY(w.isVisible());
    QVERIFY(!w.isMinimized());
    // Restoring the main window leaves the modal window open over it.
    QVERIFY(modal->isVisible());
}

void tst_frmMain::maximiseWithoutAButtonIsUndone_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main";
    QTest::newRow("alarm window") << "alarm";
    QTest::newRow("settings dialog") << "settings";
    QTest::newRow("about box") << "about";
}

// Qt's own title bar on Wayland (weston, GNOME) draws a maximise button on every window,
// whatever its flags say, and its click asks for the maximised state just as below. A window
// that offers no maximise button comes back from it at its own size. Run on Wayland by
// e2e_csd, against the compositor's answers.
void tst_frmMain::maximiseWithoutAButtonIsUndone()
{
    QFETCH(QString, window);

    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    w.load();
    QWidget *shown = openWindow(w, window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(!(shown->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The size before the request, which the window must return to.
    const QSize size = shown->size();

    QWindow *handle = shown->windowHandle();
    QSignalSpy states(handle, &QWindow::windowStateChanged);
    // Toggling WindowMaximized on the native window asks for the maximised state the way a
    // title-bar click would.
    handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
    // The first emission's first argument must be the maximised state, so the request really
    // arrived before it is undone.
    QVERIFY(states.count() >= 1 && states.first().first().value<Qt::WindowState>() == Qt::WindowMaximized);
    QTRY_VERIFY_WITH_TIMEOUT(!(handle->windowStates() & Qt::WindowMaximized) && !shown->isMaximized()
                                 && shown->size() == size,
                             10000);
    QVERIFY(shown->isVisible());
}

// click holds a TrayClick value as int and is cast back where the host is clicked.
void tst_frmMain::minimiseAndTrayRestore_data()
{
    QTest::addColumn<bool>("trayPresent");
    QTest::addColumn<int>("click");
    QTest::addColumn<bool>("hiddenAfterMinimise");
    QTest::addColumn<bool>("shownAfterClick");

    QTest::newRow("left click restores") << true << int(TrayClick::LeftButton) << true << true;
    QTest::newRow("double-click restores") << true << int(TrayClick::DoubleClick) << true << true;
    QTest::newRow("right button leaves it hidden") << true << int(TrayClick::RightButton) << true
                                                   << false;
    QTest::newRow("no tray host: minimise stays a normal minimise")
        << false << int(TrayClick::LeftButton) << false << true;
}

// With a tray, minimising hides the window into it and a left or double click brings it back; the
// right button does not, and without a tray minimising leaves the window on the taskbar.
void tst_frmMain::minimiseAndTrayRestore()
{
    QFETCH(bool, trayPresent);
    QFETCH(int, click);
    QFETCH(bool, hiddenAfterMinimise);
    QFETCH(bool, shownAfterClick);

    Fixture f;
    f.host.available = trayPresent;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    QVERIFY(w.isVisible());

    w.setWindowState(w.windowState() | Qt::WindowMinimized);
    QCOMPARE(w.isHidden(), hiddenAfterMinimise);
    QVERIFY(w.isMinimized());

    f.host.clicked(TrayClick(click));
    // Closes the popup a right click may have opened so it does not linger.
    w.systrayMenu()->SystemTrayMenu->hide();
    if (shownAfterClick) {
        QVERIFY(w.isVisible());
        QVERIFY(!w.isMinimized());
    } else {
        QVERIFY(w.isHidden());
    }
}

void tst_frmMain::nothingIsPaintedWhileNobodyLooks_data()
{
    QTest::addColumn<bool>("trayPresent");
    QTest::newRow("hidden in the tray") << true;
    QTest::newRow("minimised without a tray") << false;
}

// Minutes pass, midnight among them, while the window is hidden or minimised: nothing in
// it is painted, the clock still chimes, and shown again it shows the new day and time.
void tst_frmMain::nothingIsPaintedWhileNobodyLooks()
{
    QFETCH(bool, trayPresent);
    Fixture f;
    f.clock.set(QDateTime(QDate(2026, 3, 2), QTime(23, 59, 0)));
    f.host.available = trayPresent;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    const QString before = text(w, "LocalDateLabel");

    w.setWindowState(w.windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
    // Made after minimising and the processEvents above, so paints from before do not count.
    PaintCounter paints(w);
    QSignalSpy hour(w.clock(), &quartzel::Quartzel::Hour);
    for (int i = 0; i < 2 * 90; ++i)
        halfSecond(w, f.clock);
    // An empty hash: no widget, named or unnamed, received a paint.
    QCOMPARE(paints.counts, (QHash<QString, int>{}));
    // Hour fires once, when midnight passes.
    QCOMPARE(hour.count(), 1);

    w.restoreFromTray();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    QCOMPARE(w.clock()->displayedTimeText(), QStringLiteral("12:00:30 AM"));
    QVERIFY(text(w, "LocalDateLabel") != before);
    // Quartzel1 is the clock, repainted once the window is shown again.
    QVERIFY(paints.counts.value(QStringLiteral("Quartzel1")) > 0);
}

// Shown, ticks repaint the read-out alone: the date and the status panels only when
// their texts change.
void tst_frmMain::textsArePaintedOnlyWhenTheyChange()
{
    Fixture f;
    f.clock.set(QDateTime(QDate(2026, 3, 2), QTime(23, 59, 50)));
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    PaintCounter paints(w);
    for (int i = 0; i < 2 * 5; ++i)
        halfSecond(w, f.clock);
    // A change of the settings that leaves every text as it was.
    f.edit([](AlarmSettings &s) { s.AlarmMessage = QStringLiteral("Another message"); });
    QCoreApplication::processEvents();
    QVERIFY(paints.counts.value(QStringLiteral("Quartzel1")) > 0);
    for (const char *name : {"LocalDateLabel", "Panel1", "Panel2", "Panel3"})
        QVERIFY2(paints.counts.value(QLatin1String(name)) == 0, name);

    // Twenty more half seconds make ten seconds and pass midnight, so the date label must repaint.
    for (int i = 0; i < 2 * 10; ++i)
        halfSecond(w, f.clock);
    QVERIFY(paints.counts.value(QStringLiteral("LocalDateLabel")) > 0);
    // A silent alarm changes Panel3's text and so repaints it.
    f.edit([](AlarmSettings &s) { s.AlarmSilent = quartzel::FlagTrue; });
    QCoreApplication::processEvents();
    QVERIFY(paints.counts.value(QStringLiteral("Panel3")) > 0);
}

// The tray menu's items, captions, default item and commands, and what they do to the window.
void tst_frmMain::trayMenuItems()
{
    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    frmSystrayMenu *menu = w.systrayMenu();
    QVERIFY(menu);
    QVERIFY(!menu->isVisible());
    QCOMPARE(menu->windowTitle(), QStringLiteral("SysTray Menu"));
    QCOMPARE(menu->SystemTrayMenu->defaultAction(), menu->ShowAlarmClock);
    QVERIFY(menu->ShowAlarmClock->font().bold());

    QStringList captions;
    // Separators are written as "-" so the whole layout compares as one list.
    for (QAction *a : menu->SystemTrayMenu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(captions, (QStringList{"Show &Clock", "-", "&Disable Alarm", "&Settings", "-",
                                    "&About", "-", "E&xit"}));

    // The tray's toggle is the main window's toggle.
    menu->AlarmEnabled->trigger();
    QCOMPARE(f.settings.Settings().AlarmEnabled, quartzel::FlagFalse);
    QCOMPARE(text(w, "AlarmEnable"), QStringLiteral("Alarm &Disabled"));
    QCOMPARE(menu->AlarmEnabled->text(), QStringLiteral("&Enable Alarm"));
    QCOMPARE(f.host.lastTip, QStringLiteral("Belvane - Alarm Off"));

    // "Show &Clock" brings a minimised, hidden window back.
    w.setWindowState(Qt::WindowMinimized);
    QVERIFY(w.isHidden());
    menu->ShowAlarmClock->trigger();
    QVERIFY(w.isVisible());
    QVERIFY(!w.isMinimized());
}

void tst_frmMain::rightButtonWhereTheTrayShowsTheMenu_data()
{
    QTest::addColumn<bool>("trayShowsMenu");
    QTest::newRow("X tray: the program pops the menu up") << false;
    QTest::newRow("StatusNotifierItem host: the host shows it") << true;
}

// Where the tray host shows the menu itself, the program must not pop it up on the right button as
// well.
void tst_frmMain::rightButtonWhereTheTrayShowsTheMenu()
{
    QFETCH(bool, trayShowsMenu);
    Fixture f;
    f.host.showsMenu = trayShowsMenu;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    f.host.clicked(TrayClick::RightButton);
    QMenu *menu = w.systrayMenu()->SystemTrayMenu;
    QCOMPARE(menu->isVisible(), !trayShowsMenu);
    // Closes the popup so it does not outlast the test.
    menu->hide();
}

// keepsRunning is whether closing leaves the program running, hidden, with its icon in place.
void tst_frmMain::closingWithoutATray_data()
{
    QTest::addColumn<bool>("trayPresent");
    QTest::addColumn<bool>("alarmOn");
    QTest::addColumn<bool>("byExit");
    QTest::addColumn<bool>("keepsRunning");
    QTest::newRow("tray: the close box ends the program") << true << true << false << false;
    QTest::newRow("no tray, alarm on: the close box hides") << false << true << false << true;
    QTest::newRow("no tray, alarm off: the close box ends it") << false << false << false << false;
    QTest::newRow("no tray, alarm on: Exit ends it") << false << true << true << false;
}

// Without a tray and with the alarm on, the close box keeps the program running so the alarm can
// still ring; Exit always ends it.
void tst_frmMain::closingWithoutATray()
{
    QFETCH(bool, trayPresent);
    QFETCH(bool, alarmOn);
    QFETCH(bool, byExit);
    QFETCH(bool, keepsRunning);

    Fixture f;
    f.host.available = trayPresent;
    f.storeValue(QStringLiteral("Alarm Enabled"), alarmOn ? -1 : 0);
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    // keptRunning is emitted when closing hides instead of ending.
    QSignalSpy kept(&w, &frmMain::keptRunning);
    QTimer *clockTimer = w.clockTimer();
    QVERIFY(clockTimer);

    if (byExit)
        w.exitProgram();
    else
        w.close();

    QCOMPARE(kept.count(), keepsRunning ? 1 : 0);
    QVERIFY(w.isHidden());
    // Running on: the clock still ticks, the icon stays for a tray that may come.
    QCOMPARE(clockTimer->isActive(), keepsRunning);
    // The icon is removed only when the program ends.
    QCOMPARE(f.host.deleteSeen, !keepsRunning);
    if (!keepsRunning)
        return;

    // A second start brings it back; its Exit still ends the program.
    w.restoreFromTray();
    QVERIFY(w.isVisible());
    w.exitProgram();
    QVERIFY(f.host.deleteSeen);
    QVERIFY(!clockTimer->isActive());
}

// A tray that appears after start-up must take over minimising, and its going must bring the
// window back.
void tst_frmMain::trayComingAndGoing()
{
    Fixture f;
    f.host.available = false;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();

    // A tray that comes later: minimising hides into it, closing ends the program.
    f.host.available = true;
    // The field is changed before the notice, so anything the notice runs reads the new value.
    f.host.availabilityChanged(true);
    w.setWindowState(w.windowState() | Qt::WindowMinimized);
    QVERIFY(w.isHidden());
    // The tray goes: the window comes back minimised, where the taskbar shows it.
    f.host.available = false;
    f.host.availabilityChanged(false);
    QVERIFY(w.isVisible());
    QVERIFY(w.isMinimized());
    // keepsRunningWhenClosed reads the host each time, so changing available without a notice
    // already changes its answer.
    QVERIFY(w.keepsRunningWhenClosed());
    f.host.available = true;
    QVERIFY(!w.keepsRunningWhenClosed());
}

// The tray menu and the alarm window must not exist after load(); each is made when first needed
// and then reused.
void tst_frmMain::windowsTheFirstFrameDoesNotShowAreMadeOnFirstUse()
{
    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    QList<frmDisplayAlarmMessage *> created;
    connect(&w, &frmMain::alarmWindowCreated, [&](frmDisplayAlarmMessage *m) { created << m; });
    w.load();
    // The alarm is switched off before the menu exists, so its first caption must show the current
    // state.
    f.edit([](AlarmSettings &s) { s.AlarmEnabled = quartzel::FlagFalse; });

    const auto trayMenus = [] {
        int n = 0;
        // Counts top-level widgets named frmSystrayMenu; the bool comparison adds 0 or 1.
        for (QWidget *t : QApplication::topLevelWidgets())
            n += t->objectName() == QLatin1String("frmSystrayMenu");
        return n;
    };
    QVERIFY(!w.existingAlarmWindow());
    QVERIFY(!w.findChild<frmDisplayAlarmMessage *>());
    QCOMPARE(trayMenus(), 0);

    // The first click on the icon makes the tray menu, its caption already the current one
    // rather than its own load caption.
    f.host.clicked(TrayClick::RightButton);
    QCOMPARE(trayMenus(), 1);
    QTRY_VERIFY(w.systrayMenu()->SystemTrayMenu->isVisible());
    w.systrayMenu()->SystemTrayMenu->hide();
    QCOMPARE(trayItem(w), QStringLiteral("&Enable Alarm"));
    f.host.clicked(TrayClick::LeftButton);
    // A later click reuses the menu instead of making another.
    QCOMPARE(trayMenus(), 1);

    // The dispatch sees no window loaded until the first alarm makes one and opens it.
    AlarmWindow *dispatchWindow = w.alarmModule()->alarmWindow();
    QVERIFY(dispatchWindow);
    QVERIFY(!dispatchWindow->isLoaded());
    QVERIFY(!w.existingAlarmWindow());
    dispatchWindow->showAlarm(QDateTime());
    // alarmWindowCreated is emitted once, for the window that existingAlarmWindow() then returns.
    QCOMPARE(created.size(), 1);
    QCOMPARE(created.first(), w.existingAlarmWindow());
    QVERIFY(dispatchWindow->isLoaded());
    QVERIFY(w.existingAlarmWindow()->isVisible());
    QCOMPARE(f.host.lastTip, QStringLiteral("Belvane - Alarm Activated"));
    w.existingAlarmWindow()->AcceptCommandClick();
    // Accepting unloads the window without deleting it.
    QVERIFY(!dispatchWindow->isLoaded());
    // The next alarm opens the same window.
    dispatchWindow->showAlarm(QDateTime());
    // No second window is created for the next alarm.
    QCOMPARE(created.size(), 1);
    QVERIFY(w.existingAlarmWindow()->isLoaded());
}

void tst_frmMain::designGeometry()
{
    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    f.host.window = &w;
    w.load();
    QCOMPARE(w.windowTitle(), QStringLiteral("Belvane"));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Masking Qt::Window out of Qt::Tool leaves only the bits that set a tool window apart from a
    // plain one; any of them set fails the check.
    QVERIFY(!(w.windowFlags() & Qt::Tool & ~Qt::Window)); // a real main window, not a tool window
    // The design's 314 x 130 client pixels, grown where the texts of this font and locale
    // need more room, never shrunk.
    QVERIFY(w.width() >= 314);
    const QWidget *bar = w.findChild<QWidget *>(QStringLiteral("StatusBar1"));
    QVERIFY(w.centralWidget()->height() + bar->height() >= 130);
    // Any text listed here would not fit in its widget; the list becomes the failure message.
    const QStringList clipped = belvane::testing::clippedTexts(&w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
    QCOMPARE(w.clock()->parentWidget()->objectName(), QStringLiteral("Frame1"));
    // The clock sits inside Frame1 at no less than the design's offsets.
    QVERIFY(w.clock()->x() >= 16 && w.clock()->y() >= 24);
    QCOMPARE(w.clock()->size(), QSize(98, 17));
    QCOMPARE(w.clock()->Style(), 1);
    QVERIFY(w.clock()->isTimerRunning());
    QCOMPARE(w.findChild<QAction *>(QStringLiteral("Exit"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_X));
    QStringList menus;
    for (QAction *a : w.menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{"&File", "&Options", "&Help"}));
    // The date label shows the manual clock's day in the system locale's long format.
    QCOMPARE(text(w, "LocalDateLabel"), QLocale::system().toString(QDate(2026, 3, 2), QLocale::LongFormat));
}

void tst_frmMain::noSoundServerIsShown()
{
    // A sound server that is not there: the status bar says so while it lasts, and a
    // silent alarm still reads as silent.
    const QByteArray before = qgetenv("PULSE_SERVER");
    // Set before anything in the Fixture exists, so the sound server address points at a socket
    // that is not there.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    Fixture f;
    frmMain w(f.settings, f.tray, f.player);
    w.load();
    QCOMPARE(text(w, "Panel3"), QStringLiteral("Alarm Nonsilent"));
    w.watchSoundServer();
    // Waits, since noticing the missing server takes time.
    QTRY_COMPARE(text(w, "Panel3"), QStringLiteral("No Sound Server"));
    f.edit([](AlarmSettings &s) { s.AlarmSilent = quartzel::FlagTrue; });
    // A silent alarm's text wins over the missing server.
    QCOMPARE(text(w, "Panel3"), QStringLiteral("Alarm Silent"));
    qputenv("PULSE_SERVER", before);
}

// QTEST_MAIN gives the program an application object and a main that runs each private slot,
// feeding each _data slot's rows to its test; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
