#!/usr/bin/env bash
# The test command (CI runs exactly this through .ci/run): installs what is needed, then
# builds and runs every test of two builds:
#   1. gcc, RelWithDebInfo, configured for /usr as the Debian packages are: every test,
#      the package tests included (they build, install and purge the packages);
#   2. clang under AddressSanitizer + UndefinedBehaviorSanitizer (LeakSanitizer included),
#      with the libFuzzer targets: every test but the package tests (those test packaging,
#      which the first build did), each fuzz target for BELVANE_FUZZ_SECONDS seconds.
# Both builds are built first; then their tests run side by side, each ctest running as
# many tests at a time as there are CPUs (most of a test's time is spent waiting on a
# desktop or a bus, not computing). cmake/BelvaneBuild.cmake says how tests that share
# something are kept apart. The one test that changes the machine itself, installing and
# purging the Debian packages, runs last with nothing beside it. The test programs' own code
# is built without optimisation; the code under test is built as the build type says.
# Benchmarks are not built (scripts/bench.sh builds them); the long checks are
# scripts/fuzz-long.sh and scripts/rss-week.sh.
#
# Environment: TEST_JOBS (default: the number of CPUs) sets the build parallelism and each
# ctest's. Where ccache is installed it caches the compiles (CCACHE_DIR, default
# ~/.cache/ccache); a fresh clone elsewhere hits the same entries.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=${TEST_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1
# lld links the tests' many programs in a third of the time the default linker takes.
configure=(-G Ninja -DBELVANE_BENCH=OFF -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
  -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld)
if command -v ccache >/dev/null; then
  configure+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi

echo "== release build (gcc) =="
cmake -S . -B build/release "${configure[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build/release -j "$jobs"

echo "== sanitizer build (clang, ASan + UBSan + LSan, fuzz targets) =="
# Line tables only: enough for the sanitizers' reports.
CC=clang CXX=clang++ cmake -S . -B build/asan "${configure[@]}" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DBELVANE_SANITIZE=ON -DBELVANE_FUZZ=ON
cmake --build build/asan -j "$jobs"

# tests BUILD ARGS...: one build's ctest, each line of its output marked with the build.
tests() {
  local build=$1
  shift
  ctest --test-dir "build/$build" -j "$jobs" "$@" 2>&1 | sed -u "s/^/[$build] /"
}

echo "== tests of both builds, side by side =="
tests release --timeout 600 -E '^package_debian$' &
release=$!
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  tests asan --timeout 900 -LE package &
asan=$!
status=0
wait "$release" || status=1
wait "$asan" || status=1
[ "$status" -eq 0 ] || { echo "== tests failed (see the marked lines above) =="; exit 1; }

echo "== the Debian packages installed and purged, with nothing beside them =="
# Its packages were built by package_debian_build above.
ctest --test-dir build/release --timeout 900 -R '^package_debian$' -FS debian_packages
