#!/usr/bin/env bash
# Benchmarks: builds the project's Google Benchmark executables in an optimised build and
# runs each of them offscreen, five repetitions, printing mean, median and spread.
#
#   bash scripts/bench.sh [extra Google Benchmark flags]
#
# Environment:
#   BENCH_BUILD_DIR   build folder (default build/bench)
#   BENCH_JOBS        build parallelism (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BENCH_BUILD_DIR:-build/bench}
jobs=${BENCH_JOBS:-2}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBELVANE_BENCH=ON \
  -DBELVANE_SANITIZE=OFF -DBELVANE_FUZZ=OFF >/dev/null
mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\(bench_[A-Za-z0-9_]*\): .*/\1/p' | grep -v '_autogen' | sort -u)
if [ "${#targets[@]}" -eq 0 ]; then
  echo "no benchmark targets in $build" >&2
  exit 1
fi
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

for t in "${targets[@]}"; do
  exe=$(find "$build" -type f -name "$t" -perm -u+x | head -n1)
  echo "== $t"
  QT_QPA_PLATFORM=offscreen "$exe" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true "$@"
done
