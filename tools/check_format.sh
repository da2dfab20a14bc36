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
# Many files to each clang-format (starting one per file cost more than checking them); the files
# are read back from its "FILE:LINE:COL: error:" lines, each named once.
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run --Werror 2>"$report" >/dev/null ||
  status=$?
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' "$report" | sort -u)
if [ "$status" -ne 0 ] && [ ${#bad[@]} -eq 0 ]; then
  cat "$report" >&2
  echo "format: clang-format failed" >&2
  exit 1
fi
if [ ${#bad[@]} -gt 0 ]; then
  printf 'format: clang-format would change %s\n' "${bad[@]}" >&2
  echo "format: ${#bad[@]} file(s) differ from .clang-format; run tools/check_format.sh --fix" >&2
  exit 1
fi
