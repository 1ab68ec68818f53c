// How closely a play follows its sound, measured on a PulseAudio null sink through its
// monitor: from the call to the first sample played, from the last sample played to the
// return of the call, and the silence between two repetitions (in one call with a count
// of 2, and in two calls one after the other). Medians over the runs, in milliseconds.
//
// Needs a sound server with a null sink named "null" (PULSE_SERVER); app/bench/sound_bench.sh
// starts one of its own.
//
//   belvane_soundlatency [--runs N] [--verbose]

#include "monitorrecorder.h"
#include "sound/pulseaudiooutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using namespace belvane;
using namespace belvane::bench;

namespace {

constexpr double ToneSeconds = 0.5;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--verbose"))
            verbose = true;
    }
    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    if (!writeTone(tone, ToneSeconds)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(tone));
        return 1;
    }
    Recorder recorder;
    if (!recorder.start()) {
        std::fprintf(stderr, "cannot record null.monitor: is PULSE_SERVER a server with a null sink?\n");
        return 1;
    }
    // Until the sink has played the silence it rendered ahead before the recording
    // lowered its latency.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));

    std::atomic<bool> abort{false};
    std::vector<double> start, end, gapOneCall, gapTwoCalls, endTwoCalls;
    auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
    for (int run = 0; run < runs; ++run) {
        // One play.
        double called = ms(Clock::now());
        bool ok = playWaveFileBlocking(tone, abort);
        double returned = ms(Clock::now());
        settle();
        Sound s = analyse(recorder.between(called - 5, returned + 300));
        if (!ok || s.first < 0) {
            std::fprintf(stderr, "run %d: the play was not heard\n", run);
            return 1;
        }
        start.push_back(s.first - called);
        end.push_back(returned - s.last);
        if (verbose)
            std::printf("play: called %.1f, first %.1f, last %.1f (%.1f ms of sound), returned %.1f\n",
                        called, s.first, s.last, s.last - s.first, returned);

        // Two repetitions in one call.
        called = ms(Clock::now());
        ok = playWaveFileBlocking(tone, 2, abort);
        returned = ms(Clock::now());
        settle();
        s = analyse(recorder.between(called - 5, returned + 300));
        if (!ok || s.first < 0)
            return 1;
        gapOneCall.push_back(s.longestGap);
        if (verbose)
            std::printf("count 2: %.1f ms of sound, longest gap %.1f\n", s.last - s.first, s.longestGap);

        // Two calls one after the other.
        called = ms(Clock::now());
        ok = playWaveFileBlocking(tone, abort) && playWaveFileBlocking(tone, abort);
        returned = ms(Clock::now());
        settle();
        s = analyse(recorder.between(called - 5, returned + 300));
        if (!ok || s.first < 0)
            return 1;
        gapTwoCalls.push_back(s.longestGap);
        if (verbose)
            std::printf("two calls: %.1f ms of sound, longest gap %.1f\n", s.last - s.first, s.longestGap);
    }
    if (recorder.overflows() > 0) {
        std::fprintf(stderr, "the recording lost samples; its times are not to be trusted\n");
        return 1;
    }
    std::printf("Sound on the PulseAudio null sink, %.1f s tone, medians of %d:\n", ToneSeconds, runs);
    printMedian("call to first sample played", start, verbose);
    printMedian("last sample played to the call's return", end, verbose);
    printMedian("gap between repetitions, one call with count 2", gapOneCall, verbose);
    printMedian("gap between repetitions, two calls", gapTwoCalls, verbose);
    return 0;
}
