// The program's own title bar, which a fixed window carries where Qt would otherwise draw
// one with buttons the window does not have: only the window's buttons, room made for it
// above the window's contents, and its buttons acting on the window.
#include "windows/titlebar.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace belvane;

namespace {

// Flags for a main window that offers minimise and close but no maximise. CustomizeWindowHint
// switches off the default decorations, so only the listed button hints count.
constexpr Qt::WindowFlags MainWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                            | Qt::WindowCloseButtonHint;
// Flags for a fixed-size dialog whose only button is close.
constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                             | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                             | Qt::WindowCloseButtonHint;

} // namespace

class tst_TitleBar : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheWindowsButtons_data();
    void onlyTheWindowsButtons();
    void contentsMoveBelowTheBar();
    void layoutLeavesRoomForTheBar();
    void buttonsActOnTheWindow();
    void captionFollowsTheTitle();
};

// Flags travel through the table as int and are turned back into Qt::WindowFlags in the test. The
// expected list is the buttons' accessible names, in the order findChildren returns them.
void tst_TitleBar::onlyTheWindowsButtons_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("main window: minimise and close") << int(MainWindowFlags)
                                                     << QStringList{"Minimize", "Close"};
    QTest::newRow("fixed dialog: close alone") << int(FixedDialogFlags) << QStringList{"Close"};
    // A maximise hint alone does not make the bar draw a maximise button.
    QTest::newRow("maximise offered, not drawn")
        << int(MainWindowFlags | Qt::WindowMaximizeButtonHint) << QStringList{"Minimize", "Close"};
}

void tst_TitleBar::onlyTheWindowsButtons()
{
    QFETCH(int, flags);
    QFETCH(QStringList, buttons);
    QWidget window(nullptr, Qt::WindowFlags(flags));
    // addTo returns the bar it placed on the window. The bar's QToolButton children are then read
    // for their accessible names.
    TitleBar *bar = TitleBar::addTo(&window);
    QStringList shown;
    for (const QToolButton *b : bar->findChildren<QToolButton *>()) {
        shown << b->accessibleName();
        // The window's own keyboard order does not pass through the title bar.
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(shown, buttons);
}

void tst_TitleBar::contentsMoveBelowTheBar()
{
    QDialog dialog(nullptr, FixedDialogFlags);
    auto *label = new QLabel(QStringLiteral("text"), &dialog);
    label->setGeometry(10, 20, 100, 30);
    dialog.setFixedSize(200, 120);

    // addTo pushes existing children down by the bar's height and grows a fixed size by the same
    // amount. For a 200x120 dialog and a bar of height h, the label at y 20 moves to 20+h, and
    // both the minimum and maximum sizes become 200 by 120+h.
    const TitleBar *bar = TitleBar::addTo(&dialog);
    const int h = bar->height();
    QVERIFY(h > 0);
    QCOMPARE(bar->geometry(), QRect(0, 0, 200, h));
    QCOMPARE(label->geometry(), QRect(10, 20 + h, 100, 30));
    QCOMPARE(dialog.minimumSize(), QSize(200, 120 + h));
    QCOMPARE(dialog.maximumSize(), QSize(200, 120 + h));

    // The bar spans the window at any width the window is given.
    dialog.setFixedWidth(260);
    // The width is read only after qWaitForWindowExposed, once the shown window has taken its new
    // fixed width of 260.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(bar->width(), 260);
}

// In a QMainWindow the bar sits at the top left and spans the width, and the menu bar starts
// exactly at the bar's bottom edge. The central widget and the window height must leave room for
// bar, menu bar and content together.
void tst_TitleBar::layoutLeavesRoomForTheBar()
{
    QMainWindow window(nullptr, MainWindowFlags);
    window.menuBar()->addMenu(QStringLiteral("File"));
    auto *central = new QLabel(QStringLiteral("clock"));
    central->setFixedSize(240, 60);
    window.setCentralWidget(central);
    const TitleBar *bar = TitleBar::addTo(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(bar->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(bar->width(), window.width());
    QCOMPARE(window.menuBar()->y(), bar->height());
    QVERIFY(central->y() >= bar->height() + window.menuBar()->height());
    QVERIFY(window.height() >= bar->height() + window.menuBar()->height() + central->height());
}

void tst_TitleBar::buttonsActOnTheWindow()
{
    QWidget window(nullptr, MainWindowFlags);
    window.resize(200, 100);
    TitleBar *bar = TitleBar::addTo(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(bar->minimiseButton(), Qt::LeftButton);
    // Minimising passes through the window system and may take effect later, so QTRY_VERIFY polls
    // until the state changes.
    QTRY_VERIFY(window.isMinimized());

    window.showNormal();
    QTRY_VERIFY(!window.isMinimized());
    QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
    // Closing hides the window at once, so a plain QVERIFY follows the click.
    QVERIFY(!window.isVisible());
}

void tst_TitleBar::captionFollowsTheTitle()
{
    QDialog dialog(nullptr, FixedDialogFlags);
    dialog.setWindowTitle(QStringLiteral("Alarm Message"));
    const TitleBar *bar = TitleBar::addTo(&dialog);
    QCOMPARE(bar->caption(), QStringLiteral("Alarm Message"));
    // The title is set again after addTo, so the caption must follow later title changes, not just
    // copy the first title.
    dialog.setWindowTitle(QStringLiteral("Settings"));
    QCOMPARE(bar->caption(), QStringLiteral("Settings"));
}

// QTEST_MAIN creates a QApplication, which the shown windows need.
QTEST_MAIN(tst_TitleBar)
#include "tst_titlebar.moc"
