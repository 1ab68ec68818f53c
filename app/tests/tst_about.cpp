/*
 * Tests the about box frmAbout in three ways. It checks the title, version and info texts built
 * from a given VersionInfo, and that the build's own version info matches
 * BELVANE_EXPECTED_VERSION. It also checks that the box is window-modal to its parent only. Each
 * _data slot adds rows, and the slot of the same name reads them back through QFETCH. The modality
 * test puts a BlockWatch event filter on two plain widgets and counts blocks while the box is open
 * and after each way of closing it.
 */
#include "windows/frmabout.h"
#include "common/versioninfo.h"

#include <QLabel>
#include <QPushButton>
#include "blockwatch.h"

#include <QTest>

using namespace belvane;

class tst_About : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void buildVersion();
    void modalToTheMainWindowOnly_data();
    void modalToTheMainWindowOnly();
};

void tst_About::texts_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("info");

    QTest::newRow("version 1.2.0") << 1 << 2 << 0 << "Acme" << "Version 1.2.0"
                                   << "By\n\nAcme\n\nCopyright 2026 Acme\n\nBelvane\n\n";
    QTest::newRow("two-digit parts") << 10 << 0 << 12 << "Acme" << "Version 10.0.12"
                                     << "By\n\nAcme\n\nCopyright 2026 Acme\n\nBelvane\n\n";
    // An empty company still keeps its "\n\n" pair, so four newlines follow "By".
    QTest::newRow("empty company name keeps its block") << 0 << 0 << 1 << "" << "Version 0.0.1"
                                                        << "By\n\n\n\nCopyright 2026 Acme\n\nBelvane\n\n";
}

void tst_About::texts()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, company);
    QFETCH(QString, version);
    QFETCH(QString, info);

    VersionInfo v;
    v.major = major;
    v.minor = minor;
    v.revision = revision;
    v.companyName = company;
    v.legalCopyright = QStringLiteral("2026 Acme");
    v.comments = QStringLiteral("Belvane");
    frmAbout box(nullptr, v);
    QCOMPARE(box.windowTitle(), QStringLiteral("About Belvane"));
    QCOMPARE(box.Title->text(), QStringLiteral("Belvane"));
    QCOMPARE(box.Version->text(), version);
    QCOMPARE(box.Info->text(), info);
    QCOMPARE(box.Ok->text(), QStringLiteral("OK"));
}

void tst_About::buildVersion()
{
    const VersionInfo &v = programVersionInfo();
    // The build must pass BELVANE_EXPECTED_VERSION as a string macro. It is also pasted into the
    // expected Version text further down.
    QCOMPARE(QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision),
             QStringLiteral(BELVANE_EXPECTED_VERSION));
    QCOMPARE(v.comments, QStringLiteral("Belvane"));
    QVERIFY(!v.companyName.isEmpty());
    QVERIFY(!v.legalCopyright.isEmpty());
    // Built with only a parent, the box takes its texts from programVersionInfo(), as the Version
    // and Info checks show.
    frmAbout box(nullptr);
    QCOMPARE(box.Version->text(), QStringLiteral("Version " BELVANE_EXPECTED_VERSION));
    QVERIFY(box.Info->text().contains(QStringLiteral("Copyright ") + v.legalCopyright + QStringLiteral("\n\n")));
}

void tst_About::modalToTheMainWindowOnly_data()
{
    QTest::addColumn<bool>("mainVisible");
    QTest::addColumn<QString>("how");

    QTest::newRow("OK") << true << "ok";
    QTest::newRow("close box") << true << "close";
    QTest::newRow("Esc") << true << "esc";
    QTest::newRow("from the tray, main window hidden") << false << "ok";
}

void tst_About::modalToTheMainWindowOnly()
{
    QFETCH(bool, mainVisible);
    QFETCH(QString, how);

    // The box blocks its main window, and nothing else: the tray menu's window stays
    // usable while it is open.
    QWidget mainWindow;
    QWidget other;
    // Only blocked and unblocked are read: their difference is 1 while the box covers a visible
    // main window, and 0 after it has gone.
    test::BlockWatch mainWatch;
    test::BlockWatch otherWatch;
    mainWindow.installEventFilter(&mainWatch);
    other.installEventFilter(&otherWatch);
    // The hidden row is the tray case: nothing about blocking is checked there, only that the
    // window ends up enabled and still hidden.
    mainWindow.setVisible(mainVisible);
    other.show();
    frmAbout box(&mainWindow);
    box.open();
    QVERIFY(box.isVisible());
    QVERIFY(box.isEnabled());
    // Window modality, not application modality, is why other never records a block.
    QCOMPARE(box.windowModality(), Qt::WindowModal);
    if (mainVisible)
        QCOMPARE(mainWatch.blocked - mainWatch.unblocked, 1);
    QCOMPARE(otherWatch.blocked, 0);
    // The how column picks one of three ways out; any text other than "ok" or "esc" closes the box
    // directly.
    if (how == QLatin1String("ok"))
        box.Ok->click();
    else if (how == QLatin1String("esc"))
        QTest::keyClick(&box, Qt::Key_Escape);
    else
        box.close();
    QVERIFY(!box.isVisible());
    if (mainVisible)
        QCOMPARE(mainWatch.blocked - mainWatch.unblocked, 0);
    QVERIFY(mainWindow.isEnabled());
    QCOMPARE(mainWindow.isVisible(), mainVisible);
}

QTEST_MAIN(tst_About)
#include "tst_about.moc"
