#!/usr/bin/env bash
# The alarm's notification in the user's language: the real program under a German locale
# and a faked wall clock, with dunst as the notification server. At Monday 08:00:00 the
# notification's summary, its two actions and the weekday in the expanded message are
# German, the alarm window is titled in German, and the notification's "Stopp" answers the
# alarm as the English "Stop" does.
#
# usage: notification_language_e2e.sh <belvane executable>
set -euo pipefail

exe=$1
. "$(dirname "$0")/session.sh"

start_private_folders
start_xvfb
start_session_bus
start_window_manager
start_bus_monitor
start_dunst
start_sound_server
displayed() { dunstctl count displayed; }

use_faked_clock
set_clock "2024-03-11 07:00:00"
# One short ring; the message names the weekday, which follows the user's language.
mkdir -p "$XDG_CONFIG_HOME/belvane"
printf '[Settings]\nAlarm Repeat=1\nAlarm Message=Heute ist %%W\n' >"$XDG_CONFIG_HOME/belvane/belvane.conf"
start_faked "$tmp/belvane.log" env -u LC_ALL -u LANGUAGE LANG=de_DE.UTF-8 "$exe"
wait_for 30 'test -n "$(program_window "$app" Belvane)"' || fail "no main window appeared"

m=$(mark)
# A clock set by hand to a few seconds before the alarm, once the program is up.
set_clock "2024-03-11 07:59:55"
wait_for 30 'test "$(displayed)" -ge 1' || fail "no notification at the alarm"
wait_for 5 'since $m | grep -q "string \"Alarm um 08:00:00 AM\""' ||
  fail "the notification's summary is not German: $(since "$m")"
since "$m" | grep -q 'string "Heute ist Montag"' || fail "the weekday is not German: $(since "$m")"
since "$m" | grep -q 'string "Alarm at' && fail "an English summary: $(since "$m")"
echo "summary and message in German"

# The sound rings once, then the alarm window opens, its title German too.
wait_for 30 'test -n "$(xdotool search --onlyvisible --name "^Alarmmeldung\$" 2>/dev/null)"' ||
  fail "no alarm window titled Alarmmeldung"
dunst_choose Stopp
grep -q '#Stopp' "$tmp/menu.txt" && grep -q '#Schlummern' "$tmp/menu.txt" ||
  fail "the actions are not German: $(cat "$tmp/menu.txt")"
grep -qE '#(Stop|Sleep)( |$)' "$tmp/menu.txt" && fail "an English action: $(cat "$tmp/menu.txt")"
wait_for 10 'test -z "$(xdotool search --onlyvisible --name "^Alarmmeldung\$" 2>/dev/null)"' ||
  fail "Stopp did not close the alarm window"
wait_for 5 'test "$(displayed)" -eq 0' || fail "Stopp left the notification"
echo "actions Stopp and Schlummern; Stopp answered the alarm"

kill "$app"
echo PASS
