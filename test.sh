#!/usr/bin/env bash
# Installs what is missing, builds the game with warnings as errors and runs
# every test; then builds it again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test once more, where any report
# fails the run. The window tests use Qt's offscreen platform: no display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

scripts/setup.sh test build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTOK_WERROR=ON
ctest --test-dir build --output-on-failure --parallel "$jobs"

scripts/setup.sh test build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUINTOK_WERROR=ON -DQUINTOK_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
