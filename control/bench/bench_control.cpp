// The control as hosts use it: a paint request, showing the read-out at device pixel
// ratios 1 and 2, and loading the program's stored property set. Run offscreen:
//   QT_QPA_PLATFORM=offscreen <build>/control/bench/bench_control

#include "quartzel/clock.h"
#include "quartzel/propertybag.h"
#include "quartzel/quartzel.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// A stored property set in the bag's text form, one key = value per line, as the program keeps it.
const QByteArray StoredSet = "alarmcolor = 255\nalarmenabled = -1\nalarmtime = \"12:00:00 AM\"\nampmcolor = 255\n"
                             "backcolor = 0\ndigitalbackcolor = 16711680\ntimeformat = 0\nenabled = -1\n"
                             "enabledonlyruntime = -1\nflash = -1\nforecolor = 255\nmouseicon = \n"
                             "mousepointer = 0\nstyle = 1\n";

void BM_ControlPaintRequest(benchmark::State &state)
{
    // A fixed clock moved by hand, so each iteration paints a known time; the guard keeps the
    // control on it for the whole benchmark.
    quartzel::ManualClock clock(QDateTime(QDate(2026, 3, 2), QTime(13, 5, 9)));
    quartzel::ScopedClockSource guard(&clock);
    quartzel::Quartzel q;
    q.setStyle(1);
    q.setTimeFormat(0);
    q.setEnabled(quartzel::FlagTrue);
    for (auto _ : state) {
        q.Paint();
        // Half a second per iteration: the shown second changes every second paint.
        clock.advanceMs(500);
    }
}
BENCHMARK(BM_ControlPaintRequest);

void BM_ControlShowAtRatio(benchmark::State &state)
{
    const int ratio = int(state.range(0));
    quartzel::Quartzel q;
    q.setStyle(1);
    q.setEnabled(quartzel::FlagTrue);
    // The image is ratio times the read-out's 98x17 pixels, with the ratio set, so the control
    // draws at its logical size in device pixels.
    QImage target(98 * ratio, 17 * ratio, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    // One render before the loop keeps first-use setup out of the timed iterations.
    q.render(&target);
    for (auto _ : state) {
        q.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ControlShowAtRatio)->ArgName("ratio")->Arg(1)->Arg(2);

void BM_LoadProgramStoredSet(benchmark::State &state)
{
    quartzel::Quartzel q;
    for (auto _ : state) {
        // A fresh bag each iteration, so parsing the text is timed together with reading the
        // properties.
        quartzel::FilePropertyBag bag;
        bag.parse(StoredSet);
        q.ReadProperties(bag);
    }
}
BENCHMARK(BM_LoadProgramStoredSet);

} // namespace

int main(int argc, char **argv)
{
    // A QApplication must exist before any widget is made in the benchmarks.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
