"""Hand tools: the dragged tools of the farm and the tool items of the warehouse. Each is drawn
on a 100 x 100 canvas, held diagonally so the silhouette reads at icon size."""

import palette as P
from svg import Svg, darker, lighter, fmt

METAL = "#c3c8d2"
HANDLE = "#b8743e"


def sickle(s):
    s.shadow(50, 90, 32, 6)
    # a wide crescent blade hooking right over a wooden grip
    s.path("M46 62 C26 22 66 -2 94 22 C88 26 84 24 80 22 C64 14 50 30 56 58 Z", fill=METAL,
           width=3.5)
    s.path("M48 52 C40 26 62 10 84 16", fill=None, stroke="#ffffff", width=3, opacity=0.75)
    s.path("M52 56 L58 64 L54 68 L46 62 Z", fill="#8a8f9c", width=3)
    s.path("M48 64 L20 90 Q14 94 12 88 L42 60 Z", fill=HANDLE, width=3.5)


def basket(s):
    s.shadow(50, 88, 34, 7)
    s.path("M24 46 Q24 10 50 10 Q76 10 76 46", fill=None, stroke=darker(P.WOOD, 0.35), width=9)
    s.path("M24 46 Q24 10 50 10 Q76 10 76 46", fill=None, stroke=P.WOOD_LIGHT, width=4.5)
    s.path("M14 44 L86 44 L76 86 Q50 92 24 86 Z", fill=P.WOOD, width=3.5)
    for y in (56, 68, 79):
        s.line([(17 + (y - 44) * 0.24, y), (83 - (y - 44) * 0.24, y)],
               stroke=darker(P.WOOD, 0.25), width=2.5)
    for x in (32, 50, 68):
        s.line([(x, 46), (x + (x - 50) * -0.1, 88)], stroke=darker(P.WOOD, 0.25), width=2.5)
    # apples peeking out
    for x, c in ((36, P.RED), (52, "#f2a33a"), (66, P.RED)):
        s.circle(x, 42, 10, fill=c, width=2.5)
    s.rect(12, 40, 76, 9, fill=P.WOOD_LIGHT, r=4, width=3)


def watering_can(s):
    c = "#5fb0e8"
    s.shadow(50, 88, 36, 7)
    s.path("M70 50 L92 28 L96 32 L76 60 Z", fill=c, width=3.5)  # spout
    s.ellipse(93, 29, 6, 9, fill=lighter(c, 0.2), width=3, flat=True)
    s.path("M24 40 Q20 18 42 16 Q62 16 64 34", fill=None, stroke=darker(c, 0.35), width=9)
    s.path("M24 40 Q20 18 42 16 Q62 16 64 34", fill=None, stroke=c, width=4.5)
    s.path("M22 36 L74 36 L70 84 Q48 90 26 84 Z", fill=c, width=3.5)
    s.ellipse(48, 36, 26, 6, fill=lighter(c, 0.25), width=3)
    s.rect(28, 52, 36, 9, fill=lighter(c, 0.35), r=4, stroke="none", flat=True, opacity=0.7)
    s.gloss(33, 48, 5, 10, rotate=0, opacity=0.4)


def shovel(s):
    s.shadow(50, 90, 30, 6)
    s.group(rotate=(40, 50, 50))
    s.rect(45, 4, 10, 52, fill=HANDLE, r=4)
    s.path("M40 4 L60 4 L60 12 L40 12 Z", fill=HANDLE, width=3)
    s.path("M36 56 L64 56 L64 76 Q64 94 50 98 Q36 94 36 76 Z", fill=METAL, width=3.5)
    s.path("M41 60 L41 80", fill=None, stroke="#ffffff", width=3, opacity=0.7)
    s.end()


def saw(s):
    s.shadow(50, 88, 36, 6)
    s.group(rotate=(-20, 50, 50))
    blade = "M22 34 L92 44 L92 52"
    x = 92
    while x > 24:
        blade += " L%s 58 L%s 52" % (fmt(x - 3), fmt(x - 6))
        x -= 6
    blade += " L22 52 Z"
    s.path(blade, fill=METAL, width=3)
    s.line([(28, 39), (86, 47)], stroke="#ffffff", width=2.5, opacity=0.7)
    s.path("M4 28 Q4 22 10 22 L26 24 Q32 25 32 32 L32 58 Q32 64 26 64 L10 64 Q4 64 4 58 Z",
           fill=P.RED, width=3.5)
    s.rect(11, 33, 12, 20, fill=darker(P.RED, 0.35), r=5, stroke="none", flat=True)
    s.end()


def dynamite(s):
    s.shadow(50, 90, 34, 6)
    s.path("M50 24 Q56 10 68 12", fill=None, stroke="#6a5040", width=3.5)
    for i, x in enumerate((30, 50, 70)):
        s.rect(x - 10, 28 + (4 if i != 1 else 0), 20, 56 - (4 if i != 1 else 0), fill=P.RED,
               r=6)
        s.gloss(x - 4, 42, 3, 8, rotate=0, opacity=0.35)
    s.rect(16, 50, 68, 12, fill=P.WOOD, r=3, width=3)
    # spark on the fuse
    s.circle(69, 12, 7, fill=P.SUN, stroke=darker(P.ORANGE, 0.2), width=2)
    for dx, dy in ((0, -12), (10, -6), (11, 6), (-9, -8)):
        s.line([(69 + dx * 0.6, 12 + dy * 0.6), (69 + dx, 12 + dy)], stroke=P.ORANGE, width=3)


def secateurs(s):
    s.shadow(50, 90, 30, 6)
    # two crossed blades with red grips
    s.group(rotate=(-30, 50, 50))
    s.path("M50 50 L46 10 Q50 4 56 12 L56 50 Z", fill=METAL, width=3)
    s.path("M50 50 L58 8 Q64 8 62 16 L56 54 Z", fill=lighter(METAL, 0.2), width=3)
    s.path("M48 54 Q30 70 34 92 Q40 96 44 90 Q44 72 56 58 Z", fill=P.RED, width=3.5)
    s.path("M56 54 Q74 68 70 92 Q64 96 60 90 Q60 74 50 60 Z", fill=P.RED, width=3.5)
    s.circle(52, 52, 5, fill="#8a8f9c", width=2.5)
    s.end()


def growth_pill(s):
    s.shadow(50, 88, 30, 6)
    s.group(rotate=(-35, 50, 50))
    s.path("M30 50 L30 36 Q30 22 50 22 Q70 22 70 36 L70 50 Z", fill=P.GREEN_BTN, width=3.5)
    s.path("M30 50 L30 64 Q30 78 50 78 Q70 78 70 64 L70 50 Z", fill=P.WHITE, width=3.5)
    s.line([(30, 50), (70, 50)], stroke=darker(P.GREEN_BTN, 0.3), width=3)
    s.gloss(40, 34, 4, 8, rotate=0, opacity=0.6)
    s.end()
    # a sprouting leaf: it makes things grow
    s.path("M76 30 Q92 16 96 28 Q86 40 76 30 Z", fill=P.LEAF_LIGHT, width=2.5)
    s.path("M70 38 Q72 32 76 30", fill=None, stroke=P.LEAF_DARK, width=2.5)


def feed_bag(s, color="#e0b868", emblem=None):
    """A tied sack of feed. `emblem(s, cx, cy, r)` draws what it is for on its front."""
    s.shadow(50, 90, 34, 7)
    s.path("M26 30 Q18 60 22 84 Q50 94 78 84 Q82 60 74 30 Z", fill=color, width=3.5)
    s.path("M30 30 Q50 36 70 30 L66 16 Q50 22 34 16 Z", fill=lighter(color, 0.15), width=3)
    s.path("M34 16 Q30 6 38 8 M66 16 Q70 6 62 8", fill=None, stroke=darker(color, 0.3),
           width=3)
    s.rect(30, 27, 40, 6, fill=P.RED, r=3, width=2)
    if emblem:
        s.circle(50, 60, 19, fill=P.WHITE, stroke=darker(color, 0.35), width=3, flat=True)
        emblem(s, 50, 61, 13)
    else:
        for x, y in ((40, 58), (52, 64), (60, 54), (46, 72), (58, 74)):
            s.ellipse(x, y, 4, 3, fill="#f2d27a", width=1.5)


def draw(fn, size=100):
    s = Svg(size, size, 3.5 * size / 100)
    if size != 100:
        s.group(scale=size / 100.0)
    fn(s)
    return s


def build():
    return {
        "tools/sickle": draw(sickle),
        "tools/basket": draw(basket),
        "tools/watering_can": draw(watering_can),
        "tools/shovel": draw(shovel),
        "tools/saw": draw(saw),
        "tools/dynamite": draw(dynamite),
        "tools/secateurs": draw(secateurs),
        "tools/growth_pill": draw(growth_pill),
        "tools/feed_bag": draw(feed_bag),
    }
