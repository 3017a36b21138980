"""Shared by the printed-page tests that read a PDF back as vectors: the joint
built from vectors (its mitre's plane where it meets each leg's edges), the
stroked paths of each page from `mutool trace`, the colours the boards are
drawn in, and a run of the program with no display and a home of its own."""
import math
import os
import subprocess
import xml.etree.ElementTree as ET

PT = 25.4 / 72  # millimetres in a PDF point

# The colours the boards are drawn in (ui/BoardPainter), and the templates' marks (ui/Template).
EDGE, CUT, OTHER_CUT, SQUARE_LINE = (0, 0, 0), (0.8, 0, 0), (0, 0, 0.8), (0, 0.502, 0)
TEST_SQUARE, CROSS = (0, 0.376, 0.627), (0.6, 0, 0.6)


def sub(a, b): return [a[i] - b[i] for i in range(3)]
def add(a, b): return [a[i] + b[i] for i in range(3)]
def mul(s, a): return [s * x for x in a]
def dot(a, b): return sum(a[i] * b[i] for i in range(3))
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
def unit(a): return mul(1 / math.sqrt(dot(a, a)), a)


def legs(A, h, a1, a2):
    """Per leg (C, d, lower, upper): the angle between the lower edge and the
    connection line, the board's width, and where the mitre's plane (through
    the connection line and the line where the back faces meet) crosses the
    lower and upper edges, along the lower edge from the lower joint point."""
    r = math.radians(A)
    z = [0, 0, 1]
    upper = [(a2 + a1 * math.cos(r)) / math.sin(r), a1, h]
    boards = []
    for edge, inward, depth, left in (([1, 0, 0], [0, 1, 0], a1, True),
                                      ([math.cos(r), math.sin(r), 0], [math.sin(r), -math.cos(r), 0], a2, False)):
        v = unit(add(mul(depth, inward), mul(h, z)))
        n = cross(edge, v)
        if left:
            n = mul(-1, n)
        boards.append((edge, v, n, math.hypot(depth, h)))
    n1, n2 = boards[0][2], boards[1][2]
    # A point where the back faces (1 into each board) meet, and the connection line.
    on_backs = mul(1 / (1 + dot(n1, n2)), add(n1, n2))
    normal = unit(cross(upper, on_backs))
    out = []
    for edge, v, n, d in boards:
        meet = lambda p: dot(normal, mul(-1, p)) / dot(normal, edge)
        line = unit(upper)
        C = math.degrees(math.atan2(math.sqrt(dot(cross(edge, line), cross(edge, line))), dot(edge, line)))
        out.append((C, d, meet([0, 0, 0]), meet(mul(d, v))))
    return out


def colour(el):
    return tuple(round(float(c), 3) for c in el.get("color", "").split())


def traced(pdf):
    """For each page: its box in mm and its stroked paths as (colour, [[(x, y) in mm, ...] per subpath])."""
    root = ET.fromstring(subprocess.run(["mutool", "trace", pdf], stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, check=True).stdout.decode("utf-8"))
    out = []
    for page in root.iter("page"):
        box = [float(x) * PT for x in page.get("mediabox").split()]
        paths = []
        for el in page.iter("stroke_path"):
            a, b, c, d, e, f = (float(x) for x in el.get("transform").split())
            subpaths = []
            for step in el:
                x, y = float(step.get("x", 0)), float(step.get("y", 0))
                p = ((a * x + c * y + e) * PT, (b * x + d * y + f) * PT)
                if step.tag == "moveto":
                    subpaths.append([p])
                elif step.tag == "lineto" and subpaths:
                    subpaths[-1].append(p)
            paths.append((colour(el), subpaths))
        out.append((box, paths))
    return out


def run(vantrel, args, home, **env):
    """The program with no display, its settings under `home`, in English."""
    e = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    e.update(XDG_CONFIG_HOME=home, HOME=home, LC_ALL="C.UTF-8")
    e.update(env)
    return subprocess.run([vantrel] + args, env=e, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
