#!/usr/bin/env bash
# One Belvane without a session bus: on a private X server where the session bus address
# leads nowhere (and so nothing is started in its place), the program is started twice at
# the same moment. One start must end at once with status 0, saying that Belvane runs;
# the other runs on, and at the alarm second exactly one "Alarm Message" window opens.
# The command line then tells, with status 1 and without waiting, that the running one
# cannot be reached; and once it has ended, that none runs. The alarm is silent, so its
# window opens at the alarm second; the wall clock is faked to a few seconds before
# 08:00:00 on a Monday.
#
# usage: nobus_instance_e2e.sh <belvane executable>
set -euo pipefail

exe=$1
. "$(dirname "$0")/session.sh"

start_private_folders
start_xvfb
# No session bus: the address set by start_private_folders has no daemon behind it.
test ! -e "$tmp/xdg/bus" || fail "a session bus is there"

mkdir -p "$tmp/config/belvane"
printf '[Settings]\nAlarm%%20Silent=True\n' >"$tmp/config/belvane/belvane.conf"

start() {
  faked "@2024-03-11 07:59:50" "$exe" >"$tmp/$1.log" 2>&1 &
}
start first
a=$!
start second
b=$!
pids+=($a $b)

# One of the two ends on its own, quickly.
ended() { ! kill -0 "$a" 2>/dev/null || ! kill -0 "$b" 2>/dev/null; }
wait_for 8 ended || fail "both starts run on"
if ! kill -0 "$a" 2>/dev/null; then
  gone=$a gone_log=first app=$b
else
  gone=$b gone_log=second app=$a
fi
wait "$gone" && rc=0 || rc=$?
[ "$rc" -eq 0 ] || fail "the second start ended with $rc"
said=$(cat "$tmp/$gone_log.log")
echo "the second start ended with 0: $said"
[[ $said == *"Belvane is already running"* ]] || fail "the second start did not say why it ended"
kill -0 "$app" 2>/dev/null || fail "neither start runs"

main_window() { program_window "$app" Belvane; }
wait_for 15 'test -n "$(main_window)"' || fail "no main window appeared"
echo "the first start runs with its main window"

expect() {
  local want_rc=$1 want_out=$2 rc=0 out
  shift 2
  out=$("$exe" "$@" 2>&1) || rc=$?
  [ "$rc" -eq "$want_rc" ] || fail "belvane $* ended with $rc, expected $want_rc ($out)"
  [ "$out" = "$want_out" ] || fail "belvane $* said '$out', expected '$want_out'"
  echo "belvane $*: $rc '$out'"
}
for option in --status --show --stop --snooze --enable-alarm --disable-alarm; do
  expect 1 "Belvane is running, but no session bus can be reached to talk to it" "$option"
done

alarm_windows() { xdotool search --onlyvisible --name '^Alarm Message$' 2>/dev/null || true; }
wait_for 25 'test -n "$(alarm_windows)"' || fail "no Alarm Message window"
count=$(alarm_windows | wc -l)
[ "$count" -eq 1 ] || fail "$count Alarm Message windows"
owner=$(xdotool getwindowpid "$(alarm_windows)" 2>/dev/null || true)
echo "one Alarm Message window (process $owner)"

kill "$app"
wait "$app" 2>/dev/null || true
expect 1 "Belvane is not running" --status
echo PASS
