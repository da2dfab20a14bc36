"""People and pointers: the two guide figures of the chat box (half body, 300 x 400), the
customers' faces on the order board, the tutorial hand and the screen pointer arrow."""

import math

import palette as P
from svg import Svg, darker, fmt, scallop_path


def eyes(s, cx, cy, gap, r, lashes=False):
    for dx in (-gap, gap):
        s.ellipse(cx + dx, cy, r, r * 1.2, fill=P.INK, stroke="none", flat=True)
        s.circle(cx + dx - r * 0.35, cy - r * 0.45, r * 0.42, fill="#ffffff", stroke="none",
                 flat=True)
        if lashes:
            s.line([(cx + dx + r * 0.6 * (1 if dx > 0 else -1), cy - r * 0.9),
                    (cx + dx + r * 1.3 * (1 if dx > 0 else -1), cy - r * 1.5)],
                   stroke=P.INK, width=2.5)


def smile(s, cx, cy, w, open_mouth=False):
    if open_mouth:
        s.path("M%s %s Q%s %s %s %s Z" % (fmt(cx - w), fmt(cy), fmt(cx), fmt(cy + w * 1.3),
                                          fmt(cx + w), fmt(cy)), fill="#c8404a",
               stroke=darker(P.SKIN, 0.45), width=2.5)
        s.path("M%s %s Q%s %s %s %s" % (fmt(cx - w * 0.5), fmt(cy + w * 0.55), fmt(cx),
                                        fmt(cy + w * 0.8), fmt(cx + w * 0.5),
                                        fmt(cy + w * 0.55)), fill=None, stroke="#f07a8a",
               width=3)
    else:
        s.path("M%s %s Q%s %s %s %s" % (fmt(cx - w), fmt(cy), fmt(cx), fmt(cy + w * 0.8),
                                        fmt(cx + w), fmt(cy)), fill=None,
               stroke=darker(P.SKIN, 0.5), width=3.5)


def cheeks(s, cx, cy, gap, r):
    for dx in (-gap, gap):
        s.ellipse(cx + dx, cy, r, r * 0.6, fill="#f48a8a", stroke="none", flat=True,
                  opacity=0.45)


def guide_1():
    # Vidu: a young farmer with a straw hat, a braid and dungarees
    s = Svg(300, 400, 4)
    cx = 150
    # torso
    s.path("M40 400 Q40 300 100 282 L200 282 Q260 300 260 400 Z", fill="#f4f0e4", width=4)
    s.path("M80 400 L86 320 L214 320 L220 400 Z", fill="#4f90d9", width=4)
    for x in (104, 196):
        s.line([(x, 282), (x - 4 if x < 150 else x + 4, 324)], stroke=darker("#4f90d9", 0.3),
               width=13)
        s.line([(x, 282), (x - 4 if x < 150 else x + 4, 324)], stroke="#4f90d9", width=9)
        s.circle(x - 4 if x < 150 else x + 4, 326, 6, fill=P.SUN, width=2)
    s.rect(126, 344, 48, 34, fill=darker("#4f90d9", 0.08), r=4, width=3)
    # neck and head
    s.rect(132, 250, 36, 40, fill=P.SKIN_DARK, r=10, width=0, flat=True)
    braid = P.HAIR_BROWN
    for i in range(4):
        s.ellipse(228 + i * 4, 230 + i * 24, 13, 15, fill=braid, width=3)
    s.circle(cx, 180, 86, fill=P.SKIN, stroke=darker(P.SKIN, 0.35), width=4)
    s.path("M66 176 Q70 98 150 96 Q232 98 236 180 Q216 136 170 130 Q120 150 66 176 Z",
           fill=braid, width=4)
    for x in (66, 234):
        s.ellipse(x, 192, 12, 18, fill=P.SKIN, stroke=darker(P.SKIN, 0.35), width=3.5)
    eyes(s, cx, 186, 32, 10, lashes=True)
    cheeks(s, cx, 216, 48, 12)
    smile(s, cx, 224, 20, open_mouth=True)
    s.path("M144 200 Q150 208 156 200", fill=None, stroke=darker(P.SKIN, 0.35), width=3)
    # straw hat with a red band and a flower
    hat = "#f0cc6a"
    s.ellipse(cx, 110, 140, 32, fill=hat, width=4)
    s.path("M86 110 Q84 40 150 36 Q216 40 214 110 Q150 128 86 110 Z", fill=hat, width=4)
    s.path("M86 96 Q150 114 214 96 L214 110 Q150 128 86 110 Z", fill=P.RED, width=3)
    for a in range(5):
        r = math.radians(a * 72)
        s.circle(200 + 9 * math.cos(r), 100 + 9 * math.sin(r), 7, fill=P.WHITE, width=2)
    s.circle(200, 100, 5, fill=P.SUN, stroke="none", flat=True)
    return s


def guide_2():
    # an old farmer with a cap, glasses and a white moustache, in a check shirt
    s = Svg(300, 400, 4)
    cx = 150
    shirt = "#d8584e"
    s.path("M36 400 Q36 296 100 280 L200 280 Q264 296 264 400 Z", fill=shirt, width=4)
    for x in range(56, 260, 28):
        s.line([(x, 300), (x, 400)], stroke=darker(shirt, 0.2), width=5, opacity=0.7)
    for y in range(306, 400, 28):
        s.line([(44, y), (256, y)], stroke=darker(shirt, 0.2), width=5, opacity=0.7)
    s.path("M118 280 L150 318 L182 280 Z", fill=P.WHITE, width=3)
    s.rect(132, 246, 36, 40, fill=P.SKIN_DARK, r=10, width=0, flat=True)
    s.circle(cx, 180, 84, fill=P.SKIN, stroke=darker(P.SKIN, 0.35), width=4)
    for x in (68, 232):
        s.ellipse(x, 192, 12, 18, fill=P.SKIN, stroke=darker(P.SKIN, 0.35), width=3.5)
    # white side hair
    for x in (78, 222):
        s.path(scallop_path(x, 170, 16, 26, n=6, depth=0.15), fill="#f0f0f4", stroke="#b8b8c8",
               width=3)
    eyes(s, cx, 184, 32, 8)
    for dx in (-32, 32):
        s.circle(cx + dx, 184, 20, fill="#ffffff", stroke="#5a4a48", width=4, opacity=0.25)
        s.circle(cx + dx, 184, 20, fill=None, stroke="#5a4a48", width=4)
    s.line([(cx - 12, 182), (cx + 12, 182)], stroke="#5a4a48", width=4)
    s.path("M%s 200 Q%s 214 %s 204 Q%s 198 %s 204 Q%s 214 %s 200" % (
        fmt(cx - 10), fmt(cx - 6), fmt(cx), fmt(cx), fmt(cx), fmt(cx + 6), fmt(cx + 10)),
        fill=None, stroke=darker(P.SKIN, 0.35), width=3)
    smile(s, cx, 236, 16)
    s.path("M%s 222 Q%s 208 %s 220 Q%s 208 %s 222 Q%s 238 %s 226 Q%s 238 %s 222 Z" % (
        fmt(cx - 44), fmt(cx - 22), fmt(cx), fmt(cx + 22), fmt(cx + 44), fmt(cx + 22),
        fmt(cx), fmt(cx - 22), fmt(cx - 44)), fill="#f4f4f8", stroke="#b8b8c8", width=3)
    cheeks(s, cx, 214, 52, 11)
    # cap
    cap = "#4f8a3a"
    s.path("M70 142 Q72 74 150 72 Q228 74 230 142 Z", fill=cap, width=4)
    s.path("M60 142 Q150 124 250 142 Q256 160 230 156 Q150 144 70 156 Q52 158 60 142 Z",
           fill=darker(cap, 0.1), width=4)
    s.circle(150, 74, 8, fill=cap, width=3)
    return s


CUSTOMERS = [
    # skin, hair, hair style, shirt
    (P.SKIN, P.HAIR_BLONDE, "bob", "#f49ab5"),
    ("#e8b48a", P.HAIR_BLACK, "spiky", P.BLUE_BTN),
    ("#c8885a", P.HAIR_BLACK, "buns", P.SUN),
    (P.SKIN, "#d0d0d8", "bald", P.GREEN_BTN),
]


def customer(i):
    skin, hair, style, shirt = CUSTOMERS[i]
    s = Svg(128, 128, 3.5)
    cx, cy = 64, 62
    s.path("M18 128 Q20 100 44 96 L84 96 Q108 100 110 128 Z", fill=shirt, width=3.5)
    if style == "buns":
        for dx in (-34, 34):
            s.circle(cx + dx, cy - 30, 14, fill=hair, width=3)
    if style == "bob":
        s.path("M22 70 Q18 14 64 14 Q110 14 106 70 L96 82 L32 82 Z", fill=hair, width=3.5)
    s.circle(cx, cy, 36, fill=skin, stroke=darker(skin, 0.35), width=3.5)
    if style == "bob":
        s.path("M30 50 Q40 22 64 22 Q92 22 98 50 Q78 40 64 30 Q50 44 30 50 Z", fill=hair,
               width=3)
    elif style == "spiky":
        s.path("M28 52 L30 30 L40 38 L46 20 L56 34 L64 16 L72 34 L82 20 L88 38 L98 30 L100 52 "
               "Q64 34 28 52 Z", fill=hair, width=3)
    elif style == "buns":
        s.path("M28 54 Q30 24 64 24 Q98 24 100 54 Q82 40 64 40 Q46 40 28 54 Z", fill=hair,
               width=3)
    else:
        for dx in (-36, 36):
            s.path(scallop_path(cx + dx * 0.92, cy - 4, 8, 14, n=5, depth=0.18), fill=hair,
                   stroke=darker(hair, 0.3), width=2.5)
        s.path("M%s %s Q%s %s %s %s" % (fmt(cx - 22), fmt(cy + 18), fmt(cx), fmt(cy + 8),
                                        fmt(cx + 22), fmt(cy + 18)), fill=None,
               stroke="#e8e8f0", width=7)
    eyes(s, cx, cy + 2, 13, 4.5, lashes=style in ("bob", "buns"))
    cheeks(s, cx, cy + 14, 22, 6)
    if style == "bald":
        smile(s, cx, cy + 22, 8)
    else:
        smile(s, cx, cy + 16, 10, open_mouth=i % 2 == 0)
    return s


def hand():
    # a gloved hand, its index finger pointing down-left (the tip near the lower left corner)
    s = Svg(140, 140, 4)
    glove = P.WHITE
    edge = "#8a7a6a"
    s.group(rotate=(225, 70, 70))
    s.rect(52, 4, 30, 60, fill=glove, r=14, stroke=edge, width=4)
    s.path("M36 64 Q34 46 50 46 L92 46 Q106 46 106 62 L106 104 Q106 126 82 126 L58 126 "
           "Q36 126 36 104 Z", fill=glove, stroke=edge, width=4)
    for x in (70, 88):
        s.line([(x, 48), (x, 66)], stroke=edge, width=3)
    s.path("M106 80 Q118 76 120 90 Q120 100 106 102", fill=glove, stroke=edge, width=4)
    s.rect(40, 118, 62, 20, fill=P.BLUE_BTN, r=6, width=3.5)
    s.end()
    # motion ticks around the finger tip
    for dx, dy in ((-1.0, -0.2), (-0.75, 0.75), (0.1, 1.0)):
        s.line([(24 + dx * 10, 118 + dy * 10), (24 + dx * 20, 118 + dy * 20)], stroke=P.SUN,
               width=4)
    return s


def pointer():
    s = Svg(80, 100, 4)
    c = P.SUN
    s.path("M28 8 L52 8 L52 50 L72 50 L40 92 L8 50 L28 50 Z", fill=c,
           stroke=darker(P.ORANGE, 0.35), width=4)
    s.path("M33 14 L33 52", fill=None, stroke="#ffffff", width=4, opacity=0.6)
    return s


def build():
    out = {"characters/guide_1": guide_1(), "characters/guide_2": guide_2(),
           "characters/hand": hand(), "characters/pointer": pointer()}
    for i in range(4):
        out["characters/customer_%d" % (i + 1)] = customer(i)
    return out
