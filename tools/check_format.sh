#!/usr/bin/env bash
# Fails when clang-format (with the repository's .clang-format) would change any C or C++ source
# the repository tracks; prints the files. Fix with: tools/check_format.sh --fix
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v clang-format >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang-format >/dev/null
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One short line a differing file, so the parallel checks cannot interleave their output.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -I{} sh -c 'clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' _ {} |
  sort)
if [ ${#bad[@]} -gt 0 ]; then
  printf 'format: clang-format would change %s\n' "${bad[@]}" >&2
  echo "format: ${#bad[@]} file(s) differ from .clang-format; run tools/check_format.sh --fix" >&2
  exit 1
fi
