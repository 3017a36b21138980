#!/usr/bin/env python3
"""The cut list table of a job read back by Python's csv module: names with
commas, quotes and letters beyond ASCII come back cell for cell, the texts as
typed, and the figures as `vantrel --calc --saw` writes them for the same texts
in the job's lengths choice; a refused joint has the batch's message in B1.

Usage: cutlist_csv.py CUTLIST_TABLE VANTREL"""
import csv
import json
import os
import subprocess
import sys
import tempfile

table_tool, vantrel = sys.argv[1], sys.argv[2]

JOINTS = [
    ("Hip, NE", "90", "30", "12' 6\"", "150"),
    ('Valley "inner"', "120", "25,5", "60", "60 1/2"),
    ("Grat Süd-Øst ½ – 東", "45", "10", "7/8", "1,5e2"),
    ('"a, b", "c"', "90", "x", "150", "150"),
    (" blank first", "100", "30", "2'", "24\""),
]
HEADER = ["Name", "A", "b", "a1", "a2", "B1", "C1", "d1", "B2", "C2", "d2", "c",
          "TrueAngle", "Miter1", "Miter2", "Bevel", "Note"]

failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")


with tempfile.TemporaryDirectory() as folder:
    job = {"format": "vantrel-job", "version": 1, "title": "Roof", "lengths": "inch16",
           "joints": [{"name": n, "A": A, "b": b, "a1": a1, "a2": a2} for n, A, b, a1, a2 in JOINTS]}
    job_path = os.path.join(folder, "roof.vantrel")
    with open(job_path, "w", encoding="utf-8") as f:
        json.dump(job, f, ensure_ascii=False)

    batch_input = "".join("\t".join(j[1:]) + "\n" for j in JOINTS)
    batch = subprocess.run([vantrel, "--calc", "--saw", "--lengths=inch16"], input=batch_input.encode(),
                           stdout=subprocess.PIPE).stdout.decode("utf-8").split("\n")

    for out_name, dialect in (("roof.csv", {}), ("roof.tsv", {"delimiter": "\t"})):
        out_path = os.path.join(folder, out_name)
        subprocess.run([table_tool, job_path, out_path], check=True)
        with open(out_path, "rb") as f:
            raw = f.read()
        check(f"{out_name} line ends", raw.count(b"\r\n"), len(JOINTS) + 1)
        with open(out_path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f, strict=True, **dialect))
        check(f"{out_name} rows", len(rows), len(JOINTS) + 1)
        check(f"{out_name} header", rows[0], HEADER)
        for i, (joint, row) in enumerate(zip(JOINTS, rows[1:])):
            check(f"{out_name} joint {i + 1} name and texts", row[:5], list(joint))
            cells = batch[i].split("\t")
            if cells[0] == "error":
                check(f"{out_name} joint {i + 1} message", row[5:-1], [cells[1]] + [""] * 10)
            else:
                check(f"{out_name} joint {i + 1} figures", row[5:-1], cells)
            check(f"{out_name} joint {i + 1} note", row[-1], "")

    # The refused joint is the one with "x": the batch said so too.
    check("a refused joint among them", batch[3].startswith("error\t"), True)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
