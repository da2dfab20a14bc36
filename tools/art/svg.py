"""Tiny SVG writer for the art generator.

Writes only what SDL2_image's nanosvg reads: plain shapes, groups with transforms, solid fills,
strokes, opacity and linear/radial gradients defined in <defs>. Every filled shape gets a soft
outline in a darker shade of its own fill, and `shaded` fills use a top-left-lit gradient, so the
whole set keeps one look without each picture repeating it.
"""

import math
import os


def _clamp(v):
    return max(0, min(255, int(round(v))))


def rgb(color):
    c = color.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % (_clamp(r), _clamp(g), _clamp(b))


def darker(color, amount=0.32):
    """The same hue, darker and a little more saturated: our outline colour."""
    r, g, b = rgb(color)
    k = 1.0 - amount
    return hexc(r * k * 0.95, g * k * 0.92, b * k * 0.9 + 6)


def lighter(color, amount=0.3):
    r, g, b = rgb(color)
    return hexc(r + (255 - r) * amount, g + (255 - g) * amount, b + (255 - b) * amount * 0.8)


def fmt(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def pct(v):
    """Box-relative gradient coordinates: nanosvg reads them only as percentages."""
    return fmt(float(v) * 100) + "%"


def pts(points):
    return " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in points)


class Svg:
    """One picture. Coordinates are in the picture's own units; `outline` is the default stroke
    width of filled shapes (about 3.5 at 100 units per world unit)."""

    def __init__(self, width, height, outline=3.5):
        self.width = int(math.ceil(width))
        self.height = int(math.ceil(height))
        self.outline = outline
        self.defs = []
        self.body = []
        self._grads = {}
        self._stack = []

    # --- structure -----------------------------------------------------------------------
    def group(self, translate=None, scale=None, rotate=None, opacity=None):
        t = []
        if translate:
            t.append("translate(%s %s)" % (fmt(float(translate[0])), fmt(float(translate[1]))))
        if rotate is not None:
            if isinstance(rotate, tuple):
                t.append("rotate(%s %s %s)" % tuple(fmt(float(v)) for v in rotate))
            else:
                t.append("rotate(%s)" % fmt(float(rotate)))
        if scale is not None:
            if isinstance(scale, tuple):
                t.append("scale(%s %s)" % (fmt(float(scale[0])), fmt(float(scale[1]))))
            else:
                t.append("scale(%s)" % fmt(float(scale)))
        attrs = ""
        if t:
            attrs += ' transform="%s"' % " ".join(t)
        if opacity is not None:
            attrs += ' opacity="%s"' % fmt(float(opacity))
        self.body.append("<g%s>" % attrs)
        self._stack.append(1)
        return self

    def end(self):
        assert self._stack, "end() without group()"
        self._stack.pop()
        self.body.append("</g>")
        return self

    # --- paints --------------------------------------------------------------------------
    def shaded(self, color, light=0.32, shade=0.14, vertical=False):
        """A gradient lit from the top left: lighter there, the base colour, darker lower right."""
        key = ("lin", color, light, shade, vertical)
        if key not in self._grads:
            gid = "g%d" % len(self._grads)
            self._grads[key] = gid
            x2, y2 = ("0%", "100%") if vertical else ("75%", "100%")
            self.defs.append(
                '<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient>'
                % (gid, x2, y2, lighter(color, light), color, darker(color, shade)))
        return "url(#%s)" % self._grads[key]

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient with explicit stops [(offset, colour[, opacity])] in box units."""
        key = ("custom", tuple(stops), x1, y1, x2, y2)
        if key not in self._grads:
            gid = "g%d" % len(self._grads)
            self._grads[key] = gid
            s = "".join(
                '<stop offset="%s" stop-color="%s"%s/>' % (
                    fmt(float(st[0])), st[1],
                    (' stop-opacity="%s"' % fmt(float(st[2]))) if len(st) > 2 else "")
                for st in stops)
            self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                             '</linearGradient>' % (gid, pct(x1), pct(y1), pct(x2), pct(y2), s))
        return "url(#%s)" % self._grads[key]

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        key = ("radial", tuple(stops), cx, cy, r)
        if key not in self._grads:
            gid = "g%d" % len(self._grads)
            self._grads[key] = gid
            s = "".join(
                '<stop offset="%s" stop-color="%s"%s/>' % (
                    fmt(float(st[0])), st[1],
                    (' stop-opacity="%s"' % fmt(float(st[2]))) if len(st) > 2 else "")
                for st in stops)
            self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s'
                             '</radialGradient>' % (gid, pct(cx), pct(cy), pct(r), pct(cx),
                                                    pct(cy), s))
        return "url(#%s)" % self._grads[key]

    # --- shapes --------------------------------------------------------------------------
    def _paint(self, fill, stroke, width, opacity, flat):
        """fill: a colour, a url(...) paint or None. A colour fill is shaded unless flat."""
        a = []
        base = None
        if fill is None:
            a.append('fill="none"')
        elif fill.startswith("url("):
            a.append('fill="%s"' % fill)
        else:
            base = fill
            a.append('fill="%s"' % (fill if flat else self.shaded(fill)))
        if stroke is None and base is not None and width != 0:
            stroke = darker(base)
        if stroke and stroke != "none":
            w = self.outline if width is None else width
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                     % (stroke, fmt(float(w))))
        if opacity is not None:
            a.append('opacity="%s"' % fmt(float(opacity)))
        return " ".join(a)

    def path(self, d, fill=None, stroke=None, width=None, opacity=None, flat=False):
        self.body.append('<path d="%s" %s/>' % (d, self._paint(fill, stroke, width, opacity,
                                                                 flat)))
        return self

    def poly(self, points, fill=None, stroke=None, width=None, opacity=None, flat=False):
        self.body.append('<polygon points="%s" %s/>' % (pts(points), self._paint(
            fill, stroke, width, opacity, flat)))
        return self

    def line(self, points, stroke, width=None, opacity=None):
        self.body.append('<polyline points="%s" %s/>' % (pts(points), self._paint(
            None, stroke, width, opacity, True)))
        return self

    def rect(self, x, y, w, h, fill=None, r=0, stroke=None, width=None, opacity=None, flat=False):
        rr = (' rx="%s" ry="%s"' % (fmt(float(r)), fmt(float(r)))) if r else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            fmt(float(x)), fmt(float(y)), fmt(float(w)), fmt(float(h)), rr,
            self._paint(fill, stroke, width, opacity, flat)))
        return self

    def circle(self, cx, cy, r, fill=None, stroke=None, width=None, opacity=None, flat=False):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            fmt(float(cx)), fmt(float(cy)), fmt(float(r)),
            self._paint(fill, stroke, width, opacity, flat)))
        return self

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, width=None, opacity=None,
                flat=False):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            fmt(float(cx)), fmt(float(cy)), fmt(float(rx)), fmt(float(ry)),
            self._paint(fill, stroke, width, opacity, flat)))
        return self

    # --- common touches ------------------------------------------------------------------
    def shadow(self, cx, cy, rx, ry, opacity=0.22):
        """Ground shadow: a flat, semi-transparent ellipse (no blur in nanosvg)."""
        self.ellipse(cx, cy, rx, ry, fill="#1e3a10", stroke="none", opacity=opacity, flat=True)
        return self

    def gloss(self, cx, cy, rx, ry, opacity=0.45, rotate=-30):
        """The small top-left highlight that says 'lit from the top left'."""
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s" '
                         'transform="rotate(%s %s %s)"/>' % (
                             fmt(float(cx)), fmt(float(cy)), fmt(float(rx)), fmt(float(ry)),
                             fmt(float(opacity)), fmt(float(rotate)), fmt(float(cx)),
                             fmt(float(cy))))
        return self

    # --- output --------------------------------------------------------------------------
    def text(self):
        while self._stack:
            self.end()
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" '
                'viewBox="0 0 %d %d">' % (self.width, self.height, self.width, self.height))
        parts = [head]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        parts.extend(self.body)
        parts.append("</svg>\n")
        return "\n".join(parts)

    def save(self, root, sprite_id):
        path = os.path.join(root, sprite_id + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="ascii") as f:
            f.write(self.text())
        return path


# --- geometry helpers ------------------------------------------------------------------------
def diamond(cx, cy, w, h):
    return [(cx, cy - h / 2), (cx + w / 2, cy), (cx, cy + h / 2), (cx - w / 2, cy)]


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def round_star_path(cx, cy, r_out, r_in, n=5, rot=-90):
    """A star with softened points, as quadratic curves through the inner corners."""
    p = star_points(cx, cy, r_out, r_in, n, rot)
    d = []
    m = len(p)
    for i in range(m):
        a = p[i]
        b = p[(i + 1) % m]
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        if i == 0:
            d.append("M%s %s" % (fmt(mid[0]), fmt(mid[1])))
        else:
            d.append("Q%s %s %s %s" % (fmt(a[0]), fmt(a[1]), fmt(mid[0]), fmt(mid[1])))
    a = p[0]
    b = p[1]
    mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    d.append("Q%s %s %s %s Z" % (fmt(a[0]), fmt(a[1]), fmt(mid[0]), fmt(mid[1])))
    return " ".join(d)


def blob_path(cx, cy, rx, ry, n=8, wobble=0.08, seed=1, rot=0.0):
    """A rounded, slightly irregular closed shape (leaf clumps, bushes, clouds, stones)."""
    import random
    rnd = random.Random(seed)
    radii = [1 + rnd.uniform(-wobble, wobble) for _ in range(n)]
    points = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        points.append((cx + rx * radii[i] * math.cos(a), cy + ry * radii[i] * math.sin(a)))
    return smooth_closed(points)


def smooth_closed(points, k=0.5):
    """A closed Catmull-Rom style curve through the points, as cubic beziers."""
    n = len(points)
    d = "M%s %s" % (fmt(float(points[0][0])), fmt(float(points[0][1])))
    for i in range(n):
        p0 = points[(i - 1) % n]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 3, p1[1] + (p2[1] - p0[1]) * k / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 3, p2[1] - (p3[1] - p1[1]) * k / 3)
        d += " C%s %s %s %s %s %s" % (fmt(float(c1[0])), fmt(float(c1[1])), fmt(float(c2[0])),
                                      fmt(float(c2[1])), fmt(float(p2[0])), fmt(float(p2[1])))
    return d + " Z"


def scallop_path(cx, cy, rx, ry, n=9, depth=0.22, rot=0.0):
    """A cloud / bush outline made of n round bumps around an ellipse."""
    d = []
    for i in range(n + 1):
        a = rot + 2 * math.pi * i / n
        x = cx + rx * math.cos(a)
        y = cy + ry * math.sin(a)
        if i == 0:
            d.append("M%s %s" % (fmt(x), fmt(y)))
            continue
        am = rot + 2 * math.pi * (i - 0.5) / n
        bx = cx + rx * (1 + depth * 2.2) * math.cos(am)
        by = cy + ry * (1 + depth * 2.2) * math.sin(am)
        d.append("Q%s %s %s %s" % (fmt(bx), fmt(by), fmt(x), fmt(y)))
    return " ".join(d) + " Z"
