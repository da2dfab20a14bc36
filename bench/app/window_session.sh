# Sourced by the window benchmarks: a scratch folder in $work, the game's pid in $farm_pid (set by
# the caller) and, when DISPLAY is unset, a virtual X server on :99; all are cleaned up on exit.
# With FARM_SESSION_BUS=1 and no session bus given, a session bus is started as a desktop session
# has one (without it libdbus looks for one to launch every time SDL's video starts).
work=$(mktemp -d)
xvfb_pid=
farm_pid=
bus_pid=
cleanup() {
  [ -n "$farm_pid" ] && kill "$farm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :99 -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:99
  sleep 1
fi
if [ "${FARM_SESSION_BUS:-0}" = 1 ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  { read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS
fi
