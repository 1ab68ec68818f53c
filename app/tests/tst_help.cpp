/*
 * Qt Test suite for the program's help. It checks how a help request (file, command, context,
 * keyword) becomes a page URL and how the help language follows the locale. It checks that the
 * help commands, F1 and a modal dialog open the viewer on the expected page. It also checks that
 * the shipped HTML pages render, link correctly, are reachable from the contents and match across
 * languages. init() gives each test a fresh request aimed at the help source folder, and a
 * HelpStateGuard made there restores the earlier request and unloads the viewer in cleanup(). The
 * data-driven tests list the pages on disk and pull href and id/name attributes out of the HTML
 * with regular expressions.
 */
#include "help/helpcommands.h"
#include "help/helprequest.h"
#include "help/helpviewer.h"
#include "windows/frmsettings.h"
#include "common/programfolder.h"
#include "program/translations.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "alarm/messageexpansion.h"
#include "settings/alarmsettings.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

using namespace belvane;

namespace {

// Root of the help sources; the page helpers join it with a language subfolder, and an empty
// language gives the English pages at the root itself.
const QString HelpSource = QString::fromUtf8(testpaths::helpSourceDir);

// The languages the help is translated into, each a subfolder of the help.
QStringList helpLanguages()
{
    // SkipEmptyParts matters: an empty macro or a stray comma would otherwise add an empty
    // language, which resolves to the English folder and would compare English against itself.
    return QStringLiteral(BELVANE_HELP_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Returns an empty string when the file cannot be opened, so a missing page looks like a page with
// no links or anchors; the bytes are decoded as UTF-8.
QString readPage(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The English pages, or those of one language.
QStringList helpPages(const QString &language = {})
{
    // Only *.html files, sorted by name, so two folders with the same pages give equal lists; with
    // no language the path ends in a slash and lists the root.
    return QDir(HelpSource + QLatin1Char('/') + language).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Every page in every language, English first, as paths relative to the help folder.
QStringList allHelpPages()
{
    // English pages come out as bare names, translated ones prefixed with their folder, e.g.
    // "de/helpme.html", which linksResolve splits back into folder and name.
    QStringList out = helpPages();
    for (const QString &language : helpLanguages())
        for (const QString &page : helpPages(language))
            out << language + QLatin1Char('/') + page;
    return out;
}

QStringList hrefsOf(const QString &html)
{
    // Captures the double-quoted value of each href, empty ones included; single-quoted or
    // unquoted attributes are not seen. Static, so it is compiled once.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QStringList out;
    for (auto it = href.globalMatch(html); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

QSet<QString> anchorsOf(const QString &html)
{
    // Both id and name attributes count as link targets, and empty values are skipped; a set, so
    // order and repeats don't matter when two pages are compared.
    static const QRegularExpression anchor(QStringLiteral("(?:id|name)=\"([^\"]+)\""));
    QSet<QString> out;
    for (auto it = anchor.globalMatch(html); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// Keeps the help request state and the viewer from leaking between tests.
class HelpStateGuard
{
public:
    HelpStateGuard() = default;
    ~HelpStateGuard()
    {
        // Puts the request back as it was when the guard was made, then unloads the viewer so the
        // next test has to create a new one.
        helpDialog() = m_saved;
        unloadHelp();
    }
    // Copying is disabled so one saved request is restored exactly once.
    HelpStateGuard(const HelpStateGuard &) = delete;
    HelpStateGuard &operator=(const HelpStateGuard &) = delete;

private:
    // Captured when the guard is constructed, so it holds the request as it stood before init()
    // overwrites it.
    HelpDialog m_saved = helpDialog();
};

// Undoes installTranslations(): the translators it installs are children of the
// application, and the help language and the default locale go back to English.
void dropTranslations()
{
    // Every QTranslator child of the application is removed from translation and then deleted, so
    // later tests see untranslated texts.
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // An empty help language means the English pages at the help root.
    setHelpLanguage(QString());
    QLocale::setDefault(QLocale::system());
}

} // namespace

class tst_Help : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test, so the F1 presses in f1OpensHelp and
    // helpFromModalDialogTakesInput reach the help handler.
    void initTestCase() { installHelpKey(QCoreApplication::instance()); }
    void init()
    {
        // The guard must exist before the next line changes the request, or it would save the
        // test's start state instead of the earlier one.
        m_guard = std::make_unique<HelpStateGuard>();
        // Every test starts from the help sources, the context command, topic 0 and no keyword.
        helpDialog() = HelpDialog{HelpSource, HelpCommandContext, 0, {}};
    }
    // Destroying the guard restores the request and unloads the viewer.
    void cleanup() { m_guard.reset(); }

    void helpFileIsTheProgramFoldersHelp();
    void setUpResetsCommandAndKeyword();
    void pageForRequest_data();
    void pageForRequest();
    void pageInHelpLanguage_data();
    void pageInHelpLanguage();
    void localePicksHelpLanguage_data();
    void localePicksHelpLanguage();
    void commands_data();
    void commands();
    void f1OpensHelp_data();
    void f1OpensHelp();
    void pagesRender_data();
    void pagesRender();
    void linksResolve_data();
    void linksResolve();
    void everyPageReachableFromContents_data();
    void everyPageReachableFromContents();
    void everyLanguageHasEveryPage_data();
    void everyLanguageHasEveryPage();
    void missingHelpIsReported_data();
    void missingHelpIsReported();
    void placeholdersDocumented_data();
    void placeholdersDocumented();
    void helpFromModalDialogTakesInput();

private:
    // Both are passed to the frmSettings dialogs that the F1 and modal tests open.
    ProgramSettings m_program;
    SoundPlayer m_player;
    std::unique_ptr<HelpStateGuard> m_guard;
};

void tst_Help::helpFileIsTheProgramFoldersHelp()
{
    // The scope guard clears the override even when the comparison fails and returns early.
    setProgramFolderForTesting(QStringLiteral("/opt/belvane-test"));
    const auto restore = qScopeGuard([] { setProgramFolderForTesting(QString()); });
    QCOMPARE(defaultHelpFile(), QStringLiteral("/opt/belvane-test/help"));
}

void tst_Help::setUpResetsCommandAndKeyword()
{
    // Every field is set away from its default (file "x", the index command, topic 26, a keyword),
    // so each reset can be seen.
    helpDialog() = HelpDialog{QStringLiteral("x"), HelpCommandIndex, 26, QStringLiteral("tray")};
    setUpHelp();
    QCOMPARE(helpDialog().HelpFile, defaultHelpFile());
    QCOMPARE(helpDialog().HelpCommand, HelpCommandContext);
    QVERIFY(helpDialog().HelpKey.isEmpty());
}

void tst_Help::pageForRequest_data()
{
    QTest::addColumn<qint16>("command");
    QTest::addColumn<qint32>("context");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("page");

    // Rows cover known topics, an unknown topic falling back to the contents, a contents command
    // that ignores its topic, index lookups by keyword (case and surrounding spaces ignored, a
    // section kept as a fragment) and an unknown command.
    QTest::newRow("topic 26 is Help Me") << HelpCommandContext << 26 << "" << "helpme.html";
    QTest::newRow("topic 18 is the settings") << HelpCommandContext << 18 << "" << "settings.html";
    QTest::newRow("unknown topic shows the contents") << HelpCommandContext << 999 << "" << "contents.html";
    QTest::newRow("contents command") << HelpCommandContents << 26 << "" << "contents.html";
    QTest::newRow("index with empty keyword shows the index") << HelpCommandIndex << 26 << "" << "keywords.html";
    QTest::newRow("index with a keyword opens its topic") << HelpCommandIndex << 0 << "Tray icon" << "tray.html";
    QTest::newRow("keyword in other case and spaces") << HelpCommandIndex << 0 << "  PLACEHOLDERS " << "placeholders.html";
    QTest::newRow("keyword with a section") << HelpCommandIndex << 0 << "Alarm loop" << "settings.html#general";
    QTest::newRow("unknown keyword shows the index") << HelpCommandIndex << 0 << "weather" << "keywords.html";
    QTest::newRow("unknown command shows the contents") << qint16(3) << 0 << "" << "contents.html";
}

void tst_Help::pageForRequest()
{
    QFETCH(qint16, command);
    QFETCH(qint32, context);
    QFETCH(QString, keyword);
    QFETCH(QString, page);

    const QUrl url = helpPageFor({HelpSource, command, context, keyword});
    // The expected URL is the local-file URL of the page's absolute path under the help sources.
    QCOMPARE(url, QUrl::fromLocalFile(QDir(HelpSource).absoluteFilePath(page)));
}

void tst_Help::pageInHelpLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint16>("command");
    QTest::addColumn<qint32>("context");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("page");

    QTest::newRow("German topic") << "de" << HelpCommandContext << 26 << "" << "de/helpme.html";
    QTest::newRow("German contents") << "de" << HelpCommandContents << 0 << "" << "de/contents.html";
    QTest::newRow("German index") << "de" << HelpCommandIndex << 0 << "" << "de/keywords.html";
    QTest::newRow("German keyword") << "de" << HelpCommandIndex << 0 << "Infobereich" << "de/tray.html";
    QTest::newRow("English keyword, German page") << "de" << HelpCommandIndex << 0 << "Alarm loop"
                                                  << "de/settings.html#general";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << HelpCommandContext << 18 << "" << "pt_BR/settings.html";
    QTest::newRow("Simplified Chinese") << "zh_CN" << HelpCommandContext << 12 << "" << "zh_CN/alarm.html";
    // "sw" has no help folder, so the English page is expected, as with an empty language.
    QTest::newRow("a language without help is English") << "sw" << HelpCommandContext << 26 << ""
                                                         << "helpme.html";
    QTest::newRow("English") << "" << HelpCommandContext << 26 << "" << "helpme.html";
}

void tst_Help::pageInHelpLanguage()
{
    QFETCH(QString, language);
    QFETCH(qint16, command);
    QFETCH(qint32, context);
    QFETCH(QString, keyword);
    QFETCH(QString, page);

    setHelpLanguage(language);
    // Restores English even when a comparison below fails.
    const auto restore = qScopeGuard([] { setHelpLanguage(QString()); });
    QCOMPARE(helpPageFor({HelpSource, command, context, keyword}),
             QUrl::fromLocalFile(QDir(HelpSource).absoluteFilePath(page)));

    // A page the language lacks is shown in English; the others stay translated.
    QTemporaryDir dir;
    // The temporary folder gets empty English contents.html and helpme.html; each QFile creates
    // its file on open and closes it when it goes out of scope.
    for (const QString &name : {QStringLiteral("contents.html"), QStringLiteral("helpme.html")}) {
        QFile english(dir.filePath(name));
        QVERIFY(english.open(QIODevice::WriteOnly));
    }
    // The German folder only holds contents.html, so helpme must fall back to English while the
    // contents stay German.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("de")));
    QFile translated(dir.filePath(QStringLiteral("de/contents.html")));
    QVERIFY(translated.open(QIODevice::WriteOnly));
    setHelpLanguage(QStringLiteral("de"));
    // With German set, the missing German helpme.html resolves to the English file; the next
    // comparison shows the German contents.html is still used.
    QCOMPARE(helpPageFor({dir.path(), HelpCommandContext, HelpMeTopic, {}}),
             QUrl::fromLocalFile(dir.filePath(QStringLiteral("helpme.html"))));
    QCOMPARE(helpPageFor({dir.path(), HelpCommandContents, 0, {}}),
             QUrl::fromLocalFile(dir.filePath(QStringLiteral("de/contents.html"))));
}

void tst_Help::localePicksHelpLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("folder"); // the help's subfolder shown; empty for English

    // A regional variant such as de_AT falls back to the plain language folder, while pt_BR has a
    // folder of its own; untranslated or English locales give an empty folder.
    QTest::newRow("German") << "de_DE" << "de";
    QTest::newRow("Austrian German") << "de_AT" << "de";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "pt_BR";
    QTest::newRow("Japanese") << "ja_JP" << "ja";
    QTest::newRow("Swahili, not translated") << "sw_KE" << "";
    QTest::newRow("English") << "en_GB" << "";
}

void tst_Help::localePicksHelpLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, folder);

    // The program's start-up: the translations for the locale, then the help.
    QLocale::setDefault(QLocale(locale));
    // Set up before installing, so translators and locale are reset even when a check fails.
    const auto restore = qScopeGuard(dropTranslations);
    installTranslations();
    QCOMPARE(helpLanguage(), folder);
    // The request is set afresh so the page shown depends only on the help language.
    helpDialog() = HelpDialog{HelpSource, HelpCommandContext, 0, {}};
    helpMe();
    const QString shown = QDir(HelpSource).absoluteFilePath(
        folder.isEmpty() ? QStringLiteral("helpme.html") : folder + QStringLiteral("/helpme.html"));
    QCOMPARE(helpViewer()->currentPage(), QUrl::fromLocalFile(shown));
    // The viewer's own buttons stay in its language.
    const QString contents = QCoreApplication::translate("belvane::HelpViewer", "&Contents");
    for (QPushButton *b : helpViewer()->findChildren<QPushButton *>())
        if (b->text() == contents)
            QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(QFileInfo(helpViewer()->currentPage().toLocalFile()).fileName(), QStringLiteral("contents.html"));
    // The contents page opened by the button must sit in the same folder as the page first shown,
    // i.e. in the same language.
    QCOMPARE(QFileInfo(helpViewer()->currentPage().toLocalFile()).absolutePath(), QFileInfo(shown).absolutePath());
    // So does the link under the report of an unknown topic.
    helpDialog().HelpContext = 99;
    ShowHelp();
    const QString report = helpViewer()->browser()->toPlainText();
    QVERIFY2(report.contains(QCoreApplication::translate("belvane::HelpViewer", "Contents")), qPrintable(report));
}

void tst_Help::commands_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("shownPage");
    QTest::addColumn<qint16>("commandAfter");

    // The third column is the command left in the request: the index keeps its command, while
    // Contents and Help Me both leave the context command.
    QTest::newRow("Help Me opens topic 26") << QStringList{"helpme"} << "helpme.html" << HelpCommandContext;
    QTest::newRow("Contents, then command 1 again") << QStringList{"contents"} << "contents.html" << HelpCommandContext;
    QTest::newRow("Index keeps 257") << QStringList{"index"} << "keywords.html" << HelpCommandIndex;
    QTest::newRow("Index then Contents") << QStringList{"index", "contents"} << "contents.html" << HelpCommandContext;
    QTest::newRow("Index then Help Me") << QStringList{"index", "helpme"} << "helpme.html" << HelpCommandContext;
    QTest::newRow("Help Me then Contents") << QStringList{"helpme", "contents"} << "contents.html"
                                           << HelpCommandContext;
}

void tst_Help::commands()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, shownPage);
    QFETCH(qint16, commandAfter);

    // Any name other than "helpme" or "contents" runs helpIndex().
    for (const QString &c : commands) {
        if (c == QLatin1String("helpme"))
            helpMe();
        else if (c == QLatin1String("contents"))
            helpContents();
        else
            helpIndex();
    }
    QVERIFY(helpViewer());
    QVERIFY(helpViewer()->isVisible());
    QCOMPARE(QFileInfo(helpViewer()->currentPage().toLocalFile()).fileName(), shownPage);
    QCOMPARE(helpDialog().HelpCommand, commandAfter);
    // The page must have rendered some text, not just been selected.
    QVERIFY(!helpViewer()->browser()->toPlainText().trimmed().isEmpty());
}

void tst_Help::f1OpensHelp_data()
{
    QTest::addColumn<bool>("inSettingsDialog");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("shownPage");

    // F1 opens the default help, whatever was asked before.
    QTest::newRow("in a plain window, after Help Me") << false << QStringList{"helpme"} << "contents.html";
    QTest::newRow("in a plain window, after Index") << false << QStringList{"index"} << "contents.html";
    QTest::newRow("in a plain window, no help yet") << false << QStringList{} << "contents.html";
    QTest::newRow("in the settings dialog's message box, after Help Me")
        << true << QStringList{"helpme"} << "contents.html";
}

void tst_Help::f1OpensHelp()
{
    QFETCH(bool, inSettingsDialog);
    QFETCH(QStringList, before);
    QFETCH(QString, shownPage);

    for (const QString &c : before) {
        if (c == QLatin1String("helpme"))
            helpMe();
        else
            helpIndex();
    }
    // The request is copied before the viewer is unloaded, so the end of the test can show that F1
    // left command and context alone.
    const HelpDialog held = helpDialog();
    // With no viewer, F1 has to create and show one itself.
    unloadHelp();
    QVERIFY(!helpViewer());
    QWidget *target = nullptr;
    // Owns the window; the line edit is its child, so both go away when the test ends.
    std::unique_ptr<QWidget> window;
    if (inSettingsDialog) {
        auto *dialog = new frmSettings(m_program, m_player);
        window.reset(dialog);
        // Tab 2 is made current before the message text is given the focus.
        dialog->TabStrip1->setCurrentIndex(2);
        target = dialog->AlarmMessageText;
    } else {
        window = std::make_unique<QWidget>();
        target = new QLineEdit(window.get());
    }
    window->show();
    target->setFocus();
    // Null for the plain window's QLineEdit, so the check that F1 typed nothing into the editor
    // only applies to the settings dialog's text box.
    auto *edit = qobject_cast<QPlainTextEdit *>(target);
    const QString textBefore = edit ? edit->toPlainText() : QString();
    QTest::keyClick(target, Qt::Key_F1);
    QVERIFY(helpViewer());
    QVERIFY(helpViewer()->isVisible());
    QCOMPARE(QFileInfo(helpViewer()->currentPage().toLocalFile()).fileName(), shownPage);
    // The full path must be the English page at the help root, not a translated one.
    QCOMPARE(helpViewer()->currentPage().toLocalFile(), QDir(HelpSource).absoluteFilePath(shownPage));
    if (edit)
        QCOMPARE(edit->toPlainText(), textBefore);
    // The key leaves the help commands' request as it was.
    QCOMPARE(helpDialog().HelpCommand, held.HelpCommand);
    QCOMPARE(helpDialog().HelpContext, held.HelpContext);
}

void tst_Help::pagesRender_data()
{
    QTest::addColumn<QString>("page");
    for (const QString &page : allHelpPages())
        QTest::newRow(qPrintable(page)) << page;
}

void tst_Help::pagesRender()
{
    QFETCH(QString, page);
    HelpViewer viewer;
    // The viewer is first shown with a request, then the browser is pointed straight at the page
    // under test.
    viewer.showRequest(HelpDialog{HelpSource, HelpCommandContents, 0, {}});
    viewer.browser()->setSource(QUrl::fromLocalFile(QDir(HelpSource).absoluteFilePath(page)));
    // Each page needs a title; the last check shows the viewer copies it into its window title.
    QVERIFY(!viewer.browser()->documentTitle().isEmpty());
    const QString text = viewer.browser()->toPlainText();
    // More than 40 characters of text, so a blank or nearly empty page fails and prints what was
    // shown.
    QVERIFY2(text.size() > 40, qPrintable(text));
    // Markup that the browser did not understand would show through as text.
    QVERIFY2(!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('>')), qPrintable(text));
    QCOMPARE(viewer.windowTitle(), viewer.browser()->documentTitle());
}

void tst_Help::linksResolve_data()
{
    QTest::addColumn<QString>("path");
    // At least 9 English pages, so a help folder that cannot be found does not pass with no rows.
    QVERIFY(helpPages().size() >= 9);
    for (const QString &page : allHelpPages())
        QTest::newRow(qPrintable(page)) << page;
}

void tst_Help::linksResolve()
{
    QFETCH(QString, path);
    // A translated page links the pages of its own language.
    const QDir dir(QFileInfo(QDir(HelpSource).absoluteFilePath(path)).absolutePath());
    const QString page = QFileInfo(path).fileName();
    const QString html = readPage(dir.absoluteFilePath(page));
    const QStringList links = hrefsOf(html);
    QVERIFY(!links.isEmpty());
    for (const QString &link : links) {
        const QUrl url(link);
        // Only relative links without a scheme are allowed, so every link must point into the help
        // folder.
        QVERIFY2(url.isRelative() && url.scheme().isEmpty(), qPrintable(link));
        // A link such as "#general" has an empty path and points into the page itself.
        const QString target = url.path().isEmpty() ? page : url.path();
        const QString targetPath = dir.absoluteFilePath(target);
        QVERIFY2(QFileInfo::exists(targetPath), qPrintable(page + " -> " + link));
        // A section must exist as an id or name anchor in the target page.
        if (url.hasFragment())
            QVERIFY2(anchorsOf(readPage(targetPath)).contains(url.fragment()), qPrintable(page + " -> " + link));
    }
}

void tst_Help::everyPageReachableFromContents_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : helpLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Help::everyPageReachableFromContents()
{
    QFETCH(QString, language);
    const QDir dir(HelpSource + QLatin1Char('/') + language);
    // Breadth-first walk from the contents page over links in this language's folder; path() drops
    // the fragment, and each page is queued at most once.
    QSet<QString> reached{QString::fromLatin1(HelpContentsPage)};
    QStringList queue{QString::fromLatin1(HelpContentsPage)};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        // A link to a missing page reads as empty and adds nothing, so its target still counts as
        // reached but leads no further.
        for (const QString &link : hrefsOf(readPage(dir.absoluteFilePath(page)))) {
            const QString target = QUrl(link).path();
            if (!target.isEmpty() && !reached.contains(target)) {
                reached.insert(target);
                queue << target;
            }
        }
    }
    // Every page on disk, every page a topic opens and the index page must have been reached.
    for (const QString &page : helpPages(language))
        QVERIFY2(reached.contains(page), qPrintable(page));
    for (const HelpTopic &topic : HelpTopics)
        QVERIFY2(reached.contains(QString::fromLatin1(topic.page)), topic.page);
    QVERIFY(reached.contains(QString::fromLatin1(HelpIndexPage)));
}

void tst_Help::everyLanguageHasEveryPage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : helpLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Help::everyLanguageHasEveryPage()
{
    QFETCH(QString, language);
    // Both lists come sorted by name, so they are equal only when the language has exactly the
    // English pages.
    QCOMPARE(helpPages(language), helpPages());
    for (const QString &page : helpPages()) {
        const QString english = readPage(QDir(HelpSource).absoluteFilePath(page));
        const QString translated = readPage(QDir(HelpSource).absoluteFilePath(language + QLatin1Char('/') + page));
        // Every section a link may name, from any language, is there.
        QCOMPARE(anchorsOf(translated), anchorsOf(english));
        // The same pages and sections are linked (the index sorts its keywords in each
        // language's order).
        QStringList linked = hrefsOf(translated), linkedInEnglish = hrefsOf(english);
        // Sorting compares the linked targets as a multiset: same links, same counts, any order.
        linked.sort();
        linkedInEnglish.sort();
        QCOMPARE(linked, linkedInEnglish);
        // Folder names use an underscore and the lang attribute a hyphen, e.g. pt_BR gives
        // "pt-BR"; the tag must appear exactly as written.
        const QString lang = QString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
        QVERIFY2(translated.contains(QStringLiteral("<html lang=\"%1\">").arg(lang)), qPrintable(page + " " + lang));
    }
}

void tst_Help::missingHelpIsReported_data()
{
    QTest::addColumn<QString>("folder"); // "missing", "empty" or "shipped"
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("said");

    // "said" is the text the report must contain in each case.
    QTest::newRow("no help folder") << "missing" << int(HelpMeTopic) << "the folder";
    QTest::newRow("help folder without the page") << "empty" << int(HelpMeTopic) << "helpme.html cannot be found";
    QTest::newRow("no such topic") << "shipped" << 99 << "no topic numbered 99";
}

void tst_Help::missingHelpIsReported()
{
    QFETCH(QString, folder);
    QFETCH(int, topic);
    QFETCH(QString, said);

    QTemporaryDir empty;
    // "missing" names a "help" folder that does not exist, "empty" the temporary folder with no
    // pages, "shipped" the real help sources.
    const QString path = folder == QLatin1String("missing") ? empty.filePath(QStringLiteral("help"))
                         : folder == QLatin1String("empty") ? empty.path()
                                                             : HelpSource;
    helpDialog().HelpFile = path;
    helpDialog().HelpContext = topic;
    helpDialog().HelpCommand = HelpCommandContext;
    ShowHelp();
    QVERIFY(helpViewer()->isVisible());
    const QString shown = helpViewer()->browser()->toPlainText();
    QVERIFY2(shown.contains(said), qPrintable(shown));
    // When the folder is missing, the report must also name the path it looked in.
    if (folder == QLatin1String("missing"))
        QVERIFY2(shown.contains(path), qPrintable(shown));
}

void tst_Help::placeholdersDocumented_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : helpLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Help::placeholdersDocumented()
{
    QFETCH(QString, language);
    // Every letter the message expansion answers is listed on the placeholder page.
    const QString page = readPage(HelpSource + QLatin1Char('/') + language + QStringLiteral("/placeholders.html"));
    QVERIFY(!page.isEmpty());
    // A fixed time and name make the expansion repeatable from row to row.
    const QDateTime at(QDate(2024, 3, 14), QTime(8, 0, 0));
    // Every printable ASCII character from space to tilde is tried after a percent sign.
    for (char c = ' '; c <= '~'; ++c) {
        const QString placeholder = QStringLiteral("%") + QLatin1Char(c);
        // A placeholder counts as answered when expansion changes it; "%%" is always checked.
        if (c == '%' || expandMessage(placeholder, at, QStringLiteral("Ann"), defaultAlarmSettings()) != placeholder)
            QVERIFY2(page.contains(QRegularExpression(QStringLiteral("(<td>|\\s)%1[\\s<]")
                                                          .arg(QRegularExpression::escape(placeholder)))),
                     qPrintable(placeholder));
    }
    // The times are those at which the alarm went off.
    if (language.isEmpty())
        QVERIFY(page.contains(QStringLiteral("the moment the alarm went off")));
}

void tst_Help::helpFromModalDialogTakesInput()
{
    // A settings dialog made application-modal, so the help opens while input to other windows is
    // blocked.
    frmSettings dialog(m_program, m_player);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // The dialog really is the active modal widget before F1 is pressed.
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    dialog.AlarmCheck->setFocus();
    QTest::keyClick(dialog.AlarmCheck, Qt::Key_F1);
    QVERIFY(helpViewer() && helpViewer()->isVisible());
    QCOMPARE(QFileInfo(helpViewer()->currentPage().toLocalFile()).fileName(), QStringLiteral("contents.html"));

    QPushButton *index = nullptr;
    // The button is found by its untranslated text; if several match, the last one is used.
    for (QPushButton *b : helpViewer()->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("&Index"))
            index = b;
    QVERIFY(index);
    // Through the window system, where input to a window blocked by a modal one is dropped.
    QVERIFY(QTest::qWaitForWindowExposed(helpViewer()));
    // The button's centre in the viewer's coordinates, which the window-level click expects.
    const QPoint at = index->mapTo(helpViewer(), index->rect().center());
    // Clicking through the QWindow goes through the application's input handling, so the page only
    // changes if the help viewer is not blocked by the modal dialog.
    QTest::mouseClick(helpViewer()->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(QFileInfo(helpViewer()->currentPage().toLocalFile()).fileName(), QStringLiteral("keywords.html"));
}

// Creates the application the tests' widgets need and runs each private slot in turn, with init()
// and cleanup() around each one.
QTEST_MAIN(tst_Help)
#include "tst_help.moc"
