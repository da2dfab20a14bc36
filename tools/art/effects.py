"""One-shot effects: bursts, sparkles, dust, stars, leaves and a burst of coins. Each is one
frame that the game scales and fades; they read on grass and on the interface alike."""

import math
import random

import palette as P
import ui
from svg import Svg, darker, lighter, round_star_path, scallop_path


def burst():
    s = Svg(200, 200, 3)
    cx = cy = 100
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 12)
        rays += [(cx + 40 * math.cos(a), cy + 40 * math.sin(a)),
                 (cx + 96 * math.cos((a + b) / 2), cy + 96 * math.sin((a + b) / 2)),
                 (cx + 40 * math.cos(b), cy + 40 * math.sin(b))]
    for i in range(12):
        s.poly(rays[i * 3:i * 3 + 3] + [(cx, cy)], fill=P.SUN, stroke="none", opacity=0.8,
               flat=True)
    g = s.radial([(0, "#ffffff"), (0.5, "#fff6c0"), (1, P.SUN, 0)])
    s.circle(cx, cy, 60, fill=g, stroke="none")
    return s


def sparkle():
    s = Svg(100, 100, 3)
    s.path(round_star_path(50, 50, 46, 9, n=4, rot=-90), fill="#fffbe0",
           stroke=lighter(P.SUN, 0.1), width=3, flat=True)
    s.path(round_star_path(50, 50, 22, 5, n=4, rot=-45), fill="#ffffff", stroke="none",
           flat=True, opacity=0.9)
    return s


def dust():
    s = Svg(160, 110, 3)
    for x, y, r, o in ((50, 70, 30, 0.85), (96, 62, 36, 0.8), (126, 80, 22, 0.7),
                       (28, 86, 18, 0.7), (76, 40, 20, 0.6)):
        s.path(scallop_path(x, y, r, r * 0.8, n=6, depth=0.12), fill="#e8dcc4",
               stroke="#c8b898", width=3, opacity=o, flat=True)
    return s


def star():
    s = Svg(100, 100, 3.5)
    s.path(round_star_path(50, 53, 44, 21), fill=P.SUN, stroke=darker(P.SUN, 0.4), width=3.5)
    s.gloss(36, 34, 8, 5, opacity=0.6)
    return s


def leaf():
    s = Svg(80, 60, 3)
    s.path("M8 40 Q30 2 72 10 Q58 48 8 40 Z", fill=P.LEAF_LIGHT, width=3)
    s.path("M12 38 Q40 26 66 13", fill=None, stroke=P.LEAF_DARK, width=2.5)
    return s


def coin_burst():
    s = Svg(220, 200, 3)
    rnd = random.Random(9)
    for i in range(8):
        a = math.radians(i * 45 + rnd.uniform(-10, 10))
        d = rnd.uniform(55, 80)
        x, y = 110 + d * math.cos(a), 100 + d * math.sin(a) * 0.85
        ui.coin(s, x, y, rnd.uniform(13, 17))
    ui.coin(s, 110, 100, 26)
    for x, y in ((40, 40), (180, 50), (170, 170), (50, 160)):
        s.path(round_star_path(x, y, 12, 3, n=4), fill="#fffbe0", stroke="none", flat=True)
    return s


def build():
    return {"effects/burst": burst(), "effects/sparkle": sparkle(), "effects/dust": dust(),
            "effects/star": star(), "effects/leaf": leaf(), "effects/coin_burst": coin_burst()}
