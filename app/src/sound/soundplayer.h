#pragma once

#include "common/offthread.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace belvane {

// Plays the program's sounds off the user-interface thread (runOffThread), one sound at a
// time: a wave file a number of times in a row, through soundOutput(). The thread that
// asks goes on at once (the clock keeps ticking and painting, clicks are answered) and
// hears of the end through finished(). Stopping is the sound's own business: it reads a
// stop flag it holds a share of, between and within its repetitions.
//
// The no-stop rule: while a sound plays, a request for another is refused and counts as
// done. stop() ends the sound at once.
class SoundPlayer final : public QObject
{
    Q_OBJECT
public:
    // Picks the file to play, on the sound thread, from the one asked for; the alarm uses
    // it to fall back to the bell without touching the file system on the caller's
    // thread.
    using Resolve = std::function<QString(const QString &)>;

    // How long the player's end waits for a stopped sound (see ~SoundPlayer).
    static constexpr int StuckSoundWaitMs = 3000;

    explicit SoundPlayer(QObject *parent = nullptr);
    // Stops a sound still playing and waits for it to end, at most StuckSoundWaitMs: a
    // sound stuck in the kernel does not keep the program from ending.
    ~SoundPlayer() override;

    // The most times one play repeats its file, whatever count it is given: no request
    // can keep the alarm window and its answers away for longer than ten sounds.
    static constexpr int MaxCount = 10;

    // Starts playing path count times (count read once and held to MaxCount; 0 or less
    // plays nothing but still finishes). Returns false, and plays nothing, while another
    // sound plays.
    bool play(const QString &path, int count, Resolve resolve = {});
    // Ends the sound now; finished() follows as for a sound that ended by itself.
    void stop();
    // From play() until finished() is emitted.
    bool isPlaying() const { return m_playing; }

signals:
    // The sound asked for by the last accepted play() has ended (or was stopped).
    void finished();

private:
    void sequenceEnded();

    bool m_playing = false;
    std::shared_ptr<std::atomic<bool>> m_stop;
    // The sound playing off this thread (runOffThread), until its end is taken.
    std::optional<OffThread<std::monostate>> m_sound;
};

} // namespace belvane
