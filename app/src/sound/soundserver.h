#pragma once

namespace belvane {

// Whether the desktop sound server (PulseAudio, or PipeWire serving its interface) takes
// a connection now. Asks without starting a server and gives up after a short wait, so it
// can run while the program goes about its business: a missing server answers at once.
bool isSoundServerReachable();

// Whether the program's sounds can be heard now: the sound server's answer, or true when
// another output than the sound server is installed (a test's recorder).
bool canSoundBeHeard();

} // namespace belvane
