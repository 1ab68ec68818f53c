// Start-up and "Save Settings" cost of the settings store: the nineteen keys read from
// and written to a real store file in a temporary folder. Run:
//   <build>/app/bench/bench_settings
#include "settings/alarmsettings.h"
#include "settings/settingsstore.h"
#include "settingstestsupport.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace belvane;
using namespace belvane::testing;

namespace {

AlarmSettings typicalSettings()
{
    AlarmSettings s = defaultAlarmSettings();
    s.AlarmHour = 6;
    s.AlarmMinute = 45;
    s.AlarmMessage = QStringLiteral("Good morning %N, it is %T on %D");
    s.HourSound = QStringLiteral("/usr/share/sounds/hour.wav");
    s.HalfHourSound = QStringLiteral("/usr/share/sounds/half.wav");
    return s;
}

AlarmSettings Settings;
quartzel::Flag SettingsChanged = quartzel::FlagFalse;

void BM_LoadSettings(benchmark::State &state)
{
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    Settings = typicalSettings();
    if (!SaveSettings(Settings, SettingsChanged)) {
        state.SkipWithError("store not writable");
        return;
    }
    for (auto _ : state) {
        LoadSettings(Settings, SettingsChanged);
        benchmark::DoNotOptimize(Settings.AlarmHour);
    }
}
BENCHMARK(BM_LoadSettings);

// Each save replaces the file and syncs it to disk, so the figure depends on the disk.
void BM_SaveSettings(benchmark::State &state)
{
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    Settings = typicalSettings();
    qint16 minute = 0;
    for (auto _ : state) {
        // A changed value each time, so every save really writes.
        Settings.AlarmMinute = minute;
        minute = static_cast<qint16>((minute + 1) % 60);
        if (!SaveSettings(Settings, SettingsChanged)) {
            state.SkipWithError("store not writable");
            return;
        }
    }
}
BENCHMARK(BM_SaveSettings);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
