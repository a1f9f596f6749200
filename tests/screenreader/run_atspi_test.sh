#!/usr/bin/env bash
# Runs atspi_test.py against the built game in a private desktop session of
# its own: an X server (Xvfb) on a free display, a D-Bus session bus, the
# accessibility bus and a window manager, all stopped again at the end.
# Usage: run_atspi_test.sh GAME_EXECUTABLE
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
game=$(realpath "$1")

# A session bus of our own, which goes when this script ends.
if [ -z "${QUINTOK_PRIVATE_BUS:-}" ]; then
  export QUINTOK_PRIVATE_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Within a deadline, until the command succeeds.
wait_until() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "gave up waiting for $what" >&2
      return 1
    fi
    sleep 0.1
  done
}

# The X server writes the number of the display it took once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_until "the X server" 30 test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"

# The accessibility bus and its registry.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
wait_until "the accessibility bus" 30 \
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null 2>&1

# A window manager gives the focus back to the score table when a modal
# window closes, as every desktop does.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/atspi_test.py" "$game"
