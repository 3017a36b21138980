#!/usr/bin/env python3
"""The boards on the printed cut sheets of `vantrel --print-job --sheets` (in
English, and in German, whose pages are turned sideways), read
back as vectors with `mutool trace`: on each joint's sheet each leg's board is
drawn in its own column of the page, its cut line meeting the edges at the cut
angle C of the joint built here from vectors (for every kind of joint: a cut
line on the drawn face runs with the connection line), its marking lengths
to the drawing's scale those of the mitre's plane from vectors, the back
face's cut there exactly when a thickness is given, and every line inside
the page.

Usage: print_sheet.py VANTREL"""
import json
import math
import os
import subprocess
import sys
import tempfile

from pdf_joint import CUT, EDGE, OTHER_CUT, SQUARE_LINE, legs, traced
from pdf_joint import run as run_program

vantrel = sys.argv[1]
failures = []

def check(what, ok, detail=""):
    if not ok:
        failures.append(f"{what} {detail}".rstrip())


def run(args, home, **env):
    return run_program(vantrel, args, home, **env)


JOINTS = [
    # name, A, b, a1, a2, joint, t1, t2
    ("Hip", "120", "30", "150", "75", "", "", ""),
    ("Obtuse", "135", "20", "100", "60", "", "", ""),
    ("Fascia", "90", "45", "100", "100", "butt1", "22", "32"),
    ("Thick mitre", "100", "40", "120", "90", "miter", "19", ""),
    ("Leg 2 butts", "60", "80", "50", "120", "butt2", "30", "18"),
]

def check_sheets(language, pdf, pages, sheets):
    for n, ((name, A, b, a1, a2, kind, t1, t2), (box, paths)) in enumerate(zip(JOINTS, sheets)):
        number = len(pages) - len(JOINTS) + n + 1
        text = subprocess.run(["pdftotext", "-f", str(number), "-l", str(number), pdf, "-"],
                              stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
        words = " ".join(text.split())
        check(f"{language}: {name}: its sheet", name in words, words[:200])
        check(f"{language}: {name}: the job's note with its joint",
              ("North side, cut long first" in words) == (name == "Fascia"), words[-800:])
        if language == "en":
            check(f"{language}: {name}: the note and each leg's setup",
                  ("Note: North side" in words) == (name == "Fascia") and "Leg 1 – Compound miter saw" in words
                  and "Leg 2 – Compound miter saw" in words and "The long point is on the" in words, words[-800:])
        model = legs(float(A), float(b), float(a1), float(a2))
        width, height = box[2] - box[0], box[3] - box[1]
        for _, sps in paths:
            for sp in sps:
                for x, y in sp:
                    check(f"{language}: {name}: a line inside the page", -0.01 <= x <= width + 0.01 and -0.01 <= y <= height + 0.01,
                          repr((x, y)))
        # Which leg a line of the boards belongs to: upright, the left or the
        # right half of the page; sideways, above or below the widest gap
        # between the boards' lines right of the figures.
        ours = [sp for col, sps in paths if col in (EDGE, CUT, OTHER_CUT, SQUARE_LINE) for sp in sps if len(sp) == 2]
        mid_x = lambda sp: (sp[0][0] + sp[1][0]) / 2
        mid_y = lambda sp: (sp[0][1] + sp[1][1]) / 2
        if width > 1.2 * height:
            right = sorted(mid_y(sp) for sp in ours if mid_x(sp) > 0.62 * width)
            gaps = [(right[i + 1] - right[i], (right[i + 1] + right[i]) / 2) for i in range(len(right) - 1)]
            split = max(gaps)[1] if gaps else height / 2
            leg_of = lambda sp: 0 if mid_x(sp) <= 0.62 * width else (1 if mid_y(sp) < split else 2)
        else:
            leg_of = lambda sp: 1 if mid_x(sp) < width / 2 else 2
        for leg in (1, 2):
            strokes = lambda wanted: [sp for col, sps in paths if col == wanted for sp in sps
                                      if len(sp) == 2 and leg_of(sp) == leg]
            edges = sorted((sp for sp in strokes(EDGE) if abs(sp[0][1] - sp[1][1]) < 1e-6
                            and abs(sp[0][0] - sp[1][0]) > 1), key=lambda sp: sp[0][1])
            cuts = strokes(CUT)
            # The face view's two edges are the top two; its cut runs from one to the other.
            face = None
            for cut in cuts:
                ys = sorted(p[1] for p in cut)
                lowers = [e for e in edges if abs(e[0][1] - ys[1]) < 1e-3]
                uppers = [e for e in edges if abs(e[0][1] - ys[0]) < 1e-3]
                if lowers and uppers and ys[1] - ys[0] > 5:
                    face = (cut, lowers[0], uppers[0])
                    break
            check(f"{language}: {name} leg {leg}: the face view's cut between its edges", face is not None,
                  f"{len(edges)} edges, {len(cuts)} cuts")
            if face is None:
                continue
            cut, lower, upper = face
            C, d, model_lower, model_upper = model[leg - 1]
            a, bb = sorted(cut, key=lambda p: -p[1])  # a on the lower edge (greater y)
            far = max(lower, key=lambda p: abs(p[0] - a[0]))
            into = (far[0] - a[0], far[1] - a[1])
            angle = math.degrees(math.atan2(abs(into[0] * (bb[1] - a[1]) - into[1] * (bb[0] - a[0])),
                                            into[0] * (bb[0] - a[0]) + into[1] * (bb[1] - a[1])))
            check(f"{language}: {name} leg {leg}: cut angle", abs(angle - C) < 0.01, f"{angle} against {C}")
            scale = (a[1] - bb[1]) / d  # paper millimetres in a unit of the inputs
            backs = strokes(OTHER_CUT)
            if t1 or t2:
                check(f"{language}: {name} leg {leg}: the back face's cut", len(backs) >= 1, repr(backs))
            else:
                check(f"{language}: {name} leg {leg}: no back face's cut without a thickness", not backs, repr(backs))
                squares = strokes(SQUARE_LINE)
                check(f"{language}: {name} leg {leg}: one square line", len(squares) == 1, repr(squares))
                if len(squares) == 1:
                    x0 = squares[0][0][0]
                    least = min(model_lower, model_upper)
                    got = (abs(a[0] - x0) / scale, abs(bb[0] - x0) / scale)
                    want = (model_lower - least, model_upper - least)
                    check(f"{language}: {name} leg {leg}: marking lengths", all(abs(g - w) < 0.05 / scale + 1e-6 for g, w in zip(got, want)),
                          f"{got} against {want}")



with tempfile.TemporaryDirectory() as work:
    job = {"format": "vantrel-job", "version": 2, "title": "Boards", "lengths": "decimal", "unit": "mm",
           "joints": []}
    for name, A, b, a1, a2, kind, t1, t2 in JOINTS:
        j = {"name": name, "A": A, "b": b, "a1": a1, "a2": a2}
        if kind:
            j["joint"] = kind
        if t1:
            j["t1"] = t1
        if t2:
            j["t2"] = t2
        if name == "Fascia":
            j["note"] = "North side, cut long first"
        job["joints"].append(j)
    path = os.path.join(work, "boards.vantrel")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(job, f)
    # English, and German, whose wider table turns the pages sideways: the
    # legs then stand one above the other right of the figures.
    for language, env in (("en", {}), ("de", {"LC_ALL": "de_DE.UTF-8", "LANGUAGE": "de"})):
        pdf = os.path.join(work, f"boards-{language}.pdf")
        r = run(["--print-job", path, "--pdf", pdf, "--sheets"], work, **env)
        check(f"{language}: print-job", r.returncode == 0, r.stderr.decode())
        pages = traced(pdf) if r.returncode == 0 else []
        sheets = pages[-len(JOINTS):]
        check(f"{language}: one sheet a joint", len(pages) > len(JOINTS), f"{len(pages)} pages")
        check_sheets(language, pdf, pages, sheets)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
