// Real sound: a PulseAudio server with a null sink, started by the test, receives what
// the program plays; the sink's monitor is recorded and the recording checked for
// loudness and pitch. Also what happens when no sound server is there.

#include "alarm/alarmmodule.h"
#include "sound/pulseaudiooutput.h"
#include "sound/soundoutput.h"
#include "sound/soundplayer.h"
#include "sound/soundserver.h"
#include "support/environment.h"
#include "support/wavewriter.h"

#include <QSignalSpy>

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <csignal>
#include <future>
#include <optional>

using namespace belvane;

namespace {

constexpr int ToneHz = 880;
constexpr double ToneSeconds = 1.5;

// A process the test started, stopped by its own PID when the guard ends.
class OwnedProcess
{
public:
    QProcess process;
    ~OwnedProcess() { stop(SIGTERM); }
    void stop(int signal)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process.processId()), signal);
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(2000);
        }
    }
};

// Runs a short command with the test's sound-server environment; its output, or
// nothing when it fails.
std::optional<QString> run(const QString &program, const QStringList &args,
                           const QProcessEnvironment &env, bool mergeErr = false)
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (mergeErr)
        p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAll());
}

// A unix socket file with nothing listening on it, as a server that ended leaves behind.
bool makeStaleSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo(path).exists();
}

double statValue(const QString &stat, const QString &label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral(R"(:\s*(-?[0-9.]+))"));
    const auto m = re.match(stat);
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
}

} // namespace

// The sound server's output, counting what was heard.
class CountingServerOutput final : public SoundOutput
{
public:
    bool playFile(const QString &path, const std::atomic<bool> &stop) override
    {
        const bool r = m_real.playFile(path, stop);
        ++plays;
        heard += r ? 1 : 0;
        return r;
    }
    std::atomic<int> plays{0};
    std::atomic<int> heard{0};

private:
    SoundServerOutput m_real;
};

// Plays count times through a player and waits for the end (at most timeoutMs).
bool playAndWait(SoundPlayer &player, const QString &path, int count, int timeoutMs = 30000)
{
    QSignalSpy finished(&player, &SoundPlayer::finished);
    if (!player.play(path, count))
        return false;
    return finished.wait(timeoutMs);
}

class TestSoundServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString xdg = m_dir.filePath(QStringLiteral("xdg"));
        QVERIFY(QDir().mkpath(xdg));
        QVERIFY(QFile::setPermissions(xdg, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_socket = xdg + QStringLiteral("/pulse/native");
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), xdg);
        m_env.insert(QStringLiteral("HOME"), m_dir.path());
        m_env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_socket);
        m_env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

        m_server.process.setProcessEnvironment(m_env);
        m_server.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.process.start(QStringLiteral("pulseaudio"),
                               {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("-L"), QStringLiteral("module-null-sink"),
                                QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix")});
        QVERIFY2(m_server.process.waitForStarted(5000), "pulseaudio did not start");
        // The server is ready once it answers; that takes a moment after start.
        bool ready = false;
        for (int attempt = 0; attempt < 100 && !ready; ++attempt) {
            ready = run(QStringLiteral("pactl"), {QStringLiteral("info")}, m_env).has_value();
            if (!ready)
                m_server.process.waitForFinished(100);
            QVERIFY2(m_server.process.state() == QProcess::Running, "pulseaudio exited");
        }
        QVERIFY2(ready, "pulseaudio did not answer");

        m_tone = m_dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(testing::writeFile(m_tone, testing::toneWave(ToneHz, ToneSeconds)));
    }

    void cleanupTestCase() { m_server.stop(SIGTERM); }

    // The tone reaches the sink: loud enough and at its pitch; the call returns only
    // when the sound has ended; the event loop keeps running meanwhile.
    void playedToneReachesTheSink()
    {
        testing::ScopedEnv server("PULSE_SERVER", m_env.value(QStringLiteral("PULSE_SERVER")).toLocal8Bit());
        OwnedProcess parec;
        const QString recording = startRecording(parec);
        QVERIFY(!recording.isEmpty());

        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(50);

        QElapsedTimer elapsed;
        elapsed.start();
        CountingServerOutput output;
        ScopedSoundOutput installed(&output);
        SoundPlayer player;
        QVERIFY(playAndWait(player, m_tone, 1));
        const qint64 ms = elapsed.elapsed();
        ticker.stop();
        parec.stop(SIGINT);

        qInfo("play of a %.1f s tone ended after %lld ms", ToneSeconds, ms);
        QCOMPARE(output.heard.load(), 1);
        // The end is told after the sound, not when it was handed over.
        QVERIFY2(ms >= qint64(ToneSeconds * 1000) - 200, qPrintable(QString::number(ms)));
        // The thread that asked went on while it played (a 50 ms ticker over ~1.5 s).
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));

        const auto [rms, seconds, frequency] = recorded(recording);
        qInfo("recording: %.2f s, RMS %.3f, rough frequency %.0f Hz", seconds, rms, frequency);
        // The tone's RMS is 16000/32768/sqrt(2) = 0.345; up to 6 dB less comes back for a
        // mono file, and some silence surrounds it.
        QVERIFY(rms > 0.08);
        QVERIFY(std::abs(frequency - ToneHz) < ToneHz * 0.05);
        QVERIFY(seconds >= ToneSeconds - 0.4);
    }

    // Every wave file the reader takes reaches the sink, whatever its channels; a count
    // plays the file that many times, one after the other.
    void everyWaveReachesTheSink_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("count");
        QTest::newRow("8 channels") << 8 << 48000 << 1;
        QTest::newRow("40 channels, more than the server takes in a stream") << 40 << 8000 << 1;
        QTest::newRow("mono, twice in one call") << 1 << 22050 << 2;
    }

    void everyWaveReachesTheSink()
    {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, count);
        testing::ScopedEnv server("PULSE_SERVER", m_env.value(QStringLiteral("PULSE_SERVER")).toLocal8Bit());
        const QString file = m_dir.filePath(QStringLiteral("wave.wav"));
        constexpr double Seconds = 0.8;
        QVERIFY(testing::writeFile(file, testing::toneWave(ToneHz, Seconds, quint32(rate), quint16(channels))));
        OwnedProcess parec;
        const QString recording = startRecording(parec);
        QVERIFY(!recording.isEmpty());
        const std::atomic<bool> abort{false};
        const bool played = playWaveFileBlocking(file, count, abort);
        parec.stop(SIGINT);
        QVERIFY(played);
        const auto [rms, seconds, frequency] = recorded(recording);
        qInfo("recording: %.2f s, RMS %.3f, rough frequency %.0f Hz", seconds, rms, frequency);
        QVERIFY(rms > 0.08);
        QVERIFY(std::abs(frequency - ToneHz) < ToneHz * 0.05);
        QVERIFY(seconds >= count * Seconds - 0.3);
    }

    // Setting abort ends a long play at once: this is how the alarm window's Ok silences
    // the sound. The sound leaves the server with it.
    void abortEndsAPlay()
    {
        testing::ScopedEnv server("PULSE_SERVER", m_env.value(QStringLiteral("PULSE_SERVER")).toLocal8Bit());
        const QString file = m_dir.filePath(QStringLiteral("long.wav"));
        constexpr double Seconds = 30;
        QVERIFY(testing::writeFile(file, testing::toneWave(ToneHz, Seconds, 8000)));
        std::atomic<bool> abort{false};
        auto playing = std::async(std::launch::async, [&] { return playWaveFileBlocking(file, abort); });
        // Until the server plays it; a stalled play fails the test rather than hang it.
        QElapsedTimer waited;
        waited.start();
        while (!streamPlaying()) {
            QVERIFY2(playing.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready,
                     "the play ended before it was aborted");
            QVERIFY2(waited.elapsed() < 20000, "the play never reached the server");
        }
        QElapsedTimer elapsed;
        elapsed.start();
        abort = true;
        QVERIFY2(playing.wait_for(std::chrono::seconds(int(Seconds) / 2)) == std::future_status::ready,
                 "the aborted play went on");
        const qint64 ms = elapsed.elapsed();
        qInfo("aborted play returned after %lld ms", ms);
        QVERIFY(!playing.get());
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
        // Gone from the server: nothing of it goes on sounding.
        for (int attempt = 0; attempt < 50 && streamPlaying(); ++attempt)
            QTest::qWait(20);
        QVERIFY(!streamPlaying());
    }

    // A second play while one runs is refused at once and plays nothing; the first is
    // heard to its end.
    void secondPlayRefusedWhileOnePlays()
    {
        testing::ScopedEnv server("PULSE_SERVER", m_env.value(QStringLiteral("PULSE_SERVER")).toLocal8Bit());
        CountingServerOutput output;
        ScopedSoundOutput installed(&output);
        SoundPlayer player;
        std::optional<bool> nested;
        QTimer::singleShot(300, this, [&] { nested = player.play(m_tone, 1); });
        QVERIFY(playAndWait(player, m_tone, 1));
        QVERIFY(nested.has_value());
        QVERIFY(!*nested);
        QCOMPARE(output.plays.load(), 1);
        QCOMPARE(output.heard.load(), 1);
    }

    // No sound server: every play fails at once and counts as done; nothing waits for
    // the sound's length and no server is started on the program's behalf.
    void noServerFailsFast_data()
    {
        QTest::addColumn<QByteArray>("server");
        QTest::newRow("socket that does not exist") << QByteArray("unix:/nonexistent/pulse/native");
        QTest::newRow("server that refuses (closed TCP port)") << QByteArray("tcp:127.0.0.1:1");
    }

    void noServerFailsFast()
    {
        QFETCH(QByteArray, server);
        testing::ScopedEnv env("PULSE_SERVER", server);
        CountingServerOutput output;
        ScopedSoundOutput installed(&output);
        SoundPlayer player;
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(playAndWait(player, m_tone, 4));
        const qint64 ms = elapsed.elapsed();
        qInfo("four plays without a server: %lld ms", ms);
        QCOMPARE(output.plays.load(), 4);
        QCOMPARE(output.heard.load(), 0);
        // Four plays of a 1.5 s tone would take 6 s; failing takes next to nothing.
        QVERIFY2(ms < qint64(ToneSeconds * 1000), qPrintable(QString::number(ms)));
        QVERIFY(!player.isPlaying());
    }

    // Whether a server answers, asked directly and through the watch the main window uses.
    // Addresses of unix sockets only are answered by the socket, anything else by libpulse;
    // both must agree with what a play would find.
    void reachability_data()
    {
        // <own>: the running server's socket; <stale>: a socket whose server has ended;
        // <unset>: no PULSE_SERVER at all.
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("runtimeHasServer"); // XDG_RUNTIME_DIR: the server's, or an empty one
        QTest::addColumn<QByteArray>("clientConf"); // the client.conf libpulse reads
        QTest::addColumn<bool>("reachable");
        const QByteArray noConf;
        QTest::newRow("the running server") << "unix:<own>" << false << noConf << true;
        QTest::newRow("the running server as a bare path") << "<own>" << false << noConf << true;
        QTest::newRow("socket that does not exist")
            << "unix:/nonexistent/pulse/native" << true << noConf << false;
        QTest::newRow("socket left behind by a server that ended") << "unix:<stale>" << true << noConf << false;
        QTest::newRow("a dead socket, then the running server")
            << "unix:<stale> unix:<own>" << false << noConf << true;
        QTest::newRow("server that refuses (closed TCP port)") << "tcp:127.0.0.1:1" << true << noConf << false;
        QTest::newRow("the running server, then one that refuses")
            << "unix:<own> tcp:127.0.0.1:1" << false << noConf << true;
        QTest::newRow("no address: the running server's per-user socket") << "<unset>" << true << noConf << true;
        QTest::newRow("no address, no server in the runtime folder") << "<unset>" << false << noConf << false;
        QTest::newRow("no address, client.conf names a server that refuses")
            << "<unset>" << true << QByteArray("; ours\ndefault-server = tcp:127.0.0.1:1\n") << false;
    }

    void reachability()
    {
        QFETCH(QString, server);
        QFETCH(bool, runtimeHasServer);
        QFETCH(QByteArray, clientConf);
        QFETCH(bool, reachable);

        QTemporaryDir emptyRuntime;
        QVERIFY(emptyRuntime.isValid());
        const QString stale = emptyRuntime.filePath(QStringLiteral("stale"));
        QVERIFY(makeStaleSocket(stale));
        const QString conf = emptyRuntime.filePath(QStringLiteral("client.conf"));
        if (!clientConf.isEmpty()) {
            QFile f(conf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(clientConf);
        }
        server.replace(QStringLiteral("<own>"), m_socket).replace(QStringLiteral("<stale>"), stale);
        testing::ScopedEnv address("PULSE_SERVER", server == QLatin1String("<unset>") ? std::optional<QByteArray>()
                                                                            : QFile::encodeName(server));
        testing::ScopedEnv runtime("XDG_RUNTIME_DIR",
                          QFile::encodeName(runtimeHasServer ? m_env.value(QStringLiteral("XDG_RUNTIME_DIR"))
                                                             : emptyRuntime.path()));
        testing::ScopedEnv pulseRuntime("PULSE_RUNTIME_PATH", std::nullopt);
        testing::ScopedEnv config("PULSE_CLIENTCONFIG", QFile::encodeName(conf));
        QCOMPARE(isSoundServerReachable(), reachable);

        SoundServerWatch watch;
        QSignalSpy changed(&watch, &SoundServerWatch::reachableChanged);
        watch.check();
        QVERIFY(watch.isAsking());
        QTRY_VERIFY_WITH_TIMEOUT(!watch.isAsking(), 5000);
        // Starts reachable: only an unreachable server is told.
        QCOMPARE(changed.size(), reachable ? 0 : 1);
        if (!reachable)
            QCOMPARE(changed.first().first().toBool(), false);
        QCOMPARE(watch.isReachable(), reachable);
    }

private:
    // Starts recording the null sink's monitor into a new file; its path, or empty if the
    // recorder did not connect.
    QString startRecording(OwnedProcess &parec)
    {
        const QString recording = m_dir.filePath(QStringLiteral("rec%1.wav").arg(++m_recordings));
        parec.process.setProcessEnvironment(m_env);
        parec.process.start(QStringLiteral("parec"),
                            {QStringLiteral("-d"), QStringLiteral("null.monitor"),
                             // Small fragments: parec's default of two seconds would
                             // hold back the end of the sound when it is stopped.
                             QStringLiteral("--latency-msec=50"),
                             QStringLiteral("--file-format=wav"), recording});
        if (!parec.process.waitForStarted(5000))
            return {};
        // Wait until the recording stream is connected, so the start is not lost.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto out = run(QStringLiteral("pactl"),
                                 {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")}, m_env);
            if (out && !out->trimmed().isEmpty())
                return recording;
            parec.process.waitForFinished(50);
        }
        return {};
    }

    struct Recorded
    {
        double rms = -1, seconds = -1, frequency = -1;
    };

    // Loudness, length and pitch of the first channel of a recording.
    Recorded recorded(const QString &recording) const
    {
        // One channel: sox's rough frequency reads interleaved stereo as half the pitch.
        const auto stat = run(QStringLiteral("sox"), {recording, QStringLiteral("-n"), QStringLiteral("remix"), QStringLiteral("1"), QStringLiteral("stat")}, m_env, true);
        if (!stat)
            return {};
        return {statValue(*stat, QStringLiteral("RMS     amplitude")),
                statValue(*stat, QStringLiteral("Length (seconds)")),
                statValue(*stat, QStringLiteral("Rough   frequency"))};
    }

    // True while a stream of this process plays on the server.
    bool streamPlaying() const
    {
        const auto out = run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}, m_env);
        return out && !out->trimmed().isEmpty();
    }

    QTemporaryDir m_dir;
    int m_recordings = 0;
    QString m_socket;
    QString m_tone;
    QProcessEnvironment m_env;
    OwnedProcess m_server;
};

QTEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
