#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds
# one build tree. Used by ./play and ./test; safe to run again (incremental).
#   tools/setup.sh BUILD_DIR BUILD_TYPE [--target TARGET] [extra cmake args...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1; build_type=$2; shift 2
target=()
if [ "${1:-}" = "--target" ]; then target=(--target "$2"); shift 2; fi

packages=(build-essential cmake ninja-build pkg-config lld
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          libbox2d-dev libsqlite3-dev zlib1g-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
          python3 vorbis-tools fonttools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Configuring again is quick when nothing changed, and picks up changed options when something did.
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
# Silent when everything is up to date (ninja's glob check and "no work" lines are dropped);
# progress and errors show when something builds, and a failed build still fails.
cmake --build "$build_dir" -j"$(nproc)" "${target[@]}" |
  { grep --line-buffered -v -e '^\[0/[0-9]*\] Re-checking globbed directories' -e '^ninja: no work to do' || true; }
