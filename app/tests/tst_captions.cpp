// Every caption and tooltip the windows show, spelt as the program has always spelt them,
// and what each menu command, tray menu item and button of the main window does.
#include "settings/alarmsettings.h"
#include "windows/frmabout.h"
#include "windows/frmdisplayalarmmessage.h"
#include "windows/frmmain.h"
#include "windows/frmsettings.h"
#include "help/helpcommands.h"
#include "help/helprequest.h"
#include "help/helpviewer.h"
#include "settings/settingsstore.h"
#include "settings/pendingsettings.h"
#include "windowfixture.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "tray/trayicon.h"
#include "testpaths.h"

#include <quartzel/clock.h>
#include <quartzel/frmabout.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace belvane;

namespace {

// Adds only a destructor that calls unloadHelp(). Because each test declares the fixture before
// its windows, locals are destroyed in reverse order, so this runs last, after main and any dialog
// are gone.
struct Fixture : belvane::testing::WindowFixture
{
    ~Fixture() { unloadHelp(); }
};

// An action of any menu of the program, the tray's included, by its name.
QAction *findAction(const QString &name)
{
    // allWidgets() has no set order, and "About" and "Exit" exist in both the main menus and the
    // tray menu. That is why shown() searches the window's own actions first and uses this
    // function only as a last resort.
    for (QWidget *w : QApplication::allWidgets()) {
        // First checks actions that are direct QObject children of the widget, then actions added
        // to it with addAction.
        if (auto *a = w->findChild<QAction *>(name, Qt::FindDirectChildrenOnly))
            return a;
        for (QAction *a : w->actions())
            if (a->objectName() == name)
                return a;
    }
    // shown() turns a null result into "<no Name>" so that the comparison fails with a readable
    // value.
    return nullptr;
}

// What a named part of a window shows: "text" its caption (a menu's title, a frame's
// title), "tip" its tooltip; "TabStrip1#3" names the third tab.
QString shown(const QWidget *window, const QString &name, const QString &what)
{
    // An empty name means the window itself. Any what other than "text" returns the tooltip.
    if (name.isEmpty())
        return what == QLatin1String("text") ? window->windowTitle() : window->toolTip();
    if (name.contains(u'#')) {
        const auto *tabs = window->findChild<QTabWidget *>(name.section(u'#', 0, 0));
        // For "TabStrip1#3", section 0 gives "TabStrip1" and section 1 gives "3"; that converts to
        // 3, and minus 1 gives tab index 2, because tab indexes start at 0.
        const int i = name.section(u'#', 1).toInt() - 1;
        // A marker string instead of a crash, so the row fails showing the cause.
        if (!tabs)
            return QStringLiteral("<no tab strip>");
        return what == QLatin1String("text") ? tabs->tabText(i) : tabs->tabToolTip(i);
    }
    // The window's own actions are searched before its child widgets. This is how tray menu items
    // are found by name once the caller passes the tray menu widget as the window. Here any what
    // other than "tip" gives the action's text.
    for (const QAction *a : window->actions())
        if (a->objectName() == name)
            return what == QLatin1String("tip") ? a->toolTip() : a->text();
    // findChild searches recursively and returns the first match. The caption is read according to
    // the widget's type: a button or label gives its text, a group box gives its title (Frame1
    // gives "Local Time/Date"), and a menu gives its title.
    if (const auto *w = window->findChild<QWidget *>(name)) {
        if (what == QLatin1String("tip"))
            return w->toolTip();
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            return b->text();
        if (const auto *l = qobject_cast<const QLabel *>(w))
            return l->text();
        if (const auto *g = qobject_cast<const QGroupBox *>(w))
            return g->title();
        if (const auto *m = qobject_cast<const QMenu *>(w))
            return m->title();
        // The widget exists but is none of these types, so there is no caption to read.
        return QStringLiteral("<no caption on %1>").arg(name);
    }
    // For a main window, actions anywhere below its menu bar are searched next, for names such as
    // "Open" or "Contents".
    if (const auto *mw = qobject_cast<const QMainWindow *>(window))
        if (const auto *a = mw->menuBar()->findChild<QAction *>(name))
            return what == QLatin1String("tip") ? a->toolTip() : a->text();
    if (const QAction *a = findAction(name))
        return what == QLatin1String("tip") ? a->toolTip() : a->text();
    return QStringLiteral("<no %1>").arg(name);
}

// Runs trigger; whatever modal window it opens is recorded by its class and closed.
// The class of the modal window the trigger opens; the window is closed again. Windows
// modal to the main window open and return at once; the control's own about box waits.
QString modalOpenedBy(const std::function<void()> &trigger)
{
    // Stays empty when no modal window was active at either check, so the caller's comparison
    // fails with an empty class name.
    QString opened;
    const auto take = [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            // className includes the namespace, which tells belvane::frmAbout apart from
            // quartzel::frmAbout.
            opened = QString::fromLatin1(w->metaObject()->className());
            w->close();
        }
    };
    // A zero timer fires only once an event loop runs. If trigger blocks in a modal window's own
    // loop, the timer fires inside that loop, records the window and closes it, so trigger can
    // return.
    QTimer::singleShot(0, take);
    trigger();
    // When trigger returned without blocking, the timer has not fired yet, so the modal window
    // that is now open is taken here instead.
    if (opened.isEmpty())
        take();
    return opened;
}

} // namespace

// Both tests are data-driven: each row builds a fresh fixture and main window, so no state carries
// from one row to the next.
class tst_Captions : public QObject
{
    Q_OBJECT

private slots:
    void captionsAndTips_data();
    void captionsAndTips();
    void commands_data();
    void commands();
};

void tst_Captions::captionsAndTips_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name"); // empty: the window itself
    QTest::addColumn<QString>("what"); // "text" or "tip"
    // Compared exactly, including the & mnemonic markers, so a changed accelerator key fails its
    // row.
    QTest::addColumn<QString>("expected");

    // Plain C strings keep the table compact. They go through fromLatin1 at the end, so they must
    // stay Latin-1.
    struct Row
    {
        const char *window, *name, *what, *expected;
    };
    // The window column picks what captionsAndTips builds: frmMain is the main window itself,
    // "tray" is the tray menu widget, and the other three names are dialogs owned by the main
    // window.
    static const Row rows[] = {
        {"frmMain", "", "text", "Belvane"},
        {"frmMain", "Frame1", "text", "Local Time/Date"},
        {"frmMain", "Quartzel1", "tip", "Current Time"},
        {"frmMain", "LocalDateLabel", "tip", "Current Date"},
        {"frmMain", "HelpMeCommand", "text", "Help &Me"},
        {"frmMain", "HelpMeCommand", "tip", "Help Me"},
        {"frmMain", "ExitCommand", "text", "E&xit"},
        {"frmMain", "ExitCommand", "tip", "Exit Program"},
        {"frmMain", "FileMenu", "text", "&File"},
        {"frmMain", "Open", "text", "&Read Settings"},
        {"frmMain", "Save", "text", "&Save Settings"},
        {"frmMain", "Exit", "text", "E&xit"},
        {"frmMain", "OptionsMenu", "text", "&Options"},
        {"frmMain", "AlarmEnable", "text", "Alarm &Enabled"},
        {"frmMain", "ProgramSettings", "text", "&Settings"},
        {"frmMain", "HelpMenu", "text", "&Help"},
        {"frmMain", "Contents", "text", "&Contents"},
        {"frmMain", "Index", "text", "&Index"},
        {"frmMain", "About", "text", "&About Belvane"},
        {"frmMain", "AboutQuartzelControl", "text", "&About Quartzel Control"},
        {"frmMain", "Panel1", "text", "Alarm Enabled"},
        {"frmMain", "Panel3", "text", "Alarm Nonsilent"},
        {"tray", "ShowAlarmClock", "text", "Show &Clock"},
        {"tray", "AlarmEnabled", "text", "&Disable Alarm"},
        {"tray", "Settings", "text", "&Settings"},
        {"tray", "About", "text", "&About"},
        {"tray", "Exit", "text", "E&xit"},
        {"frmSettings", "", "text", "Alarm Settings"},
        {"frmSettings", "TabStrip1", "tip", "Alarm & Program Settings"},
        {"frmSettings", "TabStrip1#1", "text", "Alarm &Time"},
        {"frmSettings", "TabStrip1#1", "tip", "Set alarm time and the days alarm is active"},
        {"frmSettings", "TabStrip1#2", "text", "Alarm &Sound"},
        {"frmSettings", "TabStrip1#2", "tip", "Set sound to play for alarm"},
        {"frmSettings", "TabStrip1#3", "text", "Alarm &Message"},
        {"frmSettings", "TabStrip1#3", "tip", "Set message to be display when alarm sounds"},
        {"frmSettings", "TabStrip1#4", "text", "&General Options"},
        {"frmSettings", "TabStrip1#4", "tip", "General options"},
        {"frmSettings", "TabStrip1#5", "text", "&Other Sounds"},
        {"frmSettings", "TabStrip1#5", "tip", "Other sounds played by Belvane"},
        {"frmSettings", "FrameTab1", "tip", "Alarm Time and Day Settings"},
        {"frmSettings", "FrameTab2", "tip", "Select and Play Alarm Wave File"},
        {"frmSettings", "FrameTab3", "tip", "Set Alarm Message"},
        {"frmSettings", "FrameTab4", "tip", "Display Options"},
        {"frmSettings", "FrameTab5", "tip", "Display Options"},
        {"frmSettings", "AcceptCommand", "text", "Ok"},
        {"frmSettings", "AcceptCommand", "tip", "Accept Changes and Close This Window"},
        {"frmSettings", "RejectCommand", "text", "Cancel"},
        {"frmSettings", "RejectCommand", "tip", "Cancel Changes and Close This Window"},
        {"frmSettings", "DTPicker1", "tip", "Time alarm sounds"},
        {"frmSettings", "AlarmCheck", "text", "Alarm &Enabled"},
        {"frmSettings", "AlarmCheck", "tip", "Alarm is enabled or disabled"},
        {"frmSettings", "SilentCheck", "text", "Alarm S&ilent"},
        {"frmSettings", "SilentCheck", "tip", "Alarm plays sound"},
        {"frmSettings", "SundayCheck", "text", "S&unday"},
        {"frmSettings", "SundayCheck", "tip", "Alarm active Sundays"},
        {"frmSettings", "MondayCheck", "text", "Mo&nday"},
        {"frmSettings", "MondayCheck", "tip", "Alarm active Mondays"},
        {"frmSettings", "TuesdayCheck", "text", "Tues&day"},
        {"frmSettings", "TuesdayCheck", "tip", "Alarm active Tuesdays"},
        {"frmSettings", "WednesdayCheck", "text", "&Wednesday"},
        {"frmSettings", "WednesdayCheck", "tip", "Alarm active Wednesdays"},
        {"frmSettings", "ThursdayCheck", "text", "T&hursday"},
        {"frmSettings", "ThursdayCheck", "tip", "Thursdays"},
        {"frmSettings", "FridayCheck", "text", "&Friday"},
        {"frmSettings", "FridayCheck", "tip", "Alarm active Fridays"},
        {"frmSettings", "SaturdayCheck", "text", "S&aturday"},
        {"frmSettings", "SaturdayCheck", "tip", "Alarm active Saturdays"},
        {"frmSettings", "Frame1", "text", "Alarm Sound"},
        {"frmSettings", "AlarmSoundNameLabel", "tip", "Sound to play"},
        {"frmSettings", "PlayCommand", "text", "Play"},
        {"frmSettings", "PlayCommand", "tip", "Listen to sound"},
        {"frmSettings", "BrowseCommand", "text", "Browse"},
        {"frmSettings", "BrowseCommand", "tip", "Browse for wave file"},
        {"frmSettings", "AlarmMessageText", "tip", "Message to display with alarm"},
        {"frmSettings", "Frame2", "text", "Alarm Loop"},
        {"frmSettings", "AlarmRepeatLabel", "tip", "Number of times to play alarm sound (1-10)"},
        {"frmSettings", "VScroll1", "tip", "Increase/drease Alarm Loop (1-10)"},
        {"frmSettings", "Frame3", "text", "Time Format"},
        {"frmSettings", "TimeOption1", "text", "12 Hour Time"},
        {"frmSettings", "TimeOption1", "tip", "12 hour clock display"},
        {"frmSettings", "TimeOption2", "text", "24 Hour Time"},
        {"frmSettings", "TimeOption2", "tip", "24 hour clock display"},
        {"frmSettings", "Frame4", "text", "Date Format"},
        {"frmSettings", "DateOption1", "text", "Short Date"},
        {"frmSettings", "DateOption1", "tip", "Short date display"},
        {"frmSettings", "DateOption2", "text", "Long Date"},
        {"frmSettings", "DateOption2", "tip", "Long date display"},
        {"frmSettings", "Frame6", "text", "Hour Sound"},
        {"frmSettings", "cmdHourPlay", "text", "Play"},
        {"frmSettings", "cmdHourPlay", "tip", "Listen to sound"},
        {"frmSettings", "cmdHourBrowse", "text", "Browse"},
        {"frmSettings", "cmdHourBrowse", "tip", "Browse for wave file"},
        {"frmSettings", "cmdHourRemove", "text", "Remove"},
        {"frmSettings", "cmdHourRemove", "tip", "Play no sound at the full hour"},
        {"frmSettings", "Frame7", "text", "Half Hour Sound"},
        {"frmSettings", "cmdHalfRemove", "text", "Remove"},
        {"frmSettings", "cmdHalfRemove", "tip", "Play no sound at the half hour"},
        {"frmSettings", "cmdHalfPlay", "text", "Play"},
        {"frmSettings", "cmdHalfPlay", "tip", "Listen to sound"},
        {"frmSettings", "cmdHalfBrowse", "text", "Browse"},
        {"frmSettings", "cmdHalfBrowse", "tip", "Browse for wave file"},
        {"frmDisplayAlarmMessage", "", "text", "Alarm Message"},
        {"frmDisplayAlarmMessage", "Frame1", "text", "Message"},
        {"frmDisplayAlarmMessage", "MessageLabel", "tip", "Custom Alarm Message"},
        {"frmDisplayAlarmMessage", "AcceptCommand", "text", "Ok"},
        {"frmDisplayAlarmMessage", "AcceptCommand", "tip", "Close This Window"},
        {"frmDisplayAlarmMessage", "SleepCommand", "text", "Sleep"},
        {"frmDisplayAlarmMessage", "SleepCommand", "tip", "Close This Window"},
        {"frmAbout", "", "text", "About Belvane"},
        {"frmAbout", "Title", "text", "Belvane"},
        {"frmAbout", "Ok", "text", "OK"},
    };
    // Row names join window, name and what, using "window" when the name is empty (its first char
    // is 0): for example "frmSettings TabStrip1#1 tip".
    for (const Row &r : rows)
        QTest::addRow("%s %s %s", r.window, *r.name ? r.name : "window", r.what)
            << QString::fromLatin1(r.window) << QString::fromLatin1(r.name) << QString::fromLatin1(r.what)
            << QString::fromLatin1(r.expected);
}

void tst_Captions::captionsAndTips()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, what);
    QFETCH(QString, expected);

    Fixture f;
    frmMain main(f.settings, f.tray, f.player);
    main.load();
    // Declared after main, so it is destroyed first. The dialog, a child of main, is then deleted
    // before main's destructor would delete its children.
    std::unique_ptr<QWidget> other;
    if (window == QLatin1String("frmSettings"))
        other = std::make_unique<frmSettings>(f.settings, f.player, 0, &main);
    else if (window == QLatin1String("frmDisplayAlarmMessage"))
        other = std::make_unique<frmDisplayAlarmMessage>(f.settings, f.player, f.tray, &main);
    else if (window == QLatin1String("frmAbout"))
        other = std::make_unique<frmAbout>(&main);
    // The main window is the default; the tray case replaces it below.
    const QWidget *in = other ? other.get() : &main;
    if (window == QLatin1String("tray")) {
        QVERIFY(main.systrayMenu()); // made on first use
        // The tray menu is not a child of main, so it is found among all widgets by object name.
        // If several match, the last one wins.
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("SystemTrayMenu"))
                in = w;
        // Keeps a missing tray menu from silently testing the main window's actions instead.
        QVERIFY(in != &main);
    }
    QCOMPARE(shown(in, name, what), expected);
}

void tst_Captions::commands_data()
{
    // The item names a command. A suffix of "@main" or "@tray" chooses between commands whose
    // names appear in both menus.
    QTest::addColumn<QString>("item");
    // The effect is one of "loaded", "saved", "closed", "toggled" or "shown", or a help page name
    // ending in ".html". Anything else is the class name of the modal window the command must
    // open.
    QTest::addColumn<QString>("effect");

    QTest::newRow("File, Read Settings loads the store") << "Open" << "loaded";
    QTest::newRow("File, Save Settings writes the store") << "Save" << "saved";
    QTest::newRow("File, Exit ends the program") << "Exit@main" << "closed";
    QTest::newRow("Options, Alarm Enabled switches the alarm") << "AlarmEnable" << "toggled";
    QTest::newRow("Options, Settings opens the dialog") << "ProgramSettings" << "belvane::frmSettings";
    QTest::newRow("Help, Contents") << "Contents" << "contents.html";
    QTest::newRow("Help, Index") << "Index" << "keywords.html";
    QTest::newRow("Help, About Belvane") << "About@main" << "belvane::frmAbout";
    QTest::newRow("Help, About Quartzel Control") << "AboutQuartzelControl" << "quartzel::frmAbout";
    QTest::newRow("Help Me button") << "HelpMeCommand" << "helpme.html";
    QTest::newRow("Exit button") << "ExitCommand" << "closed";
    QTest::newRow("tray, Show Clock") << "ShowAlarmClock" << "shown";
    QTest::newRow("tray, Disable Alarm") << "AlarmEnabled" << "toggled";
    QTest::newRow("tray, Settings") << "Settings@tray" << "belvane::frmSettings";
    QTest::newRow("tray, About") << "About@tray" << "belvane::frmAbout";
    QTest::newRow("tray, Exit") << "Exit@tray" << "closed";
}

void tst_Captions::commands()
{
    QFETCH(QString, item);
    QFETCH(QString, effect);

    Fixture f;
    frmMain main(f.settings, f.tray, f.player);
    main.load();
    // Points help at the test's help sources, so the help commands open pages whose file names the
    // rows can check.
    helpDialog().HelpFile = QString::fromUtf8(testpaths::helpSourceDir);
    // The same INI file the program reads and writes, opened here to seed it before Read Settings
    // and to inspect it after Save Settings.
    QSettings store(settingsStorePath(), QSettings::IniFormat);
    store.beginGroup(QStringLiteral("Settings"));

    // The main menu and the tray menu share some names; "@tray" picks the tray's.
    const QString name = item.section(u'@', 0, 0);
    const bool tray = item.endsWith(QLatin1String("@tray"));
    // These names exist only in the tray menu, so they go there without any suffix.
    const QStringList trayNames = {QStringLiteral("ShowAlarmClock"), QStringLiteral("AlarmEnabled")};
    QAction *action = nullptr;
    // Buttons of the main window, such as HelpMeCommand and ExitCommand, are tried first.
    auto *button = main.findChild<QAbstractButton *>(name);
    // The menu bar is searched only when the item is not a button, is not tagged "@tray" and is
    // not a tray-only name. Otherwise the tray menu is searched.
    if (!button && !tray && !trayNames.contains(name)) {
        action = main.menuBar()->findChild<QAction *>(name);
    } else if (!button) {
        QVERIFY(main.systrayMenu()); // made on first use
        for (QWidget *w : QApplication::allWidgets()) {
            if (w->objectName() != QLatin1String("SystemTrayMenu"))
                continue;
            for (QAction *a : w->actions())
                if (a->objectName() == name)
                    action = a;
        }
    }
    // Fails with the item's text instead of letting trigger dereference a null action.
    QVERIFY2(button || action, qPrintable(item));
    const auto trigger = [&] {
        if (button)
            button->click();
        else
            action->trigger();
    };

    // Read before any trigger, so the toggled case can compare against the value before the
    // command.
    const qint16 enabledBefore = f.settings.Settings().AlarmEnabled;
    if (effect == QLatin1String("loaded")) {
        store.setValue(QStringLiteral("Alarm Hour"), 6);
        // Written to disk first, so that Read Settings must fetch 6 from the file rather than from
        // memory.
        store.sync();
        trigger();
        QCOMPARE(f.settings.Settings().AlarmHour, qint16(6));
    } else if (effect == QLatin1String("saved")) {
        // Only the in-memory settings change. After the save, sync rereads the file, so the 7 must
        // have come from the program writing it.
        AlarmSettings changed = f.settings.Settings();
        changed.AlarmHour = 7;
        f.settings.setSettings(changed);
        trigger();
        store.sync();
        QCOMPARE(store.value(QStringLiteral("Alarm Hour")).toInt(), 7);
    } else if (effect == QLatin1String("closed")) {
        trigger();
        QVERIFY(!main.isVisible());
    } else if (effect == QLatin1String("toggled")) {
        trigger();
        // FlagTrue must become FlagFalse; any other value before the command must become FlagTrue.
        QCOMPARE(f.settings.Settings().AlarmEnabled, qint16(enabledBefore == quartzel::FlagTrue ? quartzel::FlagFalse
                                                                                   : quartzel::FlagTrue));
        // The switch must leave SettingsChanged at FlagFalse.
        QCOMPARE(f.settings.SettingsChanged(), quartzel::FlagFalse);
    } else if (effect == QLatin1String("shown")) {
        // Hidden first, so visibility afterwards proves that Show Clock showed the window.
        main.hide();
        trigger();
        QVERIFY(main.isVisible());
    } else if (effect.endsWith(QLatin1String(".html"))) {
        trigger();
        QVERIFY(helpViewer() && helpViewer()->isVisible());
        // Only the file name is compared: the page's local path is stripped by QFileInfo, so
        // "contents.html" matches wherever the help sources lie.
        QCOMPARE(QFileInfo(helpViewer()->currentPage().toLocalFile()).fileName(), effect);
    } else {
        QCOMPARE(modalOpenedBy(trigger), effect);
        QVERIFY(main.isEnabled()); // enabled again once it closed
    }
}

// QTEST_MAIN creates the QApplication that the widgets and allWidgets() need.
QTEST_MAIN(tst_Captions)
#include "tst_captions.moc"
