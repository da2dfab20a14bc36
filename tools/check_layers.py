#!/usr/bin/env python3
"""Checks that every folder of game/ and platform/ includes only what its layer may.

The layers, lowest first. A folder of game/ not named here is a subsystem: it may include the
layers below it and itself, never another subsystem (subsystems meet through the core's links).
The files directly in game/ are the composition root and may include anything; so may tests/,
bench/, app/ and tools/. Prints file, line, the include and the rule broken; exits 1 if any.
"""
import os
import re
import sys

# Folder of game/ -> the folders of game/ its files may include.
LAYERS = {
    "state": {"state"},
    "sound": {"state", "sound"},
    "core": {"state", "sound", "core"},
}
SUBSYSTEM_MAY_INCLUDE = {"state", "sound", "core"}

INCLUDE = re.compile(r'^\s*#\s*include\s*"(game/[^"]*)"')
SOURCES = (".h", ".cpp")


def rule_broken(folder, target):
    """The rule `folder` breaks by including `target` (a path under game/), or None."""
    parts = target.split("/")
    target_folder = parts[1] if len(parts) > 2 else None  # None: a file of the composition root
    if folder == "platform":
        return "platform/ includes nothing of game/"
    if folder == "":
        return None
    if target_folder is None:
        return "only tests and the program include the composition root (game/*.h)"
    if folder in LAYERS:
        if target_folder not in LAYERS[folder]:
            allowed = ", ".join(sorted(LAYERS[folder]))
            return f"game/{folder}/ includes only game/{{{allowed}}}/"
        return None
    if target_folder == folder or target_folder in SUBSYSTEM_MAY_INCLUDE:
        return None
    if parts[-1].endswith("Setup.h"):
        return "only the composition root (game/*.cpp) includes a subsystem's Setup header"
    return (f"subsystem game/{folder}/ includes only game/{{state,sound,core}}/ and itself; "
            "reach other subsystems through the core's links")


def folder_of(root, path):
    rel = os.path.relpath(path, root).split(os.sep)
    if rel[0] == "platform":
        return "platform"
    return rel[1] if len(rel) > 2 else ""


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = []
    for top in ("game", "platform"):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(dirpath, name)
                folder = folder_of(root, path)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        rule = m and rule_broken(folder, m.group(1))
                        if rule:
                            rel = os.path.relpath(path, root)
                            faults.append(f'{rel}:{number}: #include "{m.group(1)}": {rule}')
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"layers: {len(faults)} include(s) break the layer rules (see tools/check_layers.py)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
