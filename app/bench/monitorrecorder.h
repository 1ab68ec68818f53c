#pragma once

// The null sink's monitor, recorded with the moment the sink plays each sample, and the
// medians the sound benchmarks print of it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace belvane::bench {

using Clock = std::chrono::steady_clock;

inline double ms(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

// Records the null sink's monitor and stamps every sample with the moment the sink plays
// it: a read comes some time after the sink played its last sample (less the recording
// stream's latency, negative for a monitor that gets the samples before they are played),
// never before. Within a few reads the samples run on unbroken, so the earliest of their
// stamps is the best; further apart the sink may have dropped or rewound samples.
class Recorder
{
public:
    static constexpr int Rate = 44100;

    struct Sample
    {
        double at; // ms on the steady clock
        std::int16_t value;
    };

    bool start()
    {
        m_loop = pa_threaded_mainloop_new();
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "sound latency bench");
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        pa_threaded_mainloop_start(m_loop);
        pa_threaded_mainloop_lock(m_loop);
        while (pa_context_get_state(m_context) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))) {
                pa_threaded_mainloop_unlock(m_loop);
                return false;
            }
            pa_threaded_mainloop_unlock(m_loop);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            pa_threaded_mainloop_lock(m_loop);
        }
        const pa_sample_spec spec{PA_SAMPLE_S16NE, Rate, 1};
        m_stream = pa_stream_new(m_context, "monitor", &spec, nullptr);
        pa_stream_set_read_callback(m_stream, &Recorder::onRead, this);
        pa_stream_set_overflow_callback(m_stream, &Recorder::onOverflow, this);
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        attr.fragsize = std::uint32_t(pa_usec_to_bytes(5000, &spec));
        // Adjusting the latency holds the sink at a few milliseconds, as a sound card
        // does that takes a new stream at once. Left alone, the null sink renders two
        // seconds of silence ahead while idle and cannot take them back, so any stream
        // that starts on it is heard two seconds late whatever the player does.
        const int r = pa_stream_connect_record(m_stream, "null.monitor", &attr,
                                               pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY
                                                                 | PA_STREAM_AUTO_TIMING_UPDATE
                                                                 | PA_STREAM_INTERPOLATE_TIMING));
        pa_threaded_mainloop_unlock(m_loop);
        return r == 0;
    }

    ~Recorder()
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_stop(m_loop);
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        pa_threaded_mainloop_free(m_loop);
    }

    // The samples played between from and to (ms on the steady clock).
    std::vector<Sample> between(double from, double to)
    {
        std::lock_guard lock(m_mutex);
        std::vector<double> offsets(m_reads.size());
        for (std::size_t j = 0; j < m_reads.size(); ++j)
            offsets[j] = m_reads[j].playedAt - double(m_reads[j].lastIndex) * 1000.0 / Rate;
        std::vector<Sample> out;
        std::size_t k = 0;
        for (std::size_t j = 0; j < m_reads.size(); ++j) {
            double offset = offsets[j];
            for (std::size_t i = j >= Neighbours ? j - Neighbours : 0;
                 i <= std::min(j + Neighbours, m_reads.size() - 1); ++i)
                offset = std::min(offset, offsets[i]);
            for (; k <= m_reads[j].lastIndex; ++k) {
                const double at = offset + double(k) * 1000.0 / Rate;
                if (at >= from && at <= to)
                    out.push_back({at, m_samples[k]});
            }
        }
        return out;
    }

    int overflows() const { return m_overflows; }

private:
    static constexpr std::size_t Neighbours = 3;

    struct Read
    {
        double playedAt;
        std::size_t lastIndex;
    };

    static void onRead(pa_stream *s, std::size_t, void *user)
    {
        auto *self = static_cast<Recorder *>(user);
        const double now = ms(Clock::now());
        const void *data = nullptr;
        std::size_t bytes = 0;
        while (pa_stream_readable_size(s) > 0 && pa_stream_peek(s, &data, &bytes) == 0 && bytes > 0) {
            pa_usec_t latency = 0;
            int negative = 0;
            double lat = 0;
            if (pa_stream_get_latency(s, &latency, &negative) == 0)
                lat = (negative ? -1.0 : 1.0) * double(latency) / 1000.0;
            const std::size_t n = bytes / 2;
            std::lock_guard lock(self->m_mutex);
            for (std::size_t i = 0; i < n; ++i)
                self->m_samples.push_back(data ? static_cast<const std::int16_t *>(data)[i] : std::int16_t(0));
            self->m_reads.push_back({now - lat, self->m_samples.size() - 1});
            pa_stream_drop(s);
        }
    }

    static void onOverflow(pa_stream *, void *user) { ++static_cast<Recorder *>(user)->m_overflows; }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::vector<Read> m_reads;
    std::atomic<int> m_overflows{0};
};

// A mono 16-bit sine wave file at the recording's rate.
inline bool writeTone(const QString &path, double seconds, int hz = 880)
{
    const int rate = Recorder::Rate;
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    const int frames = int(seconds * rate);
    QByteArray data;
    for (int i = 0; i < frames; ++i)
        data += le16(quint16(qint16(std::lround(16000.0 * std::sin(2.0 * std::numbers::pi * hz * i / rate)))));
    const QByteArray fmt = le16(1) + le16(1) + le32(rate) + le32(rate * 2) + le16(2) + le16(16);
    const QByteArray body = QByteArray("WAVE") + "fmt " + le32(16) + fmt + "data"
                            + le32(quint32(data.size())) + data;
    QFile f(path);
    return f.open(QIODevice::WriteOnly)
           && f.write(QByteArray("RIFF") + le32(quint32(body.size())) + body) > 0;
}

// Where the sound is in a stretch of recording.
struct Sound
{
    double first = -1, last = -1, longestGap = 0;
};

// A sample counts as sound above loud; a quiet stretch shorter than shortestGapMs is a
// tone passing zero, not a gap.
inline Sound analyse(const std::vector<Recorder::Sample> &samples, int loud = 2000,
                     double shortestGapMs = 1.5)
{
    Sound s;
    double lastLoud = -1;
    for (const auto &x : samples) {
        if (std::abs(int(x.value)) < loud)
            continue;
        if (s.first < 0)
            s.first = x.at;
        if (lastLoud >= 0)
            s.longestGap = std::max(s.longestGap, x.at - lastLoud);
        lastLoud = x.at;
    }
    s.last = lastLoud;
    if (s.longestGap < shortestGapMs)
        s.longestGap = 0;
    return s;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One row: the median in milliseconds, then the note (a goal, say), then with verbose
// every run's figure.
inline void printMedian(const char *what, const std::vector<double> &v, bool verbose, const char *note = "")
{
    std::printf("%-52s %8.1f ms", what, median(v));
    if (*note)
        std::printf("   %s", note);
    if (verbose) {
        std::printf("   (");
        for (double x : v)
            std::printf(" %.1f", x);
        std::printf(" )");
    }
    std::printf("\n");
}

} // namespace belvane::bench
