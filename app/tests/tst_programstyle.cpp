// The program's style: the main window's first frame reads no picture through the
// image-format plugins, and what the style draws itself looks as the desktop style's.
#include "settings/programsettings.h"
#include "settingstestsupport.h"
#include "sound/soundplayer.h"
#include "tray/trayicon.h"
#include "windows/frmmain.h"
#include "windows/pictures.h"
#include "windows/programstyle.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace belvane;

namespace {

// The image-format plugins and the SVG module, as far as they are mapped into this process.
QStringList loadedPictureReaders()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps cannot be read")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if ((path.contains(QLatin1String("/imageformats/")) || path.contains(QLatin1String("libQt6Svg")))
            && !found.contains(path))
            found << path;
    }
    return found;
}

QImage drawn(QWidget &w, QStyle *style)
{
    w.setStyle(style);
    for (QWidget *child : w.findChildren<QWidget *>())
        child->setStyle(style);
    return w.grab().toImage();
}

} // namespace

class tst_ProgramStyle final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First: nothing before it may have read a picture the plugins' way.
    void firstFrameLoadsNoPictureReader();
    void drawsAsTheDesktopStyle_data();
    void drawsAsTheDesktopStyle();
    void programIconHasItsSizes();
};

void tst_ProgramStyle::initTestCase()
{
    QApplication::setStyle(new ProgramStyle);
    QVERIFY(loadedPictureReaders().isEmpty());
}

void tst_ProgramStyle::firstFrameLoadsNoPictureReader()
{
    testing::ScopedSettingsStore store;
    testing::ScopedProgramFolder folder;
    ProgramSettings settings;
    TrayIcon tray;
    SoundPlayer player;
    frmMain w(settings, tray, player);
    w.load();
    const QImage frame = w.grab().toImage();
    QVERIFY(!frame.isNull());
    QVERIFY(!w.windowIcon().isNull());
    const QStringList loaded = loadedPictureReaders();
    QVERIFY2(loaded.isEmpty(), qPrintable(loaded.join(u'\n')));
}

void tst_ProgramStyle::drawsAsTheDesktopStyle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("frame with a title") << QStringLiteral("Local Time/Date") << false;
    QTest::newRow("frame without a title") << QString() << false;
    QTest::newRow("checkable frame") << QStringLiteral("Chimes") << true;
}

void tst_ProgramStyle::drawsAsTheDesktopStyle()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);

    const std::unique_ptr<QStyle> desktop(QStyleFactory::create(QStringLiteral("fusion")));
    ProgramStyle program;
    QGroupBox box(title);
    box.setCheckable(checkable);
    box.resize(200, 60);
    QCOMPARE(drawn(box, &program), drawn(box, desktop.get()));

    // The menu bar's extension button, shown here on a bar too narrow for its menus.
    QMenuBar bar;
    for (const char *menu : {"&File", "&Options", "&Help"})
        bar.addMenu(QLatin1String(menu));
    bar.resize(40, bar.sizeHint().height());
    bar.show();
    auto *extension = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension);
    const QImage ours = drawn(bar, &program);
    bar.setStyle(desktop.get());
    extension->setIcon(desktop->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar));
    const QImage theirs = drawn(bar, desktop.get());
    QCOMPARE(ours, theirs);
}

void tst_ProgramStyle::programIconHasItsSizes()
{
    const QIcon icon = programIcon();
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}}));
    // Rendered from the SVG: the red rim of the clock's face below its middle.
    const QColor rim = icon.pixmap(QSize(48, 48)).toImage().pixelColor(24, 43);
    QVERIFY2(rim.red() > 150 && rim.green() < 100 && rim.alpha() == 255, qPrintable(rim.name()));
}

QTEST_MAIN(tst_ProgramStyle)
#include "tst_programstyle.moc"
