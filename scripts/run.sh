#!/usr/bin/env bash
# Installs what is needed, builds Belvane and runs it. Without a display it starts a
# virtual X server with a tray host and a sound server, and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release --target Belvane

app="$root/build/release/app/belvane"
if [ -n "${DISPLAY:-}" ]; then
  exec "$app"
fi

tmp=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$tmp"; }
trap cleanup EXIT INT TERM

export DISPLAY=:${BELVANE_DISPLAY:-93}
Xvfb "$DISPLAY" -screen 0 1024x700x24 -nolisten tcp -noreset >/dev/null 2>&1 & pids+=($!)
mkdir -m 700 "$tmp/xdg"
export XDG_RUNTIME_DIR="$tmp/xdg" DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/xdg/bus"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >/dev/null 2>&1 & pids+=($!)
# A window manager, so the window has its title bar and minimising works as on a desktop.
openbox --sm-disable >/dev/null 2>&1 & pids+=($!)
trayer --edge top --align right --widthtype pixel --width 200 --height 24 >/dev/null 2>&1 & pids+=($!)
pulseaudio -n --daemonize=no --exit-idle-time=-1 -L module-null-sink -L module-native-protocol-unix >/dev/null 2>&1 & pids+=($!)
sleep 1

"$app" & app_pid=$!; pids+=($app_pid)
sleep 4
shot="$root/build/belvane-screenshot.png"
import -display "$DISPLAY" -window root "$shot"
echo "Belvane runs on the virtual display $DISPLAY; screenshot saved to $shot"
echo "Press Ctrl+C to stop it."
wait "$app_pid"
