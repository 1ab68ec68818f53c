// The settings dialog's "start at login" box: shows whether the autostart entry exists, and
// writes or removes it only on Ok.
#include "autostart.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "windows/frmsettings.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace belvane;

class tst_AutostartOption : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The variable stays set for the rest of the process, so every row and the dialog use the
        // same temporary folder.
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    }
    void okWritesCancelLeaves_data();
    void okWritesCancelLeaves();

private:
    QTemporaryDir m_dir;
};

void tst_AutostartOption::okWritesCancelLeaves_data()
{
    // Columns: whether an entry exists first, whether Ok or Cancel closes the dialog, and whether
    // it exists at the end; the box is clicked in every row, so it always shows the opposite of
    // before.
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("after");
    QTest::newRow("off, ticked, Ok: entry written") << false << true << true;
    QTest::newRow("off, ticked, Cancel: no entry") << false << false << false;
    QTest::newRow("on, cleared, Ok: entry removed") << true << true << false;
    QTest::newRow("on, cleared, Cancel: entry stays") << true << false << true;
}

void tst_AutostartOption::okWritesCancelLeaves()
{
    QFETCH(bool, before);
    QFETCH(bool, ok);
    QFETCH(bool, after);
    // Set before the dialog is built, because the dialog reads it into the box when constructed,
    // as the next check shows.
    QVERIFY(setAutostartEnabled(before, QStringLiteral("/usr/bin/belvane")));

    ProgramSettings settings;
    SoundPlayer player;
    frmSettings dialog(settings, player);
    QCOMPARE(dialog.AutostartCheck->isChecked(), before);
    // The box must sit on the fourth page of FrameTab.
    QCOMPARE(dialog.AutostartCheck->parentWidget(), dialog.FrameTab[3]);
    dialog.AutostartCheck->click();
    (ok ? dialog.AcceptCommand : dialog.RejectCommand)->click();
    QCOMPARE(autostartEnabled(), after);
    QCOMPARE(QFile::exists(autostartEntryPath()), after);
}

QTEST_MAIN(tst_AutostartOption)
#include "tst_autostartoption.moc"
