"""The farm map: ground, grid cells, plots, the fixed houses, locks, rubbish, the balloon and the
background layers. 100 units = 1 world unit, except the large background layers (see BG_SCALE)."""

import math
import random

import iso
from items import leaf
import palette as P
import scenery
import ui
from svg import Svg, darker, lighter, fmt, diamond, scallop_path, blob_path

# The background layers are stretched to their size on the map, so they are drawn at a quarter
# of the world scale: a 46 x 24 unit ground would otherwise rasterise to a 4600 px texture.
BG_SCALE = 25


def grass():
    # Tileable: every tuft is wrapped across the edges, so copies side by side join seamlessly.
    w, h = 512, 256
    s = Svg(w, h, 3)
    s.rect(0, 0, w, h, fill=P.GRASS, stroke="none", flat=True)
    rnd = random.Random(5)
    for _ in range(14):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        rx, ry = rnd.uniform(30, 70), rnd.uniform(14, 30)
        for ox in (-w, 0, w):
            for oy in (-h, 0, h):
                s.ellipse(x + ox, y + oy, rx, ry, fill=P.GRASS_LIGHT, stroke="none", flat=True,
                          opacity=0.22)
    for _ in range(60):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        for ox in (-w, 0, w):
            for oy in (-h, 0, h):
                if -20 < x + ox < w + 20 and -20 < y + oy < h + 20:
                    tuft_mark(s, x + ox, y + oy)
    return s


def tuft_mark(s, x, y, color=P.GRASS_DARK):
    s.path("M%s %s l-4 -9 M%s %s l0 -11 M%s %s l4 -9" % (
        fmt(x - 3), fmt(y), fmt(x), fmt(y), fmt(x + 3), fmt(y)), fill=None, stroke=color,
        width=2.5)


def grid_cell(fill=None, edge="#ffffff", opacity=0.55):
    s = Svg(104, 54, 2)
    pts = diamond(52, 27, 100, 50)
    if fill:
        s.poly(pts, fill=fill, stroke="none", opacity=0.45, flat=True)
    s.poly(pts, fill=None, stroke=edge, width=2.5, opacity=opacity)
    return s


# --- plots -----------------------------------------------------------------------------------

PLOT_IMG_W, PLOT_IMG_H = 210, 124
PLOT_CX, PLOT_CY = 105, 60


def plot_base(s, top, side):
    d = diamond(PLOT_CX, PLOT_CY, 200, 100)
    thick = 9
    s.poly([d[3], d[2], (d[2][0], d[2][1] + thick), (d[3][0], d[3][1] + thick)], fill=side,
           width=3, flat=True)
    s.poly([d[2], d[1], (d[1][0], d[1][1] + thick), (d[2][0], d[2][1] + thick)],
           fill=darker(side, 0.12), width=3, flat=True)
    s.poly(d, fill=top, width=3.5)
    return d


def furrows(s, color, n=5, inset=0.12):
    # rows parallel to the upper-left edge
    for i in range(n):
        t = (i + 0.5) / n
        a = (PLOT_CX - 100 * (1 - t), PLOT_CY - 50 * t)           # on edge L->T
        b = (PLOT_CX + 100 * t, PLOT_CY + 50 * (1 - t))           # on edge B->R
        ka = (a[0] + (b[0] - a[0]) * inset, a[1] + (b[1] - a[1]) * inset)
        kb = (b[0] - (b[0] - a[0]) * inset, b[1] - (b[1] - a[1]) * inset)
        s.line([ka, kb], stroke=color, width=6)
        s.line([(ka[0], ka[1] - 3), (kb[0], kb[1] - 3)], stroke=lighter(color, 0.5), width=2,
               opacity=0.6)


def plot_odat():
    s = Svg(PLOT_IMG_W, PLOT_IMG_H, 3)
    plot_base(s, P.SOIL, P.SOIL_DARK)
    furrows(s, darker(P.SOIL, 0.18))
    return s


def plot_odat2():
    # the second field kind: a raised bed framed in wood, with darker, richer soil
    s = Svg(PLOT_IMG_W, PLOT_IMG_H, 3)
    d = plot_base(s, P.WOOD, P.WOOD_DARK)
    inner = diamond(PLOT_CX, PLOT_CY, 176, 88)
    s.poly(inner, fill="#7e5232", width=3)
    for i in range(4):
        t = (i + 0.5) / 4
        a = (PLOT_CX - 88 * (1 - t), PLOT_CY - 44 * t)
        b = (PLOT_CX + 88 * t, PLOT_CY + 44 * (1 - t))
        s.line([(a[0] + (b[0] - a[0]) * 0.1, a[1] + (b[1] - a[1]) * 0.1),
                (b[0] - (b[0] - a[0]) * 0.1, b[1] - (b[1] - a[1]) * 0.1)],
               stroke="#6a4428", width=5)
    for p in d:
        s.circle(p[0] + (PLOT_CX - p[0]) * 0.06, p[1] + (PLOT_CY - p[1]) * 0.06, 4,
                 fill=P.WOOD_DARK, width=2)
    return s


def plot_odat3():
    # the orchard plot: grass with a round, mulched bed in the middle and a ring of stones
    s = Svg(PLOT_IMG_W, PLOT_IMG_H, 3)
    plot_base(s, "#8dc95a", P.SOIL_DARK)
    s.ellipse(PLOT_CX, PLOT_CY, 62, 31, fill=P.SOIL, width=3)
    s.ellipse(PLOT_CX, PLOT_CY - 2, 48, 22, fill=darker(P.SOIL, 0.1), stroke="none", flat=True)
    for i in range(12):
        a = 2 * math.pi * i / 12
        s.ellipse(PLOT_CX + 64 * math.cos(a), PLOT_CY + 32 * math.sin(a), 7, 5, fill=P.STONE,
                  width=2)
    for x, y in ((40, 62), (170, 60), (104, 22), (104, 98)):
        tuft_mark(s, x, y)
    return s


def plot_locked():
    s = Svg(PLOT_IMG_W, PLOT_IMG_H, 3)
    plot_base(s, "#9a8a62", "#6e6044")
    furrows(s, "#857650", n=4)
    for x, y in ((50, 60), (90, 40), (130, 76), (150, 50), (100, 90), (70, 74)):
        tuft_mark(s, x, y, "#6e8a3a")
        tuft_mark(s, x + 8, y + 4, "#7e9a4a")
    return s


def sign():
    # a wooden for-sale board with a coin on it, on two posts
    s = Svg(110, 130, 3.5)
    s.shadow(55, 122, 34, 7)
    for x in (30, 80):
        s.rect(x - 5, 50, 10, 72, fill=P.WOOD_DARK, r=3)
    s.rect(8, 14, 94, 60, fill=P.WOOD, r=8, width=3.5)
    s.rect(14, 20, 82, 10, fill="#ffffff", r=5, stroke="none", opacity=0.25, flat=True)
    ui.coin(s, 55, 44, 19)
    return s


def area_lock():
    s = Svg(140, 170, 3.5)
    s.shadow(70, 160, 44, 9)
    s.rect(64, 80, 12, 80, fill=P.WOOD_DARK, r=4)
    s.path(scallop_path(70, 62, 48, 44, n=10, depth=0.06), fill=P.WOOD, width=4)
    s.circle(70, 62, 38, fill=lighter(P.WOOD, 0.2), stroke=darker(P.WOOD, 0.2), width=2.5,
             flat=True)
    ui.padlock(s, 70, 66, 56)
    return s


def area_fog():
    # stretched over a locked area: a soft white haze, thicker in the middle
    s = Svg(400, 200, 3)
    g = s.radial([(0, "#f4f8fb", 0.85), (0.6, "#eef4f8", 0.6), (1, "#eef4f8", 0)])
    s.ellipse(200, 100, 200, 100, fill=g, stroke="none")
    for x, y, w in ((120, 90, 140), (260, 110, 160), (200, 70, 120)):
        s.path(scallop_path(x, y, w * 0.4, w * 0.16, n=7, depth=0.15), fill="#ffffff",
               stroke="none", opacity=0.35, flat=True)
    return s


# --- fixed houses ----------------------------------------------------------------------------


def house_main():
    # the farmhouse: cream walls, a red gable roof, a porch and a chimney
    s = Svg(380, 520, 3.5)
    cx, cy = 190, 260
    s.shadow(cx, cy + 10, 180, 60)
    c = iso.corners(cx, cy, 300, 220)
    s.poly(iso.ground_diamond(c, 0.12), fill="#c9b38a", width=3, flat=True)
    wall = "#f6e3b8"
    iso.box(s, c, 110, wall, darker(wall, 0.12))
    # beams along the corners
    for k in "LBR":
        p = c[k]
        s.line([p, iso.up(p, 110)], stroke=P.WOOD_DARK, width=6)
    iso.door(s, c, "left", 0.5, w=0.16, hgt=62)
    iso.window(s, c, "left", 0.2, 48, w=0.16, hgt=34)
    iso.window(s, c, "left", 0.8, 48, w=0.16, hgt=34)
    iso.window(s, c, "right", 0.5, 50, w=0.2, hgt=32)
    rf, rb = iso.gable_roof(s, c, 110, 90, P.ROOF_RED, gable_wall=wall, ridge_axis="lb")
    # chimney on the rear slope
    ch = iso.lerp(rb, rf, 0.3)
    s.rect(ch[0] - 12, ch[1] - 34, 24, 44, fill="#c0705a", r=2)
    s.rect(ch[0] - 15, ch[1] - 40, 30, 10, fill="#a85a48", r=2)
    # porch step
    st = iso.face_quad(c, "left", 0.38, 0.62, -10, 0)
    s.poly(st, fill=P.STONE, width=3, flat=True)
    return s


def house_warehouse():
    # the barn that is our warehouse: red planks, white trim, a big sliding door and a silo
    s = Svg(400, 520, 3.5)
    cx, cy = 180, 260
    s.shadow(cx + 20, cy + 10, 190, 60)
    # silo behind on the right
    sx, sy = 330, cy - 45
    s.rect(sx - 32, sy - 170, 64, 170, fill="#c8ccd6", r=6)
    for y in range(int(sy - 150), int(sy), 26):
        s.line([(sx - 32, y), (sx + 32, y)], stroke="#9aa0ae", width=2.5)
    s.path("M%s %s Q%s %s %s %s Z" % (fmt(sx - 36), fmt(sy - 168), fmt(sx), fmt(sy - 230),
                                      fmt(sx + 36), fmt(sy - 168)), fill="#9aa6b8")
    c = iso.corners(cx, cy, 280, 220)
    red = "#c84a3e"
    iso.box(s, c, 120, red, darker(red, 0.12))
    for k in "LBR":
        s.line([c[k], iso.up(c[k], 120)], stroke=P.WHITE, width=7)
    dq = iso.face_quad(c, "left", 0.3, 0.7, 0, 84)
    s.poly(dq, fill=darker(red, 0.15), stroke=P.WHITE, width=5, flat=True)
    s.line([dq[0], dq[2]], stroke=P.WHITE, width=5)
    s.line([dq[1], dq[3]], stroke=P.WHITE, width=5)
    iso.window(s, c, "right", 0.5, 70, w=0.22, hgt=30)
    iso.gable_roof(s, c, 120, 80, "#7a5a48", gable_wall=red, ridge_axis="lb")
    return s


def house_orders():
    # the order board: a notice board under a little roof, pinned with order papers
    s = Svg(260, 260, 3.5)
    cx = 130
    s.shadow(cx, 236, 100, 22)
    for x in (44, 216):
        s.rect(x - 8, 70, 16, 170, fill=P.WOOD_DARK, r=4)
    s.rect(30, 80, 200, 110, fill=P.WOOD, r=10, width=4)
    s.rect(42, 92, 176, 86, fill="#b87a44", r=6, stroke=darker(P.WOOD, 0.3), width=2.5)
    papers = [(70, 134, -6, P.WHITE), (130, 128, 4, "#fff4c8"), (188, 136, -3, P.WHITE)]
    for x, y, a, col in papers:
        s.group(rotate=(a, x, y))
        s.rect(x - 22, y - 30, 44, 58, fill=col, r=3, stroke="#b8a890", width=2.5)
        for ly in (y - 16, y - 6, y + 4):
            s.line([(x - 14, ly), (x + 14, ly)], stroke="#c0b0a0", width=3)
        s.circle(x, y - 26, 4, fill=P.RED, width=1.5)
        s.end()
    s.path("M16 84 L130 30 L244 84 L232 92 L130 44 L28 92 Z", fill=P.ROOF_RED, width=4)
    return s


def house_pets():
    # the pet house: a big blue kennel with a bone over the door
    s = Svg(200, 200, 3.5)
    cx, cy = 100, 140
    s.shadow(cx, cy + 8, 90, 30)
    c = iso.corners(cx, cy, 150, 130)
    wall = "#f0c27a"
    iso.box(s, c, 62, wall, darker(wall, 0.12))
    arch = iso.face_quad(c, "left", 0.3, 0.7, 0, 40)
    s.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        fmt(arch[0][0]), fmt(arch[0][1]), fmt(arch[3][0]), fmt(arch[3][1]),
        fmt((arch[3][0] + arch[2][0]) / 2), fmt((arch[3][1] + arch[2][1]) / 2 - 24),
        fmt(arch[2][0]), fmt(arch[2][1]), fmt(arch[1][0]), fmt(arch[1][1])),
        fill="#5a3a28", width=3)
    iso.gable_roof(s, c, 62, 56, P.BLUE_BTN, gable_wall=wall, ridge_axis="br")
    bx, by = iso.up(iso.lerp(c["L"], c["B"], 0.5), 78)
    s.path("M%s %s l22 -6" % (fmt(bx - 11), fmt(by + 3)), fill=None, stroke="#8a8070",
           width=9)
    s.path("M%s %s l22 -6" % (fmt(bx - 11), fmt(by + 3)), fill=None, stroke=P.WHITE, width=5)
    return s


# --- rubbish ---------------------------------------------------------------------------------


def rubbish_tree():
    # a dead tree to be sawn down: a bent trunk and bare, forked branches
    s = Svg(170, 230, 3.5)
    x, base = 85, 212
    s.shadow(x, base, 52, 13)
    bark, edge = "#8a6a50", "#5a4030"

    def branch(p, q, w):
        s.line([p, q], stroke=edge, width=w + 4)
        s.line([p, q], stroke=bark, width=w)

    s.path("M62 212 Q70 180 72 150 Q74 120 90 96 L104 100 Q92 124 94 152 Q96 184 108 212 Z",
           fill=bark, stroke=edge, width=3.5)
    for p, q, w in (((92, 104), (50, 60), 9), ((98, 100), (132, 48), 9), ((95, 100), (98, 30), 8),
                    ((62, 72), (36, 64), 5), ((58, 66), (58, 36), 5), ((124, 58), (150, 54), 5),
                    ((118, 66), (140, 86), 5), ((97, 50), (84, 22), 4)):
        branch(p, q, w)
    for px, py in ((50, 60), (132, 48), (98, 30)):
        leaf(s, px, py, 14, 70, "#c09a50")
    for rx in (54, 116):
        s.path("M%s 212 Q%s 200 %s 190" % (fmt(rx), fmt(rx + (85 - rx) * 0.3),
                                          fmt(rx + (85 - rx) * 0.55)),
               fill=None, stroke=edge, width=7)
    s.path("M78 150 Q82 140 80 128", fill=None, stroke=edge, width=2.5)
    return s


def rubbish_stone():
    s = Svg(150, 120, 3.5)
    s.shadow(75, 100, 62, 14)
    s.path(blob_path(72, 68, 56, 36, n=8, wobble=0.1, seed=3, rot=0.4), fill=P.STONE, width=4)
    s.path(blob_path(108, 86, 24, 15, n=7, wobble=0.12, seed=5), fill=darker(P.STONE, 0.05),
           width=3.5)
    s.path("M44 56 Q62 44 86 50", fill=None, stroke="#ffffff", width=4, opacity=0.45)
    s.path("M70 74 L80 84 L76 94", fill=None, stroke=P.STONE_DARK, width=3)
    for x, y in ((40, 90), (60, 96)):
        s.ellipse(x, y, 10, 5, fill="#8cc05a", stroke="none", opacity=0.9, flat=True)
    return s


def rubbish_grass(seed=1, color="#6aae3c"):
    s = Svg(130, 110, 3)
    s.shadow(65, 96, 52, 12)
    rnd = random.Random(seed)
    for i in range(14):
        x = 24 + i * 6 + rnd.uniform(-3, 3)
        h = rnd.uniform(40, 80)
        lean = rnd.uniform(-18, 18)
        col = color if i % 3 else lighter(color, 0.15)
        s.path("M%s 96 Q%s %s %s %s Q%s %s %s 96 Z" % (
            fmt(x - 5), fmt(x + lean * 0.3), fmt(96 - h * 0.6), fmt(x + lean), fmt(96 - h),
            fmt(x + lean * 0.3 + 4), fmt(96 - h * 0.5), fmt(x + 5)), fill=col, width=2.5)
    return s


def rubbish_bush():
    s = Svg(150, 130, 3.5)
    scenery.bush(s, 75, 112, 130, color="#5a9a3a", berries="#8a4ab8", seed=4)
    for x, y in ((40, 66), (104, 60), (72, 42)):
        s.path("M%s %s l-6 -8 M%s %s l7 -7" % (fmt(x), fmt(y), fmt(x), fmt(y)), fill=None,
               stroke="#3a6a2a", width=3)
    return s


def rubbish_mushroom():
    s = Svg(130, 120, 3.5)
    s.shadow(65, 104, 52, 12)
    for x, y, r, cap in ((44, 100, 24, "#c8503a"), (90, 104, 18, "#d8703a"),
                         (70, 110, 13, "#c8503a")):
        s.rect(x - r * 0.3, y - r * 1.3, r * 0.6, r * 1.3, fill="#f4ead6", r=r * 0.2, width=3)
        s.path("M%s %s Q%s %s %s %s Z" % (fmt(x - r), fmt(y - r * 1.2), fmt(x),
                                          fmt(y - r * 2.8), fmt(x + r), fmt(y - r * 1.2)),
               fill=cap, width=3.5)
        for dx, dy in ((-0.45, -1.6), (0.25, -2.0), (0.5, -1.45)):
            s.circle(x + dx * r, y + dy * r, r * 0.13, fill=P.WHITE, stroke="none", flat=True)
    return s


def rubbish_hole():
    s = Svg(150, 90, 3.5)
    s.ellipse(75, 50, 66, 32, fill=P.SOIL_LIGHT, width=3.5)
    s.ellipse(75, 48, 48, 22, fill="#4a2e1a", stroke=darker(P.SOIL, 0.3), width=3, flat=True)
    s.ellipse(80, 52, 34, 14, fill="#3a2414", stroke="none", flat=True)
    for x, y in ((22, 40), (126, 58), (40, 70), (110, 30)):
        s.ellipse(x, y, 9, 6, fill=P.SOIL, width=2.5)
    return s


# --- sky things ------------------------------------------------------------------------------


def balloon():
    s = Svg(170, 250, 3.5)
    cx = 85
    # envelope: alternating gores
    cols = [P.RED, P.SUN, P.RED, P.SUN, P.RED]
    env = "M%s 120 Q10 90 12 62 Q14 8 85 6 Q156 8 158 62 Q160 90 %s 120 Q100 150 85 152 " \
          "Q70 150 %s 120 Z"
    s.path(env % (fmt(cx - 40), fmt(cx + 40), fmt(cx - 40)), fill=P.RED, width=4)
    for i, col in enumerate(cols):
        if col == P.SUN:
            x0 = 12 + i * 29.2
            s.path("M%s 10 Q%s 60 %s 140 L%s 140 Q%s 60 %s 10 Z" % (
                fmt(cx + (x0 - cx) * 0.2), fmt(x0 - 2), fmt(cx + (x0 - cx) * 0.35 - 4),
                fmt(cx + (x0 + 29 - cx) * 0.35 + 4), fmt(x0 + 31), fmt(cx + (x0 + 29 - cx) * 0.2)),
                fill=col, width=0)
    s.path(env % (fmt(cx - 40), fmt(cx + 40), fmt(cx - 40)), fill=None, stroke=darker(P.RED, 0.35),
           width=4)
    s.gloss(50, 40, 16, 24, rotate=20, opacity=0.35)
    for x0, x1 in ((cx - 30, cx - 26), (cx + 30, cx + 26), (cx - 8, cx - 10), (cx + 8, cx + 10)):
        s.line([(x0, 146), (x1, 192)], stroke="#8a6a50", width=2.5)
    s.rect(cx - 24, 150, 48, 8, fill="#8a8f9c", r=3, width=2.5)
    # gift basket
    s.path("M%s 190 L%s 190 L%s 230 Q%s 236 %s 230 Z" % (fmt(cx - 34), fmt(cx + 34),
                                                        fmt(cx + 28), fmt(cx), fmt(cx - 28)),
           fill=P.WOOD, width=3.5)
    for y in (202, 216):
        s.line([(cx - 32, y), (cx + 32, y)], stroke=darker(P.WOOD, 0.25), width=2.5)
    ui.gift(s, cx, 194, 40, 40, box=P.BLUE_BTN, ribbon=P.SUN)
    return s


def cloud_sprite():
    s = Svg(320, 150, 4)
    scenery.cloud(s, 160, 80, 300)
    return s


def bg_0():
    # the sky behind everything, stretched to fill the view
    s = Svg(1000, 550, 3)
    s.rect(0, 0, 1000, 550, fill=s.gradient([(0, "#5fbdee"), (0.7, "#a9def6"), (1, "#dff3fb")]),
           stroke="none")
    for x, y, w in ((160, 110, 200), (560, 70, 150), (860, 170, 180), (380, 230, 120)):
        scenery.cloud(s, x, y, w, opacity=0.9)
    return s


def bg_1():
    # far hills, wide and low: they sit behind the top edge of the farm
    w, h = 60 * BG_SCALE, 10 * BG_SCALE
    s = Svg(w, h, 2)
    scenery.hills(s, w, h * 0.35, h, "#9ed27a", seed=8, bumps=9, amp=45)
    scenery.hills(s, w, h * 0.55, h, "#8cc868", seed=9, bumps=12, amp=30)
    rnd = random.Random(3)
    for _ in range(26):
        x = rnd.uniform(10, w - 10)
        scenery.pine(s, x, h * rnd.uniform(0.68, 0.8), rnd.uniform(40, 60), leaf="#5aa652")
    return s


def bg_2():
    # a row of nearer trees along the farm's far edge
    w, h = 60 * BG_SCALE, 8 * BG_SCALE
    s = Svg(w, h, 2)
    rnd = random.Random(4)
    x = 10
    while x < w:
        tree_h = rnd.uniform(120, 170)
        if rnd.random() < 0.35:
            scenery.pine(s, x, h - 6, tree_h, leaf="#4f9a48")
        else:
            scenery.round_tree(s, x, h - 6, tree_h, leaf=rnd.choice([P.LEAF, "#54a83e",
                                                                      "#68b848"]))
        x += rnd.uniform(40, 70)
    return s


def bg_3():
    # the farm's grass ground, with bushes along its edges
    w, h = 46 * BG_SCALE, 24 * BG_SCALE
    s = Svg(w, h, 2)
    s.rect(0, 0, w, h, fill=P.GRASS, stroke="none", flat=True)
    rnd = random.Random(12)
    for _ in range(40):
        s.ellipse(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(30, 80), rnd.uniform(12, 30),
                  fill=rnd.choice([P.GRASS_LIGHT, P.GRASS_DARK]), stroke="none", flat=True,
                  opacity=0.25)
    for _ in range(160):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        s.path("M%s %s l-2 -5 M%s %s l0 -6 M%s %s l2 -5" % (
            fmt(x - 2), fmt(y), fmt(x), fmt(y), fmt(x + 2), fmt(y)), fill=None,
            stroke=P.GRASS_DARK, width=1.5)
    for _ in range(30):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        s.circle(x, y, 2.2, fill=rnd.choice([P.WHITE, P.SUN, P.PINK]), stroke="none", flat=True)
    for x in range(0, w + 40, 44):
        scenery.bush(s, x + rnd.uniform(-8, 8), h - 2, rnd.uniform(50, 70),
                     color=rnd.choice([P.LEAF, "#54a83e"]))
    return s


def fence_edge():
    # a stretch of rail fence for the farm's border
    s = Svg(210, 180, 3)
    c = iso.corners(105, 100, 200)
    a, b = c["L"], c["T"]
    s.line([a, b], stroke="#1e3a10", width=14, opacity=0.18)
    for t in (0.0, 0.33, 0.66, 1.0):
        p = iso.lerp(a, b, t)
        s.rect(p[0] - 5, p[1] - 46, 10, 50, fill=P.WOOD, r=3, width=3)
    for hgt in (34, 18):
        s.line([iso.up(a, hgt), iso.up(b, hgt)], stroke=darker(P.WOOD, 0.35), width=10)
        s.line([iso.up(a, hgt), iso.up(b, hgt)], stroke=P.WOOD_LIGHT, width=6)
    return s


def build():
    return {
        "map/grass": grass(),
        "map/grid_cell": grid_cell(),
        "map/grid_cell_free": grid_cell(fill=P.GREEN_BTN, edge="#e8ffe0", opacity=0.9),
        "map/grid_cell_blocked": grid_cell(fill=P.RED_BTN, edge="#ffe0dc", opacity=0.9),
        "map/plot_odat": plot_odat(),
        "map/plot_odat2": plot_odat2(),
        "map/plot_odat3": plot_odat3(),
        "map/plot_locked": plot_locked(),
        "map/sign": sign(),
        "map/area_lock": area_lock(),
        "map/area_fog": area_fog(),
        "map/house_main": house_main(),
        "map/house_warehouse": house_warehouse(),
        "map/house_orders": house_orders(),
        "map/house_pets": house_pets(),
        "map/rubbish_tree": rubbish_tree(),
        "map/rubbish_stone": rubbish_stone(),
        "map/rubbish_grass": rubbish_grass(1),
        "map/rubbish_grass1": rubbish_grass(1),
        "map/rubbish_grass2": rubbish_grass(2, color="#8aa83a"),
        "map/rubbish_bush": rubbish_bush(),
        "map/rubbish_mushroom": rubbish_mushroom(),
        "map/rubbish_hole": rubbish_hole(),
        "map/balloon": balloon(),
        "map/cloud": cloud_sprite(),
        "map/bg_0": bg_0(),
        "map/bg_1": bg_1(),
        "map/bg_2": bg_2(),
        "map/bg_3": bg_3(),
        "map/fence_edge": fence_edge(),
    }
