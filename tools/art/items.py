"""Item pictures (items/<key>): every good the warehouse can hold, on a 100 x 100 canvas.

Each item has its own drawing; the shared containers (glass, bottle, jar, plate, bowl) keep the
drinks and dishes one family while their contents tell them apart."""

import math

import faces
import palette as P
import tools_art
from svg import darker, lighter, fmt, scallop_path, blob_path

# --- shared pieces ---------------------------------------------------------------------------


def leaf(s, x, y, length, angle, color=P.LEAF, width=None):
    """A pointed leaf from (x, y) in direction `angle` (degrees, 0 = right)."""
    w = length * 0.38 if width is None else width
    s.group(rotate=(angle, x, y))
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(x), fmt(y), fmt(x + length * 0.5), fmt(y - w), fmt(x + length), fmt(y),
        fmt(x + length * 0.5), fmt(y + w), fmt(x), fmt(y)), fill=color, width=2.5)
    s.line([(x + length * 0.1, y), (x + length * 0.8, y)], stroke=darker(color, 0.2), width=1.8)
    s.end()


def stem(s, x0, y0, x1, y1, color=P.BARK, width=5):
    s.line([(x0, y0), (x1, y1)], stroke=darker(color, 0.25), width=width + 2.5)
    s.line([(x0, y0), (x1, y1)], stroke=color, width=width)


def round_fruit(s, cx, cy, r, color, leaf_color=P.LEAF, dimple=True, stem_len=10):
    s.shadow(cx, 90, r * 0.9, 6)
    s.circle(cx, cy, r, fill=color, width=3.5)
    if dimple:
        s.path("M%s %s Q%s %s %s %s" % (fmt(cx - r * 0.25), fmt(cy - r * 0.86), fmt(cx),
                                        fmt(cy - r * 0.7), fmt(cx + r * 0.25),
                                        fmt(cy - r * 0.86)), fill=None,
               stroke=darker(color, 0.3), width=2.5)
    if stem_len:
        stem(s, cx, cy - r * 0.75, cx + 3, cy - r * 0.75 - stem_len, width=4)
    if leaf_color:
        leaf(s, cx + 3, cy - r * 0.75 - stem_len * 0.6, r * 0.8, -25, leaf_color)
    s.gloss(cx - r * 0.42, cy - r * 0.35, r * 0.22, r * 0.13, opacity=0.55)


def glass(s, liquid, garnish=None, straw=None):
    s.shadow(50, 90, 26, 6)
    s.path("M28 22 L72 22 L66 86 Q50 90 34 86 Z", fill="#e8f6fc", stroke="#9cc4d8", width=3.5,
           flat=True)
    s.path("M31 36 L69 36 L65 84 Q50 88 35 84 Z", fill=liquid, width=0)
    s.ellipse(50, 36, 19, 4, fill=lighter(liquid, 0.25), stroke="none", flat=True)
    s.path("M34 28 L36 80", fill=None, stroke="#ffffff", width=3.5, opacity=0.7)
    if straw:
        s.line([(54, 34), (62, 8), (72, 6)], stroke=darker(straw, 0.3), width=6.5)
        s.line([(54, 34), (62, 8), (72, 6)], stroke=straw, width=3.5)
    if garnish:
        garnish(s)


def bottle(s, liquid, cap, label=None, label_color=P.WHITE):
    s.shadow(50, 90, 24, 6)
    s.path("M40 10 L60 10 L60 26 Q74 34 74 48 L74 82 Q74 88 68 88 L32 88 Q26 88 26 82 L26 48 "
           "Q26 34 40 26 Z", fill=liquid, width=3.5)
    s.rect(38, 4, 24, 11, fill=cap, r=3, width=3)
    s.rect(27, 50, 46, 26, fill=label_color, stroke=darker(label_color, 0.2), width=2.5)
    if label:
        label(s, 50, 63)
    s.path("M32 44 L32 80", fill=None, stroke="#ffffff", width=4, opacity=0.5)


def jar(s, content, lid, label=None):
    s.shadow(50, 90, 28, 6)
    s.path("M26 30 L74 30 Q78 34 78 42 L78 80 Q78 88 70 88 L30 88 Q22 88 22 80 L22 42 "
           "Q22 34 26 30 Z", fill="#e8f4f8", stroke="#9cc4d8", width=3.5, flat=True)
    s.path("M26 40 L74 40 L74 80 Q74 84 70 84 L30 84 Q26 84 26 80 Z", fill=content, width=0)
    s.rect(22, 16, 56, 16, fill=lid, r=4, width=3)
    if label:
        s.rect(30, 52, 40, 22, fill=P.PAPER, r=3, stroke=darker(P.PAPER, 0.25), width=2)
        label(s, 50, 63)
    s.path("M30 44 L30 78", fill=None, stroke="#ffffff", width=3.5, opacity=0.6)


def plate(s, cy=72, w=40):
    s.shadow(50, 90, w + 4, 7)
    s.ellipse(50, cy, w, w * 0.36, fill="#f4f7fa", stroke="#a9b4c2", width=3.5, flat=True)
    s.ellipse(50, cy - 1, w * 0.7, w * 0.22, fill="#e3e9f0", stroke="none", flat=True)


def bowl(s, color="#f4f7fa", rim="#a9b4c2", band=P.BLUE_BTN):
    s.shadow(50, 90, 34, 6)
    s.path("M14 52 L86 52 Q84 84 50 86 Q16 84 14 52 Z", fill=color, stroke=rim, width=3.5)
    s.path("M22 66 Q50 72 78 66", fill=None, stroke=band, width=4)


def grill_marks(s, points, width=4):
    for (x0, y0, x1, y1) in points:
        s.line([(x0, y0), (x1, y1)], stroke="#5a2e1a", width=width, opacity=0.75)


# --- crops -----------------------------------------------------------------------------------


def wheat(s):
    s.shadow(50, 90, 26, 6)
    gold = "#f0c04a"
    for ang in (-22, -8, 8, 22):
        s.group(rotate=(ang, 50, 86))
        s.line([(50, 86), (50, 30)], stroke=darker(gold, 0.3), width=5)
        s.line([(50, 86), (50, 30)], stroke=lighter(gold, 0.1), width=2.5)
        for i in range(5):
            y = 14 + i * 7
            s.ellipse(45, y + 3, 4.5, 7, fill=gold, width=2)
            s.ellipse(55, y + 3, 4.5, 7, fill=gold, width=2)
        s.ellipse(50, 10, 4, 7, fill=gold, width=2)
        s.end()
    s.rect(38, 60, 24, 8, fill=P.RED, r=3, width=2.5)


def corn(s):
    s.shadow(50, 90, 22, 6)
    s.group(rotate=(20, 50, 50))
    s.ellipse(50, 42, 14, 32, fill=P.SUN, width=3.5)
    for r in range(8):
        for c in range(3):
            s.circle(43 + c * 7, 20 + r * 6.5, 2.6, fill=lighter(P.SUN, 0.4), stroke="none",
                     flat=True)
    s.path("M36 50 Q26 76 50 90 Q40 70 46 52 Z", fill=P.LEAF, width=3)
    s.path("M64 50 Q74 76 50 90 Q60 70 54 52 Z", fill=P.LEAF_LIGHT, width=3)
    s.end()


def carrot(s):
    s.shadow(50, 90, 20, 5)
    s.group(rotate=(25, 50, 50))
    for ang, ln in ((-30, 22), (0, 26), (30, 22)):
        leaf(s, 50, 30, ln, -90 + ang, P.LEAF, width=6)
    s.path("M36 30 Q50 24 64 30 Q62 60 50 92 Q38 60 36 30 Z", fill="#f5852a", width=3.5)
    for y in (44, 56, 68):
        s.line([(43, y), (49, y + 1)], stroke=darker("#f5852a", 0.25), width=2.5)
    s.gloss(42, 38, 3, 8, rotate=-5, opacity=0.5)
    s.end()


def soybean(s):
    s.shadow(50, 90, 30, 6)
    c = "#8cc63f"
    s.group(rotate=(-25, 50, 50))
    s.path("M16 54 Q14 36 30 38 Q40 30 50 38 Q60 30 70 38 Q86 36 84 54 Q80 66 50 64 "
           "Q20 66 16 54 Z", fill=c, width=3.5)
    for x in (30, 50, 70):
        s.ellipse(x, 50, 8, 7, fill=lighter(c, 0.25), stroke=darker(c, 0.2), width=2)
    s.path("M84 50 Q92 46 94 40", fill=None, stroke=darker(c, 0.2), width=3)
    s.end()


def sugarcane(s):
    s.shadow(50, 90, 28, 6)
    c = "#b5c84a"
    for x, ang in ((36, -12), (50, 0), (64, 12)):
        s.group(rotate=(ang, x, 88))
        s.rect(x - 6, 16, 12, 72, fill=c, r=4, width=3)
        for y in (32, 50, 68):
            s.rect(x - 7, y - 2, 14, 5, fill=darker(c, 0.2), r=2, stroke="none", flat=True)
        s.end()
    leaf(s, 50, 18, 30, -130, P.LEAF)
    leaf(s, 52, 18, 30, -50, P.LEAF_LIGHT)


def tomato(s):
    s.shadow(50, 90, 34, 6)
    c = "#e8453c"
    s.path(blob_path(50, 56, 34, 29, n=10, wobble=0.03, seed=4), fill=c, width=3.5)
    s.path("M50 38 L58 28 L56 38 L68 34 L58 42 L50 46 L42 42 L32 34 L44 38 L42 28 Z",
           fill=P.LEAF, width=2.5)
    stem(s, 50, 36, 52, 24, P.LEAF_DARK, width=4)
    s.gloss(33, 48, 8, 5, opacity=0.55)


def potato(s):
    s.shadow(50, 88, 34, 6)
    c = "#c89456"
    s.path(blob_path(50, 58, 36, 24, n=9, wobble=0.09, seed=11, rot=0.3), fill=c, width=3.5)
    for x, y in ((34, 54), (52, 48), (64, 62), (44, 68), (70, 50)):
        s.ellipse(x, y, 2.6, 2, fill=darker(c, 0.35), stroke="none", flat=True)
    s.gloss(36, 46, 9, 4, opacity=0.4)


def rice(s):
    # a burlap sack open at the top, full of white grains
    c = "#d9b77a"
    s.shadow(50, 90, 32, 6)
    s.path("M22 40 Q16 64 22 86 Q50 94 78 86 Q84 64 78 40 Z", fill=c, width=3.5)
    s.ellipse(50, 40, 30, 11, fill=P.WHITE, stroke=darker(c, 0.3), width=3.5)
    for x, y in ((38, 38), (46, 34), (56, 36), (62, 42), (44, 44), (54, 43)):
        s.ellipse(x, y, 3.2, 1.8, fill="#ece6d6", stroke="#b9ae96", width=1)
    s.path("M20 40 Q50 56 80 40", fill=None, stroke=darker(c, 0.3), width=3)
    s.rect(36, 60, 28, 16, fill=lighter(c, 0.3), r=3, stroke=darker(c, 0.25), width=2)
    s.ellipse(50, 68, 7, 4, fill=P.WHITE, stroke="#b9ae96", width=1.5)


def cotton(s):
    s.shadow(50, 90, 26, 6)
    stem(s, 50, 88, 50, 62, P.BARK, width=5)
    for dx, dy in ((-14, 4), (14, 4), (0, -10)):
        s.path("M50 62 Q%s %s %s %s" % (fmt(50 + dx * 1.6), fmt(58 + dy), fmt(50 + dx * 1.4),
                                        fmt(52 + dy)), fill=None, stroke="#8a5a34", width=4)
    s.path(scallop_path(50, 42, 22, 19, n=7, depth=0.18), fill=P.WHITE, stroke="#c0bcc8",
           width=3)
    s.circle(42, 38, 5, fill="#ffffff", stroke="none", flat=True, opacity=0.9)


def strawberry(s):
    s.shadow(50, 90, 26, 6)
    c = "#e8404a"
    s.path("M50 90 Q20 70 22 44 Q26 28 50 32 Q74 28 78 44 Q80 70 50 90 Z", fill=c, width=3.5)
    for x, y in ((38, 48), (50, 46), (62, 48), (34, 60), (46, 60), (58, 62), (66, 58), (42, 72),
                 (54, 74)):
        s.ellipse(x, y, 1.8, 2.6, fill="#ffe27a", stroke="none", flat=True)
    s.path("M50 36 L62 26 L60 36 L74 34 L62 42 L50 40 L38 42 L26 34 L40 36 L38 26 Z",
           fill=P.LEAF, width=2.5)
    stem(s, 50, 32, 52, 20, P.LEAF_DARK, width=4)
    s.gloss(34, 46, 5, 8, rotate=20, opacity=0.45)


def pumpkin(s):
    s.shadow(50, 90, 40, 6)
    c = "#f58a2a"
    for dx, rx in ((-20, 18), (20, 18), (-8, 18), (8, 18)):
        s.ellipse(50 + dx, 60, rx, 27, fill=c if abs(dx) > 10 else lighter(c, 0.08), width=3)
    s.ellipse(50, 60, 14, 27, fill=lighter(c, 0.12), width=3)
    stem(s, 50, 36, 54, 22, "#7a6a2a", width=7)
    leaf(s, 54, 30, 20, -10, P.LEAF)
    s.gloss(34, 48, 4, 8, rotate=10, opacity=0.4)


def chili(s):
    s.shadow(50, 90, 28, 6)
    c = "#e23b2e"
    s.path("M30 28 Q48 22 56 34 Q70 58 86 80 Q70 82 54 64 Q40 48 30 28 Z", fill=c, width=3.5)
    s.path("M26 20 Q30 30 36 28 Q30 24 32 16", fill=P.LEAF, width=3)
    stem(s, 30, 22, 22, 10, P.LEAF_DARK, width=4)
    s.path("M38 32 Q48 32 54 42", fill=None, stroke="#ffffff", width=3, opacity=0.6)


def peanut(s):
    s.shadow(50, 88, 30, 6)
    c = "#d9ac6a"
    s.group(rotate=(-30, 50, 55))
    s.path("M50 22 Q68 22 68 38 Q68 46 62 52 Q70 58 70 70 Q70 88 50 88 Q30 88 30 70 "
           "Q30 58 38 52 Q32 46 32 38 Q32 22 50 22 Z", fill=c, width=3.5)
    for y in (34, 42, 64, 74):
        s.line([(40, y), (60, y)], stroke=darker(c, 0.2), width=2)
    for x in (44, 56):
        s.line([(x, 28), (x, 84)], stroke=darker(c, 0.2), width=2)
    s.end()


def apple(s):
    round_fruit(s, 50, 58, 30, "#e2403a")


def orange(s):
    round_fruit(s, 50, 58, 30, "#f59a23", dimple=False, stem_len=4)
    for x, y in ((40, 58), (56, 50), (60, 66), (46, 72), (36, 46)):
        s.circle(x, y, 1.5, fill=darker("#f59a23", 0.2), stroke="none", flat=True)


def mango(s):
    s.shadow(50, 90, 32, 6)
    s.group(rotate=(-20, 50, 56))
    g = s.gradient([(0, "#e8503a"), (0.45, "#f6a23a"), (1, "#f8d24a")], 0, 0, 1, 1)
    s.path("M28 40 Q34 20 58 24 Q84 30 80 58 Q76 86 50 86 Q26 84 24 64 Q22 52 28 40 Z",
           fill=g, stroke=darker("#f08a30", 0.3), width=3.5)
    s.gloss(38, 38, 8, 4, opacity=0.5)
    s.end()
    stem(s, 46, 26, 48, 14, P.BARK, width=4)
    leaf(s, 48, 18, 24, -20, P.LEAF)


def cherry(s):
    s.shadow(50, 90, 32, 6)
    c = "#d42a3a"
    s.path("M34 64 Q40 30 58 12 M68 60 Q64 34 58 12", fill=None, stroke=darker(P.LEAF, 0.3),
           width=5.5)
    s.path("M34 64 Q40 30 58 12 M68 60 Q64 34 58 12", fill=None, stroke=P.LEAF_DARK, width=3)
    leaf(s, 58, 12, 22, 10, P.LEAF)
    for cx, cy in ((32, 70), (68, 66)):
        s.circle(cx, cy, 17, fill=c, width=3.5)
        s.gloss(cx - 6, cy - 6, 5, 3, opacity=0.6)


def coconut(s):
    s.shadow(50, 90, 36, 6)
    c = "#8c5a34"
    s.circle(40, 56, 28, fill=c, width=3.5)
    for x, y in ((32, 48), (42, 44), (38, 56)):
        s.circle(x, y, 3, fill=darker(c, 0.4), stroke="none", flat=True)
    for a in range(0, 360, 40):
        r = math.radians(a)
        s.line([(40 + 14 * math.cos(r), 56 + 14 * math.sin(r)),
                (40 + 24 * math.cos(r), 56 + 24 * math.sin(r))], stroke=darker(c, 0.2), width=2)
    # a half, showing the white flesh
    s.ellipse(70, 70, 22, 16, fill=c, width=3.5)
    s.ellipse(70, 66, 19, 11, fill=P.WHITE, stroke=darker(c, 0.2), width=2.5, flat=True)
    s.ellipse(70, 66, 12, 6, fill="#f2f0e8", stroke="none", flat=True)


# --- animal products -------------------------------------------------------------------------


def egg(s):
    s.shadow(50, 90, 34, 6)
    nest = "#c9a060"
    s.path("M14 70 Q50 100 86 70 Q80 62 50 64 Q20 62 14 70 Z", fill=nest, width=3)
    for x, ang in ((40, -14), (60, 12)):
        s.group(rotate=(ang, x, 56))
        s.path("M%s 30 Q%s 30 %s 58 Q%s 76 %s 76 Q%s 76 %s 58 Q%s 30 %s 30 Z" % (
            fmt(x), fmt(x + 17), fmt(x + 17), fmt(x + 17), fmt(x), fmt(x - 17), fmt(x - 17),
            fmt(x - 17), fmt(x)), fill="#fbeedd", width=3.5)
        s.gloss(x - 7, 44, 4, 7, rotate=0, opacity=0.6)
        s.end()
    for x in range(20, 84, 8):
        s.line([(x, 74), (x + 8, 68)], stroke=darker(nest, 0.3), width=2.2)


def feed(kind, color):
    def draw(s):
        tools_art.feed_bag(s, color, lambda s_, cx, cy, r: faces.face(s_, kind, cx, cy, r))
    return draw


def pork(s):
    # a ham leg: pink meat, a white fat rim and the bone end
    s.shadow(50, 88, 36, 6)
    s.group(rotate=(-25, 50, 55))
    s.rect(66, 48, 20, 10, fill="#fff3e0", r=4, width=3)
    s.circle(88, 48, 6, fill="#fff3e0", width=3)
    s.circle(88, 58, 6, fill="#fff3e0", width=3)
    s.path("M14 54 Q14 30 40 30 Q62 30 70 50 Q62 76 38 78 Q14 78 14 54 Z", fill="#fbe6dc",
           stroke="#d8a898", width=3.5)
    s.path("M20 54 Q20 36 40 36 Q58 36 64 52 Q58 70 38 72 Q20 72 20 54 Z", fill="#f08a9a",
           stroke="none")
    s.path("M30 48 Q42 42 52 50", fill=None, stroke="#f8b8c0", width=4)
    s.end()


def milk(s):
    def drop(s_, x, y):
        s_.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(x), fmt(y - 10), fmt(x + 9), fmt(y + 2), fmt(x), fmt(y + 8), fmt(x - 9),
            fmt(y + 2), fmt(x), fmt(y - 10)), fill=P.WHITE, stroke=P.BLUE_BTN, width=2)
    bottle(s, P.WHITE, P.BLUE_BTN, label=drop, label_color="#8cc8ee")


def wool(s):
    s.shadow(50, 90, 34, 6)
    s.path(scallop_path(50, 56, 30, 24, n=9, depth=0.14), fill=P.WHITE, stroke="#c6c0cc",
           width=3.5)
    for x, y in ((40, 50), (56, 46), (48, 62), (62, 60)):
        s.path("M%s %s q4 -5 8 0" % (fmt(x), fmt(y)), fill=None, stroke="#cfc8d4", width=2.5)


def chicken_meat(s):
    s.shadow(50, 90, 30, 6)
    s.group(rotate=(-35, 50, 50))
    s.rect(46, 56, 9, 28, fill="#fff3e0", r=4, width=3)
    s.circle(45, 86, 6, fill="#fff3e0", width=3)
    s.circle(56, 86, 6, fill="#fff3e0", width=3)
    s.rect(46, 58, 9, 10, fill="#fff3e0", stroke="none")
    s.path("M50 14 Q74 14 72 40 Q70 58 52 60 Q30 58 28 40 Q26 14 50 14 Z", fill="#f4b890",
           width=3.5)
    s.gloss(40, 28, 5, 8, rotate=0, opacity=0.45)
    s.end()


def goat_milk(s):
    # a milk jug (pitcher), so it never reads as the cow's bottle
    s.shadow(50, 90, 30, 6)
    s.path("M70 38 Q88 40 84 58 Q80 70 68 70", fill=None, stroke="#9cb4c8", width=8)
    s.path("M70 38 Q88 40 84 58 Q80 70 68 70", fill=None, stroke="#e6eef4", width=4)
    s.path("M30 20 L70 20 L66 32 Q74 50 72 86 L28 86 Q26 50 34 32 Z", fill="#e6eef4",
           stroke="#9cb4c8", width=3.5)
    s.path("M26 18 L32 12 L72 14 L70 22 L30 22 Z", fill="#e6eef4", stroke="#9cb4c8", width=3)
    s.path("M32 36 L68 36 Q72 52 70 84 L30 84 Q28 52 32 36 Z", fill=P.WHITE, width=0)
    faces.face(s, "goat", 50, 62, 11)


def beef(s):
    s.shadow(50, 88, 36, 6)
    c = "#d8453e"
    s.path(blob_path(50, 56, 36, 26, n=9, wobble=0.07, seed=8), fill=c, width=3.5)
    for x, y, l in ((34, 50, 10), (52, 46, 14), (46, 64, 12), (64, 60, 9)):
        s.path("M%s %s q%s -4 %s 0" % (fmt(x), fmt(y), fmt(l / 2), fmt(l)), fill=None,
               stroke="#f4b0b0", width=3)
    s.circle(70, 52, 7, fill=P.WHITE, stroke="#c8b8a8", width=2.5)
    s.circle(70, 52, 3, fill="#e8d8c8", stroke="none", flat=True)


# --- bakery ----------------------------------------------------------------------------------


def bread(s):
    s.shadow(50, 88, 38, 6)
    c = "#d9984a"
    s.path("M14 70 Q10 40 36 36 Q50 32 64 36 Q90 40 86 70 Q84 82 50 82 Q16 82 14 70 Z",
           fill=c, width=3.5)
    for x in (34, 50, 66):
        s.path("M%s 46 q6 8 0 16" % fmt(x), fill=None, stroke=lighter(c, 0.45), width=4)
    s.gloss(30, 44, 8, 4, opacity=0.35)


def corn_bread(s):
    plate(s)
    c = "#f2c24a"
    for i, (x, y) in enumerate(((32, 50), (54, 44), (44, 62))):
        s.path("M%s %s l18 -6 l16 8 l0 12 l-18 6 l-16 -8 Z" % (fmt(x), fmt(y)),
               fill=c, width=3)
        s.path("M%s %s l18 -6 l16 8 l-18 6 Z" % (fmt(x), fmt(y)), fill=lighter(c, 0.25),
               width=2.5)
        s.circle(x + 17, y + 1, 2, fill="#f6e27a", stroke="none", flat=True)


def cookie(s):
    s.shadow(50, 88, 34, 6)
    c = "#d9a055"
    s.path(blob_path(50, 54, 34, 32, n=11, wobble=0.04, seed=2), fill=c, width=3.5)
    for x, y in ((38, 42), (58, 38), (64, 56), (44, 60), (52, 72), (32, 58)):
        s.path(blob_path(x, y, 4.5, 4, n=5, wobble=0.2, seed=x), fill="#5a3420", width=1.5,
               flat=True)
    s.gloss(34, 36, 7, 3, opacity=0.35)


def donut(s):
    s.shadow(50, 88, 36, 6)
    s.path("M14 54 A36 30 0 1 0 86 54 A36 30 0 1 0 14 54 Z M38 52 A12 9 0 1 1 62 52 "
           "A12 9 0 1 1 38 52 Z", fill="#d9984a", width=3.5)
    s.path(scallop_path(50, 50, 30, 23, n=10, depth=0.08), fill="#f48ab0", width=2.5)
    s.ellipse(50, 51, 13, 10, fill="#d9984a", stroke=darker("#d9984a", 0.3), width=2.5)
    for x, y, c, a in ((30, 42, P.SUN, 30), (44, 34, P.WHITE, -20), (64, 36, P.BLUE_BTN, 60),
                       (72, 52, P.SUN, -40), (58, 66, P.WHITE, 10), (36, 62, P.GREEN_BTN, 70)):
        s.group(rotate=(a, x, y))
        s.rect(x - 4, y - 1.5, 8, 3, fill=c, r=1.5, stroke="none", flat=True)
        s.end()


def pie(s, filling, lattice):
    s.shadow(50, 88, 40, 6)
    crust = "#e0a85a"
    s.path("M10 56 L20 78 Q50 88 80 78 L90 56 Z", fill=crust, width=3.5)
    s.ellipse(50, 56, 40, 17, fill=crust, width=3.5)
    s.ellipse(50, 55, 33, 12, fill=filling, stroke=darker(crust, 0.2), width=2.5)
    if lattice:
        for dx in (-18, -6, 6, 18):
            s.line([(50 + dx - 8, 45), (50 + dx + 8, 66)], stroke=lighter(crust, 0.2), width=4.5)
            s.line([(50 + dx + 8, 45), (50 + dx - 8, 66)], stroke=lighter(crust, 0.2), width=4.5)
    else:
        s.path(scallop_path(50, 50, 10, 4, n=6, depth=0.2), fill=P.WHITE, stroke="#e8d8c8",
               width=2)
    for x in range(14, 88, 9):
        s.circle(x, 57 + 7 * math.sin((x - 14) / 74 * math.pi), 3, fill=lighter(crust, 0.2),
                 stroke="none", flat=True)


def pumpkin_pie(s):
    pie(s, "#f08a30", lattice=False)


def apple_pie(s):
    pie(s, "#c86a3a", lattice=True)


def strawberry_cake(s):
    s.shadow(50, 90, 36, 6)
    s.path("M16 48 L16 78 Q50 90 84 78 L84 48 Z", fill="#fbe6ec", width=3.5)
    s.path("M16 62 Q50 72 84 62", fill=None, stroke="#f08aa8", width=5)
    s.ellipse(50, 48, 34, 12, fill=P.WHITE, stroke="#e0c8d0", width=3)
    for x in (26, 40, 54, 68):
        s.path(scallop_path(x + 3, 47, 5, 3, n=5, depth=0.2), fill=P.WHITE, stroke="#e0c8d0",
               width=2)
    s.path("M50 44 Q36 34 38 24 Q42 16 50 20 Q58 16 62 24 Q64 34 50 44 Z", fill="#e8404a",
           width=3)
    s.path("M44 20 L50 14 L56 20 L50 22 Z", fill=P.LEAF, width=2)


# --- dairy -----------------------------------------------------------------------------------


def butter(s):
    s.shadow(50, 88, 38, 6)
    s.path("M10 66 L50 80 L90 66 L50 54 Z", fill="#f0f4f8", stroke="#a9b4c2", width=3,
           flat=True)
    c = "#f8d85a"
    s.path("M24 46 L54 36 L76 46 L76 62 L46 72 L24 62 Z", fill=c, width=3.5)
    s.path("M24 46 L54 36 L76 46 L46 56 Z", fill=lighter(c, 0.35), width=3)
    s.line([(46, 56), (46, 72)], stroke=darker(c, 0.3), width=3)


def cheese(s):
    s.shadow(50, 88, 38, 6)
    c = "#f8c83a"
    s.path("M12 58 L74 30 L88 52 L88 74 L12 80 Z", fill=c, width=3.5)
    s.path("M12 58 L74 30 L88 52 Z", fill=lighter(c, 0.3), width=3)
    for x, y, r in ((28, 68, 4.5), (48, 64, 6), (70, 70, 4), (62, 58, 3), (38, 74, 3)):
        s.circle(x, y, r, fill=darker(c, 0.15), stroke=darker(c, 0.3), width=1.8)


def cream(s):
    bowl(s, band=P.PINK)
    s.path("M18 52 Q18 40 30 38 Q34 24 50 24 Q66 24 70 38 Q82 40 82 52 Z", fill=P.WHITE,
           stroke="#d8d0d8", width=3)
    s.path("M50 24 Q56 10 48 6 Q54 16 44 22", fill=P.WHITE, stroke="#d8d0d8", width=2.5)
    s.path("M34 42 Q50 34 66 42", fill=None, stroke="#e4dce4", width=3)


def yogurt(s):
    s.shadow(50, 90, 28, 6)
    s.path("M24 30 L76 30 L70 86 Q50 90 30 86 Z", fill=P.WHITE, stroke="#b8c0cc", width=3.5)
    s.path("M27 46 L73 46 L71 66 L29 66 Z", fill="#f49ab5", stroke="none")
    s.ellipse(50, 30, 27, 7, fill="#e8ecf2", stroke="#a9b4c2", width=3)
    s.path("M60 28 Q72 16 82 22 L76 30 Z", fill="#c8d0da", stroke="#a9b4c2", width=2.5)
    s.circle(50, 56, 6, fill="#e8404a", width=2)


def goat_cheese(s):
    s.shadow(50, 88, 38, 6)
    c = "#f6f0e0"
    s.path("M12 44 L12 68 Q50 86 88 68 L88 44 Z", fill=c, stroke="#c8bca0", width=3.5)
    s.ellipse(50, 44, 38, 14, fill=lighter(c, 0.3), stroke="#c8bca0", width=3.5)
    s.path("M50 44 L88 44 L88 68 Q74 76 60 78 Z", fill="#ece2c8", stroke="#c8bca0", width=2.5)
    leaf(s, 36, 42, 16, -20, P.LEAF)
    leaf(s, 38, 44, 14, 30, P.LEAF_LIGHT)


def ice_cream(s):
    s.shadow(50, 92, 18, 5)
    cone = "#e0a85a"
    s.path("M32 50 L68 50 L50 92 Z", fill=cone, width=3.5)
    for i in range(4):
        s.line([(36 + i * 8, 52), (50 + i * 3, 88)], stroke=darker(cone, 0.2), width=2)
    s.circle(40, 44, 14, fill="#f49ab5", width=3)
    s.circle(60, 44, 14, fill="#fbe8c0", width=3)
    s.circle(50, 28, 14, fill="#8a5a3a", width=3)
    s.circle(50, 14, 5, fill="#e8404a", width=2.5)
    s.gloss(44, 22, 4, 2.5, opacity=0.5)


# --- drinks ----------------------------------------------------------------------------------


def slice_on_rim(color, rind):
    def draw(s):
        s.path("M60 24 A14 14 0 0 1 88 24 Z", fill=color, stroke=rind, width=3)
        for a in (30, 90, 150):
            r = math.radians(a)
            s.line([(74, 24), (74 - 11 * math.cos(r), 24 - 11 * math.sin(r))],
                   stroke=lighter(color, 0.4), width=1.6)
    return draw


def orange_juice(s):
    glass(s, "#f7a12a", garnish=slice_on_rim("#f9c040", "#f08a20"), straw=P.WHITE)


def apple_juice(s):
    def apple_mark(s_):
        s_.circle(76, 20, 10, fill="#8cc63f", width=2.5)
        stem(s_, 76, 12, 78, 6, P.BARK, width=3)
    glass(s, "#f2d04a", garnish=apple_mark)


def mango_smoothie(s):
    s.shadow(50, 90, 26, 6)
    s.path("M28 30 L72 30 L66 86 Q50 90 34 86 Z", fill="#f8b23a", width=3.5)
    s.path("M26 30 Q26 14 50 14 Q74 14 74 30 Z", fill="#e8f6fc", stroke="#9cc4d8", width=3,
           flat=True, opacity=0.9)
    s.line([(56, 22), (64, 2)], stroke=darker(P.RED, 0.3), width=6.5)
    s.line([(56, 22), (64, 2)], stroke=P.RED, width=3.5)
    s.rect(26, 28, 48, 6, fill="#9cc4d8", r=3, stroke="none", flat=True)
    s.path("M34 50 Q50 58 66 50", fill=None, stroke="#fbd45a", width=4)


def strawberry_milk(s):
    bottle(s, "#f7b4c8", "#e8404a", label=lambda s_, x, y: s_.path(
        "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(x), fmt(y + 9), fmt(x - 10), fmt(y),
                                              fmt(x), fmt(y - 7), fmt(x + 10), fmt(y),
                                              fmt(x), fmt(y + 9)), fill="#e8404a", width=2))


def tomato_juice(s):
    def celery(s_):
        s_.line([(58, 40), (70, 6)], stroke=darker(P.LEAF, 0.3), width=8)
        s_.line([(58, 40), (70, 6)], stroke=P.LEAF_LIGHT, width=5)
        leaf(s_, 70, 8, 14, -60, P.LEAF)
        leaf(s_, 70, 8, 14, 10, P.LEAF)
    glass(s, "#d83a30", garnish=celery)


def soy_milk(s):
    def bean(s_, x, y):
        s_.ellipse(x - 5, y, 6, 5, fill="#e8d890", width=2)
        s_.ellipse(x + 6, y, 6, 5, fill="#e8d890", width=2)
    bottle(s, "#f2e8c8", P.LEAF, label=bean, label_color="#d9f0c0")


def coconut_shake(s):
    c = "#8c5a34"
    s.shadow(50, 90, 32, 6)
    s.path("M18 46 Q18 88 50 88 Q82 88 82 46 Z", fill=c, width=3.5)
    s.ellipse(50, 46, 32, 10, fill=P.WHITE, stroke=darker(c, 0.2), width=3)
    s.line([(56, 44), (68, 6)], stroke=darker(P.BLUE_BTN, 0.3), width=6.5)
    s.line([(56, 44), (68, 6)], stroke=P.BLUE_BTN, width=3.5)
    s.path("M26 30 Q38 12 52 30 Z", fill=P.PINK, width=2.5)
    s.line([(39, 22), (42, 44)], stroke="#8a6a50", width=2)
    for x, y in ((30, 62), (44, 66), (40, 56)):
        s.circle(x, y, 2, fill=darker(c, 0.3), stroke="none", flat=True)


# --- kitchen ---------------------------------------------------------------------------------


def sugar(s):
    s.shadow(50, 88, 38, 6)
    for x, y in ((30, 54), (54, 54), (42, 34), (66, 34)):
        s.path("M%s %s l14 -6 l14 6 l0 16 l-14 6 l-14 -6 Z" % (fmt(x - 14), fmt(y)),
               fill="#f6f6fb", stroke="#b4b8c8", width=3)
        s.path("M%s %s l14 -6 l14 6 l-14 6 Z" % (fmt(x - 14), fmt(y)), fill=P.WHITE,
               stroke="#b4b8c8", width=2.5)
        s.line([(x, y + 6), (x, y + 22)], stroke="#c8ccd8", width=2)


def popcorn(s):
    s.shadow(50, 90, 28, 6)
    for x, y in ((32, 34), (46, 26), (60, 30), (70, 40), (40, 40), (54, 38), (28, 44)):
        s.path(scallop_path(x, y, 8, 7, n=5, depth=0.2, rot=x), fill="#fff6d8",
               stroke="#d8c48a", width=2.2)
    s.path("M24 44 L76 44 L68 88 L32 88 Z", fill=P.WHITE, stroke="#b8a8a0", width=3.5)
    for x in (30, 46, 62):
        s.path("M%s 44 L%s 44 L%s 88 L%s 88 Z" % (fmt(x), fmt(x + 8), fmt(x + 6.5),
                                                  fmt(x + 2.5)), fill=P.RED, stroke="none")
    s.rect(22, 42, 56, 6, fill=P.RED, r=2, width=2)


def fried_rice(s):
    bowl(s)
    s.path("M16 52 Q18 30 50 30 Q82 30 84 52 Z", fill="#f6e2a0", stroke="#cfb070", width=3)
    for x, y, c in ((34, 42, P.LEAF), (46, 36, "#f5852a"), (58, 44, P.LEAF), (66, 38, "#f5852a"),
                    (40, 48, "#f8d85a"), (54, 48, P.LEAF), (28, 48, "#f5852a")):
        s.circle(x, y, 3, fill=c, width=1.5)


def french_fries(s):
    s.shadow(50, 90, 28, 6)
    for x, ang in ((32, -12), (40, -5), (48, 2), (56, -3), (64, 8), (70, 14), (44, 8), (60, -10)):
        s.group(rotate=(ang, x, 60))
        s.rect(x - 3.5, 14 + (x % 3) * 4, 7, 46, fill="#f8d050", r=2, width=2.2)
        s.end()
    s.path("M22 44 Q50 54 78 44 L70 88 L30 88 Z", fill=P.RED, width=3.5)
    s.circle(50, 68, 8, fill=P.SUN, width=2)


def chili_sauce(s):
    s.shadow(50, 90, 22, 6)
    c = "#d83a30"
    s.path("M42 6 L58 6 L58 20 Q70 28 70 44 L70 82 Q70 88 64 88 L36 88 Q30 88 30 82 L30 44 "
           "Q30 28 42 20 Z", fill=c, width=3.5)
    s.rect(40, 2, 20, 10, fill=P.WHITE, r=3, width=2.5)
    s.rect(31, 48, 38, 26, fill=P.WHITE, stroke="#d8c8c8", width=2)
    s.path("M40 54 Q48 54 52 58 Q56 64 62 68 Q54 70 48 64 Q42 60 40 54 Z", fill=c, width=2)
    s.path("M36 30 L36 80", fill=None, stroke="#ffffff", width=3.5, opacity=0.45)


def cherry_jam(s):
    def cherries(s_, x, y):
        s_.circle(x - 5, y + 3, 5, fill="#d42a3a", width=1.8)
        s_.circle(x + 5, y + 3, 5, fill="#d42a3a", width=1.8)
        s_.path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
            fmt(x - 5), fmt(y - 1), fmt(x - 2), fmt(y - 8), fmt(x + 2), fmt(y - 9),
            fmt(x + 3), fmt(y - 6), fmt(x + 5), fmt(y - 1)), fill=None, stroke=P.LEAF_DARK,
            width=1.8)
    jar(s, "#a8202e", "#f2f0ea", cherries)
    # checked cloth over the lid
    s.path("M18 20 Q50 8 82 20 L86 34 Q50 24 14 34 Z", fill=P.RED, width=3)
    for x in (30, 44, 58, 72):
        s.rect(x - 4, 18, 7, 7, fill=P.WHITE, stroke="none", flat=True, opacity=0.8)


def peanut_butter(s):
    def nut(s_, x, y):
        s_.ellipse(x - 6, y, 7, 6, fill="#d9ac6a", width=1.8)
        s_.ellipse(x + 6, y, 7, 6, fill="#d9ac6a", width=1.8)
    jar(s, "#b8783a", "#e8453c", nut)


def tofu(s):
    plate(s)
    c = "#f6f0dc"
    for x, y in ((36, 58), (58, 58), (47, 46)):
        s.path("M%s %s l12 -5 l12 5 l0 12 l-12 5 l-12 -5 Z" % (fmt(x - 12), fmt(y)), fill=c,
               stroke="#c8bc98", width=3)
        s.path("M%s %s l12 -5 l12 5 l-12 5 Z" % (fmt(x - 12), fmt(y)), fill=P.WHITE,
               stroke="#c8bc98", width=2.5)
    leaf(s, 62, 40, 10, -30, P.LEAF)


def grilled_pork(s):
    plate(s)
    c = "#c8643a"
    for i, (x, y) in enumerate(((38, 58), (60, 56))):
        s.path(blob_path(x, y, 16, 10, n=8, wobble=0.08, seed=i + 3), fill=c, width=3)
        grill_marks(s, [(x - 10, y - 4, x - 4, y + 6), (x - 2, y - 6, x + 4, y + 6),
                        (x + 6, y - 5, x + 11, y + 4)], width=3)
    leaf(s, 48, 44, 12, -50, P.LEAF)


def roast_chicken(s):
    plate(s)
    c = "#d9843a"
    s.ellipse(50, 56, 28, 18, fill=c, width=3.5)
    for sgn in (-1, 1):
        s.group(rotate=(sgn * 30, 50 + sgn * 22, 46))
        s.ellipse(50 + sgn * 26, 42, 9, 7, fill=c, width=3)
        s.circle(50 + sgn * 32, 38, 3.5, fill=P.WHITE, width=2)
        s.end()
    s.gloss(40, 48, 9, 4, opacity=0.35)


def beef_steak(s):
    plate(s)
    c = "#8c3a24"
    s.path(blob_path(48, 58, 26, 14, n=9, wobble=0.08, seed=5), fill=c, width=3.5)
    grill_marks(s, [(32, 52, 40, 64), (42, 48, 50, 66), (52, 48, 60, 66)], width=3)
    s.path("M68 54 Q78 50 76 62 Q72 68 66 64 Z", fill="#fff3e0", width=2.5)
    leaf(s, 66, 46, 12, -60, P.LEAF)


def skewers(s):
    s.shadow(50, 90, 34, 6)
    for dy, ang in ((0, -30), (14, -30)):
        s.group(rotate=(ang, 50, 50 + dy))
        s.line([(6, 50 + dy), (94, 50 + dy)], stroke="#b8743e", width=4)
        for i, c in enumerate(("#b8582e", "#e8453c", "#b8582e", P.LEAF, "#b8582e")):
            x = 24 + i * 13
            s.rect(x - 6, 43 + dy, 12, 14, fill=c, r=4, width=2.5)
        s.end()


def grilled_corn(s):
    s.shadow(50, 90, 28, 6)
    s.group(rotate=(-40, 50, 50))
    s.ellipse(50, 42, 14, 32, fill="#f2b83a", width=3.5)
    for r in range(8):
        for c in range(3):
            s.circle(43 + c * 7, 20 + r * 6.5, 2.4, fill=lighter("#f2b83a", 0.35),
                     stroke="none", flat=True)
    for y in (28, 44, 60):
        s.line([(38, y), (62, y + 4)], stroke="#6a3a1a", width=3.5, opacity=0.7)
    s.rect(46, 72, 8, 22, fill="#b8743e", r=3, width=2.5)
    s.end()


def hamburger(s):
    s.shadow(50, 88, 38, 6)
    bun = "#e0a050"
    s.path("M16 66 L84 66 Q84 80 72 82 L28 82 Q16 80 16 66 Z", fill=bun, width=3.5)
    s.path("M14 64 Q30 56 46 64 Q62 72 86 62 L84 68 L16 70 Z", fill=P.LEAF_LIGHT, width=2.5)
    s.rect(16, 52, 68, 12, fill="#7a3a22", r=6, width=3)
    s.path("M18 52 L82 52 L76 60 L66 54 L58 60 L48 54 L38 60 L28 54 Z", fill="#f8c83a",
           width=2.5)
    s.path("M16 48 Q16 22 50 22 Q84 22 84 48 Z", fill=bun, width=3.5)
    for x, y in ((36, 34), (50, 30), (62, 36), (44, 40)):
        s.ellipse(x, y, 2.5, 1.5, fill="#fff3d0", stroke="none", flat=True)


# --- crafts and clothes ----------------------------------------------------------------------


def straw_hat(s):
    c = "#f0cc6a"
    s.shadow(50, 86, 40, 6)
    s.ellipse(50, 64, 44, 17, fill=c, width=3.5)
    s.path("M28 62 Q26 30 50 28 Q74 30 72 62 Q50 70 28 62 Z", fill=c, width=3.5)
    s.path("M28 54 Q50 62 72 54 L72 62 Q50 70 28 62 Z", fill=P.RED, width=2.5)
    for x in range(16, 88, 10):
        s.line([(x, 64), (x + 3, 72)], stroke=darker(c, 0.2), width=1.8)


def pumpkin_lantern(s):
    pumpkin(s)
    s.poly([(34, 54), (42, 46), (46, 56)], fill="#ffe27a", stroke=darker("#f58a2a", 0.4),
           width=2.5)
    s.poly([(66, 54), (58, 46), (54, 56)], fill="#ffe27a", stroke=darker("#f58a2a", 0.4),
           width=2.5)
    s.path("M32 66 L38 70 L42 66 L50 72 L58 66 L62 70 L68 66 Q62 80 50 80 Q38 80 32 66 Z",
           fill="#ffe27a", stroke=darker("#f58a2a", 0.4), width=2.5)


def coconut_bowl(s):
    c = "#8c5a34"
    s.shadow(50, 88, 38, 6)
    s.path("M12 48 Q14 86 50 86 Q86 86 88 48 Z", fill=c, width=3.5)
    s.ellipse(50, 48, 38, 11, fill="#f2e6d0", stroke=darker(c, 0.2), width=3)
    for x, y, col in ((36, 46, "#e8404a"), (50, 44, "#f8b23a"), (62, 47, "#8cc63f")):
        s.circle(x, y, 6, fill=col, width=2)
    for x in range(20, 82, 10):
        s.line([(x, 58), (x + 4, 78)], stroke=darker(c, 0.15), width=2)


def goat_milk_soap(s):
    s.shadow(50, 88, 38, 6)
    c = "#f2e8f4"
    s.path("M14 58 L50 44 L86 58 L86 70 L50 84 L14 70 Z", fill=c, stroke="#b8a8c0", width=3.5)
    s.path("M14 58 L50 44 L86 58 L50 72 Z", fill=P.WHITE, stroke="#b8a8c0", width=3)
    s.line([(50, 72), (50, 84)], stroke="#b8a8c0", width=3)
    s.ellipse(50, 58, 14, 6, fill="#d9c4e8", stroke="none", flat=True)
    for x, y, r in ((34, 30, 8), (52, 22, 6), (66, 32, 7), (44, 12, 4)):
        s.circle(x, y, r, fill="#dff2fb", stroke="#8cc8e8", width=2.2, opacity=0.9)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#ffffff", stroke="none", flat=True)


def cotton_doll(s):
    s.shadow(50, 90, 28, 6)
    dress = "#5fa8e0"
    s.path("M30 86 L38 50 L62 50 L70 86 Z", fill=dress, width=3.5)
    for sgn in (-1, 1):
        s.line([(50 + sgn * 12, 54), (50 + sgn * 26, 68)], stroke=darker("#fbe8d0", 0.3),
               width=9)
        s.line([(50 + sgn * 12, 54), (50 + sgn * 26, 68)], stroke="#fbe8d0", width=5.5)
    s.circle(50, 34, 18, fill="#fbe8d0", width=3.5)
    s.path("M32 30 Q34 12 50 14 Q66 12 68 30 Q60 22 50 22 Q40 22 32 30 Z", fill="#e8784a",
           width=2.5)
    for dx in (-7, 7):
        s.line([(50 + dx - 2.5, 33), (50 + dx + 2.5, 37)], stroke=P.INK, width=2.2)
        s.line([(50 + dx + 2.5, 33), (50 + dx - 2.5, 37)], stroke=P.INK, width=2.2)
    s.path("M45 42 Q50 46 55 42", fill=None, stroke=P.RED, width=2.2)
    for y in (60, 72):
        s.line([(38, y), (62, y)], stroke=P.WHITE, width=2, opacity=0.7)


def cotton_fabric(s):
    s.shadow(50, 88, 38, 6)
    c = "#f49ab5"
    s.path("M18 30 L70 30 L70 80 L18 80 Z", fill=c, width=3.5)
    s.path("M70 30 L86 62 L86 86 L70 80 Z", fill=darker(c, 0.08), width=3)
    for x in range(24, 70, 12):
        for y in range(36, 80, 12):
            s.circle(x, y, 2.5, fill=P.WHITE, stroke="none", flat=True)
    s.ellipse(18, 55, 8, 25, fill=lighter(c, 0.2), width=3)
    s.ellipse(18, 55, 3, 10, fill=darker(c, 0.3), stroke="none", flat=True)


def wool_yarn(s):
    c = "#e8784a"
    s.shadow(50, 90, 32, 6)
    s.circle(48, 54, 30, fill=c, width=3.5)
    for a in (-30, 10, 50):
        s.group(rotate=(a, 48, 54))
        s.path("M22 46 Q48 36 74 46", fill=None, stroke=darker(c, 0.2), width=2.5)
        s.path("M20 58 Q48 48 76 58", fill=None, stroke=lighter(c, 0.2), width=2.5)
        s.end()
    s.path("M70 72 Q84 80 90 70", fill=None, stroke=darker(c, 0.25), width=4)
    s.line([(22, 8), (62, 60)], stroke="#b8743e", width=5)
    s.line([(74, 8), (40, 62)], stroke="#b8743e", width=5)
    s.circle(22, 8, 4, fill=P.SUN, width=2)
    s.circle(74, 8, 4, fill=P.SUN, width=2)


def sweater(s):
    c = "#5fa8e0"
    s.shadow(50, 90, 38, 6)
    s.path("M30 18 L40 14 Q50 22 60 14 L70 18 L92 44 L82 54 L72 44 L72 86 L28 86 L28 44 "
           "L18 54 L8 44 Z", fill=c, width=3.5)
    s.path("M40 14 Q50 26 60 14", fill=None, stroke=darker(c, 0.3), width=4)
    for y in (50, 64):
        s.line([(28, y), (72, y)], stroke=P.WHITE, width=5)
    for x in range(33, 72, 8):
        s.poly([(x, 53), (x + 4, 58), (x, 63), (x - 4, 58)], fill=P.RED, stroke="none")
    s.rect(28, 80, 44, 6, fill=darker(c, 0.1), stroke="none")


def tshirt(s):
    c = "#f8c83a"
    s.shadow(50, 90, 36, 6)
    s.path("M32 18 L42 14 Q50 22 58 14 L68 18 L88 36 L78 48 L70 42 L70 86 L30 86 L30 42 "
           "L22 48 L12 36 Z", fill=c, width=3.5)
    s.path("M42 14 Q50 24 58 14", fill=None, stroke=darker(c, 0.3), width=3.5)
    s.circle(50, 54, 10, fill=P.RED, width=2.5)
    s.gloss(40, 30, 6, 3, opacity=0.35)


def scarf(s):
    s.shadow(50, 90, 34, 6)
    a, b = P.RED, P.WHITE
    s.path("M16 30 Q50 48 84 30 L84 44 Q50 62 16 44 Z", fill=a, width=3.5)
    s.path("M58 46 L70 44 L74 86 L60 88 Z", fill=a, width=3.5)
    for y in (56, 68):
        s.path("M59 %s L72 %s L72.5 %s L59.5 %s Z" % (fmt(y), fmt(y - 1), fmt(y + 5),
                                                     fmt(y + 6)), fill=b, stroke="none")
    for x in (30, 46, 62, 76):
        s.line([(x, 36 + (6 if 30 < x < 70 else 3)), (x, 48 + (6 if 30 < x < 70 else 3))],
               stroke=b, width=4)
    for x in range(61, 74, 4):
        s.line([(x, 88), (x, 94)], stroke=darker(a, 0.2), width=2)


def wool_hat(s):
    c = "#9b6bd1"
    s.shadow(50, 88, 34, 6)
    s.path("M18 70 Q16 26 50 24 Q84 26 82 70 Z", fill=c, width=3.5)
    for x in range(26, 80, 8):
        s.line([(x, 34 + abs(x - 52) * 0.3), (x, 66)], stroke=darker(c, 0.15), width=2)
    s.rect(14, 62, 72, 18, fill=lighter(c, 0.25), r=8, width=3.5)
    s.path(scallop_path(50, 20, 11, 10, n=7, depth=0.15), fill=P.WHITE, stroke="#c8c0d0",
           width=2.5)


ITEMS = {
    "wheat": wheat, "corn": corn, "carrot": carrot, "soybean": soybean, "sugarcane": sugarcane,
    "tomato": tomato, "potato": potato, "rice": rice, "cotton": cotton,
    "strawberry": strawberry, "pumpkin": pumpkin, "chili": chili, "peanut": peanut,
    "apple": apple, "orange": orange, "mango": mango, "cherry": cherry, "coconut": coconut,
    "egg": egg,
    "chicken_feed": feed("chicken", "#e6c070"), "pig_feed": feed("pig", "#e8b0a0"),
    "cow_feed": feed("cow", "#b8d890"), "sheep_feed": feed("sheep", "#a8cce8"),
    "broiler_feed": feed("broiler", "#e8c890"), "goat_feed": feed("goat", "#c8b8e0"),
    "brown_cattle_feed": feed("brown_cattle", "#d8b888"),
    "pork": pork, "milk": milk, "wool": wool, "chicken_meat": chicken_meat,
    "goat_milk": goat_milk, "beef": beef,
    "bread": bread, "corn_bread": corn_bread, "cookie": cookie, "donut": donut,
    "pumpkin_pie": pumpkin_pie, "strawberry_cake": strawberry_cake, "apple_pie": apple_pie,
    "butter": butter, "cheese": cheese, "cream": cream, "yogurt": yogurt,
    "goat_cheese": goat_cheese, "ice_cream": ice_cream,
    "orange_juice": orange_juice, "apple_juice": apple_juice, "mango_smoothie": mango_smoothie,
    "strawberry_milk": strawberry_milk, "tomato_juice": tomato_juice, "soy_milk": soy_milk,
    "coconut_shake": coconut_shake,
    "sugar": sugar, "popcorn": popcorn, "fried_rice": fried_rice, "french_fries": french_fries,
    "chili_sauce": chili_sauce, "cherry_jam": cherry_jam, "peanut_butter": peanut_butter,
    "tofu": tofu,
    "grilled_pork": grilled_pork, "roast_chicken": roast_chicken, "beef_steak": beef_steak,
    "skewers": skewers, "grilled_corn": grilled_corn, "hamburger": hamburger,
    "straw_hat": straw_hat, "pumpkin_lantern": pumpkin_lantern, "coconut_bowl": coconut_bowl,
    "goat_milk_soap": goat_milk_soap, "cotton_doll": cotton_doll,
    "cotton_fabric": cotton_fabric, "wool_yarn": wool_yarn, "sweater": sweater,
    "tshirt": tshirt, "scarf": scarf, "wool_hat": wool_hat,
    "watering_can": tools_art.watering_can, "saw": tools_art.saw,
    "dynamite": tools_art.dynamite, "secateurs": tools_art.secateurs,
    "shovel": tools_art.shovel, "growth_pill": tools_art.growth_pill,
}


def build():
    return {"items/" + key: tools_art.draw(fn) for key, fn in ITEMS.items()}
