# Sourced by the end-to-end tests: a private temporary folder, every process started by
# the test stopped by its PID at exit (last started first), polling, and a private X
# server and session bus. The sourcing script sets `set -euo pipefail` and defines fail().

tmp=$(mktemp -d)
pids=()

cleanup() {
  local i p
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[i]}
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT
[ -n "${BELVANE_E2E_DEBUG:-}" ] && set -x

# Polls a condition (a shell command line, evaluated afresh each time) every 50 ms for up
# to $1 seconds.
wait_for() {
  local limit=$(( $1 * 20 )); shift
  for ((n = 0; n < limit; n++)); do
    if eval "$1"; then return 0; fi
    sleep 0.05
  done
  return 1
}

# Runtime and configuration folders of our own, so nothing of the machine's user leaks in.
start_private_folders() {
  mkdir -m 700 "$tmp/xdg"
  mkdir "$tmp/config"
  export XDG_RUNTIME_DIR=$tmp/xdg XDG_CONFIG_HOME=$tmp/config
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$tmp/xdg/bus
}

# A free display: the server tells us which one it took.
start_xvfb() {
  exec 3<> "$tmp/displayfd"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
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
