/*
 * Shows the alarm's message dialog and drives everything that happens while the dialog is loaded.
 * load() centres it, disables the main window, fills the message and starts two half-second
 * timers. Timer1 keeps the time panel current and, during a sleep, wakes the window at the wake
 * minute. Timer2 swaps the tray picture on every tick and after a minute with no answer brings the
 * window to the front and sounds the alarm again. unload() undoes all of this, and
 * DisplayAlarmWindow creates one dialog on first use and passes calls on to it.
 */
#include "frmdisplayalarmmessage.h"

#include "alarmsettings.h"
#include "messageexpansion.h"
#include "settingsdialogstate.h"
#include "trayicon.h"
#include "twips.h"
#include "x11windowhints.h"

#include <QShowEvent>

#include <quartzel/clock.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace belvane {

// Starts at 1; load, a wake-up and every reminder set it back to 1 so that the next minute is
// counted from there.
qint16 BlinkCounter = 1;

namespace {

// Both timers use this period, so one tick of either timer is half a second.
constexpr int TickMs = 500;
// 120 half-second ticks make the minute after which an unanswered alarm reminds.
constexpr qint16 TicksPerReminder = 120;
// Used twice: for WakeHour:WakeMinute and for m_wakeAt, so the two always name the same minute.
constexpr int SleepMinutes = 5;

const QString AlarmActivated = QStringLiteral("Alarm Activated");
const QString SleepingText = QStringLiteral("Sleeping for 5 minutes");
const QString AlarmIgnored = QStringLiteral("Alarm Ignored");

// A bell: the blink pair differs in colour and in the clapper's swing, so it reads as
// ringing even in a monochrome tray.
QPixmap drawBell(int size, const QColor &body, qreal swing)
{
    // Filled with transparent so that only the bell's shape shows in the tray.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shape is drawn in a 32-unit box scaled to the pixmap, e.g. 0.5 for 16 pixels. The origin
    // is moved to the bell's top centre, so the rotation swings the bell about that point.
    p.scale(size / 32.0, size / 32.0);
    p.translate(16, 4);
    p.rotate(swing);
    // Symmetric about x = 0, running from the crown at y 0 to a rim 26 units wide at y 22.
    QPainterPath bell;
    bell.moveTo(0, 0);
    bell.cubicTo(7, 0, 9, 6, 9, 13);
    bell.lineTo(9, 18);
    bell.quadTo(9, 21, 13, 22);
    bell.lineTo(-13, 22);
    bell.quadTo(-9, 21, -9, 18);
    bell.lineTo(-9, 13);
    bell.cubicTo(-9, 6, -7, 0, 0, 0);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(body);
    p.drawPath(bell);
    p.setBrush(QColor(40, 40, 40));
    // The clapper below the rim and the knob on the crown; both turn with the swing because they
    // are drawn after the rotation.
    p.drawEllipse(QPointF(0, 25), 3, 3);
    p.drawEllipse(QPointF(0, -1), 2, 2);
    return pixmap;
}

} // namespace

QIcon frmDisplayAlarmMessage::blinkPicture(int number)
{
    // Built once, on the first call, and kept for the rest of the run. Each picture has six sizes
    // so the tray can choose the one that fits: yellow swung to -15 degrees and red swung to +15.
    static const QIcon pictures[2] = {
        [] {
            QIcon icon;
            for (int size : {16, 22, 24, 32, 48, 64})
                icon.addPixmap(drawBell(size, QColor(255, 200, 0), -15));
            return icon;
        }(),
        [] {
            QIcon icon;
            for (int size : {16, 22, 24, 32, 48, 64})
                icon.addPixmap(drawBell(size, QColor(220, 30, 30), 15));
            return icon;
        }(),
    };
    // Only 1 gives the yellow bell; any other number gives the red one.
    return pictures[number == 1 ? 0 : 1];
}

// With no parent the dialog is a top-level window. The customised hints leave only a title and a
// close box, so there is no minimise or maximise button.
frmDisplayAlarmMessage::frmDisplayAlarmMessage(QWidget *mainWindow)
    : QDialog(nullptr,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                  | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmDisplayAlarmMessage"));
    setWindowTitle(QStringLiteral("Alarm Message"));
    setWindowIcon(blinkPicture(1));
    keepFromMinimising(this);

    Frame1 = new QGroupBox(QStringLiteral("Message"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    TwipsLayout::place(Frame1, 0, 0, 4965, 2580);
    MessageLabel = new QLabel(Frame1);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    TwipsLayout::place(MessageLabel, 240, 315, 4530, 2010);
    MessageLabel->setWordWrap(true);
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MessageLabel->setToolTip(QStringLiteral("Custom Alarm Message"));
    // Parented to Frame1, so the timers are deleted with the dialog. Precise timing keeps the
    // 120-tick minute close to 60 seconds.
    Timer1 = new QTimer(Frame1);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer2 = new QTimer(Frame1);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    TwipsLayout::place(Frame2, 0, 2640, 4950, 1065);
    AcceptCommand = new QPushButton(QStringLiteral("Ok"), Frame2);
    AcceptCommand->setObjectName(QStringLiteral("AcceptCommand"));
    TwipsLayout::place(AcceptCommand, 420, 360, 1215, 375);
    AcceptCommand->setToolTip(QStringLiteral("Close This Window"));
    // Neither button is auto-default, so Enter pressed in the dialog clicks neither of them.
    AcceptCommand->setAutoDefault(false);
    SleepCommand = new QPushButton(QStringLiteral("Sleep"), Frame2);
    SleepCommand->setObjectName(QStringLiteral("SleepCommand"));
    TwipsLayout::place(SleepCommand, 3150, 315, 1215, 375);
    SleepCommand->setToolTip(QStringLiteral("Close This Window"));
    SleepCommand->setAutoDefault(false);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    TwipsLayout::place(StatusBar1, 0, 3705, 5025, 330);
    m_statusPanel = new QLabel(QStringLiteral("Alarm status"), StatusBar1);
    m_timePanel = new QLabel(QStringLiteral("Current time"), StatusBar1);
    StatusBar1->addWidget(m_statusPanel, 1);
    StatusBar1->addWidget(m_timePanel, 1);
    TwipsLayout::setTexts(m_statusPanel, {AlarmActivated, SleepingText, AlarmIgnored});
    // The widest time either format gives, in this locale's AM/PM words.
    TwipsLayout::setTexts(m_timePanel,
                          {formatTimeSetting(QTime(12, 59, 59), QString::fromLatin1(TwelveHourTimeFormat)),
                           formatTimeSetting(QTime(0, 59, 59), QString::fromLatin1(TwelveHourTimeFormat)),
                           formatTimeSetting(QTime(23, 59, 59), QString::fromLatin1(TwentyFourHourTimeFormat))});
    TwipsLayout::apply(this, {5025, 4035});

    connect(Timer1, &QTimer::timeout, this, &frmDisplayAlarmMessage::Timer1Tick);
    connect(Timer2, &QTimer::timeout, this, &frmDisplayAlarmMessage::Timer2Tick);
    connect(AcceptCommand, &QPushButton::clicked, this, &frmDisplayAlarmMessage::AcceptCommandClick);
    connect(SleepCommand, &QPushButton::clicked, this, &frmDisplayAlarmMessage::SleepCommandClick);
}

// A dialog destroyed while loaded still gives the tray its icon back and enables the main window
// again.
frmDisplayAlarmMessage::~frmDisplayAlarmMessage()
{
    unload();
}

QString frmDisplayAlarmMessage::statusText() const
{
    return m_statusPanel->text();
}

QString frmDisplayAlarmMessage::timeText() const
{
    return m_timePanel->text();
}

QString frmDisplayAlarmMessage::ConvertMessage(const QString &ConvertString) const
{
    return belvane::ConvertMessage(ConvertString);
}

void frmDisplayAlarmMessage::bringToFront()
{
    raise();
    activateWindow();
}

void frmDisplayAlarmMessage::load()
{
    m_loaded = true;
    // Subtracting the dialog's own centre puts its middle on the middle of the screen's free area.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    bringToFront();
    Timer1->start(TickMs);
    Sleeping = quartzel::FlagFalse;
    m_wakeAt = QDateTime();
    m_statusPanel->setText(AlarmActivated);
    m_timePanel->setText(formatTimeSetting(quartzel::currentDateTime().time(), Settings.TimeFormat));
    SetTrayTip(QString::fromLatin1(TipAlarmActivated));
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
    // Opened by an alarm, the message tells the alarm's time, not the time at which its
    // sound (perhaps several repetitions) ended.
    const QDateTime wentOff = alarmWentOffAt();
    MessageLabel->setText(wentOff.isValid()
                              ? expandMessage(Settings.AlarmMessage, wentOff, currentUserName())
                              : ConvertMessage(Settings.AlarmMessage));
    repaint();
    // Set back before Timer2 starts, so the first reminder comes 120 ticks (one minute) after
    // load.
    BlinkCounter = 1;
    Timer2->start(TickMs);
}

void frmDisplayAlarmMessage::showAlarm()
{
    // A second alarm while the dialog is loaded does not start a nested modal loop.
    if (m_loaded)
        return;
    load();
    exec();
}

void frmDisplayAlarmMessage::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    Timer1->stop();
    Timer2->stop();
    // Falls back to the application's icon when there is no main window or it has been destroyed.
    const QIcon mainIcon = m_mainWindow ? m_mainWindow->windowIcon() : QApplication::windowIcon();
    SetTrayIconAndTip(mainIcon, QString::fromLatin1(TipAlarmOn));
    Sleeping = quartzel::FlagFalse;
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    // Hiding also ends a modal show that is still running.
    hide();
}

void frmDisplayAlarmMessage::playAlarmAgain()
{
    // A counter rather than a flag, so a sound started from an event handled during another sound
    // keeps both timers held until the outer sound ends.
    ++m_soundDepth;
    PlayWaveFile(Settings.AlarmRepeat, alarmSoundToPlay(Settings.AlarmSound));
    --m_soundDepth;
}

void frmDisplayAlarmMessage::Timer1Tick()
{
    if (!m_loaded)
        return;
    const QDateTime now = quartzel::currentDateTime();
    m_timePanel->setText(formatTimeSetting(now.time(), Settings.TimeFormat));
    if (Sleeping != quartzel::FlagTrue || m_soundDepth > 0)
        return;
    m_statusPanel->setText(SleepingText);
    // Wakes when the clock shows the wake minute, or at any later tick once now has passed
    // m_wakeAt. For example, Sleep at 10:58:40 gives 11:03 and m_wakeAt 11:03:00; a tick that
    // first comes at 11:04:10 still wakes.
    const bool wakeMinute = now.time().hour() == WakeHour && now.time().minute() == WakeMinute;
    if (!wakeMinute && !(m_wakeAt.isValid() && now >= m_wakeAt))
        return;

    bringToFront();
    // Qt applies a new modality only when a hidden window is shown again. Hiding also ends the
    // exec() running in showAlarm, so showAlarm returns.
    hide();
    m_statusPanel->setText(AlarmActivated);
    SetTrayTip(QString::fromLatin1(TipAlarmActivated));
    // From now on the window no longer blocks the rest of the program.
    setWindowModality(Qt::NonModal);
    show();
    bringToFront();
    if (Settings.AlarmSilent == quartzel::FlagFalse)
        playAlarmAgain();
    Sleeping = quartzel::FlagFalse;
    // The next reminder is counted from the wake-up.
    BlinkCounter = 1;
}

void frmDisplayAlarmMessage::Timer2Tick()
{
    // During the window's own sound the minute has not begun yet: it starts when the
    // sound has ended, as it would if the sound held the thread.
    if (!m_loaded || m_soundDepth > 0)
        return;
    // While sleeping the counter is held at 1, so every tick sets the red picture and no reminder
    // is reached.
    if (Sleeping == quartzel::FlagTrue)
        BlinkCounter = 1;
    SetTrayIcon(blinkPicture(BlinkCounter % 2 == 0 ? 1 : 2));
    BlinkCounter += 1;
    // From 1, the 120th tick raises the counter to 121: 120 × 500 ms = 60 s without an answer.
    if (BlinkCounter <= TicksPerReminder)
        return;
    BlinkCounter = 1;
    // The counter is reset in either case, but only an awake alarm reminds.
    if (Sleeping != quartzel::FlagFalse)
        return;
    bringToFront();
    if (Settings.AlarmSilent == quartzel::FlagFalse)
        playAlarmAgain();
    // "Ok" or the shutdown may have unloaded the window while the sound played.
    if (!m_loaded)
        return;
    m_statusPanel->setText(AlarmIgnored);
    SetTrayTip(QString::fromLatin1(TipAlarmIgnored));
}

void frmDisplayAlarmMessage::SleepCommandClick()
{
    if (!m_loaded)
        return;
    const QDateTime now = quartzel::currentDateTime();
    WakeHour = qint16(now.time().hour());
    // For example, at 23:57 the minute becomes 62 and so 2, and the hour becomes 24 and so 0,
    // giving 00:02.
    WakeMinute = qint16(now.time().minute() + SleepMinutes);
    if (WakeMinute >= 60) {
        WakeMinute -= 60;
        WakeHour += 1;
        if (WakeHour >= 24)
            WakeHour -= 24;
    }
    // The seconds are dropped before adding: 23:57:20 gives 23:57:00 + 300 s = 00:02:00 on the
    // next day. addSecs carries the date, and keeping now's time spec keeps the comparison with
    // now consistent.
    m_wakeAt = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()), now.timeSpec())
                   .addSecs(SleepMinutes * 60);
    Sleeping = quartzel::FlagTrue;
    SetTrayTip(QString::fromLatin1(TipSleepActivated));
}

void frmDisplayAlarmMessage::AcceptCommandClick()
{
    unload();
}

void frmDisplayAlarmMessage::showEvent(QShowEvent *event)
{
    // Kept out of the taskbar, and neither moved, resized, minimised nor maximised.
    setSkipTaskbar(this);
    setFixedPlaceHints(this, FixedWindowKind::Dialog);
    QDialog::showEvent(event);
}

void frmDisplayAlarmMessage::closeEvent(QCloseEvent *event)
{
    // The close box unloads the dialog as "Ok" does.
    unload();
    event->accept();
}

void frmDisplayAlarmMessage::reject()
{
    // Esc does not dismiss an alarm; only "Ok" and the close box do.
}

DisplayAlarmWindow::DisplayAlarmWindow(QWidget *mainWindow)
    : m_mainWindow(mainWindow)
{
}

DisplayAlarmWindow::~DisplayAlarmWindow()
{
    // The dialog has no parent, so this wrapper deletes it; if the dialog is already gone, the
    // pointer is null and nothing is deleted.
    delete m_window.data();
}

bool DisplayAlarmWindow::isLoaded() const
{
    return m_window && m_window->isLoaded();
}

void DisplayAlarmWindow::showModal()
{
    // Made on first use and reused for every later alarm.
    if (!m_window)
        m_window = new frmDisplayAlarmMessage(m_mainWindow);
    m_window->showAlarm();
}

void DisplayAlarmWindow::unload()
{
    if (m_window)
        m_window->unload();
}

} // namespace belvane
