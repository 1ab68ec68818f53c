#include "sound/pulseaudiooutput.h"

#include "common/programfolder.h"
#include "sound/wavereader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <pulse/channelmap.h>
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
// Slack on top of the sound's own length for a slow or stalled server.
constexpr auto PlaybackSlack = std::chrono::seconds(10);
// How long one wait for the server lasts at most; an abort is noticed within it.
constexpr int PollTimeoutUs = 10'000;
// What the server may hold for us. Asking for less than the sound device's own buffer
// would lower the device's latency while the stream starts; a server that has already
// filled the device with silence ahead then plays it out first, and the sound starts
// that much late (the null sink cannot take back two seconds of it). A deep buffer
// leaves the device as it is; the drain and the latency after it still end the play
// with its last sample.
constexpr pa_usec_t BufferUs = 2'000'000;
constexpr std::int64_t ChunkFrames = 1024;
// The longest device buffer waited for after the drain.
constexpr pa_usec_t MaxTailUs = 3'000'000;

struct Session
{
    pa_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;

    ~Session()
    {
        dropStream();
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop)
            pa_mainloop_free(loop);
    }

    void dropStream()
    {
        if (stream) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
            stream = nullptr;
        }
    }

    // One round of the loop, waiting at most timeoutUs for the server.
    bool step(int timeoutUs = PollTimeoutUs)
    {
        return pa_mainloop_prepare(loop, timeoutUs) >= 0 && pa_mainloop_poll(loop) >= 0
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

// libsndfile's speaker names in the server's terms, indexed by SF_CHANNEL_MAP_*.
constexpr pa_channel_position_t SpeakerPositions[] = {
    PA_CHANNEL_POSITION_INVALID,           PA_CHANNEL_POSITION_MONO,
    PA_CHANNEL_POSITION_FRONT_LEFT,        PA_CHANNEL_POSITION_FRONT_RIGHT,
    PA_CHANNEL_POSITION_FRONT_CENTER,      PA_CHANNEL_POSITION_FRONT_LEFT,
    PA_CHANNEL_POSITION_FRONT_RIGHT,       PA_CHANNEL_POSITION_FRONT_CENTER,
    PA_CHANNEL_POSITION_REAR_CENTER,       PA_CHANNEL_POSITION_REAR_LEFT,
    PA_CHANNEL_POSITION_REAR_RIGHT,        PA_CHANNEL_POSITION_LFE,
    PA_CHANNEL_POSITION_FRONT_LEFT_OF_CENTER, PA_CHANNEL_POSITION_FRONT_RIGHT_OF_CENTER,
    PA_CHANNEL_POSITION_SIDE_LEFT,         PA_CHANNEL_POSITION_SIDE_RIGHT,
    PA_CHANNEL_POSITION_TOP_CENTER,        PA_CHANNEL_POSITION_TOP_FRONT_LEFT,
    PA_CHANNEL_POSITION_TOP_FRONT_RIGHT,   PA_CHANNEL_POSITION_TOP_FRONT_CENTER,
    PA_CHANNEL_POSITION_TOP_REAR_LEFT,     PA_CHANNEL_POSITION_TOP_REAR_RIGHT,
    PA_CHANNEL_POSITION_TOP_REAR_CENTER,
};

// Where the server is to put each channel: the file's own speaker positions where it
// gives them, else the order of WAVE_FORMAT_EXTENSIBLE's default mask, with the
// channels beyond it as auxiliary ones. Without a map the server refuses streams of
// seven channels and more.
pa_channel_map channelMapFor(const WaveReader &reader, std::uint8_t channels)
{
    pa_channel_map map{};
    pa_channel_map_init_extend(&map, channels, PA_CHANNEL_MAP_WAVEEX);
    const std::vector<int> &positions = reader.channelPositions();
    if (positions.size() != channels)
        return map;
    pa_channel_map own{};
    own.channels = channels;
    int aux = 0;
    for (std::uint8_t i = 0; i < channels; ++i) {
        const int p = positions[i];
        const bool known = p > 0 && std::size_t(p) < std::size(SpeakerPositions);
        own.map[i] = known ? SpeakerPositions[p]
                           : pa_channel_position_t(PA_CHANNEL_POSITION_AUX0 + aux++);
    }
    return pa_channel_map_valid(&own) ? own : map;
}

// Folds frames of many channels into stereo in place: even channels left, odd right.
// Only for more channels than the server takes in one stream.
void foldToStereo(std::int16_t *samples, std::int64_t frames, int channels)
{
    for (std::int64_t f = 0; f < frames; ++f) {
        const std::int16_t *in = samples + f * channels;
        std::int64_t sum[2] = {0, 0};
        for (int c = 0; c < channels; ++c)
            sum[c % 2] += in[c];
        samples[2 * f] = std::int16_t(sum[0] / ((channels + 1) / 2));
        samples[2 * f + 1] = std::int16_t(sum[1] / (channels / 2));
    }
}

// Waits for an operation of the server, at most until deadline; false if it did not
// finish or the stream broke meanwhile.
bool await(Session &session, pa_operation *op, const std::atomic<bool> &abort,
           Clock::time_point deadline)
{
    if (!op)
        return false;
    bool ok = true;
    while (pa_operation_get_state(op) == PA_OPERATION_RUNNING) {
        if (abort || !streamUsable(session.stream) || Clock::now() > deadline || !session.step()) {
            ok = false;
            pa_operation_cancel(op);
            break;
        }
    }
    ok = ok && pa_operation_get_state(op) == PA_OPERATION_DONE;
    pa_operation_unref(op);
    return ok;
}

// The server's stream as the place one play's frames go. It ends the play when it is
// aborted, when the stream breaks and when the server has not taken the sound by the
// deadline.
class StreamSink final : public FrameSink
{
public:
    StreamSink(Session &session, const pa_sample_spec &spec, const std::atomic<bool> &abort,
               const Clock::time_point &deadline)
        : m_session(session), m_frameBytes(pa_frame_size(&spec)), m_abort(abort), m_deadline(deadline)
    {
    }

    std::int64_t room() override
    {
        if (m_abort || !streamUsable(m_session.stream) || Clock::now() > m_deadline)
            return -1;
        const std::size_t writable = pa_stream_writable_size(m_session.stream);
        if (writable == std::size_t(-1))
            return -1;
        if (writable < m_frameBytes)
            return m_session.step() ? 0 : -1;
        return std::int64_t(writable / m_frameBytes);
    }

    bool write(const std::int16_t *samples, std::int64_t frames) override
    {
        return pa_stream_write(m_session.stream, samples, std::size_t(frames) * m_frameBytes,
                               nullptr, 0, PA_SEEK_RELATIVE)
               >= 0;
    }

private:
    Session &m_session;
    const std::size_t m_frameBytes;
    const std::atomic<bool> &m_abort;
    const Clock::time_point &m_deadline;
};

} // namespace

std::int64_t feedOnePlay(WaveReader &reader, FrameSink &sink, int sinkChannels)
{
    // Counted in frames of the file, not in time: a server that plays slowly or a clock
    // that jumps moves the cut neither way.
    const std::int64_t maxFrames = MaxPlaySeconds * reader.sampleRate();
    const int fileChannels = reader.channels();
    std::vector<std::int16_t> buffer(std::size_t(ChunkFrames) * std::size_t(fileChannels));
    std::int64_t written = 0;
    while (written < maxFrames) {
        const std::int64_t room = sink.room();
        if (room < 0)
            return -1;
        if (room == 0)
            continue;
        const std::int64_t got = reader.read(buffer.data(), std::min({ChunkFrames, room, maxFrames - written}));
        if (got == 0)
            break;
        if (fileChannels != sinkChannels)
            foldToStereo(buffer.data(), got, fileChannels);
        if (!sink.write(buffer.data(), got))
            return -1;
        written += got;
    }
    return written;
}

bool playWaveFileBlocking(const QString &path, const std::atomic<bool> &abort)
{
    return playWaveFileBlocking(path, 1, abort);
}

bool playWaveFileBlocking(const QString &path, int count, const std::atomic<bool> &abort)
{
    if (count < 1)
        return true;
    WaveReader reader;
    if (!reader.open(path) || reader.frames() == 0)
        return false;

    const int fileChannels = reader.channels();
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = std::uint32_t(reader.sampleRate());
    spec.channels = std::uint8_t(fileChannels > int(PA_CHANNELS_MAX) ? 2 : fileChannels);
    if (!pa_sample_spec_valid(&spec))
        return false;
    const pa_channel_map map = channelMapFor(reader, spec.channels);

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

    session.stream = pa_stream_new(session.context, "Alarm clock sound", &spec, &map);
    if (!session.stream)
        return false;
    // The repetitions follow each other in the same stream, without a gap.
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = std::uint32_t(pa_usec_to_bytes(BufferUs, &spec));
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(-1);
    if (pa_stream_connect_playback(session.stream, nullptr, &attr,
                                   pa_stream_flags_t(PA_STREAM_AUTO_TIMING_UPDATE
                                                     | PA_STREAM_INTERPOLATE_TIMING),
                                   nullptr, nullptr)
        < 0)
        return false;
    while (pa_stream_get_state(session.stream) != PA_STREAM_READY) {
        if (abort || !streamUsable(session.stream) || !contextUsable(session.context)
            || Clock::now() > connectDeadline || !session.step())
            return false;
    }

    const auto playTime = std::chrono::milliseconds(
        std::min<qint64>(qint64(reader.seconds() * 1000), MaxPlaySeconds * 1000));
    auto deadline = Clock::now();
    StreamSink sink(session, spec, abort, deadline);
    for (int play = 0; play < count; ++play) {
        if (play > 0 && !reader.rewind())
            return false;
        deadline = Clock::now() + playTime + PlaybackSlack;
        if (feedOnePlay(reader, sink, spec.channels) < 0)
            return false;
    }

    // A sound shorter than the prebuffer would otherwise wait for the server to give up
    // waiting for more.
    if (pa_operation *trigger = pa_stream_trigger(session.stream, nullptr, nullptr))
        pa_operation_unref(trigger);
    if (!await(session, pa_stream_drain(session.stream, nullptr, nullptr), abort, deadline))
        return false;
    // Drained means the server has handed the last sample to the device; it is heard
    // once the device has played what it holds ahead of it, which is the stream's
    // latency now.
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(session.stream, &latency, &negative) == 0 && !negative) {
        const auto heard = Clock::now() + std::chrono::microseconds(std::min(latency, MaxTailUs));
        while (Clock::now() < heard) {
            if (abort)
                return false;
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(heard - Clock::now());
            if (!session.step(int(std::min<std::int64_t>(left.count(), PollTimeoutUs))))
                return false;
        }
    }
    return true;
}

bool isPulseAudioServerReachable()
{
    // A server that accepts the connection answers within a few milliseconds; one that
    // does not answer in this time is no use to an alarm either.
    constexpr int ReachTimeoutMs = 1500;
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), clientName().constData());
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
            if (!PA_CONTEXT_IS_GOOD(state) || waited.elapsed() > ReachTimeoutMs)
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

} // namespace belvane
