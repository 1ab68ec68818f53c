#pragma once

#include "sound/soundoutput.h"

#include <atomic>

namespace belvane {

// Plays wave files through the desktop sound server's PulseAudio interface (PipeWire
// serves it too), on the calling thread (the sound thread). No sound server running means
// a fast failure, never a wait; the server is never started on the program's behalf.
class PulseAudioOutput final : public SoundOutput
{
public:
    bool playFile(const QString &path, const std::atomic<bool> &stop) override;
    bool playFileTimes(const QString &path, int count, const std::atomic<bool> &stop) override;
};

// Streams a wave file to the sound server on the calling thread and returns when the
// server has played it to the end (true), or when the file cannot be read, the server
// cannot be reached or fails, or abort becomes true (false). The application name is the
// stream's owner in the server's lists.
// A play is cut after five minutes of sound; abort is noticed within about 10 ms.
bool playWaveFileBlocking(const QString &path, const std::atomic<bool> &abort);

// The same, count times back to back in one stream, so that one repetition follows the
// other without a gap; true if every repetition was heard. A count below 1 plays nothing.
bool playWaveFileBlocking(const QString &path, int count, const std::atomic<bool> &abort);

} // namespace belvane
