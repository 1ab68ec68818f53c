#!/usr/bin/env bash
# Belvane under a real Wayland compositor (sway, headless; run as nobody when the test runs
# as root, since sway refuses root), with QT_QPA_PLATFORM=wayland, a private session bus,
# dunst, and no tray host at first:
#  1. `belvane --show` without an activation token says the window was shown but could not
#     be raised, and ends with status 4.
#  2. Closing the main window (the compositor's close) with the alarm on and no tray leaves
#     the program running, and a notification says so; a second start brings the window
#     back (status 4 as well: shown, not raised); closed again, the alarm still goes off at
#     its time (faked wall clock) after the machine slept until just before it (a private
#     system bus with logind's stand-in), and its window opens.
#  3. Started afresh, with a StatusNotifierItem host of the test's own started 5 s after
#     it: the icon still reaches the host; the menu read over DBusMenu has the tray menu's captions;
#     choosing "&Settings" from it opens the settings dialog; the icon's Activate (a left
#     click) brings the main window back.
# Pictures of the main window, the settings dialog and the alarm window are left in the
# output folder.
#
# usage: wayland_e2e.sh <belvane executable> <logind stand-in> <output folder>
set -euo pipefail

exe=$1
fakelogind=$2
out=$3
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "FAIL: $*" >&2
  grim "$out/failure.png" 2>/dev/null || true
  for f in "$tmp"/*.log; do echo "--- $f" >&2; tail -n 30 "$f" >&2; done
  exit 1
}
. "$here/session.sh"

start_private_folders
start_session_bus
start_fake_logind "$fakelogind"

# sway, headless and without a GPU. As root, sway runs as nobody in a runtime folder of
# nobody's; the program (root) still reaches its socket.
as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$tmp"
  chown nobody "$XDG_RUNTIME_DIR"
  as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# The main window floats, at its own size, as a stacking desktop shows it.
printf 'output HEADLESS-1 resolution 1280x800\nfor_window [title="^Belvane$"] floating enable\n' >"$tmp/sway.conf"
chmod 644 "$tmp/sway.conf"
"${as_compositor[@]}" env -i PATH=/usr/bin:/bin HOME=/tmp XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$tmp/sway.conf" >"$tmp/sway.log" 2>&1 &
pids+=($!)
wait_for 15 'ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock >/dev/null 2>&1 && ls "$XDG_RUNTIME_DIR"/wayland-* >/dev/null 2>&1' ||
  fail "sway did not start"
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-* | grep -v '\.lock$' | head -n1)")
export SWAYSOCK WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
unset DISPLAY

start_bus_monitor
start_dunst

# The windows sway shows: "<title>|<x>,<y>,<width>,<height>" a line.
views() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(n):
    if n.get("pid") and n.get("visible"):
        r = n["rect"]
        d = n.get("deco_rect") or {"height": 0}
        print("%s|%d,%d,%d,%d" % (n.get("name"), r["x"], r["y"] - d["height"], r["width"], r["height"] + d["height"]))
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}
shown() { views | grep -q "^$1|"; }
# A picture of one window, frame included.
picture() { grim -g "$(views | awk -F'|' -v t="$1" '$1 == t { split($2, r, ","); print r[1] "," r[2] " " r[3] "x" r[4]; exit }')" "$2"; }

use_faked_clock
start_app() {
  start_faked "$tmp/belvane.log" "$exe"
  wait_for 20 'shown Belvane' || fail "no main window appeared"
  wait_for 5 'gdbus call --session -d org.belvane.Belvane -o /org/belvane/Belvane -m org.belvane.Belvane.AlarmTime >/dev/null 2>&1' ||
    fail "the program did not take its name on the bus"
  up=$(date +%s.%N)
}
running() { kill -0 "$app" 2>/dev/null; }
# Well before the alarm: a slow start (a loaded machine) must not reach it.
set_clock "2024-03-11 07:00:00"
start_app
picture Belvane "$out/mainwindow.png"
echo "main window shown: $(views | grep '^Belvane|')"

echo "== --show without an activation token"
rc=0
said=$(env -u XDG_ACTIVATION_TOKEN -u DESKTOP_STARTUP_ID "$exe" --show 2>&1) || rc=$?
[ "$rc" -eq 4 ] || fail "--show without a token ended with $rc ($said)"
[ "$said" = "Belvane shown, but it could not be raised: the desktop gave no activation token" ] ||
  fail "--show without a token said '$said'"
echo "status 4: $said"

echo "== closed with the alarm on and no tray"
close_main() {
  local m
  m=$(mark)
  swaymsg '[title="^Belvane$"] kill' >/dev/null
  wait_for 10 '! shown Belvane' || fail "the main window did not close"
  wait_for 10 'since $m | grep -q "string \"Belvane keeps running\""' || fail "no notification that the program keeps running"
  running || fail "the program ended"
}
close_main
echo "hidden, running, notification shown"
rc=0
env -u XDG_ACTIVATION_TOKEN -u DESKTOP_STARTUP_ID "$exe" >"$tmp/second.log" 2>&1 || rc=$?
[ "$rc" -eq 4 ] || fail "the second start ended with $rc: $(cat "$tmp/second.log")"
wait_for 5 'shown Belvane' || fail "a second start did not bring the window back"
echo "a second start brought the window back (status 4: not raised)"
close_main
m=$(mark)
# Hidden, the program wakes only for what is due, and the faked clock tells it of no jump:
# the machine sleeps until two seconds before the alarm, and logind's word that it woke
# makes the program plan afresh.
logind sleep
set_clock "2024-03-11 07:59:58"
logind wake
wait_for 10 'since $m | grep -q "member=AlarmWentOff"' || fail "no AlarmWentOff on the bus"
wait_for 30 'shown "Alarm Message"' || fail "no alarm window"
picture "Alarm Message" "$out/alarm.png"
echo "hidden without a tray, the alarm went off and its window opened"
"$exe" --stop >/dev/null 2>&1 || fail "--stop failed"
wait_for 5 '! shown "Alarm Message"' || fail "--stop did not close the alarm window"

echo "== a StatusNotifierItem host, started 5 s after the program"
kill "$app"
wait "$app" 2>/dev/null || true
set_clock "2024-03-11 07:00:00"
start_app
sleep "$(awk -v u="$up" -v n="$(date +%s.%N)" 'BEGIN { d = 5 - (n - u); print (d > 0 ? d : 0) }')"
echo "the host starts $(awk -v u="$up" -v n="$(date +%s.%N)" 'BEGIN { printf "%.1f", n - u }') s after the program"
/usr/bin/python3 "$here/snihost.py" serve >"$tmp/snihost.log" 2>&1 &
pids+=($!)
sni() { /usr/bin/python3 "$here/snihost.py" "$@"; }
wait_for 10 'grep -q "^registered" "$tmp/snihost.log"' || fail "the icon did not register with the late host"
echo "icon registered: $(grep '^registered' "$tmp/snihost.log")"
sni props >"$out/props.txt"
grep -q '^Menu=/' "$out/props.txt" && ! grep -q '^Menu=/NO_DBUSMENU' "$out/props.txt" || fail "the icon exports no menu: $(cat "$out/props.txt")"
grep -q '^ItemIsMenu=False' "$out/props.txt" || fail "the icon is a menu only: a left click would not restore"
sni menu >"$out/menu.txt"
cat "$out/menu.txt"
labels=$(awk '{ t = $2; $1 = ""; $2 = ""; sub(/^  /, ""); sub(/ (toggle-type|disposition|enabled)=.*/, ""); print (t == "separator" ? "-" : $0) }' "$out/menu.txt" | paste -sd'|')
[ "$labels" = "Show _Clock|-|_Disable Alarm|_Settings|-|_About|-|E_xit" ] || fail "the exported menu reads $labels"
echo "menu over DBusMenu: $labels"

sni click _Settings
wait_for 10 'shown "Alarm Settings"' || fail "choosing _Settings did not open the settings dialog"
picture "Alarm Settings" "$out/settings.png"
swaymsg '[title="^Alarm Settings$"] kill' >/dev/null
wait_for 10 '! shown "Alarm Settings"' || fail "the settings dialog did not close"
echo "_Settings opened the settings dialog"

sni activate
wait_for 10 'shown Belvane' || fail "Activate did not bring the main window back"
echo "Activate brought the main window back"
echo PASS
