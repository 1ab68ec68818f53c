#!/usr/bin/env bash
# The test command (CI runs exactly this through .ci/run): installs what is needed, then
# builds and runs every test in two passes:
#   1. gcc, RelWithDebInfo, configured for /usr as the Debian packages are: every test,
#      the package tests included (they build, install and purge the packages);
#   2. clang under AddressSanitizer + UndefinedBehaviorSanitizer (LeakSanitizer included),
#      with the libFuzzer targets: every test but the package tests (those test packaging,
#      which the first pass did), each fuzz target for BELVANE_FUZZ_SECONDS seconds.
# Tests run in parallel, as many at a time as there are CPUs (cmake/BelvaneBuild.cmake says
# how tests that share something are kept apart). The test programs' own code is built
# without optimisation; the code under test is built as the build type says. Benchmarks
# are not built (scripts/bench.sh builds them); the long checks are scripts/fuzz-long.sh
# and scripts/rss-week.sh.
#
# Environment: TEST_JOBS (default: the number of CPUs) sets the build and test parallelism.
# Where ccache is installed it caches the compiles (CCACHE_DIR, default ~/.cache/ccache); a
# fresh clone elsewhere hits the same entries.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=${TEST_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1
cache=()
if command -v ccache >/dev/null; then
  cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi

echo "== release build (gcc) =="
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DBELVANE_BENCH=OFF "${cache[@]}"
cmake --build build/release -j "$jobs"
ctest --test-dir build/release -j "$jobs" --timeout 600

echo "== sanitizer build (clang, ASan + UBSan + LSan, fuzz targets) =="
# Line tables only: enough for the sanitizers' reports.
CC=clang CXX=clang++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DBELVANE_SANITIZE=ON -DBELVANE_FUZZ=ON -DBELVANE_BENCH=OFF "${cache[@]}"
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan -j "$jobs" --timeout 900 -LE package
