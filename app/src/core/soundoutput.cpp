#include "soundoutput.h"

#include "pulseaudiooutput.h"

namespace belvane {

namespace {
SoundOutput *&installedOutput()
{
    static SoundOutput *output = nullptr;
    return output;
}

// Sounds are started from the user-interface thread only, so a plain flag serves.
bool &playing()
{
    static bool flag = false;
    return flag;
}
} // namespace

SoundOutput *soundOutput()
{
    if (installedOutput())
        return installedOutput();
    static PulseAudioOutput server;
    return &server;
}

void setSoundOutput(SoundOutput *output)
{
    installedOutput() = output;
}

bool playWaveOnce(const QString &path)
{
    if (playing())
        return false;
    playing() = true;
    struct Reset
    {
        ~Reset() { playing() = false; }
    } reset;
    return soundOutput()->playFile(path);
}

bool isSoundPlaying()
{
    return playing();
}

} // namespace belvane
