"""Growth stages (crops/<key>_<stage>) drawn to sit on a plot: the plot soil is drawn under them.

A plot is a ground diamond 200 x 100; every stage picture puts that diamond's centre at the
picture's centre so the two line up when both are drawn at the plot's position. Annual crops
have four stages (seedling, young, grown, ripe), plants spread over the diamond; fruit trees
have six (sapling up to a ripe tree) and a withered picture, one tree in the middle."""

import math

import palette as P
from items import leaf, stem
from svg import Svg, darker, lighter, fmt, scallop_path

PLOT_W, PLOT_H = 200, 100
FIELD_H = 280     # annual crops: room above the diamond for tall plants
TREE_H = 400      # trees are about 1.8 world units tall


def positions(cx, cy, n):
    """Planting spots on the plot diamond, back to front so nearer plants overlap farther ones."""
    out = []
    step = 1.0 / n
    for u in range(n):
        for v in range(n):
            a = (u + 0.5) * step - 0.5
            b = (v + 0.5) * step - 0.5
            out.append((cx + (a - b) * PLOT_W * 0.5, cy + (a + b) * PLOT_H * 0.5))
    return sorted(out, key=lambda p: (p[1], p[0]))


# --- plant parts -----------------------------------------------------------------------------


def sprout(s, x, y, k, color=P.LEAF_LIGHT):
    s.shadow(x, y, 8 * k, 3 * k)
    stem(s, x, y, x, y - 9 * k, P.LEAF_DARK, width=2.5 * k)
    leaf(s, x, y - 8 * k, 10 * k, -150, color)
    leaf(s, x, y - 9 * k, 10 * k, -30, color)


def tuft(s, x, y, k, h, color, blades=5, spread=26, width=3.0):
    """Thin grass-like blades fanning up from (x, y)."""
    for i in range(blades):
        a = math.radians(-90 + (i - (blades - 1) / 2) * spread / max(1, blades - 1) * 2)
        x1 = x + math.cos(a) * h * k
        y1 = y + math.sin(a) * h * k
        s.path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(y), fmt(x + (x1 - x) * 0.3), fmt(y - h * k * 0.6),
                                        fmt(x1), fmt(y1)), fill=None,
               stroke=darker(color, 0.3), width=(width + 2) * k)
        s.path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(y), fmt(x + (x1 - x) * 0.3), fmt(y - h * k * 0.6),
                                        fmt(x1), fmt(y1)), fill=None, stroke=color,
               width=width * k)


def clump(s, x, y, k, r, color, seed=1):
    """A rounded clump of leaves sitting on (x, y)."""
    s.shadow(x, y, r * 1.1 * k, r * 0.35 * k)
    s.path(scallop_path(x, y - r * 0.7 * k, r * k, r * 0.75 * k, n=7, depth=0.12, rot=seed),
           fill=color, width=2.5 * k)
    s.ellipse(x - r * 0.35 * k, y - r * 1.0 * k, r * 0.35 * k, r * 0.2 * k,
              fill=lighter(color, 0.35), stroke="none", flat=True, opacity=0.7)


# --- the annual crops ------------------------------------------------------------------------


def wheat(s, x, y, st, k):
    if st == 2:
        tuft(s, x, y, k, 18, P.LEAF_LIGHT, blades=4)
    elif st == 3:
        tuft(s, x, y, k, 30, P.LEAF, blades=5)
    else:
        gold = "#eec14a"
        tuft(s, x, y, k, 34, "#c8c052" if st == 4 else P.LEAF, blades=5, width=2.5)
        for dx in (-9, 0, 9):
            s.ellipse(x + dx * k, y - (36 - abs(dx) * 0.5) * k, 4 * k, 9 * k, fill=gold,
                      width=2 * k)


def rice(s, x, y, st, k):
    if st == 2:
        tuft(s, x, y, k, 16, "#7fcf5a", blades=5)
    elif st == 3:
        tuft(s, x, y, k, 28, "#62b84a", blades=6)
    else:
        tuft(s, x, y, k, 28, "#9cbf4a", blades=6)
        for sgn in (-1, 1):
            s.path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(y - 26 * k), fmt(x + sgn * 12 * k),
                                            fmt(y - 40 * k), fmt(x + sgn * 18 * k),
                                            fmt(y - 26 * k)), fill=None,
                   stroke=darker("#f0d070", 0.3), width=6 * k)
            s.path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(y - 26 * k), fmt(x + sgn * 12 * k),
                                            fmt(y - 40 * k), fmt(x + sgn * 18 * k),
                                            fmt(y - 26 * k)), fill=None, stroke="#f0d070",
                   width=3.5 * k)


def corn(s, x, y, st, k):
    h = {2: 30, 3: 56, 4: 64}[st]
    s.shadow(x, y, 9 * k, 3 * k)
    stem(s, x, y, x, y - h * k, "#8cc63f", width=5 * k)
    for i in range(2 if st == 2 else 4):
        yy = y - (h * (0.25 + i * 0.2)) * k
        leaf(s, x, yy, 22 * k, -30 if i % 2 else -150, P.LEAF, width=5 * k)
    if st >= 3:
        tuft(s, x, y - h * k, k, 10, "#d8c060", blades=3, width=2)
    if st == 4:
        for sgn, yy in ((1, 0.5), (-1, 0.62)):
            s.group(rotate=(sgn * 20, x, y - h * yy * k))
            s.ellipse(x + sgn * 6 * k, y - h * yy * k, 5 * k, 11 * k, fill=P.SUN, width=2 * k)
            leaf(s, x, y - h * yy * k + 8 * k, 14 * k, -90 + sgn * 10, P.LEAF_LIGHT, width=4 * k)
            s.end()


def sugarcane(s, x, y, st, k):
    h = {2: 30, 3: 58, 4: 70}[st]
    s.shadow(x, y, 10 * k, 3 * k)
    color = "#9cc850" if st < 4 else "#c8c050"
    for dx in ((-4, 4) if st > 2 else (0,)):
        s.rect(x + dx * k - 3 * k, y - h * k, 6 * k, h * k, fill=color, r=2 * k, width=2 * k)
        for t in (0.3, 0.55, 0.8):
            s.line([(x + dx * k - 3 * k, y - h * t * k), (x + dx * k + 3 * k, y - h * t * k)],
                   stroke=darker(color, 0.3), width=2 * k)
    for ang in (-150, -120, -60, -30):
        leaf(s, x, y - h * k + 4 * k, 18 * k, ang, P.LEAF, width=4 * k)


def carrot(s, x, y, st, k):
    if st == 2:
        tuft(s, x, y, k, 14, P.LEAF_LIGHT, blades=3, width=2.5)
        return
    tuft(s, x, y - (4 if st == 4 else 0) * k, k, 22 if st == 3 else 24, P.LEAF, blades=5,
         width=2.5)
    for dx in (-8, 0, 8):
        s.circle(x + dx * k, y - (20 if st == 3 else 24) * k, 4 * k, fill=P.LEAF_LIGHT,
                 width=1.5 * k)
    if st == 4:
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(x - 8 * k), fmt(y - 4 * k), fmt(x), fmt(y - 9 * k), fmt(x + 8 * k),
            fmt(y - 4 * k), fmt(x), fmt(y + 6 * k), fmt(x - 8 * k), fmt(y - 4 * k)),
            fill="#f5852a", width=2.2 * k)


def potato(s, x, y, st, k):
    if st == 2:
        clump(s, x, y, k, 9, P.LEAF_LIGHT, seed=x)
        return
    clump(s, x, y, k, 15, "#5cae3c", seed=x)
    if st == 4:
        for dx in (-9, 8):
            s.ellipse(x + dx * k, y + 1 * k, 7 * k, 5 * k, fill="#c89456", width=2 * k)
    flower = P.WHITE if st == 3 else "#c8a0e8"
    for dx, dy in ((-6, -18), (5, -22), (9, -12)):
        s.circle(x + dx * k, y + dy * k, 3.2 * k, fill=flower, width=1.5 * k)
        s.circle(x + dx * k, y + dy * k, 1.2 * k, fill=P.SUN, stroke="none", flat=True)


def peanut(s, x, y, st, k):
    if st == 2:
        clump(s, x, y, k, 8, P.LEAF_LIGHT, seed=x)
        return
    clump(s, x, y, k, 13, "#6cbc3c", seed=x + 3)
    for dx, dy in ((-5, -14), (6, -16)):
        s.circle(x + dx * k, y + dy * k, 3 * k, fill=P.SUN, width=1.5 * k)
    if st == 4:
        for dx in (-10, 10):
            s.group(rotate=(dx * 2, x + dx * k, y))
            s.ellipse(x + dx * k, y, 4 * k, 7 * k, fill="#d9ac6a", width=1.8 * k)
            s.end()


def soybean(s, x, y, st, k):
    if st == 2:
        clump(s, x, y, k, 9, P.LEAF_LIGHT, seed=x)
        return
    clump(s, x, y, k, 15, "#6cbc3c" if st == 3 else "#9cbc3c", seed=x + 1)
    if st == 4:
        for dx, dy, a in ((-9, -10, 30), (2, -20, -20), (10, -8, 50)):
            s.group(rotate=(a, x + dx * k, y + dy * k))
            s.ellipse(x + dx * k, y + dy * k, 3.5 * k, 8 * k, fill="#b8d860", width=1.8 * k)
            s.end()


def tomato(s, x, y, st, k):
    h = {2: 24, 3: 50, 4: 54}[st]
    if st >= 3:
        s.rect(x + 9 * k, y - h * k - 6 * k, 4 * k, (h + 6) * k, fill=P.WOOD, r=2 * k,
               width=1.8 * k)
    s.shadow(x, y, 12 * k, 4 * k)
    stem(s, x, y, x + 2 * k, y - h * k, P.LEAF_DARK, width=3 * k)
    for i in range(2 if st == 2 else 4):
        yy = y - h * (0.3 + i * 0.2) * k
        leaf(s, x + 1 * k, yy, 15 * k, -20 if i % 2 else -160, P.LEAF)
    s.circle(x + 2 * k, y - h * k, 9 * k, fill=P.LEAF, width=2 * k)
    if st == 3:
        for dx, dy in ((-6, -0.5), (7, -0.7)):
            s.circle(x + dx * k, y - h * -dy * k, 2.5 * k, fill=P.SUN, stroke="none", flat=True)
    if st == 4:
        for dx, t, c in ((-8, 0.45, "#e8453c"), (8, 0.6, "#e8453c"), (-4, 0.78, "#f28a3a")):
            s.circle(x + dx * k, y - h * t * k, 6.5 * k, fill=c, width=2 * k)
            s.circle(x + dx * k - 2 * k, y - h * t * k - 2 * k, 1.8 * k, fill="#ffffff",
                     stroke="none", flat=True, opacity=0.7)


def chili(s, x, y, st, k):
    if st == 2:
        clump(s, x, y, k, 9, P.LEAF_LIGHT, seed=x)
        return
    clump(s, x, y, k, 16, "#4fa83a", seed=x + 2)
    if st == 3:
        for dx, dy in ((-7, -16), (6, -20)):
            s.circle(x + dx * k, y + dy * k, 2.8 * k, fill=P.WHITE, width=1.5 * k)
    else:
        for dx, dy, a in ((-10, -12, 20), (0, -20, -10), (9, -10, -25)):
            s.group(rotate=(a, x + dx * k, y + dy * k))
            s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(x + dx * k - 3 * k), fmt(y + dy * k - 5 * k), fmt(x + dx * k - 3 * k),
                fmt(y + dy * k + 8 * k), fmt(x + dx * k + 1 * k), fmt(y + dy * k + 12 * k),
                fmt(x + dx * k + 4 * k), fmt(y + dy * k), fmt(x + dx * k - 3 * k),
                fmt(y + dy * k - 5 * k)), fill="#e23b2e", width=1.8 * k)
            s.end()


def strawberry(s, x, y, st, k):
    if st == 2:
        clump(s, x, y, k, 8, P.LEAF_LIGHT, seed=x)
        return
    clump(s, x, y, k, 12, "#4fa83a", seed=x + 4)
    if st == 3:
        for dx, dy in ((-7, -8), (7, -11)):
            s.circle(x + dx * k, y + dy * k, 3.5 * k, fill=P.WHITE, width=1.5 * k)
            s.circle(x + dx * k, y + dy * k, 1.3 * k, fill=P.SUN, stroke="none", flat=True)
    else:
        for dx, dy in ((-10, -3), (9, -5), (0, 1)):
            cx, cy = x + dx * k, y + dy * k
            s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(cx), fmt(cy + 7 * k), fmt(cx - 7 * k), fmt(cy - 4 * k), fmt(cx),
                fmt(cy - 4 * k), fmt(cx + 7 * k), fmt(cy - 4 * k), fmt(cx), fmt(cy + 7 * k)),
                fill="#e8404a", width=1.8 * k)


def cotton(s, x, y, st, k):
    if st == 2:
        clump(s, x, y, k, 9, P.LEAF_LIGHT, seed=x)
        return
    stem(s, x, y, x, y - 30 * k, P.BARK, width=3 * k)
    clump(s, x, y - 8 * k, k, 14, "#5cae3c", seed=x + 5)
    for dx, dy in ((-9, -22), (8, -26), (0, -34)):
        if st == 3:
            s.circle(x + dx * k, y + dy * k, 3 * k, fill="#f4b0c8", width=1.5 * k)
        else:
            s.path(scallop_path(x + dx * k, y + dy * k, 6 * k, 5 * k, n=5, depth=0.2),
                   fill=P.WHITE, stroke="#c0bcc8", width=1.8 * k)


def pumpkin(s, x, y, st, k):
    if st == 2:
        clump(s, x, y, k, 11, P.LEAF_LIGHT, seed=x)
        return
    for dx, dy in ((-14, 0), (12, -4), (0, -10)):
        clump(s, x + dx * k, y + dy * k, k, 11, "#5cae3c", seed=x + dx)
    s.path("M%s %s Q%s %s %s %s" % (fmt(x - 26 * k), fmt(y + 4 * k), fmt(x), fmt(y + 10 * k),
                                    fmt(x + 26 * k), fmt(y)), fill=None,
           stroke=P.LEAF_DARK, width=2.5 * k)
    if st == 3:
        for dx, dy in ((-8, -14), (10, -18)):
            s.circle(x + dx * k, y + dy * k, 4 * k, fill=P.SUN, width=1.5 * k)
    else:
        c = "#f58a2a"
        cx, cy = x + 4 * k, y - 4 * k
        for dx in (-9, 9, 0):
            s.ellipse(cx + dx * k, cy, 10 * k, 12 * k, fill=c if dx else lighter(c, 0.1),
                      width=2 * k)
        stem(s, cx, cy - 11 * k, cx + 3 * k, cy - 17 * k, "#7a6a2a", width=3.5 * k)


ANNUALS = {
    "wheat": (wheat, 3), "rice": (rice, 3), "corn": (corn, 3), "sugarcane": (sugarcane, 3),
    "carrot": (carrot, 3), "potato": (potato, 3), "peanut": (peanut, 3),
    "soybean": (soybean, 3), "tomato": (tomato, 2), "chili": (chili, 3),
    "strawberry": (strawberry, 3), "cotton": (cotton, 3), "pumpkin": (pumpkin, 2),
}


def annual(key, stage):
    fn, n = ANNUALS[key]
    s = Svg(PLOT_W, FIELD_H, 3)
    cx, cy = PLOT_W / 2, FIELD_H / 2
    k = 1.5 if n == 2 else 1.2
    for x, y in positions(cx, cy, n):
        if stage == 1:
            sprout(s, x, y, 1.1 if n == 3 else 1.4)
        else:
            fn(s, x, y, stage, k)
    return s


# --- fruit trees -----------------------------------------------------------------------------

TREES = {
    # key: (leaf colour, fruit colour, unripe colour, fruit radius)
    "apple": ("#4fae3c", "#e2403a", "#a8d850", 10),
    "orange": ("#3f9a3a", "#f59a23", "#a8d850", 10),
    "mango": ("#3f9a3a", "#f6a23a", "#a8d850", 10),
    "cherry": ("#5cb83c", "#c8203a", "#f4b0c8", 7),
}


def trunk(s, x, base, h, w, color=P.BARK):
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(x - w), fmt(base), fmt(x - w * 0.5), fmt(base - h * 0.5), fmt(x - w * 0.55),
        fmt(base - h), fmt(x + w * 0.55), fmt(base - h), fmt(x + w * 0.5), fmt(base - h * 0.5),
        fmt(x + w), fmt(base)), fill=color, width=3)


def crown(s, x, cy, rx, ry, color, seed):
    s.path(scallop_path(x, cy, rx, ry, n=9, depth=0.09, rot=seed), fill=color, width=3.5)
    s.path(scallop_path(x - rx * 0.2, cy - ry * 0.25, rx * 0.5, ry * 0.4, n=6, depth=0.1),
           fill=lighter(color, 0.22), stroke="none", flat=True, opacity=0.8)


def fruit_tree(key, stage):
    s = Svg(PLOT_W, TREE_H, 3.5)
    x, base = PLOT_W / 2, TREE_H / 2 + 12
    leaf_c, fruit, unripe, fr = TREES.get(key, TREES["apple"])
    if key == "coconut":
        return palm(s, x, base, stage)
    if stage == "withered":
        s.shadow(x, base, 50, 14)
        trunk(s, x, base, 90, 13, "#7a5a40")
        for a, l in ((-60, 50), (-120, 46), (-95, 60), (-35, 34), (-150, 30)):
            r = math.radians(a)
            x1, y1 = x + l * math.cos(r), base - 80 + l * math.sin(r)
            s.line([(x, base - 78), (x1, y1)], stroke="#5a4030", width=9)
            s.line([(x, base - 78), (x1, y1)], stroke="#8a6a50", width=5)
        for lx, ly in ((x - 34, base - 120), (x + 30, base - 110), (x + 10, base - 138)):
            leaf(s, lx, ly, 14, 60, "#b8904a")
        return s
    size = {1: 0.3, 2: 0.5, 3: 0.72, 4: 1.0, 5: 1.0, 6: 1.0}[stage]
    if stage == 1:
        s.shadow(x, base, 22, 7)
        stem(s, x, base, x, base - 44, P.BARK, width=6)
        for a, yy in ((-150, 30), (-30, 36), (-100, 44), (-60, 24)):
            leaf(s, x, base - yy, 20, a, leaf_c)
        return s
    h = 170 * size
    s.shadow(x, base, 70 * size + 10, 18 * size + 4)
    trunk(s, x, base, h * 0.55, 14 * size + 3)
    crown(s, x, base - h * 0.62, 74 * size, 60 * size, leaf_c, seed=stage)
    if stage == 5:
        spots = [(-0.5, -0.3), (0.1, -0.6), (0.5, -0.1), (-0.2, 0.2), (0.35, 0.35),
                 (-0.55, 0.25)]
        for dx, dy in spots:
            s.circle(x + dx * 74, base - h * 0.62 + dy * 60, fr * 0.7,
                     fill=unripe if key != "cherry" else P.WHITE, width=2)
            if key == "cherry":
                s.circle(x + dx * 74, base - h * 0.62 + dy * 60, fr * 0.3, fill=P.PINK,
                         stroke="none", flat=True)
    if stage == 6:
        spots = [(-0.5, -0.3), (0.1, -0.6), (0.5, -0.1), (-0.2, 0.2), (0.35, 0.35),
                 (-0.55, 0.25), (0.05, -0.05), (-0.25, -0.6), (0.6, -0.45)]
        for dx, dy in spots:
            fx, fy = x + dx * 74, base - h * 0.62 + dy * 60
            if key == "cherry":
                s.line([(fx, fy - 8), (fx - 3, fy), (fx + 5, fy + 1)], stroke=P.LEAF_DARK,
                       width=1.8)
                s.circle(fx - 3, fy, fr, fill=fruit, width=2)
                s.circle(fx + 5, fy + 1, fr, fill=fruit, width=2)
            elif key == "mango":
                s.ellipse(fx, fy, fr * 0.8, fr * 1.15, fill=fruit, width=2)
            else:
                s.circle(fx, fy, fr, fill=fruit, width=2)
            s.circle(fx - fr * 0.35, fy - fr * 0.35, fr * 0.28, fill="#ffffff", stroke="none",
                     flat=True, opacity=0.7)
    return s


def palm(s, x, base, stage):
    trunk_c = "#b88a5a"
    frond = "#4fae3c"
    if stage == "withered":
        frond = "#b8904a"
    size = {1: 0.3, 2: 0.5, 3: 0.72}.get(stage, 1.0)
    h = 180 * size
    s.shadow(x, base, 55 * size + 10, 15 * size + 4)
    if stage == 1:
        for a in (-150, -110, -70, -30):
            leaf(s, x, base - 6, 30, a, frond, width=7)
        return s
    # a curved segmented trunk
    top = (x + 14 * size, base - h * 0.8)
    s.path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(base), fmt(x - 10 * size), fmt(base - h * 0.4),
                                    fmt(top[0]), fmt(top[1])), fill=None,
           stroke=darker(trunk_c, 0.3), width=17 * size + 4)
    s.path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(base), fmt(x - 10 * size), fmt(base - h * 0.4),
                                    fmt(top[0]), fmt(top[1])), fill=None, stroke=trunk_c,
           width=12 * size + 2)
    for t in (0.2, 0.4, 0.6, 0.8):
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * (x - 10 * size) + t * t * top[0]
        py = (1 - t) ** 2 * base + 2 * (1 - t) * t * (base - h * 0.4) + t * t * top[1]
        s.line([(px - 6 * size - 1, py), (px + 6 * size + 1, py - 2)],
               stroke=darker(trunk_c, 0.3), width=2.5)
    if stage == "withered":
        for a in (-160, -120, -60, -20):
            r = math.radians(a + 60)
            s.path("M%s %s Q%s %s %s %s" % (fmt(top[0]), fmt(top[1]),
                                            fmt(top[0] + 40 * math.cos(math.radians(a))),
                                            fmt(top[1] + 20 * math.sin(math.radians(a))),
                                            fmt(top[0] + 50 * math.cos(math.radians(a))),
                                            fmt(top[1] + 40 + 5 * math.sin(r))),
                   fill=None, stroke=darker(frond, 0.3), width=7)
            s.path("M%s %s Q%s %s %s %s" % (fmt(top[0]), fmt(top[1]),
                                            fmt(top[0] + 40 * math.cos(math.radians(a))),
                                            fmt(top[1] + 20 * math.sin(math.radians(a))),
                                            fmt(top[0] + 50 * math.cos(math.radians(a))),
                                            fmt(top[1] + 40 + 5 * math.sin(r))),
                   fill=None, stroke=frond, width=3.5)
        return s
    for a in (-170, -140, -110, -70, -40, -10, 20, 160):
        leaf(s, top[0], top[1], 62 * size, a, frond if a % 20 else lighter(frond, 0.1),
             width=13 * size)
    if stage in (5, 6):
        for dx, dy in ((-9, 8), (6, 10), (-1, 14)):
            c = "#8c5a34" if stage == 6 else "#9cc850"
            s.circle(top[0] + dx * 1.5 * size, top[1] + dy * 1.2 * size, 13 * size, fill=c, 
                     width=2.5)
    return s


def build():
    out = {}
    for key in ANNUALS:
        for stage in (1, 2, 3, 4):
            out["crops/%s_%d" % (key, stage)] = annual(key, stage)
    for key in list(TREES) + ["coconut"]:
        for stage in (1, 2, 3, 4, 5, 6):
            out["crops/%s_%d" % (key, stage)] = fruit_tree(key, stage)
        out["crops/%s_withered" % key] = fruit_tree(key, "withered")
    return out
