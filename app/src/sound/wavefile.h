#pragma once

#include <QString>

namespace belvane {

// True if path names a wave file (RIFF WAVE or WAVE_FORMAT_EXTENSIBLE, a sample rate the
// sound server plays) that holds at least one frame of sound. Never blocks on what the
// path names: a named pipe, a device or a folder is no wave file; a file system that does
// not answer can still hold it up, so the user-interface thread asks it on a thread of its
// own. The file is opened here and read by the sound library, which the first file that
// opens loads; without the library no file is playable. Any thread may call it.
bool isPlayableWaveFile(const QString &path);

} // namespace belvane
