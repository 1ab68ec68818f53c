#!/usr/bin/env bash
# Runs a command on an X server of its own, on a display the server picks itself, with
# private runtime and configuration folders; the server ends with the command, whose exit
# status is this script's. For tests that need a real X server and nothing more of a desktop.
#
# usage: run_on_xvfb.sh <command> [arguments...]
set -euo pipefail

. "$(dirname "$0")/session.sh"

start_private_folders
start_xvfb
"$@"
