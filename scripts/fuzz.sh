#!/usr/bin/env bash
# Runs each file-reader fuzzer for a while (default 600 s each) with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, starting from
# the saved corpus. New inputs that widen coverage are merged back into
# fuzz/corpus; a crash leaves its input in build-fuzz/ and fails the run.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-600}

for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || {
    echo "Missing Debian package $p (apt-get install -y clang libclang-rt-14-dev)" >&2; exit 1; }
done

CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DQUINTOK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-fuzz" --parallel "$(nproc)"

cd "$root/build-fuzz"
for target in settings highscores; do
  work=$(mktemp -d)
  echo "== fuzz_$target for $seconds s"
  # Inputs may grow past the largest valid file (64 KiB), which the readers
  # must refuse without reading on.
  ./fuzz/fuzz_$target -max_total_time="$seconds" -max_len=$((80 * 1024)) -print_final_stats=1 \
    "$work" "$root/fuzz/corpus/$target"
  ./fuzz/fuzz_$target -merge=1 "$root/fuzz/corpus/$target" "$work" >/dev/null 2>&1
  rm -rf "$work"
done
