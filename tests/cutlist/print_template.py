#!/usr/bin/env python3
"""`vantrel --print-template` with no display, its PDF read back as vectors
with `mutool trace`: on every page the test square is 100 mm (4 in for a job
in inches) each way; each board's cut line meets its lower edge at the cut
angle C; the marking lengths from the square line to the cut are those of the
joint built here from vectors; the pages of one board, laid on each other by
their crosses, carry the same lines without a step; with calibration factors
0.98 and 1.02 every measure across the paper scales by 0.98 and along it by
1.02. A job without a unit is refused unless --unit gives it; the calibration
page has its two rulers at their lengths.

Usage: print_template.py VANTREL"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

from pdf_joint import CROSS, CUT, EDGE, SQUARE_LINE, TEST_SQUARE, legs, traced
from pdf_joint import run as run_program

vantrel = sys.argv[1]
failures = []

def check(what, ok, detail=""):
    if not ok:
        failures.append(f"{what} {detail}".rstrip())


def run(args, home, **env):
    return run_program(vantrel, args, home, **env)


def write_job(path, joints, unit=None):
    job = {"format": "vantrel-job", "version": 1, "title": "Templates", "lengths": "decimal"}
    if unit:
        job["unit"] = unit
    job["joints"] = [{"name": n, "A": A, "b": b, "a1": a1, "a2": a2} for n, A, b, a1, a2 in joints]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(job, f)


# ---- The PDF's vectors -----------------------------------------------------

def pages(pdf):
    """For each page: its text and its stroked paths as (colour, [[(x, y) in mm, ...] per subpath])."""
    count = int(re.search(r"^Pages:\s+(\d+)", subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE,
                                                              check=True).stdout.decode(), re.M).group(1))
    out = []
    for n, (_, paths) in enumerate(traced(pdf), 1):
        text = subprocess.run(["pdftotext", "-layout", "-f", str(n), "-l", str(n), pdf, "-"],
                              stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
        raw = subprocess.run(["pdftotext", "-raw", "-f", str(n), "-l", str(n), pdf, "-"],
                             stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
        out.append({"text": text, "words": " ".join(raw.split()), "paths": paths})
    check("page count", len(out) == count, f"{len(out)} traced of {count}")
    return out


def lines_of(page, wanted):
    return [sp for col, sps in page["paths"] if col == wanted for sp in sps]


def square_sides(page):
    squares = [sp for sp in lines_of(page, TEST_SQUARE) if len(sp) >= 4]
    if len(squares) != 1:
        return None
    xs, ys = [p[0] for p in squares[0]], [p[1] for p in squares[0]]
    return max(xs) - min(xs), max(ys) - min(ys)


def board_lines(page):
    """The lower and upper edge (lower: the greater y), the cut and the square line, or None."""
    edges = sorted((sp for sp in lines_of(page, EDGE) if len(sp) == 2 and abs(sp[0][1] - sp[1][1]) < 1e-6),
                   key=lambda sp: -sp[0][1])
    cuts = [sp for sp in lines_of(page, CUT) if len(sp) == 2]
    squares = [sp for sp in lines_of(page, SQUARE_LINE) if len(sp) == 2]
    if len(edges) != 2 or len(cuts) != 1 or len(squares) != 1:
        return None
    return edges[0], edges[1], cuts[0], squares[0]


def crosses(page):
    """Each cross's centre: a path of two strokes, the middle of the first."""
    return [((sps[0][0][0] + sps[0][1][0]) / 2, (sps[0][0][1] + sps[0][1][1]) / 2)
            for col, sps in page["paths"] if col == CROSS and len(sps) == 2]


def heading(page):
    m = re.search(r'Joint "(.*?)", leg (\d), (drawn|back) face.*?page (\d+) of (\d+)', page["words"])
    return (m.group(1), int(m.group(2)), m.group(3), int(m.group(4)), int(m.group(5))) if m else None


def measures(pages_, joints, kx, ky, what, side):
    """Checks every page; gives the boards' measures found, by (joint, leg)."""
    found = {}
    by_board = {}
    model = {name: legs(float(A), float(b), float(a1), float(a2)) for name, A, b, a1, a2 in joints}
    for n, page in enumerate(pages_, 1):
        sides = square_sides(page)
        check(f"{what}: page {n} test square", sides is not None and abs(sides[0] - side * kx) < 0.1
              and abs(sides[1] - side * ky) < 0.1, repr(sides))
        words = page["words"]
        check(f"{what}: page {n} words", "print at 100 %" in words and "measure the test square" in words
              and f"Calibration used: X {kx:.4f}, Y {ky:.4f}" in words, words[-600:])
        head = heading(page)
        check(f"{what}: page {n} heading", head is not None, page["text"][:300])
        if head is None:
            continue
        name, leg, face, number, total = head
        by_board.setdefault((name, leg, face), []).append((number, total, page))
        lines = board_lines(page)
        if lines is None:
            continue
        lower, upper, cut, square = lines
        C, d, model_lower, model_upper = model[name][leg - 1]
        # The cut line's ends on the edges: the one at the lower edge has the greater y.
        a, b = sorted(cut, key=lambda p: -p[1])
        check(f"{what}: {name} leg {leg} cut ends on the edges",
              abs(a[1] - lower[0][1]) < 1e-3 and abs(b[1] - upper[0][1]) < 1e-3, repr((cut, lower, upper)))
        # Into the board along the lower edge: toward its end away from the cut.
        far = max(lower, key=lambda p: abs(p[0] - a[0]))
        into = (far[0] - a[0], far[1] - a[1])
        if kx == 1 and ky == 1:
            angle = math.degrees(math.atan2(abs(into[0] * (b[1] - a[1]) - into[1] * (b[0] - a[0])),
                                            into[0] * (b[0] - a[0]) + into[1] * (b[1] - a[1])))
            check(f"{what}: {name} leg {leg} cut angle", abs(angle - C) < 0.01, f"{angle} against {C}")
            check(f"{what}: {name} leg {leg} width", abs((lower[0][1] - upper[0][1]) - d) < 0.1,
                  f"{lower[0][1] - upper[0][1]} against {d}")
        x0 = square[0][0]
        least = min(model_lower, model_upper)
        got = (abs(a[0] - x0), abs(b[0] - x0), lower[0][1] - upper[0][1])
        check(f"{what}: {name} leg {leg} marking lengths",
              abs(got[0] - (model_lower - least) * kx) < 0.1 and abs(got[1] - (model_upper - least) * kx) < 0.1,
              f"{got} against {(model_lower - least) * kx, (model_upper - least) * kx}")
        found.setdefault((name, leg), got)
    # The pages of one board: numbered 1..N, and neighbours joined by their crosses.
    for key, numbered in by_board.items():
        numbers = sorted(x[0] for x in numbered)
        check(f"{what}: pages of {key}", numbers == list(range(1, numbered[0][1] + 1)), repr(numbers))
        joined, downs = set(), set()
        for i, (m, _, p) in enumerate(numbered):
            for n, _, q in numbered[i + 1:]:
                shift = shared_shift(crosses(p), crosses(q))
                if shift is None:
                    continue
                joined.update((m, n))
                if shift[0] == 0:
                    downs.add(n - m)
                else:
                    check(f"{what}: {key} pages {m} and {n} side by side", n == m + 1)
                check(f"{what}: {key} pages {m} and {n} join without a step", lines_join(p, q, shift), repr(shift))
        check(f"{what}: {key} every page joined by crosses", len(numbered) == 1 or len(joined) == len(numbered),
              f"{sorted(joined)} of {len(numbered)} pages")
        check(f"{what}: {key} pages one above the other a row apart", len(downs) <= 1, repr(downs))
    return found


def shared_shift(cp, cq):
    """The shift that lays q's crosses on p's, as a neighbour's is: straight across or straight
    down the paper, further than a cross's spacing, at least two crosses on crosses; or None."""
    best = None
    for a in cp:
        for b in cq:
            shift = (a[0] - b[0], a[1] - b[1])
            if min(abs(shift[0]), abs(shift[1])) > 1e-3 or max(abs(shift[0]), abs(shift[1])) < 50:
                continue
            hits = sum(1 for c in cq if any(abs(c[0] + shift[0] - e[0]) < 1e-3 and abs(c[1] + shift[1] - e[1]) < 1e-3
                                            for e in cp))
            if hits >= 2 and (best is None or hits > best[0]):
                best = (hits, shift)
    return best[1] if best else None


def lines_join(p, q, shift):
    """The board's straight lines of q, shifted by the crosses, lie on p's lines of the same colour:
    each page holds the whole board, clipped to its window."""
    for wanted in (EDGE, CUT, SQUARE_LINE):
        ps = [sp for sp in lines_of(p, wanted) if len(sp) == 2]
        qs = [sp for sp in lines_of(q, wanted) if len(sp) == 2]
        if len(ps) != len(qs) or not qs:
            return False
        for sq in qs:
            moved = [(x + shift[0], y + shift[1]) for x, y in sq]
            on = False
            for (x1, y1), (x2, y2) in ps:
                length = math.hypot(x2 - x1, y2 - y1)
                if length > 0:
                    dist = max(abs((x2 - x1) * (y1 - y) - (x1 - x) * (y2 - y1)) / length for x, y in moved)
                    on = on or dist < 0.05
            if not on:
                return False
    return True


def main():
    with tempfile.TemporaryDirectory() as work:
        joints = [("Hip NE", "90", "30", "150", "150"),
                  ("Obtuse", "135", "20", "100", "60"),   # an obtuse cut angle on leg 1
                  ("Square", "120", "30", "150", "75"),   # the square cut
                  ("Wide", "60", "300", "250", "400")]    # boards over many pages
        job = f"{work}/roof.vantrel"
        write_job(job, joints)
        pdf = f"{work}/t.pdf"
        # No unit: refused, with the way to give it.
        r = run(["--print-template", job, "--pdf", pdf], work)
        check("no unit: exit 1", r.returncode == 1, repr(r))
        check("no unit: asks for it", b"--unit=mm|cm|m|in" in r.stderr, repr(r.stderr))
        check("no unit: no file", not os.path.exists(pdf))
        r = run(["--print-template", job, "--unit=m", "--pdf", pdf], work)
        check("metres for millimetres: refused, not thousands of pages",
              r.returncode == 1 and b"is the unit of the lengths right?" in r.stderr and not os.path.exists(pdf),
              repr(r))
        r = run(["--print-template", job, "--unit=ft", "--pdf", pdf], work)
        check("--unit=ft is a usage error", r.returncode == 2, repr(r))

        r = run(["--print-template", job, "--unit=mm", "--pdf", pdf], work)
        check("mm: exit 0", r.returncode == 0, repr(r.stderr))
        info = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE).stdout.decode()
        check("mm: A4 for C", "(A4)" in info, info)
        plain = measures(pages(pdf), joints, 1, 1, "mm", 100)
        check("mm: every leg found", len(plain) == 2 * len(joints), repr(sorted(plain)))

        # The job's own unit, inches: a 4 in square.
        job_in = f"{work}/inch.vantrel"
        write_job(job_in, [("Hip", "90", "3", "6", "6")], unit="in")
        pdf_in = f"{work}/in.pdf"
        r = run(["--print-template", job_in, "--pdf", pdf_in], work, LC_ALL="en_US.UTF-8")
        check("in: exit 0", r.returncode == 0, repr(r.stderr))
        check("in: Letter for en_US", "(letter)" in subprocess.run(["pdfinfo", pdf_in], stdout=subprocess.PIPE)
              .stdout.decode().lower())
        inch = [("Hip", "90", str(3 * 25.4), str(6 * 25.4), str(6 * 25.4))]
        measures(pages(pdf_in), inch, 1, 1, "in", 101.6)
        r = run(["--print-template", job_in, "--unit=mm", "--pdf", pdf_in], work)
        check("a --unit against the job's is refused", r.returncode == 1, repr(r))

        # Centimetres: the same boards as in millimetres, ten times the numbers.
        job_cm = f"{work}/cm.vantrel"
        write_job(job_cm, [("Hip NE", "90", "3", "15", "15")])
        pdf_cm = f"{work}/cm.pdf"
        r = run(["--print-template", job_cm, "--unit=cm", "--pdf", pdf_cm], work)
        check("cm: exit 0", r.returncode == 0, repr(r.stderr))
        in_cm = measures(pages(pdf_cm), joints[:1], 1, 1, "cm", 100)
        check("cm: as in mm", all(abs(in_cm[k][i] - plain[k][i]) < 1e-3 for k in in_cm for i in range(3))
              and len(in_cm) == 2, f"{in_cm} against {plain}")

        # Calibrated: every measure across scaled by X, along by Y, exactly.
        pdf_k = f"{work}/k.pdf"
        r = run(["--print-template", job, "--unit=mm", "--calibrate=0.98,1.02", "--pdf", pdf_k], work)
        check("calibrated: exit 0", r.returncode == 0, repr(r.stderr))
        calibrated = measures(pages(pdf_k), joints, 0.98, 1.02, "calibrated", 100)
        for key, (lower, upper, width) in plain.items():
            if key in calibrated:
                k = calibrated[key]
                check(f"calibrated {key}", abs(k[0] - lower * 0.98) < 1e-3 and abs(k[1] - upper * 0.98) < 1e-3
                      and abs(k[2] - width * 1.02) < 1e-3, f"{k} against {(lower, upper, width)}")

        # One joint by name; a name that is not in the job.
        r = run(["--print-template", job, "--unit=mm", "--joint", "Square", "--pdf", pdf], work)
        check("--joint: exit 0", r.returncode == 0, repr(r.stderr))
        heads = {heading(p)[0] for p in pages(pdf) if heading(p)}
        check("--joint: only that joint", heads == {"Square"}, repr(heads))
        r = run(["--print-template", job, "--unit=mm", "--joint=Nope", "--pdf", pdf], work)
        check("--joint=Nope: exit 1", r.returncode == 1 and b"Nope" in r.stderr, repr(r))

        # The calibration page: its rulers at their lengths; the factors remembered and used.
        cal = f"{work}/cal.pdf"
        r = run(["--print-calibration", "--pdf", cal], work)
        check("calibration page: exit 0", r.returncode == 0, repr(r.stderr))
        rulers = [sp for col, sps in pages(cal)[0]["paths"] if col == EDGE for sp in sps
                  if len(sp) == 2 and math.hypot(sp[1][0] - sp[0][0], sp[1][1] - sp[0][1]) > 100]
        lengths = sorted(round(math.hypot(sp[1][0] - sp[0][0], sp[1][1] - sp[0][1]), 3) for sp in rulers)
        check("calibration page: rulers of 150 and 200 mm", lengths == [150.0, 200.0], repr(lengths))
        r = run(["--print-calibration", "--measured=153.0612,196.0784"], work)
        check("measured: remembered", r.returncode == 0 and b"0.9800" in r.stdout and b"1.0200" in r.stdout,
              repr(r))
        pdf_r = f"{work}/r.pdf"
        r = run(["--print-template", job, "--unit=mm", "--joint=Hip NE", "--pdf", pdf_r], work)
        remembered = measures(pages(pdf_r), joints[:1], 0.98, 1.02, "remembered", 100)
        check("remembered factors used", ("Hip NE", 1) in remembered, repr(remembered))
        r = run(["--print-calibration", "--measured=10,196"], work)
        check("a measure far off is refused", r.returncode == 1, repr(r))

    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("print_template: all checks passed")


main()
