#include "sound/soundplayer.h"

#include "sound/soundoutput.h"

#include <QDeadlineTimer>
#include <QList>
#include <QThread>

#include <algorithm>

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
    if (!m_thread)
        return;
    *m_stop = true;
    disconnect(m_thread, nullptr, this, nullptr);
    if (m_thread->wait(QDeadlineTimer(StuckSoundWaitMs))) {
        delete m_thread;
        return;
    }
    // A play notices the stop within milliseconds; one that does not is stuck in the
    // kernel, opening a sound file on a mount that no longer answers. The program must
    // still end: the thread is left to the end of the process (it holds copies of what it
    // plays and its own share of the stop flag), kept where leak checkers see it.
    qWarning("Belvane: a sound did not stop within %d ms; leaving it to the end of the program",
             StuckSoundWaitMs);
    static auto *abandoned = new QList<QThread *>;
    *abandoned << m_thread;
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
    // The thread holds its own share of the stop flag: a player destroyed first still
    // leaves it something valid to read.
    m_thread = QThread::create([path, count, resolve = std::move(resolve), stop = m_stop] {
        playSequence(path, count, resolve, *stop);
    });
    connect(m_thread, &QThread::finished, this, &SoundPlayer::sequenceEnded);
    m_thread->start();
    return true;
}

void SoundPlayer::stop()
{
    if (m_playing && m_stop)
        *m_stop = true;
}

void SoundPlayer::sequenceEnded()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_playing = false;
    emit finished();
}

} // namespace belvane
