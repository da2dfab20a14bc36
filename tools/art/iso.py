"""Three-quarter view building blocks on the 2:1 diamond ground grid.

A footprint is a diamond of width w centred at (cx, cy): corners T(op), R(ight), B(ottom) and
L(eft). The viewer sees the two front walls, L-B (left wall) and B-R (right wall). Light comes
from the top left, so the left wall is the lit one."""

import palette as P
from svg import darker, lighter


def corners(cx, cy, w, d=None):
    """Footprint corners; d (depth along the other axis) defaults to a square footprint."""
    d = w if d is None else d
    # edges T->R (and L->B) span the width, T->L (and R->B) the depth
    a, b = w / 2.0, w / 4.0
    c, e = d / 2.0, d / 4.0
    top = (cx - (a - c) / 2, cy - (b + e) / 2)
    right = (top[0] + a, top[1] + b)
    left = (top[0] - c, top[1] + e)
    bottom = (left[0] + a, left[1] + b)
    return {"T": top, "R": right, "B": bottom, "L": left}


def up(p, h):
    return (p[0], p[1] - h)


def lerp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def face_quad(c, face, u0, u1, v0, v1):
    """A parallelogram on a wall: face "left" (L->B) or "right" (B->R); u along the wall 0..1,
    v heights in picture units above the ground."""
    p, q = (c["L"], c["B"]) if face == "left" else (c["B"], c["R"])
    a = lerp(p, q, u0)
    b = lerp(p, q, u1)
    return [up(a, v0), up(b, v0), up(b, v1), up(a, v1)]


def ground_diamond(c, grow=0.0):
    cx = (c["L"][0] + c["R"][0]) / 2
    cy = (c["T"][1] + c["B"][1]) / 2
    return [((x - cx) * (1 + grow) + cx, (y - cy) * (1 + grow) + cy)
            for x, y in (c["T"], c["R"], c["B"], c["L"])]


def box(s, c, h, left, right=None, top=None, width=3.5):
    right = right or darker(left, 0.14)
    s.poly([c["B"], c["R"], up(c["R"], h), up(c["B"], h)], fill=right, width=width, flat=True)
    s.poly([c["L"], c["B"], up(c["B"], h), up(c["L"], h)], fill=left, width=width, flat=True)
    if top:
        s.poly([up(c["T"], h), up(c["R"], h), up(c["B"], h), up(c["L"], h)], fill=top,
               width=width, flat=True)


def gable_roof(s, c, h, rh, color, gable_wall=None, width=3.5, ridge_axis="lb", eave=7):
    """A gable roof on walls of height h, its ridge rh above the eaves.

    ridge_axis "lb": the ridge runs parallel to the left wall, so the right wall carries the
    triangular gable; "br": parallel to the right wall, the gable is on the left wall. Returns
    the ridge's front and back ends."""
    T, R, B, L = (up(c[k], h) for k in "TRBL")
    if ridge_axis == "lb":
        gable, back = (B, R), (L, T)
        front_eave, rear_eave = (L, B), (T, R)
    else:
        gable, back = (L, B), (T, R)
        front_eave, rear_eave = (B, R), (L, T)
    ridge_f = up(lerp(gable[0], gable[1], 0.5), rh)
    ridge_b = up(lerp(back[0], back[1], 0.5), rh)
    s.poly([gable[0], gable[1], ridge_f], fill=gable_wall or lighter(color, 0.6), width=width,
           flat=True)
    s.poly([ridge_b, ridge_f, rear_eave[1], rear_eave[0]] if ridge_axis == "lb" else
           [ridge_f, ridge_b, rear_eave[1], rear_eave[0]], fill=darker(color, 0.12),
           width=width, flat=True)

    def eave_out(p, q):
        # stretch the eave edge a little past both walls and drop it, for an overhang
        dx, dy = (q[0] - p[0]) * 0.06, (q[1] - p[1]) * 0.06
        return (p[0] - dx, p[1] - dy + eave), (q[0] + dx, q[1] + dy + eave)

    fa, fb = eave_out(*front_eave)
    if ridge_axis == "lb":
        s.poly([fa, fb, ridge_f, ridge_b], fill=color, width=width)
    else:
        s.poly([fa, fb, ridge_b, ridge_f], fill=color, width=width)
    s.line([ridge_f, ridge_b], stroke=darker(color, 0.35), width=width + 1.5)
    return ridge_f, ridge_b


def window(s, c, face, u, v, w=0.16, hgt=26, frame=P.WHITE):
    quad = face_quad(c, face, u - w / 2, u + w / 2, v, v + hgt)
    s.poly(quad, fill=frame, width=3, flat=True)
    inner = face_quad(c, face, u - w / 2 + 0.03, u + w / 2 - 0.03, v + 4, v + hgt - 4)
    s.poly(inner, fill="#7ec8ec", width=0, flat=True)
    mid = face_quad(c, face, u - 0.005, u + 0.005, v + 4, v + hgt - 4)
    s.poly(mid, fill=frame, width=0, flat=True)
    glint = face_quad(c, face, u - w / 2 + 0.04, u - w / 2 + 0.07, v + hgt - 14, v + hgt - 6)
    s.poly(glint, fill="#ffffff", width=0, flat=True, opacity=0.7)


def door(s, c, face, u, w=0.2, hgt=50, color=P.WOOD_DARK):
    quad = face_quad(c, face, u - w / 2, u + w / 2, 0, hgt)
    s.poly(quad, fill=color, width=3, flat=True)
    inner = face_quad(c, face, u - w / 2 + 0.03, u + w / 2 - 0.03, 0, hgt - 6)
    s.poly(inner, fill=darker(color, 0.15), width=0, flat=True)
    knob = face_quad(c, face, u + w / 2 - 0.06, u + w / 2 - 0.04, hgt * 0.45, hgt * 0.45 + 4)
    s.poly(knob, fill=P.SUN, width=0, flat=True)
