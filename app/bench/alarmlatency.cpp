// The alarm path of the real program, timed on a PulseAudio null sink and an X server:
// the program is started with an alarm a few seconds ahead on the wall clock (every day,
// a 0.5 s tone as its sound, repeated --repeat times), and the bench records the null
// sink's monitor and listens for the X server's map events. Per run: from the start of
// the alarm second to the first sample played, from the last sample played to the
// "Alarm Message" window mapped, and the longest silence between the repetitions.
// The first is split at the program's AlarmWentOff signal on the session bus, sent from
// the tick that found the alarm just before the sound is asked for: the wait for that
// tick, then the sound's start. Medians over the runs, in milliseconds.
//
// Needs DISPLAY, DBUS_SESSION_BUS_ADDRESS, PULSE_SERVER (with a null sink named "null")
// and a private XDG_CONFIG_HOME, where it writes the program's settings store; TZ should
// be UTC.
// app/bench/alarm_bench.sh sets all of that up.
//
//   belvane_alarmlatency [--runs N] [--repeat R] [--verbose] <belvane executable>

#include "mapevents.h"
#include "monitorrecorder.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

using namespace belvane::bench;

namespace {

constexpr double ToneSeconds = 0.5;
// Time for the program to start and show its main window before the alarm second.
constexpr int LeadSeconds = 4;

double wallMs()
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The settings store the program reads at start: the alarm at the given second, every
// day, the tone as its sound.
bool writeStore(const QDateTime &alarm, int repeat, const QString &sound)
{
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/belvane");
    if (!QDir().mkpath(folder))
        return false;
    QByteArray text = "[Settings]\n";
    auto put = [&](const char *key, const QByteArray &value) { text += QByteArray(key) + '=' + value + '\n'; };
    put("Alarm%20Hour", QByteArray::number(alarm.time().hour()));
    put("Alarm%20Minute", QByteArray::number(alarm.time().minute()));
    put("Alarm%20Second", QByteArray::number(alarm.time().second()));
    put("Alarm%20Enabled", "-1");
    put("Alarm%20Silent", "0");
    put("Alarm%20Repeat", QByteArray::number(repeat));
    put("Alarm%20Sound", QFile::encodeName(sound));
    for (const char *day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
        put((QByteArray("Alarm%20") + day).constData(), "-1");
    QFile f(folder + QStringLiteral("/belvane.conf"));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Stamps the program's AlarmWentOff signals as they arrive, on a thread of its own so
// that the stamp waits neither for the bench's X loop nor for anything else.
class SignalStamps : public QObject
{
    Q_OBJECT

public:
    std::vector<double> since(double from)
    {
        std::lock_guard lock(m_mutex);
        std::vector<double> out;
        for (double t : m_stamps)
            if (t >= from)
                out.push_back(t);
        return out;
    }

public Q_SLOTS:
    void wentOff()
    {
        const double now = ms(Clock::now());
        std::lock_guard lock(m_mutex);
        m_stamps.push_back(now);
    }

private:
    std::mutex m_mutex;
    std::vector<double> m_stamps;
};

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(20'000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication qapp(argc, argv);
    int runs = 5;
    int repeat = 2;
    bool verbose = false;
    const char *exe = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--repeat") && i + 1 < argc)
            repeat = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--verbose"))
            verbose = true;
        else
            exe = argv[i];
    }
    if (!exe) {
        std::fprintf(stderr, "usage: belvane_alarmlatency [--runs N] [--repeat R] [--verbose] <belvane>\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    if (!writeTone(tone, ToneSeconds))
        return 1;

    xcb_connection_t *x = watchTopLevelMaps();
    if (!x)
        return 1;

    Recorder recorder;
    if (!recorder.start()) {
        std::fprintf(stderr, "cannot record null.monitor: is PULSE_SERVER a server with a null sink?\n");
        return 1;
    }
    QThread busThread;
    SignalStamps stamps;
    stamps.moveToThread(&busThread);
    busThread.start();
    const auto stopBusThread = qScopeGuard([&] {
        busThread.quit();
        busThread.wait();
    });
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.connect(QString(), QStringLiteral("/org/belvane/Belvane"), QStringLiteral("org.belvane.Belvane"),
                     QStringLiteral("AlarmWentOff"), &stamps, SLOT(wentOff()))) {
        std::fprintf(stderr, "cannot listen on the session bus\n");
        return 1;
    }
    // A bus connection delivers nothing until the main thread's event loop has run once.
    QCoreApplication::processEvents();

    // The steady clock's reading of a wall-clock moment.
    const double steadyMinusWall = ms(Clock::now()) - wallMs();

    std::vector<double> start, tick, sound, window, gap;
    for (int run = 0; run < runs; ++run) {
        // The next whole second far enough ahead, in the program's time zone.
        const qint64 alarmMs = (qint64(wallMs()) / 1000 + 1 + LeadSeconds) * 1000;
        const QDateTime alarm = QDateTime::fromMSecsSinceEpoch(alarmMs);
        if (!writeStore(alarm, repeat, tone)) {
            std::fprintf(stderr, "cannot write the settings store\n");
            return 1;
        }
        const pid_t app = fork();
        if (app == 0) {
            execl(exe, exe, static_cast<char *>(nullptr));
            _exit(127);
        }

        // Until the alarm window is mapped, or long after it should have been.
        const double giveUp = ms(Clock::now()) + (LeadSeconds + 10 + repeat * ToneSeconds) * 1000;
        double mapped = -1;
        const int fd = xcb_get_file_descriptor(x);
        while (mapped < 0 && ms(Clock::now()) < giveUp) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 100);
            while (xcb_generic_event_t *ev = xcb_poll_for_event(x)) {
                const double now = ms(Clock::now());
                if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(ev);
                    if (windowName(x, map->window) == "Alarm Message" && mapped < 0)
                        mapped = now;
                }
                std::free(ev);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop(app);
        if (mapped < 0) {
            std::fprintf(stderr, "run %d: no alarm window\n", run);
            return 1;
        }
        const double second = double(alarmMs) + steadyMinusWall;
        const Sound s = analyse(recorder.between(second - 1000, mapped));
        if (s.first < 0) {
            std::fprintf(stderr, "run %d: the alarm was not heard\n", run);
            return 1;
        }
        const std::vector<double> signalled = stamps.since(second - 1000);
        if (signalled.size() != 1) {
            std::fprintf(stderr, "run %d: %zu AlarmWentOff signals, not one\n", run, signalled.size());
            return 1;
        }
        start.push_back(s.first - second);
        tick.push_back(signalled.front() - second);
        sound.push_back(s.first - signalled.front());
        window.push_back(mapped - s.last);
        gap.push_back(s.longestGap);
        if (verbose)
            std::printf("run %d: alarm %s, signal %+.1f, first sample %+.1f, %.1f ms of sound, "
                        "window %+.1f after the last, gap %.1f\n",
                        run, qPrintable(alarm.toString(Qt::ISODateWithMs)), signalled.front() - second,
                        s.first - second, s.last - s.first, mapped - s.last, s.longestGap);
    }
    if (recorder.overflows() > 0) {
        std::fprintf(stderr, "the recording lost samples; its times are not to be trusted\n");
        return 1;
    }
    xcb_disconnect(x);
    std::printf("Alarm path of the program on the PulseAudio null sink, %.1f s sound x %d, medians of %d:\n",
                ToneSeconds, repeat, runs);
    printMedian("alarm second to the first sample played", start, verbose, "(goal <= 50)");
    printMedian("  of it: alarm second to the AlarmWentOff signal", tick, verbose, "(the tick)");
    printMedian("  of it: AlarmWentOff signal to the first sample", sound, verbose, "(the sound's start)");
    printMedian("last sample played to the alarm window mapped", window, verbose, "(goal <= 100)");
    printMedian("gap between repetitions", gap, verbose, "(goal <= 50)");
    return 0;
}

#include "alarmlatency.moc"
