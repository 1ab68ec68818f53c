#!/usr/bin/env bash
# The QML example as a Qt Quick developer runs it against an installed QuartzelControl
# module: built on its own (it needs Qt only; the QML engine, not CMake, finds the
# module), then started offscreen under libfaketime from 07:29:44 with its alarm at
# 07:29:59. It must load the module and print its alarm once.
# Usage: check-example.sh <work dir> <QML import dir, or "" for the system's> [cmake args...]
# With QUARTZEL_EXAMPLE_NO_FAKETIME=1 (a sanitizer build, where libfaketime does not get
# through its start) it only has to load the module and keep running for 3 s.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=${1:?usage: check-example.sh <work dir> <QML import dir> [cmake args...]}
import_dir=${2?usage: check-example.sh <work dir> <QML import dir> [cmake args...]}
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work"
cmake -S "$here/../examples/clock" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configuring the QML example failed"; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; fail "building the QML example failed"; }

env_args=(QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QML_DISABLE_DISK_CACHE=1)
if [ -n "$import_dir" ]; then env_args+=(QML_IMPORT_PATH="$import_dir"); fi
set +e
if [ "${QUARTZEL_EXAMPLE_NO_FAKETIME:-}" = 1 ]; then
  timeout -s INT 3 env "${env_args[@]}" "$work/build/quartzel-quick-example" >"$work/example.out" 2>&1
  rc=$?
  set -e
  [ "$rc" = 124 ] || { cat "$work/example.out" >&2; fail "the QML example ended with $rc"; }
  if grep -q 'module "QuartzelControl"' "$work/example.out"; then cat "$work/example.out" >&2; fail "the QML example did not load the module"; fi
  echo "ok   QML example loaded the module and ran for 3 s"
  exit 0
fi
# libfaketime preloaded into the example itself: the faketime command leaves a semaphore
# named by its PID behind when it is killed, which a later one with the same PID trips on.
libfaketime=$(dpkg -L libfaketime | grep -m1 '/libfaketime\.so\.1$') || fail "no libfaketime (Debian package libfaketime)"
# The alarm is 15 s ahead of the start, room for a slow start on a busy machine; the
# check waits for the alarm's line, not for a fixed time.
timeout -s INT 60 env FAKETIME="@2026-03-02 07:29:44" LD_PRELOAD="$libfaketime" "${env_args[@]}" \
  "$work/build/quartzel-quick-example" 7:29:59 \
  >"$work/example.out" 2>&1 &
example=$!
for _ in $(seq 1 600); do
  grep -q 'AlarmTriggered' "$work/example.out" && break
  kill -0 "$example" 2>/dev/null || break
  sleep 0.1
done
# A second alarm would come in the same second, while this one is printed.
sleep 0.5
kill -INT "$example" 2>/dev/null || true
wait "$example" 2>/dev/null || true
set -e
alarms=$(grep -c 'AlarmTriggered 07:29:59 AM$' "$work/example.out" || true)
if [ "$alarms" != 1 ]; then
  cat "$work/example.out" >&2
  fail "the QML example printed $alarms alarms"
fi
echo "ok   QML example loaded the module and rang once: $(grep 'AlarmTriggered' "$work/example.out")"
