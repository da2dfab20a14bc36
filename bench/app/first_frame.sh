#!/usr/bin/env bash
# Time from launching the windowed game to its first picture on screen (the loading scene),
# under a virtual X server, over a few fresh starts; prints each and the median.
#   bench/app/first_frame.sh BUILD_DIR [RUNS [SHIM_BUILD_DIR]]
# The first SDL_RenderPresent is timed by libfarm_first_present.so (bench/app), preloaded, so
# any build can be measured, an older one with the shim of a newer build (SHIM_BUILD_DIR). Each
# start is closed right after its first picture and must end cleanly (a crash stops the runs).
set -euo pipefail
build=${1:?usage: first_frame.sh BUILD_DIR [RUNS [SHIM_BUILD_DIR]]}
runs=${2:-5}
shim="${3:-$build}/bench/app/libfarm_first_present.so"
[ -f "$shim" ] || { echo "first_frame.sh: $shim is not built" >&2; exit 1; }
. "$(dirname "$0")/window_session.sh"
times=()
for i in $(seq "$runs"); do
  rm -rf "$work/data"; : >"$work/log"
  FARM_LAUNCH_NS=$(date +%s%N) SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LD_PRELOAD="$shim" \
    "$build/app/farm" --data-dir "$work/data" >"$work/log" 2>&1 &
  farm_pid=$!
  for _ in $(seq 400); do
    grep -q "first present" "$work/log" && break
    sleep 0.025
  done
  # Closed right after its first picture, while the window is still setting up: it must end cleanly.
  kill "$farm_pid" 2>/dev/null || true
  status=0
  wait "$farm_pid" 2>/dev/null || status=$?
  farm_pid=
  [ "$status" -eq 0 ] || { echo "first_frame.sh: run $i ended with status $status when closed" >&2; cat "$work/log" >&2; exit 1; }
  t=$(sed -n 's/^first present \([0-9.]*\) ms after launch$/\1/p' "$work/log")
  [ -n "$t" ] || { echo "first_frame.sh: no picture within 10 s" >&2; cat "$work/log" >&2; exit 1; }
  times+=("$t")
done
printf '%s\n' "${times[@]}" | sort -n | awk -v b="$build" \
  '{ t[NR] = $1; all = all sep $1; sep = " " } END { printf "first picture: median %.0f ms (runs: %s ms) %s\n", t[int((NR + 1) / 2)], all, b }'
