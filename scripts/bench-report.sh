#!/usr/bin/env bash
# Runs every benchmark of the project and prints one table with the ratios:
#   - the control's tick against Qt's QLCDNumber repainting the same time
#     (control/bench/bench_readout), and the control's own paint and load figures
#     (control/bench/bench_control);
#   - loading and saving the settings (app/bench/bench_settings);
#   - start-up, memory, and the CPU and wake-ups of the real program shown and with its
#     window out of sight, against the peer alarm clocks Debian installs, under Xvfb
#     (app/bench/mainwindow_bench.sh);
#   - how closely a play follows its sound on a PulseAudio null sink
#     (app/bench/sound_bench.sh), and the real program's alarm path there under Xvfb
#     (app/bench/alarm_bench.sh).
# Ends with the machine it ran on. Takes about half an hour.
#
#   bash scripts/bench-report.sh
#
# Environment: BENCH_BUILD_DIR (default build/bench), BENCH_JOBS (default 2),
# BENCH_SKIP_MAINWINDOW=1 to leave out the Xvfb comparison, BENCH_SKIP_SOUND=1 to leave
# out the sound server (both sound benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BENCH_BUILD_DIR:-build/bench}
jobs=${BENCH_JOBS:-2}
out=$(mktemp -d "${TMPDIR:-/tmp}/belvane-bench.XXXXXX")
trap 'rm -rf "$out"' EXIT

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBELVANE_BENCH=ON \
  -DBELVANE_SANITIZE=OFF -DBELVANE_FUZZ=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target bench_readout bench_control bench_settings \
  belvane_soundlatency >/dev/null

for b in bench_readout bench_control bench_settings; do
  exe=$(find "$build" -type f -name "$b" -perm -u+x | head -n1)
  echo "running $b ..." >&2
  QT_QPA_PLATFORM=offscreen "$exe" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$out/$b.json" 2>"$out/$b.err" || { cat "$out/$b.err" >&2; exit 1; }
done

if [ "${BENCH_SKIP_MAINWINDOW:-0}" != 1 ]; then
  echo "running app/bench/mainwindow_bench.sh (Xvfb, about twenty-five minutes) ..." >&2
  bash app/bench/mainwindow_bench.sh >"$out/mainwindow.txt" 2>"$out/mainwindow.err" || true
fi

if [ "${BENCH_SKIP_SOUND:-0}" != 1 ]; then
  echo "running app/bench/sound_bench.sh (PulseAudio null sink, about a minute) ..." >&2
  SOUND_BENCH_EXE=$(find "$build" -type f -name belvane_soundlatency -perm -u+x | head -n1) \
    bash app/bench/sound_bench.sh >"$out/sound.txt" 2>"$out/sound.err" || true
  echo "running app/bench/alarm_bench.sh (Xvfb and a null sink, about a minute) ..." >&2
  ALARM_BENCH_BUILD=$build bash app/bench/alarm_bench.sh >"$out/alarm.txt" 2>"$out/alarm.err" || true
fi

python3 - "$out" <<'EOF'
import json, os, sys

out = sys.argv[1]

def medians(name):
    with open(os.path.join(out, name + ".json")) as f:
        data = json.load(f)
    res = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") == "median":
            unit = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
            res[b["run_name"]] = b["cpu_time"] * unit
    return res

def fmt_ns(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.2f} us"
    return f"{ns:.0f} ns"

rows = []
def row(what, value, reference="", ratio=""):
    rows.append((what, value, reference, ratio))

readout = medians("bench_readout")
lcd = {k: v for k, v in readout.items() if k.startswith("BM_QLCDNumberRepaint")}
lcd_ref_name = min(lcd, key=lcd.get) if lcd else None
lcd_ref = lcd[lcd_ref_name] if lcd_ref_name else None
for name, ns in readout.items():
    if name.startswith("BM_QLCDNumberRepaint"):
        continue
    ratio = f"{ns / lcd_ref:.3f}" if lcd_ref else ""
    row(f"{name} (vs fastest QLCDNumber repaint)", fmt_ns(ns), fmt_ns(lcd_ref) if lcd_ref else "", ratio)
for name, ns in lcd.items():
    row(name, fmt_ns(ns))

for name, ns in medians("bench_control").items():
    # Against the half-second tick interval: the share of one tick period it takes.
    row(f"{name} (share of a 500 ms tick)", fmt_ns(ns), "500 ms", f"{ns / 5e8:.2e}")

for name, ns in medians("bench_settings").items():
    row(f"{name} (share of a 500 ms tick)", fmt_ns(ns), "500 ms", f"{ns / 5e8:.2e}")

width = max(len(r[0]) for r in rows)
print(f"{'benchmark':{width}}  {'median CPU':>12}  {'reference':>12}  {'ratio':>9}")
for r in rows:
    print(f"{r[0]:{width}}  {r[1]:>12}  {r[2]:>12}  {r[3]:>9}")

mw = os.path.join(out, "mainwindow.txt")
if os.path.exists(mw):
    print()
    print("Program against the peer alarm clocks (Xvfb, openbox, trayer, dunst, null sink):")
    with open(mw) as f:
        text = f.read().strip()
    print(text if text else "(mainwindow_bench.sh printed nothing; see its error output)")
    err = os.path.join(out, "mainwindow.err")
    if not text and os.path.exists(err):
        print(open(err).read()[-2000:])

for name, script in (("sound", "sound_bench.sh"), ("alarm", "alarm_bench.sh")):
    path = os.path.join(out, name + ".txt")
    if not os.path.exists(path):
        continue
    print()
    with open(path) as f:
        text = f.read().strip()
    print(text if text else f"({script} printed nothing; see its error output)")
    err = os.path.join(out, name + ".err")
    if not text and os.path.exists(err):
        print(open(err).read()[-2000:])
EOF

echo
echo "measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) CPUs, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
  "$(awk '/^MemTotal:/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo) memory"
