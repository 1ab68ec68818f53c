// The sound library as the program loads it: libsndfile's wave reader and libpulse's
// client behind the SoundLibrary interface.

#include "sound/pulseaudiooutput.h"
#include "sound/soundlibrary.h"
#include "sound/wavereader.h"

#include <QObject>

namespace belvane {

class SoundPlugin final : public QObject, public SoundLibrary
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BelvaneSoundLibrary_iid)
    Q_INTERFACES(belvane::SoundLibrary)

public:
    bool isPlayable(int fd) override { return waveFileHasSound(fd); }
    bool play(const QString &path, int count, const std::atomic<bool> &stop) override
    {
        return playWaveFileBlocking(path, count, stop);
    }
    bool isServerReachable() override { return isPulseAudioServerReachable(); }
};

} // namespace belvane

#include "soundplugin.moc"
