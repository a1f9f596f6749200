#!/usr/bin/env bash
# A whole one-player game played with the keyboard while the Orca screen
# reader runs, in a private desktop session (session.sh). Orca needs no
# speech synthesiser here: it writes everything it would say to its debug
# log, from which speech.txt keeps the spoken lines. README.md in this
# folder lists what must be heard. Not part of the test run; for maintainers.
#
# Usage: tests/screenreader/orca_game.sh GAME_EXECUTABLE [OUTPUT_FOLDER]
#   (OUTPUT_FOLDER defaults to ./orca-run; it receives orca-debug.txt and
#   speech.txt)
# Debian packages: those of the test run (scripts/setup.sh) plus xdotool and
#   orca (apt-get install --no-install-recommends orca xdotool).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
game=$(realpath "$1")
out=$(realpath -m "${2:-orca-run}")

if [ -z "${QUINTOK_PRIVATE_BUS:-}" ]; then
  export QUINTOK_PRIVATE_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi

. "$here/session.sh"
start_session

mkdir -p "$out"
rm -f "$out/orca-debug.txt" "$out/speech.txt"
# Orca buffers its log when it writes to a file; on a terminal it writes
# each line at once, so it runs on one (script), which copies it to the file.
XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  script -qfec "orca -u '$work/orca-prefs' --debug-file /dev/stdout" "$out/orca-debug.txt" \
  >/dev/null 2>&1 </dev/null &
pids+=($!)
terminal=$!
# Orca runs once per user: another one already running makes it stop here.
if ! wait_until "Orca" 60 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$out/orca-debug.txt"; then
  tail -n 3 "$out/orca-debug.txt" >&2
  exit 1
fi
# Orca itself, which outlives its terminal, ends first.
pids+=($(pgrep -P "$terminal"))

status=0
/usr/bin/python3 "$here/orca_game.py" "$game" "$out/orca-debug.txt" "$out/speech.txt" || status=$?

# What must have been heard: every roll, every turn, the top ten by place.
heard() {
  local count
  count=$(grep -cE "$2" "$out/speech.txt" || true)
  echo "$count x $1"
  if [ "$count" -lt "$3" ]; then status=1; fi
}
heard "roll said" "^Dice: [1-6], [1-6], [1-6], [1-6], [1-6]\. 2 rolls left\.$" 13
heard "hold said with its face" "^Held die 3, a [1-6]\.$" 13
heard "second roll said with the hold" "^Dice: [1-6], [1-6], [1-6] held, [1-6], [1-6]\. 1 roll left\.$" 13
heard "completion said with its score" "^[A-Z0-9 ]+, [0-9]+\.?$" 13
heard "turn said in place of the title" "^[A-Z0-9 ]+ [0-9]+\. (Upper bonus: 35\. )?Total [0-9]+, ([0-9]+ turns|1 turn) left\. frame\.$" 12
heard "last turn said with the name prompt" "^High Score dialog Player 1: [A-Z0-9 ]+ [0-9]+\. Total [0-9]+\. Game over\.$" 1
heard "roll button's standing and keys" "^Total [0-9]+, ([0-9]+ turns|1 turn) left\. Up arrow" 1
heard "card cell with its headers" "^[A-Z0-9 ]+, Player 1, (open|[0-9]+)\.$" 8
heard "top-ten place reviewed" "^Place (10|[2-9]), empty$" 9
# What must be heard exactly once, or not at all.
heard_times() {
  local count
  count=$(grep -cE "$2" "$out/speech.txt" || true)
  echo "$count x $1"
  if [ "$count" -ne "$3" ]; then status=1; fi
}
heard_times "name prompt read" "^Congratulations! " 1
# Once a game: the title at the start, the keys before the first turn (on
# the roll button at the start and back from the card).
heard_times "table's title" "^Quintok! Score Table -- Orlethane frame\.$" 1
heard_times "table's keys" "F2 says where you stand\.$" 2
heard_times "roller's keys" "^Dice, Player 1 dialog Keys: " 1
echo "Spoken lines: $out/speech.txt"
exit "$status"
