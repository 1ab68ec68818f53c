#!/usr/bin/env bash
# Builds the program and the alarm-path benchmark optimised (build/bench-sound) and runs
# it on a private Xvfb, session bus, notification server and PulseAudio null sink, all
# stopped again at the end. Arguments go to the benchmark (--runs N, --repeat R,
# --verbose). ALARM_BENCH_BUILD names an already configured build folder to use instead.
#
#   bash app/bench/alarm_bench.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${ALARM_BENCH_BUILD:-}
if [ -z "$build" ]; then
  build=build/bench-sound
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBELVANE_BENCH=ON \
    -DBELVANE_E2E=OFF -DBELVANE_SANITIZE=OFF -DBELVANE_FUZZ=OFF >/dev/null
fi
cmake --build "$build" -j2 --target Belvane belvane_alarmlatency >/dev/null

. app/tests/e2e/session.sh
start_private_folders
export PULSE_SERVER=unix:$tmp/xdg/pulse/native
start_xvfb
start_session_bus
# The notification server a desktop has: the program shows its alarm there too, and asked
# by name before one runs, the bus would start one that this script does not stop.
printf '[global]\n' >"$tmp/dunstrc"
dunst -config "$tmp/dunstrc" >"$tmp/dunst.log" 2>&1 &
pids+=($!)
wait_for 10 'gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner org.freedesktop.Notifications | grep -q true' ||
  fail "dunst did not start"
pulseaudio -n --daemonize=no --exit-idle-time=-1 -L module-null-sink \
  -L module-native-protocol-unix >"$tmp/pulseaudio.log" 2>&1 &
pids+=($!)
wait_for 10 'pactl info >/dev/null 2>&1' || fail "pulseaudio did not answer"
"$build/app/bench/belvane_alarmlatency" "$@" "$PWD/$build/app/belvane"
