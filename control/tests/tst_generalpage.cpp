/*
 * Exercises the General property page and its dialog against Quartzel controls, and the Designer
 * plugin when that is built. init() gives each test, and each of its data rows, a fresh
 * CountingPresenter installed through ScopedMessagePresenter and a ManualClock installed through
 * ScopedClockSource; cleanup() releases both guards before the clock they point at. Most tests set
 * a control up with inDesigner() and hand it to a General page, either directly with
 * SelectionChanged() or through a PropertyPageDialog. They then drive the page's named child
 * widgets and check Changed(), the Apply button, the control's properties and how many message
 * boxes came up. Fields are found by object name, so renaming a widget in the page's form breaks
 * these tests.
 */
#include "quartzeltestsupport.h"

#include "quartzel/clock.h"
#include "quartzel/general.h"
#include "quartzel/membertable.h"
#include "quartzel/quartzel.h"

#include "ui_clockform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#ifdef QUARTZEL_DESIGNER_PLUGIN
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>

#include "testpaths.h"
#endif

#include <memory>

using namespace quartzel;
using testsupport::CountingPresenter;
using testsupport::RecordingServices;

namespace {

// A field of the page, by the object name a host finds it by.
template <typename T>
T *field(const QWidget &page, const char *name)
{
    // findChild searches recursively, so a field nested in group boxes or layouts is still found;
    // the name is converted from Latin-1 because every caller passes a plain ASCII literal.
    T *w = page.findChild<T *>(QString::fromLatin1(name));
    // A missing field ends the whole run with qFatal instead of failing one check, because every
    // caller uses the returned pointer at once and a null would crash anyway.
    if (!w)
        qFatal("the page has no field %s", name);
    return w;
}

} // namespace

// The test cases are the private slots; QTest calls init before each of them and cleanup after,
// once per data row for the data-driven ones.
class tst_GeneralPage : public QObject
{
    Q_OBJECT

private:
    // Counts the message boxes instead of showing them; tests read count, lastTitle and lastText,
    // so it is reassigned in init to start every test from zero.
    CountingPresenter m_presenter;
    // Keeps m_presenter installed as the message presenter; it is created in init and reset in
    // cleanup, so its scope covers exactly one test function or data row.
    std::unique_ptr<ScopedMessagePresenter> m_presenterGuard;
    // Manual clock fixed at 10:00:00, so nothing the page or the control reads depends on the real
    // time of the run.
    std::unique_ptr<ManualClock> m_clock;
    // Routes the control's clock reads to m_clock; it is given m_clock.get(), so cleanup must
    // release it before the clock itself is destroyed.
    std::unique_ptr<ScopedClockSource> m_clockGuard;

    // A control as a form designer holds it: design mode, alarm armed at 07:05:00 AM.
    static void inDesigner(Quartzel &q)
    {
        // false gives design-mode services, the mode in which a rejected value is shown in a
        // message box rather than only recorded, as badAlarmTimeIsReportedOnceAndTheRestApplied
        // relies on.
        q.setContainerServices(std::make_shared<RecordingServices>(false));
        // The format is set before the alarm time because the time is stored rendered in the
        // current format: "7:5" then becomes "07:05:00 AM", which openingShowsTheArmedAlarm
        // expects on the page.
        q.setTimeFormat(ecTwelveLeadZero);
        q.setAlarmTime(QStringLiteral("7:5"));
        // Arming comes after the time on purpose: the control keeps the alarm off when no time is
        // set, as alarmCannotBeArmedWithoutATime shows for the page.
        q.setAlarmEnabled(FlagTrue);
    }

private Q_SLOTS:
    void init()
    {
        // A fresh presenter, so count and the last title and text start empty for every test and
        // data row.
        m_presenter = CountingPresenter();
        m_presenterGuard = std::make_unique<ScopedMessagePresenter>(&m_presenter);
        // 10:00 in the morning keeps twelve-hour renderings on AM throughout these page tests.
        m_clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
        m_clockGuard = std::make_unique<ScopedClockSource>(m_clock.get());
    }

    void cleanup()
    {
        // Order matters: both guards go before m_clock, which the clock guard still refers to
        // until it is released.
        m_presenterGuard.reset();
        m_clockGuard.reset();
        m_clock.reset();
    }

    void openingShowsTheArmedAlarm()
    {
        Quartzel q;
        inDesigner(q);
        // Opening the dialog loads the page from the control; nothing has been edited yet, so the
        // page must report no change.
        PropertyPageDialog dialog({&q});
        General *page = dialog.page();
        QCOMPARE(field<QLineEdit>(*page, "txtAlarmTime")->text(), QStringLiteral("07:05:00 AM"));
        QCOMPARE(field<QCheckBox>(*page, "chkAlarmEnabled")->checkState(), Qt::Checked);
        // The two combo boxes carry enumerator names as object names: the time-format list is
        // named ecTwelveLeadZero and the style list ecShort, and their current text is the
        // selected enumerator's name, here the format inDesigner set and the default style.
        QCOMPARE(field<QComboBox>(*page, "ecTwelveLeadZero")->currentText(), QStringLiteral("ecTwelveLeadZero"));
        QCOMPARE(field<QComboBox>(*page, "ecShort")->currentText(), QStringLiteral("ecShort"));
        // Enabled, EnabledOnlyRunTime and Flash show checked because the control's defaults for
        // them are true, the -1 values saveWritesAllFourteenEntries expects a fresh control to
        // save.
        QCOMPARE(field<QCheckBox>(*page, "chkEnabled")->checkState(), Qt::Checked);
        QCOMPARE(field<QCheckBox>(*page, "chkEnabledOnlyRunTime")->checkState(), Qt::Checked);
        QCOMPARE(field<QCheckBox>(*page, "chkFlash")->checkState(), Qt::Checked);
        // A freshly loaded page is unchanged, and the dialog keeps Apply disabled until an edit
        // marks it changed.
        QVERIFY(!page->Changed());
        QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    }

    // Only the lowest bit makes a flag checked: -2 is shown unchecked, 1 checked.
    void flagsShowTheirLowestBit_data()
    {
        // Each row gives a raw flag number and the check state the page must show for it.
        QTest::addColumn<int>("flag");
        QTest::addColumn<Qt::CheckState>("state");
        // -1 is the stored true value; its lowest bit is set, so the boxes show checked.
        QTest::newRow("-1 checked") << -1 << Qt::Checked;
        // -2 is non-zero but even: a plain non-zero test would show it checked, while these rows
        // expect the page to look at bit 0 only and show it unchecked.
        QTest::newRow("-2 unchecked") << -2 << Qt::Unchecked;
        QTest::newRow("1 checked") << 1 << Qt::Checked;
        QTest::newRow("2 unchecked") << 2 << Qt::Unchecked;
        QTest::newRow("0 unchecked") << 0 << Qt::Unchecked;
    }

    void flagsShowTheirLowestBit()
    {
        QFETCH(int, flag);
        QFETCH(Qt::CheckState, state);
        Quartzel q;
        inDesigner(q);
        // All three flags are given the raw number through Flag(flag), so the page sees exactly
        // -2, 2 and so on rather than a value already reduced to true or false.
        q.setAlarmEnabled(Flag(flag));
        q.setFlash(Flag(flag));
        q.setEnabledOnlyRuntime(Flag(flag));
        // A bare page without a dialog; SelectionChanged loads the fields from the first listed
        // control.
        General page;
        page.SelectionChanged({&q});
        QCOMPARE(field<QCheckBox>(page, "chkAlarmEnabled")->checkState(), state);
        QCOMPARE(field<QCheckBox>(page, "chkFlash")->checkState(), state);
        QCOMPARE(field<QCheckBox>(page, "chkEnabledOnlyRunTime")->checkState(), state);
    }

    void editsMarkThePageChanged_data()
    {
        // The column is the object name of the widget to act on; the row name says what a user
        // would do with it.
        QTest::addColumn<QString>("field");
        QTest::newRow("typing in the alarm time") << "txtAlarmTime";
        QTest::newRow("clicking Flash") << "chkFlash";
        QTest::newRow("clicking Enabled") << "chkEnabled";
        QTest::newRow("clicking Enabled Only Runtime") << "chkEnabledOnlyRunTime";
        QTest::newRow("clicking Alarm Enabled") << "chkAlarmEnabled";
        // The list named ecShort is the style list; choosing index 1 there selects ecLong.
        QTest::newRow("choosing ecLong") << "ecShort";
        QTest::newRow("choosing another time format") << "ecTwelveLeadZero";
    }

    void editsMarkThePageChanged()
    {
        QFETCH(QString, field);
        Quartzel q;
        inDesigner(q);
        PropertyPageDialog dialog({&q});
        General *page = dialog.page();
        // Looked up as a plain QWidget; the cast chain below picks the action that fits the
        // widget's actual type.
        QWidget *w = page->findChild<QWidget *>(field);
        QVERIFY(w);
        // One typed character is enough to count as an edit even though it leaves the time text
        // invalid, since Changed() tracks edits and not validity. For the lists, index 1 differs
        // from both current selections (style ecShort and format ecTwelveLeadZero are both index
        // 0), so the selection really changes and the page is told.
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            QTest::keyClicks(edit, QStringLiteral("1"));
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            box->click();
        else if (auto *list = qobject_cast<QComboBox *>(w))
            list->setCurrentIndex(1);
        // Whatever the widget, the edit must mark the page changed and enable Apply in its dialog.
        QVERIFY(page->Changed());
        QVERIFY(dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    }

    void alarmCannotBeArmedWithoutATime()
    {
        Quartzel q;
        inDesigner(q);
        General page;
        page.SelectionChanged({&q});
        // Clear the time and force the box unchecked without a click, so the click below is an
        // attempt to arm an alarm that has no time.
        field<QLineEdit>(page, "txtAlarmTime")->clear();
        field<QCheckBox>(page, "chkAlarmEnabled")->setCheckState(Qt::Unchecked);
        // With the time text empty the page must leave the box unchecked after the click; the
        // cleared text and the click still count as edits, so Changed() is true.
        field<QCheckBox>(page, "chkAlarmEnabled")->click();
        QCOMPARE(field<QCheckBox>(page, "chkAlarmEnabled")->checkState(), Qt::Unchecked);
        QVERIFY(page.Changed());
    }

    void applyRendersInTheOldFormatFirst()
    {
        Quartzel q;
        inDesigner(q);
        General page;
        page.SelectionChanged({&q});
        // "7:5" is unformatted text; Apply normalizes it when it writes it to the control.
        field<QLineEdit>(page, "txtAlarmTime")->setText(QStringLiteral("7:5"));
        // Index 2 selects ecTwentyFourLeadZero, whose value is also 2, as the TimeFormat check
        // below confirms.
        field<QComboBox>(page, "ecTwelveLeadZero")->setCurrentIndex(2); // ecTwentyFourLeadZero
        // The page writes AlarmTime before TimeFormat (see writesGoThroughTheHostsWriterInOrder),
        // so the time is taken while the control is still in twelve-hour format and the page shows
        // it rendered that way; the TimeFormat write then re-renders the control's stored alarm.
        page.ApplyChanges();
        QCOMPARE(field<QLineEdit>(page, "txtAlarmTime")->text(), QStringLiteral("07:05:00 AM"));
        QCOMPARE(q.TimeFormat(), 2);
        // The control's own copy is in the new 24-hour format because its TimeFormat setter
        // re-rendered the alarm after the page's write.
        QCOMPARE(q.AlarmTime(), QStringLiteral("07:05:00"));
        // Reloading the page picks up the control's re-rendered text.
        page.SelectionChanged({&q});
        QCOMPARE(field<QLineEdit>(page, "txtAlarmTime")->text(), QStringLiteral("07:05:00"));
        // No box came up because every value written was valid.
        QCOMPARE(m_presenter.count, 0);
    }

    void badAlarmTimeIsReportedOnceAndTheRestApplied()
    {
        Quartzel q;
        inDesigner(q);
        General page;
        page.SelectionChanged({&q});
        // Hour 25 is outside 0 to 23, so the control rejects this AlarmTime write.
        field<QLineEdit>(page, "txtAlarmTime")->setText(QStringLiteral("25:00"));
        field<QCheckBox>(page, "chkFlash")->setCheckState(Qt::Unchecked);
        field<QComboBox>(page, "ecShort")->setCurrentIndex(1);
        // ApplyChanges goes on past the rejected AlarmTime and writes the remaining properties.
        page.ApplyChanges();
        // Exactly one box, carrying the control's short description of the error.
        QCOMPARE(m_presenter.count, 1);
        QCOMPARE(m_presenter.lastText, QStringLiteral("Invalid property value"));
        // Both the page field and the control keep the last accepted time after the rejection.
        QCOMPARE(field<QLineEdit>(page, "txtAlarmTime")->text(), QStringLiteral("07:05:00 AM"));
        QCOMPARE(q.AlarmTime(), QStringLiteral("07:05:00 AM"));
        QCOMPARE(q.Flash(), FlagFalse);
        // Style 1 is ecLong, whose fixed size is 98 x 17 instead of the short style's 72 x 17.
        QCOMPARE(q.Style(), 1);
        QCOMPARE(q.size(), QSize(98, 17));
    }

    void onlyTheFirstSelectedControlChanges()
    {
        Quartzel first;
        Quartzel second;
        inDesigner(first);
        inDesigner(second);
        General page;
        // Two controls are selected; the page loads from the first and writes only to the first.
        page.SelectionChanged({&first, &second});
        field<QCheckBox>(page, "chkFlash")->setCheckState(Qt::Unchecked);
        field<QComboBox>(page, "ecShort")->setCurrentIndex(1);
        page.ApplyChanges();
        QCOMPARE(first.Flash(), FlagFalse);
        QCOMPARE(first.Style(), 1);
        // The second control keeps the values inDesigner gave it: Flash true and the default style
        // 0.
        QCOMPARE(second.Flash(), FlagTrue);
        QCOMPARE(second.Style(), 0);
    }

    void writesGoThroughTheHostsWriterInOrder()
    {
        Quartzel q;
        inDesigner(q);
        General page;
        QStringList names;
        // The writer replaces the page's own writes; this one records each name and forwards the
        // value with QObject::setProperty, so the control still changes.
        page.setPropertyWriter([&](QObject *control, const QString &name, const QVariant &value) {
            names << name;
            control->setProperty(name.toLatin1().constData(), value);
        });
        // The writer is installed before the page is loaded and stays in place for ApplyChanges.
        page.SelectionChanged({&q});
        // ApplyChanges with no edits still writes every property the page shows.
        page.ApplyChanges();
        // The order is part of the contract: AlarmTime comes before TimeFormat for the rendering
        // rule above and before AlarmEnabled, since arming needs a time. The page writes enabled,
        // QWidget's property name, not the stored name Enabled.
        QCOMPARE(names, (QStringList{"AlarmTime", "AlarmEnabled", "TimeFormat", "enabled", "EnabledOnlyRuntime",
                                     "Flash", "Style"}));
    }

    void okAppliesAndCancelDoesNot_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("flash");
        QTest::addColumn<bool>("applyStillEnabled");
        // Buttons travel as int and are cast back in the test. Flash starts true and the click
        // unchecks it, so FlagFalse means the edit reached the control.
        QTest::newRow("OK applies") << int(QDialogButtonBox::Ok) << int(FlagFalse) << false;
        // Cancel writes nothing: Flash stays true, and the page still holds the edit, so Apply
        // stays enabled.
        QTest::newRow("Cancel leaves the control") << int(QDialogButtonBox::Cancel) << int(FlagTrue) << true;
        // Apply writes the edit and disables itself again, like OK.
        QTest::newRow("Apply applies and stays open") << int(QDialogButtonBox::Apply) << int(FlagFalse) << false;
    }

    void okAppliesAndCancelDoesNot()
    {
        QFETCH(int, button);
        QFETCH(int, flash);
        QFETCH(bool, applyStillEnabled);
        Quartzel q;
        inDesigner(q);
        PropertyPageDialog dialog({&q});
        // One click toggles Flash off and marks the page changed.
        field<QCheckBox>(*dialog.page(), "chkFlash")->click();
        dialog.buttons()->button(QDialogButtonBox::StandardButton(button))->click();
        QCOMPARE(int(q.Flash()), flash);
        QCOMPARE(dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled(), applyStillEnabled);
    }

    void uiFormSetsTheProperties()
    {
        // ui_clockform.h is generated by uic from a form file; setupUi creates the control and
        // restores it with the form's values.
        QWidget form;
        Ui::ClockForm ui;
        ui.setupUi(&form);
        quartzel::Quartzel *q = ui.Quartzel1;
        // The size follows from style 1, whatever geometry the form holds.
        QCOMPARE(q->Style(), 1);
        QCOMPARE(q->size(), QSize(98, 17));
        QCOMPARE(q->TimeFormat(), 0);
        // Format 0 keeps the alarm in twelve-hour form with a leading zero and AM/PM.
        QCOMPARE(q->AlarmTime(), QStringLiteral("07:30:00 PM"));
        QVERIFY(isTrue(q->AlarmEnabled()));
        QCOMPARE(q->Flash(), FlagFalse);
        // Colours are stored as numbers with red in the lowest byte, so 65280 is pure green.
        QCOMPARE(q->AlarmColor(), 65280u);
        QCOMPARE(q->ForeColor(), 0xFFFF00u); // cyan: green and blue bytes
        // MousePointer 2 is shown with Qt's cross cursor.
        QCOMPARE(q->MousePointer(), 2);
        QCOMPARE(q->cursor().shape(), Qt::CrossCursor);
    }

    void designerPluginLoads()
    {
#ifndef QUARTZEL_DESIGNER_PLUGIN
        // Without the plugin in this build the test is skipped rather than failed.
        QSKIP("the Designer plugin is not built in this configuration");
#else
        // The built plugin file is loaded directly, and its interface id is checked from the
        // metadata before the library is instantiated.
        QPluginLoader loader(QString::fromUtf8(testpaths::designerPlugin));
        QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
                 QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
        // instance() loads the library and creates the plugin object; on failure errorString says
        // why.
        QObject *instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(instance);
        QVERIFY(plugin);
        QCOMPARE(plugin->name(), QStringLiteral("quartzel::Quartzel"));
        QCOMPARE(plugin->includeFile(), QStringLiteral("quartzel/quartzel.h"));

        // The help strings become tooltips of the property editor.
        QXmlStreamReader xml(plugin->domXml());
        // Property name to tooltip text, gathered from each tooltip element of the plugin's
        // domXml.
        QMap<QString, QString> tips;
        while (!xml.atEnd()) {
            // Only start elements named tooltip are taken; readElementText consumes the element up
            // to its end tag.
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"tooltip") {
                const QString name = xml.attributes().value(QStringLiteral("name")).toString();
                tips.insert(name, xml.readElementText());
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(tips.value(QStringLiteral("AlarmColor")),
                 QStringLiteral("Returns/sets the foreground color used to display the alarm status in the object."));
        QCOMPARE(tips.value(QStringLiteral("Flash")), QStringLiteral("Returns/sets whether the time seperator flashes."));
        QVERIFY(!tips.contains(QStringLiteral("CurrentTime"))); // not browsable

        // Outside a form window (Designer's preview) the control runs as in a program: a
        // bad value is an error for the caller, not a message box.
        std::unique_ptr<QWidget> created(plugin->createWidget(nullptr));
        // Created without a parent form window, the control gets user-mode services.
        auto *q = qobject_cast<Quartzel *>(created.get());
        QVERIFY(q);
        QVERIFY(q->containerServices().UserMode());
        // Style 2 is neither 0 nor 1, so the write is rejected; in user mode the rejection is only
        // recorded as lastError, with no box.
        q->setProperty("Style", 2);
        QCOMPARE(m_presenter.count, 0);
        QVERIFY(q->lastError().has_value());
        QCOMPARE(q->lastError()->source(), QStringLiteral("Style"));
        // The preview control is destroyed before the plugin is registered with a form editor.
        created.reset();

        // Registered with a form editor, the plugin gives the control its task menu: the
        // General page (the preferred edit action) and the about box.
        struct FormEditor final : QDesignerFormEditorInterface
        {
            // The plugin registers its task menu with the editor's extension manager, so the
            // editor must have one; the manager is parented to the editor and freed with it.
            FormEditor() { setExtensionManager(new QExtensionManager(this)); }
        } core;
        QExtensionManager *manager = core.extensionManager();
        // initialize registers the task menu extension with core's manager and marks the plugin
        // initialized.
        plugin->initialize(&core);
        QVERIFY(plugin->isInitialized());
        Quartzel control;
        inDesigner(control);
        // The task menu is asked for through the manager for a control in design mode, as a form
        // editor asks for it.
        auto *menu = qt_extension<QDesignerTaskMenuExtension *>(manager, &control);
        QVERIFY(menu);
        const QList<QAction *> actions = menu->taskActions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("General..."));
        QCOMPARE(actions[1]->text(), QStringLiteral("About..."));
        // General is the preferred edit action.
        QCOMPARE(menu->preferredEditAction(), actions[0]);

        // trigger() runs the page dialog modally and does not return until it closes, so the
        // checks run from a zero-delay timer that fires inside the dialog's own event loop.
        bool pageShown = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<PropertyPageDialog *>(QApplication::activeModalWidget());
            // If the active modal widget is not the page dialog nothing is clicked and pageShown
            // stays false, failing the check after trigger() returns.
            if (!dialog)
                return;
            // The page shows the time inDesigner set, rendered in format 0.
            pageShown = field<QLineEdit>(*dialog->page(), "txtAlarmTime")->text() == u"07:05:00 AM";
            field<QCheckBox>(*dialog->page(), "chkFlash")->click();
            // OK applies the Flash edit and closes the dialog, which lets trigger() return.
            dialog->buttons()->button(QDialogButtonBox::Ok)->click();
        });
        actions[0]->trigger();
        QVERIFY(pageShown);
        // The edit reached the control through the dialog's OK.
        QCOMPARE(control.Flash(), FlagFalse);
#endif
    }
};

// QTEST_MAIN creates the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_GeneralPage)
#include "tst_generalpage.moc"
