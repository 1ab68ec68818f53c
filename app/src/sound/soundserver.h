#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>

namespace belvane {

// Whether the desktop sound server (PulseAudio, or PipeWire serving its interface) takes
// a connection now. Asks without starting a server and gives up after a short wait, so it
// can run while the program goes about its business: a missing server answers at once.
// A server on a unix socket is asked at the socket, without the sound library; any other
// address through the library (see the definition).
bool isSoundServerReachable();

// Whether the program's sounds can be heard now: the sound server's answer, or true when
// another output than the sound server is installed (a test's recorder).
bool canSoundBeHeard();

// Asks isSoundServerReachable() now and then, off the user-interface thread, and tells
// when the answer changes, so that the main window can say "no sound" while it lasts.
// Starts in the reachable state and asks at once when started.
class SoundServerWatch final : public QObject
{
    Q_OBJECT
public:
    explicit SoundServerWatch(QObject *parent = nullptr);
    ~SoundServerWatch() override;

    void start(int intervalMs = 10000);
    bool isReachable() const { return m_reachable; }

    // Asks once more now; the answer comes as reachableChanged when it differs.
    void check();

Q_SIGNALS:
    void reachableChanged(bool reachable);

private:
    void answer(bool reachable);

    QTimer m_timer;
    bool m_reachable = true;
    // Shared with a question in flight, which may end after the watch.
    std::shared_ptr<std::atomic<bool>> m_asking = std::make_shared<std::atomic<bool>>(false);
};

} // namespace belvane
