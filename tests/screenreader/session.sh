# A private desktop session for the screen reader tests, sourced by their
# scripts inside a D-Bus session bus of their own (dbus-run-session): an X
# server (Xvfb) on a free display, the accessibility bus and its registry,
# and a window manager. start_session sets DISPLAY and XDG_RUNTIME_DIR and a
# trap that stops everything started here and removes $work when the script
# ends; more processes may be added to pids.

work=$(mktemp -d)
pids=()
stop_session() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # A process that is not this shell's child is waited for by polling.
    for _ in {1..100}; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  done
  rm -rf "$work"
}
trap stop_session EXIT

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

start_session() {
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"

  # The X server writes the number of the display it took once it is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_until "the X server" 30 test -s "$work/display"
  export DISPLAY=":$(head -n 1 "$work/display")"

  # Asking for the accessibility bus starts it, with its registry, on the
  # session bus; both end with the session bus.
  wait_until "the accessibility bus" 30 \
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1

  # A window manager gives the focus back to the score table when a modal
  # window closes, as every desktop does.
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
}
