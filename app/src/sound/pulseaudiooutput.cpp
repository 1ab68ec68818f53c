#include "sound/pulseaudiooutput.h"

#include "common/programfolder.h"
#include "sound/wavefile.h"

#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/def.h>
#include <pulse/mainloop.h>
#include <pulse/sample.h>
#include <pulse/stream.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace belvane {

namespace {

using Clock = std::chrono::steady_clock;

// A server that accepts the connection but never answers must not hold the alarm up.
constexpr auto ConnectTimeout = std::chrono::seconds(3);
// Slack on top of the sound's own length for buffering and a slow server.
constexpr auto PlaybackSlack = std::chrono::seconds(10);
constexpr int PollTimeoutUs = 50'000;
constexpr pa_usec_t BufferUs = 2'000'000;
// The longest device buffer waited for after the drain.
constexpr pa_usec_t MaxTailUs = 3'000'000;
constexpr std::int64_t ChunkFrames = 4096;

struct Session
{
    pa_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;

    ~Session()
    {
        if (stream) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop)
            pa_mainloop_free(loop);
    }

    // One round of the loop, waiting at most PollTimeoutUs for the server.
    bool step()
    {
        return pa_mainloop_prepare(loop, PollTimeoutUs) >= 0 && pa_mainloop_poll(loop) >= 0
               && pa_mainloop_dispatch(loop) >= 0;
    }
};

bool contextUsable(pa_context *c)
{
    const pa_context_state_t s = pa_context_get_state(c);
    return s != PA_CONTEXT_FAILED && s != PA_CONTEXT_TERMINATED;
}

bool streamUsable(pa_stream *s)
{
    const pa_stream_state_t st = pa_stream_get_state(s);
    return st != PA_STREAM_FAILED && st != PA_STREAM_TERMINATED;
}

QByteArray clientName()
{
    const QString name = QCoreApplication::instance() ? QCoreApplication::applicationName()
                                                      : QString();
    return (name.isEmpty() ? applicationTitle() : name).toUtf8();
}

} // namespace

bool playWaveFileBlocking(const QString &path, const std::atomic<bool> &abort)
{
    WaveReader reader;
    if (!reader.open(path) || reader.frames() == 0)
        return false;

    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = std::uint32_t(reader.sampleRate());
    spec.channels = std::uint8_t(reader.channels());
    if (!pa_sample_spec_valid(&spec))
        return false;

    Session session;
    session.loop = pa_mainloop_new();
    if (!session.loop)
        return false;
    session.context = pa_context_new(pa_mainloop_get_api(session.loop), clientName().constData());
    if (!session.context)
        return false;
    // No autospawn: with no server running the play fails at once instead of starting one.
    if (pa_context_connect(session.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;

    const auto connectDeadline = Clock::now() + ConnectTimeout;
    while (pa_context_get_state(session.context) != PA_CONTEXT_READY) {
        if (abort || !contextUsable(session.context) || Clock::now() > connectDeadline
            || !session.step())
            return false;
    }

    session.stream = pa_stream_new(session.context, "Alarm clock sound", &spec, nullptr);
    if (!session.stream)
        return false;
    // A file is played once from start to end, so a deep buffer costs nothing and lets
    // the server take the sound in as few requests as it likes; the drain still
    // returns when the last sample has been played.
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = std::uint32_t(pa_usec_to_bytes(BufferUs, &spec));
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(-1);
    if (pa_stream_connect_playback(session.stream, nullptr, &attr,
                                   pa_stream_flags_t(PA_STREAM_AUTO_TIMING_UPDATE
                                                     | PA_STREAM_INTERPOLATE_TIMING),
                                   nullptr, nullptr) < 0)
        return false;
    while (pa_stream_get_state(session.stream) != PA_STREAM_READY) {
        if (abort || !streamUsable(session.stream) || !contextUsable(session.context)
            || Clock::now() > connectDeadline || !session.step())
            return false;
    }

    const auto playDeadline = Clock::now() + PlaybackSlack
                              + std::chrono::milliseconds(qint64(reader.seconds() * 1000));
    const std::size_t frameBytes = pa_frame_size(&spec);
    std::vector<std::int16_t> buffer(std::size_t(ChunkFrames) * std::size_t(spec.channels));
    bool endOfFile = false;
    while (!endOfFile) {
        if (abort || !streamUsable(session.stream) || Clock::now() > playDeadline)
            return false;
        const std::size_t writable = pa_stream_writable_size(session.stream);
        if (writable == std::size_t(-1))
            return false;
        if (writable < frameBytes) {
            if (!session.step())
                return false;
            continue;
        }
        const std::int64_t want = std::min<std::int64_t>(ChunkFrames, std::int64_t(writable / frameBytes));
        const std::int64_t got = reader.read(buffer.data(), want);
        if (got == 0) {
            endOfFile = true;
            break;
        }
        if (pa_stream_write(session.stream, buffer.data(), std::size_t(got) * frameBytes, nullptr,
                            0, PA_SEEK_RELATIVE)
            < 0)
            return false;
    }

    // A sound shorter than the buffer never fills the server's prebuffer: start it
    // now rather than when the server gives up waiting.
    if (pa_operation *trigger = pa_stream_trigger(session.stream, nullptr, nullptr))
        pa_operation_unref(trigger);

    // The server tells us when the last sample written has been played.
    int drained = -1;
    pa_operation *op = pa_stream_drain(
        session.stream,
        [](pa_stream *, int success, void *userdata) { *static_cast<int *>(userdata) = success; },
        &drained);
    if (!op)
        return false;
    bool ok = true;
    while (drained < 0) {
        if (abort || !streamUsable(session.stream) || Clock::now() > playDeadline
            || !session.step()) {
            ok = false;
            break;
        }
    }
    if (drained < 0)
        pa_operation_cancel(op);
    pa_operation_unref(op);
    if (!ok || drained <= 0)
        return false;

    // Drained means the server has handed the last sample to the sound device; it is
    // heard once the device's own buffer has run out, which takes the stream's latency.
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(session.stream, &latency, &negative) == 0 && !negative) {
        const auto heard = Clock::now()
                           + std::chrono::microseconds(std::min<pa_usec_t>(latency, MaxTailUs));
        while (Clock::now() < heard) {
            if (abort || !streamUsable(session.stream))
                return false;
            pa_mainloop_prepare(session.loop, int(std::chrono::duration_cast<std::chrono::microseconds>(
                                                      heard - Clock::now()).count()));
            pa_mainloop_poll(session.loop);
            pa_mainloop_dispatch(session.loop);
        }
    }
    return true;
}

bool PulseAudioOutput::playFile(const QString &path, const std::atomic<bool> &stop)
{
    return playWaveFileBlocking(path, stop);
}

} // namespace belvane
