#include "windows/frmdisplayalarmmessage.h"

#include "settings/displayformats.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "alarm/messageexpansion.h"
#include "tray/trayicon.h"
#include "windows/tickphase.h"
#include "windows/twips.h"
#include "windows/titlebar.h"
#include "windows/x11windowhints.h"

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

#include <utility>

namespace belvane {

namespace {

constexpr int TickMs = 500;

// The tray's words for what the reminder says; nullptr leaves the tip as it is.
const char *trayTipFor(AlarmReminder::Tip tip)
{
    switch (tip) {
    case AlarmReminder::Tip::Unchanged: return nullptr;
    case AlarmReminder::Tip::AlarmActivated: return TipAlarmActivated;
    case AlarmReminder::Tip::SleepActivated: return TipSleepActivated;
    case AlarmReminder::Tip::AlarmIgnored: return TipAlarmIgnored;
    }
    return nullptr;
}

// A bell: the blink pair differs in colour and in the clapper's swing, so it reads as
// ringing even in a monochrome tray.
QPixmap drawBell(int size, const QColor &body, qreal swing)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.translate(16, 4);
    p.rotate(swing);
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
    p.drawEllipse(QPointF(0, 25), 3, 3);
    p.drawEllipse(QPointF(0, -1), 2, 2);
    return pixmap;
}

} // namespace

QIcon frmDisplayAlarmMessage::blinkPicture(int number)
{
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
    return pictures[number == 1 ? 0 : 1];
}

frmDisplayAlarmMessage::frmDisplayAlarmMessage(ProgramSettings &settings, SoundPlayer &player,
                                               TrayIcon &tray, QWidget *mainWindow)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                  | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_settings(settings)
    , m_player(player)
    , m_tray(tray)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmDisplayAlarmMessage"));
    setWindowTitle(tr("Alarm Message"));
    setWindowIcon(blinkPicture(1));
    keepToOfferedStates(this);

    Frame1 = new QGroupBox(tr("Message"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    TwipsLayout::place(Frame1, 0, 0, 4965, 2580);
    MessageLabel = new QLabel(Frame1);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    TwipsLayout::place(MessageLabel, 240, 315, 4530, 2010);
    MessageLabel->setWordWrap(true);
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MessageLabel->setToolTip(tr("Custom Alarm Message"));
    Timer1 = new QTimer(Frame1);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer2 = new QTimer(Frame1);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    TwipsLayout::place(Frame2, 0, 2640, 4950, 1065);
    AcceptCommand = new QPushButton(tr("Ok"), Frame2);
    AcceptCommand->setObjectName(QStringLiteral("AcceptCommand"));
    TwipsLayout::place(AcceptCommand, 420, 360, 1215, 375);
    AcceptCommand->setToolTip(tr("Close This Window"));
    AcceptCommand->setAutoDefault(false);
    //: Puts the alarm off for five minutes
    SleepCommand = new QPushButton(tr("Sleep"), Frame2);
    SleepCommand->setObjectName(QStringLiteral("SleepCommand"));
    TwipsLayout::place(SleepCommand, 3150, 315, 1215, 375);
    SleepCommand->setToolTip(tr("Close This Window"));
    SleepCommand->setAutoDefault(false);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    TwipsLayout::place(StatusBar1, 0, 3705, 5025, 330);
    m_statusPanel = new QLabel(tr("Alarm status"), StatusBar1);
    m_timePanel = new QLabel(tr("Current time"), StatusBar1);
    m_statusPanel->setObjectName(QStringLiteral("StatusPanel"));
    m_timePanel->setObjectName(QStringLiteral("TimePanel"));
    StatusBar1->addWidget(m_statusPanel, 1);
    StatusBar1->addWidget(m_timePanel, 1);
    TwipsLayout::setTexts(m_statusPanel, AlarmReminder::statusTexts());
    // The widest time either format gives, in this locale's AM/PM words.
    TwipsLayout::setTexts(m_timePanel,
                          {formatTimeSetting(QTime(12, 59, 59), QString::fromLatin1(TwelveHourTimeFormat)),
                           formatTimeSetting(QTime(0, 59, 59), QString::fromLatin1(TwelveHourTimeFormat)),
                           formatTimeSetting(QTime(23, 59, 59), QString::fromLatin1(TwentyFourHourTimeFormat))});
    TwipsLayout::apply(this, {5025, 4035});
    useOwnTitleBarWhereQtDrawsOne(this);

    connect(Timer1, &QTimer::timeout, this, &frmDisplayAlarmMessage::Timer1Tick);
    connect(Timer2, &QTimer::timeout, this, &frmDisplayAlarmMessage::Timer2Tick);
    connect(AcceptCommand, &QPushButton::clicked, this, &frmDisplayAlarmMessage::AcceptCommandClick);
    connect(SleepCommand, &QPushButton::clicked, this, &frmDisplayAlarmMessage::SleepCommandClick);
    connect(&m_player, &SoundPlayer::finished, this, [this] {
        if (!std::exchange(m_ownSound, false))
            return;
        if (std::exchange(m_showAfterSound, false) && m_loaded)
            showStatus(m_tipAfterSound);
    });
}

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
    return belvane::ConvertMessage(ConvertString, m_settings.Settings());
}

void frmDisplayAlarmMessage::bringToFront()
{
    raise();
    activateWindow();
}

void frmDisplayAlarmMessage::load(const QDateTime &wentOffAt)
{
    m_loaded = true;
    m_reminder.load();
    const AlarmSettings &s = m_settings.Settings();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Timer1->start(TickMs);
    m_statusPanel->setText(m_reminder.statusText());
    m_timePanel->setText(formatTimeSetting(quartzel::currentDateTime().time(), s.TimeFormat));
    m_tray.SetTrayTip(trayTip(TipAlarmActivated));
    // Opened by an alarm, the message tells the alarm's time, not the time at which its
    // sound (perhaps several repetitions) ended.
    QString message = wentOffAt.isValid()
                          ? expandMessage(s.AlarmMessage, wentOffAt, currentUserName(), s)
                          : ConvertMessage(s.AlarmMessage);
    // An alarm that went off late (the machine slept or the program was held up across its
    // second) says so below the message.
    if (!m_lateNote.isEmpty())
        message += QStringLiteral("\n\n") + m_lateNote;
    MessageLabel->setText(message);
    // Both timers in one phase: the thread wakes once for the two of them.
    Timer2->start(TickMs);
}

void frmDisplayAlarmMessage::restartTimers()
{
    for (QTimer *timer : {Timer1, Timer2}) {
        if (timer->isActive())
            timer->start();
    }
}

bool frmDisplayAlarmMessage::ticksWith(int remainingMs) const
{
    return sharesPhase(*Timer1, remainingMs, TickMs) && sharesPhase(*Timer2, remainingMs, TickMs);
}

void frmDisplayAlarmMessage::showAlarm(const QDateTime &wentOffAt)
{
    if (m_loaded)
        return;
    load(wentOffAt);
    setWindowModality(m_mainWindow ? Qt::WindowModal : Qt::ApplicationModal);
    show();
    bringToFront();
}

void frmDisplayAlarmMessage::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    Timer1->stop();
    Timer2->stop();
    if (m_ownSound)
        m_player.stop();
    const QIcon mainIcon = m_mainWindow ? m_mainWindow->windowIcon() : QApplication::windowIcon();
    m_tray.SetTrayIconAndTip(mainIcon, trayTip(TipAlarmOn));
    m_reminder.load();
    m_showAfterSound = false;
    m_lateNote.clear();
    hide();
    emit alarmDismissed();
}

void frmDisplayAlarmMessage::playAlarmAgain()
{
    const AlarmSettings &s = m_settings.Settings();
    if (s.AlarmSilent != quartzel::FlagFalse)
        return;
    if (m_player.play(s.AlarmSound, s.AlarmRepeat, &alarmSoundToPlay))
        m_ownSound = true;
}

void frmDisplayAlarmMessage::showStatus(AlarmReminder::Tip tip)
{
    m_statusPanel->setText(m_reminder.statusText());
    if (const char *text = trayTipFor(tip))
        m_tray.SetTrayTip(trayTip(text));
}

void frmDisplayAlarmMessage::apply(const AlarmReminder::Step &step)
{
    if (!step.showAfterSound)
        showStatus(step.tip);
    if (step.bringToFront)
        bringToFront();
    if (step.soundAgain)
        playAlarmAgain();
    if (step.showAfterSound) {
        // A sound of the window's own is playing: its end shows them (see the constructor).
        m_showAfterSound = m_ownSound;
        m_tipAfterSound = step.tip;
        if (!m_showAfterSound)
            showStatus(step.tip);
    }
}

void frmDisplayAlarmMessage::Timer1Tick()
{
    if (!m_loaded)
        return;
    const QDateTime now = quartzel::currentDateTime();
    m_timePanel->setText(formatTimeSetting(now.time(), m_settings.Settings().TimeFormat));
    if (m_ownSound)
        return;
    // A wake-up leaves the window modal to the main window: that stays blocked from the
    // window's load to its unload, so nothing opened from it can cover Ok and Sleep.
    apply(m_reminder.Timer1Tick(now));
}

void frmDisplayAlarmMessage::Timer2Tick()
{
    // During the window's own sound the minute has not begun yet: it starts when the
    // sound has ended.
    if (!m_loaded || m_ownSound)
        return;
    const AlarmReminder::Step step = m_reminder.Timer2Tick();
    m_tray.SetTrayIcon(blinkPicture(m_reminder.blinkPicture()));
    apply(step);
    if (step.bringToFront)
        emit alarmIgnored();
}

void frmDisplayAlarmMessage::SleepCommandClick()
{
    if (!m_loaded)
        return;
    // The user's answer stands: a reminder sound that ends afterwards no longer says
    // "Alarm Ignored".
    m_showAfterSound = false;
    m_tray.SetTrayTip(trayTip(trayTipFor(m_reminder.SleepCommandClick(quartzel::currentDateTime()))));
    emit alarmSnoozed();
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
    unload();
    event->accept();
}

void frmDisplayAlarmMessage::reject()
{
    // Esc does not dismiss an alarm; only "Ok" and the close box do.
}

} // namespace belvane
