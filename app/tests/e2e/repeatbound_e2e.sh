#!/usr/bin/env bash
# A store edited to play the alarm 30000 times: the real program plays the default bell
# (2.8 s) ten times at most, on a real sound server, so the "Alarm Message" window opens
# after the tenth play, within 30 s of the alarm second, and not before the tenth play
# could have ended. The wall clock is faked to a few seconds before 08:00:00 on a Monday.
#
# usage: repeatbound_e2e.sh <belvane executable> <output folder for the recording>
set -euo pipefail

exe=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

start_private_folders
start_xvfb
start_session_bus

mkdir -p "$tmp/config/belvane"
printf '[Settings]\nAlarm%%20Repeat=30000\n' >"$tmp/config/belvane/belvane.conf"

start_sound_server

# A recorder at low latency keeps the null sink from rendering seconds of silence ahead,
# which the first play would wait out; it also tells that the bell was heard.
parec -d null.monitor --latency-msec=50 --file-format=wav "$out/repeat-recording.wav" >"$tmp/parec.log" 2>&1 &
rec=$!
pids+=($rec)
wait_for 10 'test -n "$(pactl list short source-outputs)"' || fail "parec did not connect"

# Only the wall clock is faked, by a whole number of seconds: the alarm second, 08:00:00,
# falls on a second of the test's own clock a few seconds ahead.
lead=10
alarm_epoch=$(( $(date +%s) + lead ))
offset=$(( $(date -u -d '2024-03-11 08:00:00' +%s) - alarm_epoch ))
faked "$(printf '%+d' "$offset")" "$exe" >"$tmp/belvane.log" 2>&1 &
app=$!
pids+=($app)
alarm_second=$((alarm_epoch * 1000000000))

main_window() { program_window "$app" Belvane; }
wait_for 15 'test -n "$(main_window)"' || fail "no main window appeared"
echo "main window is up"

alarm_window() { xdotool search --onlyvisible --name '^Alarm Message$' 2>/dev/null | head -n1; }
wait_for $((lead + 45)) 'test -n "$(alarm_window)"' || fail "no Alarm Message window"
shown=$(date +%s%N)
after=$(( (shown - alarm_second) / 1000000 ))
echo "the alarm window appeared $after ms after the alarm second"
[ "$after" -le 30000 ] || fail "the alarm window came $after ms after the alarm second, later than 30 s"
# Ten plays of 2.8 s: a window before nine of them could have ended means the stored
# count was not read at all.
[ "$after" -ge 25200 ] || fail "the alarm window came after $after ms, before ten plays of the bell"

kill -INT "$rec"
wait "$rec" 2>/dev/null || true
stat=$(sox "$out/repeat-recording.wav" -n remix 1 stat 2>&1) || fail "sox could not read the recording"
rms=$(awk '/RMS +amplitude/ {print $3}' <<<"$stat")
echo "recording: RMS amplitude $rms"
awk -v r="$rms" 'BEGIN { exit !(r > 0.01) }' || fail "the recording is silence: $stat"
echo PASS
