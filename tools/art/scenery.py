"""Landscape pieces shared by the menu pictures and the parallax background layers."""

import random

import palette as P
from svg import darker, lighter, fmt, scallop_path


def cloud(s, cx, cy, w, opacity=1.0):
    h = w * 0.42
    s.group(opacity=opacity)
    s.path(scallop_path(cx, cy, w * 0.42, h * 0.42, n=7, depth=0.16), fill="#ffffff",
           stroke="#c8e4f2", width=max(2.5, w * 0.02), flat=True)
    s.ellipse(cx + w * 0.05, cy + h * 0.25, w * 0.38, h * 0.16, fill="#e3f1f8", stroke="none",
              flat=True)
    s.end()


def round_tree(s, x, base, h, leaf=P.LEAF, seed=3):
    """A friendly round-crowned tree standing at (x, base), h tall."""
    trunk_w = h * 0.12
    s.shadow(x + h * 0.05, base, h * 0.32, h * 0.08)
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(x - trunk_w * 0.6), fmt(base), fmt(x - trunk_w * 0.4), fmt(base - h * 0.25),
        fmt(x - trunk_w * 0.35), fmt(base - h * 0.5), fmt(x + trunk_w * 0.35),
        fmt(base - h * 0.5), fmt(x + trunk_w * 0.4), fmt(base - h * 0.25),
        fmt(x + trunk_w * 0.6), fmt(base)), fill=P.BARK, width=max(2, h * 0.02))
    cy = base - h * 0.62
    s.path(scallop_path(x, cy, h * 0.3, h * 0.26, n=8, depth=0.1, rot=0.3), fill=leaf,
           width=max(2, h * 0.02))
    s.ellipse(x - h * 0.1, cy - h * 0.1, h * 0.13, h * 0.08, fill=lighter(leaf, 0.3),
              stroke="none", flat=True, opacity=0.7)


def pine(s, x, base, h, leaf="#4fa04a"):
    s.shadow(x, base, h * 0.2, h * 0.05)
    s.rect(x - h * 0.04, base - h * 0.2, h * 0.08, h * 0.2, fill=P.BARK, width=max(2, h * 0.02))
    for i, (w, y) in enumerate(((0.28, 0.2), (0.22, 0.45), (0.15, 0.68))):
        s.path("M%s %s L%s %s Q%s %s %s %s Z" % (
            fmt(x - h * w), fmt(base - h * y), fmt(x), fmt(base - h * (y + 0.38)),
            fmt(x + h * w * 0.6), fmt(base - h * (y + 0.1)), fmt(x + h * w), fmt(base - h * y)),
            fill=leaf if i % 2 == 0 else lighter(leaf, 0.08), width=max(2, h * 0.02))


def bush(s, cx, base, w, color=P.LEAF, seed=1, berries=None):
    h = w * 0.6
    s.shadow(cx, base, w * 0.5, w * 0.1)
    s.path(scallop_path(cx, base - h * 0.45, w * 0.42, h * 0.42, n=7, depth=0.12, rot=0.4),
           fill=color, width=max(2, w * 0.03))
    s.ellipse(cx - w * 0.15, base - h * 0.65, w * 0.14, h * 0.1, fill=lighter(color, 0.3),
              stroke="none", flat=True, opacity=0.7)
    if berries:
        rnd = random.Random(seed)
        for _ in range(5):
            s.circle(cx + rnd.uniform(-w * 0.3, w * 0.3), base - h * rnd.uniform(0.25, 0.7),
                     w * 0.045, fill=berries, width=1.5)


def barn(s, x, base, w):
    """A red barn, front view, base centre at (x, base)."""
    h = w * 0.8
    red = P.ROOF_RED
    s.shadow(x, base, w * 0.6, w * 0.08)
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        fmt(x - w / 2), fmt(base), fmt(x - w / 2), fmt(base - h * 0.55), fmt(x),
        fmt(base - h), fmt(x + w / 2), fmt(base - h * 0.55), fmt(x + w / 2), fmt(base)),
        fill=red, width=max(2.5, w * 0.02))
    s.path("M%s %s L%s %s L%s %s" % (
        fmt(x - w * 0.56), fmt(base - h * 0.5), fmt(x), fmt(base - h * 1.04),
        fmt(x + w * 0.56), fmt(base - h * 0.5)), fill=None, stroke=P.WHITE, width=w * 0.05)
    s.rect(x - w * 0.2, base - h * 0.42, w * 0.4, h * 0.42, fill=P.WHITE, width=2.5)
    s.rect(x - w * 0.17, base - h * 0.39, w * 0.34, h * 0.39, fill=darker(red, 0.05),
           stroke="none")
    s.line([(x - w * 0.17, base - h * 0.39), (x + w * 0.17, base)], stroke=P.WHITE,
           width=w * 0.025)
    s.line([(x + w * 0.17, base - h * 0.39), (x - w * 0.17, base)], stroke=P.WHITE,
           width=w * 0.025)
    s.rect(x - w * 0.08, base - h * 0.78, w * 0.16, h * 0.14, fill=P.SUN, width=2.5)


def fence_row(s, x0, x1, base, post_h, color=P.WOOD_LIGHT):
    step = post_h * 0.8
    s.rect(x0, base - post_h * 0.72, x1 - x0, post_h * 0.13, fill=color, width=2)
    s.rect(x0, base - post_h * 0.38, x1 - x0, post_h * 0.13, fill=color, width=2)
    x = x0
    while x <= x1:
        s.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
            fmt(x - post_h * 0.09), fmt(base), fmt(x - post_h * 0.09), fmt(base - post_h * 0.85),
            fmt(x), fmt(base - post_h), fmt(x + post_h * 0.09), fmt(base - post_h * 0.85),
            fmt(x + post_h * 0.09), fmt(base)), fill=color, width=2)
        x += step


def hills(s, w, top, bottom, color, seed, bumps=4, amp=40):
    rnd = random.Random(seed)
    d = "M0 %s" % fmt(bottom)
    d += " L0 %s" % fmt(top + rnd.uniform(0, amp))
    seg = w / bumps
    for i in range(bumps):
        x1 = seg * (i + 0.5)
        x2 = seg * (i + 1)
        d += " Q%s %s %s %s" % (fmt(x1), fmt(top - amp * rnd.uniform(0.6, 1.2)), fmt(x2),
                                fmt(top + rnd.uniform(0, amp * 0.5)))
    d += " L%s %s Z" % (fmt(w), fmt(bottom))
    s.path(d, fill=s.shaded(color, vertical=True), stroke=darker(color), width=3)


def field(s, cx, cy, w, h, rows=6, crop=P.LEAF):
    """A ploughed field seen from slightly above: a soil parallelogram with crop rows."""
    dx = w * 0.18
    s.poly([(cx - w / 2 + dx, cy - h / 2), (cx + w / 2 + dx, cy - h / 2), (cx + w / 2 - dx,
            cy + h / 2), (cx - w / 2 - dx, cy + h / 2)], fill=P.SOIL, width=3)
    for i in range(rows):
        t = (i + 0.5) / rows
        y = cy - h / 2 + h * t
        off = dx - 2 * dx * t
        x0 = cx - w / 2 + off + 10
        x1 = cx + w / 2 + off - 10
        s.line([(x0, y), (x1, y)], stroke=darker(P.SOIL, 0.2), width=4)
        n = int((x1 - x0) / 22)
        for k in range(n):
            x = x0 + 11 + k * 22
            s.ellipse(x, y - 5, 7, 6, fill=crop, width=1.8)


def landscape(s, w, h, evening=False, sun=True):
    if evening:
        sky = s.gradient([(0, "#f7a86b"), (0.55, "#fcd592"), (1, "#fff0c8")])
    else:
        sky = s.gradient([(0, "#6ec6f0"), (0.6, "#a9def6"), (1, "#e4f6fb")])
    s.rect(0, 0, w, h, fill=sky, stroke="none")
    sun_y = h * 0.36 if evening else h * 0.17
    if sun:
        s.circle(w * 0.78, sun_y, 62, fill=P.SUN, stroke=darker(P.SUN, 0.15), width=4, flat=True)
        s.circle(w * 0.78, sun_y, 84, fill=P.SUN, stroke="none", opacity=0.25, flat=True)
    for cx, cy, cw in ((w * 0.18, h * 0.14, 220), (w * 0.5, h * 0.09, 160),
                       (w * 0.92, h * 0.3, 180)):
        cloud(s, cx, cy, cw)
    hills(s, w, h * 0.46, h, "#8ccf6a", seed=2, bumps=3, amp=60)
    hills(s, w, h * 0.56, h, "#76bd52", seed=5, bumps=4, amp=40)
    for x in (w * 0.06, w * 0.12, w * 0.9, w * 0.96):
        pine(s, x, h * 0.62, 120)
    s.path("M0 %s Q%s %s %s %s L%s %s L0 %s Z" % (
        fmt(h * 0.68), fmt(w * 0.5), fmt(h * 0.6), fmt(w), fmt(h * 0.68), fmt(w), fmt(h),
        fmt(h)), fill="#86c655", stroke=darker("#86c655", 0.2), width=3)
    barn(s, w * 0.24, h * 0.67, 210)
    round_tree(s, w * 0.38, h * 0.67, 170)
    round_tree(s, w * 0.08, h * 0.76, 150, leaf="#64b842")
    field(s, w * 0.63, h * 0.78, 520, 150, rows=5)
    fence_row(s, -10, w + 10, h * 0.97, 60)
    bush(s, w * 0.92, h * 0.93, 150, berries=P.RED)
    bush(s, w * 0.05, h * 0.98, 130)
