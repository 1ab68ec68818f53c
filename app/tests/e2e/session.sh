# The end-to-end tests' desktop, sourced by every script that needs one: a private temporary
# folder, every process started by the test stopped by its PID at exit (last started first),
# polling for a condition, and the pieces of a desktop of the test's own (X server, session
# bus, accessibility bus, window manager, tray host, sound server), each started only when
# asked and ready when its start_ function returns. The sourcing script sets
# `set -euo pipefail`; it may define fail() before sourcing, else it gets the one below.

tmp=$(mktemp -d)
pids=()

# Whether a PID still names a process this shell started. A child that has ended and been
# reaped frees its PID, which a process of another test running at the same time may then
# get (PIDs wrap at 32768 on a default kernel): such a PID must not be signalled.
own_child() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "$(cut -d' ' -f2 <<<"$stat")" = "$$" ]
}

cleanup() {
  local i p
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[i]}
    own_child "$p" || continue
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT
[ -n "${BELVANE_E2E_DEBUG:-}" ] && set -x

# A failure: its reason, a picture of the screen (into the script's output folder $out,
# where it has one and an X display runs), the end of every log, the processes the test
# started with how each ended if it did (a desktop piece ended by something outside the
# test shows here), and the threads' stacks of the program under test ($app) if it runs.
if ! declare -F fail >/dev/null; then
  fail() {
    echo "FAIL: $*" >&2
    if [ -n "${out:-}" ] && [ -n "${DISPLAY:-}" ]; then import -window root "$out/failure.png" 2>/dev/null || true; fi
    for f in "$tmp"/*.log; do [ -e "$f" ] && { echo "--- $f" >&2; tail -n 30 "$f" >&2; }; done
    echo "--- processes started" >&2
    jobs -l >&2 || true
    # Where the program under test is, when it still runs: a hang shows here.
    if [ -n "${app:-}" ] && kill -0 "$app" 2>/dev/null && command -v gdb >/dev/null; then
      echo "--- threads of $app" >&2
      timeout 30 gdb -batch -p "$app" -ex "thread apply all bt 12" 2>/dev/null | grep -E '^(Thread|#)' >&2 || true
    fi
    exit 1
  }
fi

# Polls a condition (a shell command line, evaluated afresh each time) every 50 ms for up
# to $1 seconds.
wait_for() {
  local limit=$(( $1 * 20 )) n; shift
  for ((n = 0; n < limit; n++)); do
    if eval "$1"; then return 0; fi
    sleep 0.05
  done
  return 1
}

# Home, runtime and configuration folders of our own, so nothing of the machine's user
# leaks in; the C.UTF-8 locale, UTC and Qt's X11 platform, which a script may change after.
start_private_folders() {
  mkdir -m 700 "$tmp/xdg"
  mkdir "$tmp/config" "$tmp/home"
  export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/xdg XDG_CONFIG_HOME=$tmp/config
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$tmp/xdg/bus
  export LC_ALL=C.UTF-8 TZ=UTC QT_QPA_PLATFORM=xcb
}

# A free display: the server tells us which one it took. -noreset: an X server resets
# itself whenever its last client leaves, and refuses connections while it does; a window
# manager starting just as a polling xprop leaves would then fail to open the display.
start_xvfb() {
  exec 3<> "$tmp/displayfd"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for 10 'test -s "$tmp/displayfd"' || fail "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$tmp/displayfd")
  exec 3>&-
}

start_session_bus() {
  dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$tmp/dbus.log" 2>&1 &
  pids+=($!)
  wait_for 10 'test -S "$tmp/xdg/bus"' || fail "no session bus"
}

# The accessibility bus, through which tests read a window's texts: the session bus starts
# it on first request and ends it with itself.
start_accessibility_bus() {
  wait_for 10 'gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress >/dev/null 2>&1' ||
    fail "no accessibility bus"
}

# A window manager (openbox), so that windows can be activated and minimised; returns once
# it manages the screen, so that no window maps before it.
start_window_manager() {
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  pids+=($!)
  # The root's property names openbox's check window ("window id # 0x..."); xprop says
  # "no such atom on any window" before there is one.
  wait_for 10 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' || fail "openbox did not start"
}

# A tray host (trayer) in the top right corner; sets $panel to its panel window once shown.
# No early exits in these pipelines: under pipefail a writer cut off by SIGPIPE would fail.
panel_window() { xwininfo -root -tree | awk '/\("panel" "trayer"\)/ && !f {print $1; f = 1}'; }
start_tray_host() {
  trayer --edge top --align right --widthtype pixel --width 200 --height 24 >"$tmp/trayer.log" 2>&1 &
  pids+=($!)
  wait_for 10 'test -n "$(panel_window)"' || fail "trayer did not show its panel"
  panel=$(panel_window)
}

# A sound server with a null sink (whose monitor records what is played), on the per-user
# socket in $XDG_RUNTIME_DIR where a desktop has it.
start_sound_server() {
  export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
  pulseaudio -n --daemonize=no --exit-idle-time=-1 -L module-null-sink -L module-native-protocol-unix \
    >"$tmp/pulseaudio.log" 2>&1 &
  pids+=($!)
  wait_for 10 'pactl info >/dev/null 2>&1' || fail "pulseaudio did not answer"
}

# Whether window $1 is override-redirect ("yes" or "no"; nothing for a window that is gone).
# Read to the end: under pipefail a writer cut off by SIGPIPE would fail the test.
override_redirect() { xwininfo -id "$1" 2>/dev/null | awk '/Override Redirect State:/ {print $4}'; }

# The first visible window of process $1 titled exactly $2 that the window manager manages.
# Where a tray host runs, the tray icon's window also bears the program's name and is often
# visible before the main window; it is an override-redirect window and is passed over.
program_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null); do
    [ "$(override_redirect "$w")" = no ] && { echo "$w"; return; }
  done
  true
}

# What crosses the session bus: the notification calls and the program's signal. mark
# takes a mark; since prints what the monitor saw after it; count_in counts a text in it.
start_bus_monitor() {
  dbus-monitor --session "interface='org.freedesktop.Notifications'" "interface='org.belvane.Belvane'" \
    >"$tmp/monitor.log" 2>&1 &
  pids+=($!)
}
# A reader of since may stop early (grep -q): tail, cut off by SIGPIPE then, must not fail
# the pipeline under pipefail.
mark() { wc -l <"$tmp/monitor.log"; }
since() { tail -n +"$(( $1 + 1 ))" "$tmp/monitor.log" || true; }
count_in() { since "$1" | grep -c -F -- "$2" || true; }

# dunst, its context menu answered by a stand-in for dmenu that picks the word written to
# $tmp/choice.txt, and leaves the menu it was shown in $tmp/menu.txt (whole once it is
# there: written aside and moved into place).
start_dunst() {
  cat >"$tmp/dmenu.sh" <<EOS
#!/bin/sh
cat >"$tmp/menu.part"
mv "$tmp/menu.part" "$tmp/menu.txt"
grep -m1 -i -- "\$(cat "$tmp/choice.txt")" "$tmp/menu.txt"
EOS
  chmod +x "$tmp/dmenu.sh"
  printf '[global]\ndmenu = %s\n' "$tmp/dmenu.sh" >"$tmp/dunstrc"
  dunst -config "$tmp/dunstrc" >"$tmp/dunst.log" 2>&1 &
  pids+=($!)
  # Asked by name before dunst owns it, the bus would start a second dunst of its own.
  wait_for 10 'gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner org.freedesktop.Notifications | grep -q true' ||
    fail "dunst did not start"
}
# Opens dunst's context menu and picks the entry with the word $1.
dunst_choose() {
  echo "$1" >"$tmp/choice.txt"
  rm -f "$tmp/menu.txt"
  dunstctl context
  wait_for 20 'test -e "$tmp/menu.txt"' || fail "dunst showed no menu"
}

# A private system bus with a stand-in for logind on it (the test program
# belvane_fakelogind, its path in $1), for programs started after this: `logind sleep` and
# `logind wake` make it send PrepareForSleep(true) and PrepareForSleep(false).
start_fake_logind() {
  dbus-daemon --session --nofork --address="unix:path=$tmp/system_bus" >"$tmp/systembus.log" 2>&1 &
  pids+=($!)
  wait_for 10 'test -S "$tmp/system_bus"' || fail "no system bus"
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$tmp/system_bus
  mkfifo "$tmp/logind.in"
  "$1" <"$tmp/logind.in" >"$tmp/logind.log" 2>&1 &
  pids+=($!)
  exec 4>"$tmp/logind.in"
  wait_for 10 'grep -q ready "$tmp/logind.log"' || fail "logind's stand-in did not start"
}
logind() { echo "$1" >&4; }

# A faked wall clock, by libfaketime preloaded into the program itself. (The faketime
# command would run the program as its child and leave a semaphore and a shared memory
# segment named by its PID in /dev/shm whenever it is killed; once PIDs wrap round, a
# later faketime with the same PID fails with "sem_open: File exists".) The program's
# timers run on the real monotonic clock, and the boot-time clock stays real too.
#
# `faked SPEC CMD... &` runs CMD in the background with the wall clock of libfaketime's
# SPEC ("@2024-03-11 07:59:05" starts there when CMD starts and runs on, "+60" or "-60" is
# a fixed offset in seconds); $! is CMD's own PID, as the function replaces the background
# shell by CMD. Only ever in the background: in the foreground it would replace the test.
libfaketime() { dpkg -L libfaketime | grep -m1 '/libfaketime\.so\.1$' || fail "no libfaketime"; }
faked() {
  local spec=$1
  shift
  exec env FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME="$spec" LD_PRELOAD="$(libfaketime)" "$@"
}

# A clock the test can move: read from a file on every call, after a change it runs on
# from the file's time. start_faked LOG CMD... starts a command under it in the
# background, its output appended to LOG, and sets app to its PID (the command's own, so
# that a signal reaches it); set_clock moves the clock.
use_faked_clock() {
  libfaketime=$(libfaketime)
  clockfile=$tmp/faketime
}
set_clock() { echo "@$1" >"$clockfile"; }
start_faked() {
  local log=$1
  shift
  FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_NO_CACHE=1 FAKETIME_TIMESTAMP_FILE=$clockfile \
    LD_PRELOAD=$libfaketime "$@" >>"$log" 2>&1 &
  app=$!
  pids+=($app)
}
