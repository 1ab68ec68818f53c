// The one way to run work off the user-interface thread: where its result arrives, that a
// result whose receiver is gone is dropped, and that neither a caller nor the program's
// end waits for work that hangs in an open.

#include "common/offthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <latch>
#include <memory>
#include <thread>

using namespace belvane;
using namespace std::chrono_literals;

namespace {

// Far enough never to be reached by work that ends; a test that reaches it has failed.
constexpr auto Generous = 30s;

// A named pipe nobody writes to: opening it for reading waits in the kernel, as an open
// on a file system that does not answer does.
QString makeFifo(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("hung"));
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

int openForReading(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

// The child process of exitDoesNotWaitForHungWork: starts an open that never returns,
// with a receiver waiting for it, says so, and ends.
int exitDuringHungOpen(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString fifo = QString::fromLocal8Bit(argv[2]);
    auto opening = std::make_shared<std::latch>(1);
    runOffThread([fifo, opening] {
        opening->count_down();
        return openForReading(fifo);
    }).then(&app, [](int) { std::fputs("delivered\n", stdout); });
    opening->wait();
    std::fputs("opening\n", stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace

class tst_OffThread : public QObject
{
    Q_OBJECT

private slots:
    void deliveredOnTheCallersThread_data();
    void deliveredOnTheCallersThread();
    void resultAfterTheReceiverIsGoneIsDropped_data();
    void resultAfterTheReceiverIsGoneIsDropped();
    void aHungOpenIsLeftBehindAtTheDeadline();
    void exitDoesNotWaitForHungWork();
};

void tst_OffThread::deliveredOnTheCallersThread_data()
{
    QTest::addColumn<bool>("endedBeforeThen");
    QTest::newRow("work ends after then()") << false;
    QTest::newRow("work ended before then()") << true;
}

void tst_OffThread::deliveredOnTheCallersThread()
{
    QFETCH(bool, endedBeforeThen);
    auto gate = std::make_shared<std::latch>(1);
    auto workThread = std::make_shared<std::thread::id>();
    OffThread<int> work = runOffThread([gate, workThread] {
        gate->wait();
        *workThread = std::this_thread::get_id();
        return 42;
    });
    if (endedBeforeThen) {
        gate->count_down();
        QVERIFY(work.finishedWithin(Generous));
    }

    QObject receiver;
    int calls = 0;
    int value = 0;
    QThread *deliveredOn = nullptr;
    work.then(&receiver, [&](int result) {
        ++calls;
        value = result;
        deliveredOn = QThread::currentThread();
    });
    // Never inside the call that asked, even with the result there already.
    QCOMPARE(calls, 0);
    if (!endedBeforeThen)
        gate->count_down();
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 30000);
    QCOMPARE(value, 42);
    QCOMPARE(deliveredOn, QThread::currentThread());
    QVERIFY(*workThread != std::thread::id() && *workThread != std::this_thread::get_id());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(calls, 1);
}

void tst_OffThread::resultAfterTheReceiverIsGoneIsDropped_data()
{
    QTest::addColumn<bool>("goneBeforeResult");
    QTest::addColumn<bool>("goneBeforeDelivery");
    QTest::newRow("receiver lives: delivered") << false << false;
    QTest::newRow("receiver gone before the work ends") << true << true;
    QTest::newRow("receiver gone between the result and its delivery") << false << true;
}

void tst_OffThread::resultAfterTheReceiverIsGoneIsDropped()
{
    QFETCH(bool, goneBeforeResult);
    QFETCH(bool, goneBeforeDelivery);
    auto gate = std::make_shared<std::latch>(1);
    auto work = runOffThread([gate] {
        gate->wait();
        return QStringLiteral("found");
    });
    auto receiver = std::make_unique<QObject>();
    int calls = 0;
    work.then(receiver.get(), [&calls](const QString &) { ++calls; });
    if (goneBeforeResult)
        receiver.reset();
    gate->count_down();
    // The result has been handed to the receiver's thread, if it was to be.
    QVERIFY(work.finishedWithin(Generous));
    if (goneBeforeDelivery)
        receiver.reset();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(calls, goneBeforeDelivery ? 0 : 1);
}

void tst_OffThread::aHungOpenIsLeftBehindAtTheDeadline()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = makeFifo(dir);
    QVERIFY(!fifo.isEmpty());
    auto opening = runOffThread([fifo] { return openForReading(fifo); });

    // The deadline is now: the caller goes on without the result.
    QCOMPARE(opening.resultBy(std::chrono::steady_clock::now()), std::nullopt);
    QVERIFY(!opening.finishedWithin(0ms));

    // The mount comes back (a writer opens the pipe): the open ends and its result is
    // there for whoever still waits.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC);
    QVERIFY(writer >= 0);
    const std::optional<int> reader = opening.resultBy(std::chrono::steady_clock::now() + Generous);
    ::close(writer);
    QVERIFY(reader && *reader >= 0);
    ::close(*reader);
}

void tst_OffThread::exitDoesNotWaitForHungWork()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = makeFifo(dir);
    QVERIFY(!fifo.isEmpty());
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-during-hung-open"), fifo});
    QVERIFY(child.waitForStarted());
    // The child's open never returns: nobody opens the pipe for writing while it runs.
    QVERIFY2(child.waitForFinished(int(std::chrono::milliseconds(Generous).count())),
             "the program's end waited for work that hangs");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("opening\n"));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--exit-during-hung-open") == 0)
        return exitDuringHungOpen(argc, argv);
    QCoreApplication app(argc, argv);
    tst_OffThread test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_offthread.moc"
