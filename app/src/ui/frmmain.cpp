/*
 * Builds and runs the program's main window. The constructor lays out the widgets, menus and
 * Quartzel clock from twip coordinates, and load() reads the settings, shows the window, adds the
 * tray icon and starts the half-second timer. Each ClockTimerTick copies the alarm time and switch
 * from the shared Settings to the clock, then refreshes the date label, status panels, menu
 * captions and tray tip, so changes made elsewhere appear within one tick. Closing the window runs
 * unload() once: it closes the other windows in a fixed order, may offer to save changed settings,
 * removes the tray icon and then quits the application.
 */
#include "frmmain.h"

#include "alarmmodule.h"
#include "alarmsettings.h"
#include "clocksettings.h"
#include "frmabout.h"
#include "frmdisplayalarmmessage.h"
#include "frmsettings.h"
#include "frmsystraymenu.h"
#include "helpcommands.h"
#include "messageboxes.h"
#include "programsettings.h"
#include "twips.h"
#include "x11windowhints.h"

#include <quartzel/clock.h>
#include <quartzel/enums.h>
#include <quartzel/propertybag.h>
#include <quartzel/quartzel.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

// The window's pictures and stored clock properties sit in a static library, whose
// resources must be registered by hand.
static void initMainWindowResources()
{
    Q_INIT_RESOURCE(belvane);
}

namespace belvane {

namespace {

// Set by the constructor. The destructor clears it only while it still points at this window, so a
// newer window's registration is left in place.
frmMain *g_instance = nullptr;

constexpr int TwipsPerPixel = 15;
// Integer rounding to the nearest pixel: TwipsPerPixel / 2 is 7, so px(22) is 29 / 15 = 1 and
// px(23) is 30 / 15 = 2.
constexpr int px(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

constexpr auto ClockProgId = "QuartzelControl.Quartzel";
// The property set stored with the window.
constexpr auto StoredClockProperties = ":/belvane/frmMain.properties";

// The order in which unload() shuts windows down. Two names are handled by dedicated calls; each
// other name is matched against the objectName of the top-level widgets.
const char *const ShutdownWindows[] = {"frmAbout", "frmDisplayAlarmMessage", "frmHelp",
                                       "frmSelect", "frmSettings"};

// The clock judges every value the window hands it; a value it rejects (an alarm hour of
// 24 from an edited store, say) leaves its property as it was, and the window goes on.
template<typename F> void handToClock(F &&write)
{
    // Only quartzel::ControlError is swallowed; any other exception still leaves the call.
    try {
        write();
    } catch (const quartzel::ControlError &) {
    }
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    g_instance = this;
    initMainWindowResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Belvane"));
    setWindowIcon(QIcon(QStringLiteral(":/belvane/belvane.svg")));
    // Minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The order matters. createClock parents the clock to m_frame1 from buildWindow, and
    // layOutWindow asks m_clock to format its sample times, so it must come last.
    buildWindow();
    buildMenus();
    createClock();
    layOutWindow();

    // The timer is only created here; load() sets its interval and starts it.
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("ClockTimer"));
    m_clockTimer->setTimerType(Qt::PreciseTimer);
    connect(m_clockTimer, &QTimer::timeout, this, &frmMain::ClockTimerTick);

    // The procedure is registered under handle(), which is this object's address; the destructor
    // removes it with forgetWindow.
    setWindowProc(handle(), [this](WindowHandle w, quint32 m, quintptr wp, qintptr lp) {
        return ownWindowProc(w, m, wp, lp);
    });
}

frmMain::~frmMain()
{
    // closeEvent has normally run unload() already. This catches a loaded window that is destroyed
    // without being closed.
    if (!m_unloaded && m_loaded)
        unload();
    forgetWindow(handle());
    // m_alarmWindow is destroyed after this body runs, so the global pointer is cleared first, but
    // only while it still refers to this window's instance.
    if (alarmWindow() == m_alarmWindow.get())
        setAlarmWindow(nullptr);
    if (g_instance == this)
        g_instance = nullptr;
}

frmMain *frmMain::instance() { return g_instance; }

frmSystrayMenu *frmMain::systrayMenu() const { return m_systrayMenu; }

// The object's own address, so the handle is unique per window and stays the same for its
// lifetime.
WindowHandle frmMain::handle() const { return reinterpret_cast<WindowHandle>(this); }

// Each side is rounded by px: 4710 gives (4710 + 7) / 15 = 314 and 1950 gives 1957 / 15 = 130, so
// the result is 314 x 130.
QSize frmMain::designClientSize() { return {px(4710), px(1950)}; }

void frmMain::buildWindow()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));

    m_frame1 = new QGroupBox(QStringLiteral("Local Time/Date"), central);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    TwipsLayout::place(m_frame1, 0, 0, 4695, 855);

    m_localDateLabel = new QLabel(m_frame1);
    m_localDateLabel->setObjectName(QStringLiteral("LocalDateLabel"));
    m_localDateLabel->setAlignment(Qt::AlignCenter);
    TwipsLayout::place(m_localDateLabel, 1920, 360, 2535, 255);
    m_localDateLabel->setToolTip(QStringLiteral("Current Date"));

    m_frame2 = new QGroupBox(central);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    TwipsLayout::place(m_frame2, 0, 840, 4695, 735);

    m_helpMeCommand = new QPushButton(QStringLiteral("Help &Me"), m_frame2);
    m_helpMeCommand->setObjectName(QStringLiteral("HelpMeCommand"));
    TwipsLayout::place(m_helpMeCommand, 360, 240, 1215, 375);
    m_helpMeCommand->setToolTip(QStringLiteral("Help Me"));
    connect(m_helpMeCommand, &QPushButton::clicked, this, [] { helpMe(); });

    m_exitCommand = new QPushButton(QStringLiteral("E&xit"), m_frame2);
    m_exitCommand->setObjectName(QStringLiteral("ExitCommand"));
    TwipsLayout::place(m_exitCommand, 3120, 240, 1215, 375);
    m_exitCommand->setToolTip(QStringLiteral("Exit Program"));
    // Closing the window runs closeEvent, which unloads and quits.
    connect(m_exitCommand, &QPushButton::clicked, this, &QWidget::close);

    setCentralWidget(central);

    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    const char *const designTexts[3] = {"Alarm Enabled/Disabled", "Alarm Time",
                                        "Alarm Silent/Nonsilent"};
    // Equal stretch factors make the three panels share the bar's width evenly.
    const int stretch[3] = {4, 4, 4};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(QLatin1String(designTexts[i]), bar);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_panels[i]->setAlignment(Qt::AlignCenter);
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        // The bar's height is the design's; the panels fit into it rather than stretch it.
        m_panels[i]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        bar->addPermanentWidget(m_panels[i], stretch[i]);
    }
    setStatusBar(bar);
}

void frmMain::layOutWindow()
{
    // The date in every month and on every weekday, long and short: the label is as wide
    // as the widest of them in this locale, so no date of the year is ever cut.
    const QLocale locale = QLocale::system();
    QStringList dates;
    for (int month = 1; month <= 12; ++month) {
        // Days 22 to 28 are seven consecutive days, so each month contributes every weekday once.
        // That gives 12 x 7 = 84 long dates plus 12 short ones, 96 sample texts in all.
        for (int day = 22; day <= 28; ++day) {
            const QDate date(2026, month, day);
            dates << locale.toString(date, QLocale::LongFormat);
        }
        dates << locale.toString(QDate(2026, month, 28), QLocale::ShortFormat);
    }
    TwipsLayout::setTexts(m_localDateLabel, dates);

    // What the panels show after each tick.
    TwipsLayout::setTexts(m_panels[0], {QStringLiteral("Alarm Enabled"), QStringLiteral("Alarm Disabled")});
    QStringList times;
    // Two lead-zero formats times three sample times gives six candidate alarm-time texts for the
    // middle panel.
    for (const qint32 format : {quartzel::ecTwelveLeadZero, quartzel::ecTwentyFourLeadZero})
        for (const char *t : {"00:59:59", "12:59:59", "23:59:59"})
            times << m_clock->FormatTime(QLatin1String(t), format);
    TwipsLayout::setTexts(m_panels[1], times);
    TwipsLayout::setTexts(m_panels[2], {QStringLiteral("Alarm Silent"), QStringLiteral("Alarm Nonsilent")});

    QWidget *central = centralWidget();
    QStatusBar *bar = statusBar();
    const QSize barWants = TwipsLayout::wantedSize(bar);
    // The width floor is whichever is wider, the status bar's wanted width or the menu bar's hint.
    // A height of 0 imposes no height floor.
    const QSize atLeast(std::max(barWants.width(), menuBar()->sizeHint().width()), 0);
    // The area above the status bar is 1620 twips high; adding the bar's 330 gives the design's
    // 1950.
    const Growth g = TwipsLayout::apply(central, {4710, 1620}, atLeast);
    // Everything above the status bar keeps its place; only the bar follows a resize.
    bar->setFixedHeight(std::max(int(330 * g.y / TwipsPerPixel + 0.5), barWants.height()));
    // The menu bar is left out here; load() adds its height when it sizes the window.
    m_clientSize = {central->width(), central->height() + bar->height()};
}

void frmMain::buildMenus()
{
    // Each lambda sets objectName on what it creates, so menus, actions and separators can be
    // found by their design names.
    auto menu = [this](const char *name, const QString &caption) {
        QMenu *m = menuBar()->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    auto item = [this](QMenu *m, const char *name, const QString &caption, auto &&click) {
        QAction *a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        // Passing this as the context object disconnects the handler when the window is destroyed.
        connect(a, &QAction::triggered, this, click);
        return a;
    };
    auto separator = [](QMenu *m, const char *name) {
        m->addSeparator()->setObjectName(QLatin1String(name));
    };

    QMenu *file = menu("FileMenu", QStringLiteral("&File"));
    item(file, "Open", QStringLiteral("&Read Settings"), [] { LoadSettings(); });
    item(file, "Save", QStringLiteral("&Save Settings"), [] { SaveSettings(); });
    separator(file, "Seperator1");
    QAction *exit = item(file, "Exit", QStringLiteral("E&xit"), [this] { close(); });
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu *options = menu("OptionsMenu", QStringLiteral("&Options"));
    m_alarmEnable = item(options, "AlarmEnable", QStringLiteral("Alarm &Enabled"),
                         [this] { toggleAlarm(); });
    separator(options, "Seperator2");
    item(options, "ProgramSettings", QStringLiteral("&Settings"),
         [this] { programSettingsCommand(); });

    QMenu *help = menu("HelpMenu", QStringLiteral("&Help"));
    item(help, "Contents", QStringLiteral("&Contents"), [] { helpContents(); });
    item(help, "Index", QStringLiteral("&Index"), [] { helpIndex(); });
    separator(help, "Seperator3");
    item(help, "About", QStringLiteral("&About Belvane"), [this] { showAboutBox(this); });
    // The lambda reads m_clock when the item is clicked, so creating the clock after buildMenus is
    // harmless.
    item(help, "AboutQuartzelControl", QStringLiteral("&About Quartzel Control"),
         [this] { m_clock->AboutBox(); });
}

void frmMain::createClock()
{
    // qobject_cast yields null when the created control is missing or is not a Quartzel. The
    // constructor then throws, and no window is built.
    m_clock = qobject_cast<quartzel::Quartzel *>(
        quartzel::createControl(QLatin1String(ClockProgId), m_frame1));
    if (!m_clock)
        throw std::runtime_error("the clock control QuartzelControl.Quartzel cannot be created");
    m_clock->setObjectName(QStringLiteral("Quartzel1"));
    m_clock->setToolTip(QStringLiteral("Current Time"));

    QFile stored{QString::fromLatin1(StoredClockProperties)};
    quartzel::FilePropertyBag bag;
    // If the resource cannot be opened the bag stays empty, and ReadProperties still runs on it.
    if (stored.open(QIODevice::ReadOnly))
        bag.parse(stored.readAll());
    // A read that fails part-way keeps what was read before it; the start-up below
    // replaces colours, alarm and format anyway.
    handToClock([&] { m_clock->ReadProperties(bag); });
    TwipsLayout::place(m_clock, 240, 360, 1470, 255);

    connect(m_clock, &quartzel::Quartzel::AlarmTriggered, this, [] { answerAlarmTriggered(); });
    connect(m_clock, &quartzel::Quartzel::Hour, this, [] { answerHour(); });
    connect(m_clock, &quartzel::Quartzel::HalfHour, this, [] { answerHalfHour(); });
}

void frmMain::load()
{
    // load() is idempotent. m_loaded also tells the destructor and unload() whether hooks and the
    // tray icon exist.
    if (m_loaded)
        return;
    m_loaded = true;

    // Settings must be read before the clock, the captions and the first tick use them.
    LoadSettings();

    // The read-out takes on the colours of the frame around it.
    handToClock([&] { m_clock->setBackColor(quartzel::SystemButtonFace); });
    handToClock([&] { m_clock->setDigitalBackColor(quartzel::SystemButtonFace); });
    handToClock([&] { m_clock->setAlarmColor(quartzel::SystemButtonText); });
    handToClock([&] { m_clock->setAMPMColor(quartzel::SystemButtonText); });
    handToClock([&] { m_clock->setForeColor(quartzel::SystemButtonText); });

    applySettingsToClock();

    setUpHelp();
    installHelpKey(QCoreApplication::instance());

    m_clockTimer->setInterval(500);

    // The alarm window is registered globally here; the destructor withdraws it before the
    // unique_ptr deletes it.
    m_alarmWindow = std::make_unique<DisplayAlarmWindow>(this);
    setAlarmWindow(m_alarmWindow.get());
    m_systrayMenu = new frmSystrayMenu(this);
    setTrayWindows(m_systrayMenu);
    // The captions start from the clock's own AlarmEnabled flag, which applySettingsToClock has
    // just set from Settings.
    setAlarmCaptions(m_clock->AlarmEnabled() == quartzel::FlagTrue);

    // Centred on the screen that will show it.
    setFixedWidth(m_clientSize.width());
    resize(m_clientSize.width(), menuBar()->sizeHint().height() + m_clientSize.height());
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    // screen() can be null; the window then keeps its default position.
    if (const QScreen *screen = this->screen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    show();
    repaint();

    AddTrayIcon(handle(), windowIcon());

    // The handle is stored in HookedWindow before the hook is installed; unload() removes the hook
    // only when load ran.
    HookedWindow = handle();
    HookMainWindow();

    raise();
    activateWindow();

    m_clockTimer->start();
    // Restarting the clock's own half-second timer in the same breath puts both timers on
    // one phase, so the thread wakes twice a second for both instead of four times. The
    // value written is the one the clock holds.
    handToClock([&] { m_clock->setEnabled(m_clock->Enabled()); });
    // One immediate tick replaces the design texts in the label and panels without waiting the
    // first 500 ms.
    ClockTimerTick();
}

void frmMain::applySettingsToClock()
{
    handToClock([&] { m_clock->setAlarmTime(AlarmTimeText()); });
    handToClock([&] { m_clock->setAlarmEnabled(Settings.AlarmEnabled); });
    handToClock([&] { m_clock->setTimeFormat(ClockTimeFormat()); });
}

void frmMain::ClockTimerTick()
{
    const QDate today = quartzel::currentDateTime().date();
    const QLocale locale = QLocale::system();
    QString date;
    // "Long Date" and "Short Date" pick the locale's formats. Any other value is used as a QLocale
    // date pattern.
    if (Settings.DateFormat == QLatin1String("Long Date"))
        date = locale.toString(today, QLocale::LongFormat);
    else if (Settings.DateFormat == QLatin1String("Short Date"))
        date = locale.toString(today, QLocale::ShortFormat);
    else
        date = locale.toString(today, Settings.DateFormat);
    m_localDateLabel->setText(date);

    m_panels[1]->setText(m_clock->AlarmTime());
    m_panels[2]->setText(Settings.AlarmSilent == quartzel::FlagTrue
                             ? QStringLiteral("Alarm Silent")
                             : QStringLiteral("Alarm Nonsilent"));

    // The alarm time and switch are re-sent on every tick, so a change made by toggleAlarm or the
    // tray reaches the clock within half a second.
    handToClock([&] { m_clock->setAlarmTime(AlarmTimeText()); });
    handToClock([&] { m_clock->setAlarmEnabled(Settings.AlarmEnabled); });

    const bool on = Settings.AlarmEnabled == quartzel::FlagTrue;
    m_panels[0]->setText(on ? QStringLiteral("Alarm Enabled") : QStringLiteral("Alarm Disabled"));
    setAlarmCaptions(on);
    // The tip is re-sent on every tick; QtTrayHost::apply forwards it only when the text has
    // changed.
    SetTrayTip(QLatin1String(on ? TipAlarmOn : TipAlarmOff));
}

void frmMain::setAlarmCaptions(bool alarmOn)
{
    // The tray menu does not exist before load() and is deleted in unload(). The QPointer then
    // reads as null, and only the menu-bar caption is updated.
    if (m_systrayMenu)
        m_systrayMenu->AlarmEnabled->setText(alarmOn ? QStringLiteral("&Disable Alarm")
                                                     : QStringLiteral("&Enable Alarm"));
    m_alarmEnable->setText(alarmOn ? QStringLiteral("Alarm &Enabled")
                                   : QStringLiteral("Alarm &Disabled"));
}

void frmMain::toggleAlarm()
{
    // Any value other than FlagTrue, not just FlagFalse, becomes FlagTrue. The clock follows on
    // the next tick.
    Settings.AlarmEnabled = Settings.AlarmEnabled == quartzel::FlagTrue ? quartzel::FlagFalse
                                                                        : quartzel::FlagTrue;
    setAlarmCaptions(Settings.AlarmEnabled == quartzel::FlagTrue);
}

void frmMain::programSettingsCommand()
{
    // The dialog's result is ignored. After a Cancel, Settings is unchanged, so re-applying it
    // changes nothing.
    showSettingsDialog(this);
    applySettingsToClock();
}

void frmMain::restoreFromTray()
{
    // Only the minimised bit is cleared; other state flags such as full screen are kept.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    // changeEvent hides the window when it is minimised to the tray, so it may need showing again.
    if (!isVisible())
        show();
}

bool frmMain::hidesWhenMinimised() const
{
    return trayAvailable();
}

void frmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The base handler runs first so the new state is in place. The window hides only when a tray
    // exists to bring it back from.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && hidesWhenMinimised())
        hide();
}

void frmMain::showEvent(QShowEvent *event)
{
    // The taskbar and placement hints are set before the base showEvent, each time the window is
    // shown.
    setSkipTaskbar(this);
    setFixedPlaceHints(this);
    QMainWindow::showEvent(event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // unload() runs at most once, however many times close is requested.
    if (!m_unloaded)
        unload();
    event->accept();
    // Quitting ends the event loop even though hidden windows such as the tray menu may still
    // exist.
    QCoreApplication::quit();
}

void frmMain::unload()
{
    // The flag is set first so the destructor and later closes do not repeat the shutdown.
    m_unloaded = true;
    // Stopping the timer first keeps ticks away from windows that are being closed.
    m_clockTimer->stop();

    if (m_loaded)
        UnhookMainWindow();

    for (const char *name : ShutdownWindows) {
        if (qstrcmp(name, "frmDisplayAlarmMessage") == 0) {
            if (m_alarmWindow)
                m_alarmWindow->unload();
        } else if (qstrcmp(name, "frmHelp") == 0) {
            unloadHelp();
        } else {
            // Only visible windows are closed, and every top-level widget with the name is
            // matched, not just the first.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                const bool named = w->objectName() == QLatin1String(name)
                                   || (qstrcmp(name, "frmAbout") == 0 && qobject_cast<frmAbout *>(w));
                if (named && w->isVisible())
                    w->close();
            }
        }
    }

    // The question is asked only when SettingsChanged is FlagTrue; a yes saves them.
    if (SettingsChanged == quartzel::FlagTrue
        && messageBoxes()->question(QStringLiteral("Settings Changed"),
                                    QStringLiteral("Save Alarm Settings ?"))) {
        SaveSettings();
    }

    if (m_systrayMenu) {
        // The tray stops routing notifications to the menu window before it is deleted.
        if (trayWindows() == m_systrayMenu)
            setTrayWindows(nullptr);
        delete m_systrayMenu;
    }

    // The tray icon exists only if load() added it.
    if (m_loaded)
        RemoveTrayIcon();
}

// Returns 0 for every window, message and parameter.
qint32 frmMain::ownWindowProc(WindowHandle, quint32, quintptr, qintptr)
{
    // Qt delivers the window's own events itself; what reaches this procedure is only
    // what the route carries, and the window has no answer of its own for any of it.
    return 0;
}

} // namespace belvane
