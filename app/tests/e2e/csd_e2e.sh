#!/usr/bin/env bash
# Belvane under a Wayland compositor that leaves the title bars to the programs (weston,
# headless, as GNOME's mutter does), where Qt draws its own title bar:
#  1. The windows without a maximise button come back from maximised at their own size,
#     against weston's answers: tst_frmmain's check, run on Wayland.
#  2. The real program's alarm window tells the compositor its size is fixed (the same
#     minimum and maximum size on its xdg_toplevel), as read from the protocol on the wire.
#  3. The main window and the alarm window offer no button they do not have: Qt's own title
#     bar, which draws minimise and maximise on every window whatever its flags say, is not
#     drawn (the window's geometry on the wire is the window's own size as the
#     accessibility bus reports it, nothing around it), and the program's title bar holds
#     exactly the window's buttons (minimise and close on the main window, close alone on
#     the alarm window), read over the accessibility bus.
# Pictures of the whole screen with the main window and with the alarm window are left in
# the output folder.
#
# usage: csd_e2e.sh <belvane executable> <tst_frmmain executable> <output folder>
set -euo pipefail

exe=$1
checks=$2
out=$3
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "FAIL: $*" >&2
  for f in "$tmp"/*.log; do echo "--- $f" >&2; tail -n 30 "$f" >&2; done
  exit 1
}
. "$here/session.sh"

start_private_folders
start_session_bus
start_accessibility_bus

# --debug lets weston-screenshooter take pictures.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=700 --socket=wayland-csd \
  --idle-time=0 --debug >"$tmp/weston.log" 2>&1 &
pids+=($!)
wait_for 15 'test -S "$XDG_RUNTIME_DIR/wayland-csd" && grep -q "launching.*weston-desktop-shell" "$tmp/weston.log"' ||
  fail "weston did not start"
export WAYLAND_DISPLAY=wayland-csd QT_QPA_PLATFORM=wayland
unset DISPLAY
# weston-screenshooter leaves its picture in the current folder, under a name of its own.
mkdir "$tmp/shots"
screenshot() {
  (cd "$tmp/shots" && weston-screenshooter) || fail "weston-screenshooter failed"
  wait_for 5 'ls "$tmp"/shots/*.png >/dev/null 2>&1' || fail "no screenshot"
  mv "$tmp"/shots/*.png "$1"
}

echo "== maximised without a maximise button, on Wayland"
"$checks" maximiseWithoutAButtonIsUndone >"$tmp/checks.log" 2>&1 || fail "the check failed on Wayland"
grep -E '^(PASS|Totals)' "$tmp/checks.log"

echo "== the real program"
use_faked_clock
set_clock "2024-03-11 07:00:00"
WAYLAND_DEBUG=client start_faked "$tmp/belvane.log" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe"
# The requests on one toplevel, by its title: the toplevel's name on the wire, and that of
# the xdg_surface it was made from.
toplevel() { grep -o "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$tmp/belvane.log" | tail -n1 | cut -d. -f1; }
xdg_surface_of() { grep -o "xdg_surface@[0-9]*\.get_toplevel(new id $1)" "$tmp/belvane.log" | tail -n1 | cut -d. -f1; }
# A toplevel is on the screen once its surface has been committed with a buffer after the
# compositor's first configure was acknowledged.
drawn() {
  local t x s
  t=$(toplevel "$1")
  [ -n "$t" ] || return 1
  x=$(xdg_surface_of "$t")
  s=$(grep -o "get_xdg_surface(new id $x, wl_surface@[0-9]*)" "$tmp/belvane.log" | tail -n1 | grep -o 'wl_surface@[0-9]*')
  [ -n "$s" ] && awk -v x="$x.ack_configure" -v a="$s.attach(" -v c="$s.commit(" '
    index($0, x) { acked = 1 } acked && index($0, a) { attached = 1 } attached && index($0, c) { found = 1; exit }
    END { exit !found }' "$tmp/belvane.log"
}
# The window's geometry as the toplevel last told the compositor: "width height".
window_geometry() {
  local x
  x=$(xdg_surface_of "$(toplevel "$1")")
  [ -n "$x" ] && grep -o "$x\.set_window_geometry([0-9, -]*)" "$tmp/belvane.log" | tail -n1 |
    sed -E 's/.*\(-?[0-9]+, -?[0-9]+, ([0-9]+), ([0-9]+)\)/\1 \2/'
}
atspi=$here/atspi.py
# title_bar TITLE BUTTONS: the window titled TITLE is shown to the compositor at its own
# size, and of the title bar buttons it holds exactly BUTTONS (sorted, space-separated).
title_bar() {
  local title=$1 expected=$2 shown size buttons
  wait_for 20 'shown=$(python3 "$atspi" window "$title")' || fail "no window \"$title\" on the accessibility bus"
  size=$(head -n1 <<<"$shown")
  wait_for 10 '[ "$(window_geometry "$title")" = "$size" ]' ||
    fail "\"$title\" is framed by Qt's title bar: its geometry on the wire is $(window_geometry "$title"), the window is $size"
  buttons=$(tail -n +2 <<<"$shown" | { grep -xE 'Minimize|Maximize|Close' || true; } | tr '\n' ' ')
  [ "$buttons" = "$expected " ] || fail "\"$title\" offers the title bar buttons '$buttons', not '$expected '"
  echo "$title: $size, title bar buttons: $buttons"
}
wait_for 30 'drawn Belvane' || fail "no main window"
screenshot "$out/mainwindow.png"
title_bar Belvane "Close Minimize"
set_clock "2024-03-11 07:59:58"
wait_for 40 'drawn "Alarm Message"' || fail "no alarm window"
screenshot "$out/alarm.png"
title_bar "Alarm Message" "Close"
t=$(toplevel "Alarm Message")
min=$(grep -o "$t\.set_min_size([0-9, ]*)" "$tmp/belvane.log" | tail -n1 | grep -o '([0-9, ]*)')
max=$(grep -o "$t\.set_max_size([0-9, ]*)" "$tmp/belvane.log" | tail -n1 | grep -o '([0-9, ]*)')
[ -n "$min" ] && [ "$min" = "$max" ] && [ "$min" != "(0, 0)" ] ||
  fail "the alarm window's size is not fixed for the compositor: min $min, max $max"
echo "alarm window: minimum and maximum size $min"
"$exe" --stop >/dev/null 2>&1 || fail "--stop failed"
echo "pictures in $out"
