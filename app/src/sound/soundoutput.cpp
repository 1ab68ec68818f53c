#include "sound/soundoutput.h"

#include "sound/pulseaudiooutput.h"

namespace belvane {

namespace {
std::atomic<SoundOutput *> &installedOutput()
{
    static std::atomic<SoundOutput *> output{nullptr};
    return output;
}
} // namespace

SoundOutput *soundOutput()
{
    if (SoundOutput *installed = installedOutput())
        return installed;
    static PulseAudioOutput server;
    return &server;
}

void setSoundOutput(SoundOutput *output)
{
    installedOutput() = output;
}

} // namespace belvane
