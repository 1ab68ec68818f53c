#include "sound/soundplayer.h"

#include "sound/soundoutput.h"

#include <algorithm>
#include <chrono>

namespace belvane {

namespace {
void playSequence(const QString &path, int count, const SoundPlayer::Resolve &resolve,
                  const std::atomic<bool> &stop)
{
    if (count <= 0 || stop)
        return;
    const QString file = resolve ? resolve(path) : path;
    soundOutput()->playFileTimes(file, count, stop);
}
} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    if (!m_sound)
        return;
    *m_stop = true;
    if (m_sound->finishedWithin(std::chrono::milliseconds(StuckSoundWaitMs)))
        return;
    // A play notices the stop within milliseconds; one that does not is stuck in the
    // kernel, opening a sound file on a mount that no longer answers. The program must
    // still end: the sound is left to the end of the process (it holds copies of what it
    // plays and its own share of the stop flag).
    qWarning("Belvane: a sound did not stop within %d ms; leaving it to the end of the program",
             StuckSoundWaitMs);
}

bool SoundPlayer::play(const QString &path, int requested, Resolve resolve)
{
    if (m_playing)
        return false;
    const int count = std::min(requested, MaxCount);
    m_playing = true;
    m_stop = std::make_shared<std::atomic<bool>>(false);
    if (!soundOutput()->playsOnSoundThread()) {
        playSequence(path, count, resolve, *m_stop);
        QMetaObject::invokeMethod(this, &SoundPlayer::sequenceEnded, Qt::QueuedConnection);
        return true;
    }
    // The sound holds its own share of the stop flag: a player destroyed first still
    // leaves it something valid to read.
    m_sound = runOffThread([path, count, resolve = std::move(resolve), stop = m_stop] {
        playSequence(path, count, resolve, *stop);
    });
    m_sound->then(this, [this] { sequenceEnded(); });
    return true;
}

void SoundPlayer::stop()
{
    if (m_playing && m_stop)
        *m_stop = true;
}

void SoundPlayer::sequenceEnded()
{
    m_sound.reset();
    m_playing = false;
    emit finished();
}

} // namespace belvane
