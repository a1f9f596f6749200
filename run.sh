#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh play build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ ! -x build/quintok ]; then
  echo "The game window is not built yet." >&2
  exit 1
fi
exec build/quintok
