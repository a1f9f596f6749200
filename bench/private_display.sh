# Sourced by the start-up benchmarks: a scratch folder $work and a private
# Xvfb display for the programs under test, both removed on exit.
# Usage: start_private_display NAME   (NAME labels the folder and messages)

start_private_display() {
  local name=$1
  work=$(mktemp -d "${TMPDIR:-/tmp}/quintok-$name.XXXXXX")
  xvfb_pid=
  trap stop_private_display EXIT

  # Xvfb picks a free display number itself and reports it on fd 3.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 3>"$work/display" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  if [ ! -s "$work/display" ]; then
    echo "$name: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$work/display")"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY
  # Without a session bus, Qt's D-Bus thread forks and execs dbus-launch to
  # look for one, in the middle of every start-up; a bus address that refuses
  # at once keeps that out of the figures (of both programs alike). A bus that
  # is there is used as it is.
  export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$work/no-session-bus}
}

stop_private_display() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "${work:-}"
}
