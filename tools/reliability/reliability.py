#!/usr/bin/env python3
"""Kills, damaged saves and broken content against the real `farm` program, with the figures.

    tools/reliability/reliability.py BUILD_DIR [--kills N] [--damages N] [--mutations N] [--seed S]

1. Kills: the headless game is started on one save and killed with SIGKILL at a random moment,
   again and again; after each kill the next start must find the save whole (no damage report).
2. Damaged saves: a save with two backups is damaged at random (bytes overwritten, bits flipped,
   truncated, the header's write version raised); the next start must restore a backup or find
   the save still whole, and the restored save must take a write.
3. Broken content: one content file is damaged at random (cut short, emptied, replaced by a
   folder, a value's type changed); --check-content must exit 1 and a start must refuse to play.
Not run by ./test: it takes minutes.
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def farm_root(build, content):
    """A FARM_ROOT folder with `content` and the build's pictures, sounds and fonts."""
    root = tempfile.mkdtemp(prefix="farm-rel-")
    shutil.copytree(content, os.path.join(root, "content"))
    os.makedirs(os.path.join(root, "assets"))
    os.symlink(os.path.join(ROOT, "assets", "art"), os.path.join(root, "assets", "art"))
    os.symlink(os.path.join(build, "assets", "sound"), os.path.join(root, "assets", "sound"))
    os.symlink(os.path.join(build, "assets", "fonts"), os.path.join(root, "assets", "fonts"))
    return root


def run_farm(build, args, env_root=None, timeout=120):
    env = dict(os.environ)
    if env_root:
        env["FARM_ROOT"] = env_root
    return subprocess.run([os.path.join(build, "app", "farm")] + args, capture_output=True, text=True,
                          env=env, timeout=timeout)


def write_script(folder, text):
    path = os.path.join(folder, "play.txt")
    with open(path, "w") as f:
        f.write(text)
    return path


def kills(build, count, rng):
    work = tempfile.mkdtemp(prefix="farm-kills-")
    data = os.path.join(work, "data")
    # Plays on: the farm and its orders write the save as the game goes.
    play = write_script(work, "wait 2.2\ntap button:btnPlayClick\nwait 30\n")
    check = os.path.join(work, "check.txt")
    with open(check, "w") as f:
        f.write("wait 0.1\n")
    survived = 0
    for _ in range(count):
        proc = subprocess.Popen([os.path.join(build, "app", "farm"), "--headless", "--data-dir", data,
                                 "--script", play], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.02, 0.6))
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        r = run_farm(build, ["--headless", "--data-dir", data, "--script", check])
        if r.returncode == 0 and "damaged" not in r.stderr:
            survived += 1
        else:
            print("kill not survived:", r.returncode, r.stderr.strip()[:300], file=sys.stderr)
    shutil.rmtree(work, ignore_errors=True)
    return survived


def damage(path, rng):
    data = bytearray(open(path, "rb").read())
    kind = rng.choice(["bytes", "bits", "truncate", "version"])
    if kind == "bytes":
        at = rng.randrange(len(data))
        for i in range(at, min(len(data), at + rng.randint(1, 64))):
            data[i] = rng.randrange(256)
    elif kind == "bits":
        for _ in range(rng.randint(1, 8)):
            data[rng.randrange(len(data))] ^= 1 << rng.randrange(8)
    elif kind == "truncate":
        del data[rng.randrange(len(data)):]
    else:
        data[18] = rng.randint(3, 255)
    open(path, "wb").write(bytes(data))
    return kind


def damaged_saves(build, count, rng):
    work = tempfile.mkdtemp(prefix="farm-damage-")
    play = write_script(work, "wait 2.2\ntap button:btnPlayClick\nwait 2\n")
    good = os.path.join(work, "good")
    for _ in range(3):  # three starts: a save and two backups
        run_farm(build, ["--headless", "--data-dir", good, "--script", play])
    write_check = write_script(work, "wait 0.1\nset-pref reliability int 1\nwait 0.1\nrestart\n"
                                     "expect-pref reliability 1\n")
    recovered = 0
    for _ in range(count):
        data = os.path.join(work, "data")
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(good, data)
        kind = damage(os.path.join(data, "save.db"), rng)
        r = run_farm(build, ["--headless", "--data-dir", data, "--script", write_check])
        fresh = "started an empty save" in r.stderr
        if r.returncode == 0 and not fresh:
            recovered += 1
        else:
            print("damage", kind, "not recovered:", r.returncode, r.stderr.strip()[:300], file=sys.stderr)
    shutil.rmtree(work, ignore_errors=True)
    return recovered


def mutate(content, rng):
    files = []
    for folder, _, names in os.walk(content):
        files += [os.path.join(folder, n) for n in names if n.endswith(".json") and n != "README.md"]
    path = rng.choice(sorted(files))
    kind = rng.choice(["cut", "empty", "folder", "type"])
    text = open(path, encoding="utf-8").read()
    if kind == "cut":
        open(path, "w", encoding="utf-8").write(text[:rng.randrange(1, len(text) - 1)])
    elif kind == "empty":
        open(path, "w").close()
    elif kind == "folder":
        os.remove(path)
        os.mkdir(path)
    else:
        # A number where a text belongs or the other way round, somewhere in the file.
        doc = json.loads(text)
        spots = []

        def walk(node):
            items = node.items() if isinstance(node, dict) else enumerate(node) if isinstance(node, list) else []
            for key, value in items:
                if isinstance(value, (str, int, float)) and not isinstance(value, bool):
                    spots.append((node, key))
                walk(value)

        walk(doc)
        if not spots:
            return mutate(content, rng)
        node, key = rng.choice(spots)
        node[key] = 12345 if isinstance(node[key], str) else "twelve"
        open(path, "w", encoding="utf-8").write(json.dumps(doc))
    return os.path.relpath(path, content) + " " + kind


def content_mutations(build, count, rng):
    refused = 0
    for _ in range(count):
        root = farm_root(build, os.path.join(ROOT, "content"))
        what = mutate(os.path.join(root, "content"), rng)
        check = run_farm(build, ["--check-content"], env_root=root)
        play = write_script(root, "wait 0.1\n")
        start = run_farm(build, ["--headless", "--data-dir", os.path.join(root, "data"), "--script", play],
                         env_root=root)
        if check.returncode == 1 and start.returncode == 1:
            refused += 1
        else:
            print("mutation not refused:", what, check.returncode, start.returncode, file=sys.stderr)
        shutil.rmtree(root, ignore_errors=True)
    return refused


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("build")
    p.add_argument("--kills", type=int, default=100)
    p.add_argument("--damages", type=int, default=100)
    p.add_argument("--mutations", type=int, default=100)
    p.add_argument("--seed", type=int, default=1)
    a = p.parse_args()
    build = os.path.abspath(a.build)
    rng = random.Random(a.seed)
    print(f"kills survived: {kills(build, a.kills, rng)} of {a.kills}")
    print(f"damaged saves restored or found whole: {damaged_saves(build, a.damages, rng)} of {a.damages}")
    print(f"content mutations refused: {content_mutations(build, a.mutations, rng)} of {a.mutations}")


if __name__ == "__main__":
    main()
