#pragma once

// A file system that does not answer, for one path: what a dead network mount does to
// the program, without one.

#include "common/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <condition_variable>
#include <fcntl.h>
#include <mutex>

#include <cerrno>

namespace belvane::test {

// While the guard lives, opening its path through openRegularFile waits until release(),
// and then fails with EIO as a dead mount's open does in the end. Other paths open as
// usual. The user-interface thread is never held: an open of the path there fails at
// once and is counted, so a test that finds the program opening it there fails instead
// of hanging. After release() the path opens as usual again: the mount came back.
class BlockingOpen
{
public:
    explicit BlockingOpen(const QString &path)
    {
        std::lock_guard lock(state().mutex);
        state().path = QFile::encodeName(path);
        state().released = false;
        state().held = 0;
        state().waiting = 0;
        state().onUiThread = 0;
        setOpenFunction(&blockingOpen);
    }
    // Lets every held open go and waits for them to return, so that no thread is left
    // inside the guard's open when the next test starts.
    ~BlockingOpen()
    {
        release();
        std::unique_lock lock(state().mutex);
        state().changed.wait(lock, [] { return state().waiting == 0; });
        setOpenFunction(nullptr);
    }
    BlockingOpen(const BlockingOpen &) = delete;
    BlockingOpen &operator=(const BlockingOpen &) = delete;

    void release()
    {
        std::lock_guard lock(state().mutex);
        state().released = true;
        state().changed.notify_all();
    }
    // Opens of the path that were held (waiting now or let go).
    int held() const { return read(&State::held); }
    int waiting() const { return read(&State::waiting); }
    int openedOnUiThread() const { return read(&State::onUiThread); }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        QByteArray path;
        bool released = false;
        int held = 0;
        int waiting = 0;
        int onUiThread = 0;
    };
    static State &state()
    {
        static State s;
        return s;
    }
    static int read(int State::*counter)
    {
        std::lock_guard lock(state().mutex);
        return state().*counter;
    }
    static int blockingOpen(const char *path, int flags)
    {
        std::unique_lock lock(state().mutex);
        if (state().path != path || state().released) {
            lock.unlock();
            return ::open(path, flags);
        }
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            ++state().onUiThread;
            errno = EIO;
            return -1;
        }
        ++state().held;
        ++state().waiting;
        state().changed.notify_all();
        state().changed.wait(lock, [] { return state().released; });
        --state().waiting;
        state().changed.notify_all();
        errno = EIO;
        return -1;
    }
};

} // namespace belvane::test
