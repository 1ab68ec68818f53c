#!/usr/bin/env bash
# Builds Belvane optimised (build/bench-mainwindow) and measures its start-up, memory and
# idle cost against a minimal Qt 6 reference clock under Xvfb with the trayer tray host.
# Takes about three minutes with the defaults; arguments go to mainwindow_bench.py
# (--runs N start-ups per program, --idle S seconds of idle measurement).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/bench-mainwindow
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBELVANE_BENCH=OFF \
  -DBELVANE_E2E=OFF -DBELVANE_SANITIZE=OFF -DBELVANE_FUZZ=OFF >/dev/null
cmake --build "$build" -j2 --target Belvane >/dev/null
exec python3 app/bench/mainwindow_bench.py --belvane "$build/app/belvane" "$@"
