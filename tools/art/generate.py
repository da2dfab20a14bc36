#!/usr/bin/env python3
"""Writes every sprite of the game as SVG under assets/art/ (the sprite id "group/name" is the file
assets/art/group/name.svg). Run from anywhere: python3 tools/art/generate.py [group ...]"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))

import animals  # noqa: E402
import buildings  # noqa: E402
import characters  # noqa: E402
import crops  # noqa: E402
import decor  # noqa: E402
import effects  # noqa: E402
import items  # noqa: E402
import map_art  # noqa: E402
import tools_art  # noqa: E402
import ui  # noqa: E402

MODULES = {"ui": ui, "tools": tools_art, "items": items, "crops": crops, "map": map_art, "buildings": buildings,
           "animals": animals, "decor": decor,
           "characters": characters, "effects": effects}


def main(argv):
    wanted = argv[1:] or list(MODULES)
    count = 0
    for name in wanted:
        for sprite_id, pic in MODULES[name].build().items():
            pic.save(ROOT, sprite_id)
            count += 1
    print("wrote %d sprites under %s" % (count, ROOT))


if __name__ == "__main__":
    main(sys.argv)
