#!/usr/bin/env bash
# The tray under each modal window, on a real X server with openbox and trayer: with the
# alarm window, the settings dialog or the about box open (and the main window minimised
# into the tray), a left click on the tray icon brings the main window back, and a right
# click opens the tray menu, whose "Exit" ends the program cleanly (exit code 0, icon
# gone). On the way it reads what the window manager makes of each modal window's hints:
# the alarm window offers no maximise or resize, the settings dialog and the about box no
# move, and all three stay out of the taskbar. Openbox keeps offering to minimise every
# window whatever its hints say; a minimised modal window comes straight back.
#
# usage: modalwindows_e2e.sh <belvane executable> <output folder for screenshots>
set -euo pipefail

exe=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

start_private_folders
# No sound server: the alarm is silent and its window opens at once.
export PULSE_SERVER=unix:$tmp/no-sound-server
start_xvfb
start_session_bus
start_window_manager
start_tray_host
tray_icon() { xwininfo -tree -id "$panel" | awk '/\("belvane" "belvane"\)/ && !f {print $1; f = 1}'; }

# The program's visible window with the given title.
window_named() { program_window "$app" "$1"; }
map_state() { xwininfo -id "$1" | awk '/Map State:/ {print $3}'; }
# The program's pop-up menus are override-redirect windows without a title. The tray
# icon's window docked in the panel is override-redirect too, and visible all along: it is
# not the menu.
popup_menu() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    [ "$w" -eq "$((icon))" ] && continue
    [ "$(override_redirect "$w")" = yes ] && { echo "$w"; return; }
  done
  true
}

# Opens the tray menu with a right click and picks an item by its access key.
tray_menu_key() {
  xdotool mousemove --window "$icon" 8 8 click 3
  wait_for 5 'test -n "$(popup_menu)"' || return 1
  sleep 0.3
  xdotool key --clearmodifiers "$1"
}

start_program() {
  "$@" >"$tmp/belvane.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for 15 'test -n "$(window_named Belvane)"' || fail "no main window appeared"
  main=$(window_named Belvane)
  wait_for 10 'test -n "$(tray_icon)"' || fail "tray icon did not dock in trayer"
  icon=$(tray_icon)
  xdotool windowminimize "$main"
  wait_for 5 'test "$(map_state "$main")" = IsUnMapped' || fail "minimised main window is still mapped"
  # Qt takes its window for inactive only 100 ms after the focus left it (in case the
  # focus comes straight back), and a menu the program pops up within that while closes
  # again at once: a right click on the tray icon right after the minimise opened a menu
  # that was gone 10 ms later. The answer to --status comes from the program's event loop,
  # which by then is past the delay.
  sleep 0.3
  "$exe" --status >/dev/null || fail "the program did not answer --status"
}

check_hints() {
  local name=$1 win=$2 actions state
  wait_for 15 'xprop -id "$win" _NET_WM_ALLOWED_ACTIONS | grep -q "= "' || fail "the window manager did not manage the $name window"
  actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
  state=$(xprop -id "$win" _NET_WM_STATE)
  echo "$name: $actions"
  echo "$name: $state"
  for a in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE MOVE; do
    grep -q "_NET_WM_ACTION_$a\b" <<<"$actions" && fail "the window manager offers $a on the $name window"
  done
  grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" || fail "the $name window shows in the taskbar"
  xdotool windowminimize "$win"
  sleep 0.3
  wait_for 5 'test "$(map_state "$win")" = IsViewable' || fail "the $name window stayed minimised"
  true
}

# With the modal window open: left click brings the main window back; right click opens
# the tray menu and its Exit ends the program.
check_tray_under() {
  local name=$1 win=$2
  check_hints "$name" "$win"
  import -window root "$out/$name-open.png"
  xdotool mousemove --window "$icon" 8 8 click 1
  wait_for 5 'test "$(map_state "$main")" = IsViewable' ||
    { import -window root "$out/$name-leftclick.png"; fail "left click on the tray icon did not restore the main window under the $name window"; }
  echo "$name: left click restored the main window"
  tray_menu_key x || { import -window root "$out/$name-rightclick.png"; fail "right click did not open the tray menu under the $name window"; }
  wait_for 10 '! kill -0 $app 2>/dev/null' || fail "the tray menu's Exit did not end the program under the $name window"
  wait "$app" && rc=0 || rc=$?
  [ "$rc" -eq 0 ] || fail "program exit code $rc after Exit under the $name window"
  wait_for 5 'test -z "$(tray_icon)"' || fail "tray icon still docked after Exit under the $name window"
  echo "$name: right click, Exit: program ended with 0, icon gone"
}

# The settings dialog and the about box, opened from the tray menu.
for name in settings about; do
  start_program "$exe"
  case $name in
    settings) key=s; title="Alarm Settings" ;;
    about) key=a; title="About Belvane" ;;
  esac
  tray_menu_key "$key" || fail "no tray menu to open the $name window"
  wait_for 10 'test -n "$(window_named "$title")"' || fail "the $name window did not open"
  sleep 0.5
  check_tray_under "$name" "$(window_named "$title")"
done

# The alarm window: the default alarm goes off at 08:00:00 on a Monday; the wall clock
# is faked to a few seconds before (Qt's timers keep the real monotonic clock).
start_program faked "@2024-03-11 07:59:52" "$exe"
wait_for 30 'test -n "$(window_named "Alarm Message")"' || fail "the alarm window did not open"
sleep 0.5
check_tray_under alarm "$(window_named "Alarm Message")"
echo PASS
