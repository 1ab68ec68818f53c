#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test twice: a normal build with gcc,
# then a clang build under AddressSanitizer + UndefinedBehaviorSanitizer (LeakSanitizer
# included) that also builds the libFuzzer targets and runs each for a bounded number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1

echo "== release build (gcc) =="
# Configured for /usr, as the Debian packages are, so that the package tests build them.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build/release
ctest --test-dir build/release --timeout 600

echo "== sanitizer build (clang, ASan + UBSan + LSan, fuzz targets) =="
CC=clang CXX=clang++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DBELVANE_SANITIZE=ON -DBELVANE_FUZZ=ON -DBELVANE_BENCH=OFF
cmake --build build/asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --timeout 900
