#!/usr/bin/env python3
"""The figures of a joint by vector geometry at 50 digits, apart from Vantrel.

Used only to work out the literal rows of JointTest.cpp and CutSheetTest.cpp;
no test runs it. Each argument is a joint "A b a1 a2"; a value may be a
decimal or a binary fraction written as 150+3p-56 (150 + 3 x 2^-56), the
form of a depth a few units in the last place away from a typed one.

    python3 tests/calc/exact_joints.py "120 30 150 75" "179 1 1 5000"

Prints the eight figures to 20 digits and to two decimals, then the saw
settings (Miter1, Miter2, Bevel). With --stored the angle A is turned into
radians, and the angles back into degrees, with Vantrel's stored ten-digit
0.01745329252 degree for the true one: the joint Vantrel works out. Near 180
degrees that moves a connection length of tens of millions in its second decimal.
"""
import re
import sys
from fractions import Fraction

from mpmath import mp, mpf, matrix, acos, atan2, cos, pi, sin, sqrt, norm

mp.dps = 50


def value(text):
    m = re.fullmatch(r"([0-9.E]+)(?:([+-])(\d+)p(-?\d+))?", text)
    if not m:
        raise SystemExit(f"not a value: {text}")
    v = Fraction(m.group(1))
    if m.group(2):
        step = int(m.group(3)) * Fraction(2) ** int(m.group(4))
        v += step if m.group(2) == "+" else -step
    return v


def dot(u, v):
    return sum(u[i] * v[i] for i in range(3))


def cross(u, v):
    return matrix([u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]])


def unit(v):
    return v / norm(v)


STORED_DEGREE = mpf(1745329252) / 10**11
degree = pi / 180


def degrees(r):
    return r / degree


def figures(A, b, a1, a2):
    A, b, a1, a2 = (mpf(Fraction(v).numerator) / Fraction(v).denominator for v in (A, b, a1, a2))
    r = A * degree
    z = matrix([0, 0, 1])
    edge1 = matrix([1, 0, 0])
    edge2 = matrix([cos(r), sin(r), 0])
    inward1 = matrix([0, 1, 0])
    inward2 = matrix([sin(r), -cos(r), 0])
    # The upper joint point: a1 in from edge 1 and a2 in from edge 2, at height b.
    x = (a2 + a1 * cos(r)) / sin(r)
    upper = matrix([x, a1, b])
    assert abs(dot(upper, inward2) - a2) < mpf(10) ** -40 * (1 + a2)
    line = unit(upper)
    up1 = unit(a1 * inward1 + b * z)
    up2 = unit(a2 * inward2 + b * z)
    # Slope: between each board's rising direction and the horizontal.
    B1 = degrees(atan2(dot(up1, z), norm(up1 - dot(up1, z) * z)))
    B2 = degrees(atan2(dot(up2, z), norm(up2 - dot(up2, z) * z)))
    # Width: the distance across the board, square to its edges.
    d1 = norm(upper - dot(upper, edge1) * edge1)
    d2 = norm(upper - dot(upper, edge2) * edge2)
    c = norm(upper)
    # Cut: between the lower edge and the connection line, 0 to 180 degrees.
    C1 = degrees(atan2(norm(cross(edge1, line)), dot(edge1, line)))
    C2 = degrees(atan2(norm(cross(edge2, line)), dot(edge2, line)))
    # True angle: between the two boards, each taken square to the connection
    # line and into the board (towards its lower edge's direction).
    into1 = cross(cross(line, edge1), line)
    into2 = cross(cross(line, edge2), line)
    T = degrees(atan2(norm(cross(into1, into2)), dot(into1, into2)))
    return [B1, C1, d1, B2, C2, d2, c, T]


def main():
    names = ["B1", "C1", "d1", "B2", "C2", "d2", "c", "TrueAngle", "Miter1", "Miter2", "Bevel"]
    global degree
    joints = sys.argv[1:]
    if joints and joints[0] == "--stored":
        degree = STORED_DEGREE
        joints = joints[1:]
    for joint in joints:
        values = [value(t) for t in joint.split()]
        f = figures(*values)
        f += [90 - f[1], 90 - f[4], 90 - f[7] / 2]
        print(joint)
        for name, v in zip(names, f):
            print(f"  {name:10s} {mp.nstr(v, 20, min_fixed=-30, max_fixed=30):>32s}  {float(v):.2f}")


if __name__ == "__main__":
    main()
