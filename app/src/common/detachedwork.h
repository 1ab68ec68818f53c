#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>

#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace belvane {

// Work that touches the file system runs on a thread of its own that nobody joins: a
// path on a file system that does not answer (a dead network mount) can hold that
// thread in the kernel for good, and neither the user-interface thread nor the
// program's exit may wait for it. The work owns everything it uses, so a thread left
// behind has nothing shared to spoil.

// Starts work(); its result arrives in the future.
template<typename Work>
std::future<std::invoke_result_t<Work>> startDetached(Work work)
{
    std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

// The result of detached work if it is there by deadline; nothing otherwise, and the
// work goes on alone with nobody to take its result.
template<typename T>
std::optional<T> resultBy(std::future<T> &result, std::chrono::steady_clock::time_point deadline)
{
    if (result.wait_until(deadline) != std::future_status::ready)
        return std::nullopt;
    return result.get();
}

// Runs work() detached and hands its result to done on context's thread, through the
// event loop; nothing is handed over once context is gone.
template<typename Work, typename Done>
void runDetachedThen(QObject *context, Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    QPromise<Result> promise;
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         if (watcher->future().resultCount() > 0)
                             done(watcher->result());
                     });
    watcher->setFuture(promise.future());
    std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
        promise.start();
        promise.addResult(work());
        promise.finish();
    }).detach();
}

} // namespace belvane
