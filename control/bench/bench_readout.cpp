// One tick of the read-out against Qt's own seven-segment widget repainting the same time
// at the same pixel size. Both paint into offscreen images; run with QT_QPA_PLATFORM=offscreen.

#include "clocktick.h"
#include "pixelsurface.h"
#include "segmentrenderer.h"

#include "quartzel/clock.h"

#include <QApplication>
#include <QImage>
#include <QLCDNumber>
#include <QPainter>
#include <QPalette>

#include <benchmark/benchmark.h>

namespace {

struct NullEvents final : quartzel::TickEvents
{
    int raised = 0;
    void AlarmTriggered() override { ++raised; }
    void Hour() override { ++raised; }
    void HalfHour() override { ++raised; }
};

quartzel::TickProperties benchProperties()
{
    quartzel::TickProperties p;
    p.TimeFormat = quartzel::ecTwelveLeadZero;
    p.Style = quartzel::ecLong;
    p.Flash = quartzel::FlagTrue;
    p.AlarmEnabled = quartzel::FlagTrue;
    p.AlarmTime = QStringLiteral("07:30:00 AM");
    return p;
}

// The core tick alone: the read-out repainted, the three time texts formed and compared.
// The sampled time moves by a second per iteration so that every text changes.
void BM_QuartzelTick(benchmark::State &state)
{
    quartzel::PixelSurface surface;
    quartzel::SegmentRenderer renderer(surface);
    quartzel::ClockTick tick;
    const quartzel::TickProperties props = benchProperties();
    const QPalette palette;
    NullEvents events;
    QTime t(12, 34, 56);
    for (auto _ : state) {
        tick.Tick(t, props, renderer, palette, events);
        t = t.addSecs(1);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    benchmark::DoNotOptimize(events.raised);
}
BENCHMARK(BM_QuartzelTick);

// What the control's timer does: sample the clock through the seam, then tick.
void BM_QuartzelTickWithClockSample(benchmark::State &state)
{
    quartzel::PixelSurface surface;
    quartzel::SegmentRenderer renderer(surface);
    quartzel::ClockTick tick;
    const quartzel::TickProperties props = benchProperties();
    const QPalette palette;
    NullEvents events;
    for (auto _ : state) {
        tick.Tick(quartzel::currentDateTime().time(), props, renderer, palette, events);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_QuartzelTickWithClockSample);

// The tick plus copying the surface onto another image, as a paint event would.
void BM_QuartzelTickAndBlit(benchmark::State &state)
{
    quartzel::PixelSurface surface;
    quartzel::SegmentRenderer renderer(surface);
    quartzel::ClockTick tick;
    const quartzel::TickProperties props = benchProperties();
    const QPalette palette;
    NullEvents events;
    QImage target(surface.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        tick.Tick(quartzel::currentDateTime().time(), props, renderer, palette, events);
        QPainter painter(&target);
        painter.drawImage(0, 0, surface.image());
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_QuartzelTickAndBlit);

// Qt's seven-segment widget, eight digits, "12:34:56", 98x17 pixels, rendered offscreen,
// in each segment style (0 Outline, 1 Filled, 2 Flat); the widget's default is Filled.
void BM_QLCDNumberRepaint(benchmark::State &state)
{
    QLCDNumber lcd(8);
    lcd.setSegmentStyle(static_cast<QLCDNumber::SegmentStyle>(state.range(0)));
    lcd.display(QStringLiteral("12:34:56"));
    lcd.resize(quartzel::PixelSurface::LongStyleSize);
    QImage target(lcd.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        lcd.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_QLCDNumberRepaint)->ArgName("style")->DenseRange(0, 2);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
