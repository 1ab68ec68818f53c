#pragma once

#include <QString>

namespace belvane {

// Where the program's sounds go. The product plays through the desktop sound server
// (PulseAudioOutput); tests install a recorder. An implementation plays the wave file
// once and returns when the sound has ended, true if it was heard, false if it could not
// be played (missing or unreadable file, no sound server, playback broke off).
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual bool playFile(const QString &path) = 0;
};

// The installed output, or the sound server's when none is installed.
SoundOutput *soundOutput();
// The caller keeps ownership; pass nullptr to go back to the sound server.
void setSoundOutput(SoundOutput *output);

// One synchronous play with the no-stop rule: while another sound of the program is
// still playing (a play entered again from events handled during a play), returns false
// at once without playing. The outcome is for tests; the program does not look at it.
bool playWaveOnce(const QString &path);

// True while a playWaveOnce is in progress.
bool isSoundPlaying();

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
