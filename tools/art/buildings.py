"""Factories (buildings/<key>), the well (buildings/well) and the pens (pens/<key>).

Factories stand on a 3 x 3 cell footprint (a 300 x 150 diamond). Each has its own colours and
one big feature that says what it makes (a windmill, a milk bottle, a grill, ...) plus a round
shop sign showing one of its goods, so it can be told apart on a crowded farm."""

import math

import iso
import items
import palette as P
from svg import Svg, darker, lighter, fmt

FW, FH = 340, 640        # factory picture; footprint centre at its centre
FCX, FCY = FW / 2, FH / 2


def item_badge(s, x, y, r, item_key):
    """A round sign with an item picture on it."""
    s.circle(x, y, r + 4, fill=P.WOOD, width=3.5)
    s.circle(x, y, r - 1, fill=P.CREAM, stroke=darker(P.WOOD, 0.2), width=2, flat=True)
    k = (r * 1.7) / 100.0
    s.group(translate=(x - 50 * k, y - 50 * k), scale=k)
    items.ITEMS[item_key](s)
    s.end()


def smoke(s, x, y, k=1.0):
    for i, (dx, dy, r) in enumerate(((0, 0, 10), (8, -18, 13), (2, -40, 16))):
        s.circle(x + dx * k, y + dy * k, r * k, fill="#f0f0f4", stroke="#c8ccd8", width=2.5,
                 opacity=0.9 - i * 0.15)


def factory(walls, roof, badge, feature=None, wall_h=120, roof_h=80, ridge="lb", ground=None,
            trim=None):
    s = Svg(FW, FH, 3.5)
    c = iso.corners(FCX, FCY, 300)
    s.poly(iso.ground_diamond(c, 0.04), fill=ground or "#c9b38a", width=3, flat=True)
    s.shadow(FCX + 14, FCY + 8, 150, 62, opacity=0.18)
    if feature and feature.__name__.startswith("behind"):
        feature(s, c)
    iso.box(s, c, wall_h, walls, darker(walls, 0.13))
    if trim:
        for k in "LBR":
            s.line([c[k], iso.up(c[k], wall_h)], stroke=trim, width=7)
    iso.door(s, c, "left", 0.5, w=0.2, hgt=70)
    iso.window(s, c, "left", 0.18, 58, w=0.14, hgt=32)
    iso.window(s, c, "left", 0.82, 58, w=0.14, hgt=32)
    iso.window(s, c, "right", 0.3, 58, w=0.14, hgt=32)
    iso.window(s, c, "right", 0.7, 58, w=0.14, hgt=32)
    rf, rb = iso.gable_roof(s, c, wall_h, roof_h, roof, gable_wall=walls, ridge_axis=ridge)
    if feature and not feature.__name__.startswith("behind"):
        feature(s, c, rf, rb)
    # the shop sign hangs on the left wall above the door
    bp = iso.up(iso.lerp(c["L"], c["B"], 0.5), wall_h - 14)
    item_badge(s, bp[0], bp[1] - 10, 27, badge)
    return s


# --- features --------------------------------------------------------------------------------


def behind_silo(s, c):
    x, y = c["T"][0] + 70, c["T"][1] + 40
    s.rect(x - 30, y - 190, 60, 190, fill="#e8c070", r=6)
    for yy in range(int(y - 170), int(y), 28):
        s.line([(x - 30, yy), (x + 30, yy)], stroke=darker("#e8c070", 0.25), width=2.5)
    s.path("M%s %s Q%s %s %s %s Z" % (fmt(x - 34), fmt(y - 188), fmt(x), fmt(y - 244),
                                      fmt(x + 34), fmt(y - 188)), fill=P.ROOF_RED)


def chimney_smoke(s, c, rf, rb):
    p = iso.lerp(rb, rf, 0.25)
    s.rect(p[0] - 13, p[1] - 40, 26, 50, fill="#b8604a", r=2)
    s.rect(p[0] - 16, p[1] - 46, 32, 10, fill="#98503e", r=2)
    smoke(s, p[0] + 2, p[1] - 60)


def windmill(s, c, rf, rb):
    hub = iso.up(iso.lerp(rf, rb, 0.0), 10)
    hx, hy = hub[0] - 10, hub[1] + 20
    for i in range(4):
        a = math.radians(20 + i * 90)
        tip = (hx + 130 * math.cos(a), hy + 130 * math.sin(a))
        perp = (-math.sin(a), math.cos(a))
        base1 = (hx + 26 * math.cos(a), hy + 26 * math.sin(a))
        sail = [base1, tip, (tip[0] + perp[0] * 30, tip[1] + perp[1] * 30),
                (base1[0] + perp[0] * 22, base1[1] + perp[1] * 22)]
        s.line([(hx, hy), tip], stroke=P.WOOD_DARK, width=7)
        s.poly(sail, fill=P.CREAM, stroke=darker(P.WOOD, 0.2), width=3)
        for t in (0.4, 0.7):
            a1 = (base1[0] + (tip[0] - base1[0]) * t, base1[1] + (tip[1] - base1[1]) * t)
            s.line([a1, (a1[0] + perp[0] * 26, a1[1] + perp[1] * 26)], stroke="#c8b090",
                   width=2.5)
    s.circle(hx, hy, 13, fill=P.WOOD_DARK, width=3)


def milk_bottle_top(s, c, rf, rb):
    p = iso.lerp(rf, rb, 0.5)
    s.group(translate=(p[0] - 38, p[1] - 72), scale=0.76)
    items.milk(s)
    s.end()


def juice_top(s, c, rf, rb):
    p = iso.lerp(rf, rb, 0.5)
    s.group(translate=(p[0] - 38, p[1] - 72), scale=0.76)
    items.orange_juice(s)
    s.end()


def grill_front(s, c, rf, rb):
    chimney_smoke(s, c, rf, rb)
    p = iso.lerp(c["B"], c["R"], 0.55)
    x, y = p[0] + 10, p[1] + 18
    s.shadow(x, y + 4, 30, 8)
    for dx in (-18, 18):
        s.line([(x + dx, y), (x + dx * 0.7, y - 30)], stroke="#5a5a66", width=5)
    s.path("M%s %s Q%s %s %s %s Z" % (fmt(x - 30), fmt(y - 34), fmt(x), fmt(y - 4),
                                      fmt(x + 30), fmt(y - 34)), fill="#4a4a58", width=3)
    s.rect(x - 30, y - 38, 60, 6, fill="#8a8f9c", r=2, width=2)
    for dx in (-12, 4):
        s.rect(x + dx, y - 44, 12, 7, fill="#b8582e", r=3, width=2)
    smoke(s, x, y - 58, 0.6)


def awning(s, c, rf, rb):
    a, b = iso.up(c["L"], 96), iso.up(c["B"], 96)
    stripes = 6
    for i in range(stripes):
        p = iso.lerp(a, b, i / stripes)
        q = iso.lerp(a, b, (i + 1) / stripes)
        col = P.PINK if i % 2 == 0 else P.WHITE
        s.poly([p, q, (q[0] - 10, q[1] + 26), (p[0] - 10, p[1] + 26)], fill=col,
               stroke=darker(P.PINK, 0.35), width=2.5, flat=True)


def crates(s, c, rf, rb):
    p = iso.lerp(c["B"], c["R"], 0.5)
    for dx, dy in ((8, 26), (40, 14), (22, 2)):
        cc = iso.corners(p[0] + dx, p[1] + dy, 34)
        iso.box(s, cc, 24, P.WOOD_LIGHT, P.WOOD, top=lighter(P.WOOD_LIGHT, 0.2), width=2.5)


# --- factories -------------------------------------------------------------------------------

FACTORIES = {
    "feed_mill": dict(walls="#d9a55a", roof="#7a8a4a", badge="chicken_feed",
                      feature=behind_silo, trim=P.WHITE),
    "bakehouse": dict(walls="#e8b894", roof="#b8503a", badge="bread", feature=chimney_smoke,
                      trim="#b87a5a"),
    "mill": dict(walls="#f2e2c0", roof="#8a6a50", badge="sugar", feature=windmill,
                 ridge="br", wall_h=150, roof_h=70),
    "dairy_house": dict(walls="#f8f4ea", roof="#4f90d9", badge="cheese",
                        feature=milk_bottle_top, trim="#8cc8ee"),
    "cooking_house": dict(walls="#f8d870", roof="#e8803a", badge="fried_rice",
                          feature=chimney_smoke),
    "tailor_house": dict(walls="#e8c8e8", roof="#9b6bd1", badge="sweater", feature=awning,
                         ridge="br", roof_h=100),
    "beverage_house": dict(walls="#c8ecf4", roof="#3fb0a0", badge="orange_juice",
                           feature=juice_top, trim=P.WHITE),
    "bbq_house": dict(walls="#c8745a", roof="#5a4040", badge="skewers", feature=grill_front,
                      trim="#5a3a2a", ridge="br"),
    "craft_house": dict(walls="#b8d890", roof="#a8703a", badge="straw_hat", feature=crates,
                        trim=P.WOOD_DARK, wall_h=100, roof_h=60),
}


def well():
    s = Svg(170, 220, 3.5)
    cx, cy = 85, 160
    s.shadow(cx, cy + 8, 70, 24)
    stone = P.STONE
    s.ellipse(cx, cy - 30, 58, 26, fill=darker(stone, 0.1), width=3.5)
    s.path("M%s %s L%s %s A58 26 0 0 0 %s %s L%s %s A58 26 0 0 1 %s %s Z" % (
        fmt(cx - 58), fmt(cy - 30), fmt(cx - 58), fmt(cy), fmt(cx + 58), fmt(cy), fmt(cx + 58),
        fmt(cy - 30), fmt(cx - 58), fmt(cy - 30)), fill=stone, width=3.5)
    for row, y in enumerate((cy - 18, cy - 4)):
        for i in range(5):
            x = cx - 46 + i * 23 + (11 if row else 0)
            s.rect(x - 9, y - 5, 18, 10, fill=lighter(stone, 0.15), r=3,
                   stroke=darker(stone, 0.25), width=1.8, flat=True)
    s.ellipse(cx, cy - 30, 46, 18, fill="#3a6a9a", stroke=darker(stone, 0.3), width=3,
              flat=True)
    s.ellipse(cx - 8, cy - 33, 18, 6, fill="#6ab0e0", stroke="none", opacity=0.6, flat=True)
    for x in (cx - 50, cx + 50):
        s.rect(x - 6, cy - 120, 12, 96, fill=P.WOOD, r=3)
    s.line([(cx - 50, cy - 92), (cx + 50, cy - 92)], stroke=P.WOOD_DARK, width=7)
    s.line([(cx, cy - 92), (cx, cy - 62)], stroke="#8a7a6a", width=2.5)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(cx - 13), fmt(cy - 64), fmt(cx + 13),
                                              fmt(cy - 64), fmt(cx + 10), fmt(cy - 44),
                                              fmt(cx - 10), fmt(cy - 44)), fill=P.WOOD, width=3)
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        fmt(cx - 72), fmt(cy - 110), fmt(cx), fmt(cy - 160), fmt(cx + 72), fmt(cy - 110),
        fmt(cx + 60), fmt(cy - 104), fmt(cx - 60), fmt(cy - 104)), fill=P.ROOF_RED, width=3.5)
    return s


# --- pens ------------------------------------------------------------------------------------

PW, PH = 340, 280
PCX, PCY = PW / 2, PH / 2 + 20


def fence_side(s, a, b, posts, color, h=36):
    for hgt in (h * 0.8, h * 0.42):
        s.line([iso.up(a, hgt), iso.up(b, hgt)], stroke=darker(color, 0.35), width=9)
        s.line([iso.up(a, hgt), iso.up(b, hgt)], stroke=color, width=5)
    for i in range(posts + 1):
        p = iso.lerp(a, b, i / posts)
        s.rect(p[0] - 4.5, p[1] - h, 9, h + 2, fill=darker(color, 0.05), r=3, width=2.5)


def trough(s, x, y, w, food):
    cc = iso.corners(x, y, w, w * 0.3)
    iso.box(s, cc, 16, P.WOOD, P.WOOD_DARK, top=None, width=2.5)
    top = [iso.up(cc[k], 16) for k in "TRBL"]
    s.poly(top, fill=P.WOOD_DARK, width=2.5, flat=True)
    inner = iso.ground_diamond({k: iso.up(cc[k], 14) for k in "TRBL"}, -0.25)
    s.poly(inner, fill=food, width=1.5, flat=True)


def shelter(s, x, y, w, walls, roof, kind):
    cc = iso.corners(x, y, w, w * 0.7)
    h = w * 0.42
    iso.box(s, cc, h, walls, darker(walls, 0.13))
    if kind == "coop":
        hole = iso.face_quad(cc, "left", 0.38, 0.62, 6, h * 0.55)
        s.poly(hole, fill="#4a3022", width=2.5, flat=True)
        ramp_top = iso.lerp(hole[0], hole[1], 0.5)
        s.line([ramp_top, (ramp_top[0] - 10, ramp_top[1] + 26)], stroke=P.WOOD_DARK, width=8)
    else:
        iso.door(s, cc, "left", 0.5, w=0.3, hgt=h * 0.7, color=darker(walls, 0.3))
    iso.gable_roof(s, cc, h, w * 0.28, roof, gable_wall=walls, ridge_axis="lb", eave=5)


PENS = {
    # key: (ground, fence colour, shelter walls, shelter roof, shelter kind, trough food)
    "chicken_coop": ("#d8c088", P.WOOD_LIGHT, "#f0d8a0", P.ROOF_RED, "coop", "#f2d27a"),
    "brown_henhouse": ("#d0b078", P.WOOD, "#c89060", "#7a5a48", "coop", "#e8c070"),
    "pigsty": ("#a87a50", P.WOOD, "#e8a8a0", "#a85a48", "barn", "#c8a060"),
    "cowhouse": ("#a8cc70", P.WHITE, "#e86a5a", "#f4f0ea", "barn", "#c8d870"),
    "cow_brown_barn": ("#a8c470", P.WOOD_DARK, "#b86a3a", "#6a5040", "barn", "#c8d870"),
    "sheephouse": ("#b0d47a", "#e8e0d0", "#a8c8e8", "#5a7ab8", "barn", "#d8e090"),
    "goat_barn": ("#c0c880", "#b89a70", "#d8c8a0", "#7a8a4a", "barn", "#d8d080"),
}


def pen(key):
    ground, fence, walls, roof, kind, food = PENS[key]
    s = Svg(PW, PH, 3.5)
    c = iso.corners(PCX, PCY, 300)
    s.shadow(PCX, PCY + 6, 152, 64, opacity=0.15)
    s.poly(iso.ground_diamond(c), fill=ground, width=3)
    if key == "pigsty":
        s.ellipse(PCX + 30, PCY + 14, 46, 18, fill="#7a5230", stroke="#6a4428", width=2.5,
                  flat=True)
    else:
        for x, y in ((PCX - 60, PCY + 10), (PCX + 40, PCY + 30), (PCX + 70, PCY - 6)):
            s.path("M%s %s l-4 -9 M%s %s l0 -11 M%s %s l4 -9" % (
                fmt(x - 3), fmt(y), fmt(x), fmt(y), fmt(x + 3), fmt(y)), fill=None,
                stroke=darker(ground, 0.2), width=2.5)
    # back fences first, then the shelter at the back corner, then the front fences
    fence_side(s, c["L"], c["T"], 5, fence)
    fence_side(s, c["T"], c["R"], 5, fence)
    shelter(s, c["T"][0], c["T"][1] + 44, 96, walls, roof, kind)
    trough(s, PCX - 40, PCY + 46, 90, food)
    fence_side(s, c["L"], c["B"], 5, fence)
    fence_side(s, c["B"], c["R"], 5, fence)
    return s


def build():
    out = {"buildings/" + k: factory(**v) for k, v in FACTORIES.items()}
    out["buildings/well"] = well()
    for key in PENS:
        out["pens/" + key] = pen(key)
    return out
