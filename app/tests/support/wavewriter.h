#pragma once

// Wave files built byte by byte, for the tests that play or read them: plain PCM headers
// (with any header field a test wants wrong), 16-bit samples, a sine tone.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace belvane::testing {

inline QByteArray le16(quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); }
inline QByteArray le32(quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); }

// The "fmt " chunk's body for plain PCM.
inline QByteArray pcmFormat(quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 blockAlign = quint16(channels * bits / 8);
    return le16(1) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign) + le16(bits);
}

// A RIFF wave file of a "fmt " chunk and a "data" chunk whose size field says
// claimedDataSize, the data's own size unless given.
inline QByteArray riffWave(const QByteArray &fmt, const QByteArray &data,
                           std::optional<quint32> claimedDataSize = std::nullopt)
{
    const QByteArray body = QByteArray("WAVE") + "fmt " + le32(quint32(fmt.size())) + fmt + "data"
                            + le32(claimedDataSize.value_or(quint32(data.size()))) + data;
    return QByteArray("RIFF") + le32(quint32(body.size())) + body;
}

// 16-bit samples: frames of channels copies of sample(frame).
inline QByteArray pcm16(quint32 frames, quint16 channels, const std::function<qint16(quint32)> &sample)
{
    QByteArray data;
    data.reserve(qsizetype(frames) * channels * 2);
    for (quint32 f = 0; f < frames; ++f) {
        const QByteArray s = le16(quint16(sample(f)));
        for (quint16 c = 0; c < channels; ++c)
            data += s;
    }
    return data;
}

// A 16-bit PCM wave file of a sine tone, the same in every channel.
inline QByteArray toneWave(int hz, double seconds, quint32 rate = 22050, quint16 channels = 1)
{
    const auto tone = [&](quint32 f) {
        return qint16(std::lround(16000.0 * std::sin(2.0 * std::numbers::pi * hz * f / rate)));
    };
    return riffWave(pcmFormat(channels, rate, 16), pcm16(quint32(seconds * rate), channels, tone));
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace belvane::testing
