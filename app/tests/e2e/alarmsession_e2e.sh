#!/usr/bin/env bash
# The alarm in the user's session, in the real program under a faked wall clock (the
# monotonic and boot-time clocks stay real), with dunst as the notification server, a
# private system bus with a stand-in for logind, and a PulseAudio null sink:
#  A. Monday 08:00:00: the notification appears with "Stop" and "Sleep" and the expanded
#     message, and the bus carries AlarmWentOff. Its "Stop" during the sound's five
#     repetitions ends them and opens the alarm window at once. Its "Sleep" puts the
#     window to sleep and closes it; the wake-up five minutes on brings it back, and its "Stop"
#     closes the window. Tuesday: the window's Ok closes the notification.
#  B. Wednesday: the program is stopped (SIGSTOP) for 3 s across 08:00:00: on SIGCONT the
#     alarm goes off at once, and the notification, the bus signal and the window say how
#     late; `belvane --stop` answers it.
#  C. Thursday: logind says the machine sleeps, the wall clock jumps from 07:30 to 09:30,
#     logind says it woke: one "Missed alarm at 08:00:00 AM" note, no alarm, no sound.
#  D. Friday: the same jump without logind (a clock set by hand): nothing at all.
#
# usage: alarmsession_e2e.sh <belvane executable> <logind stand-in> <output folder>
set -euo pipefail

exe=$1
fakelogind=$2
out=$3
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

start_private_folders
start_xvfb
start_session_bus
start_accessibility_bus
start_window_manager

start_bus_monitor
start_dunst
displayed() { dunstctl count displayed; }
choose() {
  dunst_choose "$1"
  grep -q '#Stop' "$tmp/menu.txt" && grep -q '#Sleep' "$tmp/menu.txt" || fail "menu without Stop and Sleep: $(cat "$tmp/menu.txt")"
}

start_fake_logind "$fakelogind"

start_sound_server

login=$(id -un)
name=$(getent passwd "$(id -u)" | cut -d: -f5 | cut -d, -f1)
[ -n "$name" ] || name=$login

use_faked_clock
set_clock "2024-03-11 07:00:00"
# Five repetitions of the bell, 14 s of sound before the window would open by itself.
mkdir -p "$XDG_CONFIG_HOME/belvane"
printf '[Settings]\nAlarm Repeat=5\n' >"$XDG_CONFIG_HOME/belvane/belvane.conf"
# The fake clock starts at the file's time when the program starts, before its main().
start_app() {
  start_faked "$tmp/belvane.log" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe"
}
start_app
main_window() { program_window "$app" Belvane; }
wait_for 15 'test -n "$(main_window)"' || fail "no main window appeared"
alarm_window() { xdotool search --onlyvisible --name '^Alarm Message$' 2>/dev/null | awk 'NR == 1'; }
atspi() { python3 "$(dirname "$0")/atspi.py" "$@"; }

echo "== A: the notification at 08:00:00 and its actions"
m=$(mark)
# Once the program is up, its clock moves to a few seconds before the alarm: a clock set by
# hand, as far as the program can tell, which leaves an alarm still ahead alone. (Started
# that close to the alarm, a start-up held up on a loaded machine would run into it.)
set_clock "2024-03-11 07:59:50"
wait_for 30 'test "$(displayed)" -ge 1' || fail "no notification at the alarm"
wait_for 5 'since $m | grep -q "member=AlarmWentOff"' || fail "no AlarmWentOff on the bus"
since "$m" | grep -A2 'member=AlarmWentOff' | grep -q 'string "08:00:00 AM"' || fail "AlarmWentOff without its time"
since "$m" | grep -A2 'member=AlarmWentOff' | grep -q 'int32 0' || fail "an alarm on time reported late"
since "$m" | grep -q 'string "Alarm at 08:00:00 AM"' || fail "notification without its summary"
since "$m" | grep -q "string \"Good morning $name is 08:00:00 AM\"" || fail "notification without the message"
[[ $(since "$m" | tr -s ' \n' ' ') == *'string "urgency" variant byte 2'* ]] || fail "notification not critical"
echo "notification and AlarmWentOff seen"
test -z "$(alarm_window)" || fail "the alarm window opened before the sound's repetitions"
choose Stop
# Well before the 14 s the five repetitions take.
wait_for 6 'test -n "$(alarm_window)"' || fail "the notification's Stop did not open the window at once"
echo "Stop during the sound: the window opened at once"
choose Sleep
wait_for 5 'atspi find-name "Sleeping for 5 minutes" >/dev/null' || fail "the notification's Sleep did not put the window to sleep"
wait_for 5 'test "$(displayed)" -eq 0' || fail "the notification stayed after Sleep"
echo "Sleep: window asleep, notification closed"

m=$(mark)
set_clock "2024-03-11 08:05:00"
wait_for 15 'test "$(displayed)" -ge 1' || fail "the wake-up brought no notification"
wait_for 10 'atspi find-name "Alarm Activated" >/dev/null' || fail "the window did not wake"
choose Stop
wait_for 10 'test -z "$(alarm_window)"' || fail "the notification's Stop did not close the window"
wait_for 5 'test "$(displayed)" -eq 0' || fail "the notification stayed after Stop"
echo "wake-up: notification again; Stop closed the window"

m=$(mark)
set_clock "2024-03-12 07:59:55"
wait_for 30 'test -n "$(alarm_window)"' || fail "no alarm on Tuesday"
test "$(displayed)" -ge 1 || fail "no notification on Tuesday"
wait_for 10 'read -r x y w h < <(atspi extents "Ok")' || fail "no Ok button found"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_for 5 'test -z "$(alarm_window)"' || fail "Ok did not close the alarm window"
wait_for 5 'test "$(displayed)" -eq 0' || fail "the window's Ok left the notification"
echo "Tuesday: the window's Ok closed the notification"

echo "== B: stopped for 3 s across 08:00:00"
# A program started afresh, whose fake clock starts with it: a changed file restarts the
# clock only at the program's next look at it, which a loaded machine can delay. Its clock
# starts half a minute before the alarm, time enough for a start-up on a loaded machine, and
# it is stopped at 07:59:58.3 on that clock.
kill "$app"
wait "$app" 2>/dev/null || true
set_clock "2024-03-13 07:59:30"
launched=$(date +%s.%N)
start_app
wait_for 25 'test -n "$(main_window)"' || fail "no main window after the restart"
stop_at=28.3
left=$(awk -v l="$launched" -v n="$(date +%s.%N)" -v s="$stop_at" 'BEGIN { print s - (n - l) }')
awk -v d="$left" 'BEGIN { exit !(d > 0) }' || fail "the program took more than $stop_at s to show its window"
sleep "$left"
m=$(mark)
kill -STOP "$app"
sleep 3
kill -CONT "$app"
# At once: within the first ticks after SIGCONT (the allowance is for a loaded machine).
wait_for 8 'since $m | grep -q "member=AlarmWentOff"' || fail "the alarm did not go off at once after SIGCONT"
late=$(since "$m" | grep -A2 'member=AlarmWentOff' | awk '/int32/ && !f {print $2; f = 1}')
[ "${late:-0}" -ge 1 ] || fail "the late alarm was reported $late s late"
since "$m" | grep -q 'Late by [0-9]* second' || fail "the notification does not say how late"
wait_for 30 'test -n "$(alarm_window)"' || fail "no alarm window after the late alarm"
wait_for 10 'shown=$(atspi find-name "Late by")' || fail "the window does not say how late"
echo "late by $late s; window: $shown"
out_stop=$("$exe" --stop 2>&1) || fail "--stop: $out_stop"
[ "$out_stop" = "Alarm stopped" ] || fail "--stop said '$out_stop'"
wait_for 5 'test -z "$(alarm_window)"' || fail "--stop did not close the window"
wait_for 5 'test "$(displayed)" -eq 0' || fail "--stop left the notification"

echo "== C: asleep from 07:30 to 09:30 by logind's word"
set_clock "2024-03-14 07:30:00"
sleep 2
parec -d null.monitor --latency-msec=50 --file-format=wav "$out/asleep-recording.wav" >"$tmp/parec.log" 2>&1 &
rec=$!
pids+=($rec)
wait_for 10 'test -n "$(pactl list short source-outputs)"' || fail "parec did not connect"
m=$(mark)
logind sleep
sleep 0.5
set_clock "2024-03-14 09:30:10"
sleep 1.5
logind wake
sleep 4
[ "$(count_in "$m" 'string "Missed alarm at 08:00:00 AM"')" -eq 1 ] || fail "not one missed-alarm note: $(since "$m")"
[ "$(count_in "$m" 'member=AlarmWentOff')" -eq 0 ] || fail "the missed alarm went off"
[ "$(count_in "$m" 'string "Alarm at')" -eq 0 ] || fail "an alarm notification for the missed alarm"
test -z "$(alarm_window)" || fail "an alarm window for the missed alarm"
test "$(displayed)" -eq 1 || fail "the missed-alarm note is not shown"
kill -INT "$rec"
wait "$rec" 2>/dev/null || true
rms=$(sox "$out/asleep-recording.wav" -n remix 1 stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
awk -v r="$rms" 'BEGIN { exit !(r < 0.001) }' || fail "something sounded while the alarm was missed (RMS $rms)"
echo "one missed-alarm note, no alarm, silence (RMS $rms)"
dunstctl close-all

echo "== D: the same jump with the clock set by hand"
set_clock "2024-03-15 07:30:00"
sleep 2
m=$(mark)
set_clock "2024-03-15 09:30:10"
sleep 4
[ "$(count_in "$m" 'member=Notify')" -eq 0 ] || fail "a clock set by hand raised a notification"
[ "$(count_in "$m" 'member=AlarmWentOff')" -eq 0 ] || fail "a clock set by hand raised the alarm"
echo "nothing"

kill "$app"
echo PASS
