#!/usr/bin/python3
"""`vantrel --calc --job FILE --xlsx OUT.xlsx` read back by openpyxl: the
figures the CSV writes as decimals are number cells of that value shown with
two decimals, feet-inch lengths, the texts, names, notes and messages are text
cells exactly as typed, there is no formula anywhere, the title and lengths
choice stand at the top; the file is written whole or not at all. With
--calc SOFFICE, LibreOffice converts it to CSV under en-US, da-DK and de-DE:
the numbers come out as numbers in the locale's decimal mark, the texts as
typed.

Usage: cutlist_xlsx.py VANTREL [--calc SOFFICE]"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

import openpyxl
from openpyxl.utils.escape import unescape

vantrel = sys.argv[1]
soffice = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--calc" else None
if soffice and not shutil.which(soffice):
    sys.exit(f"no {soffice} to convert with: LibreOffice Calc comes with scripts/setup.sh tests")

# Names, texts and notes a spreadsheet would run or change if it could.
JOINTS = [
    ("=1+1", "90", "30", "12' 6\"", "0150", "=HYPERLINK(\"http://x\")"),
    ("+A1", "0090", "30", "8:12", "150", "@SUM(A1)"),
    ("-2+3", "120", "25,5", "35°", "60 1/2", "-8.45"),
    ("Grat Süd-Øst ½ – 東", "45", "10", "7 7/8", "1,5e2", "\tindented\r\nsecond line"),
    ("@x", "90", "x", "150", "150", "refused"),
    ("0012", "22°30'", "1", "1000", "3", ""),
]
HEAD = ["Name", "A", "b", "a1", "a2", "B1", "C1", "d1", "B2", "C2", "d2", "c",
        "TrueAngle", "Miter1", "Miter2", "Bevel", "Note"]
LENGTHS = {"decimal": "Decimal", "inch16": "Feet-inches to 1/16", "inch32": "Feet-inches to 1/32"}
LENGTH_COLUMNS = {"d1", "d2", "c"}

failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")


def write_job(path, lengths, joints):
    job = {"format": "vantrel-job", "version": 1, "title": "Roof =A1 ½", "lengths": lengths,
           "joints": [{"name": n, "A": A, "b": b, "a1": a1, "a2": a2, "note": note}
                      for n, A, b, a1, a2, note in joints]}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(job, f, ensure_ascii=False)


def batch(lengths, joints):
    text = "".join("\t".join(j[1:5]) + "\n" for j in joints)
    out = subprocess.run([vantrel, "--calc", "--saw", f"--lengths={lengths}"], input=text.encode(),
                         stdout=subprocess.PIPE).stdout.decode("utf-8")
    return [line.split("\t") for line in out.split("\n")[:len(joints)]]


def no_formula_in_parts(path):
    with zipfile.ZipFile(path) as z:
        for name in z.namelist():
            if name.startswith("xl/worksheets/") and name.endswith(".xml"):
                xml = z.read(name).decode("utf-8")
                check(f"{name} holds a formula element", "<f>" in xml or "<f " in xml, False)


def check_sheet(path, lengths, rows):
    """rows: per joint (texts, batch cells)."""
    sheet = openpyxl.load_workbook(path).active
    for row in sheet.iter_rows():
        for cell in row:
            check(f"{cell.coordinate} type", cell.data_type in ("s", "n"), True)
    check("title", [sheet["A1"].value, sheet["B1"].value], ["Title", "Roof =A1 ½"])
    check("lengths", [sheet["A2"].value, sheet["B2"].value], ["Lengths", LENGTHS[lengths]])
    check("heads", [c.value for c in sheet[4]], HEAD)
    for i, (joint, cells) in enumerate(rows):
        line = [c for c in sheet[5 + i]][:len(HEAD)]
        what = f"{lengths} joint {i + 1}"
        check(f"{what} texts", [c.value for c in line[:5]], list(joint[:5]))
        check(f"{what} text cells", {c.data_type for c in line[:5]}, {"s"})
        # A CR stands as _x000D_ in the file, as the format escapes it.
        check(f"{what} note", unescape(line[16].value) if line[16].value else None, joint[5] or None)
        if cells[0] == "error":
            check(f"{what} message", [c.value for c in line[5:16]], [cells[1]] + [None] * 10)
            continue
        for head, cell, text in zip(HEAD[5:16], line[5:16], cells):
            if head in LENGTH_COLUMNS and lengths != "decimal":
                check(f"{what} {head}", (cell.data_type, cell.value), ("s", text))
            else:
                check(f"{what} {head}", (cell.data_type, cell.value, cell.number_format),
                      ("n", float(text), "0.00"))
    check(f"{lengths} rows", sheet.max_row, 4 + len(rows))


def split_csv(text, separator):
    """Records of (value, quoted) cells."""
    records, record, cell, quoted, i = [], [], "", False, 0
    while i < len(text):
        c = text[i]
        if c == '"' and not cell and not quoted:
            quoted, i, value = True, i + 1, ""
            while True:
                j = text.index('"', i)
                value += text[i:j]
                if text[j + 1:j + 2] == '"':
                    value += '"'
                    i = j + 2
                else:
                    i = j + 1
                    break
            cell = value
            continue
        if c == "\r" and text[i + 1:i + 2] == "\n":
            i += 1
            continue
        if c in (separator, "\n"):
            record.append((cell, quoted))
            cell, quoted = "", False
            if c == "\n":
                records.append(record)
                record = []
        else:
            cell += c
        i += 1
    if record or cell:
        record.append((cell, quoted))
        records.append(record)
    return records


def check_calc(path, rows, folder):
    for locale, mark in (("en-US", "."), ("da-DK", ","), ("de-DE", ",")):
        profile = os.path.join(folder, "lo-" + locale)
        os.makedirs(os.path.join(profile, "user"), exist_ok=True)
        with open(os.path.join(profile, "user", "registrymodifications.xcu"), "w") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<oor:items xmlns:oor="http://openoffice.org/'
                    '2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema">\n<item oor:path="/org.'
                    'openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>'
                    f'{locale}</value></prop></item>\n</oor:items>\n')
        out = os.path.join(folder, "csv-" + locale)
        env = dict(os.environ, HOME=profile, LC_ALL=locale.replace("-", "_") + ".UTF-8")
        # ';' between cells, '"' around texts, UTF-8, every text quoted, as shown.
        r = subprocess.run([soffice, f"-env:UserInstallation=file://{profile}", "--headless",
                            "--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76,1,,0,true,false,true",
                            "--outdir", out, path], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           timeout=120)
        name = os.path.join(out, os.path.basename(path)[:-5] + ".csv")
        if not os.path.exists(name):
            failures.append(f"{locale}: LibreOffice wrote no CSV: {r.stdout.decode(errors='replace')}")
            continue
        with open(name, encoding="utf-8", newline="") as f:
            records = split_csv(f.read(), ";")
        check(f"{locale} title", records[0][:2], [("Title", True), ("Roof =A1 ½", True)])
        for i, (joint, cells) in enumerate(rows):
            got = records[4 + i]
            what = f"{locale} joint {i + 1}"
            check(f"{what} texts", got[:5], [(t, True) for t in joint[:5]])
            # Calc keeps a line break in a cell as LF.
            check(f"{what} note", got[16], (joint[5].replace("\r\n", "\n"), bool(joint[5])))
            if cells[0] == "error":
                continue
            check(f"{what} figures", got[5:16], [(t.replace(".", mark), False) for t in cells])


with tempfile.TemporaryDirectory() as folder:
    for lengths in ("decimal", "inch16"):
        job_path = os.path.join(folder, f"roof-{lengths}.vantrel")
        write_job(job_path, lengths, JOINTS)
        out = os.path.join(folder, f"roof-{lengths}.xlsx")
        r = subprocess.run([vantrel, "--calc", "--job", job_path, "--xlsx", out], stderr=subprocess.PIPE)
        # One joint is refused: its message in the sheet, and the status says so.
        check(f"{lengths} status", r.returncode, 1)
        check(f"{lengths} stderr", r.stderr, b"")
        rows = list(zip(JOINTS, batch(lengths, JOINTS)))
        check("a refused joint among them", rows[4][1][0], "error")
        check_sheet(out, lengths, rows)
        no_formula_in_parts(out)
        if soffice and lengths == "decimal":
            check_calc(out, rows, folder)

    # Every joint computed: 0, and --xlsx=OUT works as --xlsx OUT.
    good = [j for j in JOINTS if j[0] != "@x"]
    write_job(os.path.join(folder, "good.vantrel"), "decimal", good)
    out = os.path.join(folder, "good.xlsx")
    r = subprocess.run([vantrel, "--calc", "--job", os.path.join(folder, "good.vantrel"), f"--xlsx={out}"])
    check("all computed status", r.returncode, 0)
    check_sheet(out, "decimal", list(zip(good, batch("decimal", good))))
    # "-": the same sheet on standard output, and no file named "-".
    r = subprocess.run([vantrel, "--calc", "--job", os.path.join(folder, "good.vantrel"), "--xlsx", "-"],
                       cwd=folder, stdout=subprocess.PIPE)
    check("--xlsx - status", r.returncode, 0)
    with open(os.path.join(folder, "stdout.xlsx"), "wb") as f:
        f.write(r.stdout)
    check_sheet(os.path.join(folder, "stdout.xlsx"), "decimal", list(zip(good, batch("decimal", good))))
    check("no file named -", os.path.exists(os.path.join(folder, "-")), False)
    if os.access("/dev/full", os.W_OK):
        with open("/dev/full", "wb") as full:
            r = subprocess.run([vantrel, "--calc", "--job", os.path.join(folder, "good.vantrel"), "--xlsx", "-"],
                               stdout=full, stderr=subprocess.PIPE)
        check("--xlsx - to a full device", (r.returncode, r.stderr),
              (1, b"vantrel: cannot write the spreadsheet: No space left on device\n"))

    # Whole or not at all: a job that cannot be read leaves the old file as it
    # was; a folder that is not there gets nothing; no temporary file stays.
    with open(os.path.join(folder, "broken.vantrel"), "w") as f:
        f.write("{")
    before = open(out, "rb").read()
    r = subprocess.run([vantrel, "--calc", "--job", os.path.join(folder, "broken.vantrel"), "--xlsx", out],
                       stderr=subprocess.PIPE)
    check("broken job status", r.returncode, 1)
    check("broken job left the old file", open(out, "rb").read(), before)
    r = subprocess.run([vantrel, "--calc", "--job", os.path.join(folder, "good.vantrel"), "--xlsx",
                        os.path.join(folder, "gone", "x.xlsx")], stderr=subprocess.PIPE)
    check("missing folder status", r.returncode, 1)
    check("missing folder message", b"cannot write" in r.stderr and b"gone/x.xlsx" in r.stderr, True)
    left = sorted(n for n in os.listdir(folder) if not n.startswith(("lo-", "csv-")))
    check("files in the folder", left, sorted(["roof-decimal.vantrel", "roof-decimal.xlsx", "roof-inch16.vantrel",
                                               "roof-inch16.xlsx", "good.vantrel", "good.xlsx", "stdout.xlsx",
                                               "broken.vantrel"]))

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
