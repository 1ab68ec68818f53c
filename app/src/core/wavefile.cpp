/*
 * Reads WAV files through libsndfile. WaveReader::open accepts only WAV or WAVEX headers within
 * fixed channel and rate limits and records their sizes, and read pulls interleaved 16-bit frames.
 * isPlayableWaveFile combines the two to check that a file really yields a frame.
 */
#include "wavefile.h"

#include <QFile>

#include <sndfile.h>

namespace belvane {

struct WaveReader::File
{
    SNDFILE *handle = nullptr;
    ~File()
    {
        if (handle)
            sf_close(handle);
    }
};

WaveReader::WaveReader() = default;
WaveReader::~WaveReader() = default;

bool WaveReader::open(const QString &path)
{
    // Any earlier file is closed and the sizes zeroed first, so a failed open leaves the reader
    // closed.
    close();
    if (path.isEmpty())
        return false;
    SF_INFO info{};
    const QByteArray name = QFile::encodeName(path);
    SNDFILE *handle = sf_open(name.constData(), SFM_READ, &info);
    if (!handle)
        return false;
    // The handle is owned before the checks below, so each early return closes it through File's
    // destructor.
    auto file = std::make_unique<File>();
    file->handle = handle;
    const int major = info.format & SF_FORMAT_TYPEMASK;
    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX)
        return false;
    if (info.channels < 1 || info.channels > 32 || info.samplerate < 1
        || info.samplerate > 384000 || info.frames < 0)
        return false;
    m_file = std::move(file);
    m_sampleRate = info.samplerate;
    m_channels = info.channels;
    m_frames = info.frames;
    return true;
}

bool WaveReader::isOpen() const
{
    return m_file != nullptr;
}

void WaveReader::close()
{
    m_file.reset();
    m_sampleRate = 0;
    m_channels = 0;
    m_frames = 0;
}

double WaveReader::seconds() const
{
    // For example, 88200 frames at 44100 Hz give 2.0; a closed reader gives 0.0.
    return m_sampleRate > 0 ? double(m_frames) / m_sampleRate : 0.0;
}

std::int64_t WaveReader::read(std::int16_t *buffer, std::int64_t maxFrames)
{
    if (!m_file || maxFrames <= 0)
        return 0;
    const sf_count_t got = sf_readf_short(m_file->handle, buffer, maxFrames);
    // This is libsndfile's count of whole frames read; a negative result is reported as 0.
    return got > 0 ? got : 0;
}

bool isPlayableWaveFile(const QString &path)
{
    WaveReader reader;
    if (!reader.open(path) || reader.frames() == 0)
        return false;
    // A header can promise frames the data does not hold; one real frame settles it.
    std::int16_t frame[32];
    // The 32 samples hold one frame at the most channels open() accepts.
    return reader.read(frame, 1) == 1;
}

} // namespace belvane
