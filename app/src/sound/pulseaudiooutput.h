#pragma once

#include <QString>

#include <atomic>
#include <cstdint>

namespace belvane {

class WaveReader;

// The sound library's use of the desktop sound server through its PulseAudio interface
// (PipeWire serves it too). Everything runs on the calling thread; no sound server running
// means a fast failure, never a wait; the server is never started on the program's behalf.

// Streams a wave file to the sound server on the calling thread and returns when the
// server has played it to the end (true), or when the file cannot be read, the server
// cannot be reached or fails, or abort becomes true (false). The application name is the
// stream's owner in the server's lists.
// A play is cut after five minutes of sound; abort is noticed within about 10 ms.
bool playWaveFileBlocking(const QString &path, const std::atomic<bool> &abort);

// The same, count times back to back in one stream, so that one repetition follows the
// other without a gap; true if every repetition was heard. A count below 1 plays nothing.
bool playWaveFileBlocking(const QString &path, int count, const std::atomic<bool> &abort);

// However long the file, one play of it ends after this much sound: a silent gigabyte
// must not keep the alarm window away.
inline constexpr std::int64_t MaxPlaySeconds = 5 * 60;

// Where one play's frames go: the sound server's stream when the program plays.
class FrameSink
{
public:
    virtual ~FrameSink() = default;
    // How many frames the sink takes now; 0 after a short wait for room that brought
    // none, -1 when the play is to end (stopped, broken, too late).
    virtual std::int64_t room() = 0;
    // Takes frames frames of interleaved samples; false when the sink broke.
    virtual bool write(const std::int16_t *samples, std::int64_t frames) = 0;
};

// Hands one play of reader, from where the reader stands, to sink: at most
// MaxPlaySeconds of sound, folded into stereo when the sink has fewer channels than the
// file. Returns the frames handed over, or -1 when the sink ended the play.
std::int64_t feedOnePlay(WaveReader &reader, FrameSink &sink, int sinkChannels);

// Whether the sound server takes a connection now: libpulse's own answer, for any address
// it knows (PULSE_SERVER, client.conf, the X display's published server, the per-user and
// the system socket). Gives up after a short wait.
bool isPulseAudioServerReachable();

} // namespace belvane
