#!/usr/bin/env bash
# Runs the crop benchmarks of two builds one after the other, for figures measured side by side on
# a shared machine: Google Benchmark's CPU-time counters, then callgrind's instruction counts of
# the measured frames only (set-up excluded).
#   bench/crops/compare.sh BASE_BUILD_DIR NEW_BUILD_DIR [BENCHMARK_FILTER]
set -euo pipefail
base=$1; new=$2
filter=${3:-'FrameWithGrowingPlots|SickleSweepRipePlots|seconds:10/'}
for build in "$base" "$new"; do
  echo "== $build"
  "$build/bench/crops/farm_crops_bench" --benchmark_filter="$filter" 2>/dev/null
done
for build in "$base" "$new"; do
  echo "== $build, instructions of the measured frames"
  for name in $("$build/bench/crops/farm_crops_bench" --benchmark_list_tests --benchmark_filter="$filter"); do
    out=$(mktemp)
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
      "$build/bench/crops/farm_crops_bench" --benchmark_filter="^${name}\$" >/dev/null 2>&1
    printf '%-60s %s\n' "$name" "$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {print $1; exit}')"
    rm -f "$out"
  done
done
