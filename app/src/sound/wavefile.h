#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace belvane {

// Reads a wave file (RIFF WAVE or WAVE_FORMAT_EXTENSIBLE) as interleaved 16-bit
// samples, whatever its stored sample format. Anything else - a missing or unreadable
// file, another container, a header that lies about its size - fails to open; reading
// never goes past what the file holds.
class WaveReader
{
public:
    WaveReader();
    ~WaveReader();
    WaveReader(const WaveReader &) = delete;
    WaveReader &operator=(const WaveReader &) = delete;

    bool open(const QString &path);
    // The same from bytes in memory; the reader keeps its own copy.
    bool openMemory(const QByteArray &data);
    bool isOpen() const;
    void close();

    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    std::int64_t frames() const { return m_frames; }
    double seconds() const;

    // Reads up to maxFrames frames into buffer (room for maxFrames * channels()
    // samples); returns the frames read, 0 at the end or on a read error.
    std::int64_t read(std::int16_t *buffer, std::int64_t maxFrames);

private:
    struct File;
    bool accept(std::unique_ptr<File> file, int format, int channels, int sampleRate,
                std::int64_t frames);
    std::unique_ptr<File> m_file;
    int m_sampleRate = 0;
    int m_channels = 0;
    std::int64_t m_frames = 0;
};

// True if path names a wave file that WaveReader can open and that holds at least one
// frame of sound.
bool isPlayableWaveFile(const QString &path);

} // namespace belvane
