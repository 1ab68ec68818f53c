#!/usr/bin/env bash
# One desktop of the window benchmark, from the end-to-end tests' own pieces (session.sh):
# private folders, Xvfb, a session bus, openbox, the trayer tray host, dunst and a
# PulseAudio null sink, each ready before the next starts. Prints the variables a program
# needs to run in it, one NAME=VALUE a line, then XVFB_PID=<the X server's PID> and a line
# "ready"; keeps the desktop until its standard input ends, then stops every piece by PID.
#
#   bash app/bench/desktop.sh    (started by mainwindow_bench.py)
set -euo pipefail
. "$(dirname "$0")/../tests/e2e/session.sh"

start_private_folders
start_xvfb
xvfb=${pids[-1]}
start_session_bus
start_window_manager
start_tray_host
start_dunst
start_sound_server

for v in HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME DBUS_SESSION_BUS_ADDRESS LC_ALL TZ \
         QT_QPA_PLATFORM DISPLAY PULSE_SERVER; do
  printf '%s=%s\n' "$v" "${!v}"
done
echo "XVFB_PID=$xvfb"
echo ready
cat >/dev/null
