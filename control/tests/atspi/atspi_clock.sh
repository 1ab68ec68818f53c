#!/usr/bin/env bash
# The control on a real accessibility bus: a program hosting it runs under Xvfb with Qt's
# AT-SPI bridge, and a screen reader's library (pyatspi) reads the time from the control
# and hears the change event of the next second shown. The clock is the real one (the
# test waits for an event, at most a second away): libfaketime does not start under the
# sanitizers.
# Usage: control/tests/atspi/atspi_clock.sh <program hosting the control>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:?usage: atspi_clock.sh <program>}")
tmp=$(mktemp -d)
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; for f in "$tmp"/*.log; do echo "--- $f" >&2; tail -n 20 "$f" >&2; done; exit 1; }
wait_for() {
  local limit=$(( $1 * 20 )) n
  for ((n = 0; n < limit; n++)); do
    if eval "$2"; then return 0; fi
    sleep 0.05
  done
  return 1
}

mkdir -m 700 "$tmp/xdg"
mkdir "$tmp/home"
export XDG_RUNTIME_DIR=$tmp/xdg HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config
export DBUS_SESSION_BUS_ADDRESS=unix:path=$tmp/xdg/bus
export LC_ALL=C.UTF-8 TZ=UTC QT_QPA_PLATFORM=xcb

exec 3<>"$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 'test -s "$tmp/displayfd"' || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$tmp/displayfd")
exec 3>&-

dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$tmp/dbus.log" 2>&1 &
pids+=($!)
wait_for 10 'test -S "$tmp/xdg/bus"' || fail "no session bus"
# The accessibility bus: the session bus starts it on request and ends it with itself.
wait_for 10 'gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress >/dev/null 2>&1' ||
  fail "no accessibility bus"

# The host shows 12-hour time.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$tmp/program.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/atspi_clock.py" "$(basename "$program")" '^[01][0-9]:[0-5][0-9]:[0-5][0-9] [AP]M$' 10 >"$tmp/atspi.log" 2>&1 ||
  { cat "$tmp/atspi.log" >&2; fail "the clock was not read or did not tell its change"; }
cat "$tmp/atspi.log"
echo "PASS"
