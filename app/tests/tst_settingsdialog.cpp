/*
 * Drives the program's settings dialog as a user would and checks what it shows, what it holds
 * pending and what closing it hands back. Each case sets the three globals, builds a Dialog, which
 * copies them into one shared ProgramSettings before frmSettings is built and copies them back
 * when it finishes or is destroyed, then clicks, types or calls perform, and compares. File
 * choosing, sound output and message boxes are swapped through scoped hooks for recording classes,
 * so every file request, played path and warning can be read back. init resets the globals before
 * every row, so no case sees an earlier case's Ok.
 */
#include "settings/alarmsettings.h"
#include "windows/frmsettings.h"
#include "common/programfolder.h"
#include "settings/pendingsettings.h"
#include "windows/soundfilechooser.h"
#include "settings/programsettings.h"
#include "sound/soundoutput.h"
#include "sound/soundplayer.h"
#include "common/messageboxes.h"
#include "textfit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include "blockingopen.h"
#include "blockwatch.h"
#include "testpaths.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTimeEdit>

#include <sys/stat.h>

using namespace belvane;
using quartzel::FlagFalse;
using quartzel::FlagTrue;

// Without these declarations AlarmSettings and std::optional<QString> could not be QTest data
// columns or be read with QFETCH.
Q_DECLARE_METATYPE(belvane::AlarmSettings)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// What the tests arrange and read: the program's settings, its changed flag and the page
// the dialog showed last, as the main window keeps them between openings.
AlarmSettings Settings;
// init sets this back to false before every row, so a change stored by one case's Ok never counts
// as an earlier unsaved change in the next.
quartzel::Flag SettingsChanged = FlagFalse;
// Counted from 1: reopensOnLastPage expects 4 here after leaving the dialog on page 4, whose
// TabStrip1 index is 3. The 0 that init sets opens on index 0, the first-opening check in
// reopensOnLastPage.
qint16 CurrentTab = 0;

// The dialog opened on the settings above, as the main window opens it; closing it brings
// the settings, the flag and the page back into them.
class Dialog final : public frmSettings
{
public:
    // openedOn runs as the argument to the base constructor, so the shared ProgramSettings already
    // holds the test's Settings and SettingsChanged when frmSettings reads it.
    explicit Dialog(QWidget *mainWindow = nullptr)
        : frmSettings(openedOn(Settings, SettingsChanged), m_player, CurrentTab, mainWindow)
    {
        // finished is emitted for Ok, Cancel, Esc and the close box, so the globals are current as
        // soon as the click returns, while the dialog still exists; every check of Settings right
        // after AcceptCommand->click() relies on this.
        connect(this, &QDialog::finished, this, [this] { takeBack(); });
    }
    // Taking back again on destruction also covers a dialog destroyed while still open, the
    // "dialog destroyed while open" row; after a finished it copies the same object once more.
    ~Dialog() override { takeBack(); }

    // The dialog's pending copy, what Ok would store, so a case can check an edit before closing.
    const AlarmSettings &pending() const { return pendingSettings(); }

private:
    // A function-local static: built on first use and shared by every Dialog in the run, which is
    // why openedOn must overwrite both its settings and its flag on each opening.
    static ProgramSettings &program()
    {
        static ProgramSettings settings;
        return settings;
    }
    // Static because it runs in the base initializer, before this object exists. Settings first,
    // then the flag, so the flag the test arranged is the one the dialog sees, whatever
    // setSettings does to it.
    static ProgramSettings &openedOn(const AlarmSettings &s, quartzel::Flag changed)
    {
        program().setSettings(s);
        program().setSettingsChanged(changed);
        return program();
    }
    // After Cancel, Esc or the close box closingWithoutOk expects this to bring back exactly the
    // values openedOn put in; after Ok, what the dialog stored and whether it marked a change.
    void takeBack()
    {
        const ProgramSettings &p = program();
        Settings = p.Settings();
        SettingsChanged = p.SettingsChanged();
        CurrentTab = qint16(currentTab());
    }

    // Each Dialog has its own player, handed to frmSettings in the constructor.
    SoundPlayer m_player;
};

// Shows no file dialog: each chooseFile call is recorded with its request and answered with the
// fixed answer. nullopt acts as Cancel, and browse_data expects an empty string to be taken as
// Cancel too.
class AnsweringChooser final : public SoundFileChooser
{
public:
    explicit AnsweringChooser(std::optional<QString> answer)
        : m_answer(std::move(answer))
    {
    }
    // The parent widget is ignored; the same answer comes back however often it is asked.
    std::optional<QString> chooseFile(QWidget *, const FileOpenRequest &request) override
    {
        requests.append(request);
        return m_answer;
    }
    // Requests in call order; browse expects exactly one per click and reads its title, filter,
    // suffix, folder, file and must-exist flag.
    QList<FileOpenRequest> requests;

private:
    std::optional<QString> m_answer;
};

// Plays nothing: records each path it is handed and reports success at once, so play, removeChime
// and unplayableSound can compare the list.
class RecordingOutput final : public SoundOutput
{
public:
    // The stop flag is ignored, since nothing plays long enough to be stopped.
    bool playFile(const QString &path, const std::atomic<bool> &) override
    {
        played.append(path);
        return true;
    }
    bool playsOnSoundThread() const override { return false; }
    QStringList played;
};

// Records the warnings the dialog gives.
struct RecordingBoxes final : MessageBoxes
{
    // Warnings in the order given, each as "title|text".
    QStringList warnings;
    void critical(const QString &, const QString &) override {}
    // Every question is answered no; critical messages are dropped unrecorded.
    bool question(const QString &, const QString &) override { return false; }
    void warning(const QString &title, const QString &text) override
    {
        warnings << title + u'|' + text;
    }
};

// Whether a warning given ("title|text") is the one expected ("title|a piece of its text").
bool isWarning(const QString &given, const QString &expected)
{
    // Titles must match exactly; the expected text after the first '|' need only appear somewhere
    // in the given text. Example: expected "Alarm Sound|built-in bell rings instead" matches any
    // warning titled "Alarm Sound" whose text contains those words.
    return given.section(u'|', 0, 0) == expected.section(u'|', 0, 0)
           && given.contains(expected.section(u'|', 1));
}

// Installs the given MessageBoxes for its lifetime and puts back null when it ends; declared after
// the RecordingBoxes it points at, it is destroyed first, so the pointer never outlives the
// object. Not copyable, so the reset happens once.
class ScopedBoxes
{
public:
    explicit ScopedBoxes(MessageBoxes *boxes) { setMessageBoxes(boxes); }
    ~ScopedBoxes() { setMessageBoxes(nullptr); }
    ScopedBoxes(const ScopedBoxes &) = delete;
    ScopedBoxes &operator=(const ScopedBoxes &) = delete;
};

// Clicks into the time field's text at the given character, as a user points at it.
void clickTimeAt(QTimeEdit *edit, int character)
{
    // The first QLineEdit found inside the time edit; the position is computed in its text.
    auto *line = edit->findChild<QLineEdit *>();
    QVERIFY(line);
    const QString text = line->text();
    // The x of the middle of the chosen character: 2 pixels plus the left text margin, the width
    // of the text before it and half its own width. With "08:00:00 AM", character 4 is the second
    // minute digit and character 9 the A.
    const int x = 2 + line->textMargins().left()
                  + line->fontMetrics().horizontalAdvance(text.left(character))
                  + line->fontMetrics().horizontalAdvance(text.mid(character, 1)) / 2;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
    // Lets the click's focus and section change take effect before keys are sent.
    QCoreApplication::processEvents();
}

// Known sound paths that browse, play and removeChime compare against; everything else is the
// program's defaults.
AlarmSettings standardSettings()
{
    AlarmSettings s = defaultAlarmSettings();
    s.AlarmSound = QStringLiteral("/sounds/alarm.wav");
    s.HourSound = QStringLiteral("/sounds/hour.wav");
    s.HalfHourSound = QStringLiteral("/sounds/half.wav");
    return s;
}

// A copy with all seven days off; AlarmEnabled and every other field stay as given.
AlarmSettings noDays(AlarmSettings s)
{
    s.AlarmSunday = s.AlarmMonday = s.AlarmTuesday = s.AlarmWednesday = FlagFalse;
    s.AlarmThursday = s.AlarmFriday = s.AlarmSaturday = FlagFalse;
    return s;
}

// Drives the open dialog as a user would. Actions:
//   "Name"           click the button, check box or option button of that name
//   "message:text"   replace the alarm message
//   "repeat:+n"      step the repeat spin n times up (or "-n" down)
//   "time:hh:mm:ss"  set the time picker
//   "tab:n"          select page n
void perform(Dialog &dialog, const QStringList &actions)
{
    // Actions run in list order, so {"tab:3", "tab:5", "tab:2"} ends on page 2.
    for (const QString &action : actions) {
        // Everything after the first colon: "time:09:30:15" gives "09:30:15" and "message:a:b"
        // keeps "a:b"; a button name has no colon and gives an empty argument.
        const QString arg = action.section(QLatin1Char(':'), 1);
        if (action.startsWith(QLatin1String("message:"))) {
            dialog.AlarmMessageText->setPlainText(arg);
        } else if (action.startsWith(QLatin1String("repeat:"))) {
            // "+3" parses as 3 and "-5" as -5: the sign picks the direction, the size the number
            // of single steps; each step is held to the scroll bar's range, so 9 stepped up 4
            // times ends at 10.
            const int n = arg.toInt();
            for (int i = 0; i < std::abs(n); ++i)
                dialog.VScroll1->triggerAction(n > 0 ? QAbstractSlider::SliderSingleStepAdd
                                                     : QAbstractSlider::SliderSingleStepSub);
        } else if (action.startsWith(QLatin1String("time:"))) {
            // Always parsed as 24-hour text, whichever way the picker shows the time.
            dialog.DTPicker1->setTime(QTime::fromString(arg, QStringLiteral("HH:mm:ss")));
        } else if (action.startsWith(QLatin1String("tab:"))) {
            // Pages count from 1 here and from 0 in TabStrip1: "tab:3" selects index 2.
            dialog.TabStrip1->setCurrentIndex(arg.toInt() - 1);
        } else {
            // Any other action is an object name searched through every page; a missing name fails
            // the case with the name as its message and leaves perform.
            auto *button = dialog.findChild<QAbstractButton *>(action);
            QVERIFY2(button, qPrintable(action));
            button->click();
        }
    }
}

} // namespace

// QTest runs each private slot in turn, once per row of its _data slot, with init before each.
class tst_SettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row, so each starts with the standard settings, nothing unsaved and the
    // first page, whatever earlier Ok clicks copied back.
    void init()
    {
        Settings = standardSettings();
        SettingsChanged = FlagFalse;
        CurrentTab = 0;
    }

    void openAndOk_data();
    void openAndOk();
    void alarmSwitchFollowsDays_data();
    void alarmSwitchFollowsDays();
    void changeAndChangeBack_data();
    void changeAndChangeBack();
    void okCopiesEachChange_data();
    void okCopiesEachChange();
    void closingWithoutOk_data();
    void closingWithoutOk();
    void twelveTwentyFourSwitch_data();
    void twelveTwentyFourSwitch();
    void repeatSpin_data();
    void repeatSpin();
    void browse_data();
    void browse();
    void fileDialogSetUp();
    void play_data();
    void play();
    void reopensOnLastPage_data();
    void reopensOnLastPage();
    void modalToTheMainWindowOnly_data();
    void modalToTheMainWindowOnly();
    void enterPressesNoButton();
    void captionsFit();
    void timeFieldTyping_data();
    void timeFieldTyping();
    void unplayableSound_data();
    void unplayableSound();
    void soundFileThatDoesNotAnswer_data();
    void soundFileThatDoesNotAnswer();
    void removeChime_data();
    void removeChime();
    void wakeOptionAndRefusal();
    void accessKeys_data();
    void accessKeys();

private:
};

// Each row: the stored settings and flag, what the dialog shows on opening (alarm tick, 12-hour,
// short date), and what Ok brings back. Where the dialog adjusts a stored value the flag turns
// true though the user changed nothing.
void tst_SettingsDialog::openAndOk_data()
{
    QTest::addColumn<AlarmSettings>("stored");
    QTest::addColumn<quartzel::Flag>("changedBefore");
    QTest::addColumn<bool>("alarmTicked");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("shortDate");
    QTest::addColumn<AlarmSettings>("accepted");
    QTest::addColumn<quartzel::Flag>("changedAfter");

    const AlarmSettings s = standardSettings();
    // The standard settings open ticked, 12-hour and not on short date, and Ok finds nothing to
    // save.
    QTest::newRow("standard settings change nothing") << s << FlagFalse << true << true << false << s << FlagFalse;
    // An earlier unsaved change stays marked when this opening changes nothing.
    QTest::newRow("earlier unsaved change stays marked") << s << FlagTrue << true << true << false << s << FlagTrue;

    AlarmSettings h24 = s;
    h24.TimeFormat = QStringLiteral("hh:mm:ss");
    h24.DateFormat = QStringLiteral("Short Date");
    h24.AlarmSilent = FlagTrue;
    QTest::newRow("24-hour short-date settings change nothing") << h24 << FlagFalse << true << false << true << h24 << FlagFalse;

    AlarmSettings dayless = noDays(s);
    AlarmSettings daylessOff = dayless;
    daylessOff.AlarmEnabled = FlagFalse;
    // An alarm that is on but has no day opens unticked; Ok stores it off and marks that as a
    // change.
    QTest::newRow("alarm on with no day opens unticked, Ok switches it off")
        << dayless << FlagFalse << false << true << false << daylessOff << FlagTrue;
    QTest::newRow("alarm off with no day changes nothing")
        << daylessOff << FlagFalse << false << true << false << daylessOff << FlagFalse;

    const auto withTime = [&](const char *format) {
        AlarmSettings r = s;
        r.TimeFormat = QString::fromLatin1(format);
        return r;
    };
    QTest::newRow("other time format opens 24-hour, Ok stores hh:mm:ss")
        << withTime("HH:mm") << FlagFalse << true << false << false << withTime("hh:mm:ss") << FlagTrue;
    // "HH:MM:SS AM/PM" differs from the 12-hour format only in case and is still taken as another
    // format: it opens 24-hour and is stored as "hh:mm:ss".
    QTest::newRow("time format in other case is another format")
        << withTime("HH:MM:SS AM/PM") << FlagFalse << true << false << false << withTime("hh:mm:ss") << FlagTrue;
    QTest::newRow("empty time format normalises") << withTime("") << FlagFalse << true << false << false
                                                  << withTime("hh:mm:ss") << FlagTrue;

    const auto withDate = [&](const char *format) {
        AlarmSettings r = s;
        r.DateFormat = QString::fromLatin1(format);
        return r;
    };
    // "short date" in lower case is not taken as short date; it and a custom pattern are both
    // stored as "Long Date".
    QTest::newRow("date format in lower case becomes Long Date")
        << withDate("short date") << FlagFalse << true << true << false << withDate("Long Date") << FlagTrue;
    QTest::newRow("custom date pattern becomes Long Date")
        << withDate("dd.MM.yyyy") << FlagFalse << true << true << false << withDate("Long Date") << FlagTrue;

    // repeat0 is what the settings are given, repeat1 what Ok is expected to bring back.
    AlarmSettings repeat0 = s;
    repeat0.AlarmRepeat = 0;
    AlarmSettings repeat1 = s;
    repeat1.AlarmRepeat = 1;
    // The settings take a count of 0 as 1 already: Ok finds nothing changed.
    QTest::newRow("repeat count 0 handed to the settings is 1, nothing to save")
        << repeat0 << FlagFalse << true << true << false << repeat1 << FlagFalse;

    AlarmSettings hour99 = s;
    hour99.AlarmHour = 99;
    hour99.AlarmSecond = -5;
    AlarmSettings hour23 = s;
    hour23.AlarmHour = 23;
    hour23.AlarmSecond = 0;
    // Hour 99 is brought to 23 and second -5 to 0; since the stored values differ from what Ok
    // stores, the flag turns true.
    QTest::newRow("hour 99 from the store shows and stores as 23")
        << hour99 << FlagFalse << true << true << false << hour23 << FlagTrue;
}

void tst_SettingsDialog::openAndOk()
{
    QFETCH(AlarmSettings, stored);
    QFETCH(quartzel::Flag, changedBefore);
    QFETCH(bool, alarmTicked);
    QFETCH(bool, twelveHour);
    QFETCH(bool, shortDate);
    QFETCH(AlarmSettings, accepted);
    QFETCH(quartzel::Flag, changedAfter);

    // Must come before the Dialog is built, because its constructor copies the globals in.
    Settings = stored;
    SettingsChanged = changedBefore;
    Dialog dialog;
    dialog.show();
    QCOMPARE(dialog.AlarmCheck->isChecked(), alarmTicked);
    QCOMPARE(dialog.TimeOption1->isChecked(), twelveHour);
    QCOMPARE(dialog.TimeOption2->isChecked(), !twelveHour);
    QCOMPARE(dialog.DateOption1->isChecked(), shortDate);
    QCOMPARE(dialog.DateOption2->isChecked(), !shortDate);
    QCOMPARE(dialog.AlarmSoundNameLabel->text(), stored.AlarmSound);
    QCOMPARE(dialog.lblHourSound->text(), stored.HourSound);
    QCOMPARE(dialog.AlarmMessageText->toPlainText(), stored.AlarmMessage);

    // Ok; the click runs to the end before returning, so the dialog is hidden and the globals
    // already copied back.
    dialog.AcceptCommand->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Settings, accepted);
    QCOMPARE(SettingsChanged, changedAfter);
}

// Enabled can be ticked only while some day is ticked; unticking the last day unticks it; ticking
// a day never ticks it back.
void tst_SettingsDialog::alarmSwitchFollowsDays_data()
{
    QTest::addColumn<AlarmSettings>("stored");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("alarmTicked");

    const AlarmSettings none = [] {
        AlarmSettings s = noDays(standardSettings());
        s.AlarmEnabled = FlagFalse;
        return s;
    }();
    AlarmSettings mondayOnly = standardSettings();
    mondayOnly = noDays(mondayOnly);
    mondayOnly.AlarmMonday = FlagTrue;

    QTest::newRow("ticking Enabled with no day is refused") << none << QStringList{"AlarmCheck"} << false;
    QTest::newRow("ticking Enabled twice with no day stays refused")
        << none << QStringList{"AlarmCheck", "AlarmCheck"} << false;
    QTest::newRow("ticking Enabled after a day is kept") << none << QStringList{"SaturdayCheck", "AlarmCheck"} << true;
    QTest::newRow("ticking a day does not tick Enabled") << none << QStringList{"SundayCheck"} << false;
    QTest::newRow("unticking the last day unticks Enabled") << mondayOnly << QStringList{"MondayCheck"} << false;
    QTest::newRow("ticking the day again does not tick it back")
        << mondayOnly << QStringList{"MondayCheck", "MondayCheck"} << false;
    QTest::newRow("unticking one of several days keeps Enabled")
        << standardSettings() << QStringList{"MondayCheck", "FridayCheck"} << true;
    QTest::newRow("unticking Enabled by hand") << standardSettings() << QStringList{"AlarmCheck"} << false;
}

void tst_SettingsDialog::alarmSwitchFollowsDays()
{
    QFETCH(AlarmSettings, stored);
    QFETCH(QStringList, actions);
    QFETCH(bool, alarmTicked);

    Settings = stored;
    Dialog dialog;
    dialog.show();
    perform(dialog, actions);
    QCOMPARE(dialog.AlarmCheck->isChecked(), alarmTicked);
    // The check box and the pending copy must agree, and Ok must store the same state.
    QCOMPARE(dialog.pending().AlarmEnabled, quartzel::toFlag(alarmTicked));
    dialog.AcceptCommand->click();
    QCOMPARE(Settings.AlarmEnabled, quartzel::toFlag(alarmTicked));
}

// Every row changes something and undoes it: "Good morning %N is %T", repeat +3 then -3 and
// 08:00:00 put the standard values back.
void tst_SettingsDialog::changeAndChangeBack_data()
{
    QTest::addColumn<QStringList>("actions");

    QTest::newRow("a day ticked and unticked") << QStringList{"SundayCheck", "SundayCheck"};
    QTest::newRow("silent on and off") << QStringList{"SilentCheck", "SilentCheck"};
    QTest::newRow("alarm off and on") << QStringList{"AlarmCheck", "AlarmCheck"};
    QTest::newRow("24 hours and back") << QStringList{"TimeOption2", "TimeOption1"};
    QTest::newRow("short date and back") << QStringList{"DateOption1", "DateOption2"};
    QTest::newRow("message edited and restored")
        << QStringList{"message:Wake up", "message:Good morning %N is %T"};
    QTest::newRow("repeat up and down") << QStringList{"repeat:+3", "repeat:-3"};
    QTest::newRow("picker moved and back") << QStringList{"time:09:30:15", "time:08:00:00"};
    QTest::newRow("pages switched") << QStringList{"tab:3", "tab:5", "tab:2"};
}

// Ok must find the settings equal and leave the flag false, so the flag follows the values, not
// the number of edits.
void tst_SettingsDialog::changeAndChangeBack()
{
    QFETCH(QStringList, actions);

    const AlarmSettings before = Settings;
    Dialog dialog;
    dialog.show();
    perform(dialog, actions);
    dialog.AcceptCommand->click();
    QCOMPARE(Settings, before);
    QCOMPARE(SettingsChanged, FlagFalse);
}

// with copies the standard settings and applies one change, so each row differs from them in one
// field. Repeat +4 expects 5, from a standard count of 1; "time:08:00:42" changes only the second,
// the standard time being 08:00:00.
void tst_SettingsDialog::okCopiesEachChange_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<AlarmSettings>("accepted");

    const AlarmSettings s = standardSettings();
    const auto with = [&](auto change) {
        AlarmSettings r = s;
        change(r);
        return r;
    };
    QTest::newRow("Sunday ticked") << QStringList{"SundayCheck"}
                                   << with([](AlarmSettings &r) { r.AlarmSunday = FlagTrue; });
    QTest::newRow("silent ticked") << QStringList{"SilentCheck"}
                                   << with([](AlarmSettings &r) { r.AlarmSilent = FlagTrue; });
    QTest::newRow("alarm switched off") << QStringList{"AlarmCheck"}
                                        << with([](AlarmSettings &r) { r.AlarmEnabled = FlagFalse; });
    QTest::newRow("only the second changed") << QStringList{"time:08:00:42"}
                                             << with([](AlarmSettings &r) { r.AlarmSecond = 42; });
    QTest::newRow("afternoon time") << QStringList{"time:17:45:30"} << with([](AlarmSettings &r) {
        r.AlarmHour = 17;
        r.AlarmMinute = 45;
        r.AlarmSecond = 30;
    });
    QTest::newRow("message replaced") << QStringList{"message:Line one\nline two %%"}
                                      << with([](AlarmSettings &r) { r.AlarmMessage = "Line one\nline two %%"; });
    QTest::newRow("message emptied") << QStringList{"message:"}
                                     << with([](AlarmSettings &r) { r.AlarmMessage.clear(); });
    QTest::newRow("repeat raised") << QStringList{"repeat:+4"}
                                   << with([](AlarmSettings &r) { r.AlarmRepeat = 5; });
    QTest::newRow("24-hour time") << QStringList{"TimeOption2"}
                                  << with([](AlarmSettings &r) { r.TimeFormat = "hh:mm:ss"; });
    QTest::newRow("short date") << QStringList{"DateOption1"}
                                << with([](AlarmSettings &r) { r.DateFormat = "Short Date"; });
    QTest::newRow("wake the computer") << QStringList{"WakeCheck"}
                                       << with([](AlarmSettings &r) { r.WakeComputer = FlagTrue; });
}

// Each single change, stored by Ok, must also set the flag.
void tst_SettingsDialog::okCopiesEachChange()
{
    QFETCH(QStringList, actions);
    QFETCH(AlarmSettings, accepted);

    Dialog dialog;
    dialog.show();
    perform(dialog, actions);
    dialog.AcceptCommand->click();
    QCOMPARE(Settings, accepted);
    QCOMPARE(SettingsChanged, FlagTrue);
}

void tst_SettingsDialog::wakeOptionAndRefusal()
{
    Settings.WakeComputer = FlagTrue;
    {
        Dialog dialog;
        dialog.show();
        QVERIFY(dialog.WakeCheck->isChecked());
        // FrameTab counts from 0: index 3 is page 4, the page "tab:4" selects.
        QCOMPARE(dialog.WakeCheck->parentWidget(), dialog.FrameTab[3]);
        // No refusal, no note; a refusal shows beside the option, and goes again.
        QVERIFY(dialog.WakeNoteLabel->isHidden());
        dialog.setWakeRefusal(QStringLiteral("no wake helper installed"));
        QVERIFY(!dialog.WakeNoteLabel->isHidden());
        QVERIFY(dialog.WakeNoteLabel->text().contains(QStringLiteral("no wake helper installed")));
        dialog.setWakeRefusal(QString());
        QVERIFY(dialog.WakeNoteLabel->isHidden());
        // Unticked and Ok: the option goes off, as a change to save.
        SettingsChanged = FlagFalse;
        perform(dialog, {"WakeCheck"});
        dialog.AcceptCommand->click();
    }
    // The block ends the dialog; Ok has already copied back, and the destructor copies the same
    // values again.
    QCOMPARE(Settings.WakeComputer, FlagFalse);
    QCOMPARE(SettingsChanged, FlagTrue);
}

// Three ways to close without Ok; Cancel runs with the flag false and true to show the earlier
// value comes back as it was.
void tst_SettingsDialog::closingWithoutOk_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<quartzel::Flag>("changedBefore");

    QTest::newRow("Cancel, nothing unsaved") << "cancel" << FlagFalse;
    QTest::newRow("Cancel, earlier change unsaved") << "cancel" << FlagTrue;
    QTest::newRow("Esc") << "esc" << FlagFalse;
    QTest::newRow("close box") << "close" << FlagFalse;
}

void tst_SettingsDialog::closingWithoutOk()
{
    QFETCH(QString, how);
    QFETCH(quartzel::Flag, changedBefore);

    SettingsChanged = changedBefore;
    const AlarmSettings before = Settings;
    // Every browse answers this path, so all three sound fields change before the dialog is
    // closed.
    AnsweringChooser chooser(QStringLiteral("/elsewhere/other.wav"));
    ScopedSoundFileChooser useChooser(&chooser);

    Dialog dialog;
    dialog.show();
    // Touches every kind of field, so any one of them leaking into Settings fails the case.
    perform(dialog, {"SundayCheck", "SilentCheck", "AlarmCheck", "TimeOption2", "DateOption1",
                     "message:changed", "repeat:+9", "time:23:59:59", "BrowseCommand",
                     "cmdHourBrowse", "cmdHalfBrowse", "WakeCheck"});
    // Proves the changes reached the pending copy, so an unchanged Settings afterwards comes from
    // closing, not from an edit that never took.
    QCOMPARE(dialog.pending().AlarmSound, QStringLiteral("/elsewhere/other.wav"));

    // dialog.close() on a QDialog rejects it, which is why all three routes end Rejected.
    if (how == QLatin1String("cancel"))
        dialog.RejectCommand->click();
    else if (how == QLatin1String("esc"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(Settings, before);
    QCOMPARE(SettingsChanged, changedBefore);
}

// 13:45:10 shows as "01:45:10 PM" in 12-hour form and "13:45:10" in 24-hour; clicking the selected
// option again changes nothing.
void tst_SettingsDialog::twelveTwentyFourSwitch_data()
{
    QTest::addColumn<QString>("storedFormat");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QString>("acceptedFormat");

    QTest::newRow("12-hour shows PM") << "hh:mm:ss AM/PM" << QStringList{} << "01:45:10 PM" << "hh:mm:ss AM/PM";
    QTest::newRow("12 to 24 hours") << "hh:mm:ss AM/PM" << QStringList{"TimeOption2"} << "13:45:10" << "hh:mm:ss";
    QTest::newRow("24 to 12 hours") << "hh:mm:ss" << QStringList{"TimeOption1"} << "01:45:10 PM" << "hh:mm:ss AM/PM";
    QTest::newRow("12 to 24 and back") << "hh:mm:ss AM/PM" << QStringList{"TimeOption2", "TimeOption1"}
                                       << "01:45:10 PM" << "hh:mm:ss AM/PM";
    QTest::newRow("24 clicked twice") << "hh:mm:ss" << QStringList{"TimeOption2", "TimeOption2"} << "13:45:10"
                                      << "hh:mm:ss";
}

void tst_SettingsDialog::twelveTwentyFourSwitch()
{
    QFETCH(QString, storedFormat);
    QFETCH(QStringList, options);
    QFETCH(QString, shownText);
    QFETCH(QString, acceptedFormat);

    Settings.TimeFormat = storedFormat;
    Settings.AlarmHour = 13;
    Settings.AlarmMinute = 45;
    Settings.AlarmSecond = 10;
    Dialog dialog;
    dialog.show();
    perform(dialog, options);
    QCOMPARE(dialog.DTPicker1->text(), shownText);
    // Only the display changes with the option; the time itself stays 13:45:10 and is stored as
    // such.
    QCOMPARE(dialog.DTPicker1->time(), QTime(13, 45, 10));
    dialog.AcceptCommand->click();
    QCOMPARE(Settings.AlarmHour, qint16(13));
    QCOMPARE(Settings.AlarmMinute, qint16(45));
    QCOMPARE(Settings.AlarmSecond, qint16(10));
    QCOMPARE(Settings.TimeFormat, acceptedFormat);
}

// The spin holds 1 to 10: stored 0 or -3 opens at 1, stored 25 at 10; steps then move from there,
// so -3 opens at 1 and two steps up end at 3.
void tst_SettingsDialog::repeatSpin_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("opensAt");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("endsAt");

    QTest::newRow("opens at the stored count") << 5 << 5 << 0 << 5;
    QTest::newRow("up from 9 stops at 10") << 9 << 9 << 4 << 10;
    QTest::newRow("down from 2 stops at 1") << 2 << 2 << -5 << 1;
    QTest::newRow("from 1 up to 10 and beyond") << 1 << 1 << 12 << 10;
    QTest::newRow("stored 0 opens at 1") << 0 << 1 << 0 << 1;
    QTest::newRow("stored 25 opens at 10") << 25 << 10 << -1 << 9;
    QTest::newRow("stored -3 opens at 1") << -3 << 1 << 2 << 3;
}

void tst_SettingsDialog::repeatSpin()
{
    QFETCH(int, stored);
    QFETCH(int, opensAt);
    QFETCH(int, steps);
    QFETCH(int, endsAt);

    Settings.AlarmRepeat = qint16(stored);
    Dialog dialog;
    dialog.show();
    QCOMPARE(dialog.VScroll1->value(), opensAt);
    // The label beside the spin shows the same number as the scroll bar, both on opening and after
    // stepping.
    QCOMPARE(dialog.AlarmRepeatLabel->text(), QString::number(opensAt));
    // arg gives "repeat:4" or "repeat:-5"; perform takes a count with or without a sign, and 0
    // makes no step.
    perform(dialog, {QStringLiteral("repeat:%1").arg(steps)});
    QCOMPARE(dialog.VScroll1->value(), endsAt);
    QCOMPARE(dialog.AlarmRepeatLabel->text(), QString::number(endsAt));
    dialog.AcceptCommand->click();
    QCOMPARE(Settings.AlarmRepeat, qint16(endsAt));
}

// Each of the three browse buttons with a cancelled and a chosen answer; an empty answer keeps the
// stored path just as Cancel does.
void tst_SettingsDialog::browse_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("accepted");

    const std::optional<QString> cancelled;
    const std::optional<QString> chosen = QStringLiteral("/new/place/chime one.wav");
    QTest::newRow("alarm sound, cancelled keeps the path")
        << "BrowseCommand" << cancelled << "AlarmSoundNameLabel" << "/sounds/alarm.wav";
    QTest::newRow("alarm sound chosen") << "BrowseCommand" << chosen << "AlarmSoundNameLabel"
                                        << "/new/place/chime one.wav";
    QTest::newRow("hour sound, cancelled keeps the path")
        << "cmdHourBrowse" << cancelled << "lblHourSound" << "/sounds/hour.wav";
    QTest::newRow("hour sound chosen") << "cmdHourBrowse" << chosen << "lblHourSound"
                                       << "/new/place/chime one.wav";
    QTest::newRow("half-hour sound, cancelled keeps the path")
        << "cmdHalfBrowse" << cancelled << "lblHalfHourSound" << "/sounds/half.wav";
    QTest::newRow("half-hour sound chosen") << "cmdHalfBrowse" << chosen << "lblHalfHourSound"
                                            << "/new/place/chime one.wav";
    QTest::newRow("empty answer counts as cancel")
        << "BrowseCommand" << std::optional<QString>(QString()) << "AlarmSoundNameLabel" << "/sounds/alarm.wav";
}

void tst_SettingsDialog::browse()
{
    QFETCH(QString, button);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, labelName);
    QFETCH(QString, accepted);

    AnsweringChooser chooser(answer);
    ScopedSoundFileChooser useChooser(&chooser);
    Dialog dialog;
    dialog.show();
    perform(dialog, {button});
    // One click asks once, whatever the answer.
    QCOMPARE(chooser.requests.size(), 1);
    const FileOpenRequest &asked = chooser.requests.first();
    QCOMPARE(asked.title, QStringLiteral("Select Sound File"));
    QCOMPARE(asked.filter, QStringLiteral("Audio Files (*.wav)"));
    QCOMPARE(asked.defaultSuffix, QStringLiteral(".wav"));
    // The chooser starts in the program folder with no file preselected, and only existing files
    // may be chosen.
    QCOMPARE(asked.initialFolder, programFolder());
    QVERIFY(asked.initialFile.isEmpty());
    QVERIFY(asked.mustExist);
    QCOMPARE(dialog.findChild<QLabel *>(labelName)->text(), accepted);
    dialog.AcceptCommand->click();

    const QString stored = button == QLatin1String("BrowseCommand")   ? Settings.AlarmSound
                           : button == QLatin1String("cmdHourBrowse") ? Settings.HourSound
                                                                      : Settings.HalfHourSound;
    QCOMPARE(stored, accepted);
    // The flag turns true only for a non-empty chosen path; a cancelled or empty answer leaves it
    // false.
    QCOMPARE(SettingsChanged, quartzel::toFlag(answer.has_value() && !answer->isEmpty()));
}

// Builds the sound request and applies it to a Qt file dialog, checking that each part of the
// request arrives.
void tst_SettingsDialog::fileDialogSetUp()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The guard clears the program folder when the case ends, also when a QCOMPARE below returns
    // early.
    setProgramFolderForTesting(folder.path());
    const auto restore = qScopeGuard([] { setProgramFolderForTesting(QString()); });

    const FileOpenRequest request = soundFileOpenRequest();
    QFileDialog dialog;
    // Qt's own dialog, so its properties can be read back.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    applyFileOpenRequest(dialog, request);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Sound File"));
    QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("Audio Files (*.wav)")});
    QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("Audio Files (*.wav)"));
    // QFileDialog drops a leading dot from the default suffix, so the request's ".wav" reads back
    // as "wav".
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("wav"));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    // Both sides canonical, so a symbolic link in the temporary path still compares equal.
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
}

void tst_SettingsDialog::play_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("played");

    QTest::newRow("alarm sound") << "PlayCommand" << "/sounds/alarm.wav";
    QTest::newRow("hour sound") << "cmdHourPlay" << "/sounds/hour.wav";
    QTest::newRow("half-hour sound") << "cmdHalfPlay" << "/sounds/half.wav";
}

void tst_SettingsDialog::play()
{
    QFETCH(QString, button);
    QFETCH(QString, played);

    Settings.AlarmRepeat = 3; // Play always plays once
    RecordingOutput output;
    ScopedSoundOutput useOutput(&output);
    Dialog dialog;
    dialog.show();
    perform(dialog, {button});
    // QTRY_COMPARE runs the event loop until the list matches or it times out; one entry, however
    // high the repeat count.
    QTRY_COMPARE(output.played, QStringList{played});
}

// Even Cancel keeps the page; the last row leaves page 1 for page 3 and comes back.
void tst_SettingsDialog::reopensOnLastPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("closeWith");

    QTest::newRow("page 4 after Cancel") << 4 << "RejectCommand";
    QTest::newRow("page 4 after Ok") << 4 << "AcceptCommand";
    QTest::newRow("page 5 after Ok") << 5 << "AcceptCommand";
    QTest::newRow("back on page 1") << 1 << "RejectCommand";
}

void tst_SettingsDialog::reopensOnLastPage()
{
    QFETCH(int, page);
    QFETCH(QString, closeWith);

    {
        Dialog first;
        first.show();
        QCOMPARE(first.TabStrip1->currentIndex(), 0); // first opening of the run
        // The dialog is closed by the last action and destroyed at the end of the block, before
        // the second opens; only CurrentTab carries the page between them.
        perform(first, {"tab:3", QStringLiteral("tab:%1").arg(page), closeWith});
    }
    Dialog second;
    second.show();
    QCOMPARE(second.TabStrip1->currentIndex(), page - 1);
    QVERIFY(second.FrameTab[page - 1]->isVisible());
    // Page 4 is kept as 4 here and shown as index 3.
    QCOMPARE(CurrentTab, qint16(page));
}

void tst_SettingsDialog::modalToTheMainWindowOnly_data()
{
    QTest::addColumn<bool>("mainVisible");
    QTest::addColumn<QString>("how");

    QTest::newRow("Ok") << true << "ok";
    QTest::newRow("Cancel") << true << "cancel";
    QTest::newRow("close box") << true << "close";
    QTest::newRow("hidden main window, Ok") << false << "ok";
    QTest::newRow("dialog destroyed while open") << true << "destroy";
}

// Covers Ok, Cancel, the close box, a hidden main window, and destruction while open, since
// "destroy" matches no branch below.
void tst_SettingsDialog::modalToTheMainWindowOnly()
{
    QFETCH(bool, mainVisible);
    QFETCH(QString, how);

    // The dialog blocks its main window, and nothing else: another window (the tray
    // menu's) stays usable while it is open.
    QWidget mainWindow;
    QWidget other;
    // Installed as event filters on the two windows; the case expects one blocked while the dialog
    // is open on a visible main window, and one unblocked after it.
    test::BlockWatch mainWatch;
    test::BlockWatch otherWatch;
    mainWindow.installEventFilter(&mainWatch);
    other.installEventFilter(&otherWatch);
    mainWindow.setVisible(mainVisible);
    other.show();
    {
        Dialog dialog(&mainWindow);
        // open() returns at once with the dialog shown window-modal, so the checks below run while
        // it is open.
        dialog.open();
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QVERIFY(dialog.isVisible());
        // The main window stays enabled: it is blocked, not disabled.
        QVERIFY(mainWindow.isEnabled());
        QVERIFY(dialog.isEnabled());
        // A hidden main window is not checked for a block.
        if (mainVisible)
            QCOMPARE(mainWatch.blocked, 1);
        QCOMPARE(otherWatch.blocked, 0);
        if (how == QLatin1String("ok"))
            dialog.AcceptCommand->click();
        else if (how == QLatin1String("cancel"))
            dialog.RejectCommand->click();
        else if (how == QLatin1String("close"))
            dialog.close();
    }
    // After the block the dialog is gone; the main window must be enabled and as visible as
    // before.
    QVERIFY(mainWindow.isEnabled());
    if (mainVisible)
        QCOMPARE(mainWatch.unblocked, 1);
    QCOMPARE(mainWindow.isVisible(), mainVisible);
}

// Return in the message box is a new line, not Ok: the dialog stays open and the pending message
// follows the text.
void tst_SettingsDialog::enterPressesNoButton()
{
    Dialog dialog;
    dialog.show();
    perform(dialog, {"tab:3"});
    dialog.AlarmMessageText->setFocus();
    // Return at the very start puts the new line before the standard message.
    dialog.AlarmMessageText->moveCursor(QTextCursor::Start);
    QTest::keyClick(dialog.AlarmMessageText, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.AlarmMessageText->toPlainText(), QStringLiteral("\nGood morning %N is %T"));
    QCOMPARE(dialog.pending().AlarmMessage, QStringLiteral("\nGood morning %N is %T"));
}

void tst_SettingsDialog::captionsFit()
{
    Dialog dialog;
    dialog.show();
    // Each of the five pages in turn; whatever clippedTexts reports for the dialog is printed on
    // failure.
    for (int page = 0; page < 5; ++page) {
        dialog.TabStrip1->setCurrentIndex(page);
        const QStringList clipped = belvane::testing::clippedTexts(&dialog);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
    }
    // Never smaller than the design's 5235 x 4860 twips.
    QVERIFY(dialog.width() >= 349 && dialog.height() >= 324);
}

// Examples: with "08:00:00 AM", clicking character 9 (the A) and typing p gives 20:00; 12:30 and a
// gives 00:30. Up and down wrap within the clicked section only: 08:59 up gives 08:00, not 09:00.
void tst_SettingsDialog::timeFieldTyping_data()
{
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("clickAt"); // character of the shown text clicked
    QTest::addColumn<QString>("typed"); // keys; "^" up arrow, "v" down arrow, ">" Tab
    QTest::addColumn<QTime>("result");

    const QTime eight(8, 0, 0);
    QTest::newRow("click the hour, type 7") << true << eight << 0 << "7" << QTime(7, 0, 0);
    QTest::newRow("click the hour's second digit, type 11") << true << eight << 1 << "11" << QTime(11, 0, 0);
    QTest::newRow("click the minute, type 45") << true << eight << 4 << "45" << QTime(8, 45, 0);
    QTest::newRow("click the second, type 30") << true << eight << 6 << "30" << QTime(8, 0, 30);
    QTest::newRow("P makes the morning evening") << true << eight << 9 << "p" << QTime(20, 0, 0);
    QTest::newRow("P stays after leaving the field") << true << eight << 10 << "P>" << QTime(20, 0, 0);
    QTest::newRow("A makes the evening morning") << true << QTime(20, 15, 0) << 9 << "a>" << QTime(8, 15, 0);
    QTest::newRow("P in the afternoon keeps it") << true << QTime(13, 0, 0) << 9 << "p" << QTime(13, 0, 0);
    QTest::newRow("A after noon is just past midnight") << true << QTime(12, 30, 0) << 9 << "a" << QTime(0, 30, 0);
    QTest::newRow("24-hour: type 23 into the hour") << false << eight << 0 << "23" << QTime(23, 0, 0);
    QTest::newRow("24-hour: hour 23 up is 0") << false << QTime(23, 0, 0) << 0 << "^" << QTime(0, 0, 0);
    QTest::newRow("minute 59 up is 0") << true << QTime(8, 59, 0) << 3 << "^" << QTime(8, 0, 0);
    QTest::newRow("second 0 down is 59") << true << eight << 7 << "v" << QTime(8, 0, 59);
    QTest::newRow("24-hour: hour 0 down is 23") << false << QTime(0, 10, 0) << 1 << "v" << QTime(23, 10, 0);
}

void tst_SettingsDialog::timeFieldTyping()
{
    QFETCH(bool, twelveHour);
    QFETCH(QTime, start);
    QFETCH(int, clickAt);
    QFETCH(QString, typed);
    QFETCH(QTime, result);

    // The time field is 12- or 24-hour as the row asks, at the row's start time.
    Settings.TimeFormat = QString::fromLatin1(twelveHour ? TwelveHourTimeFormat : TwentyFourHourTimeFormat);
    Settings.AlarmHour = qint16(start.hour());
    Settings.AlarmMinute = qint16(start.minute());
    Settings.AlarmSecond = qint16(start.second());
    Dialog dialog;
    dialog.show();
    // Keys reach the field only in the active window, so the case waits for the window to become
    // active before clicking.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    clickTimeAt(dialog.DTPicker1, clickAt);
    for (const QChar c : typed) {
        if (c == u'^')
            QTest::keyClick(dialog.DTPicker1, Qt::Key_Up);
        else if (c == u'v')
            QTest::keyClick(dialog.DTPicker1, Qt::Key_Down);
        else if (c == u'>')
            dialog.AlarmCheck->setFocus(); // leaving the field ends the edit
        else
            QTest::keyClicks(dialog.DTPicker1, QString(c));
    }
    QCOMPARE(dialog.DTPicker1->time(), result);
    // Ok by name; the stored hour, minute and second must match what the field showed.
    perform(dialog, {"AcceptCommand"});
    QCOMPARE(Settings.AlarmHour, qint16(result.hour()));
    QCOMPARE(Settings.AlarmMinute, qint16(result.minute()));
    QCOMPARE(Settings.AlarmSecond, qint16(result.second()));
}

// For each button, a file kind and whether the recording output is installed; without it the
// program's own output runs with no sound server to reach. The warning is "title|piece of text",
// empty for none.
void tst_SettingsDialog::unplayableSound_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file"); // "wave", "text", "missing", "named pipe"
    QTest::addColumn<bool>("soundServer"); // false: the real output, with no server to reach
    QTest::addColumn<QString>("warning"); // title, and a piece of the text; empty: none

    QTest::newRow("alarm: a text file chosen") << "BrowseCommand" << "text" << true
                                               << "Alarm Sound|built-in bell rings instead";
    QTest::newRow("alarm: a missing file played") << "PlayCommand" << "missing" << true
                                                  << "Alarm Sound|built-in bell rings instead";
    QTest::newRow("alarm: a named pipe chosen") << "BrowseCommand" << "named pipe" << true
                                                << "Alarm Sound|built-in bell rings instead";
    QTest::newRow("hour: a named pipe played") << "cmdHourPlay" << "named pipe" << true
                                               << "Hour Sound|No chime will sound at the full hour";
    QTest::newRow("alarm: a wave file chosen") << "BrowseCommand" << "wave" << true << "";
    QTest::newRow("alarm: a wave file played") << "PlayCommand" << "wave" << true << "";
    QTest::newRow("hour: a text file chosen") << "cmdHourBrowse" << "text" << true
                                              << "Hour Sound|No chime will sound at the full hour";
    QTest::newRow("half hour: a missing file played") << "cmdHalfPlay" << "missing" << true
                                                      << "Half Hour Sound|No chime will sound at the half hour";
    QTest::newRow("half hour: a wave file chosen") << "cmdHalfBrowse" << "wave" << true << "";
    QTest::newRow("no sound server: a wave file played") << "PlayCommand" << "wave" << false
                                                         << "No Sound|alarm window still opens on time";
    QTest::newRow("no sound server: a chime played") << "cmdHourPlay" << "wave" << false
                                                     << "No Sound|No sound server can be reached";
}

void tst_SettingsDialog::unplayableSound()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(bool, soundServer);
    QFETCH(QString, warning);

    QTemporaryDir dir;
    // The default path is a file in an empty temporary folder that is never made, for the
    // "missing" rows.
    QString path = dir.filePath(QStringLiteral("missing.wav"));
    if (file == QLatin1String("wave")) {
        path = QString::fromUtf8(testpaths::bellsWav);
    } else if (file == QLatin1String("text")) {
        path = dir.filePath(QStringLiteral("notes.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("These are not the sounds you are looking for.\n");
    } else if (file == QLatin1String("named pipe")) {
        path = dir.filePath(QStringLiteral("pipe.wav"));
        // mkfifo makes a named pipe with a .wav name, readable and writable by the owner only; the
        // case fails if it cannot be made.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    // All three sounds point at the same path, so any button reaches it.
    Settings.AlarmSound = Settings.HourSound = Settings.HalfHourSound = path;

    // No server to reach: a socket that nobody listens on.
    const QByteArray savedServer = qgetenv("PULSE_SERVER");
    // PulseAudio clients read PULSE_SERVER; "unix:" with a path in the temporary folder names a
    // socket that is never created.
    qputenv("PULSE_SERVER", "unix:" + dir.filePath(QStringLiteral("no-server")).toLocal8Bit());
    // Puts the variable back, or removes it if it was unset, when the case ends, even on an early
    // failure.
    const auto restore = qScopeGuard([&] {
        if (savedServer.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", savedServer);
    });
    RecordingOutput output;
    // Only when soundServer is true is the recording output installed; otherwise the dialog's own
    // output is used.
    std::optional<ScopedSoundOutput> useOutput;
    if (soundServer)
        useOutput.emplace(&output);
    RecordingBoxes boxes;
    ScopedBoxes useBoxes(&boxes);
    AnsweringChooser chooser(path);
    ScopedSoundFileChooser useChooser(&chooser);

    Dialog dialog;
    dialog.show();
    // The spy exists before the click, so an emission during it is not missed.
    QSignalSpy checked(&dialog, &frmSettings::soundFileChecked);
    perform(dialog, {button});
    // The file is looked at off the user-interface thread; what is said follows.
    QTRY_COMPARE(checked.size(), 1);
    // The first emission's first argument is the path, its last whether the file is playable; only
    // the wave file counts as playable.
    QCOMPARE(checked.first().first().toString(), path);
    QCOMPARE(checked.first().last().toBool(), file == QLatin1String("wave"));
    if (warning.isEmpty()) {
        QVERIFY2(boxes.warnings.isEmpty(), qPrintable(boxes.warnings.join(u'\n')));
    } else {
        QCOMPARE(boxes.warnings.size(), 1);
        QVERIFY2(isWarning(boxes.warnings.first(), warning), qPrintable(boxes.warnings.first()));
        // A warning about a bad file names the file; the no-server warnings are about the server.
        if (file != QLatin1String("wave"))
            QVERIFY(boxes.warnings.first().contains(path));
    }
    // Play still plays what it is given; the choice is kept as chosen.
    if (button.contains(QLatin1String("Play")) && soundServer)
        QCOMPARE(output.played, QStringList{path});
}

// A browse and a play for the alarm sound, and one of each kind for the chimes.
void tst_SettingsDialog::soundFileThatDoesNotAnswer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("warning");
    QTest::newRow("alarm sound chosen") << "BrowseCommand" << "Alarm Sound|built-in bell rings instead";
    QTest::newRow("alarm sound played") << "PlayCommand" << "Alarm Sound|built-in bell rings instead";
    QTest::newRow("half-hour sound chosen") << "cmdHalfBrowse" << "Half Hour Sound|No chime will sound at the half hour";
    QTest::newRow("hour sound played") << "cmdHourPlay" << "Hour Sound|No chime will sound at the full hour";
}

// A sound file on a file system that does not answer (a dead network mount): the
// dialog goes on answering, and says that the file cannot be played once its open
// fails in the end. Before, the click never returned.
void tst_SettingsDialog::soundFileThatDoesNotAnswer()
{
    QFETCH(QString, button);
    QFETCH(QString, warning);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mounted.wav"));
    // The file is a copy of the bells wave, so it is not its content that makes the warning.
    QVERIFY(QFile::copy(QString::fromUtf8(testpaths::bellsWav), path));
    Settings.AlarmSound = Settings.HourSound = Settings.HalfHourSound = path;
    RecordingOutput output;
    ScopedSoundOutput useOutput(&output);
    RecordingBoxes boxes;
    ScopedBoxes useBoxes(&boxes);
    AnsweringChooser chooser(path);
    ScopedSoundFileChooser useChooser(&chooser);
    // The case reads from it how many opens of path were made on the user-interface thread and how
    // many are waiting, and lets them go with release().
    belvane::test::BlockingOpen hung(path);

    Dialog dialog;
    dialog.show();
    QSignalSpy checked(&dialog, &frmSettings::soundFileChecked);
    perform(dialog, {button});
    // The click returned without opening the file on the user-interface thread.
    QCOMPARE(hung.openedOnUiThread(), 0);
    // Waits until the open has begun and is held.
    QTRY_COMPARE(hung.waiting(), 1);
    // The dialog still takes input while the file is being opened.
    perform(dialog, {"tab:3", "message:Still here"});
    QCOMPARE(dialog.pending().AlarmMessage, QStringLiteral("Still here"));
    // Lets any queued warning arrive before checking that none has.
    QCoreApplication::processEvents();
    QVERIFY(boxes.warnings.isEmpty());
    // Nothing goes to the player before the file has answered.
    QVERIFY(output.played.isEmpty());

    // Once released, the check finishes: one signal, one warning and, for Play, the path given to
    // the output.
    hung.release();
    QTRY_COMPARE(checked.size(), 1);
    QCOMPARE(boxes.warnings.size(), 1);
    QVERIFY2(isWarning(boxes.warnings.first(), warning), qPrintable(boxes.warnings.first()));
    if (button.contains(QLatin1String("Play")))
        QCOMPARE(output.played, QStringList{path});
    // Still no open on the user-interface thread, after the whole exchange.
    QCOMPARE(hung.openedOnUiThread(), 0);
}

// Removing one chime leaves the other; Cancel keeps both paths.
void tst_SettingsDialog::removeChime_data()
{
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<QString>("hourAfter");
    QTest::addColumn<QString>("halfAfter");

    QTest::newRow("hour chime removed, Ok") << "cmdHourRemove" << "AcceptCommand" << "" << "/sounds/half.wav";
    QTest::newRow("half-hour chime removed, Ok") << "cmdHalfRemove" << "AcceptCommand" << "/sounds/hour.wav" << "";
    QTest::newRow("hour chime removed, Cancel") << "cmdHourRemove" << "RejectCommand" << "/sounds/hour.wav"
                                                << "/sounds/half.wav";
}

void tst_SettingsDialog::removeChime()
{
    QFETCH(QString, remove);
    QFETCH(QString, closeWith);
    QFETCH(QString, hourAfter);
    QFETCH(QString, halfAfter);

    RecordingOutput output;
    ScopedSoundOutput useOutput(&output);
    Dialog dialog;
    dialog.show();
    // The remove buttons are on page 5.
    perform(dialog, {"tab:5", remove});
    const QLabel *label = remove == QLatin1String("cmdHourRemove") ? dialog.lblHourSound : dialog.lblHalfHourSound;
    QVERIFY(label->text().isEmpty());
    // A removed chime has nothing to play.
    perform(dialog, {remove == QLatin1String("cmdHourRemove") ? "cmdHourPlay" : "cmdHalfPlay"});
    QVERIFY(output.played.isEmpty());
    perform(dialog, {closeWith});
    QCOMPARE(Settings.HourSound, hourAfter);
    QCOMPARE(Settings.HalfHourSound, halfAfter);
    // Only Ok marks a change.
    QCOMPARE(SettingsChanged, closeWith == QLatin1String("AcceptCommand") ? FlagTrue : FlagFalse);
}

// page and pageAfter count from 1. Alt with a letter either switches page or, on page 1, reaches a
// check box there, keeping page 1.
void tst_SettingsDialog::accessKeys_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pageAfter");
    QTest::addColumn<QString>("reached");

    QTest::newRow("Alt+G opens General Options") << 1 << int(Qt::Key_G) << 4 << "";
    QTest::newRow("Alt+O opens Other Sounds") << 2 << int(Qt::Key_O) << 5 << "";
    QTest::newRow("Alt+T back to Alarm Time") << 3 << int(Qt::Key_T) << 1 << "";
    QTest::newRow("Alt+M opens Alarm Message") << 1 << int(Qt::Key_M) << 3 << "";
    QTest::newRow("Alt+I reaches Alarm Silent") << 1 << int(Qt::Key_I) << 1 << "SilentCheck";
    QTest::newRow("Alt+U reaches Sunday") << 1 << int(Qt::Key_U) << 1 << "SundayCheck";
    QTest::newRow("Alt+H reaches Thursday") << 1 << int(Qt::Key_H) << 1 << "ThursdayCheck";
    QTest::newRow("Alt+E reaches Alarm Enabled") << 1 << int(Qt::Key_E) << 1 << "AlarmCheck";
}

void tst_SettingsDialog::accessKeys()
{
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(int, pageAfter);
    QFETCH(QString, reached);

    // Set before the dialog is built, so it opens on that page.
    CurrentTab = qint16(page);
    Dialog dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key(key), Qt::AltModifier);
    // currentTab() counts from 1, TabStrip1 from 0, so Alt+G from page 1 gives index 3 and
    // currentTab 4.
    QCOMPARE(dialog.TabStrip1->currentIndex() + 1, pageAfter);
    QCOMPARE(dialog.currentTab(), pageAfter);
    // A check box answers its access key by taking the focus and then clicking itself
    // after a short animation; the focus shows that the key reached it.
    if (!reached.isEmpty())
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QCheckBox *>(reached));
}

// QTEST_MAIN builds the QApplication the widgets need and runs the slots; the moc include supplies
// the Q_OBJECT code for a class defined in this source file.
QTEST_MAIN(tst_SettingsDialog)
#include "tst_settingsdialog.moc"
