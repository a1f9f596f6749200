#!/usr/bin/env bash
# Runs every benchmark against one build folder and prints the figures.
#
#   bench/run.sh [BUILD_DIR]      (default: build)
#
# The build folder must hold a build with the tests (the default), which
# builds bench/ too; a Release build gives the figures worth comparing:
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release && cmake --build build-bench -j2
# The environment variables of bench/startup.sh apply (RUNS, IDLE_RUNS, ...).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac

for program in rules_bench roll_paint bare_window; do
  if [ ! -x "$build/bench/$program" ]; then
    echo "run.sh: $build/bench/$program is missing; build $build with the tests first" >&2
    exit 1
  fi
done

# Qt wants a private runtime folder; a throwaway one keeps it quiet.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/quintok-bench.XXXXXX")
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

echo "== $(date '+%Y-%m-%d %H:%M'); $(nproc) cores; load average: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "== Rules core (Google Benchmark; median of 5 repetitions)"
"$build/bench/rules_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true 2>&1 | grep -E '^(Benchmark|-|[A-Za-z]+/.*_median)|WARNING'

echo
echo "== Roll to paint (offscreen; target: median under 2 ms)"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime "$build/bench/roll_paint"

echo
echo "== Start-up, peak memory and idle cost against a bare Qt window (Xvfb)"
"$root/bench/startup.sh" "$build"

if command -v valgrind >/dev/null 2>&1 && [ -x "$build/bench/map_watch" ]; then
  echo
  echo "== Instructions until the window is mapped (callgrind; repeatable where times are not)"
  "$root/bench/callgrind_startup.sh" "$build"
fi

if [ -x "$build/bench/expert_bench" ]; then
  echo
  echo "== The expert: the collective table from nothing, advice and whole games"
  echo "   (the individual table takes minutes: $build/bench/expert_bench table individual)"
  "$build/bench/expert_bench" table collective
  "$build/bench/expert_bench" play collective 2000
fi
