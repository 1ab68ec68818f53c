/*
 * Edits the alarm settings in a modal dialog of five tabbed pages whose controls are placed in
 * twips. The constructor builds the window, fills it from a pending copy of the stored settings
 * (openOnSettings), and only then connects the handlers, so filling the controls fires none of
 * them. From then on each click writes straight into m_pending. The stored ProgramSettings are
 * touched only in done() on Ok. Sound files are checked on another thread before the dialog warns
 * about them or hands them to the player, and m_closed stops any late answer once the dialog has
 * closed.
 */
#include "windows/frmsettings.h"

#include "alarm/alarmmodule.h"
#include "common/offthread.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "settings/alarmsettings.h"
#include "windows/alarmtimeedit.h"
#include "common/messageboxes.h"
#include "sound/soundserver.h"
#include "sound/wavefile.h"
#include "session/autostart.h"
#include "settings/pendingsettings.h"
#include "windows/soundfilechooser.h"
#include "windows/twips.h"
#include "windows/titlebar.h"
#include "windows/x11windowhints.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>

#include <algorithm>

namespace belvane {

namespace {

// Display formats for the time picker; the 12-hour one is chosen exactly when the pending
// TimeFormat equals TwelveHourTimeFormat, otherwise the 24-hour one.
constexpr auto TwelveHourDisplay = "hh:mm:ss AP";
constexpr auto TwentyFourHourDisplay = "HH:mm:ss";

// Texts for one page: the tab's caption, the tooltip on the tab itself, and the tooltip on the
// page widget under it.
struct TabText
{
    const char *caption;
    const char *tabTip;
    const char *pageTip;
};
// Entry i belongs to page FrameTab[i]. The strings are marked under the context
// "belvane::frmSettings", the context frmSettings::tr looks in, so ui() finds their translations
// at run time.
constexpr TabText Tabs[5] = {
    {QT_TRANSLATE_NOOP("belvane::frmSettings", "Alarm &Time"),
     QT_TRANSLATE_NOOP("belvane::frmSettings", "Set alarm time and the days alarm is active"),
     QT_TRANSLATE_NOOP("belvane::frmSettings", "Alarm Time and Day Settings")},
    {QT_TRANSLATE_NOOP("belvane::frmSettings", "Alarm &Sound"),
     QT_TRANSLATE_NOOP("belvane::frmSettings", "Set sound to play for alarm"),
     QT_TRANSLATE_NOOP("belvane::frmSettings", "Select and Play Alarm Wave File")},
    {QT_TRANSLATE_NOOP("belvane::frmSettings", "Alarm &Message"),
     QT_TRANSLATE_NOOP("belvane::frmSettings", "Set message to be display when alarm sounds"),
     QT_TRANSLATE_NOOP("belvane::frmSettings", "Set Alarm Message")},
    {QT_TRANSLATE_NOOP("belvane::frmSettings", "&General Options"),
     QT_TRANSLATE_NOOP("belvane::frmSettings", "General options"),
     QT_TRANSLATE_NOOP("belvane::frmSettings", "Display Options")},
    {QT_TRANSLATE_NOOP("belvane::frmSettings", "&Other Sounds"),
     QT_TRANSLATE_NOOP("belvane::frmSettings", "Other sounds played by Belvane"),
     QT_TRANSLATE_NOOP("belvane::frmSettings", "Display Options")},
};

// Untranslated conversion, for object names and format strings that must reach Qt exactly as
// written.
QString text(const char *s) { return QString::fromUtf8(s); }
// Captions and tips are marked where they are written and looked up here.
QString ui(const char *s) { return frmSettings::tr(s); }

// Gives w its object name, places it in twips through TwipsLayout and adds a translated tooltip
// when one is given; returning W keeps the caller's concrete widget type, so the result can be
// stored without a cast.
template<typename W>
W *place(W *w, int left, int top, int width, int height, const char *name,
         const char *tip = nullptr)
{
    w->setObjectName(text(name));
    TwipsLayout::place(w, left, top, width, height);
    if (tip)
        w->setToolTip(ui(tip));
    return w;
}

// Every button of the dialog has the same 1215 x 375 twips size; only its position, caption, name
// and tip differ.
QPushButton *button(QWidget *parent, const char *caption, int left, int top,
                    const char *name, const char *tip)
{
    auto *b = place(new QPushButton(ui(caption), parent), left, top, 1215, 375, name, tip);
    // No button answers Enter: it would take an unfinished message line as Ok.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// Caption and tip are translation keys, looked up through ui() like every other caption.
QCheckBox *check(QWidget *parent, const char *caption, int left, int top,
                 int width, int height, const char *name, const char *tip)
{
    return place(new QCheckBox(ui(caption), parent), left, top, width, height, name, tip);
}

// A sunken panel that wraps and aligns to the top left, so a long file path breaks onto the
// following lines instead of being cut at the right edge.
QLabel *pathLabel(QWidget *parent, int left, int top, int width, int height,
                  const char *name, const char *tip = nullptr)
{
    auto *l = place(new QLabel(parent), left, top, width, height, name, tip);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

// tab is a 1-based page number; 0 opens the first page (see openOnSettings). Without a main window
// the dialog falls back to application modality.
frmSettings::frmSettings(ProgramSettings &settings, SoundPlayer &player, int tab,
                         QWidget *mainWindow)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                  | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_settings(settings)
    , m_player(player)
    , m_currentTab(tab)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("Alarm Settings"));
    // Modal to the main window only: the tray and its menu keep working.
    setWindowModality(mainWindow ? Qt::WindowModal : Qt::ApplicationModal);
    keepToOfferedStates(this);
    buildWindow();
    openOnSettings();
    connectHandlers();
}

frmSettings::~frmSettings() = default;

// The tab widget sits on a page widget inside a scroll area, while Frame5 with Ok and Cancel is
// placed on the dialog itself at y = 3840 twips, the tab widget's height, so the buttons never
// scroll away with the pages.
void frmSettings::buildWindow()
{
    // The pages scroll inside the dialog when a small or highly scaled screen has not
    // the room for them; Ok and Cancel stay below them in view.
    m_pageArea = new QScrollArea(this);
    m_pageArea->setObjectName(QStringLiteral("PageArea"));
    m_pageArea->setFrameShape(QFrame::NoFrame);
    // Owned by the scroll area once setWidget has run; its size is fixed after layout so that the
    // area scrolls only when fitOnScreen shrinks the dialog.
    auto *pages = new QWidget;
    m_pageArea->setWidget(pages);
    TabStrip1 = place(new QTabWidget(pages), 0, 0, 5205, 3840, "TabStrip1",
                      QT_TR_NOOP("Alarm & Program Settings"));
    // Each page widget gets the object name FrameTab1 to FrameTab5 and is kept in FrameTab[0..4]
    // for the page-building code below.
    for (int i = 0; i < 5; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("FrameTab%1").arg(i + 1));
        page->setToolTip(ui(Tabs[i].pageTip));
        TabStrip1->addTab(page, ui(Tabs[i].caption));
        TabStrip1->setTabToolTip(i, ui(Tabs[i].tabTip));
        FrameTab[i] = page;
    }

    Frame5 = place(new QFrame(this), 0, 3840, 5200, 975, "Frame5");
    Frame5->setFrameStyle(QFrame::Box | QFrame::Sunken);
    //: The dialog's button that keeps the changes
    AcceptCommand = button(Frame5, QT_TR_NOOP("Ok"), 360, 360, "AcceptCommand",
                           QT_TR_NOOP("Accept Changes and Close This Window"));
    RejectCommand = button(Frame5, QT_TR_NOOP("Cancel"), 3600, 360, "RejectCommand",
                           QT_TR_NOOP("Cancel Changes and Close This Window"));

    // Page 1: the alarm time and days.
    QWidget *p = FrameTab[0];
    DTPicker1 = place(new AlarmTimeEdit(p), 315, 420, 1320, 285, "DTPicker1", QT_TR_NOOP("Time alarm sounds"));
    AlarmCheck = check(p, QT_TR_NOOP("Alarm &Enabled"), 1890, 420, 1455, 255, "AlarmCheck",
                       QT_TR_NOOP("Alarm is enabled or disabled"));
    SilentCheck = check(p, QT_TR_NOOP("Alarm S&ilent"), 3480, 420, 1455, 255, "SilentCheck",
                        QT_TR_NOOP("Alarm plays sound"));
    SundayCheck = check(p, QT_TR_NOOP("S&unday"), 315, 1155, 1275, 330, "SundayCheck", QT_TR_NOOP("Alarm active Sundays"));
    MondayCheck = check(p, QT_TR_NOOP("Mo&nday"), 315, 1575, 1275, 330, "MondayCheck", QT_TR_NOOP("Alarm active Mondays"));
    TuesdayCheck = check(p, QT_TR_NOOP("Tues&day"), 315, 1995, 1200, 255, "TuesdayCheck",
                         QT_TR_NOOP("Alarm active Tuesdays"));
    WednesdayCheck = check(p, QT_TR_NOOP("&Wednesday"), 1890, 1155, 1200, 255, "WednesdayCheck",
                           QT_TR_NOOP("Alarm active Wednesdays"));
    ThursdayCheck = check(p, QT_TR_NOOP("T&hursday"), 1890, 1575, 1200, 255, "ThursdayCheck", QT_TR_NOOP("Thursdays"));
    FridayCheck = check(p, QT_TR_NOOP("&Friday"), 1890, 1995, 1200, 255, "FridayCheck", QT_TR_NOOP("Alarm active Fridays"));
    SaturdayCheck = check(p, QT_TR_NOOP("S&aturday"), 3465, 1155, 1095, 255, "SaturdayCheck",
                          QT_TR_NOOP("Alarm active Saturdays"));

    // Page 2: the alarm sound.
    p = FrameTab[1];
    Frame1 = place(new QGroupBox(tr("Alarm Sound"), p), 120, 420, 4770, 1380, "Frame1");
    AlarmSoundNameLabel = pathLabel(Frame1, 120, 240, 4455, 975, "AlarmSoundNameLabel", QT_TR_NOOP("Sound to play"));
    PlayCommand = button(p, QT_TR_NOOP("Play"), 480, 1995, "PlayCommand", QT_TR_NOOP("Listen to sound"));
    BrowseCommand = button(p, QT_TR_NOOP("Browse"), 3255, 1995, "BrowseCommand", QT_TR_NOOP("Browse for wave file"));

    // Page 3: the message.
    p = FrameTab[2];
    AlarmMessageText = place(new QPlainTextEdit(p), 120, 240, 4650, 2730, "AlarmMessageText",
                             QT_TR_NOOP("Message to display with alarm"));
    AlarmMessageText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AlarmMessageText->setTabChangesFocus(true);

    // Page 4: repeat count, time and date formats.
    p = FrameTab[3];
    Frame2 = place(new QGroupBox(tr("Alarm Loop"), p), 210, 240, 4530, 855, "Frame2");
    // The "1" only fills the label until openOnSettings writes the pending repeat count into it.
    AlarmRepeatLabel = place(new QLabel(QStringLiteral("1"), Frame2), 240, 360, 495, 255,
                             "AlarmRepeatLabel", QT_TR_NOOP("Number of times to play alarm sound (1-10)"));
    AlarmRepeatLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    AlarmRepeatLabel->setAlignment(Qt::AlignCenter);
    // A horizontal scroll bar serves as the repeat-count control; with page step 1 a click on its
    // track changes the count by one, like the arrows. Its value passes to repeatChanged, which
    // mirrors it in AlarmRepeatLabel.
    VScroll1 = place(new QScrollBar(Qt::Horizontal, Frame2), 960, 360, 495, 255, "VScroll1",
                     QT_TR_NOOP("Increase/drease Alarm Loop (1-10)"));
    VScroll1->setRange(MinAlarmRepeat, MaxAlarmRepeat);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setFocusPolicy(Qt::StrongFocus);

    Frame3 = place(new QGroupBox(tr("Time Format"), p), 210, 1260, 1800, 1065, "Frame3");
    TimeOption1 = place(new QRadioButton(tr("12 Hour Time"), Frame3), 120, 240, 1335,
                        255, "TimeOption1", QT_TR_NOOP("12 hour clock display"));
    TimeOption2 = place(new QRadioButton(tr("24 Hour Time"), Frame3), 120, 630, 1335,
                        255, "TimeOption2", QT_TR_NOOP("24 hour clock display"));
    Frame4 = place(new QGroupBox(tr("Date Format"), p), 2940, 1260, 1800, 1065, "Frame4");
    DateOption1 = place(new QRadioButton(tr("Short Date"), Frame4), 120, 240, 1335, 255,
                        "DateOption1", QT_TR_NOOP("Short date display"));
    DateOption2 = place(new QRadioButton(tr("Long Date"), Frame4), 120, 600, 1335, 255,
                        "DateOption2", QT_TR_NOOP("Long date display"));
    AutostartCheck = check(p, QT_TR_NOOP("Start Belvane at &login"), 210, 2400, 4530, 255, "AutostartCheck",
                           QT_TR_NOOP("Start Belvane when you log in"));
    // Reads the session's autostart state, not the alarm settings; done() writes it back only when
    // Ok is pressed and the tick differs from that state.
    AutostartCheck->setChecked(autostartEnabled());
    WakeCheck = check(p, QT_TR_NOOP("Wake the computer for the &alarm"), 210, 2655, 4530, 255, "WakeCheck",
                      QT_TR_NOOP("Wake the computer from sleep a minute before the alarm"));
    // Stays hidden until setWakeRefusal is given a non-empty reason.
    WakeNoteLabel = place(new QLabel(p), 450, 2910, 4290, 225, "WakeNoteLabel");
    WakeNoteLabel->hide();

    // Page 5: the chimes.
    p = FrameTab[4];
    Frame6 = place(new QGroupBox(tr("Hour Sound"), p), 120, 240, 4695, 855, "Frame6");
    lblHourSound = pathLabel(Frame6, 120, 240, 4455, 495, "lblHourSound");
    cmdHourPlay = button(p, QT_TR_NOOP("Play"), 240, 1200, "cmdHourPlay", QT_TR_NOOP("Listen to sound"));
    cmdHourBrowse = button(p, QT_TR_NOOP("Browse"), 3480, 1200, "cmdHourBrowse", QT_TR_NOOP("Browse for wave file"));
    cmdHourRemove = button(p, QT_TR_NOOP("Remove"), 1860, 1200, "cmdHourRemove", QT_TR_NOOP("Play no sound at the full hour"));
    Frame7 = place(new QGroupBox(tr("Half Hour Sound"), p), 120, 1680, 4695, 855, "Frame7");
    lblHalfHourSound = pathLabel(Frame7, 120, 240, 4455, 495, "lblHalfHourSound");
    cmdHalfPlay = button(p, QT_TR_NOOP("Play"), 240, 2640, "cmdHalfPlay", QT_TR_NOOP("Listen to sound"));
    cmdHalfBrowse = button(p, QT_TR_NOOP("Browse"), 3480, 2640, "cmdHalfBrowse", QT_TR_NOOP("Browse for wave file"));
    cmdHalfRemove = button(p, QT_TR_NOOP("Remove"), 1860, 2640, "cmdHalfRemove", QT_TR_NOOP("Play no sound at the half hour"));

    // Sizes the dialog to 5235 x 4860 twips. The page widget and the scroll area then get the full
    // width and the height above Frame5, so at full size nothing scrolls; fitOnScreen may shrink
    // both afterwards.
    TwipsLayout::apply(this, {5235, 4860});
    pages->setFixedSize(width(), Frame5->y());
    m_pageArea->setGeometry(0, 0, width(), Frame5->y());
    fitOnScreen();
    useOwnTitleBarWhereQtDrawsOne(this);
    centreDialog(this);
}

// Shrinks the dialog to the available screen room in each direction on its own. Example: full 400
// x 350 with room 400 x 300 gives 400 x 300; the pages get 300 minus Frame5's height and Frame5
// moves down under them. If the narrower width would push Cancel past its mirrored margin (width -
// Ok.x - Cancel.width), Cancel moves left to it, yet never closer than 8 pixels to Ok's right
// edge.
void frmSettings::fitOnScreen()
{
    const QSize room = availableClientSize(this);
    const QSize full = size();
    const QSize fitted = full.boundedTo(room);
    // A dialog that fits in both directions keeps its fixed layout untouched.
    if (fitted == full)
        return;
    setFixedSize(fitted);
    const int pagesHeight = fitted.height() - Frame5->height();
    m_pageArea->setGeometry(0, 0, fitted.width(), pagesHeight);
    Frame5->setGeometry(0, pagesHeight, fitted.width(), Frame5->height());
    // Cancel keeps its distance from the right edge that Ok keeps from the left.
    const int right = fitted.width() - AcceptCommand->x() - RejectCommand->width();
    if (RejectCommand->x() > right)
        RejectCommand->move(std::max(right, AcceptCommand->geometry().right() + 8), RejectCommand->y());
}

// m_currentTab is 1-based while QTabWidget counts from 0. The alarm sound label is filled from the
// stored settings directly; every other control is filled from the pending copy in
// showPendingSettings.
void frmSettings::openOnSettings()
{
    if (m_currentTab == 0)
        m_currentTab = 1;
    TabStrip1->setCurrentIndex(m_currentTab - 1);

    AlarmSoundNameLabel->setText(m_settings.Settings().AlarmSound);
    m_pending = pendingCopyOf(m_settings.Settings());
    // The stored count may lie outside what the spin control can hold; the label shows
    // the count the dialog will keep.
    VScroll1->setValue(m_pending.AlarmRepeat);
    AlarmRepeatLabel->setText(QString::number(m_pending.AlarmRepeat));

    showPendingSettings();
}

// Any TimeFormat other than TwelveHourTimeFormat shows as 24-hour time, and any DateFormat other
// than ShortDateFormat shows as the long date. Both radio buttons of each pair are set explicitly,
// so exactly one of them is ticked.
void frmSettings::showPendingSettings()
{
    const AlarmSettings &s = m_pending;
    const bool twelveHour = s.TimeFormat == QLatin1String(TwelveHourTimeFormat);
    TimeOption1->setChecked(twelveHour);
    TimeOption2->setChecked(!twelveHour);
    const bool shortDate = s.DateFormat == QLatin1String(ShortDateFormat);
    DateOption1->setChecked(shortDate);
    DateOption2->setChecked(!shortDate);

    AlarmCheck->setChecked(quartzel::isTrue(s.AlarmEnabled));
    SilentCheck->setChecked(quartzel::isTrue(s.AlarmSilent));
    SundayCheck->setChecked(quartzel::isTrue(s.AlarmSunday));
    MondayCheck->setChecked(quartzel::isTrue(s.AlarmMonday));
    TuesdayCheck->setChecked(quartzel::isTrue(s.AlarmTuesday));
    WednesdayCheck->setChecked(quartzel::isTrue(s.AlarmWednesday));
    ThursdayCheck->setChecked(quartzel::isTrue(s.AlarmThursday));
    FridayCheck->setChecked(quartzel::isTrue(s.AlarmFriday));
    SaturdayCheck->setChecked(quartzel::isTrue(s.AlarmSaturday));

    // The picker's display follows the same 12/24-hour choice that the time radio buttons show.
    DTPicker1->setDisplayFormat(text(twelveHour ? TwelveHourDisplay : TwentyFourHourDisplay));
    DTPicker1->setTime(pickerTimeOf(s));
    AlarmMessageText->setPlainText(s.AlarmMessage);
    lblHourSound->setText(s.HourSound);
    lblHalfHourSound->setText(s.HalfHourSound);
    WakeCheck->setChecked(quartzel::isTrue(s.WakeComputer));
}

// An empty reason hides the note; a non-empty one shows it, with the full reason also in its
// tooltip in case the short label cuts it off.
void frmSettings::setWakeRefusal(const QString &reason)
{
    //: Beside the wake option; %1 is the system's reason
    WakeNoteLabel->setText(tr("Refused: %1").arg(reason));
    WakeNoteLabel->setToolTip(reason);
    WakeNoteLabel->setVisible(!reason.isEmpty());
}

// Every handler writes only into m_pending (or the labels that mirror it); the stored settings
// stay untouched until done() accepts. The check boxes and radio buttons use clicked, which fires
// on user action only, not on setChecked.
void frmSettings::connectHandlers()
{
    connect(TabStrip1, &QTabWidget::currentChanged, this, &frmSettings::tabSelected);
    connect(AlarmCheck, &QCheckBox::clicked, this, &frmSettings::alarmCheckClicked);
    connect(SilentCheck, &QCheckBox::clicked, this,
            [this](bool ticked) { m_pending.AlarmSilent = quartzel::toFlag(ticked); });

    // Each day's check box is paired with a pointer to its member in AlarmSettings; the lambda
    // captures that pointer, so a click changes only its own day in m_pending.
    const std::pair<QCheckBox *, qint16 AlarmSettings::*> days[] = {
        {SundayCheck, &AlarmSettings::AlarmSunday},       {MondayCheck, &AlarmSettings::AlarmMonday},
        {TuesdayCheck, &AlarmSettings::AlarmTuesday},     {WednesdayCheck, &AlarmSettings::AlarmWednesday},
        {ThursdayCheck, &AlarmSettings::AlarmThursday},   {FridayCheck, &AlarmSettings::AlarmFriday},
        {SaturdayCheck, &AlarmSettings::AlarmSaturday},
    };
    for (const auto &day : days) {
        const auto field = day.second;
        connect(day.first, &QCheckBox::clicked, this,
                [this, field](bool ticked) { dayCheckClicked(m_pending.*field, ticked); });
    }

    // The message is copied into the pending settings on every edit, so Ok keeps whatever has been
    // typed so far without any separate commit step.
    connect(AlarmMessageText, &QPlainTextEdit::textChanged, this,
            [this] { m_pending.AlarmMessage = AlarmMessageText->toPlainText(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmSettings::repeatChanged);
    connect(TimeOption1, &QRadioButton::clicked, this, [this] { timeOptionClicked(true); });
    connect(TimeOption2, &QRadioButton::clicked, this, [this] { timeOptionClicked(false); });
    connect(DateOption1, &QRadioButton::clicked, this, [this] { dateOptionClicked(true); });
    connect(DateOption2, &QRadioButton::clicked, this, [this] { dateOptionClicked(false); });
    connect(WakeCheck, &QCheckBox::clicked, this,
            [this](bool ticked) { m_pending.WakeComputer = quartzel::toFlag(ticked); });

    connect(BrowseCommand, &QPushButton::clicked, this, [this] {
        browseFor(m_pending.AlarmSound, AlarmSoundNameLabel, SoundRole::Alarm);
    });
    connect(cmdHourBrowse, &QPushButton::clicked, this, [this] {
        browseFor(m_pending.HourSound, lblHourSound, SoundRole::Hour);
    });
    connect(cmdHalfBrowse, &QPushButton::clicked, this, [this] {
        browseFor(m_pending.HalfHourSound, lblHalfHourSound, SoundRole::HalfHour);
    });
    connect(cmdHourRemove, &QPushButton::clicked, this, [this] {
        m_pending.HourSound.clear();
        lblHourSound->clear();
    });
    connect(cmdHalfRemove, &QPushButton::clicked, this, [this] {
        m_pending.HalfHourSound.clear();
        lblHalfHourSound->clear();
    });

    connect(PlayCommand, &QPushButton::clicked, this,
            [this] { play(m_pending.AlarmSound, SoundRole::Alarm); });
    connect(cmdHourPlay, &QPushButton::clicked, this,
            [this] { play(m_pending.HourSound, SoundRole::Hour); });
    connect(cmdHalfPlay, &QPushButton::clicked, this,
            [this] { play(m_pending.HalfHourSound, SoundRole::HalfHour); });

    // Ok and Cancel both end in done(), which decides whether anything is written back.
    connect(AcceptCommand, &QPushButton::clicked, this, &QDialog::accept);
    connect(RejectCommand, &QPushButton::clicked, this, &QDialog::reject);
}

// Kept 1-based, the same numbering the constructor's tab argument uses.
void frmSettings::tabSelected(int index)
{
    m_currentTab = index + 1;
}

// Ticking the alarm on is undone when AlarmIsArmed still reports false for the pending copy. Both
// the flag and the check box go back to off, so the dialog never shows an alarm that cannot go
// off.
void frmSettings::alarmCheckClicked(bool ticked)
{
    m_pending.AlarmEnabled = quartzel::toFlag(ticked);
    if (ticked && !quartzel::isTrue(AlarmIsArmed(m_pending))) {
        // No day is active: an alarm switched on could never go off.
        m_pending.AlarmEnabled = quartzel::FlagFalse;
        AlarmCheck->setChecked(false);
    }
}

// When unticking a day leaves AlarmIsArmed false, the alarm is switched off as well, both in the
// pending copy and in the check box. Ticking a day never switches the alarm on.
void frmSettings::dayCheckClicked(qint16 &dayFlag, bool ticked)
{
    dayFlag = quartzel::toFlag(ticked);
    if (!ticked && !quartzel::isTrue(AlarmIsArmed(m_pending))) {
        m_pending.AlarmEnabled = quartzel::FlagFalse;
        AlarmCheck->setChecked(false);
    }
}

// The value arrives from VScroll1, so it lies within MinAlarmRepeat..MaxAlarmRepeat before it is
// narrowed to qint16.
void frmSettings::repeatChanged(int value)
{
    m_pending.AlarmRepeat = qint16(value);
    AlarmRepeatLabel->setText(QString::number(value));
}

// Stores the format constant and, at the same time, switches the picker's display, so the time on
// page 1 shows in the chosen form at once.
void frmSettings::timeOptionClicked(bool twelveHour)
{
    TimeOption1->setChecked(twelveHour);
    TimeOption2->setChecked(!twelveHour);
    m_pending.TimeFormat = text(twelveHour ? TwelveHourTimeFormat : TwentyFourHourTimeFormat);
    DTPicker1->setDisplayFormat(text(twelveHour ? TwelveHourDisplay : TwentyFourHourDisplay));
}

// Only the pending DateFormat changes here; nothing else in the dialog shows the date.
void frmSettings::dateOptionClicked(bool shortDate)
{
    DateOption1->setChecked(shortDate);
    DateOption2->setChecked(!shortDate);
    m_pending.DateFormat = text(shortDate ? ShortDateFormat : LongDateFormat);
}

// A cancelled or empty choice leaves both path and label unchanged. A chosen file is taken and
// shown before it is checked; an unplayable one is kept and only produces a warning.
void frmSettings::browseFor(QString &path, QLabel *label, SoundRole role)
{
    const std::optional<QString> chosen = soundFileChooser()->chooseFile(this, soundFileOpenRequest());
    if (!chosen || chosen->isEmpty())
        return;
    path = *chosen;
    label->setText(path);
    checkSoundFile(path, [this, role](const QString &checked, bool playable) {
        if (!playable)
            tellUnplayable(checked, role);
    });
}

// An empty alarm path still goes on to the check, so its warning can tell that no file is chosen;
// the chimes' Remove buttons empty their paths on purpose.
void frmSettings::play(const QString &path, SoundRole role)
{
    // A removed chime has nothing to play and nothing to say.
    if (path.isEmpty() && role != SoundRole::Alarm)
        return;
    // The sound is handed to the player only once the file has answered: a file that
    // never does would hold the player, and with it the alarm's sound, for good.
    checkSoundFile(path, [this, role](const QString &checked, bool playable) {
        // The no-server warning appears only for a playable file; the play request follows it.
        if (!playable)
            tellUnplayable(checked, role);
        else if (!canSoundBeHeard())
            messageBoxes()->warning(tr("No Sound"),
                                    tr("No sound server can be reached, so no sound can be "
                                       "heard now.\nThe alarm window still opens on time."));
        // Played once; refused while another sound of the program plays.
        m_player.play(checked, 1);
    });
}

// isPlayableWaveFile runs through runOffThread, and .then(this, ...) brings the answer back to the
// dialog's own thread. A closed dialog (m_closed) drops the answer, which emits nothing and calls
// no callback.
template<typename Then>
void frmSettings::checkSoundFile(const QString &path, Then then)
{
    // Opening the file can wait as long as its file system does (a dead network
    // mount): the dialog asks on a thread of its own and goes on answering meanwhile.
    runOffThread([path] { return isPlayableWaveFile(path); })
        .then(this, [this, path, then = std::move(then)](bool playable) {
            // A dialog closed meanwhile has nobody left to tell.
            if (m_closed)
                return;
            // Emitted before the callback, so listeners hear the result before any warning box the
            // callback opens.
            emit soundFileChecked(path, playable);
            then(path, playable);
        });
}

// The first part depends on whether a path is given at all. The second names what the missing
// sound means for its role: the built-in bell for the alarm, silence for the two chimes.
void frmSettings::tellUnplayable(const QString &path, SoundRole role)
{
    const QString what = path.isEmpty() ? tr("No sound file is chosen")
                                         : tr("\"%1\" cannot be played: it is missing, "
                                              "unreadable or not a wave file")
                                               .arg(path);
    switch (role) {
    case SoundRole::Alarm:
        messageBoxes()->warning(tr("Alarm Sound"),
                                what + tr(".\nThe built-in bell rings instead when the alarm goes off."));
        break;
    case SoundRole::Hour:
        messageBoxes()->warning(tr("Hour Sound"),
                                what + tr(".\nNo chime will sound at the full hour."));
        break;
    case SoundRole::HalfHour:
        messageBoxes()->warning(tr("Half Hour Sound"),
                                what + tr(".\nNo chime will sound at the half hour."));
        break;
    }
}

// m_closed makes the write-back happen at most once, even if done() is reached again, and it also
// silences sound checks still running. On Ok, copyBackSettings merges the pending copy and the
// picker's time into a copy of the stored settings and the changed flag, which are then stored,
// the flag first.
void frmSettings::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        if (result == QDialog::Accepted) {
            AlarmSettings settings = m_settings.Settings();
            quartzel::Flag changed = m_settings.SettingsChanged();
            copyBackSettings(m_pending, DTPicker1->time(), settings, changed);
            m_settings.setSettingsChanged(changed);
            m_settings.setSettings(settings);
            if (AutostartCheck->isChecked() != autostartEnabled())
                setAutostartEnabled(AutostartCheck->isChecked(), QCoreApplication::applicationFilePath());
        }
    }
    // Always reached, so the dialog closes even on a repeated call, with the result it was given.
    QDialog::done(result);
}

// Runs on every show, before the base class: no taskbar entry, and hints that keep the window at
// its place with a fixed size and no minimising.
void frmSettings::showEvent(QShowEvent *event)
{
    // Stays where it opened, out of the taskbar, neither resized nor minimised.
    setSkipTaskbar(this);
    setFixedPlaceHints(this, FixedWindowKind::Dialog);
    QDialog::showEvent(event);
}

} // namespace belvane
