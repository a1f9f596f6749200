#!/usr/bin/env bash
# Start-up, peak memory and idle cost of the game against a bare Qt window,
# under a private Xvfb display.
#
#   bench/startup.sh [BUILD_DIR]      (default: build)
#
# Environment: RUNS (start-up runs of each program, default 60: on a shared
# two-core virtual machine single start-ups scatter by a third, and medians of
# 30 runs still moved by +-0.06 in the ratio), IDLE_RUNS (idle runs of each
# program, default 3), IDLE_MS (length of an idle run, default 10000),
# SETTLE_MS (wait after the mapping before memory and idle readings, default
# 500; the first paint is over within a few milliseconds), GAME and BARE
# (other programs to compare in place of BUILD_DIR/quintok and
# BUILD_DIR/bench/bare_window).
#
# Every run copies the program into a fresh folder, so the game starts as on
# its first day: no settings file, no top-ten file. The two programs take
# turns, and the one that goes first alternates, so load from elsewhere on the
# machine falls on both alike. One unmeasured run of each warms the caches.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
runs=${RUNS:-60}
idle_runs=${IDLE_RUNS:-3}
idle_ms=${IDLE_MS:-10000}
settle_ms=${SETTLE_MS:-500}

game=${GAME:-$build/quintok}
bare=${BARE:-$build/bench/bare_window}
for program in "$game" "$bare"; do
  if [ ! -x "$program" ]; then
    echo "startup.sh: $program is missing; build $build first" >&2
    exit 1
  fi
done

# Installs Debian packages the benchmark needs when they are missing.
need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "startup.sh: please install: apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

. "$root/bench/private_display.sh"

need_packages xvfb
start_private_display startup.sh

# The watcher: built by CMake when the Xlib headers were found, else here.
watch=$build/bench/map_watch
if [ ! -x "$watch" ]; then
  need_packages g++ libx11-dev
  watch=$work/map_watch
  g++ -std=c++20 -O2 -o "$watch" "$root/bench/map_watch.cpp" -lX11
fi

run_number=0
# measure NAME PROGRAM IDLE_MS: one run in a fresh folder; appends the
# watcher's line to $work/NAME.results.
measure() {
  local name=$1 program=$2 idle=$3
  run_number=$((run_number + 1))
  local folder=$work/run-$run_number-$name
  mkdir "$folder"
  cp "$program" "$folder/"
  local line
  line=$(cd "$folder" && "$watch" --settle-ms "$settle_ms" --idle-ms "$idle" \
           --log "$folder/output.log" -- "./$(basename "$program")")
  echo "$line" >>"$work/$name.results"
  printf '%-5s %s\n' "$name" "$line"
  rm -rf "$folder"
  # The X server and the kernel tidy up after the killed program; the next
  # run should not start into that work.
  sleep 0.3
}

# The median (or with a third argument "min", the least value) of one field
# over a results file.
median() {
  local file=$1 field=$2 which=${3:-median}
  sed -n "s/.*\b$field=\([-0-9.]*\).*/\1/p" "$file" | sort -g |
    awk -v which="$which" '{ v[NR] = $1 } END {
      if (which == "min") print v[1]
      else if (NR % 2) print v[(NR + 1) / 2]
      else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "display $DISPLAY; $(nproc) cores; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "warming up (not counted)"
measure warm "$game" 0 >/dev/null
measure warm "$bare" 0 >/dev/null

echo "start-up: $runs runs of each, interleaved"
for i in $(seq "$runs"); do
  if ((i % 2)); then
    measure game "$game" 0
    measure bare "$bare" 0
  else
    measure bare "$bare" 0
    measure game "$game" 0
  fi
done

if ((idle_runs > 0)); then
  echo "idle: $idle_runs runs of each, ${idle_ms} ms each, interleaved"
  for i in $(seq "$idle_runs"); do
    if ((i % 2)); then
      measure game-idle "$game" "$idle_ms"
      measure bare-idle "$bare" "$idle_ms"
    else
      measure bare-idle "$bare" "$idle_ms"
      measure game-idle "$game" "$idle_ms"
    fi
  done
fi

game_ms=$(median "$work/game.results" startup_ms)
bare_ms=$(median "$work/bare.results" startup_ms)
game_kb=$(median "$work/game.results" hwm_kb)
bare_kb=$(median "$work/bare.results" hwm_kb)
game_min=$(median "$work/game.results" startup_ms min)
bare_min=$(median "$work/bare.results" startup_ms min)
game_cpu=$(median "$work/game.results" cpu_to_map_ms)
bare_cpu=$(median "$work/bare.results" cpu_to_map_ms)
# The ratio of the medians and the median of the per-pair ratios.
pair_ratio=$(paste -d' ' \
  <(sed -n 's/.*startup_ms=\([0-9.]*\).*/\1/p' "$work/game.results") \
  <(sed -n 's/.*startup_ms=\([0-9.]*\).*/\1/p' "$work/bare.results") |
  awk '{ print $1 / $2 }' | sort -g |
  awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }')

echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v g="$game_ms" -v b="$bare_ms" -v p="$pair_ratio" -v gc="$game_cpu" -v bc="$bare_cpu" \
    -v gk="$game_kb" -v bk="$bare_kb" -v gm="$game_min" -v bm="$bare_min" -v n="$runs" 'BEGIN {
  printf "start-up median:    game %.1f ms, bare %.1f ms, ratio of medians %.3f, median of pair ratios %.3f (target <= 1.15: %s)\n",
         g, b, g / b, p, (g / b <= 1.15 ? "met" : "MISSED")
  printf "start-up fastest:   game %.1f ms, bare %.1f ms, ratio %.3f (of %d runs each)\n", gm, bm, gm / bm, n
  printf "CPU until mapped:   game %.1f ms, bare %.1f ms, ratio %.3f\n", gc, bc, gc / bc
  printf "peak RSS (VmHWM):   game %d kB, bare %d kB, ratio %.3f (target <= 1.15: %s)\n",
         gk, bk, gk / bk, (gk / bk <= 1.15 ? "met" : "MISSED")
}'
if ((idle_runs > 0)); then
  game_idle=$(median "$work/game-idle.results" idle_cpu_ms)
  bare_idle=$(median "$work/bare-idle.results" idle_cpu_ms)
  game_paint=$(median "$work/game-idle.results" settle_cpu_ms)
  bare_paint=$(median "$work/bare-idle.results" settle_cpu_ms)
  awk -v g="$game_idle" -v b="$bare_idle" -v gp="$game_paint" -v bp="$bare_paint" \
      -v ms="$idle_ms" -v s="$settle_ms" 'BEGIN {
    printf "CPU in the %d ms after mapping: game %.3f ms, bare %.3f ms\n", s, gp, bp
    printf "idle CPU per %d ms:  game %.3f ms, bare %.3f ms (target < 10 ms per 10 s: %s)\n",
           ms, g, b, (g * 10000 / ms < 10 ? "met" : "MISSED")
  }'
fi
