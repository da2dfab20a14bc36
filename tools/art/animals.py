"""Farm animals (animals/<key>_stand, animals/<key>_eat) and pets (pets/<key>).

Animals are seen from the side, turned a little towards the viewer and facing left; the eating
pose lowers the head to the ground. Pets are dogs sitting and looking at the viewer."""

import palette as P
from svg import Svg, darker, lighter, fmt, scallop_path

EYE = P.INK


def eye(s, x, y, r):
    s.circle(x, y, r, fill=EYE, stroke="none", flat=True)
    s.circle(x - r * 0.35, y - r * 0.4, r * 0.4, fill="#ffffff", stroke="none", flat=True)


def grass_bite(s, x, y, k):
    for dx in (-6, 0, 6):
        s.path("M%s %s l%s %s" % (fmt(x + dx * k), fmt(y), fmt(dx * 0.4 * k), fmt(-10 * k)),
               fill=None, stroke=P.LEAF_DARK, width=2.5 * k)


# --- four-legged animals ---------------------------------------------------------------------

QUADS = {
    # body, belly/muzzle, spots, size (body rx), leg colour, extras
    "cow": dict(body="#fbf8f0", muzzle="#f5b8c0", spots="#4a3a3a", rx=46, legs="#fbf8f0",
                horns="#e8dcc0", ears=True, tail=True, udder=True),
    "brown_cow": dict(body="#a8653a", muzzle="#f0c0a0", spots="#fbf8f0", rx=46, legs="#a8653a",
                      horns="#e8dcc0", ears=True, tail=True, udder=True),
    "pig": dict(body="#f6a8b8", muzzle="#f08aa0", spots=None, rx=38, legs="#f090a4",
                snout=True, ears=True, curly=True),
    "sheep": dict(body="#fbf8f0", muzzle="#4a3a3a", spots=None, rx=38, legs="#4a3a3a",
                  wool=True, ears=True),
    "goat": dict(body="#ece6dc", muzzle="#d8cfc0", spots="#b8a890", rx=36, legs="#d8cfc0",
                 horns="#b8a890", ears=True, beard=True, tail=True),
}


def quad(kind, pose):
    a = QUADS[kind]
    rx = a["rx"]
    ry = rx * 0.58
    w, h = int(rx * 2 + 70), int(ry * 2 + 80)
    s = Svg(w, h, 3)
    cx, cy = w / 2 + 8, h / 2
    legs_len = ry * 0.95
    ground = cy + ry * 0.5 + legs_len
    s.shadow(cx, ground, rx * 1.05, 9)
    leg = a["legs"]
    # far legs, then body, then near legs
    for dx in (-0.55, 0.6):
        s.rect(cx + rx * dx - 5 + 6, cy, 11, legs_len + ry * 0.5 - 2, fill=darker(leg, 0.12),
               r=4, width=2.5)
    if a.get("tail"):
        s.path("M%s %s Q%s %s %s %s" % (fmt(cx + rx * 0.95), fmt(cy - ry * 0.3),
                                        fmt(cx + rx * 1.2), fmt(cy), fmt(cx + rx * 1.1),
                                        fmt(cy + ry * 0.6)), fill=None,
               stroke=darker(a["body"], 0.35), width=5)
        s.circle(cx + rx * 1.1, cy + ry * 0.65, 5, fill=darker(a["body"], 0.3), width=2)
    if a.get("curly"):
        s.path("M%s %s q10 -6 6 -12 q-6 -4 -6 4" % (fmt(cx + rx * 0.95), fmt(cy - ry * 0.2)),
               fill=None, stroke=darker(a["body"], 0.25), width=3.5)
    if a.get("wool"):
        s.path(scallop_path(cx, cy, rx, ry, n=11, depth=0.1), fill=a["body"], stroke="#c8c0cc",
               width=3.5)
    else:
        s.ellipse(cx, cy, rx, ry, fill=a["body"], width=3.5)
    if a.get("spots"):
        for dx, dy, sr in ((-0.2, -0.3, 0.28), (0.45, 0.05, 0.22), (0.05, 0.35, 0.18)):
            s.ellipse(cx + rx * dx, cy + ry * dy, rx * sr, ry * sr * 1.1, fill=a["spots"],
                      stroke="none", flat=True, opacity=0.9)
    if a.get("udder"):
        s.ellipse(cx + rx * 0.25, cy + ry * 0.85, 10, 7, fill="#f5b8c0", width=2.5)
    s.gloss(cx - rx * 0.4, cy - ry * 0.55, rx * 0.3, ry * 0.15, opacity=0.35, rotate=-10)
    for dx in (-0.7, 0.45):
        s.rect(cx + rx * dx - 5, cy + ry * 0.3, 11, legs_len + ry * 0.2, fill=leg, r=4,
               width=2.5)
        s.rect(cx + rx * dx - 5, ground - 7, 11, 7, fill="#5a4030", r=2, width=2, flat=True)
    # head
    hr = rx * 0.42
    if pose == "stand":
        hx, hy = cx - rx * 0.95, cy - ry * 0.75
    else:
        hx, hy = cx - rx * 1.0, ground - hr * 0.95
        grass_bite(s, hx - hr * 0.6, ground, 1.0)
    s.line([(cx - rx * 0.6, cy - ry * 0.2), (hx + hr * 0.3, hy)], stroke=darker(a["body"], 0.3),
           width=hr * 1.2 + 3)
    s.line([(cx - rx * 0.6, cy - ry * 0.2), (hx + hr * 0.3, hy)], stroke=a["body"],
           width=hr * 1.2)
    if a.get("horns"):
        for dx in (-0.3, 0.35):
            s.path("M%s %s q%s %s %s %s" % (fmt(hx + hr * dx), fmt(hy - hr * 0.7),
                                            fmt(hr * 0.1), fmt(-hr * 0.6), fmt(hr * 0.45),
                                            fmt(-hr * 0.75)), fill=None,
                   stroke=darker(a["horns"], 0.35), width=6)
            s.path("M%s %s q%s %s %s %s" % (fmt(hx + hr * dx), fmt(hy - hr * 0.7),
                                            fmt(hr * 0.1), fmt(-hr * 0.6), fmt(hr * 0.45),
                                            fmt(-hr * 0.75)), fill=None, stroke=a["horns"],
                   width=3)
    if a.get("ears"):
        ear = a["muzzle"] if kind == "sheep" else a["body"]
        s.ellipse(hx + hr * 0.95, hy - hr * 0.35, hr * 0.45, hr * 0.22, fill=ear, width=2.5)
    head_col = a["muzzle"] if kind == "sheep" else a["body"]
    s.ellipse(hx, hy, hr, hr * 0.9, fill=head_col, width=3)
    if kind == "sheep":
        s.path(scallop_path(hx + hr * 0.2, hy - hr * 0.8, hr * 0.6, hr * 0.3, n=6, depth=0.2),
               fill=a["body"], stroke="#c8c0cc", width=2.5)
    if a.get("snout"):
        s.ellipse(hx - hr * 0.75, hy + hr * 0.15, hr * 0.35, hr * 0.42, fill=a["muzzle"],
                  width=2.5)
        for dy in (-0.05, 0.3):
            s.circle(hx - hr * 0.8, hy + hr * dy, hr * 0.08, fill=darker(a["muzzle"], 0.45),
                     stroke="none", flat=True)
        s.path("M%s %s l-6 -12 l12 2 Z" % (fmt(hx + hr * 0.2), fmt(hy - hr * 0.6)),
               fill=a["body"], width=2.5)
    elif kind != "sheep":
        s.ellipse(hx - hr * 0.55, hy + hr * 0.35, hr * 0.55, hr * 0.42, fill=a["muzzle"],
                  width=2.5)
        s.circle(hx - hr * 0.8, hy + hr * 0.3, hr * 0.08, fill=darker(a["muzzle"], 0.45),
                 stroke="none", flat=True)
    if a.get("beard"):
        s.path("M%s %s q-3 12 -8 14 q8 0 12 -12 Z" % (fmt(hx - hr * 0.4), fmt(hy + hr * 0.7)),
               fill=a["muzzle"], width=2)
    eye(s, hx - hr * 0.15, hy - hr * 0.2, hr * 0.16)
    return s


# --- birds -----------------------------------------------------------------------------------


def bird(color, pose):
    s = Svg(90, 90, 3)
    cx, cy = 48, 50
    ground = 80
    s.shadow(cx, ground, 26, 6)
    leg = "#f2a93a"
    for dx in (-5, 6):
        s.line([(cx + dx, cy + 12), (cx + dx, ground - 2)], stroke=darker(leg, 0.3), width=5)
        s.line([(cx + dx, cy + 12), (cx + dx, ground - 2)], stroke=leg, width=3)
        s.line([(cx + dx - 5, ground - 1), (cx + dx + 3, ground - 1)], stroke=leg, width=3)
    # tail feathers
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(cx + 14), fmt(cy - 2), fmt(cx + 30), fmt(cy - 30), fmt(cx + 36), fmt(cy - 18),
        fmt(cx + 34), fmt(cy + 4), fmt(cx + 14), fmt(cy + 8)), fill=darker(color, 0.08),
        width=3)
    s.ellipse(cx + 2, cy + 2, 26, 20, fill=color, width=3.5)
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx - 4), fmt(cy), fmt(cx + 8), fmt(cy + 14),
                                    fmt(cx + 18), fmt(cy - 2)), fill=lighter(color, 0.2),
           stroke=darker(color, 0.3), width=2.5)
    if pose == "stand":
        hx, hy = cx - 18, cy - 20
    else:
        hx, hy = cx - 24, ground - 12
        for gx in (-8, -2, 4):
            s.ellipse(hx + gx - 4, ground - 1, 2.5, 1.8, fill="#f2d27a", width=1)
    s.line([(cx - 8, cy - 6), (hx + 2, hy + 2)], stroke=darker(color, 0.3), width=17)
    s.line([(cx - 8, cy - 6), (hx + 2, hy + 2)], stroke=color, width=13)
    for i, dx in enumerate((-5, 0, 5)):
        s.circle(hx + dx, hy - 11 - (2 if i == 1 else 0), 4.5, fill=P.RED, width=2)
    s.circle(hx, hy, 11, fill=color, width=3)
    beak_dir = -1
    s.poly([(hx - 9, hy - 2), (hx - 9 + beak_dir * 9, hy + 1), (hx - 9, hy + 5)], fill=P.SUN,
           width=2)
    s.ellipse(hx - 8, hy + 9, 3, 4.5, fill=P.RED, width=1.5)
    eye(s, hx - 3, hy - 3, 2.4)
    return s


BIRDS = {"chicken": "#fbf8f0", "broiler": "#c7834a"}


# --- pets ------------------------------------------------------------------------------------

DOGS = {
    # fur, second colour (mask/saddle), ear style, pattern
    "poodle": ("#fbf4f4", "#f4d0dc", "puff", "fluffy"),
    "dalmatian": ("#fbf8f0", "#3a3038", "flop", "spots"),
    "golden": ("#e8b050", "#f6d498", "flop", "plain"),
    "husky": ("#8a92a0", "#fbf8f0", "point", "mask"),
    "berger": ("#c88a4a", "#3a3038", "point", "saddle"),
    "rottweiler": ("#3a3038", "#c07a3a", "flop", "tan"),
}


def dog(key):
    fur, second, ears, pattern = DOGS[key]
    s = Svg(120, 130, 3.2)
    cx, ground = 60, 118
    s.shadow(cx, ground, 40, 8)
    edge = darker(fur, 0.35) if pattern != "tan" else "#1e1820"
    # tail
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx + 24), fmt(ground - 10), fmt(cx + 48),
                                    fmt(ground - 14), fmt(cx + 46), fmt(ground - 40)),
           fill=None, stroke=edge, width=10)
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx + 24), fmt(ground - 10), fmt(cx + 48),
                                    fmt(ground - 14), fmt(cx + 46), fmt(ground - 40)),
           fill=None, stroke=fur, width=6)
    if pattern == "fluffy":
        s.circle(cx + 46, ground - 42, 8, fill=second, stroke=edge, width=2.5)
    # sitting body
    body = fur
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(cx - 26), fmt(ground), fmt(cx - 30), fmt(ground - 50), fmt(cx), fmt(ground - 58),
        fmt(cx + 30), fmt(ground - 50), fmt(cx + 28), fmt(ground)), fill=body, stroke=edge,
        width=3.2)
    if pattern == "saddle":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(cx + 4), fmt(ground - 56), fmt(cx + 30), fmt(ground - 50), fmt(cx + 28),
            fmt(ground - 16), fmt(cx + 14), fmt(ground - 30), fmt(cx + 4), fmt(ground - 56)),
            fill=second, stroke="none")
    chest = second if pattern in ("mask", "tan") else lighter(fur, 0.3)
    s.ellipse(cx - 2, ground - 28, 14, 20, fill=chest, stroke="none", flat=True)
    if pattern == "spots":
        for x, y, r in ((cx + 16, ground - 34, 4), (cx - 16, ground - 18, 3.5),
                        (cx + 20, ground - 12, 3), (cx - 8, ground - 44, 3)):
            s.circle(x, y, r, fill=second, stroke="none", flat=True)
    # front legs
    for dx in (-12, 8):
        s.rect(cx + dx - 5, ground - 34, 11, 34, fill=fur, r=5, stroke=edge, width=2.5)
        s.ellipse(cx + dx + 0.5, ground - 3, 8, 5, fill=fur if pattern != "tan" else second,
                  stroke=edge, width=2.5)
    if pattern == "fluffy":
        for dx in (-12, 8):
            s.circle(cx + dx + 0.5, ground - 6, 8, fill=second, stroke=edge, width=2.5)
    # head
    hx, hy = cx - 2, ground - 74
    if ears == "point":
        for sgn in (-1, 1):
            s.poly([(hx + sgn * 8, hy - 16), (hx + sgn * 22, hy - 38), (hx + sgn * 25, hy - 8)],
                   fill=fur, stroke=edge, width=3)
            s.poly([(hx + sgn * 12, hy - 16), (hx + sgn * 21, hy - 30), (hx + sgn * 22, hy - 12)],
                   fill="#f0b8b8", stroke="none", flat=True)
    if pattern == "fluffy":
        s.path(scallop_path(hx, hy - 4, 27, 25, n=9, depth=0.12), fill=fur, stroke=edge,
               width=3)
        s.path(scallop_path(hx, hy - 26, 14, 9, n=6, depth=0.2), fill=second, stroke=edge,
               width=2.5)
    else:
        s.ellipse(hx, hy, 24, 22, fill=fur, stroke=edge, width=3.2)
    if pattern == "mask":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(hx - 20), fmt(hy + 2), fmt(hx - 10), fmt(hy - 14), fmt(hx), fmt(hy - 2),
            fmt(hx + 10), fmt(hy - 14), fmt(hx + 20), fmt(hy + 2)), fill=second, stroke="none")
        s.ellipse(hx, hy + 8, 16, 12, fill=second, stroke="none", flat=True)
    if pattern == "tan":
        for dx in (-9, 9):
            s.circle(hx + dx, hy - 11, 3.5, fill=second, stroke="none", flat=True)
    if pattern == "spots":
        s.circle(hx + 12, hy - 10, 4, fill=second, stroke="none", flat=True)
    if ears in ("flop", "puff"):
        ear_col = second if pattern in ("spots", "fluffy") else darker(fur, 0.12)
        for sgn in (-1, 1):
            if ears == "puff":
                s.path(scallop_path(hx + sgn * 24, hy + 4, 9, 14, n=6, depth=0.18),
                       fill=ear_col, stroke=edge, width=2.5)
            else:
                s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                    fmt(hx + sgn * 14), fmt(hy - 18), fmt(hx + sgn * 32), fmt(hy - 14),
                    fmt(hx + sgn * 28), fmt(hy + 12), fmt(hx + sgn * 18), fmt(hy + 8),
                    fmt(hx + sgn * 14), fmt(hy - 18)), fill=ear_col, stroke=edge, width=2.8)
    # muzzle, nose, tongue and eyes
    muzzle = second if pattern == "tan" else (lighter(fur, 0.4) if pattern != "mask" else second)
    if pattern == "saddle":
        muzzle = "#5a4a48"
    s.ellipse(hx, hy + 8, 13, 10, fill=muzzle, stroke=edge, width=2.5)
    s.ellipse(hx, hy + 3, 5.5, 4, fill="#2a2228", stroke="none", flat=True)
    s.path("M%s %s q%s %s %s %s" % (fmt(hx - 6), fmt(hy + 11), fmt(6), fmt(5), fmt(12),
                                    fmt(0)), fill=None, stroke="#2a2228", width=2)
    s.path("M%s %s q0 10 6 10 q6 0 6 -10 Z" % (fmt(hx - 6), fmt(hy + 13)), fill="#f07a8a",
           width=2)
    eye_col = "#4aa8e8" if key == "husky" else EYE
    for dx in (-10, 10):
        s.circle(hx + dx, hy - 6, 4, fill=eye_col, stroke="none" if eye_col == EYE else EYE,
                 width=1.5, flat=True)
        s.circle(hx + dx - 1.3, hy - 7.5, 1.4, fill="#ffffff", stroke="none", flat=True)
    # collar with a tag
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx - 18), fmt(ground - 55), fmt(cx), fmt(ground - 48),
                                    fmt(cx + 16), fmt(ground - 55)), fill=None,
           stroke=darker(P.RED, 0.3), width=7)
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx - 18), fmt(ground - 55), fmt(cx), fmt(ground - 48),
                                    fmt(cx + 16), fmt(ground - 55)), fill=None, stroke=P.RED,
           width=4)
    s.circle(cx - 1, ground - 46, 4, fill=P.SUN, width=2)
    return s


def build():
    out = {}
    for kind in QUADS:
        for pose in ("stand", "eat"):
            out["animals/%s_%s" % (kind, pose)] = quad(kind, pose)
    for kind, color in BIRDS.items():
        for pose in ("stand", "eat"):
            out["animals/%s_%s" % (kind, pose)] = bird(color, pose)
    for key in DOGS:
        out["pets/" + key] = dog(key)
    return out
