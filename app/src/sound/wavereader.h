#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace belvane {

// Reads a wave file (RIFF WAVE or WAVE_FORMAT_EXTENSIBLE) as interleaved 16-bit
// samples, whatever its stored sample format. Anything else - a missing or unreadable
// file, another container, a header that lies about its size, a sample rate outside
// MinSampleRate..MaxSampleRate - fails to open; reading never goes past what the file
// holds. Only regular files (or links to one) are read: a named pipe, a device or a
// folder fails at once instead of blocking the caller. Any thread may use a reader of
// its own.
class WaveReader
{
public:
    // Below this a header is broken or a joke (a 1 Hz header makes a short file last
    // hours); above it no sound server plays it as it stands.
    static constexpr int MinSampleRate = 8000;
    static constexpr int MaxSampleRate = 192000;

    WaveReader();
    ~WaveReader();
    WaveReader(const WaveReader &) = delete;
    WaveReader &operator=(const WaveReader &) = delete;

    bool open(const QString &path);
    // The same for a regular file already open for reading (see openRegularFile); the
    // reader takes the descriptor over and closes it, also when it fails to open.
    bool openDescriptor(int fd);
    // The same from bytes in memory; the reader keeps its own copy.
    bool openMemory(const QByteArray &data);
    bool isOpen() const;
    void close();

    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    std::int64_t frames() const { return m_frames; }
    double seconds() const;
    // Where each channel's speaker stands, as the file's own channel mask says
    // (libsndfile's SF_CHANNEL_MAP_* values), or empty when the file does not say.
    const std::vector<int> &channelPositions() const { return m_positions; }

    // Reads up to maxFrames frames into buffer (room for maxFrames * channels()
    // samples); returns the frames read, 0 at the end or on a read error.
    std::int64_t read(std::int16_t *buffer, std::int64_t maxFrames);
    // Goes back to the first frame, to play the sound again; false if the file cannot.
    bool rewind();

private:
    struct File;
    bool accept(std::unique_ptr<File> file, int format, int channels, int sampleRate,
                std::int64_t frames);
    std::unique_ptr<File> m_file;
    int m_sampleRate = 0;
    int m_channels = 0;
    std::int64_t m_frames = 0;
    std::vector<int> m_positions;
};

// True if the regular file open at fd is a wave file that WaveReader can open and that
// holds at least one frame of sound. Takes the descriptor over, as openDescriptor does.
bool waveFileHasSound(int fd);

} // namespace belvane
