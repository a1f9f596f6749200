#!/usr/bin/env bash
# Counts the instructions the game and the bare Qt window run until their
# window is mapped, under valgrind's callgrind on a private Xvfb display.
# Instruction counts repeat to within a fraction of a percent from run to run,
# where times on a shared machine do not, so this is the tool to see what a
# start-up change is worth and where the start-up goes.
#
#   bench/callgrind_startup.sh [BUILD_DIR]     (default: build)
#
# Leaves the profiles in BUILD_DIR/bench/callgrind/{game,bare}.out.1 (part 1
# ends as the window is shown); read them with
#   callgrind_annotate --inclusive=yes BUILD_DIR/bench/callgrind/game.out.1
# A RelWithDebInfo build names the game's own functions with their lines.
# Environment: GAME and BARE as for bench/startup.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
game=${GAME:-$build/quintok}
bare=${BARE:-$build/bench/bare_window}
watch=$build/bench/map_watch
out=$build/bench/callgrind

for tool in valgrind callgrind_annotate Xvfb; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "callgrind_startup.sh: $tool is missing: apt-get install valgrind xvfb" >&2
    exit 1
  fi
done
if [ ! -x "$watch" ]; then
  echo "callgrind_startup.sh: $watch is missing (it needs libx11-dev); run bench/startup.sh once" >&2
  exit 1
fi

. "$root/bench/private_display.sh"
start_private_display callgrind_startup.sh
mkdir -p "$out"

count() {
  local name=$1 program=$2
  local folder=$work/$name
  mkdir "$folder"
  cp "$program" "$folder/"
  rm -f "$out/$name".*
  # Part 1 of the profile ends as QXcbWindow::show() returns, having sent the
  # request that maps the window. The watcher waits a few seconds before its
  # kill, so that valgrind has written that part. Qt's D-Bus thread may fork
  # (to look for a session bus); %p keeps such a child's profile apart.
  (cd "$folder" && "$watch" --settle-ms 5000 --timeout-ms 120000 --log "$folder/valgrind.log" -- \
     "$(command -v valgrind)" --tool=callgrind --callgrind-out-file="$out/$name.%p" \
     '--dump-after=QXcbWindow::show()' "./$(basename "$program")" >/dev/null)
  local part
  part=$(ls "$out/$name".*.1)
  mv "$part" "$out/$name.out.1"
  rm -f "$out/$name".[0-9]*
  callgrind_annotate "$out/$name.out.1" 2>/dev/null |
    sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' | tr -d ,
}

game_ir=$(count game "$game")
bare_ir=$(count bare "$bare")
awk -v g="$game_ir" -v b="$bare_ir" 'BEGIN {
  printf "instructions until the window is mapped: game %.1f million, bare %.1f million, ratio %.3f\n",
         g / 1e6, b / 1e6, g / b
}'
