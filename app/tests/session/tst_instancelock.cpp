// The per-user lock that settles which Belvane is first when no session bus can be
// reached: held, free, left behind by a program that ended, a process number taken over
// by another program; where the lock lives; and the command line without a bus.
#include "commandline.h"
#include "instancelock.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace belvane;

Q_DECLARE_METATYPE(belvane::InstanceLock::State)

namespace {

// The contents QLockFile writes for this process, with the process number replaced.
QByteArray lockContentsFor(qint64 pid, const QString &folder)
{
    // A real lock on a side file in the same folder gives the exact text QLockFile writes, so only
    // its first line, the process number, has to change; an empty result means the model could not
    // be locked or read.
    QLockFile model(folder + QStringLiteral("/model.lock"));
    if (!model.tryLock(0))
        return {};
    QFile file(folder + QStringLiteral("/model.lock"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray contents = file.readAll();
    // Replaces everything before the first newline: for the text "4242\n..." and pid 99 the result
    // starts "99\n".
    contents.replace(0, contents.indexOf('\n'), QByteArray::number(pid));
    return contents;
}

// A process that ran and ended: its number is free.
qint64 endedProcess()
{
    // Returns 0 if the program cannot be started; otherwise it waits for the program to end, so
    // the returned number is that of a process that has finished.
    QProcess p;
    p.start(QStringLiteral("true"), {});
    if (!p.waitForStarted())
        return 0;
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

} // namespace

class tst_InstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void firstTakesItSecondIsTold_data();
    void firstTakesItSecondIsTold();
    void unwritableFolderLeavesItUnavailable();
    void livesInTheRuntimeFolderElseTheConfigFolder();
    void commandLineWithoutABus_data();
    void commandLineWithoutABus();
};

void tst_InstanceLock::firstTakesItSecondIsTold_data()
{
    // Columns: what the lock file holds before the test, whether isHeld sees it as taken then, and
    // the state a second lock then gets.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("heldBefore");
    QTest::addColumn<InstanceLock::State>("state");

    QTest::newRow("no lock yet: taken") << "none" << false << InstanceLock::State::Held;
    QTest::newRow("held by a running program: not taken")
        << "held" << true << InstanceLock::State::HeldByOther;
    QTest::newRow("left by a program that ended: taken over")
        << "ended" << false << InstanceLock::State::Held;
    // Here the file names a live process, sleep, which did not write it; the lock must still be
    // taken over.
    QTest::newRow("its process number now another program's: taken over")
        << "reused" << false << InstanceLock::State::Held;
}

void tst_InstanceLock::firstTakesItSecondIsTold()
{
    QFETCH(QString, before);
    QFETCH(bool, heldBefore);
    QFETCH(InstanceLock::State, state);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("belvane-instance.lock"));
    std::unique_ptr<InstanceLock> first;
    QProcess other;
    // Kills the sleep process however the test ends, including an early return from a failed
    // check.
    const auto stopOther = qScopeGuard([&] {
        other.kill();
        other.waitForFinished();
    });
    // Writes a lock file at path as if process pid had taken it; false if the model text is empty
    // or the write is short.
    auto leave = [&](qint64 pid) {
        const QByteArray contents = lockContentsFor(pid, dir.path());
        QFile file(path);
        return !contents.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    };
    if (before == QLatin1String("held")) {
        first = std::make_unique<InstanceLock>(path);
        QCOMPARE(first->state(), InstanceLock::State::Held);
    } else if (before == QLatin1String("ended")) {
        const qint64 pid = endedProcess();
        QVERIFY(pid > 0);
        QVERIFY(leave(pid));
    } else if (before == QLatin1String("reused")) {
        other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(other.waitForStarted());
        QVERIFY(leave(other.processId()));
    }

    // isHeld only looks: just the held row counts as taken, while files left by ended or unrelated
    // processes do not.
    QCOMPARE(InstanceLock::isHeld(path), heldBefore);
    {
        // In its own block so its destructor runs before the final checks; in the held row the
        // lock stays with first.
        const InstanceLock second(path);
        QCOMPARE(second.state(), state);
        // Taken at this point in every row: by first in the held row, by second in the others.
        QVERIFY(InstanceLock::isHeld(path));
    }
    // Let go with the program's end: the next start is first.
    first.reset();
    QVERIFY(!InstanceLock::isHeld(path));
    const InstanceLock next(path);
    QCOMPARE(next.state(), InstanceLock::State::Held);
}

// A lock that cannot even be written says nothing about another program: the start goes
// on (it is not taken for a running Belvane).
void tst_InstanceLock::unwritableFolderLeavesItUnavailable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A plain file sits where the lock's folder should be, so the folder can never be made,
    // whatever permissions the test runs with.
    QFile plain(dir.filePath(QStringLiteral("not-a-folder")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = dir.filePath(QStringLiteral("not-a-folder/belvane-instance.lock"));
    const InstanceLock lock(path);
    // Unavailable is kept apart from HeldByOther, and isHeld stays false, so the start is not
    // blocked.
    QCOMPARE(lock.state(), InstanceLock::State::Unavailable);
    QVERIFY(!InstanceLock::isHeld(path));
}

void tst_InstanceLock::livesInTheRuntimeFolderElseTheConfigFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // Set but empty differs from unset, so the guard restores each variable in exactly its earlier
    // form; qputenv changes the whole process.
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        hadRuntime ? qputenv("XDG_RUNTIME_DIR", runtime) : qunsetenv("XDG_RUNTIME_DIR");
        hadConfig ? qputenv("XDG_CONFIG_HOME", config) : qunsetenv("XDG_CONFIG_HOME");
    });
    const QString name = QCoreApplication::applicationName() + QStringLiteral("-instance.lock");
    // Only the runtime folder is made beforehand; the config folder is left missing for the check
    // at the end.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("run")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("run"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    // With a runtime folder the lock sits directly in it; without one it goes in an
    // application-named folder under the config folder, e.g. dir/run/N-instance.lock versus
    // dir/config/N/N-instance.lock for application name N.
    QCOMPARE(InstanceLock::defaultPath(), dir.filePath(QStringLiteral("run/") + name));

    qunsetenv("XDG_RUNTIME_DIR");
    const QString inConfig =
        dir.filePath(QStringLiteral("config/") + QCoreApplication::applicationName() + u'/' + name);
    QCOMPARE(InstanceLock::defaultPath(), inConfig);
    // The folder is made when the lock is taken.
    const InstanceLock lock;
    QCOMPARE(lock.state(), InstanceLock::State::Held);
    QVERIFY(QFile::exists(inConfig));
}

void tst_InstanceLock::commandLineWithoutABus_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("message");
    QTest::newRow("none running") << false << "Belvane is not running";
    QTest::newRow("one running")
        << true << "Belvane is running, but no session bus can be reached to talk to it";
}

// Every command, with no bus to send it on: status 1 at once, and what can be known.
void tst_InstanceLock::commandLineWithoutABus()
{
    QFETCH(bool, running);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("belvane-instance.lock"));
    std::unique_ptr<InstanceLock> program;
    // With no bus, this lock is all that tells a running program apart from none.
    if (running)
        program = std::make_unique<InstanceLock>(path);
    const QDBusConnection noBus{QString()};
    QVERIFY(!noBus.isConnected());
    for (const RemoteCommand command : {RemoteCommand::Show, RemoteCommand::Stop, RemoteCommand::Snooze,
                                        RemoteCommand::EnableAlarm, RemoteCommand::DisableAlarm,
                                        RemoteCommand::Status}) {
        const CommandOutcome outcome = runRemoteCommand(command, noBus, {}, path);
        // Even when a program holds the lock the status is ExitNotRunning, since nothing can reach
        // it; only the message differs.
        QCOMPARE(outcome.exitStatus, int(ExitNotRunning));
        QCOMPARE(outcome.message, message);
    }
}

QTEST_GUILESS_MAIN(tst_InstanceLock)
#include "tst_instancelock.moc"
