#!/usr/bin/env bash
# Runs atspi_test.py against the built game in a private desktop session of
# its own (session.sh), stopped again at the end.
# Usage: run_atspi_test.sh GAME_EXECUTABLE
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
game=$(realpath "$1")

# A session bus of our own, which goes when this script ends.
if [ -z "${QUINTOK_PRIVATE_BUS:-}" ]; then
  export QUINTOK_PRIVATE_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi

. "$here/session.sh"
start_session
/usr/bin/python3 "$here/atspi_test.py" "$game"
