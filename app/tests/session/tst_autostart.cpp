// Starting at login: the XDG autostart entry written, read and removed in a configuration
// folder of the test's own.
#include "autostart.h"
#include "support/environment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace belvane;

namespace {

// Returns an empty string when the file cannot be opened, so checks on a missing entry fail on its
// contents instead of stopping the test.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class tst_Autostart : public QObject
{
    Q_OBJECT

private slots:
    void entryFollowsXdgConfigHome_data();
    void entryFollowsXdgConfigHome();
    void switchedOnAndOff();
    void hiddenEntryCountsAsOff();
    void execQuoting_data();
    void execQuoting();
};

// One row points XDG_CONFIG_HOME at a cfg folder inside the temporary folder; the other leaves it
// unset, so the entry must go under HOME's .config.
void tst_Autostart::entryFollowsXdgConfigHome_data()
{
    QTest::addColumn<bool>("xdgSet");
    QTest::newRow("XDG_CONFIG_HOME set") << true;
    QTest::newRow("XDG_CONFIG_HOME unset: ~/.config") << false;
}

void tst_Autostart::entryFollowsXdgConfigHome()
{
    QFETCH(bool, xdgSet);
    QTemporaryDir dir;
    // HOME is moved into the temporary folder in both rows, so the fallback also lands there: for
    // a temporary folder /tmp/x the unset row expects /tmp/x/.config/autostart/belvane.desktop.
    testing::ScopedEnv home("HOME", dir.path().toUtf8());
    testing::ScopedEnv config("XDG_CONFIG_HOME", xdgSet ? std::optional((dir.path() + QStringLiteral("/cfg")).toUtf8())
                                                    : std::nullopt);
    const QString expected = dir.path() + (xdgSet ? QStringLiteral("/cfg") : QStringLiteral("/.config"))
                             + QStringLiteral("/autostart/belvane.desktop");
    QCOMPARE(autostartEntryPath(), expected);
    // Neither cfg nor .config exists yet in the fresh temporary folder, so switching on has to
    // make the folders before the file can be found.
    QVERIFY(setAutostartEnabled(true, QStringLiteral("/usr/bin/belvane")));
    QVERIFY(QFile::exists(expected));
}

void tst_Autostart::switchedOnAndOff()
{
    QTemporaryDir dir;
    testing::ScopedEnv config("XDG_CONFIG_HOME", dir.path().toUtf8());
    // Off by default: no entry.
    QVERIFY(!autostartEnabled());
    QVERIFY(setAutostartEnabled(false, QStringLiteral("/usr/bin/belvane")));

    QVERIFY(setAutostartEnabled(true, QStringLiteral("/opt/belvane/bin/belvane")));
    QVERIFY(autostartEnabled());
    const QString entry = readAll(autostartEntryPath());
    // The newline on both sides makes each check match a whole line, not part of a longer one.
    QVERIFY(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    QVERIFY(entry.contains(QStringLiteral("\nType=Application\n")));
    QVERIFY(entry.contains(QStringLiteral("\nExec=/opt/belvane/bin/belvane\n")));

    QVERIFY(setAutostartEnabled(false, QString()));
    QVERIFY(!autostartEnabled());
    QVERIFY(!QFile::exists(autostartEntryPath()));
}

void tst_Autostart::hiddenEntryCountsAsOff()
{
    QTemporaryDir dir;
    testing::ScopedEnv config("XDG_CONFIG_HOME", dir.path().toUtf8());
    QVERIFY(setAutostartEnabled(true, QStringLiteral("/usr/bin/belvane")));
    // A desktop's session settings switch an entry off by hiding it.
    QFile f(autostartEntryPath());
    // Append keeps the written lines and adds Hidden=true after them: the file still exists, yet
    // it must read as off.
    QVERIFY(f.open(QIODevice::Append));
    f.write("Hidden=true\n");
    f.close();
    QVERIFY(!autostartEnabled());
    // Switching on again over the hidden entry must bring it back to on.
    QVERIFY(setAutostartEnabled(true, QStringLiteral("/usr/bin/belvane")));
    QVERIFY(autostartEnabled());
}

void tst_Autostart::execQuoting_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain path") << "/usr/bin/belvane" << "/usr/bin/belvane";
    // A space puts the whole path in quotes; in the third row each $ and " ends up behind two
    // backslashes (four in the C++ text), and each % is doubled so it is not read as a field code.
    QTest::newRow("space: quoted") << "/home/a b/belvane" << "\"/home/a b/belvane\"";
    QTest::newRow("dollar and quote escaped") << "/x/$y\"z" << "\"/x/\\\\$y\\\\\"z\"";
    QTest::newRow("percent doubled") << "/x/100%/belvane" << "/x/100%%/belvane";
}

void tst_Autostart::execQuoting()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(autostartExec(program), exec);
}

QTEST_GUILESS_MAIN(tst_Autostart)
#include "tst_autostart.moc"
