// Every text the windows show goes through the translation system: under a
// pseudo-translation that marks each translated text (the program's and the control's),
// each window, tip, tab and menu item must show the marks. A text written straight into a
// widget stays unmarked and is reported here.
#include "windows/frmabout.h"
#include "windows/frmdisplayalarmmessage.h"
#include "windows/frmmain.h"
#include "windows/frmsettings.h"
#include "windowfixture.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "tray/trayicon.h"
#include "testpaths.h"

#include <quartzel/clock.h>
#include <quartzel/frmabout.h>
#include <quartzel/general.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace belvane;

namespace {

// The opening mark that the pseudo-translation puts into each translated text. A text without it
// did not pass through a translator.
const QChar Open(0x27E6);

// Parts that show data, not words: the date, the alarm time, the repeat count, file
// paths, the user's message, the clock, the program's and the control's names, the time
// of day in the alarm window.
const QStringList DataParts = {
    QStringLiteral("LocalDateLabel"), QStringLiteral("Panel2"), QStringLiteral("AlarmRepeatLabel"),
    QStringLiteral("AlarmSoundNameLabel"), QStringLiteral("lblHourSound"), QStringLiteral("lblHalfHourSound"),
    QStringLiteral("MessageLabel"), QStringLiteral("Title"), QStringLiteral("TimePanel"),
};

using Fixture = belvane::testing::WindowFixture;

// Every text of the window and its parts that does not carry the pseudo-translation's
// mark, each as "part: text".
QStringList unmarked(const QWidget *window)
{
    QStringList found;
    // check ignores empty texts, so tips and titles that were never set never count. A non-empty
    // text without the mark is recorded with its object name, its kind and the text itself.
    const auto check = [&](const QObject *part, const QString &what, const QString &text) {
        if (!text.isEmpty() && !text.contains(Open))
            found << QStringLiteral("%1 %2: %3").arg(part->objectName(), what, text);
    };
    // Menu items and submenu titles live on QAction and QMenu objects rather than on child
    // widgets, so actions are walked on their own. Separators carry no text and are skipped.
    const auto checkActions = [&](const QWidget *w) {
        for (const QAction *a : w->actions()) {
            if (a->isSeparator())
                continue;
            check(a, QStringLiteral("item"), a->text());
            if (a->menu())
                check(a->menu(), QStringLiteral("menu"), a->menu()->title());
        }
    };
    check(window, QStringLiteral("title"), window->windowTitle());
    check(window, QStringLiteral("tip"), window->toolTip());
    checkActions(window);
    // findChildren searches recursively, so parts nested inside layouts and tab pages are all
    // reached. Parts named in DataParts are skipped by object name.
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (DataParts.contains(w->objectName()))
            continue;
        check(w, QStringLiteral("tip"), w->toolTip());
        // One text property is read for each widget, chosen by class in this order. A tab widget
        // adds each tab's text and each tab's tip.
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            check(w, QStringLiteral("text"), b->text());
        else if (const auto *l = qobject_cast<const QLabel *>(w))
            check(w, QStringLiteral("text"), l->text());
        else if (const auto *g = qobject_cast<const QGroupBox *>(w))
            check(w, QStringLiteral("title"), g->title());
        else if (const auto *t = qobject_cast<const QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i) {
                check(w, QStringLiteral("tab"), t->tabText(i));
                check(w, QStringLiteral("tab tip"), t->tabToolTip(i));
            }
        // Menus and menu bars found among the children have their actions checked too, so their
        // items are covered wherever the menu sits.
        if (qobject_cast<const QMenu *>(w) || qobject_cast<const QMenuBar *>(w))
            checkActions(w);
    }
    return found;
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsShowOnlyTranslatedTexts_data();
    void windowsShowOnlyTranslatedTexts();

private:
    // One translator holds the program's texts and one holds the control's. Both are members, so
    // they stay alive for the whole run; installTranslator keeps only a pointer.
    QTranslator m_program;
    QTranslator m_control;
};

void tst_Translations::initTestCase()
{
    // Both files must load and install first, or every text would stay unmarked and each row would
    // fail for that reason alone.
    QVERIFY(m_program.load(QString::fromUtf8(testpaths::programPseudoQm)));
    QVERIFY(m_control.load(QString::fromUtf8(testpaths::controlPseudoQm)));
    QVERIFY(QCoreApplication::installTranslator(&m_program));
    QVERIFY(QCoreApplication::installTranslator(&m_control));
}

void tst_Translations::windowsShowOnlyTranslatedTexts_data()
{
    QTest::addColumn<QString>("window");
    // Each row names one window, and the test builds that window by name.
    for (const char *w : {"frmMain", "tray", "frmSettings", "frmDisplayAlarmMessage", "frmAbout",
                          "General", "quartzel::frmAbout"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void tst_Translations::windowsShowOnlyTranslatedTexts()
{
    QFETCH(QString, window);

    // Every row builds and loads the main window first. The other windows take it as their parent,
    // and the tray menu is reached through it.
    Fixture f;
    frmMain main(f.settings, f.tray, f.player);
    main.load();
    std::unique_ptr<QWidget> other;
    const QWidget *in = &main;
    if (window == QLatin1String("frmSettings")) {
        other = std::make_unique<frmSettings>(f.settings, f.player, 0, &main);
    } else if (window == QLatin1String("frmDisplayAlarmMessage")) {
        auto alarm = std::make_unique<frmDisplayAlarmMessage>(f.settings, f.player, f.tray, &main);
        // showAlarm is called with an invalid QDateTime so that the alarm window fills its texts
        // before they are checked.
        alarm->showAlarm(QDateTime());
        other = std::move(alarm);
    } else if (window == QLatin1String("frmAbout")) {
        other = std::make_unique<frmAbout>(&main);
    } else if (window == QLatin1String("General")) {
        other = std::make_unique<quartzel::General>();
    } else if (window == QLatin1String("quartzel::frmAbout")) {
        other = std::make_unique<quartzel::frmAbout>();
    } else if (window == QLatin1String("tray")) {
        QVERIFY(main.systrayMenu());
        in = nullptr;
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("SystemTrayMenu"))
                in = w;
        QVERIFY(in);
    }
    if (other)
        in = other.get();
    const QStringList found = unmarked(in);
    // The alarm window is unloaded after its texts are collected but before the verdict, so the
    // unload still runs when the row fails.
    if (auto *alarm = qobject_cast<frmDisplayAlarmMessage *>(other.get()))
        alarm->unload();
    // All unmarked texts are joined into one failure message, one text per line.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
