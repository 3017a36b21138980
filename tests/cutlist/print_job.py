#!/usr/bin/env python3
"""`vantrel --print-job` run with no display at all, its PDF read back with
pdfinfo and pdftotext: every joint's row once in the table, with the figures
`vantrel --calc` gives for its texts (or its message), on one page; every page
headed "page N of M" with M the PDF's page count and the column heads on every
table page; the cut sheets after the table with --sheets; the paper of the
locale. A job that cannot be read and an output that cannot be written end
with 1 and a message; a missing --pdf is a usage error. `=` forms and
`--pdf -` (standard output) give the same pages.

Usage: print_job.py VANTREL"""
import json
import os
import re
import subprocess
import sys
import tempfile

vantrel = sys.argv[1]
failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append(f"{what} {detail}".rstrip())


def no_display_env(**more):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(more)
    return env


def run(args, **env):
    return subprocess.run([vantrel] + args, env=no_display_env(**env), stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=120)


def tool(*args):
    return subprocess.run(list(args), check=True, stdout=subprocess.PIPE).stdout.decode("utf-8")


def write_job(path, title, lengths, joints):
    job = {"format": "vantrel-job", "version": 1, "title": title, "lengths": lengths,
           "joints": [{"name": n, "A": A, "b": b, "a1": a1, "a2": a2} for n, A, b, a1, a2 in joints]}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(job, f, ensure_ascii=False)


def batch(joints, lengths):
    lines = "".join("\t".join(j[1:]) + "\n" for j in joints)
    out = subprocess.run([vantrel, "--calc", "--saw", "--lengths=" + lengths], input=lines.encode(),
                         stdout=subprocess.PIPE).stdout.decode("utf-8")
    return [line.split("\t") for line in out.split("\n")[:len(joints)]]


def pages_of(pdf):
    count = int(re.search(r"^Pages:\s+(\d+)", tool("pdfinfo", pdf), re.M).group(1))
    return [tool("pdftotext", "-layout", "-f", str(p), "-l", str(p), pdf, "-") for p in range(1, count + 1)]


def check_print(what, pdf, title, joints, lengths, sheets, key=lambda j: j[0], tail=None):
    """Checks the printed job; gives the number of table pages."""
    pages = pages_of(pdf)
    m = len(pages)
    expected = batch(joints, lengths)
    table_pages = 0
    for n, text in enumerate(pages, 1):
        check(f"{what}: page {n} heading", text.count(f"page {n} of {m}") == 1 and title in text,
              repr(text[:200]))
        if "Joint: " not in text:
            table_pages += 1
            heads = [line for line in text.split("\n") if line.split()[:5] == ["Name", "A", "b", "a1", "a2"]]
            check(f"{what}: column heads on page {n}", len(heads) == 1 and heads[0].split()[5:] == [
                "B1", "C1", "d1", "B2", "C2", "d2", "c", "TrueAngle", "Miter1", "Miter2", "Bevel"])
    table = pages[:table_pages]
    for j, figures in zip(joints, expected):
        found = [(n, line) for n, text in enumerate(table) for line in text.split("\n") if key(j) in line]
        check(f"{what}: one row of {key(j)!r}", len(found) == 1, repr(found))
        if len(found) != 1:
            continue
        page, line = found[0]
        # The texts and then the figures (or the message) in order along the row's line.
        rest = line[line.index(key(j)) + len(key(j)):]
        for cell in list(j[1:]) + (figures if figures[0] != "error" else [figures[1]]):
            at = rest.find(cell)
            check(f"{what}: {key(j)!r} shows {cell!r}", at >= 0, repr(line))
            rest = rest[at + len(cell):] if at >= 0 else rest
        if tail:
            check(f"{what}: the wrapped name of {key(j)!r} ends on its page", tail(j) in table[page])
    computed = sum(1 for f in expected if f[0] != "error")
    check(f"{what}: page count", m == table_pages + (computed if sheets else 0), f"{m} pages, {table_pages} table")
    if sheets:
        for j, figures in zip(joints, expected):
            shown = [text for text in pages[table_pages:] if f"Joint: {j[0].split()[0]}" in text and j[0].split()[-1] in text]
            check(f"{what}: the cut sheet of {j[0]!r}", len(shown) == (1 if figures[0] != "error" else 0))
    return table_pages


with tempfile.TemporaryDirectory() as work:
    # Three joints: a comma, quotes and letters beyond ASCII in the names, feet
    # and inches, a refused joint.
    three = [("Hip, NE", "90", "30", "12' 6\"", "150"),
             ('Valley "inner" Süd-Øst', "120", "25,5", "60", "60 1/2"),
             ("Bad one", "90", "x", "1", "1")]
    write_job(f"{work}/three.vantrel", "Garage roof", "inch16", three)
    for sheets in (False, True):
        pdf = f"{work}/three{sheets}.pdf"
        r = run(["--print-job", f"{work}/three.vantrel", "--pdf", pdf] + (["--sheets"] if sheets else []),
                LC_ALL="C")
        check("three: exit 0", r.returncode == 0, r.stderr.decode())
        if r.returncode == 0:
            pages = check_print(f"three sheets={sheets}", pdf, "Garage roof", three, "inch16", sheets)
            check("three: one table page", pages == 1)
            check("three: A4 for C", "(A4)" in tool("pdfinfo", pdf))

    # The paper from LC_PAPER, whatever the language and the numbers say.
    for paper_env, paper in (({"LANG": "de_DE.UTF-8", "LC_PAPER": "en_US.UTF-8"}, "letter"),
                             ({"LANG": "en_US.UTF-8", "LC_PAPER": "de_DE.UTF-8"}, "a4")):
        pdf = f"{work}/paper-{paper}.pdf"
        r = run(["--print-job", f"{work}/three.vantrel", "--pdf", pdf], LC_ALL="", **paper_env)
        check(f"{paper_env}: exit 0", r.returncode == 0, r.stderr.decode())
        if r.returncode == 0:
            check(f"{paper_env}: {paper}", f"({paper})" in tool("pdfinfo", pdf).lower(), tool("pdfinfo", pdf))

    # The `=` forms and `--pdf -`: the same pages, on standard output for "-"
    # (and no file named "-").
    pdf = f"{work}/equals.pdf"
    r = run([f"--print-job={work}/three.vantrel", f"--pdf={pdf}"], LC_ALL="C")
    check("--print-job=FILE --pdf=OUT: exit 0", r.returncode == 0, r.stderr.decode())
    if r.returncode == 0:
        check("--print-job=FILE --pdf=OUT: pages", check_print("equals", pdf, "Garage roof", three, "inch16",
                                                               False) == 1)
    r = subprocess.run([vantrel, "--print-job", f"{work}/three.vantrel", "--pdf", "-", "--sheets"], cwd=work,
                       env=no_display_env(LC_ALL="C"), stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    check("--pdf -: exit 0", r.returncode == 0, r.stderr.decode())
    check("--pdf -: a PDF on standard output", r.stdout.startswith(b"%PDF-") and b"%%EOF" in r.stdout[-32:])
    check("--pdf -: no file named -", not os.path.exists(f"{work}/-"))
    if r.returncode == 0:
        with open(f"{work}/stdout.pdf", "wb") as f:
            f.write(r.stdout)
        check_print("--pdf -", f"{work}/stdout.pdf", "Garage roof", three, "inch16", True)
    # A job that cannot be read writes nothing to standard output.
    r = run(["--print-job", f"{work}/none.vantrel", "--pdf", "-"])
    check("--pdf - with no job: exit 1 and nothing out", r.returncode == 1 and r.stdout == b"", str(r.returncode))

    # 120 joints; some names long enough to wrap in their cell.
    many = []
    for i in range(1, 121):
        name = f"J{i:03d}" + (f" ridge beam over the north west corner end{i:03d}" if i % 7 == 0 else "")
        many.append((name, str(20 + i), str(10 + i % 9), str(100 + 3 * i), "150" if i != 60 else "0"))
    write_job(f"{work}/many.vantrel", "Barn, east side", "decimal", many)
    pdf = f"{work}/many.pdf"
    r = run(["--print-job", f"{work}/many.vantrel", "--pdf", pdf, "--sheets"], LC_ALL="en_US.UTF-8")
    check("many: exit 0", r.returncode == 0, r.stderr.decode())
    if r.returncode == 0:
        check("many: Letter for en_US", "(letter)" in tool("pdfinfo", pdf).lower())
        pages = check_print("many", pdf, "Barn, east side", many, "decimal", True, key=lambda j: j[0].split()[0] + " ",
                            tail=lambda j: j[0].split()[-1])
        check("many: more than one table page", pages > 1, str(pages))

    # Failures: a job that cannot be read, an output that cannot be written, usage.
    with open(f"{work}/broken.vantrel", "w") as f:
        f.write('{"format": "vantrel-job", "version": 1, "joints": [')
    with open(f"{work}/old.pdf", "wb") as f:
        f.write(b"old")
    for args, status, words in (
            (["--print-job", f"{work}/broken.vantrel", "--pdf", f"{work}/old.pdf"], 1,
             [f'Cannot open job "{work}/broken.vantrel"']),
            (["--print-job", f"{work}/none.vantrel", "--pdf", f"{work}/x.pdf"], 1, ["none.vantrel"]),
            (["--print-job", f"{work}/three.vantrel", "--pdf", f"{work}/gone/x.pdf"], 1,
             [f'cannot write "{work}/gone/x.pdf"']),
            (["--print-job", f"{work}/three.vantrel", "--pdf", work], 1,
             [f'cannot write "{work}": it is a folder']),
            (["--print-job", f"{work}/three.vantrel"], 2, ["--pdf"])):
        r = run(args)
        err = r.stderr.decode()
        check(f"{args}: exit {status}", r.returncode == status, f"{r.returncode}: {err}")
        for word in words:
            check(f"{args}: says {word!r}", word in err, err)
    with open(f"{work}/old.pdf", "rb") as f:
        check("a failed print leaves the old file", f.read() == b"old")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
