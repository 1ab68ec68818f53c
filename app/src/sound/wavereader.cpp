#include "sound/wavereader.h"

#include "common/regularfile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace belvane {

namespace {
// libsndfile's own limit for a wave file; it keeps one frame's buffer small.
constexpr int MaxChannels = 1024;
} // namespace

struct WaveReader::File
{
    SNDFILE *handle = nullptr;
    // Set for a reader of bytes in memory.
    QByteArray data;
    sf_count_t position = 0;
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
    close();
    // Opening a named pipe for reading waits for a writer, and reading a device may
    // never end: only a regular file is read.
    const int fd = openRegularFile(path);
    return fd >= 0 && openDescriptor(fd);
}

bool WaveReader::openDescriptor(int fd)
{
    close();
    if (fd < 0)
        return false;
    SF_INFO info{};
    auto file = std::make_unique<File>();
    // libsndfile closes the descriptor from here on, also when it fails to open.
    file->handle = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    return file->handle && accept(std::move(file), info.format, info.channels, info.samplerate, info.frames);
}

bool WaveReader::openMemory(const QByteArray &data)
{
    close();
    auto file = std::make_unique<File>();
    file->data = data;
    // libsndfile reads the copy through these; it never writes.
    static SF_VIRTUAL_IO io = {
        [](void *user) -> sf_count_t { return static_cast<File *>(user)->data.size(); },
        [](sf_count_t offset, int whence, void *user) -> sf_count_t {
            File *f = static_cast<File *>(user);
            const sf_count_t size = f->data.size();
            sf_count_t to = whence == SEEK_SET ? offset
                            : whence == SEEK_CUR ? f->position + offset
                                                 : size + offset;
            f->position = std::clamp<sf_count_t>(to, 0, size);
            return f->position;
        },
        [](void *ptr, sf_count_t count, void *user) -> sf_count_t {
            File *f = static_cast<File *>(user);
            const sf_count_t n = std::clamp<sf_count_t>(f->data.size() - f->position, 0, std::max<sf_count_t>(count, 0));
            std::memcpy(ptr, f->data.constData() + f->position, std::size_t(n));
            f->position += n;
            return n;
        },
        [](const void *, sf_count_t, void *) -> sf_count_t { return 0; },
        [](void *user) -> sf_count_t { return static_cast<File *>(user)->position; },
    };
    SF_INFO info{};
    file->handle = sf_open_virtual(&io, SFM_READ, &info, file.get());
    return file->handle && accept(std::move(file), info.format, info.channels, info.samplerate, info.frames);
}

bool WaveReader::accept(std::unique_ptr<File> file, int format, int channels, int sampleRate,
                        std::int64_t frames)
{
    const int major = format & SF_FORMAT_TYPEMASK;
    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX)
        return false;
    if (channels < 1 || channels > MaxChannels || sampleRate < MinSampleRate
        || sampleRate > MaxSampleRate || frames < 0)
        return false;
    std::vector<int> positions(std::size_t(channels), SF_CHANNEL_MAP_INVALID);
    if (sf_command(file->handle, SFC_GET_CHANNEL_MAP_INFO, positions.data(),
                   int(positions.size() * sizeof(int)))
        != SF_TRUE)
        positions.clear();
    m_positions = std::move(positions);
    m_file = std::move(file);
    m_sampleRate = sampleRate;
    m_channels = channels;
    m_frames = frames;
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
    m_positions.clear();
}

double WaveReader::seconds() const
{
    return m_sampleRate > 0 ? double(m_frames) / m_sampleRate : 0.0;
}

std::int64_t WaveReader::read(std::int16_t *buffer, std::int64_t maxFrames)
{
    if (!m_file || maxFrames <= 0)
        return 0;
    const sf_count_t got = sf_readf_short(m_file->handle, buffer, maxFrames);
    return got > 0 ? got : 0;
}

bool WaveReader::rewind()
{
    return m_file && sf_seek(m_file->handle, 0, SEEK_SET) == 0;
}

bool waveFileHasSound(int fd)
{
    WaveReader reader;
    if (!reader.openDescriptor(fd) || reader.frames() == 0)
        return false;
    // A header can promise frames the data does not hold; one real frame settles it.
    std::vector<std::int16_t> frame(std::size_t(reader.channels()));
    return reader.read(frame.data(), 1) == 1;
}

} // namespace belvane
