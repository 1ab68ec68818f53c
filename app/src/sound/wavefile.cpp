#include "sound/wavefile.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace belvane {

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
    if (path.isEmpty())
        return false;
    SF_INFO info{};
    const QByteArray name = QFile::encodeName(path);
    auto file = std::make_unique<File>();
    file->handle = sf_open(name.constData(), SFM_READ, &info);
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
    if (channels < 1 || channels > 32 || sampleRate < 1 || sampleRate > 384000 || frames < 0)
        return false;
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

bool isPlayableWaveFile(const QString &path)
{
    WaveReader reader;
    if (!reader.open(path) || reader.frames() == 0)
        return false;
    // A header can promise frames the data does not hold; one real frame settles it.
    std::int16_t frame[32];
    return reader.read(frame, 1) == 1;
}

} // namespace belvane
