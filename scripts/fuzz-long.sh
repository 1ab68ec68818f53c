#!/usr/bin/env bash
# Long fuzzing run: builds every libFuzzer target of the project (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer, LeakSanitizer) and runs each one for the given number of
# seconds, one after the other, then prints the executions reached and the crashes found
# per target. The targets live in app/fuzz and control/fuzz, one folder per library.
#
#   bash scripts/fuzz-long.sh [seconds per target, default 600]
#   FUZZ_RUNS=10000000 bash scripts/fuzz-long.sh 7200    # 10^7 executions each, 2 h at most
#
# Environment:
#   FUZZ_RUNS        stop each target after this many executions (the seconds stay an
#                    upper bound)
#   FUZZ_BUILD_DIR   build folder (default build/fuzz); an existing clang build configured
#                    with BELVANE_FUZZ=ON can be reused
#   FUZZ_TARGETS     space-separated subset of targets (default: every target labelled fuzz)
#   FUZZ_JOBS        build parallelism (default 2)
#
# The corpus each target grows goes to <build>/fuzz-long/<target>/corpus; the checked-in
# seed corpus (corpus/<target> beside the target's CMakeLists) is read, never
# written. A crashing or leaking input is kept as <build>/fuzz-long/<target>/crash-* (or
# leak-*, timeout-*, oom-*); copy it into the target's seed corpus once the bug is fixed, so
# the bounded CI run keeps checking it. The exit status is non-zero when any target found one.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
build=${FUZZ_BUILD_DIR:-build/fuzz}
jobs=${FUZZ_JOBS:-2}

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBELVANE_SANITIZE=ON -DBELVANE_FUZZ=ON -DBELVANE_BENCH=OFF >/dev/null || exit 1
fi
grep -q '^BELVANE_FUZZ:BOOL=ON' "$build/CMakeCache.txt" \
  || { echo "$build is not configured with BELVANE_FUZZ=ON" >&2; exit 1; }

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -ra targets <<<"$FUZZ_TARGETS"
else
  mapfile -t targets < <(ctest --test-dir "$build" -L fuzz -N | sed -n 's/^ *Test *#[0-9]*: *//p')
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets found in $build" >&2; exit 1; }

cmake --build "$build" -j "$jobs" --target "${targets[@]}" || exit 1

seed_corpus() {
  find control app -type d -path "*/corpus/$1" 2>/dev/null | head -1
}

results=()
status=0
for t in "${targets[@]}"; do
  out=$build/fuzz-long/$t
  mkdir -p "$out/corpus"
  bin=$(find "$build" -type f -executable -name "$t" | head -1)
  seeds=$(seed_corpus "$t")
  echo "== $t: ${seconds}s${FUZZ_RUNS:+ or $FUZZ_RUNS runs} (seeds: ${seeds:-none}) =="
  # A smaller quarantine than the default 256 MB keeps freed memory warm, which gives
  # about twice the executions here; a use after free is still caught within the last
  # 16 MB freed, far more than one input of at most 512 bytes ever allocates.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:quarantine_size_mb=16 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$bin" -max_total_time="$seconds" ${FUZZ_RUNS:+-runs="$FUZZ_RUNS"} -max_len=512 \
    -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$out/" "$out/corpus" ${seeds:+"$seeds"} >"$out/log.txt" 2>&1
  rc=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log.txt" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/log.txt" | tail -1)
  corpus=$(find "$out/corpus" -type f | wc -l)
  found=$(find "$out" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  if [ "$rc" -ne 0 ] || [ "$found" -gt 0 ]; then
    status=1
    grep -m3 -E 'ERROR|SUMMARY|runtime error' "$out/log.txt" || true
  fi
  results+=("$(printf '%-24s %14s %10s %8s %8s %4s' "$t" "${execs:-?}" "${rate:-?}" "$corpus" "$found" "$rc")")
done

echo
printf '%-24s %14s %10s %8s %8s %4s\n' target executions exec/s corpus findings exit
for r in "${results[@]}"; do echo "$r"; done
echo "logs and findings: $build/fuzz-long/<target>/"
exit $status
