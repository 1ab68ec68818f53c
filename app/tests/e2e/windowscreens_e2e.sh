#!/usr/bin/env bash
# Pictures of every window, as a user meets it, on a real X server with a window manager
# and a tray host, in the C, en_US, de_DE and ja_JP locales, at scale 1, 1.5 and 2 and
# with a large desktop font (14 points instead of 9, at scale 1), and in the other
# languages the program is translated into at scale 1 and 2. Each run checks that no
# label, status panel, button, tab or time field is clipped and that every window fits the
# screen; the pictures stay in the output folder to be looked at.
#
# usage: windowscreens_e2e.sh <belvane_windowscreens executable> <output folder>
set -euo pipefail

exe=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

start_private_folders
start_xvfb
start_session_bus
start_window_manager
start_tray_host

faults=0
runs=0
for locale in C en_US de_DE ja_JP fr_FR es_ES it_IT pt_BR pl_PL zh_CN; do
  case $locale in C) lc=C.UTF-8 ;; *) lc=$locale.UTF-8 ;; esac
  case $locale in
    C | en_US | de_DE | ja_JP) setups=(scale1 scale1.5 scale2 largefont) ;;
    *) setups=(scale1 scale2) ;;
  esac
  for setup in "${setups[@]}"; do
    runs=$((runs + 1))
    dir=$out/$locale-$setup
    rm -rf "$dir"
    mkdir -p "$dir"
    # A fresh settings store for every run: the defaults, as on a first start.
    rm -rf "$tmp/config"
    mkdir "$tmp/config"
    case $setup in
      scale*) env=(QT_SCALE_FACTOR=${setup#scale}); args=() ;;
      largefont) env=(QT_SCALE_FACTOR=1); args=(--font-points 14) ;;
    esac
    echo "== $locale $setup"
    if ! env LC_ALL=$lc LANG=$lc LANGUAGE= "${env[@]}" timeout 120 "$exe" "$dir" "${args[@]}" >"$dir/log.txt" 2>"$dir/stderr.txt"; then
      faults=$((faults + 1))
    fi
    grep -E '^(locale|FAULT|PASS|FAIL)|waiting for the window manager' "$dir/log.txt" || { cat "$dir/stderr.txt" >&2; echo "no result" >&2; }
  done
done
[ "$faults" -eq 0 ] || fail "$faults of $runs runs found clipped text or windows off the screen (pictures in $out)"
echo PASS
