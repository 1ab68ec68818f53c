#!/usr/bin/env bash
# The control on a real accessibility bus: a program hosting it runs under Xvfb with Qt's
# AT-SPI bridge, and a screen reader's library (pyatspi) reads the time from the control
# and hears the change event of the next second shown. The clock is the real one (the
# test waits for an event, at most a second away): libfaketime does not start under the
# sanitizers.
# Usage: control/tests/atspi/atspi_clock.sh <program hosting the control> <the end-to-end
#        tests' desktop session script (app/tests/e2e/session.sh)>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:?usage: atspi_clock.sh <program> <session script>}")
. "${2:?usage: atspi_clock.sh <program> <session script>}"

start_private_folders
start_xvfb
start_session_bus
start_accessibility_bus

# The host shows 12-hour time.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$tmp/program.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/atspi_clock.py" "$(basename "$program")" '^[01][0-9]:[0-5][0-9]:[0-5][0-9] [AP]M$' 10 >"$tmp/atspi.log" 2>&1 ||
  { cat "$tmp/atspi.log" >&2; fail "the clock was not read or did not tell its change"; }
cat "$tmp/atspi.log"
echo "PASS"
