#!/usr/bin/env bash
# Builds Belvane optimised (build/bench-mainwindow), installs the peers it is measured
# against (Debian's alarm-clock-applet and gnome-clocks) and the desktop the measurement
# runs in, then measures start-up, memory and the cost of running shown and hidden in the
# tray, Belvane and the peers in turn. Takes about ten minutes with the defaults;
# arguments go to mainwindow_bench.py (--runs N start-ups per program, --idle S seconds
# of each span, --rounds R).
set -euo pipefail
cd "$(dirname "$0")/../.."
# Only for the benchmark: the peers, the desktop's window manager, notification server and
# sound server, the window tool that minimises, and perf for the counts of all threads.
bench_packages=(alarm-clock-applet gnome-clocks openbox trayer dunst pulseaudio pulseaudio-utils
                xvfb dbus xdotool linux-perf)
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
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBELVANE_BENCH=OFF \
  -DBELVANE_E2E=OFF -DBELVANE_SANITIZE=OFF -DBELVANE_FUZZ=OFF >/dev/null
cmake --build "$build" -j2 --target Belvane >/dev/null
exec python3 app/bench/mainwindow_bench.py --belvane "$build/app/belvane" "$@"
