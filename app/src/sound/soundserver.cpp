#include "sound/soundserver.h"

#include "sound/pulseaudiooutput.h"
#include "sound/soundoutput.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <thread>

namespace belvane {

namespace {

// A server that accepts the connection answers within a few milliseconds; one that does
// not answer in this time is no use to an alarm either.
constexpr int ConnectTimeoutMs = 1500;

} // namespace

bool isSoundServerReachable()
{
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "Belvane");
    bool reachable = false;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                reachable = true;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state) || waited.elapsed() > ConnectTimeoutMs)
                break;
            // Wait for the next event, at most 50 ms, so the deadline is kept.
            if (pa_mainloop_prepare(loop, 50 * 1000) < 0 || pa_mainloop_poll(loop) < 0
                || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(loop);
    return reachable;
}

bool canSoundBeHeard()
{
    if (!dynamic_cast<PulseAudioOutput *>(soundOutput()))
        return true;
    return isSoundServerReachable();
}

SoundServerWatch::SoundServerWatch(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &SoundServerWatch::check);
}

SoundServerWatch::~SoundServerWatch() = default;

void SoundServerWatch::start(int intervalMs)
{
    m_timer.start(intervalMs);
    check();
}

void SoundServerWatch::check()
{
    // One question at a time; a server that hangs must not pile them up.
    if (m_asking->exchange(true))
        return;
    QPointer<SoundServerWatch> self(this);
    std::thread([self, asking = m_asking] {
        const bool reachable = isSoundServerReachable();
        asking->store(false);
        QMetaObject::invokeMethod(qApp, [self, reachable] {
            if (self)
                self->answer(reachable);
        }, Qt::QueuedConnection);
    }).detach();
}

void SoundServerWatch::answer(bool reachable)
{
    if (reachable == m_reachable)
        return;
    m_reachable = reachable;
    Q_EMIT reachableChanged(reachable);
}

} // namespace belvane
