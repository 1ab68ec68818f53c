#pragma once

#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

namespace belvane {

// runOffThread(work): the program's one way to run work off the user-interface thread.
//
// work() runs once, on a thread of its own that nobody joins, and hands back what it
// found as its result (work that returns nothing ends with a std::monostate). The
// OffThread it returns is the caller's way to the result, taken in one of these ways:
//
// - Where the result is delivered. then(context, done) calls done(result) on context's
//   thread, from its event loop, never inside the call that asked, and not at all once
//   context is destroyed: a result that comes after its receiver is gone is dropped.
//   resultBy(deadline) waits on the calling thread until the result is there or deadline
//   has passed, whichever is first; result() waits without a bound, for work that ends on
//   its own. finishedWithin(timeout) waits for the end and leaves the result.
// - At exit. Nothing waits for the work: neither the end of the OffThread nor the end of
//   the program. Work still running when the process ends ends with it. So work never
//   reaches into its caller's objects: it owns copies of what it reads, shares only what
//   it holds a share of (a std::shared_ptr) or what lives as long as the process, and
//   hands back what it found as its result. A caller whose work must not be cut short
//   (it holds something the end of the program tears down) waits for it there, bounded.
// - A hung open. Opening a file on a file system that does not answer (a dead network
//   mount), or asking a server that never answers, can hold the thread in the kernel for
//   good. The caller stops waiting when its own deadline passes (resultBy,
//   finishedWithin), or never waits (then), and goes on; the thread stays behind with its
//   own copies until the process ends, and its result, should it ever come, is dropped.
//
// work() does not throw: nothing on its thread is there to catch it.
template<typename T>
class OffThread;

namespace offthread_detail {

template<typename T>
struct State : std::enable_shared_from_this<State<T>>
{
    std::mutex mutex;
    std::condition_variable finished;
    std::optional<T> result;
    bool done = false;
    // then()'s receiver while it lives (on the context's thread), and what it calls.
    QObject *receiver = nullptr;
    std::function<void(T)> deliver;

    // On the work's thread.
    void finish(T value)
    {
        const std::lock_guard lock(mutex);
        result = std::move(value);
        done = true;
        finished.notify_all();
        postToReceiver();
    }

    // With mutex held, so the receiver cannot be destroyed meanwhile; once it is, the
    // event posted to it goes with it.
    void postToReceiver()
    {
        if (!receiver || !done)
            return;
        QMetaObject::invokeMethod(
            receiver,
            [state = this->shared_from_this()] {
                std::function<void(T)> deliver;
                std::optional<T> value;
                {
                    const std::lock_guard lock(state->mutex);
                    if (state->receiver)
                        state->receiver->deleteLater();
                    state->receiver = nullptr;
                    deliver = std::move(state->deliver);
                    value = std::exchange(state->result, std::nullopt);
                }
                if (deliver && value)
                    deliver(std::move(*value));
            },
            Qt::QueuedConnection);
    }
};

// A child of then()'s context: destroyed with it, and with it any delivery not yet made.
template<typename T>
class Receiver final : public QObject
{
public:
    Receiver(QObject *context, std::shared_ptr<State<T>> state)
        : QObject(context), m_state(std::move(state))
    {
    }
    ~Receiver() override
    {
        const std::lock_guard lock(m_state->mutex);
        if (m_state->receiver == this)
            m_state->receiver = nullptr;
    }

private:
    std::shared_ptr<State<T>> m_state;
};

} // namespace offthread_detail

template<typename T>
class OffThread
{
public:
    explicit OffThread(std::shared_ptr<offthread_detail::State<T>> state) : m_state(std::move(state)) {}

    // The result if it is there by deadline, taken; nothing otherwise, and the work goes
    // on alone.
    std::optional<T> resultBy(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(m_state->mutex);
        if (!m_state->finished.wait_until(lock, deadline, [this] { return m_state->done; }))
            return std::nullopt;
        return std::exchange(m_state->result, std::nullopt);
    }

    // The result, taken, waited for as long as the work takes.
    T result()
    {
        std::unique_lock lock(m_state->mutex);
        m_state->finished.wait(lock, [this] { return m_state->done; });
        return std::move(*std::exchange(m_state->result, std::nullopt));
    }

    // Whether the work has ended within timeout; the result stays where it is.
    bool finishedWithin(std::chrono::milliseconds timeout) const
    {
        std::unique_lock lock(m_state->mutex);
        return m_state->finished.wait_for(lock, timeout, [this] { return m_state->done; });
    }

    // Hands the result to done(result) on context's thread (done() for work that returns
    // nothing). Called once, on context's thread.
    template<typename Done>
    void then(QObject *context, Done done)
    {
        auto *receiver = new offthread_detail::Receiver<T>(context, m_state);
        const std::lock_guard lock(m_state->mutex);
        m_state->receiver = receiver;
        m_state->deliver = [done = std::move(done)](T value) mutable {
            if constexpr (std::is_invocable_v<Done &, T>)
                done(std::move(value));
            else
                done();
        };
        m_state->postToReceiver();
    }

private:
    std::shared_ptr<offthread_detail::State<T>> m_state;
};

// Starts work() on a thread of its own (see above).
template<typename Work>
auto runOffThread(Work work)
{
    using Returned = std::invoke_result_t<Work &>;
    using T = std::conditional_t<std::is_void_v<Returned>, std::monostate, Returned>;
    auto state = std::make_shared<offthread_detail::State<T>>();
    std::thread([state, work = std::move(work)]() mutable {
        if constexpr (std::is_void_v<Returned>) {
            work();
            state->finish(std::monostate{});
        } else {
            state->finish(work());
        }
    }).detach();
    return OffThread<T>(std::move(state));
}

} // namespace belvane
