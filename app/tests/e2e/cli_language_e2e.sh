#!/usr/bin/env bash
# The command line speaks the user's language: `belvane --help` under a German locale
# prints the program's own texts in German (its translation) and Qt's heading of the
# option list in German too (Qt's own translation); under C it is the English text.
#
# usage: cli_language_e2e.sh <belvane executable>
set -euo pipefail

exe=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
unset LANGUAGE LC_MESSAGES
export HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT

german=$(env -u LC_ALL LANG=de_DE.UTF-8 "$exe" --help)
for text in 'Belvane-Wecker. Ohne Optionen startet er' 'Diese Optionen ausgeben und beenden.' \
  'Den Alarm einschalten.' 'Rückgabewert: 0 erledigt'; do
  grep -qF "$text" <<<"$german" || fail "no \"$text\" in the German help:
$german"
done
# "Usage:" and "Options:" come from Qt's own translation.
grep -qE '^(Aufruf|Verwendung):' <<<"$german" || fail "Qt's heading is not German:
$german"
grep -qF 'Print these options' <<<"$german" && fail "English left in the German help:
$german"

english=$(env -u LC_ALL LANG=C.UTF-8 "$exe" --help)
grep -qF 'Print these options and end.' <<<"$english" || fail "the English help changed:
$english"
grep -q '^Usage:' <<<"$english" || fail "Qt's English heading is missing"

# A message of a remote command, with no Belvane running: German as well.
status=0
out=$(env -u LC_ALL LANG=de_DE.UTF-8 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
  XDG_RUNTIME_DIR="$HOME" "$exe" --status 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "--status ended with $status: $out"
grep -qF 'Belvane läuft nicht' <<<"$out" || fail "not German: $out"
echo "PASS"
