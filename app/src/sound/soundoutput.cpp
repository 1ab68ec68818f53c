/*
 * Picks where sounds go: an output installed with setSoundOutput, held in an atomic pointer that
 * any thread may read, or else one process-wide SoundServerOutput made on first use. That output
 * hands every play to the sound library.
 */
#include "sound/soundoutput.h"

#include "sound/soundlibrary.h"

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
    static SoundServerOutput server;
    return &server;
}

bool SoundServerOutput::playFile(const QString &path, const std::atomic<bool> &stop)
{
    return playFileTimes(path, 1, stop);
}

bool SoundServerOutput::playFileTimes(const QString &path, int count, const std::atomic<bool> &stop)
{
    // A count below one plays nothing and counts as heard, without loading the library.
    if (count < 1)
        return true;
    SoundLibrary *library = soundLibrary();
    // Without a library the play fails at once.
    return library && library->play(path, count, stop);
}

void setSoundOutput(SoundOutput *output)
{
    installedOutput() = output;
}

} // namespace belvane
