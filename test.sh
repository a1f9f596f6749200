#!/usr/bin/env bash
# Installs what is missing, builds the game with warnings as errors and runs
# every test. The window tests use Qt's offscreen platform: no display needed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTOK_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)"
