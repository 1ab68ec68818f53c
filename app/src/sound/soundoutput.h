#pragma once

#include <QString>

#include <atomic>

namespace belvane {

// Where the program's sounds go. The product plays through the desktop sound server
// (SoundServerOutput); tests install a recorder. playFile plays the wave file once and
// returns when the sound has ended or stop has become true: true if it was heard to the
// end, false if it could not be played (missing or unreadable file, no sound server,
// playback broke off, stopped).
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual bool playFile(const QString &path, const std::atomic<bool> &stop) = 0;
    // Plays it count times in a row, as playFile; true if every one was heard. The sound
    // server's output plays them in one stream, with no gap between them.
    virtual bool playFileTimes(const QString &path, int count, const std::atomic<bool> &stop)
    {
        bool heard = true;
        for (int i = 0; i < count && !stop; ++i)
            heard = playFile(path, stop) && heard;
        return heard;
    }
    // Whether plays may run on the sound thread. A test double that moves the test's
    // manual clock says no; its plays then run on the thread that asked for them.
    virtual bool playsOnSoundThread() const { return true; }
};

// Plays through the desktop sound server's PulseAudio interface (PipeWire serves it too)
// by way of the sound library, which the first play loads, on the calling thread (the
// sound thread). No sound server running, or no sound library, means a fast failure,
// never a wait; the server is never started on the program's behalf.
class SoundServerOutput final : public SoundOutput
{
public:
    bool playFile(const QString &path, const std::atomic<bool> &stop) override;
    bool playFileTimes(const QString &path, int count, const std::atomic<bool> &stop) override;
};

// The installed output, or the sound server's when none is installed.
SoundOutput *soundOutput();
// The caller keeps ownership; pass nullptr to go back to the sound server.
void setSoundOutput(SoundOutput *output);

// RAII: installs an output for the lifetime of the guard.
class ScopedSoundOutput
{
public:
    explicit ScopedSoundOutput(SoundOutput *output) { setSoundOutput(output); }
    ~ScopedSoundOutput() { setSoundOutput(nullptr); }
    ScopedSoundOutput(const ScopedSoundOutput &) = delete;
    ScopedSoundOutput &operator=(const ScopedSoundOutput &) = delete;
};

} // namespace belvane
