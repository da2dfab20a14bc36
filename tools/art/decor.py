"""Decorations (decor/<key>), fence pieces (fences/<key>_<variant>) and road tiles
(roads/<key>).

A fence piece or a road tile fills one grid cell, a 100 x 50 diamond whose centre is the
picture's centre. Fence variants: "se" runs down to the right through the cell, "sw" down to
the left, "corner_top" is the top corner of an enclosure (arms down-left and down-right) and
"corner_bottom" its bottom corner (arms up-left and up-right)."""

import math

import iso
import palette as P
from svg import Svg, darker, lighter, fmt, diamond, scallop_path, blob_path

CELL_W, CELL_H = 100, 50

# --- fences ----------------------------------------------------------------------------------

FW, FH = 112, 150
FCX, FCY = FW / 2, FH / 2
# the four edge midpoints of the cell diamond
MID = {"nw": (FCX - 25, FCY - 12.5), "ne": (FCX + 25, FCY - 12.5),
       "sw": (FCX - 25, FCY + 12.5), "se": (FCX + 25, FCY + 12.5)}
CENTRE = (FCX, FCY)
VARIANTS = {
    "se": [("nw", "se")],
    "sw": [("ne", "sw")],
    "corner_top": [("c", "sw"), ("c", "se")],
    "corner_bottom": [("nw", "c"), ("ne", "c")],
}


def _pt(name):
    return CENTRE if name == "c" else MID[name]


def post(s, p, h, color, cap=None):
    s.rect(p[0] - 5, p[1] - h, 10, h + 2, fill=color, r=3, width=2.5)
    if cap:
        s.circle(p[0], p[1] - h - 2, 5, fill=cap, width=2)


def wood_run(s, a, b):
    for hgt in (34, 18):
        s.line([iso.up(a, hgt), iso.up(b, hgt)], stroke=darker(P.WOOD, 0.35), width=9)
        s.line([iso.up(a, hgt), iso.up(b, hgt)], stroke=P.WOOD_LIGHT, width=5)
    for t in (0.0, 1.0):
        post(s, iso.lerp(a, b, t), 44, P.WOOD)


def picket_run(s, a, b):
    s.line([iso.up(a, 26), iso.up(b, 26)], stroke=darker(P.WHITE, 0.3), width=7)
    s.line([iso.up(a, 26), iso.up(b, 26)], stroke="#f0ece4", width=4)
    for i in range(5):
        p = iso.lerp(a, b, i / 4)
        s.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
            fmt(p[0] - 4.5), fmt(p[1] + 1), fmt(p[0] - 4.5), fmt(p[1] - 38), fmt(p[0]),
            fmt(p[1] - 46), fmt(p[0] + 4.5), fmt(p[1] - 38), fmt(p[0] + 4.5), fmt(p[1] + 1)),
            fill=P.WHITE, stroke="#a8a49c", width=2.5)


def bamboo_run(s, a, b):
    c = "#b8c850"
    for i in range(6):
        p = iso.lerp(a, b, i / 5)
        h = 44 + (i % 2) * 6
        s.rect(p[0] - 4, p[1] - h, 8, h + 1, fill=c, r=3, width=2.2)
        for hh in (h * 0.35, h * 0.7):
            s.line([(p[0] - 4, p[1] - hh), (p[0] + 4, p[1] - hh)], stroke=darker(c, 0.3),
                   width=2)
    for hgt in (30, 14):
        s.line([iso.up(a, hgt), iso.up(b, hgt)], stroke="#8a6a40", width=3.5)


def stone_run(s, a, b):
    rows = ((0, 12), (12, 24), (24, 34))
    for r, (v0, v1) in enumerate(rows):
        n = 3
        for i in range(n):
            t0 = (i + (0.5 if r % 2 else 0)) / n
            t1 = min(1.0, t0 + 1.0 / n)
            if t0 >= 1.0:
                continue
            p0 = iso.lerp(a, b, t0)
            p1 = iso.lerp(a, b, t1)
            quad = [iso.up(p0, v0), iso.up(p1, v0), iso.up(p1, v1), iso.up(p0, v1)]
            s.poly(quad, fill=lighter(P.STONE, 0.05 * ((i + r) % 3)), width=2.5, flat=True)
        if r % 2:
            p0 = a
            p1 = iso.lerp(a, b, 0.5 / n)
            s.poly([iso.up(p0, v0), iso.up(p1, v0), iso.up(p1, v1), iso.up(p0, v1)],
                   fill=P.STONE, width=2.5, flat=True)
    s.line([iso.up(a, 36), iso.up(b, 36)], stroke=darker(P.STONE, 0.3), width=6)
    s.line([iso.up(a, 36), iso.up(b, 36)], stroke=lighter(P.STONE, 0.3), width=3)


def iron_run(s, a, b):
    c = "#4a4a5a"
    for hgt in (38, 10):
        s.line([iso.up(a, hgt), iso.up(b, hgt)], stroke=c, width=4)
    for i in range(7):
        p = iso.lerp(a, b, i / 6)
        s.line([(p[0], p[1]), (p[0], p[1] - 44)], stroke=c, width=3.5)
        s.poly([(p[0] - 3.5, p[1] - 43), (p[0], p[1] - 52), (p[0] + 3.5, p[1] - 43)],
               fill=P.GOLD, width=1.8)
    for t in (0.0, 1.0):
        post(s, iso.lerp(a, b, t), 48, "#5a5a6a", cap=P.GOLD)


FENCES = {"wood": wood_run, "picket": picket_run, "bamboo": bamboo_run, "stone": stone_run,
          "iron": iron_run}


def fence(key, variant):
    s = Svg(FW, FH, 3)
    runs = VARIANTS[variant]
    # the shadow along the runs
    for a, b in runs:
        pa, pb = _pt(a), _pt(b)
        s.line([pa, pb], stroke="#1e3a10", width=10, opacity=0.18)
    # draw the run that is farther back (smaller y) first
    for a, b in sorted(runs, key=lambda r: min(_pt(r[0])[1], _pt(r[1])[1])):
        pa, pb = _pt(a), _pt(b)
        if pa[0] > pb[0]:
            pa, pb = pb, pa
        FENCES[key](s, pa, pb)
    return s


# --- roads -----------------------------------------------------------------------------------


def road(key):
    s = Svg(CELL_W + 4, CELL_H + 10, 2.5)
    cx, cy = (CELL_W + 4) / 2, (CELL_H + 10) / 2 - 2
    d = diamond(cx, cy, CELL_W, CELL_H)
    if key == "stone_path":
        base = "#c8c4b8"
        s.poly([d[3], d[2], (d[2][0], d[2][1] + 5), (d[3][0], d[3][1] + 5)], fill="#9a968c",
               width=2.5, flat=True)
        s.poly([d[2], d[1], (d[1][0], d[1][1] + 5), (d[2][0], d[2][1] + 5)], fill="#8a867c",
               width=2.5, flat=True)
        s.poly(d, fill=base, width=2.5, flat=True)
        for (u, v, r) in ((-0.2, -0.2, 11), (0.25, -0.15, 9), (0.0, 0.2, 12), (-0.35, 0.15, 8),
                          (0.35, 0.2, 8), (0.05, -0.45, 8), (0.05, 0.5, 7)):
            x = cx + (u - v) * CELL_W * 0.5
            y = cy + (u + v) * CELL_H * 0.5
            s.path(blob_path(x, y, r, r * 0.55, n=6, wobble=0.12, seed=int(r * 7 + u * 10)),
                   fill=lighter(P.STONE, 0.15), width=2)
    else:
        base = "#c8604a"
        s.poly([d[3], d[2], (d[2][0], d[2][1] + 5), (d[3][0], d[3][1] + 5)], fill="#9a4a38",
               width=2.5, flat=True)
        s.poly([d[2], d[1], (d[1][0], d[1][1] + 5), (d[2][0], d[2][1] + 5)], fill="#8a4030",
               width=2.5, flat=True)
        s.poly(d, fill=base, width=2.5, flat=True)
        # brick courses running down-right, joints offset every other course
        n = 4
        for i in range(1, n):
            t = i / n
            a = iso.lerp(d[3], d[0], t)
            b = iso.lerp(d[2], d[1], t)
            s.line([a, b], stroke="#e8c8b0", width=2)
        for i in range(n):
            for j in range(1, 4):
                tt = (j - (0.5 if i % 2 else 0)) / 3.5
                if not 0 < tt < 1:
                    continue
                a0 = iso.lerp(iso.lerp(d[3], d[0], i / n), iso.lerp(d[2], d[1], i / n), tt)
                a1 = iso.lerp(iso.lerp(d[3], d[0], (i + 1) / n),
                              iso.lerp(d[2], d[1], (i + 1) / n), tt)
                s.line([a0, a1], stroke="#e8c8b0", width=2)
        s.poly(d, fill=None, stroke=darker(base, 0.3), width=2.5)
    return s


# --- decorations -----------------------------------------------------------------------------


def canvas(w, h):
    return Svg(w, h, 3.5)


def flowers(s, x, y, k=1.0, colors=(P.RED, P.SUN, P.PINK, P.WHITE, P.PURPLE), n=5, seed=1):
    import random
    rnd = random.Random(seed)
    for i in range(n):
        fx = x + rnd.uniform(-16, 16) * k
        fy = y + rnd.uniform(-8, 6) * k
        c = colors[i % len(colors)]
        for a in range(5):
            r = math.radians(a * 72)
            s.circle(fx + 4 * k * math.cos(r), fy + 4 * k * math.sin(r), 3.2 * k, fill=c,
                     width=1.2 * k)
        s.circle(fx, fy, 2.2 * k, fill=P.SUN if c != P.SUN else P.ORANGE, stroke="none",
                 flat=True)


def bench():
    s = canvas(150, 120)
    s.shadow(75, 100, 62, 14)
    wood = P.WOOD
    c = iso.corners(75, 84, 110, 40)
    for k in ("L", "B", "R", "T"):
        p = iso.lerp(c[k], (75, 84), 0.12)
        s.rect(p[0] - 4, p[1] - 30, 8, 30, fill="#5a5a66", r=2, width=2)
    seat = [iso.up(c[k], 30) for k in "TRBL"]
    s.poly(seat, fill=wood, width=3)
    s.poly([iso.up(c["T"], 30), iso.up(c["R"], 30), iso.up(c["R"], 66), iso.up(c["T"], 66)],
           fill=lighter(wood, 0.1), width=3)
    for hh in (44, 56):
        s.line([iso.up(c["T"], hh), iso.up(c["R"], hh)], stroke=darker(wood, 0.25), width=2.5)
    return s


def decor_tree():
    s = canvas(110, 170)
    s.shadow(55, 154, 34, 9)
    s.path("M30 126 L80 126 L74 156 L36 156 Z", fill="#c8704a", width=3.5)
    s.rect(26, 120, 58, 12, fill="#d8805a", r=3, width=3)
    s.rect(51, 80, 8, 44, fill=P.BARK, r=3, width=2.5)
    s.circle(55, 56, 34, fill=P.LEAF, width=3.5)
    s.circle(55, 98, 16, fill=P.LEAF, width=3)
    s.gloss(42, 40, 10, 6, opacity=0.35)
    flowers(s, 55, 56, 0.8, colors=(P.PINK, P.WHITE), n=4, seed=3)
    return s


def lamppost(style):
    s = canvas(90, 220)
    s.shadow(45, 206, 26, 7)
    metal = "#4a4a5a" if style == 1 else "#3a6a5a"
    s.rect(33, 192, 24, 14, fill=metal, r=3, width=2.5)
    s.rect(41, 60, 8, 134, fill=metal, r=3, width=2.5)
    if style == 1:
        s.path("M28 60 L62 60 L56 30 L34 30 Z", fill="#fff4b0", stroke=metal, width=4)
        s.path("M26 32 L45 14 L64 32 Z", fill=metal, width=3)
        s.circle(45, 46, 9, fill=P.SUN, stroke="none", flat=True, opacity=0.8)
    else:
        s.path("M45 60 Q45 30 70 28", fill=None, stroke=metal, width=6)
        s.path("M45 60 Q45 30 20 28", fill=None, stroke=metal, width=6)
        for x in (20, 70):
            s.circle(x, 40, 11, fill="#fff4b0", stroke=metal, width=3)
            s.path("M%s 30 L%s 24 L%s 30 Z" % (fmt(x - 9), fmt(x), fmt(x + 9)), fill=metal,
                   width=2.5)
    return s


def flower_decoration():
    # a flower lamp post: a lamp with hanging flower baskets
    s = lamppost(1)
    for x in (22, 68):
        s.line([(45, 84), (x, 92)], stroke="#4a4a5a", width=3)
        s.path("M%s 92 L%s 92 L%s 108 L%s 108 Z" % (fmt(x - 12), fmt(x + 12), fmt(x + 8),
                                                    fmt(x - 8)), fill=P.WOOD, width=2.5)
        flowers(s, x, 90, 0.7, n=4, seed=x)
        leaf_y = 106
        s.path("M%s %s q-4 10 2 16" % (fmt(x - 6), fmt(leaf_y)), fill=None, stroke=P.LEAF,
               width=3)
    return s


def flower_gate():
    s = canvas(200, 210)
    s.shadow(100, 190, 86, 14)
    wood = P.WHITE
    for x in (30, 170):
        s.rect(x - 7, 70, 14, 120, fill=wood, r=3, stroke="#a8a49c", width=3)
    s.path("M22 80 Q100 -10 178 80", fill=None, stroke="#a8a49c", width=16)
    s.path("M22 80 Q100 -10 178 80", fill=None, stroke=wood, width=11)
    for i in range(9):
        t = i / 8
        x = (1 - t) ** 2 * 22 + 2 * (1 - t) * t * 100 + t * t * 178
        y = (1 - t) ** 2 * 80 + 2 * (1 - t) * t * -10 + t * t * 80
        s.circle(x, y + 4, 10, fill=P.LEAF, width=2.5)
        flowers(s, x, y, 0.6, n=2, seed=i)
    for x in (30, 170):
        for y in (110, 140, 170):
            s.circle(x + (4 if y % 60 else -4), y, 8, fill=P.LEAF, width=2)
            flowers(s, x, y - 2, 0.5, n=1, seed=y + x)
    return s


def flower_vase(style):
    s = canvas(100, 130)
    s.shadow(50, 116, 32, 8)
    if style == 1:
        c = "#d8704a"
        s.path("M28 66 L72 66 Q74 100 62 114 L38 114 Q26 100 28 66 Z", fill=c, width=3.5)
        s.rect(24, 60, 52, 10, fill=lighter(c, 0.15), r=3, width=3)
    else:
        c = P.BLUE_BTN
        s.path("M50 116 Q20 116 22 90 Q24 70 36 64 L64 64 Q76 70 78 90 Q80 116 50 116 Z",
               fill=c, width=3.5)
        s.path("M30 92 Q50 100 70 92", fill=None, stroke=P.WHITE, width=3.5)
        s.rect(34, 58, 32, 10, fill=lighter(c, 0.2), r=3, width=3)
    s.path(scallop_path(50, 44, 30, 20, n=8, depth=0.12), fill=P.LEAF, width=3)
    flowers(s, 50, 42, 1.1, n=6, seed=style * 5,
            colors=(P.RED, P.SUN, P.PINK) if style == 1 else (P.PURPLE, P.WHITE, P.PINK))
    return s


def fountain():
    s = canvas(200, 190)
    s.shadow(100, 160, 92, 26)
    stone = "#c8ccd6"
    s.path("M14 128 L14 144 A86 32 0 0 0 186 144 L186 128 Z", fill=stone, width=3.5)
    s.ellipse(100, 128, 86, 32, fill=lighter(stone, 0.2), width=3.5)
    s.ellipse(100, 128, 72, 24, fill=P.WATER, stroke=darker(stone, 0.2), width=3, flat=True)
    s.ellipse(86, 122, 30, 8, fill="#a8dcf4", stroke="none", flat=True, opacity=0.8)
    s.rect(90, 72, 20, 56, fill=stone, r=4, width=3)
    s.ellipse(100, 74, 34, 12, fill=lighter(stone, 0.2), width=3)
    s.ellipse(100, 72, 26, 8, fill=P.WATER, stroke="none", flat=True)
    s.rect(96, 40, 8, 34, fill=stone, r=3, width=2.5)
    for sgn in (-1, 1):
        s.path("M100 36 Q%s 20 %s 70" % (fmt(100 + sgn * 30), fmt(100 + sgn * 34)), fill=None,
               stroke="#8cd0f0", width=6, opacity=0.9)
        s.path("M100 70 Q%s 64 %s 120" % (fmt(100 + sgn * 50), fmt(100 + sgn * 60)), fill=None,
               stroke="#8cd0f0", width=6, opacity=0.9)
    s.circle(100, 34, 6, fill="#bfe6f8", width=2)
    return s


def mini_flower_bed():
    s = canvas(160, 100)
    c = iso.corners(80, 56, 130, 70)
    s.shadow(80, 64, 72, 26)
    iso.box(s, c, 14, "#b8b4a8", "#9a968c", width=3)
    top = [iso.up(c[k], 14) for k in "TRBL"]
    s.poly(top, fill=P.SOIL, width=3, flat=True)
    for i, (x, y) in enumerate(((58, 38), (80, 30), (102, 40), (70, 50), (94, 52), (80, 42))):
        s.circle(x, y, 9, fill=P.LEAF, width=2)
        flowers(s, x, y - 4, 0.65, n=2, seed=i + 10)
    return s


def mushroom_decor():
    # a big friendly toadstool house for the garden
    s = canvas(150, 170)
    s.shadow(75, 156, 52, 12)
    s.path("M48 156 Q44 110 56 88 L94 88 Q106 110 102 156 Z", fill="#f6ecd8", width=3.5)
    s.path("M64 156 L64 128 Q75 116 86 128 L86 156 Z", fill=P.WOOD_DARK, width=3)
    s.circle(75, 108, 7, fill="#7ec8ec", stroke=darker(P.WOOD, 0.3), width=2.5)
    s.path("M10 96 Q14 20 75 18 Q136 20 140 96 Q75 110 10 96 Z", fill="#e2403a", width=4)
    for x, y, r in ((40, 62, 9), (75, 40, 11), (110, 64, 9), (60, 84, 6), (96, 86, 6)):
        s.ellipse(x, y, r, r * 0.8, fill=P.WHITE, stroke="none", flat=True)
    return s


def picnic_meal():
    s = canvas(180, 110)
    c = iso.corners(90, 60, 150, 110)
    blanket = [c["T"], c["R"], c["B"], c["L"]]
    s.poly(blanket, fill=P.RED, width=3)
    for i in range(1, 5):
        t = i / 5
        s.line([iso.lerp(c["L"], c["T"], t), iso.lerp(c["B"], c["R"], t)], stroke=P.WHITE,
               width=5, opacity=0.8)
        s.line([iso.lerp(c["L"], c["B"], t), iso.lerp(c["T"], c["R"], t)], stroke=P.WHITE,
               width=5, opacity=0.8)
    # basket, a plate of sandwiches and a bottle
    s.path("M52 54 L92 54 L88 76 L56 76 Z", fill=P.WOOD, width=3)
    s.path("M56 54 Q72 28 88 54", fill=None, stroke=P.WOOD_DARK, width=4)
    s.ellipse(120, 64, 20, 8, fill=P.WHITE, stroke="#a9b4c2", width=2.5)
    s.poly([(110, 62), (124, 54), (128, 64)], fill="#f8d890", width=2)
    s.circle(100, 82, 7, fill="#e2403a", width=2)
    s.rect(126, 34, 10, 26, fill="#6ab04a", r=3, width=2.5)
    return s


def puppet():
    # the scarecrow
    s = canvas(130, 200)
    s.shadow(65, 190, 30, 8)
    s.rect(61, 70, 8, 120, fill=P.WOOD_DARK, r=3, width=2.5)
    s.rect(14, 84, 102, 8, fill=P.WOOD_DARK, r=3, width=2.5)
    s.path("M40 80 L90 80 L96 138 L34 138 Z", fill=P.BLUE_BTN, width=3.5)
    s.rect(50, 100, 12, 12, fill=P.RED, r=2, width=2)
    for x in (22, 108):
        s.path("M%s 80 L%s 96 L%s 96 Z" % (fmt(x), fmt(x - 8), fmt(x + 8)), fill="#f0cc6a",
               width=2)
    s.path("M30 84 L40 80 L40 96 L26 96 Z M100 84 L90 80 L90 96 L104 96 Z", fill=P.BLUE_BTN,
           width=3)
    for x in range(40, 96, 8):
        s.line([(x, 138), (x - 2, 148)], stroke="#d8a840", width=3)
    s.circle(65, 56, 20, fill="#f0d8a0", width=3.5)
    for dx in (-7, 7):
        s.line([(65 + dx - 3, 52), (65 + dx + 3, 58)], stroke=P.INK, width=2.5)
        s.line([(65 + dx + 3, 52), (65 + dx - 3, 58)], stroke=P.INK, width=2.5)
    s.path("M57 66 Q65 72 73 66", fill=None, stroke=P.INK, width=2.5)
    s.ellipse(65, 40, 36, 8, fill="#f0cc6a", width=3)
    s.path("M48 40 Q50 14 65 14 Q80 14 82 40 Z", fill="#f0cc6a", width=3)
    s.rect(49, 32, 32, 6, fill=P.RED, r=2, stroke="none", flat=True)
    return s


def sun_loungers():
    s = canvas(200, 190)
    s.shadow(100, 150, 86, 24)
    for x0 in (40, 104):
        c = iso.corners(x0 + 30, 130, 40, 90)
        for k in "LBRT":
            p = iso.lerp(c[k], (x0 + 30, 130), 0.1)
            s.line([p, iso.up(p, 14)], stroke="#8a8f9c", width=3)
        seat = [iso.up(c[k], 14) for k in "TRBL"]
        s.poly(seat, fill=P.WHITE, width=3)
        back = [iso.up(c["T"], 14), iso.up(c["R"], 14), iso.up(iso.lerp(c["R"], c["B"], 0.0), 44),
                iso.up(iso.lerp(c["T"], c["L"], 0.0), 44)]
        s.poly(back, fill=P.BLUE_BTN, width=3)
        s.line([iso.up(iso.lerp(c["T"], c["B"], 0.5), 16),
                iso.up(iso.lerp(c["L"], c["R"], 0.5), 16)], stroke=P.BLUE_BTN, width=4)
    # umbrella between them
    s.line([(100, 140), (100, 40)], stroke="#8a8f9c", width=4)
    cols = [P.RED, P.WHITE] * 4
    for i, col in enumerate(cols):
        a0 = math.pi + i * math.pi / 8
        a1 = a0 + math.pi / 8
        s.poly([(100, 26), (100 + 74 * math.cos(a0), 50 + 24 * math.sin(a0) + 0),
                (100 + 74 * math.cos(a1), 50 + 24 * math.sin(a1))], fill=col,
               stroke=darker(P.RED, 0.3), width=2, flat=True)
    s.path("M26 50 Q100 66 174 50", fill=None, stroke=darker(P.RED, 0.3), width=3)
    return s


def telescope():
    s = canvas(140, 170)
    s.shadow(70, 156, 40, 10)
    for x1 in (36, 104, 76):
        s.line([(70, 96), (x1, 156)], stroke=P.WOOD_DARK, width=6)
    s.group(rotate=(-32, 70, 84))
    s.rect(26, 72, 90, 24, fill="#3f6ab8", r=6, width=3.5)
    s.rect(106, 68, 18, 32, fill=P.GOLD, r=5, width=3)
    s.rect(12, 76, 18, 16, fill=P.GOLD, r=4, width=3)
    s.rect(40, 75, 60, 6, fill="#ffffff", r=3, stroke="none", opacity=0.35, flat=True)
    s.end()
    s.circle(70, 92, 8, fill="#8a8f9c", width=2.5)
    return s


DECOR = {
    "bench": bench, "decor_tree": decor_tree, "flower_decoration": flower_decoration,
    "flower_gate": flower_gate, "flower_vase_1": lambda: flower_vase(1),
    "flower_vase_2": lambda: flower_vase(2), "fountain": fountain,
    "lamppost_1": lambda: lamppost(1), "lamppost_2": lambda: lamppost(2),
    "mini_flower_bed": mini_flower_bed, "mushroom": mushroom_decor,
    "picnic_meal": picnic_meal, "puppet": puppet, "sun_loungers": sun_loungers,
    "telescope": telescope,
}


def build():
    out = {"decor/" + k: fn() for k, fn in DECOR.items()}
    for key in FENCES:
        for variant in VARIANTS:
            out["fences/%s_%s" % (key, variant)] = fence(key, variant)
    for key in ("stone_path", "brick_path"):
        out["roads/" + key] = road(key)
    return out
