#!/usr/bin/env bash
# The wake for the alarm in the real program, on a private X server, session bus and
# system bus. The system bus starts the real wake helper on demand, with the helper's own
# bus policy, and holds stand-ins for systemd and polkit that record what they are asked.
#  A. The alarm armed from the command line with the option off: nothing is asked.
#  B. "Wake the computer for the alarm" ticked in the settings dialog: systemd is asked for
#     a timer with WakeSystem=true a minute before the alarm.
#  C. The alarm switched off: the timer is stopped.
#  D. polkit refuses (the user has no active session): the status bar says so.
#
# usage: wake_e2e.sh <belvane> <wake helper> <stand-ins> <bus config template> <helper policy> <output folder>
set -euo pipefail

exe=$1
helper=$2
standins=$3
busconfig=$4
policy=$5
out=$6
mkdir -p "$out"
fail() {
  echo "FAIL: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  for f in "$tmp"/*.log "$tmp/units"; do echo "--- $f" >&2; tail -n 30 "$f" >&2 || true; done
  exit 1
}
. "$(dirname "$0")/session.sh"

[ "$(id -u)" -eq 0 ] || { echo "SKIP: the helper owns its name as root"; exit 0; }

start_private_folders
start_xvfb
start_session_bus
start_accessibility_bus
start_window_manager

# The private system bus: the helper started from a service file of the test's own.
mkdir "$tmp/services"
printf '[D-BUS Service]\nName=org.belvane.WakeHelper\nExec=%s --log-to-stderr\nUser=root\n' "$helper" \
  >"$tmp/services/org.belvane.WakeHelper.service"
sed -e "s|@ADDRESS@|unix:path=$tmp/system_bus|" -e "s|@SERVICEDIR@|$tmp/services|" -e "s|@POLICY@|$policy|" \
  "$busconfig" >"$tmp/system_bus.conf"
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$tmp/system_bus
dbus-daemon --nofork --config-file="$tmp/system_bus.conf" >"$tmp/systembus.log" 2>&1 &
pids+=($!)
wait_for 10 'test -S "$tmp/system_bus"' || fail "no system bus"

# polkit allows the action for the uids given after the two files.
start_standins() {
  "$standins" "$tmp/calls.log" "$tmp/units" "$@" >"$tmp/standins.log" 2>&1 &
  standins_pid=$!
  pids+=($standins_pid)
  wait_for 10 'grep -q ready "$tmp/standins.log"' || fail "the stand-ins did not start"
}
start_standins "$(id -u)"

# The alarm ten minutes on (every day, switched off) and the option off.
due=$(( $(date +%s) + 600 ))
IFS=: read -r h m s < <(date -u -d "@$due" +%H:%M:%S)
wake=$(date -u -d "@$(( due - 60 ))" '+%Y-%m-%d_%H:%M:%S_UTC')
mkdir -p "$XDG_CONFIG_HOME/belvane"
cat >"$XDG_CONFIG_HOME/belvane/belvane.conf" <<EOC
[Settings]
Alarm Hour=$((10#$h))
Alarm Minute=$((10#$m))
Alarm Second=$((10#$s))
Alarm Enabled=False
Alarm Silent=True
Alarm Sunday=True
Alarm Monday=True
Alarm Tuesday=True
Alarm Wednesday=True
Alarm Thursday=True
Alarm Friday=True
Alarm Saturday=True
Wake Computer=False
EOC

start_app() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" >>"$tmp/belvane.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for 15 'test -n "$(program_window "$app" Belvane)"' || fail "no main window appeared"
  main=$(program_window "$app" Belvane)
}
atspi() { python3 "$(dirname "$0")/atspi.py" "$@"; }
click() {
  local x y w h
  read -r x y w h < <(atspi extents "$1") || fail "no \"$1\" on screen"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
timers() { cat "$tmp/units" 2>/dev/null || true; }

start_app

echo "== A: the alarm armed, the option off"
"$exe" --enable-alarm || fail "--enable-alarm failed"
# The program has taken the switch when its bus says so; the helper was not asked.
wait_for 10 'gdbus call --session -d org.belvane.Belvane -o /org/belvane/Belvane -m org.belvane.Belvane.AlarmEnabled | grep -q true' ||
  fail "the alarm did not switch on"
grep -q "" "$tmp/calls.log" 2>/dev/null && fail "asked with the option off: $(cat "$tmp/calls.log")"
echo "nothing asked"

echo "== B: the option ticked in the settings dialog"
# The Options menu, an override-redirect window of the program's, then its Settings.
popup_menu() {
  local w
  for w in $(xdotool search --onlyvisible --class '^belvane$' 2>/dev/null); do
    [ "$(override_redirect "$w")" = yes ] && { echo "$w"; return; }
  done
  true
}
xdotool windowactivate --sync "$main" key --clearmodifiers alt+o
wait_for 5 'test -n "$(popup_menu)"' || fail "the Options menu did not open"
xdotool key --clearmodifiers s
wait_for 10 'xdotool search --onlyvisible --name "^Alarm Settings$" >/dev/null 2>&1' || fail "the settings dialog did not open"
click "General Options"
wait_for 5 'atspi extents "Wake the computer for the alarm" >/dev/null 2>&1' || fail "no wake option on the page"
click "Wake the computer for the alarm"
import -window root "$out/option.png" 2>/dev/null || true
click "Ok"
wait_for 15 'timers | grep -q " $wake b:true\$"' ||
  fail "no wake timer for $wake: $(timers)"
[ "$(timers | wc -l)" -eq 1 ] || fail "more than one timer: $(timers)"
timers | grep -Eq "^belvane-wake-$(id -u)-[0-9a-f]+\.timer " || fail "the timer is not the user's: $(timers)"
grep -q "StartTransientUnit .*WakeSystem=b:true" "$tmp/calls.log" || fail "WakeSystem not asked for"
grep -q "polkit CheckAuthorization system-bus-name uid $(id -u) action org.belvane.wake-computer" "$tmp/calls.log" ||
  fail "polkit was not asked"
echo "wake timer: $(timers)"

echo "== C: the alarm switched off"
"$exe" --disable-alarm || fail "--disable-alarm failed"
wait_for 15 'test -z "$(timers)"' || fail "the wake timer stayed: $(timers)"
grep -q "systemd StopUnit belvane-wake-$(id -u)-" "$tmp/calls.log" || fail "no StopUnit"
grep -q "wake cleared" "$tmp/systembus.log" || fail "the helper did not log the clear"
echo "wake timer stopped"

echo "== D: polkit refuses"
kill "$standins_pid"
wait "$standins_pid" 2>/dev/null || true
: >"$tmp/standins.log"
start_standins 1
"$exe" --enable-alarm || fail "--enable-alarm failed"
wait_for 15 'grep -q "polkit CheckAuthorization .* -> no" "$tmp/calls.log"' || fail "polkit was not asked again"
wait_for 10 'atspi find-name "No wake for the alarm: not allowed by the system" >/dev/null 2>&1' ||
  fail "the status bar does not tell the refusal"
import -window root "$out/refused.png" 2>/dev/null || true
[ -z "$(timers)" ] || fail "a timer despite the refusal: $(timers)"
echo "refusal told"
echo "PASS"
