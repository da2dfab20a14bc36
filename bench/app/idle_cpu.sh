#!/usr/bin/env bash
# CPU used by the windowed game left idle for 10 s (on its main menu unless options say otherwise),
# under a virtual X server.
#   bench/app/idle_cpu.sh BUILD_DIR [SECONDS [farm options...]]
# Starts Xvfb on :99 when DISPLAY is not set, lets the game reach the menu, then reads the
# process's CPU time from /proc before and after the idle period.
set -euo pipefail
build=${1:?usage: idle_cpu.sh BUILD_DIR [SECONDS]}
seconds=${2:-10}
shift $(( $# > 1 ? 2 : 1 ))
farm="$build/app/farm"
. "$(dirname "$0")/window_session.sh"
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$farm" --data-dir "$work/data" "$@" >"$work/log" 2>&1 &
farm_pid=$!
sleep 4  # the loading bar fills in about 2 s; let what follows settle
before=$(cpu "$farm_pid")
sleep "$seconds"
after=$(cpu "$farm_pid")
used=$(( after - before ))
echo "idle ${seconds} s${*:+ with $*}: $used ticks of CPU ($(awk -v u="$used" -v t="$ticks" -v s="$seconds" \
  'BEGIN { printf "%.2f s, %.1f%% of one core", u / t, 100 * u / t / s }'))"
