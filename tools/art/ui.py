"""Interface pictures, drawn at their on-screen pixel size for a 720 px tall screen."""

import math
import re

import palette as P
import scenery
from svg import Svg, darker, lighter, round_star_path, fmt

SW = 3.5  # outline width in interface pixels


def panel():
    # Plain rounded frame so it survives being stretched to any dialog size.
    s = Svg(600, 400, SW)
    s.rect(4, 4, 592, 392, fill=P.UI_PANEL_EDGE, r=34, flat=True, width=4)
    s.rect(16, 16, 568, 368, fill=P.UI_PANEL, r=24, flat=True, stroke=darker(P.UI_PANEL, 0.15),
           width=3)
    s.rect(26, 22, 548, 14, fill="#ffffff", r=7, stroke="none", opacity=0.35, flat=True)
    return s


def panel_header():
    s = Svg(420, 90, SW)
    wood = P.UI_WOOD
    # ribbon ends folded behind
    s.poly([(8, 30), (60, 30), (60, 78), (8, 78), (28, 54)], fill=darker(wood, 0.15))
    s.poly([(412, 30), (360, 30), (360, 78), (412, 78), (392, 54)], fill=darker(wood, 0.15))
    s.rect(40, 10, 340, 64, fill=wood, r=20, width=4)
    s.rect(54, 16, 312, 12, fill="#ffffff", r=6, stroke="none", opacity=0.3, flat=True)
    return s


def button(color):
    s = Svg(200, 72, SW)
    s.rect(4, 10, 192, 58, fill=darker(color, 0.3), r=24, flat=True, width=3)
    s.rect(4, 4, 192, 56, fill=color, r=24, width=3)
    s.rect(18, 10, 164, 14, fill="#ffffff", r=7, stroke="none", opacity=0.35, flat=True)
    return s


def button_round():
    s = Svg(84, 84, SW)
    s.circle(42, 46, 36, fill=darker(P.GREEN_BTN, 0.3), flat=True, width=3)
    s.circle(42, 40, 36, fill=P.GREEN_BTN, width=3)
    s.gloss(30, 26, 14, 7, opacity=0.4)
    return s


def button_close():
    s = Svg(68, 68, SW)
    s.circle(34, 37, 29, fill=darker(P.RED_BTN, 0.3), flat=True, width=3)
    s.circle(34, 33, 29, fill=P.RED_BTN, width=3)
    s.line([(23, 22), (45, 44)], stroke="#ffffff", width=8)
    s.line([(45, 22), (23, 44)], stroke="#ffffff", width=8)
    s.gloss(24, 20, 9, 4, opacity=0.35)
    return s


def tab(on):
    s = Svg(170, 60, SW)
    color = P.UI_PANEL if on else darker(P.UI_WOOD, 0.05)
    d = "M4 58 L4 22 Q4 6 20 6 L150 6 Q166 6 166 22 L166 58 Z"
    s.path(d, fill=color, stroke=P.UI_PANEL_EDGE, width=3.5)
    if on:
        s.rect(18, 12, 134, 10, fill="#ffffff", r=5, stroke="none", opacity=0.45, flat=True)
    else:
        s.rect(6, 46, 158, 12, fill="#000000", stroke="none", opacity=0.12, flat=True)
    return s


def coin(s, cx, cy, r):
    s.circle(cx, cy, r, fill=P.GOLD, stroke=darker(P.GOLD, 0.38), width=max(2.5, r * 0.12))
    s.circle(cx, cy, r * 0.72, fill=darker(P.GOLD, 0.08), stroke=darker(P.GOLD, 0.25),
             width=max(1.5, r * 0.06), flat=True)
    s.path(round_star_path(cx, cy + r * 0.03, r * 0.46, r * 0.22), fill=lighter(P.GOLD, 0.35),
           stroke=darker(P.GOLD, 0.25), width=max(1.2, r * 0.05), flat=True)
    s.gloss(cx - r * 0.45, cy - r * 0.5, r * 0.3, r * 0.14, opacity=0.55)


def icon_coin():
    s = Svg(64, 64, SW)
    coin(s, 32, 32, 27)
    return s


def gem(s, cx, cy, r, color="#e84a7a"):
    """A faceted ruby-cut gem (the gem currency)."""
    top = cy - r * 0.55
    girdle = cy - r * 0.15
    out = [(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, girdle), (cx, cy + r * 0.95),
           (cx - r, girdle)]
    s.poly(out, fill=color, stroke=darker(color, 0.4), width=max(2.5, r * 0.11))
    s.poly([(cx - r * 0.55, top), (cx - r * 0.25, girdle), (cx - r, girdle)],
           fill=lighter(color, 0.35), stroke="none", flat=True)
    s.poly([(cx - r * 0.25, girdle), (cx + r * 0.25, girdle), (cx, cy + r * 0.95)],
           fill=darker(color, 0.1), stroke="none", flat=True)
    s.poly([(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r * 0.25, girdle),
            (cx - r * 0.25, girdle)], fill=lighter(color, 0.2), stroke="none", flat=True)
    s.poly([(cx + r * 0.25, girdle), (cx + r, girdle), (cx, cy + r * 0.95)],
           fill=darker(color, 0.18), stroke="none", flat=True)
    s.poly(out, fill=None, stroke=darker(color, 0.4), width=max(2.5, r * 0.11))
    s.line([(cx - r, girdle), (cx + r, girdle)], stroke=darker(color, 0.25), width=r * 0.05)
    s.gloss(cx - r * 0.35, top + r * 0.18, r * 0.22, r * 0.09, opacity=0.7, rotate=-10)


def icon_gem():
    s = Svg(64, 64, SW)
    gem(s, 32, 32, 27)
    return s


def diamond_gem(s, cx, cy, r, color="#5cc8f2"):
    """A brilliant-cut blue diamond (the diamond currency)."""
    top = cy - r * 0.6
    girdle = cy - r * 0.2
    out = [(cx - r * 0.5, top), (cx + r * 0.5, top), (cx + r, girdle), (cx, cy + r * 0.9),
           (cx - r, girdle)]
    edge = darker(color, 0.45)
    s.poly(out, fill=color, stroke=edge, width=max(2.5, r * 0.11))
    s.poly([(cx - r * 0.5, top), (cx, girdle), (cx - r, girdle)], fill=lighter(color, 0.45),
           stroke="none", flat=True)
    s.poly([(cx + r * 0.5, top), (cx, girdle), (cx + r, girdle)], fill=lighter(color, 0.15),
           stroke="none", flat=True)
    s.poly([(cx - r * 0.5, top), (cx + r * 0.5, top), (cx, girdle)], fill=lighter(color, 0.6),
           stroke="none", flat=True)
    s.poly([(cx, girdle), (cx + r, girdle), (cx, cy + r * 0.9)], fill=darker(color, 0.15),
           stroke="none", flat=True)
    s.poly([(cx - r * 0.5, girdle), (cx, girdle), (cx, cy + r * 0.9)], fill=lighter(color, 0.1),
           stroke="none", flat=True)
    s.poly(out, fill=None, stroke=edge, width=max(2.5, r * 0.11))
    s.line([(cx - r, girdle), (cx + r, girdle)], stroke=darker(color, 0.3), width=r * 0.05)
    s.path(round_star_path(cx - r * 0.45, top + r * 0.05, r * 0.22, r * 0.06, 4), fill="#ffffff",
           stroke="none", flat=True)


def icon_diamond():
    s = Svg(64, 64, SW)
    diamond_gem(s, 32, 32, 27)
    return s


def icon_exp():
    s = Svg(64, 64, SW)
    c = "#5aa9e6"
    s.circle(32, 32, 27, fill=c, stroke=darker(c, 0.4), width=3)
    s.circle(32, 32, 21, fill=lighter(c, 0.2), stroke="none")
    w = "#ffffff"
    # the letters X and P as thick strokes
    s.line([(15, 22), (28, 42)], stroke=darker(c, 0.45), width=9)
    s.line([(28, 22), (15, 42)], stroke=darker(c, 0.45), width=9)
    s.path("M35 43 L35 22 L42 22 Q50 22 50 28.5 Q50 35 42 35 L35 35", fill=None,
           stroke=darker(c, 0.45), width=9)
    s.line([(15, 22), (28, 42)], stroke=w, width=5)
    s.line([(28, 22), (15, 42)], stroke=w, width=5)
    s.path("M35 43 L35 22 L42 22 Q50 22 50 28.5 Q50 35 42 35 L35 35", fill=None, stroke=w,
           width=5)
    s.gloss(20, 14, 9, 4, opacity=0.45)
    return s


def icon_level():
    # Room in the middle for the level number drawn over it.
    s = Svg(72, 72, SW)
    s.path(round_star_path(36, 39, 34, 19), fill=P.SUN, stroke=darker(P.SUN, 0.42), width=3.5)
    s.circle(36, 40, 14, fill=lighter(P.SUN, 0.45), stroke=darker(P.SUN, 0.2), width=2,
             flat=True)
    s.gloss(24, 22, 8, 4, opacity=0.55)
    return s


def bar(color, w=300, h=34):
    s = Svg(w, h, SW)
    if color is None:
        s.rect(2, 2, w - 4, h - 4, fill="#6a4a32", r=(h - 4) / 2, stroke="#4a3222", width=3,
               flat=True)
        s.rect(7, h - 12, w - 14, 6, fill="#000000", r=3, stroke="none", opacity=0.2, flat=True)
    else:
        s.rect(4, 4, w - 8, h - 8, fill=color, r=(h - 8) / 2, stroke=darker(color, 0.3), width=2,
               flat=True)
        s.rect(10, 7, w - 20, (h - 8) * 0.3, fill="#ffffff", r=(h - 8) * 0.15, stroke="none",
               opacity=0.4, flat=True)
    return s


def ready_mark():
    s = Svg(64, 64, SW)
    s.circle(32, 32, 27, fill=P.GREEN_BTN, stroke=darker(P.GREEN_BTN, 0.4), width=3)
    s.path("M17 33 L28 44 L48 21", fill=None, stroke=darker(P.GREEN_BTN, 0.45), width=11)
    s.path("M17 33 L28 44 L48 21", fill=None, stroke="#ffffff", width=6)
    s.gloss(22, 17, 9, 4, opacity=0.4)
    return s


def padlock(s, cx, cy, size, body="#f2b632"):
    """A padlock centred at (cx, cy), about `size` tall."""
    k = size / 60.0
    shackle = "#b9bcc4"
    s.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s" % (
        fmt(cx - 13 * k), fmt(cy - 2 * k), fmt(cx - 13 * k), fmt(cy - 14 * k),
        fmt(cx - 13 * k), fmt(cy - 28 * k), fmt(cx), fmt(cy - 28 * k),
        fmt(cx + 13 * k), fmt(cy - 28 * k), fmt(cx + 13 * k), fmt(cy - 14 * k),
        fmt(cx + 13 * k), fmt(cy - 2 * k)), fill=None, stroke=darker(shackle, 0.4),
        width=11 * k)
    s.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s" % (
        fmt(cx - 13 * k), fmt(cy - 2 * k), fmt(cx - 13 * k), fmt(cy - 14 * k),
        fmt(cx - 13 * k), fmt(cy - 28 * k), fmt(cx), fmt(cy - 28 * k),
        fmt(cx + 13 * k), fmt(cy - 28 * k), fmt(cx + 13 * k), fmt(cy - 14 * k),
        fmt(cx + 13 * k), fmt(cy - 2 * k)), fill=None, stroke=shackle, width=6 * k)
    s.rect(cx - 21 * k, cy - 6 * k, 42 * k, 34 * k, fill=body, r=8 * k,
           stroke=darker(body, 0.42), width=max(2.5, 3.5 * k))
    s.circle(cx, cy + 8 * k, 5 * k, fill=darker(body, 0.55), stroke="none", flat=True)
    s.rect(cx - 2.2 * k, cy + 9 * k, 4.4 * k, 10 * k, fill=darker(body, 0.55), r=2 * k,
           stroke="none", flat=True)
    s.gloss(cx - 12 * k, cy, 5 * k, 3 * k, opacity=0.5)


def lock():
    s = Svg(64, 64, SW)
    padlock(s, 32, 34, 58)
    return s


def plus_minus(plus):
    s = Svg(64, 64, SW)
    c = P.GREEN_BTN if plus else P.RED_BTN
    s.circle(32, 34, 27, fill=darker(c, 0.3), flat=True, width=3)
    s.circle(32, 31, 27, fill=c, width=3)
    s.line([(19, 31), (45, 31)], stroke="#ffffff", width=9)
    if plus:
        s.line([(32, 18), (32, 44)], stroke="#ffffff", width=9)
    s.gloss(22, 17, 9, 4, opacity=0.4)
    return s


def icon_settings():
    s = Svg(64, 64, SW)
    c = "#9aa3b5"
    teeth = 8
    p = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = 27 if (i % 4) in (1, 2) else 21
        p.append((32 + r * math.cos(a + 0.2), 32 + r * math.sin(a + 0.2)))
    s.poly(p, fill=c, stroke=darker(c, 0.45), width=3)
    s.circle(32, 32, 9, fill="#5a6272", stroke=darker(c, 0.45), width=3, flat=True)
    s.gloss(22, 19, 8, 4, opacity=0.45)
    return s


def icon_shop():
    # a little market stall with a striped awning
    s = Svg(64, 64, SW)
    s.rect(12, 28, 40, 28, fill=P.WOOD, r=3)
    s.rect(20, 38, 14, 18, fill=darker(P.WOOD, 0.35), r=2, flat=True, stroke="none")
    s.rect(37, 36, 10, 9, fill=P.SKY, r=2, stroke=darker(P.WOOD, 0.4), width=2)
    stripes = [P.RED, P.WHITE, P.RED, P.WHITE, P.RED]
    for i, col in enumerate(stripes):
        x0 = 6 + i * 10.4
        s.path("M%s 12 L%s 12 L%s 28 Q%s 35 %s 28 Z" % (
            fmt(x0 + 3), fmt(x0 + 13.4), fmt(x0 + 10.4), fmt(x0 + 5.2), fmt(x0)),
            fill=col, stroke="none", flat=True)
    s.path("M9 12 L55 12 L58 28 Q53 35 48 28 Q43 35 38 28 Q32 35 27 28 Q22 35 17 28 Q11 35 6 28"
           " Z", fill=None, stroke=darker(P.RED, 0.4), width=3)
    s.rect(12, 6, 40, 8, fill=P.WOOD_DARK, r=3)
    return s


def gift(s, cx, cy, w, h, box=P.RED, ribbon=P.SUN):
    """A wrapped gift box standing with its base centre at (cx, cy)."""
    lid_h = h * 0.28
    s.rect(cx - w * 0.45, cy - h + lid_h, w * 0.9, h - lid_h, fill=box, r=w * 0.06)
    s.rect(cx - w * 0.5, cy - h + lid_h * 0.35, w, lid_h, fill=lighter(box, 0.1), r=w * 0.06)
    s.rect(cx - w * 0.08, cy - h + lid_h * 0.35, w * 0.16, h - lid_h * 0.35, fill=ribbon,
           stroke=darker(ribbon, 0.35), width=max(1.5, w * 0.03), flat=True)
    # bow
    s.ellipse(cx - w * 0.17, cy - h + lid_h * 0.2, w * 0.17, h * 0.11, fill=ribbon,
              stroke=darker(ribbon, 0.35), width=max(1.5, w * 0.04))
    s.ellipse(cx + w * 0.17, cy - h + lid_h * 0.2, w * 0.17, h * 0.11, fill=ribbon,
              stroke=darker(ribbon, 0.35), width=max(1.5, w * 0.04))
    s.circle(cx, cy - h + lid_h * 0.25, w * 0.08, fill=darker(ribbon, 0.1),
             stroke=darker(ribbon, 0.35), width=max(1.5, w * 0.03))


def icon_rewards():
    s = Svg(64, 64, SW)
    gift(s, 32, 58, 48, 48)
    return s


def trophy(s, cx, cy, h, color=P.GOLD):
    k = h / 56.0
    edge = darker(color, 0.4)
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx - 15 * k), fmt(cy - 44 * k), fmt(cx - 28 * k),
                                    fmt(cy - 40 * k), fmt(cx - 14 * k), fmt(cy - 26 * k)),
           fill=None, stroke=edge, width=7 * k)
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx + 15 * k), fmt(cy - 44 * k), fmt(cx + 28 * k),
                                    fmt(cy - 40 * k), fmt(cx + 14 * k), fmt(cy - 26 * k)),
           fill=None, stroke=edge, width=7 * k)
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx - 15 * k), fmt(cy - 44 * k), fmt(cx - 28 * k),
                                    fmt(cy - 40 * k), fmt(cx - 14 * k), fmt(cy - 26 * k)),
           fill=None, stroke=color, width=3.5 * k)
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx + 15 * k), fmt(cy - 44 * k), fmt(cx + 28 * k),
                                    fmt(cy - 40 * k), fmt(cx + 14 * k), fmt(cy - 26 * k)),
           fill=None, stroke=color, width=3.5 * k)
    s.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(cx - 18 * k), fmt(cy - 50 * k), fmt(cx + 18 * k), fmt(cy - 50 * k),
        fmt(cx + 18 * k), fmt(cy - 22 * k), fmt(cx), fmt(cy - 20 * k),
        fmt(cx - 18 * k), fmt(cy - 22 * k), fmt(cx - 18 * k), fmt(cy - 50 * k)),
        fill=color, stroke=edge, width=3 * k)
    s.rect(cx - 4 * k, cy - 21 * k, 8 * k, 10 * k, fill=color, stroke=edge, width=2.5 * k)
    s.rect(cx - 14 * k, cy - 12 * k, 28 * k, 9 * k, fill=P.WOOD, r=2 * k, width=2.5 * k)
    s.gloss(cx - 9 * k, cy - 42 * k, 4 * k, 7 * k, opacity=0.5, rotate=0)


def icon_achievements():
    s = Svg(64, 64, SW)
    trophy(s, 32, 62, 58)
    return s


def icon_daily():
    s = Svg(64, 64, SW)
    s.rect(8, 12, 48, 46, fill=P.WHITE, r=7, stroke="#a0775a", width=3)
    s.path("M8 26 L8 19 Q8 12 15 12 L49 12 Q56 12 56 19 L56 26 Z", fill=P.RED)
    for x in (20, 44):
        s.rect(x - 3, 6, 6, 12, fill=P.GREY, r=3, width=2)
    for r in range(2):
        for c in range(3):
            s.rect(15 + c * 13, 32 + r * 11, 8, 7, fill="#e4d2b4", r=2, stroke="none", flat=True)
    s.path(round_star_path(41, 47, 9, 4), fill=P.SUN, stroke=darker(P.SUN, 0.4), width=2)
    return s


def slider(kind):
    if kind == "bg":
        return bar(None, 300, 26)
    if kind == "fill":
        return bar(P.GREEN_BTN, 300, 26)
    s = Svg(48, 48, SW)
    s.circle(24, 25, 19, fill=P.WHITE, stroke="#a0775a", width=3.5)
    s.circle(24, 25, 9, fill=P.GREEN_BTN, stroke=darker(P.GREEN_BTN, 0.3), width=2)
    s.gloss(16, 15, 6, 3, opacity=0.6)
    return s


def bubble():
    s = Svg(320, 180, SW)
    d = ("M34 6 L286 6 Q314 6 314 34 L314 114 Q314 142 286 142 L96 142 L50 174 L62 142 L34 142 "
         "Q6 142 6 114 L6 34 Q6 6 34 6 Z")
    s.path(d, fill=P.WHITE, stroke="#8a6a50", width=4, flat=True)
    s.rect(24, 14, 272, 10, fill="#ffffff", r=5, stroke="none", opacity=0.8, flat=True)
    return s


def clock():
    s = Svg(64, 64, SW)
    s.circle(32, 34, 26, fill=P.BLUE_BTN, stroke=darker(P.BLUE_BTN, 0.4), width=3)
    s.circle(32, 34, 20, fill=P.WHITE, stroke=darker(P.BLUE_BTN, 0.2), width=2, flat=True)
    for i in range(12):
        a = 2 * math.pi * i / 12
        r0 = 16 if i % 3 else 14
        s.line([(32 + r0 * math.cos(a), 34 + r0 * math.sin(a)),
                (32 + 18 * math.cos(a), 34 + 18 * math.sin(a))], stroke="#8a8f9c", width=2)
    s.line([(32, 34), (32, 21)], stroke=P.INK, width=3.5)
    s.line([(32, 34), (41, 38)], stroke=P.INK, width=3.5)
    s.circle(32, 34, 2.5, fill=P.RED, stroke="none", flat=True)
    s.rect(27, 4, 10, 6, fill=P.BLUE_BTN, r=2, width=2)
    s.gloss(22, 20, 7, 3, opacity=0.5)
    return s


def tile(selected):
    s = Svg(124, 124, SW)
    if selected:
        s.rect(3, 3, 118, 118, fill=P.SUN, r=20, stroke=darker(P.SUN, 0.4), width=4, flat=True)
        s.rect(11, 11, 102, 102, fill="#fff6da", r=14, stroke=darker(P.SUN, 0.2), width=2.5,
               flat=True)
    else:
        s.rect(3, 3, 118, 118, fill="#e9d3a6", r=20, stroke=P.UI_PANEL_EDGE, width=3.5,
               flat=True)
        s.rect(11, 11, 102, 102, fill="#fbf0d8", r=14, stroke=darker("#e9d3a6", 0.12),
               width=2, flat=True)
    s.rect(20, 16, 84, 8, fill="#ffffff", r=4, stroke="none", opacity=0.5, flat=True)
    return s


def dim():
    s = Svg(16, 16, SW)
    s.rect(0, 0, 16, 16, fill="#000000", stroke="none", flat=True)
    return s


# --- the title -------------------------------------------------------------------------------
# "Marrowdale" as a hand-made stroke alphabet: each letter is a list of polyline or path strokes
# in a 0..1 box (x right, y down, baseline at 1), drawn thick with a dark rim and a light face.
LETTERS = {
    "M": (0.95, ["M0.08 1 L0.1 0.08 L0.47 0.62 L0.85 0.08 L0.87 1"]),
    "a": (0.7, ["M0.58 0.5 Q0.55 0.38 0.33 0.4 Q0.06 0.45 0.07 0.72 Q0.1 1 0.34 0.98 "
                "Q0.55 0.96 0.58 0.7 L0.6 0.4 L0.6 1"]),
    "r": (0.52, ["M0.08 0.4 L0.08 1", "M0.08 0.62 Q0.18 0.38 0.46 0.42"]),
    "o": (0.68, ["M0.34 0.4 Q0.06 0.4 0.06 0.7 Q0.06 1 0.34 1 Q0.62 1 0.62 0.7 "
                 "Q0.62 0.4 0.34 0.4 Z"]),
    "w": (0.92, ["M0.05 0.42 L0.24 1 L0.46 0.52 L0.68 1 L0.87 0.42"]),
    "d": (0.7, ["M0.6 0.02 L0.6 1", "M0.6 0.56 Q0.5 0.4 0.33 0.4 Q0.06 0.42 0.06 0.7 "
                "Q0.06 1 0.33 0.99 Q0.52 0.98 0.6 0.82"]),
    "l": (0.3, ["M0.14 0.02 L0.14 1"]),
    "e": (0.66, ["M0.08 0.7 L0.58 0.68 Q0.58 0.4 0.34 0.4 Q0.06 0.4 0.06 0.7 Q0.06 1 0.34 1 "
                 "Q0.5 1 0.6 0.9"]),
}


def _scaled_path(d, x0, y0, size):
    """A 0..1 letter path moved to (x0, y0) and scaled to `size`."""
    out = []
    nums = []
    for tok in re.sub(r"([MLQZ])", r" \1 ", d).split():
        if tok in ("M", "L", "Q", "Z"):
            out.append(tok)
            continue
        nums.append(float(tok))
        if len(nums) == 2:
            out.append("%s %s" % (fmt(x0 + nums[0] * size), fmt(y0 + nums[1] * size)))
            nums = []
    return " ".join(out)


def word_strokes(word, x0, baseline, size, tracking=0.04):
    """The strokes of a word in our stroke alphabet, and the word's width."""
    strokes = []
    x = x0
    for ch in word:
        adv, parts = LETTERS[ch]
        for d in parts:
            strokes.append(_scaled_path(d, x, baseline - size, size))
        x += (adv + tracking) * size
    return strokes, x - x0


def logo():
    s = Svg(760, 330, SW)
    # emblem: a sun rising behind a green hill with a sprout, inside a wooden ribbon
    s.circle(380, 92, 70, fill=P.SUN, stroke=darker(P.SUN, 0.35), width=5)
    for i in range(12):
        a = math.pi + math.pi * i / 11
        s.line([(380 + 82 * math.cos(a), 92 + 82 * math.sin(a)),
                (380 + 98 * math.cos(a), 92 + 98 * math.sin(a))], stroke=darker(P.SUN, 0.1),
               width=7)
    s.path("M300 140 Q380 60 460 140 Z", fill=P.GRASS, stroke=darker(P.GRASS, 0.35), width=5)
    s.path("M380 112 Q378 86 382 70", fill=None, stroke=darker(P.LEAF, 0.35), width=6)
    s.path("M381 84 Q360 66 346 76 Q360 94 381 86 Z", fill=P.LEAF_LIGHT)
    s.path("M382 78 Q400 56 418 64 Q406 86 382 80 Z", fill=P.LEAF_LIGHT)
    # banner behind the letters
    s.path("M40 170 L110 160 L110 290 L40 300 L70 232 Z", fill=darker(P.UI_WOOD, 0.2), width=5)
    s.path("M720 170 L650 160 L650 290 L720 300 L690 232 Z", fill=darker(P.UI_WOOD, 0.2),
           width=5)
    s.path("M80 150 Q380 120 680 150 L680 280 Q380 250 80 280 Z", fill=P.UI_WOOD, width=5)
    s.path("M96 162 Q380 134 664 162 L664 170 Q380 144 96 172 Z", fill="#ffffff",
           stroke="none", opacity=0.25, flat=True)
    size = 92
    strokes, width = word_strokes("Marrowdale", 0, 0, size)
    x0 = 380 - width / 2 + 6
    strokes, _ = word_strokes("Marrowdale", x0, 258, size)
    for d in strokes:
        s.path(d, fill=None, stroke="#5a3418", width=27)
    for d in strokes:
        s.path(d, fill=None, stroke="#fffaf0", width=17)
    for d in strokes:
        s.path(d, fill=None, stroke=P.SUN, width=9, opacity=0.55)
    return s


def menu_bg():
    s = Svg(1280, 720, SW)
    # The logo carries its own sun; a second one in the sky would compete with it.
    scenery.landscape(s, 1280, 720, evening=False, sun=False)
    return s


def thank_bg():
    s = Svg(1280, 720, SW)
    scenery.landscape(s, 1280, 720, evening=True)
    # confetti and hearts of thanks in the sky
    import random
    rnd = random.Random(7)
    cols = [P.RED, P.SUN, P.BLUE_BTN, P.GREEN_BTN, P.PINK, P.PURPLE]
    for _ in range(60):
        x, y = rnd.uniform(20, 1260), rnd.uniform(20, 330)
        c = rnd.choice(cols)
        s.group(rotate=(rnd.uniform(0, 180), x, y))
        s.rect(x - 7, y - 3.5, 14, 7, fill=c, r=2, stroke=darker(c, 0.3), width=1.5, flat=True)
        s.end()
    for x, y, r in ((200, 140, 34), (1080, 170, 40), (640, 90, 28)):
        heart(s, x, y, r)
    return s


def heart(s, cx, cy, r, color=P.RED):
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx), fmt(cy + r * 0.9),
        fmt(cx - r * 1.4), fmt(cy), fmt(cx - r * 0.8), fmt(cy - r * 1.2), fmt(cx),
        fmt(cy - r * 0.45),
        fmt(cx + r * 0.8), fmt(cy - r * 1.2), fmt(cx + r * 1.4), fmt(cy), fmt(cx),
        fmt(cy + r * 0.9))
    s.path(d, fill=color, width=max(2.5, r * 0.1))
    s.gloss(cx - r * 0.45, cy - r * 0.35, r * 0.2, r * 0.12, opacity=0.55)


def loading_bar(fill):
    return bar(P.SUN if fill else None, 600, 40)


def build():
    out = {
        "ui/panel": panel(),
        "ui/panel_header": panel_header(),
        "ui/button_green": button(P.GREEN_BTN),
        "ui/button_red": button(P.RED_BTN),
        "ui/button_yellow": button(P.YELLOW_BTN),
        "ui/button_blue": button(P.BLUE_BTN),
        "ui/button_round": button_round(),
        "ui/button_close": button_close(),
        "ui/tab_on": tab(True),
        "ui/tab_off": tab(False),
        "ui/icon_coin": icon_coin(),
        "ui/icon_gem": icon_gem(),
        "ui/icon_diamond": icon_diamond(),
        "ui/icon_exp": icon_exp(),
        "ui/icon_level": icon_level(),
        "ui/bar_bg": bar(None),
        "ui/bar_fill": bar(P.GREEN_BTN),
        "ui/ready_mark": ready_mark(),
        "ui/lock": lock(),
        "ui/plus": plus_minus(True),
        "ui/minus": plus_minus(False),
        "ui/icon_settings": icon_settings(),
        "ui/icon_shop": icon_shop(),
        "ui/icon_rewards": icon_rewards(),
        "ui/icon_achievements": icon_achievements(),
        "ui/icon_daily": icon_daily(),
        "ui/slider_bg": slider("bg"),
        "ui/slider_fill": slider("fill"),
        "ui/slider_knob": slider("knob"),
        "ui/bubble": bubble(),
        "ui/clock": clock(),
        "ui/tile": tile(False),
        "ui/tile_selected": tile(True),
        "ui/dim": dim(),
        "ui/loading_bar_bg": loading_bar(False),
        "ui/loading_bar_fill": loading_bar(True),
        "ui/logo": logo(),
        "ui/menu_bg": menu_bg(),
        "ui/thank_bg": thank_bg(),
    }
    return out
