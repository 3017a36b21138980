#!/usr/bin/env python3
"""Draws the three kinds of joint as the section square to the connection
line: docs/joint-miter.svg, docs/joint-butt1.svg, docs/joint-butt2.svg.
Run from the top of the tree: python3 resources/make-joint-pictures.py"""
import math
import os

T = math.radians(110)  # the true connection angle drawn
L = 150.0              # how much of each board is drawn
t1, t2 = 22.0, 34.0    # leg 1 thinner than leg 2


def unit(a):
    return (math.cos(a), math.sin(a))


def add(*vs):
    return (sum(v[0] for v in vs), sum(v[1] for v in vs))


def mul(s, v):
    return (s * v[0], s * v[1])


# SVG axes (y down): the connection line is the point O; the drawn faces run
# from it down-left (leg 1) and down-right (leg 2), T apart; the thickness lies
# between them, on the inside.
half = (math.pi - T) / 2
p1 = unit(math.pi - half)  # into leg 1, along its drawn face
p2 = unit(half)
n1 = (p1[1], -p1[0])       # square to face 1, to the inside
n2 = (-p2[1], p2[0])
if n1[1] < 0:
    n1 = mul(-1, n1)
if n2[1] < 0:
    n2 = mul(-1, n2)
O = (0.0, 0.0)


def meet(a, da, b, db):
    """Where the line a + s da meets b + r db."""
    det = da[0] * (-db[1]) - da[1] * (-db[0])
    rx, ry = b[0] - a[0], b[1] - a[1]
    s = (rx * (-db[1]) - ry * (-db[0])) / det
    return add(a, mul(s, da))


Q = meet(mul(t1, n1), p1, mul(t2, n2), p2)  # the back faces meet
far1, far2 = mul(L, p1), mul(L, p2)
back1, back2 = add(far1, mul(t1, n1)), add(far2, mul(t2, n2))


def polygon(points, fill):
    return '<polygon points="%s" fill="%s" stroke="#222" stroke-width="1.5"/>' % (
        " ".join("%.2f,%.2f" % p for p in points), fill)


def text(p, s, anchor="middle", size=13):
    return '<text x="%.1f" y="%.1f" font-family="sans-serif" font-size="%d" text-anchor="%s">%s</text>' % (
        p[0], p[1], size, anchor, s)


def picture(kind):
    if kind == "miter":
        leg1 = [O, far1, back1, Q]
        leg2 = [O, far2, back2, Q]
        title = "Mitred: one cut plane through the connection line and where the back faces meet"
    elif kind == "butt1":
        X = meet(mul(t2, n2), p2, O, p1)  # leg 2's back face meets leg 1's drawn face
        leg2 = [O, far2, back2, X]
        leg1 = [X, far1, back1, Q]
        title = "Leg 1 butts: leg 2 runs through to leg 1's drawn face; leg 1 stops on leg 2's back face"
    else:
        X = meet(mul(t1, n1), p1, O, p2)
        leg1 = [O, far1, back1, X]
        leg2 = [X, far2, back2, Q]
        title = "Leg 2 butts: leg 1 runs through to leg 2's drawn face; leg 2 stops on leg 1's back face"
    body = [polygon(leg1, "#e8c48a"), polygon(leg2, "#c9a36b"),
            '<circle cx="0" cy="0" r="3" fill="#b00"/>',
            text((0, -10), "connection line"),
            text(add(mul(0.6 * L, p1), mul(-14, n1)), "leg 1 drawn face", "end"),
            text(add(mul(0.6 * L, p2), mul(-14, n2)), "leg 2 drawn face", "start"),
            text(add(mul(0.8 * L, p1), mul(t1 + 16, n1)), "t1", "middle"),
            text(add(mul(0.8 * L, p2), mul(t2 + 16, n2)), "t2", "middle"),
            text((0, 60), "T", "middle", 15)]
    xs = [p[0] for p in leg1 + leg2]
    ys = [p[1] for p in leg1 + leg2]
    x0, x1 = min(xs) - 140, max(xs) + 140
    y0, y1 = min(ys) - 40, max(ys) + 50
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%.1f %.1f %.1f %.1f">\n'
            '<rect x="%.1f" y="%.1f" width="100%%" height="100%%" fill="white"/>\n%s\n%s\n</svg>\n') % (
        x1 - x0, y1 - y0, x0, y0, x1 - x0, y1 - y0, x0, y0, "\n".join(body),
        text(((x0 + x1) / 2, y1 - 12), title, "middle", 12))


os.makedirs("docs", exist_ok=True)
for kind in ("miter", "butt1", "butt2"):
    with open("docs/joint-%s.svg" % kind, "w") as f:
        f.write(picture(kind))
