#!/usr/bin/env bash
# Builds the contact-sheet tool if needed and draws one sheet of a sprite group:
#   tools/art/sheet.sh GROUP [CELL] [COLUMNS] [grass|dark|light] [OUT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=/tmp/farm_contact_sheet
if [ ! -x "$bin" ] || [ "$here/contact_sheet.c" -nt "$bin" ]; then
  gcc -O2 -o "$bin" "$here/contact_sheet.c" $(sdl2-config --cflags --libs) -lSDL2_image -lSDL2_ttf
fi
group=$1; cell=${2:-128}; cols=${3:-8}; bg=${4:-grass}; out=${5:-/tmp/sheet_${group//\//_}_$cell.png}
SDL_VIDEODRIVER=dummy "$bin" "$out" "$cell" "$cols" "$bg" "$here"/../../assets/art/$group/*.svg
echo "$out"
