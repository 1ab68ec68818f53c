#pragma once

#include <QObject>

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

// Asks isSoundServerReachable() off the user-interface thread whenever its owner says
// (the main window, every ten seconds of its ticks), and tells when the answer changes, so
// that the main window can say "no sound" while it lasts. Starts in the reachable state.
class SoundServerWatch final : public QObject
{
    Q_OBJECT
public:
    explicit SoundServerWatch(QObject *parent = nullptr);
    ~SoundServerWatch() override;

    bool isReachable() const { return m_reachable; }

    // Asks now, unless a question is still out; the answer comes as reachableChanged when
    // it differs.
    void check();
    // Whether a question is out: from check() until its answer is in.
    bool isAsking() const { return m_asking; }

Q_SIGNALS:
    void reachableChanged(bool reachable);

private:
    void answer(bool reachable);

    bool m_reachable = true;
    // A question is out: one at a time, so that a server that hangs does not pile them up.
    bool m_asking = false;
};

} // namespace belvane
