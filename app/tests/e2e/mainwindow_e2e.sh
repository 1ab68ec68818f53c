#!/usr/bin/env bash
# The real program on a real X server with a real tray host: the main window appears with
# its title and size and stays out of the taskbar, the tray icon docks in trayer, minimising
# hides the window and a left click on the icon brings it back, Ctrl+X ends the program and
# takes the icon away. A window manager (openbox) is needed for minimising to mean anything.
#
# usage: mainwindow_e2e.sh <belvane executable> <output folder for the screenshots>
set -euo pipefail

exe=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

start_private_folders
start_xvfb
start_session_bus
start_window_manager
start_tray_host
# A sound server where a desktop has it.
start_sound_server

"$exe" >"$tmp/belvane.log" 2>&1 &
app=$!
pids+=($app)

main_window() { program_window "$app" Belvane; }
wait_for 15 'test -n "$(main_window)"' || { cat "$tmp/belvane.log" >&2; fail "no main window appeared"; }
win=$(main_window)

map_state() { xwininfo -id "$win" | awk '/Map State:/ {print $3}'; }
wait_for 5 'test "$(map_state)" = IsViewable' || fail "main window not viewable"

title=$(xdotool getwindowname "$win")
[ "$title" = "Belvane" ] || fail "title is '$title'"

# The design's client area of 314 x 130 plus the menu bar, at a device pixel ratio of 1,
# grown where this desktop's font needs more room for the date and the status panels but
# never shrunk, and not more than half again as large.
width=$(xwininfo -id "$win" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$win" | awk '/Height:/ {print $2}')
{ [ "$width" -ge 314 ] && [ "$width" -le 471 ]; } || fail "width is $width, expected 314 to 471"
{ [ "$height" -gt 140 ] && [ "$height" -lt 230 ]; } || fail "height is $height, expected 130 (grown at most by half) plus a menu bar"
echo "main window $win: '$title' ${width}x${height}"

xprop -id "$win" _NET_WM_STATE | grep _NET_WM_STATE_SKIP_TASKBAR >/dev/null || fail "window is not kept out of the taskbar"
xprop -id "$win" _NET_WM_ALLOWED_ACTIONS | grep _NET_WM_ACTION_MAXIMIZE >/dev/null && fail "window manager offers maximise"

tray_icon() { xwininfo -tree -id "$panel" | awk '/\("belvane" "belvane"\)/ && !f {print $1; f = 1}'; }
wait_for 10 'test -n "$(tray_icon)"' || fail "tray icon did not dock in trayer"
icon=$(tray_icon)
echo "tray icon $icon docked in trayer's panel $panel"

# The program asked the sound server whether it is there as it started (at its socket), and
# loaded no sound library for that: libsndfile, libpulse and the program's sound module
# wait for the first sound. Only the default alarm (08:00 on weekdays) due within the
# minute would load them ahead of it.
sound_libraries() {
  { grep -oE '/[^ ]*/(libbelvanesound|libsndfile|libpulse)[^/ ]*\.so[^/ ]*$' "/proc/$app/maps" || true; } | sort -u | tr '\n' ' '
}
if [ "$(date +%u)" -le 5 ] && [ "$(date +%H%M)" -ge 0758 ] && [ "$(date +%H%M)" -le 0800 ]; then
  echo "note: the default alarm is due within the minute; its sound library may load, not checked"
else
  loaded=$(sound_libraries)
  [ -z "$loaded" ] || fail "sound libraries loaded without a sound: $loaded"
  echo "no sound library loaded at start-up"
fi

# Let a tick or two pass so the read-out and status bar are painted, then keep a picture.
sleep 1.2
import -window root "$out/mainwindow.png"

xdotool windowminimize "$win"
wait_for 5 'test "$(map_state)" = IsUnMapped' || fail "minimised window is still mapped"
echo "minimised: window hidden"

xdotool mousemove --window "$icon" 8 8 click 1
wait_for 5 'test "$(map_state)" = IsViewable' || fail "left click on the tray icon did not show the window"
echo "left click on the tray icon: window shown again"
sleep 0.6
import -window root "$out/mainwindow-restored.png"

xdotool windowactivate --sync "$win" key --clearmodifiers ctrl+x
wait_for 10 '! kill -0 $app 2>/dev/null' || fail "Ctrl+X did not end the program"
wait "$app" && rc=0 || rc=$?
[ "$rc" -eq 0 ] || fail "program exit code $rc"
wait_for 5 'test -z "$(tray_icon)"' || fail "tray icon still docked after exit"
echo "Ctrl+X: program ended with 0, tray icon removed"
echo PASS
