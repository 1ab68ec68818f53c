#!/usr/bin/env bash
# Builds Belvane and its alarm-path benchmark optimised (build/bench-mainwindow), installs
# the peers it is measured against (Debian's alarm-clock-applet and gnome-clocks) and perf
# where missing, then measures start-up, memory and the cost of running shown and hidden,
# Belvane and the peers in turn, each on a desktop of the end-to-end tests' kind (whose
# packages scripts/install-deps.sh installs). Takes about twenty minutes with the
# defaults; arguments go to mainwindow_bench.py (--runs N start-ups per program, --idle S
# seconds of each span, --rounds R). perf's scheduler tracepoint needs root (or
# kernel.perf_event_paranoid at -1).
set -euo pipefail
cd "$(dirname "$0")/../.."
# Only for the benchmark, never for the tests: the peers, and perf for the counts of all
# threads.
bench_packages=(alarm-clock-applet gnome-clocks linux-perf)
missing=()
for p in "${bench_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
build=build/bench-mainwindow
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBELVANE_BENCH=ON \
  -DBELVANE_E2E=OFF -DBELVANE_SANITIZE=OFF -DBELVANE_FUZZ=OFF >/dev/null
cmake --build "$build" -j2 --target Belvane belvane_alarmlatency >/dev/null
exec python3 app/bench/mainwindow_bench.py --belvane "$build/app/belvane" --alarm-build "$build" "$@"
