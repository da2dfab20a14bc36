"""Small animal faces used as emblems (feed bags, customers' pets) where a whole animal is too
much detail."""

import palette as P
from svg import darker, fmt, scallop_path

# kind -> (face colour, muzzle colour, ear colour, extra)
KINDS = {
    "chicken": ("#fffaf0", P.SUN, None, "comb"),
    "broiler": ("#c7834a", P.SUN, None, "comb"),
    "pig": ("#f6a8b8", "#f08aa0", "#f08aa0", "snout"),
    "cow": ("#fffaf0", "#f5b8c0", "#fffaf0", "spots"),
    "brown_cattle": ("#a8653a", "#f0c0a0", "#a8653a", "horns"),
    "sheep": ("#4a3a3a", "#5a4848", "#4a3a3a", "wool"),
    "goat": ("#ece6dc", "#d8cfc0", "#ece6dc", "goat"),
}


def eyes(s, cx, cy, gap, r):
    for dx in (-gap, gap):
        s.circle(cx + dx, cy, r, fill=P.INK, stroke="none", flat=True)
        s.circle(cx + dx - r * 0.3, cy - r * 0.35, r * 0.35, fill="#ffffff", stroke="none",
                 flat=True)


def face(s, kind, cx, cy, r):
    col, muzzle, ear, extra = KINDS[kind]
    w = max(2, r * 0.1)
    if extra == "wool":
        s.path(scallop_path(cx, cy - r * 0.15, r * 0.95, r * 0.8, n=9, depth=0.12), fill=P.WHITE,
               width=w)
    if extra in ("horns", "goat"):
        hc = "#e8dcc0" if extra == "horns" else "#b8a890"
        for sgn in (-1, 1):
            s.path("M%s %s Q%s %s %s %s" % (fmt(cx + sgn * r * 0.35), fmt(cy - r * 0.65),
                                            fmt(cx + sgn * r * 0.7), fmt(cy - r * 1.2),
                                            fmt(cx + sgn * r * (0.95 if extra == "horns" else 0.5)),
                                            fmt(cy - r * 1.1)),
                   fill=None, stroke=darker(hc, 0.3), width=r * 0.28)
            s.path("M%s %s Q%s %s %s %s" % (fmt(cx + sgn * r * 0.35), fmt(cy - r * 0.65),
                                            fmt(cx + sgn * r * 0.7), fmt(cy - r * 1.2),
                                            fmt(cx + sgn * r * (0.95 if extra == "horns" else 0.5)),
                                            fmt(cy - r * 1.1)),
                   fill=None, stroke=hc, width=r * 0.16)
    if ear:
        for sgn in (-1, 1):
            s.ellipse(cx + sgn * r * 0.85, cy - r * 0.35, r * 0.32, r * 0.18, fill=ear, width=w)
    if extra == "comb":
        for i, dx in enumerate((-0.28, 0, 0.28)):
            s.circle(cx + dx * r, cy - r * 0.8 - (0.08 if i == 1 else 0) * r, r * 0.22,
                     fill=P.RED, width=w)
    s.ellipse(cx, cy, r * 0.75, r * 0.8, fill=col, width=w)
    if extra == "spots":
        s.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.2, fill="#4a3a3a", stroke="none",
                  flat=True)
    if extra == "wool":
        s.path(scallop_path(cx, cy - r * 0.65, r * 0.5, r * 0.22, n=6, depth=0.15), fill=P.WHITE,
               width=w)
    eyes(s, cx, cy - r * 0.15, r * 0.3, r * 0.13)
    if extra == "comb":
        s.poly([(cx - r * 0.18, cy + r * 0.15), (cx + r * 0.18, cy + r * 0.15),
                (cx, cy + r * 0.5)], fill=muzzle, width=w)
        s.ellipse(cx, cy + r * 0.6, r * 0.1, r * 0.15, fill=P.RED, width=w * 0.6)
    elif extra == "goat":
        s.ellipse(cx, cy + r * 0.35, r * 0.35, r * 0.25, fill=muzzle, width=w)
        s.path("M%s %s Q%s %s %s %s" % (fmt(cx - r * 0.15), fmt(cy + r * 0.7), fmt(cx),
                                        fmt(cy + r * 1.15), fmt(cx + r * 0.15),
                                        fmt(cy + r * 0.7)), fill="#d8cfc0", width=w)
    else:
        s.ellipse(cx, cy + r * 0.38, r * 0.45, r * 0.3, fill=muzzle, width=w)
        for dx in (-0.16, 0.16):
            s.ellipse(cx + dx * r, cy + r * 0.38, r * 0.06, r * 0.09, fill=darker(muzzle, 0.45),
                      stroke="none", flat=True)
