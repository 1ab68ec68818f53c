#!/usr/bin/env bash
# One Belvane per session and its command line, in the real program on a private X server
# and session bus: every option with no Belvane running ends with status 1 and "Belvane is
# not running"; then with one running, a second start shows its minimised window and ends
# with status 0, and each option does what it says and ends with the documented status.
#
# usage: instance_e2e.sh <belvane executable>
set -euo pipefail

exe=$1
. "$(dirname "$0")/session.sh"

start_private_folders
start_xvfb
start_session_bus
start_window_manager

# expect <status> <output> <option>: runs the program with the option, compares both.
expect() {
  local want_rc=$1 want_out=$2 rc=0 out
  shift 2
  out=$("$exe" "$@" 2>&1) || rc=$?
  [ "$rc" -eq "$want_rc" ] || fail "belvane $* ended with $rc, expected $want_rc ($out)"
  [ "$out" = "$want_out" ] || fail "belvane $* said '$out', expected '$want_out'"
  echo "belvane $*: $rc '$out'"
}

for option in --show --stop --snooze --enable-alarm --disable-alarm --status; do
  expect 1 "Belvane is not running" "$option"
done
# Without a session bus at all, and without a display: the same.
out=$(env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY "$exe" --status 2>&1) && rc=0 || rc=$?
[ "$rc" -eq 1 ] && [ "$out" = "Belvane is not running" ] || fail "without a bus: $rc '$out'"
expect 2 "$(printf 'Give one command at a time\n%s' "$("$exe" --help)")" --stop --snooze

"$exe" >"$tmp/belvane.log" 2>&1 &
app=$!
pids+=($app)
main_window() { program_window "$app" Belvane; }
wait_for 15 'test -n "$(main_window)"' || fail "no main window appeared"
win=$(main_window)
wait_for 5 'gdbus call --session -d org.belvane.Belvane -o /org/belvane/Belvane -m org.belvane.Belvane.AlarmTime >/dev/null 2>&1' ||
  fail "the program did not take its name on the bus"

# Minimised (there is no tray host, so the window stays minimised instead of hiding).
xdotool windowminimize --sync "$win"
wait_for 5 'test -z "$(main_window)"' || fail "the window did not minimise"

# A second start shows the first and ends with 0, quickly, without a window of its own.
start=$(date +%s%N)
"$exe" >"$tmp/second.log" 2>&1 && rc=0 || rc=$?
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$rc" -eq 0 ] || fail "the second start ended with $rc"
echo "second start ended with 0 after $took ms"
wait_for 5 'test -n "$(main_window)"' || fail "the second start did not show the first one's window"
echo "the first one's window is shown again"
windows=$(xdotool search --onlyvisible --name '^Belvane$' 2>/dev/null | wc -l)
[ "$windows" -eq 1 ] || fail "$windows Belvane windows on the display"

expect 0 "Alarm Enabled, 08:00:00 AM" --status
expect 0 "Alarm Disabled" --disable-alarm
expect 0 "Alarm Disabled, 08:00:00 AM" --status
expect 0 "Alarm Enabled" --enable-alarm
expect 0 "Alarm Enabled, 08:00:00 AM" --status
expect 3 "No alarm is going off" --stop
expect 3 "No alarm is going off" --snooze
xdotool windowminimize --sync "$win"
wait_for 5 'test -z "$(main_window)"' || fail "the window did not minimise"
expect 0 "Belvane shown" --show
wait_for 5 'test -n "$(main_window)"' || fail "--show did not show the window"

kill "$app"
wait "$app" 2>/dev/null || true
expect 1 "Belvane is not running" --status
echo PASS
