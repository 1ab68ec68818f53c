#!/usr/bin/env bash
# A desktop without a tray (GNOME's default), on a private X server with a window manager,
# session bus, dunst and a PulseAudio null sink, the wall clock faked: the main window is in
# the taskbar; closed with the alarm on, the program runs on, hidden, and a notification
# says so; the alarm still goes off at its time (sound, bus signal, window) after the machine
# slept until just before it (a private system bus with logind's stand-in); a second start
# brings the main window back; closed again, the notification's "Quit" ends the program.
# With the alarm off, closing the window ends the program as before. A tray (trayer) that
# starts after the program gets the icon, and the window then leaves the taskbar and
# closes as with a tray.
#
# usage: notray_e2e.sh <belvane executable> <logind stand-in> <output folder>
set -euo pipefail

exe=$1
fakelogind=$2
out=$3
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

start_private_folders
start_xvfb
start_session_bus
start_window_manager
start_bus_monitor
start_dunst
start_sound_server
start_fake_logind "$fakelogind"

use_faked_clock
start_app() {
  start_faked "$tmp/belvane.log" "$exe"
}
main_window() { program_window "$app" Belvane; }
alarm_window() { xdotool search --onlyvisible --name '^Alarm Message$' 2>/dev/null | awk 'NR == 1'; }
running() { kill -0 "$app" 2>/dev/null; }
# The window manager's close (Alt+F4 in openbox), as the window's close box does.
close_window() {
  xdotool windowactivate --sync "$1" key --clearmodifiers alt+F4
}

echo "== the alarm off: closing the window ends the program"
mkdir -p "$XDG_CONFIG_HOME/belvane"
printf '[Settings]\nAlarm Enabled=0\n' >"$XDG_CONFIG_HOME/belvane/belvane.conf"
set_clock "2024-03-11 07:59:30"
start_app
wait_for 15 'test -n "$(main_window)"' || fail "no main window appeared"
close_window "$(main_window)"
wait_for 10 '! running' || {
  if [ -n "$(main_window)" ]; then fail "with the alarm off, the window took no close"; fi
  fail "with the alarm off, the window closed but the program did not end"
}
wait "$app" 2>/dev/null || true
echo "ended"

echo "== the alarm on: closing the window leaves it running"
printf '[Settings]\nAlarm Repeat=2\n' >"$XDG_CONFIG_HOME/belvane/belvane.conf"
# Well before the alarm: a slow start (a loaded machine) must not reach it.
set_clock "2024-03-11 07:00:00"
start_app
wait_for 15 'test -n "$(main_window)"' || fail "no main window appeared"
win=$(main_window)
state=$(xprop -id "$win" _NET_WM_STATE)
case $state in *SKIP_TASKBAR*|*SKIP_PAGER*) fail "without a tray the window skips the taskbar: $state" ;; esac
echo "in the taskbar: $state"
m=$(mark)
close_window "$win"
wait_for 10 'test -z "$(main_window)"' || fail "the window did not close"
wait_for 10 'since $m | grep -q "string \"Belvane keeps running\""' || fail "no notification that the program keeps running"
since "$m" | grep -q 'string "It rings at 08:00:00 AM. Start Belvane again to show its window."' ||
  fail "the notification does not name the alarm time"
since "$m" | grep -A3 'string "Belvane keeps running"' | grep -q 'string "quit"' || fail "the notification has no Quit"
running || fail "the program ended"
echo "hidden, running, notification shown"

m=$(mark)
# Hidden, the program wakes only for what is due, and the faked clock tells it of no jump:
# the machine sleeps until two seconds before the alarm, and logind's word that it woke
# makes the program plan afresh.
logind sleep
set_clock "2024-03-11 07:59:58"
logind wake
wait_for 10 'test -n "$(pactl list short sink-inputs)"' || fail "the alarm did not sound"
wait_for 5 'since $m | grep -q "member=AlarmWentOff"' || fail "no AlarmWentOff on the bus"
wait_for 30 'test -n "$(alarm_window)"' || fail "no alarm window"
echo "the alarm sounded and its window opened"
out_stop=$("$exe" --stop 2>&1) || fail "--stop: $out_stop"
wait_for 5 'test -z "$(alarm_window)"' || fail "--stop did not close the alarm window"

"$exe" >"$tmp/second.log" 2>&1 && rc=0 || rc=$?
[ "$rc" -eq 0 ] || fail "the second start ended with $rc: $(cat "$tmp/second.log")"
wait_for 5 'test -n "$(main_window)"' || fail "the second start did not bring the window back"
echo "a second start brought the window back"

m=$(mark)
close_window "$(main_window)"
wait_for 10 'test -z "$(main_window)"' || fail "the window did not close the second time"
wait_for 10 'test "$(dunstctl count displayed)" -ge 1' || fail "no notification the second time"
running || fail "the program ended on the second close"
dunst_choose Quit
wait_for 10 '! running' || fail "the notification's Quit did not end the program"
echo "Quit ended the program"

echo "== a tray that starts after the program"
start_app
wait_for 15 'test -n "$(main_window)"' || fail "no main window appeared"
win=$(main_window)
start_tray_host
tray_icon() { xwininfo -tree -id "$panel" | awk '/\("belvane" "belvane"\)/ && !f {print $1; f = 1}'; }
wait_for 10 'test -n "$(tray_icon)"' || fail "the icon did not dock in the late tray"
wait_for 5 'xprop -id "$win" _NET_WM_STATE | grep -q SKIP_TASKBAR' || fail "with a tray the window stays in the taskbar"
echo "the icon docked in the late tray; the window left the taskbar"
close_window "$win"
wait_for 10 '! running' || fail "with a tray, closing the window did not end the program"
echo "with the tray, closing ended the program"
echo PASS
