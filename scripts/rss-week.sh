#!/usr/bin/env bash
# Resident memory of the real program over a simulated week: starts belvane under
# libfaketime with the clock sped up (a week in about five minutes at x2000), offscreen,
# with a fresh home and no sound server, and samples its resident set from /proc at even
# intervals. With the default settings the alarm goes off every weekday at 08:00 and its
# window, never answered, reminds and plays again every minute: the busiest week the
# program can have unattended.
#
#   bash scripts/rss-week.sh [path to belvane]      (default: build/release/app/belvane)
#
# Environment: SPEED (default 2000), DAYS (default 7), SAMPLES (default 30).
# Prints one line per sample (real seconds, simulated hours, RSS in KiB), then the growth
# from the first sample after start-up to the last.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=$(readlink -f "${1:-build/release/app/belvane}")
speed=${SPEED:-2000}
days=${DAYS:-7}
samples=${SAMPLES:-30}
[ -x "$bin" ] || { echo "no program at $bin" >&2; exit 1; }
lib=$(find /usr/lib -name libfaketimeMT.so.1 -print -quit)
[ -n "$lib" ] || { echo "libfaketime not installed (apt-get install libfaketime)" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/belvane-rss.XXXXXX")
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/home/.config" "$tmp/run"
chmod 700 "$tmp/run"

total=$(( days * 86400 / speed ))
interval=$(awk -v t="$total" -v n="$samples" 'BEGIN { printf "%.2f", t / n }')
start_label=$(date '+%Y-%m-%d %H:%M:%S')

env -i PATH=/usr/bin:/bin HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" \
  XDG_RUNTIME_DIR="$tmp/run" QT_QPA_PLATFORM=offscreen PULSE_SERVER=unix:/nonexistent \
  LANG=C.UTF-8 LD_PRELOAD="$lib" FAKETIME="+0 x$speed" FAKETIME_NO_CACHE=1 \
  "$bin" >"$tmp/out.txt" 2>&1 &
pid=$!

echo "belvane pid $pid, x$speed from $start_label, $days simulated days in ${total}s, a sample every ${interval}s"
printf '%8s %10s %10s\n' real_s sim_hours rss_kib
t0=$(date +%s.%N)
first=""
last=""
peak=0
for i in $(seq 0 "$samples"); do
  kill -0 "$pid" 2>/dev/null || { echo "belvane ended early:" >&2; cat "$tmp/out.txt" >&2; exit 1; }
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  now=$(date +%s.%N)
  real=$(awk -v a="$t0" -v b="$now" 'BEGIN { printf "%.1f", b - a }')
  sim=$(awk -v r="$real" -v s="$speed" 'BEGIN { printf "%.1f", r * s / 3600 }')
  printf '%8s %10s %10s\n' "$real" "$sim" "$rss"
  [ "$i" -eq 1 ] && first=$rss
  last=$rss
  [ "$rss" -gt "$peak" ] && peak=$rss
  [ "$i" -lt "$samples" ] && sleep "$interval"
done
echo "after start-up ${first} KiB, at the end ${last} KiB, peak ${peak} KiB, growth $(( last - first )) KiB"
