#!/usr/bin/env bash
# What a package of the game ships: the program (stripped), the content tables, the art, the
# sounds and the fonts of one build, in bytes and MB, part by part.
#   bench/app/package_size.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: package_size.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
strip -o "$work/farm" "$build/app/farm"
bytes() { du -sb --apparent-size "$@" | awk '{ s += $1 } END { print s }'; }
total=0
for part in "program:$work/farm" "content:$root/content" "art:$root/assets/art" \
            "sounds:$build/assets/sound" "fonts:$build/assets/fonts"; do
  name=${part%%:*}
  b=$(bytes "${part#*:}")
  total=$(( total + b ))
  printf '%-8s %10d bytes %6.2f MB\n' "$name" "$b" "$(awk -v b="$b" 'BEGIN { print b / 1e6 }')"
done
printf '%-8s %10d bytes %6.2f MB  %s\n' total "$total" "$(awk -v b="$total" 'BEGIN { print b / 1e6 }')" "$build"
