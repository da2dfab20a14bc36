#!/usr/bin/env python3
"""Writes the code points the interface font must keep, one U+XXXX a line, for pyftsubset.

   glyphs.py OUT_FILE FOLDER...

Both languages' letters in full (a name or a message may use any of them), common punctuation,
and every other character found in the given folders' text files (content tables, texts in code).
"""
import pathlib
import sys

# Printable ASCII and Latin-1; Latin Extended-A and the Vietnamese letters of Latin Extended-B;
# the combining marks Vietnamese text may arrive with; Latin Extended Additional (Vietnamese);
# general punctuation, the dong sign and the euro sign; the replacement character.
RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x100, 0x17F), (0x1A0, 0x1B0), (0x300, 0x323), (0x1EA0, 0x1EF9),
          (0x2000, 0x206F), (0x20AB, 0x20AC), (0xFFFD, 0xFFFD)]
SUFFIXES = {".json", ".cpp", ".h"}


def main(out, folders):
    points = {c for lo, hi in RANGES for c in range(lo, hi + 1)}
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in SUFFIXES and path.is_file():
                points.update(ord(c) for c in path.read_text(encoding="utf-8") if ord(c) > 0x7E)
    points -= {0xFEFF}  # a byte-order mark is no glyph
    text = "".join(f"U+{c:04X}\n" for c in sorted(points))
    target = pathlib.Path(out)
    if not target.exists() or target.read_text() != text:  # unchanged: keep the date, skip the subset
        target.write_text(text)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: glyphs.py OUT_FILE FOLDER...")
    main(sys.argv[1], sys.argv[2:])
