#!/usr/bin/env bash
# The alarm going off in the real program: default settings, the system time faked to a
# few seconds before 08:00:00 on a Monday. The "Alarm Message" window must appear with
# "Good morning <the user's name> is 08:00:00 AM", the bell must reach the sound
# server's null sink, the main window must refuse input while the alarm window is open,
# and "Ok" must close it and give the main window its input back (Ctrl+X then ends the
# program).
#
# usage: alarm_e2e.sh <belvane executable> <output folder for screenshots and recording>
set -euo pipefail

exe=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

start_private_folders
start_xvfb
start_session_bus

# The accessibility bus, through which the test reads the window's texts.
start_accessibility_bus
# A window manager, so that activating a window gives it the keyboard.
start_window_manager
start_sound_server

parec -d null.monitor --latency-msec=50 --file-format=wav "$out/alarm-recording.wav" >"$tmp/parec.log" 2>&1 &
rec=$!
pids+=($rec)
wait_for 10 'test -n "$(pactl list short source-outputs)"' || fail "parec did not connect"

# The user's name as the account database gives it: the full name up to the first comma,
# else the login name.
login=$(id -un)
name=$(getent passwd "$(id -u)" | cut -d: -f5 | cut -d, -f1)
[ -n "$name" ] || name=$login
expected="Good morning $name is 08:00:00 AM"

# Qt's timers run on the monotonic clock: fake only the wall clock. The program starts
# almost a minute before the alarm, so that it loads the sound library ahead of it; once
# that is checked, the clock moves on to two seconds before the alarm. The start-up (the
# accessibility bridge's, and a sanitizer build's on a loaded machine) may take as long as
# it needs, and the test does not wait a minute of wall time for the alarm.
use_faked_clock
set_clock "2024-03-11 07:59:05"
start_faked "$tmp/belvane.log" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe"

main_window() { program_window "$app" Belvane; }
wait_for 15 'test -n "$(main_window)"' || fail "no main window appeared"
main=$(main_window)
echo "main window $main is up"

alarm_window() { xdotool search --onlyvisible --name '^Alarm Message$' 2>/dev/null | head -n1; }

# The sound libraries (the program's sound module with libsndfile and libpulse) load on
# first use; with the alarm less than a minute away they are loaded ahead of it, before
# its sound is due.
sound_libraries() {
  { grep -oE '/[^ ]*/(libbelvanesound|libsndfile|libpulse)[^/ ]*\.so[^/ ]*$' "/proc/$app/maps" || true; } | sort -u | tr '\n' ' '
}
sounding() { test -n "$(pactl list short sink-inputs 2>/dev/null)"; }
wait_for 10 '[[ $(sound_libraries) == *libbelvanesound* ]] || sounding' || true
[[ $(sound_libraries) == *libbelvanesound* ]] || fail "the sound library was not loaded ahead of the alarm"
! sounding || fail "the alarm's sound started before the check of its sound library"
echo "sound library loaded ahead of the alarm, before its sound"

set_clock "2024-03-11 07:59:58"
wait_for 60 'test -n "$(alarm_window)"' || { import -window root "$out/no-alarm.png"; fail "no Alarm Message window"; }
win=$(alarm_window)
echo "alarm window $win appeared"
# Its texts, read as a screen reader reads them, once its accessible tree has them.
atspi=$(dirname "$0")/atspi.py
wait_for 10 'shown=$(python3 "$atspi" find-name "Good morning")' || fail "no message found in the alarm window"
import -window root "$out/alarm-window.png"
echo "message: $shown"
[ "$shown" = "$expected" ] || fail "message is '$shown', expected '$expected'"

# The bell has played before the window opened: the sink's monitor heard it, through the
# sound module the program loaded for it.
loaded=$(sound_libraries)
for lib in libbelvanesound libsndfile libpulse; do
  [[ $loaded == *"/$lib"* ]] || fail "$lib not loaded for the bell (loaded: $loaded)"
done
echo "loaded for the bell: $loaded"
kill -INT "$rec"
wait "$rec" 2>/dev/null || true
stat=$(sox "$out/alarm-recording.wav" -n remix 1 stat 2>&1) || fail "sox could not read the recording"
rms=$(awk '/RMS +amplitude/ {print $3}' <<<"$stat")
echo "recording: RMS amplitude $rms"
awk -v r="$rms" 'BEGIN { exit !(r > 0.02) }' || fail "the recording is silence: $stat"

# While the alarm window is open the main window takes no input: Ctrl+X does nothing.
xdotool windowactivate "$main" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+x
sleep 1
kill -0 "$app" 2>/dev/null || fail "the main window took Ctrl+X while the alarm window was open"
test -n "$(alarm_window)" || fail "the alarm window went away"

wait_for 10 'read -r x y w h < <(python3 "$atspi" extents "Ok")' || fail "no Ok button found"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_for 5 'test -z "$(alarm_window)"' || fail "Ok did not close the alarm window"
echo "Ok closed the alarm window"

# The main window takes input again: Ctrl+X ends the program.
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+x || fail "could not give the main window Ctrl+X after Ok"
wait_for 10 '! kill -0 $app 2>/dev/null' || fail "the main window did not take Ctrl+X after Ok"
wait "$app" && rc=0 || rc=$?
[ "$rc" -eq 0 ] || fail "program exit code $rc"
echo "Ctrl+X ended the program"
echo PASS
