# Sourced by the window benchmarks: a scratch folder in $work, the game's pid in $farm_pid (set by
# the caller) and, when DISPLAY is unset, a virtual X server on :99; all are cleaned up on exit.
work=$(mktemp -d)
xvfb_pid=
farm_pid=
cleanup() {
  [ -n "$farm_pid" ] && kill "$farm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :99 -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:99
  sleep 1
fi
