#!/usr/bin/env bash
# Builds the sound latency benchmark optimised (build/bench-sound) and runs it against a
# PulseAudio server of its own with a null sink, stopped again at the end. Arguments go to
# the benchmark (--runs N, --verbose). SOUND_BENCH_EXE runs an already built benchmark
# instead.
#
#   bash app/bench/sound_bench.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=${SOUND_BENCH_EXE:-}
if [ -z "$exe" ]; then
  build=build/bench-sound
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBELVANE_BENCH=ON \
    -DBELVANE_E2E=OFF -DBELVANE_SANITIZE=OFF -DBELVANE_FUZZ=OFF >/dev/null
  cmake --build "$build" -j2 --target belvane_soundlatency >/dev/null
  exe=$build/app/bench/belvane_soundlatency
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/belvane-sound.XXXXXX")
chmod 700 "$runtime"
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime HOME=$runtime PULSE_SERVER=unix:$runtime/pulse/native
unset DBUS_SESSION_BUS_ADDRESS
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr --log-level=error \
  -L module-null-sink -L module-native-protocol-unix &
server_pid=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null
"$exe" "$@"
