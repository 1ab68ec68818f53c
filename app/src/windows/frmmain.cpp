#include "windows/frmmain.h"

#include "alarm/alarmmodule.h"
#include "common/messageboxes.h"
#include "help/helpcommands.h"
#include "settings/displayformats.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "sound/soundserver.h"
#include "tray/frmsystraymenu.h"
#include "tray/trayicon.h"
#include "windows/frmabout.h"
#include "windows/frmdisplayalarmmessage.h"
#include "windows/frmsettings.h"
#include "windows/pictures.h"
#include "windows/twips.h"
#include "windows/windowactivation.h"
#include "windows/titlebar.h"
#include "windows/x11windowhints.h"

#include <quartzel/clock.h>
#include <quartzel/enums.h>
#include <quartzel/propertybag.h>
#include <quartzel/quartzel.h>
#include <quartzel/tickschedule.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace belvane {

namespace {

int px(int twips) { return int(twips / TwipsPerPixel + 0.5); }

constexpr auto ClockProgId = "QuartzelControl.Quartzel";
// Panel 3 while no sound server can be reached.
constexpr auto NoSoundServerText = QT_TRANSLATE_NOOP("belvane::frmMain", "No Sound Server");
// Ticks of ClockTimer between two questions to the sound server (ten seconds).
constexpr int SoundServerCheckTicks = 20;
// How long the notice of an import of the old settings file stays in the status bar.
constexpr int ImportNoticeMs = 20000;
// The property set stored with the window.
constexpr auto StoredClockProperties = ":/belvane/frmMain.properties";

// The program's timers tick this long after each half second of the wall clock, so the
// second has turned when the clock reads it.
constexpr int TickMs = 500;
constexpr int TickPhaseMarginMs = 2;
// A tick later than this after its half second is out of phase; ticks come up to a few
// milliseconds late on a busy machine, which needs no correction.
constexpr int TickPhaseSlackMs = 40;

} // namespace

// The alarm window as the dispatch sees it before the first alarm: not loaded, and made
// when an alarm opens it, so that a run without an alarm never builds the window.
class frmMain::AlarmWindowLoader final : public AlarmWindow
{
public:
    explicit AlarmWindowLoader(frmMain &main) : m_main(main) {}
    bool isLoaded() const override
    {
        const frmDisplayAlarmMessage *w = m_main.existingAlarmWindow();
        return w && w->isLoaded();
    }
    void showAlarm(const QDateTime &wentOffAt) override
    {
        m_main.alarmWindow()->showAlarm(wentOffAt);
    }

private:
    frmMain &m_main;
};

frmMain::frmMain(ProgramSettings &settings, TrayIcon &tray, SoundPlayer &player, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_tray(tray), m_player(player)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Belvane"));
    setWindowIcon(programIcon());
    // Minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    keepToOfferedStates(this);
    buildWindow();
    buildMenus();
    createClock();
    layOutWindow();
    useOwnTitleBarWhereQtDrawsOne(this);

    m_clockTicker = new quartzel::HalfSecondTicker(this);
    m_clockTicker->timer()->setObjectName(QStringLiteral("ClockTimer"));
    m_clockTicker->setNeed([this](const QDateTime &now) { return tickNeed(now); });
    connect(m_clockTicker, &quartzel::HalfSecondTicker::tick, this, &frmMain::ClockTimerTick);
    connect(m_clockTicker, &quartzel::HalfSecondTicker::tick, this, &frmMain::clockTimerTicked);

    m_alarm = new AlarmModule(m_settings, m_player, this);
    // An alarm going on is followed every half second, hidden window or not; planned once
    // the alarm has started (its sound is due, or its window open).
    connect(m_alarm, &AlarmModule::alarmWentOff, m_clockTicker, &quartzel::HalfSecondTicker::replan,
            Qt::QueuedConnection);
    // Answered after the clock's tick has returned: the clock's own once-per-occurrence
    // rules stay its own, and its timer keeps running while the answer plays a sound.
    connect(m_clock, &quartzel::Quartzel::AlarmTriggered, m_alarm,
            &AlarmModule::answerAlarmTriggered, Qt::QueuedConnection);
    connect(m_clock, &quartzel::Quartzel::Hour, m_alarm, &AlarmModule::answerHour,
            Qt::QueuedConnection);
    connect(m_clock, &quartzel::Quartzel::HalfHour, m_alarm, &AlarmModule::answerHalfHour,
            Qt::QueuedConnection);
}

frmMain::~frmMain()
{
    if (!m_unloaded && m_loaded)
        unload();
    // Still there when the event loop ended before its deferred delete.
    delete m_systrayMenu.data();
    if (m_alarm)
        m_alarm->setAlarmWindow(nullptr);
}

frmSystrayMenu *frmMain::systrayMenu()
{
    if (!m_systrayMenu && m_loaded && !m_unloaded) {
        const bool on = m_settings.Settings().AlarmEnabled == quartzel::FlagTrue;
        m_systrayMenu = new frmSystrayMenu(m_tray, on);
        connect(m_systrayMenu, &frmSystrayMenu::restoreRequested, this, [this] { restoreFromTray(); });
        connect(m_systrayMenu, &frmSystrayMenu::showClockRequested, this, &frmMain::showFromTrayMenu);
        connect(m_systrayMenu, &frmSystrayMenu::alarmToggleRequested, this, &frmMain::toggleAlarm);
        // Unlike the main window's command, the time format is not handed to the clock
        // afterwards: a new time format waits for the next start.
        connect(m_systrayMenu, &frmSystrayMenu::settingsRequested, this, [this] { showSettings(false); });
        connect(m_systrayMenu, &frmSystrayMenu::aboutRequested, this, &frmMain::showAbout);
        connect(m_systrayMenu, &frmSystrayMenu::exitRequested, this, &frmMain::exitProgram);
        // Its own load caption stands only until the window's caption is written.
        setAlarmCaptions(on);
    }
    return m_systrayMenu;
}

frmDisplayAlarmMessage *frmMain::alarmWindow()
{
    if (!m_alarmWindow) {
        m_alarmWindow = new frmDisplayAlarmMessage(m_settings, m_player, m_tray, this);
        // Its unload puts "Alarm On" into the tip whatever the alarm's state; the tip then
        // says what the settings say (the alarm may have been switched off meanwhile).
        connect(m_alarmWindow, &frmDisplayAlarmMessage::alarmDismissed, this, &frmMain::showTrayTip);
        emit alarmWindowCreated(m_alarmWindow);
    }
    return m_alarmWindow;
}

QSize frmMain::designClientSize() { return {px(4710), px(1950)}; }

QTimer *frmMain::clockTimer() const { return m_clockTicker->timer(); }

// While the window is hidden or minimised and no alarm goes on (its sound, its window),
// nothing the program shows changes by the second: what its tick does then (the check for
// alarms that no tick saw, the sound library made ready ahead of the alarm) is done by the
// first tick of each minute and the tick in the alarm's second, which the clock control
// wakes for too. A program held up across that second thus finds the alarm at once.
quartzel::TickNeed frmMain::tickNeed(const QDateTime &now) const
{
    if (isSeen() || m_alarm->isAlarmInProgress())
        return {};
    const bool armed = quartzel::isTrue(m_clock->AlarmEnabled());
    return {false, armed ? quartzel::dueThisMinute(now, m_clock->alarmTimeOfDay()) : QDateTime()};
}

void frmMain::buildWindow()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));

    m_frame1 = new QGroupBox(tr("Local Time/Date"), central);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    TwipsLayout::place(m_frame1, 0, 0, 4695, 855);

    m_localDateLabel = new QLabel(m_frame1);
    m_localDateLabel->setObjectName(QStringLiteral("LocalDateLabel"));
    m_localDateLabel->setAlignment(Qt::AlignCenter);
    TwipsLayout::place(m_localDateLabel, 1920, 360, 2535, 255);
    m_localDateLabel->setToolTip(tr("Current Date"));

    m_frame2 = new QGroupBox(central);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    TwipsLayout::place(m_frame2, 0, 840, 4695, 735);

    m_helpMeCommand = new QPushButton(tr("Help &Me"), m_frame2);
    m_helpMeCommand->setObjectName(QStringLiteral("HelpMeCommand"));
    TwipsLayout::place(m_helpMeCommand, 360, 240, 1215, 375);
    m_helpMeCommand->setToolTip(tr("Help Me"));
    connect(m_helpMeCommand, &QPushButton::clicked, this, [] { helpMe(); });

    m_exitCommand = new QPushButton(tr("E&xit"), m_frame2);
    m_exitCommand->setObjectName(QStringLiteral("ExitCommand"));
    TwipsLayout::place(m_exitCommand, 3120, 240, 1215, 375);
    m_exitCommand->setToolTip(tr("Exit Program"));
    connect(m_exitCommand, &QPushButton::clicked, this, &frmMain::exitProgram);

    setCentralWidget(central);

    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    const char *const designTexts[3] = {QT_TR_NOOP("Alarm Enabled/Disabled"), QT_TR_NOOP("Alarm Time"),
                                        QT_TR_NOOP("Alarm Silent/Nonsilent")};
    const int stretch[3] = {4, 4, 4};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(tr(designTexts[i]), bar);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_panels[i]->setAlignment(Qt::AlignCenter);
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        // The bar's height is the design's; the panels fit into it rather than stretch it.
        m_panels[i]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        bar->addPermanentWidget(m_panels[i], stretch[i]);
    }
    setStatusBar(bar);
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString &message) {
        for (QLabel *panel : m_panels)
            panel->setVisible(message.isEmpty());
    });
}

void frmMain::layOutWindow()
{
    // The date in every month and on every weekday, long and short: the label is as wide
    // as the widest of them in this locale, so no date of the year is ever cut.
    const QLocale locale = QLocale::system();
    QStringList dates;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            const QDate date(2026, month, day);
            dates << locale.toString(date, QLocale::LongFormat);
        }
        dates << locale.toString(QDate(2026, month, 28), QLocale::ShortFormat);
    }
    TwipsLayout::setTexts(m_localDateLabel, dates);

    // What the panels show after each tick.
    TwipsLayout::setTexts(m_panels[0], {tr("Alarm Enabled"), tr("Alarm Disabled")});
    QStringList times;
    for (const qint32 format : {quartzel::ecTwelveLeadZero, quartzel::ecTwentyFourLeadZero})
        for (const char *t : {"00:59:59", "12:59:59", "23:59:59"})
            times << m_clock->FormatTime(QLatin1String(t), format);
    TwipsLayout::setTexts(m_panels[1], times);
    TwipsLayout::setTexts(m_panels[2], {tr("Alarm Silent"), tr("Alarm Nonsilent"),
                                         tr(NoSoundServerText)});

    QWidget *central = centralWidget();
    QStatusBar *bar = statusBar();
    const QSize barWants = TwipsLayout::wantedSize(bar);
    const QSize atLeast(std::max(barWants.width(), menuBar()->sizeHint().width()), 0);
    const Growth g = TwipsLayout::apply(central, {4710, 1620}, atLeast);
    // Everything above the status bar keeps its place; only the bar follows a resize.
    bar->setFixedHeight(std::max(int(330 * g.y / TwipsPerPixel + 0.5), barWants.height()));
    m_clientSize = {central->width(), central->height() + bar->height()};
}

void frmMain::buildMenus()
{
    auto menu = [this](const char *name, const QString &caption) {
        QMenu *m = menuBar()->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    auto item = [this](QMenu *m, const char *name, const QString &caption, auto &&click) {
        QAction *a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, click);
        return a;
    };
    auto separator = [](QMenu *m, const char *name) {
        m->addSeparator()->setObjectName(QLatin1String(name));
    };

    QMenu *file = menu("FileMenu", tr("&File"));
    item(file, "Open", tr("&Read Settings"),
         [this] { tellLoadResult(m_settings.LoadSettings()); });
    item(file, "Save", tr("&Save Settings"), [this] { m_settings.SaveSettings(); });
    separator(file, "Seperator1");
    QAction *exit = item(file, "Exit", tr("E&xit"), [this] { exitProgram(); });
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu *options = menu("OptionsMenu", tr("&Options"));
    m_alarmEnable = item(options, "AlarmEnable", tr("Alarm &Enabled"),
                         [this] { toggleAlarm(); });
    separator(options, "Seperator2");
    item(options, "ProgramSettings", tr("&Settings"),
         [this] { programSettingsCommand(); });

    QMenu *help = menu("HelpMenu", tr("&Help"));
    item(help, "Contents", tr("&Contents"), [] { helpContents(); });
    item(help, "Index", tr("&Index"), [] { helpIndex(); });
    separator(help, "Seperator3");
    item(help, "About", tr("&About Belvane"), [this] { showAbout(); });
    item(help, "AboutQuartzelControl", tr("&About Quartzel Control"),
         [this] { m_clock->AboutBox(); });
}

void frmMain::createClock()
{
    m_clock = qobject_cast<quartzel::Quartzel *>(
        quartzel::createControl(QLatin1String(ClockProgId), m_frame1));
    if (!m_clock)
        throw std::runtime_error("the clock control QuartzelControl.Quartzel cannot be created");
    m_clock->setObjectName(QStringLiteral("Quartzel1"));
    m_clock->setToolTip(tr("Current Time"));

    QFile stored{QString::fromLatin1(StoredClockProperties)};
    quartzel::FilePropertyBag bag;
    if (stored.open(QIODevice::ReadOnly))
        bag.parse(stored.readAll());
    // A read that fails part-way keeps what was read before it; the start-up below
    // replaces colours, alarm and format anyway.
    m_clock->ReadProperties(bag);
    TwipsLayout::place(m_clock, 240, 360, 1470, 255);
}

void frmMain::load()
{
    if (m_loaded)
        return;
    m_loaded = true;

    const SettingsLoadResult loaded = m_settings.LoadSettings();

    // The read-out takes on the colours of the frame around it.
    m_clock->setBackColorValue(quartzel::SystemButtonFace);
    m_clock->setDigitalBackColorValue(quartzel::SystemButtonFace);
    m_clock->setAlarmColorValue(quartzel::SystemButtonText);
    m_clock->setAMPMColorValue(quartzel::SystemButtonText);
    m_clock->setForeColorValue(quartzel::SystemButtonText);

    applyAlarmToClock();
    m_clock->setTimeFormat(quartzel::ecTimeFormatConstants(ClockTimeFormat(m_settings.Settings())));

    setUpHelp();
    installHelpKey(QCoreApplication::instance());

    // The alarm window and the tray menu window are made when first used: the first
    // frame shows neither.
    m_alarmWindowLoader = std::make_unique<AlarmWindowLoader>(*this);
    m_alarm->setAlarmWindow(m_alarmWindowLoader.get());
    if (TrayHost *host = m_tray.host()) {
        host->setClickHandler([this](TrayClick click) {
            if (frmSystrayMenu *menu = systrayMenu())
                menu->TrayWindowProc(click);
        });
        host->setMenuSource([this]() -> QMenu * {
            frmSystrayMenu *menu = systrayMenu();
            return menu ? menu->SystemTrayMenu : nullptr;
        });
        host->setAvailabilityHandler([this](bool available) { trayAvailabilityChanged(available); });
    }
    showSettingsTexts();

    // Centred on the screen that will show it.
    setFixedWidth(m_clientSize.width());
    resize(m_clientSize.width(), menuBar()->sizeHint().height() + m_clientSize.height());
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    if (const QScreen *screen = this->screen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    show();

    m_tray.AddTrayIcon(windowIcon());
    showTrayTip();
    tellLoadResult(loaded);
    // From now on the clock, the texts and the tray follow every change of the settings.
    connect(&m_settings, &ProgramSettings::settingsChanged, this, &frmMain::settingsChanged);

    raise();
    activateWindow();

    restartTicks();
    ClockTimerTick();
}

// Starts the main window's timer and the clock's own in the same breath (and the alarm
// window's, while it is open): timers of one interval started together expire together,
// so the thread wakes once a tick for all of them. Writing the clock's Enabled back
// restarts its timer and ticks it at once; the clock takes the wall clock's phase itself
// at every tick.
void frmMain::restartTicks()
{
    m_clockTicker->start();
    m_clock->setEnabled(qint32(m_clock->Enabled()));
    if (m_alarmWindow)
        m_alarmWindow->restartTimers();
}

// Every half-second timer of the program ticks just after the wall clock's half second:
// the read-out turns with the second, an alarm is heard at its second rather than up to
// half a second later, and the timers share one wake-up. The window's timers leave that
// phase when the wall clock is set, after the machine slept, or when the alarm window
// starts its timers between two ticks; the next half second brings them back. The
// clock's own timer keeps the phase by itself.
void frmMain::keepTicksInPhase(const QDateTime &now)
{
    if (m_aligningTicks || !m_clockTicker->isActive() || !tickNeed(now).everyHalfSecond)
        return;
    const int offset = now.time().msec() % TickMs;
    const int remaining = m_clockTicker->remainingTime();
    const bool inPhase = offset <= TickPhaseSlackMs && (!m_alarmWindow || m_alarmWindow->ticksWith(remaining));
    if (inPhase)
        return;
    m_aligningTicks = true;
    QTimer::singleShot(TickMs - offset + TickPhaseMarginMs, Qt::PreciseTimer, this, [this] {
        m_aligningTicks = false;
        if (!m_clockTicker->isActive())
            return;
        restartTicks();
        ClockTimerTick();
    });
}

void frmMain::applyAlarmToClock()
{
    const AlarmSettings &s = m_settings.Settings();
    // The clock judges every value the window hands it. A stored time it rejects (an hour
    // of 99 from an edited store) must not ring at the time the clock held before: its
    // alarm stays off until the time is valid.
    const bool accepted = m_clock->setAlarmTime(AlarmTimeText(s));
    m_clock->setAlarmEnabled(qint32(accepted ? s.AlarmEnabled : quartzel::FlagFalse));
    m_alarmTimeValid = accepted;
    showAlarmTime();
}

void frmMain::showAlarmTime()
{
    m_panels[1]->setText(m_alarmTimeValid ? m_clock->AlarmTime()
                                          : tr("Alarm Time Invalid"));
}

void frmMain::settingsChanged()
{
    applyAlarmToClock();
    showSettingsTexts();
    showTrayTip();
}

void frmMain::showSettingsTexts()
{
    const AlarmSettings &s = m_settings.Settings();
    showAlarmTime();
    // A sound that cannot be heard is said where the silent switch is shown: the alarm
    // window still opens on time, but nothing rings.
    if (s.AlarmSilent == quartzel::FlagTrue)
        m_panels[2]->setText(tr("Alarm Silent"));
    else if (m_soundWatch && !m_soundWatch->isReachable())
        m_panels[2]->setText(tr(NoSoundServerText));
    else
        m_panels[2]->setText(tr("Alarm Nonsilent"));
    m_panels[2]->setToolTip(m_soundWatch && !m_soundWatch->isReachable()
                                ? tr("No sound server can be reached: alarms and chimes "
                                     "cannot be heard until it is back")
                                : QString());
    const bool on = s.AlarmEnabled == quartzel::FlagTrue;
    m_panels[0]->setText(on ? tr("Alarm Enabled") : tr("Alarm Disabled"));
    setAlarmCaptions(on);
    ClockTimerTick();
}

void frmMain::showTrayTip()
{
    // While the alarm window is loaded, the tray tells of the alarm instead.
    if (m_alarmWindow && m_alarmWindow->isLoaded())
        return;
    const bool on = m_settings.Settings().AlarmEnabled == quartzel::FlagTrue;
    m_tray.SetTrayTip(trayTip(on ? TipAlarmOn : TipAlarmOff));
}

void frmMain::tellLoadResult(const SettingsLoadResult &result)
{
    // Said once, in the status bar's message area; the panels step aside while it shows.
    const QString text = importStatusText(result);
    if (!text.isEmpty())
        statusBar()->showMessage(text, ImportNoticeMs);
}

void frmMain::tellWakeRefusal(const QString &reason)
{
    m_wakeRefusal = reason;
    if (!reason.isEmpty())
        statusBar()->showMessage(tr("No wake for the alarm: %1").arg(reason),
                                 ImportNoticeMs);
    if (m_settingsDialog)
        m_settingsDialog->setWakeRefusal(reason);
}

void frmMain::watchSoundServer()
{
    if (m_soundWatch)
        return;
    m_soundWatch = new SoundServerWatch(this);
    connect(m_soundWatch, &SoundServerWatch::reachableChanged, this, [this] { showSettingsTexts(); });
    m_soundWatch->check();
}

void frmMain::ClockTimerTick()
{
    // The sound server is asked on the clock's own beat, so the program wakes for nothing
    // else; and only while the window that tells of it is seen.
    const bool seen = isSeen();
    if (m_soundWatch && seen && ++m_ticksSinceSoundCheck >= SoundServerCheckTicks) {
        m_ticksSinceSoundCheck = 0;
        m_soundWatch->check();
    }
    const QDateTime now = quartzel::currentDateTime();
    // Nobody sees the date while the window is hidden or minimised; showing it again
    // brings the date up to the day.
    if (seen)
        showDate(now.date());
    keepTicksInPhase(now);
}

void frmMain::showDate(const QDate &today)
{
    // Formatting a date asks the system locale, and a new text repaints the label: done
    // only when the day, the format or the locale has changed.
    const QString &format = m_settings.Settings().DateFormat;
    if (today == m_shownDate && format == m_shownDateFormat)
        return;
    m_shownDate = today;
    m_shownDateFormat = format;
    m_localDateLabel->setText(formatDateSetting(m_shownDate, format));
}

void frmMain::setAlarmCaptions(bool alarmOn)
{
    if (m_systrayMenu)
        m_systrayMenu->AlarmEnabled->setText(alarmOn ? tr("&Disable Alarm")
                                                     : tr("&Enable Alarm"));
    m_alarmEnable->setText(alarmOn ? tr("Alarm &Enabled")
                                   : tr("Alarm &Disabled"));
}

void frmMain::toggleAlarm()
{
    m_settings.setAlarmEnabled(m_settings.Settings().AlarmEnabled == quartzel::FlagTrue
                                   ? quartzel::FlagFalse
                                   : quartzel::FlagTrue);
}

void frmMain::programSettingsCommand()
{
    showSettings(true);
}

void frmMain::showSettings(bool applyTimeFormat)
{
    if (m_settingsDialog) {
        m_settingsDialog->raise();
        m_settingsDialog->activateWindow();
        return;
    }
    auto *dialog = new frmSettings(m_settings, m_player, m_settingsTab, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWakeRefusal(m_wakeRefusal);
    m_settingsDialog = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog, applyTimeFormat] {
        m_settingsTab = dialog->currentTab();
        // After any close, Cancel included: a Read Settings since the last time may have
        // brought another format.
        if (applyTimeFormat) {
            m_clock->setTimeFormat(quartzel::ecTimeFormatConstants(ClockTimeFormat(m_settings.Settings())));
            showAlarmTime();
        }
    });
    dialog->open();
}

void frmMain::showAbout()
{
    if (m_aboutBox) {
        m_aboutBox->raise();
        m_aboutBox->activateWindow();
        return;
    }
    auto *box = new frmAbout(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_aboutBox = box;
    box->open();
}

bool frmMain::restoreFromTray(const QString &activationToken)
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible())
        show();
    return activateWindowWith(this, activationToken);
}

void frmMain::showFromTrayMenu()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    show();
}

bool frmMain::hidesWhenMinimised() const
{
    return m_tray.available();
}

bool frmMain::keepsRunningWhenClosed() const
{
    // An alarm that is on and valid is one the clock will ring; without a tray the hidden
    // program is still reached by starting it again, from the desktop's launcher.
    return !m_tray.available() && m_alarmTimeValid
           && m_settings.Settings().AlarmEnabled == quartzel::FlagTrue;
}

void frmMain::exitProgram()
{
    m_exitRequested = true;
    close();
    // A shutdown that did not run (the window's close was refused) leaves the next close
    // to the close box's rule again.
    m_exitRequested = m_unloaded;
}

void frmMain::trayAvailabilityChanged(bool available)
{
    // With a tray the window keeps out of the taskbar and lives on in the tray; without
    // one the taskbar and the task switcher are the way back to it.
    if (isVisible())
        setSkipTaskbar(this, available);
    // A window minimised into a tray that has gone comes back minimised, into the
    // taskbar, where the user can reach it.
    if (!available && isHidden() && isMinimized() && m_loaded && !m_unloaded)
        showMinimized();
}

void frmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && hidesWhenMinimised())
        hide();
    // Out of the minimised state, the ticks come every half second again.
    if (event->type() == QEvent::WindowStateChange && isSeen())
        m_clockTicker->replan();
    if (event->type() == QEvent::LocaleChange)
        m_shownDate = QDate();
}

void frmMain::showEvent(QShowEvent *event)
{
    setSkipTaskbar(this, m_tray.available());
    setFixedPlaceHints(this);
    QMainWindow::showEvent(event);
    showDate(quartzel::currentDateTime().date());
    m_clockTicker->replan();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded && !m_exitRequested && keepsRunningWhenClosed()) {
        event->ignore();
        hide();
        emit keptRunning();
        return;
    }
    if (!m_unloaded)
        unload();
    event->accept();
    QCoreApplication::quit();
}

void frmMain::unload()
{
    m_unloaded = true;
    m_clockTicker->stop();
    // The tray stops reaching the program before anything else closes: its menu cannot
    // open during the save question or act on a window being unloaded. A host that shows
    // the menu itself still holds it; its items no longer answer.
    if (m_loaded) {
        if (TrayHost *host = m_tray.host()) {
            host->setClickHandler({});
            host->setMenuSource({});
            host->setAvailabilityHandler({});
        }
        if (m_systrayMenu) {
            m_systrayMenu->SystemTrayMenu->hide();
            for (QAction *item : m_systrayMenu->SystemTrayMenu->actions())
                item->setEnabled(false);
        }
    }

    // The other windows go first: the about box, the alarm window, the help, the
    // settings dialog.
    if (m_aboutBox)
        m_aboutBox->close();
    if (m_alarmWindow)
        m_alarmWindow->unload();
    unloadHelp();
    if (m_settingsDialog)
        m_settingsDialog->reject();

    if (m_settings.SettingsChanged() == quartzel::FlagTrue
        && messageBoxes()->question(tr("Settings Changed"),
                                    tr("Save Alarm Settings ?"))) {
        m_settings.SaveSettings();
    }

    // The shutdown may run from the tray menu's own Exit: the menu goes once that has
    // returned.
    if (m_systrayMenu)
        m_systrayMenu->deleteLater();

    if (m_loaded)
        m_tray.RemoveTrayIcon();
}

} // namespace belvane
