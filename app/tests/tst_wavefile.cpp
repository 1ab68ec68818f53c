// Reading wave files: what opens, what does not, and the shipped bell sound.

#include "sound/pulseaudiooutput.h"
#include "sound/wavefile.h"
#include "sound/wavereader.h"
#include "support/wavewriter.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <vector>

using namespace belvane;

namespace {
using testing::le16;
using testing::le32;

// A PCM wave file with the given header fields and data bytes.
QByteArray wave(quint16 channels, quint32 rate, quint16 bits, const QByteArray &data,
                quint32 claimedDataSize)
{
    // claimedDataSize is passed on separately from the data, so a header can claim more bytes than
    // actually follow it.
    return testing::riffWave(testing::pcmFormat(channels, rate, bits), data, claimedDataSize);
}

// The same as WAVE_FORMAT_EXTENSIBLE, with a channel mask saying where each speaker is.
QByteArray waveExtensible(quint16 channels, quint32 rate, quint32 mask, const QByteArray &data)
{
    // Builds a format chunk with tag 0xFFFE and 16-bit samples. A 22-byte extension follows,
    // holding 16 valid bits, the channel mask and the subformat. Block align is two bytes per
    // channel.
    const quint16 blockAlign = quint16(channels * 2);
    // KSDATAFORMAT_SUBTYPE_PCM
    const QByteArray pcm("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 16);
    const QByteArray fmt = le16(0xFFFE) + le16(channels) + le32(rate) + le32(rate * blockAlign)
                           + le16(blockAlign) + le16(16) + le16(22) + le16(16) + le32(mask) + pcm;
    return testing::riffWave(fmt, data);
}

// A long 16-bit file whose every sample is its frame's number, counted modulo 30000,
// so that a reader can tell which frame it holds.
QByteArray countingWave(quint16 channels, quint32 rate, qint64 frames)
{
    // Two bytes per sample and one sample per channel in each frame. Each sample is stored
    // little-endian, as the format needs, whatever the machine's byte order.
    QByteArray data(frames * channels * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<qint16 *>(data.data());
    for (qint64 f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            *out++ = qToLittleEndian(qint16(f % 30000));
    return wave(channels, rate, 16, data, quint32(data.size()));
}

// Takes frames as a sound server would, room varying from nothing to more than a chunk,
// and checks that they come in the file's order.
class RecordingSink final : public FrameSink
{
public:
    explicit RecordingSink(int channels) : m_channels(channels) {}
    std::int64_t room() override
    {
        // The offered room cycles on every call, so every fourth call offers none. A feeder that
        // stopped at the first zero would come up short on frames.
        static constexpr std::int64_t Rooms[] = {0, 1, 700, 5000};
        return Rooms[m_calls++ % std::size(Rooms)];
    }
    bool write(const std::int16_t *samples, std::int64_t frames) override
    {
        // received counts frames across all writes, so each sample is compared with the count its
        // frame should carry. Every mismatching sample adds one to outOfOrder.
        for (std::int64_t f = 0; f < frames; ++f, ++received)
            for (int c = 0; c < m_channels; ++c)
                outOfOrder += samples[f * m_channels + c] != qint16(received % 30000);
        return true;
    }
    std::int64_t received = 0;
    std::int64_t outOfOrder = 0;

private:
    int m_channels;
    std::size_t m_calls = 0;
};

QByteArray tone16(int frames, int channels)
{
    QByteArray data;
    for (int i = 0; i < frames * channels; ++i)
        data += le16(quint16(qint16((i % 50) * 600 - 15000)));
    return data;
}
} // namespace

class TestWaveFile : public QObject
{
    Q_OBJECT

private slots:
    // Columns give the bytes and whether to write them to disk at all. They also give whether
    // WaveReader opens them, whether isPlayableWaveFile accepts them, and the channels, rate and
    // frames expected when they open.
    void opening_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("frames");

        QTest::newRow("mono 16-bit") << wave(1, 8000, 16, tone16(800, 1), 1600) << true << true << true << 1 << 8000 << qint64(800);
        QTest::newRow("stereo 16-bit") << wave(2, 44100, 16, tone16(100, 2), 400) << true << true << true << 2 << 44100 << qint64(100);
        QTest::newRow("8-bit samples are converted") << wave(1, 11025, 8, QByteArray(300, char(0x90)), 300) << true << true << true << 1 << 11025 << qint64(300);
        // A valid header with no frames opens, but isPlayableWaveFile rejects it.
        QTest::newRow("no data: opens, not playable") << wave(1, 8000, 16, QByteArray(), 0) << true << true << false << 1 << 8000 << qint64(0);
        QTest::newRow("header claims more than the file holds") << wave(1, 8000, 16, tone16(10, 1), 100000) << true << true << true << 1 << 8000 << qint64(10);
        // The missing-file row writes nothing, while the empty-file row writes zero bytes. Both
        // must fail.
        QTest::newRow("missing file") << QByteArray() << false << false << false << 0 << 0 << qint64(0);
        QTest::newRow("empty file") << QByteArray() << true << false << false << 0 << 0 << qint64(0);
        QTest::newRow("text") << QByteArray("just some words, not a sound\n") << true << false << false << 0 << 0 << qint64(0);
        QTest::newRow("RIFF without WAVE") << QByteArray("RIFF\x04\0\0\0AVI ", 12) << true << false << false << 0 << 0 << qint64(0);
        QTest::newRow("cut inside the format chunk") << wave(1, 8000, 16, tone16(10, 1), 20).left(30) << true << false << false << 0 << 0 << qint64(0);
        QTest::newRow("8 channels") << wave(8, 48000, 16, tone16(100, 8), 1600) << true << true << true << 8 << 48000 << qint64(100);
        QTest::newRow("8 channels, extensible 7.1") << waveExtensible(8, 48000, 0x63F, tone16(100, 8)) << true << true << true << 8 << 48000 << qint64(100);
        QTest::newRow("40 channels") << wave(40, 8000, 16, tone16(10, 40), 800) << true << true << true << 40 << 8000 << qint64(10);
        QTest::newRow("192 kHz is the highest rate") << wave(1, 192000, 16, tone16(100, 1), 200) << true << true << true << 1 << 192000 << qint64(100);
        // A 1 Hz header makes a few kilobytes last hours.
        QTest::newRow("1 Hz header") << wave(1, 1, 16, tone16(100, 1), 200) << true << false << false << 0 << 0 << qint64(0);
        // Rates from 8000 to 192000 Hz open. 7999 lies just below that range and 300000 lies well
        // above it.
        QTest::newRow("7999 Hz, below the lowest rate") << wave(1, 7999, 16, tone16(100, 1), 200) << true << false << false << 0 << 0 << qint64(0);
        QTest::newRow("300 kHz") << wave(1, 300000, 16, tone16(100, 1), 200) << true << false << false << 0 << 0 << qint64(0);
        QTest::newRow("zero channels") << wave(0, 8000, 16, tone16(10, 1), 20) << true << false << false << 0 << 0 << qint64(0);
    }

    void opening()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, write);
        QFETCH(bool, opens);
        QFETCH(bool, playable);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(qint64, frames);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sound.wav"));
        if (write) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        WaveReader reader;
        // Opening and playability are checked on the same file. The same bytes are then opened
        // from memory, and both routes must agree.
        QCOMPARE(reader.open(path), opens);
        QCOMPARE(isPlayableWaveFile(path), playable);
        // Bytes in memory read the same as the file.
        WaveReader memory;
        QCOMPARE(memory.openMemory(content), opens);
        if (!opens) {
            QVERIFY(!reader.isOpen());
            return;
        }
        QCOMPARE(memory.channels(), channels);
        std::vector<std::int16_t> fromMemory(std::size_t(frames * channels) + 64);
        // Asking for one frame more than exists returns exactly the frames that are there. The
        // buffer has 64 spare samples, so the larger request cannot write past its end.
        QCOMPARE(memory.read(fromMemory.data(), frames + 1), frames);
        QCOMPARE(reader.channels(), channels);
        QCOMPARE(reader.sampleRate(), rate);
        // A header that overstates its data is read for what is there.
        std::vector<std::int16_t> buffer(std::size_t(64 * channels));
        qint64 total = 0;
        // Reads in blocks of 64 frames until read returns zero or less. The sum must equal the
        // real frame count even when the header claims more.
        for (qint64 got; (got = reader.read(buffer.data(), 64)) > 0;)
            total += got;
        QCOMPARE(total, frames);
    }

    void channelPositions_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("positions");
        // Each expected list is the speaker order the reader must report for that mask. Plain PCM
        // carries no mask and gives an empty list.
        QTest::newRow("extensible 7.1 mask")
            << waveExtensible(8, 48000, 0x63F, tone16(10, 8))
            << QList<int>{SF_CHANNEL_MAP_LEFT, SF_CHANNEL_MAP_RIGHT, SF_CHANNEL_MAP_CENTER,
                          SF_CHANNEL_MAP_LFE, SF_CHANNEL_MAP_REAR_LEFT, SF_CHANNEL_MAP_REAR_RIGHT,
                          SF_CHANNEL_MAP_SIDE_LEFT, SF_CHANNEL_MAP_SIDE_RIGHT};
        QTest::newRow("extensible quad mask") << waveExtensible(4, 48000, 0x33, tone16(10, 4))
            << QList<int>{SF_CHANNEL_MAP_LEFT, SF_CHANNEL_MAP_RIGHT, SF_CHANNEL_MAP_REAR_LEFT, SF_CHANNEL_MAP_REAR_RIGHT};
        QTest::newRow("plain PCM says nothing") << wave(8, 48000, 16, tone16(10, 8), 160) << QList<int>{};
    }

    void channelPositions()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, positions);
        WaveReader reader;
        QVERIFY(reader.openMemory(content));
        QCOMPARE(QList<int>(reader.channelPositions().begin(), reader.channelPositions().end()), positions);
    }

    // Only regular files are read. Anything else fails at once: opening a named pipe
    // for reading would wait for a writer that never comes.
    void onlyRegularFilesOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opens");
        QTest::newRow("named pipe") << "fifo" << false;
        QTest::newRow("link to a named pipe") << "link to fifo" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("character device") << "device" << false;
        QTest::newRow("link to a wave file") << "link to wave" << true;
    }

    void onlyRegularFilesOpen()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo.wav"));
        // The pipe is made in every row, because the link case and the unblocking loop both need
        // its path.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString wav = dir.filePath(QStringLiteral("real.wav"));
        {
            QFile f(wav);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(wave(1, 8000, 16, tone16(80, 1), 160));
        }
        QString path = dir.filePath(QStringLiteral("sound.wav"));
        // Each kind either replaces the path or creates something at sound.wav. /dev/zero serves
        // as the character device.
        if (kind == u"fifo")
            path = fifo;
        else if (kind == u"link to fifo")
            QVERIFY(QFile::link(fifo, path));
        else if (kind == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sound.wav")));
        else if (kind == u"device")
            path = QStringLiteral("/dev/zero");
        else if (kind == u"link to wave")
            QVERIFY(QFile::link(wav, path));

        // The open runs on its own thread, so a call that blocks on the pipe cannot hang the test
        // itself.
        auto opening = std::async(std::launch::async, [path] {
            WaveReader reader;
            return std::pair(reader.open(path), isPlayableWaveFile(path));
        });
        // Generous: a working open returns in microseconds; a blocked one never does.
        if (opening.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Let every blocked open go with an empty pipe, so the thread ends and the
            // test can report.
            while (opening.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
                // Opening the write end with O_NONBLOCK and closing it at once lets a blocked
                // reader see end of file. This repeats because the open and isPlayableWaveFile may
                // each block in turn.
                const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0)
                    ::close(writer);
            }
            QFAIL("opening blocked");
        }
        // For every kind, the reader's open and the playability check must both match the expected
        // result.
        const auto [opened, playable] = opening.get();
        QCOMPARE(opened, opens);
        QCOMPARE(playable, opens);
    }

    // One play ends after five minutes of the file's sound however long the file is,
    // counted in its frames; each repetition is cut alike. A shorter file plays whole.
    void onePlayIsCutAfterFiveMinutes_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<int>("plays");
        QTest::addColumn<qint64>("heard");
        // Five minutes is 300 seconds of frames. At 8000 Hz a 301-second file plays 2,400,000
        // frames. One frame too many at 11025 Hz stereo is cut to 3,307,500 frames.
        QTest::newRow("8 kHz, a second longer") << 8000 << 1 << qint64(301 * 8000) << 1 << qint64(300 * 8000);
        QTest::newRow("11025 Hz stereo, one frame longer")
            << 11025 << 2 << qint64(300 * 11025 + 1) << 1 << qint64(300 * 11025);
        QTest::newRow("8 kHz, a second longer, twice") << 8000 << 1 << qint64(301 * 8000) << 2 << qint64(300 * 8000);
        // A 299-second file is under the limit and plays all 2,392,000 of its frames.
        QTest::newRow("8 kHz, a second shorter") << 8000 << 1 << qint64(299 * 8000) << 1 << qint64(299 * 8000);
    }

    void onePlayIsCutAfterFiveMinutes()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(qint64, frames);
        QFETCH(int, plays);
        QFETCH(qint64, heard);
        WaveReader reader;
        QVERIFY(reader.openMemory(countingWave(quint16(channels), quint32(rate), frames)));
        QCOMPARE(reader.frames(), frames);
        for (int play = 0; play < plays; ++play) {
            // Later plays rewind first. Each play gets a new sink, so received and outOfOrder
            // count that play alone.
            QVERIFY(play == 0 || reader.rewind());
            RecordingSink sink(channels);
            // feedOnePlay returns the frames it delivered. The sink's own count and its order
            // check must agree with that number.
            QCOMPARE(feedOnePlay(reader, sink, channels), heard);
            QCOMPARE(sink.received, heard);
            QCOMPARE(sink.outOfOrder, 0);
        }
    }

    void aSecondOpenReplacesTheFirst()
    {
        WaveReader reader;
        QVERIFY(reader.open(QString::fromUtf8(testpaths::bellsWav)));
        // A failed second open leaves the reader closed rather than keeping the first file:
        // channels are zero and reads return nothing.
        QVERIFY(!reader.open(QStringLiteral("/nonexistent/x.wav")));
        QVERIFY(!reader.isOpen());
        QCOMPARE(reader.channels(), 0);
        std::int16_t sample = 0;
        QCOMPARE(reader.read(&sample, 1), 0);
    }

    // The program's own alarm sound: small, mono, and really a sound, not silence.
    void bellsSound()
    {
        WaveReader reader;
        QVERIFY(reader.open(QString::fromUtf8(testpaths::bellsWav)));
        QCOMPARE(reader.channels(), 1);
        QCOMPARE(reader.sampleRate(), 22050);
        // seconds() relates the frame count to the rate. The bounds keep the bell between 1.5 and
        // 3 seconds long.
        QVERIFY(reader.seconds() >= 1.5);
        QVERIFY(reader.seconds() <= 3.0);
        std::vector<std::int16_t> samples(std::size_t(reader.frames()));
        QCOMPARE(reader.read(samples.data(), reader.frames()), reader.frames());
        int peak = 0;
        double energyFirst = 0, energyLast = 0;
        // Squares are summed in double over the first and last tenths of the samples, so the sums
        // cannot overflow as an int could.
        const std::size_t tenth = samples.size() / 10;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(int(samples[i])));
            if (i < tenth)
                energyFirst += double(samples[i]) * samples[i];
            if (i >= samples.size() - tenth)
                energyLast += double(samples[i]) * samples[i];
        }
        // The peak must be loud but short of the 16-bit limit, so the sound is neither faint nor
        // at full scale. The peak is printed on failure.
        QVERIFY2(peak > 16000 && peak < 32767, qPrintable(QString::number(peak)));
        // It dies away: the last tenth is much quieter than the first.
        QVERIFY(energyLast * 20 < energyFirst);
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, since no widgets are made.
QTEST_GUILESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
