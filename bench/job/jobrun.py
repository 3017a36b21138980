#!/usr/bin/env python3
"""Whole runs of a job's figures against the batch of the same joints, in one run.

  jobrun.py BUILD_DIR [RUNS] [--print]     (JOBRUN_VANTREL=PROGRAM times another build)

For jobs of 10,000 and 100,000 joints (the texts of bench/job's job: feet and
inches, fractions, notes) it runs, turn by turn in a shuffled order,
  batch   vantrel --calc --lengths=inch16 < the joints' texts, one line each
  job     vantrel --calc --job JOB        (the job's lengths are inch16)
  csv     vantrel --calc --job JOB --csv
and prints, for job and csv over the batch of the same turn, the median of the
paired ratios of processor time (user + system) and of peak resident memory,
with the quartiles and the extremes of the pairs. The outputs go to a file
that is kept: each turn's job output is checked against the first one's.
With --print (a build with the window) it also gives the peak memory of
`vantrel --print-job JOB --pdf OUT` at 2,000 and 10,000 joints and what each
joint adds to it.
"""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile


def texts(i):
    return (str(60 + i % 90), f"{20 + i % 17} 1/2", f"12' {i % 12}\"", f"{100 + i % 300}.25")


def write_inputs(folder, n):
    joints = []
    with open(os.path.join(folder, f"batch{n}.txt"), "w", encoding="utf-8") as batch:
        for i in range(n):
            t = texts(i)
            batch.write("\t".join(t) + "\n")
            joints.append({"name": f"Joint {i + 1}", "A": t[0], "b": t[1], "a1": t[2], "a2": t[3],
                           "note": 'check "fit" first' if i % 5 == 0 else ""})
    job = {"format": "vantrel-job", "version": 1, "title": "Barn roof, north side", "lengths": "inch16",
           "joints": joints}
    with open(os.path.join(folder, f"job{n}.vantrel"), "w", encoding="utf-8") as f:
        json.dump(job, f, indent=2, ensure_ascii=False)
        f.write("\n")


RUN_USAGE = None


def run(argv, stdin_path, out_path):
    """Processor time (s) and peak memory (KiB) of one run, measured by run_usage."""
    with open(stdin_path or os.devnull, "rb") as stdin, open(out_path, "wb") as out:
        proc = subprocess.run([RUN_USAGE] + argv, stdin=stdin, stdout=out, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        sys.exit(f"jobrun: {' '.join(argv)} ended with {proc.returncode}")
    fields = proc.stderr.decode().strip().splitlines()[-1].split()
    return float(fields[1]), int(fields[2])


def spread(values):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return f"{statistics.median(values):.2f}x (quartiles {q[0]:.2f}-{q[2]:.2f}, range {min(values):.2f}-{max(values):.2f})"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    build = args[0]
    runs = int(args[1]) if len(args) > 1 else 9
    # JOBRUN_VANTREL: another program to time (an older build, say) with this build's tools.
    vantrel = os.environ.get("JOBRUN_VANTREL") or os.path.join(build, "vantrel")
    global RUN_USAGE
    RUN_USAGE = os.path.join(build, "bench", "job", "run_usage")
    random.seed(34)
    with tempfile.TemporaryDirectory(prefix="vantrel-jobrun.") as folder:
        for n in (10_000, 100_000):
            write_inputs(folder, n)
            job = os.path.join(folder, f"job{n}.vantrel")
            kinds = {
                "batch": ([vantrel, "--calc", "--lengths=inch16"], os.path.join(folder, f"batch{n}.txt")),
                "job": ([vantrel, "--calc", "--job", job], None),
                "csv": ([vantrel, "--calc", "--job", job, "--csv"], None),
            }
            time_ratio = {"job": [], "csv": []}
            rss_ratio = {"job": [], "csv": []}
            rss = {k: [] for k in kinds}
            first = {}
            for turn in range(runs):
                order = list(kinds)
                random.shuffle(order)
                got = {}
                for kind in order:
                    argv, stdin = kinds[kind]
                    out = os.path.join(folder, f"{kind}.out")
                    got[kind] = run(argv, stdin, out)
                    with open(out, "rb") as f:
                        data = f.read()
                    if kind not in first:
                        first[kind] = data
                    elif data != first[kind]:
                        sys.exit(f"jobrun: {kind} wrote other bytes in turn {turn + 1}")
                for kind in ("job", "csv"):
                    time_ratio[kind].append(got[kind][0] / got["batch"][0])
                    rss_ratio[kind].append(got[kind][1] / got["batch"][1])
                for kind in kinds:
                    rss[kind].append(got[kind][1])
            print(f"{n:,} joints, {runs} turns; peak resident memory (median): "
                  + ", ".join(f"{k} {statistics.median(v) / 1024:.1f} MiB" for k, v in rss.items()))
            print(f"ratio --calc --job / batch, processor time:  {spread(time_ratio['job'])} (goal <= 1.15x)")
            print(f"ratio --calc --job / batch, peak memory:     {spread(rss_ratio['job'])}")
            print(f"ratio --csv / batch, processor time:         {spread(time_ratio['csv'])} (goal <= 1.3x)")
            print(f"ratio --csv / batch, peak memory:            {spread(rss_ratio['csv'])}")

    if "--print" in sys.argv[1:]:
        print_memory(vantrel, runs)


def print_memory(vantrel, runs):
    """Peak memory of printing a job to PDF (without --sheets), per joint."""
    with tempfile.TemporaryDirectory(prefix="vantrel-jobprint.") as folder:
        sizes = (2_000, 10_000)
        for n in sizes:
            write_inputs(folder, n)
        pdf = os.path.join(folder, "out.pdf")
        peaks = {n: [] for n in sizes}
        calc = {n: [] for n in sizes}
        for _ in range(runs):
            for n in sizes:
                job = os.path.join(folder, f"job{n}.vantrel")
                peaks[n].append(run([vantrel, "--print-job", job, "--pdf", pdf], None, os.devnull)[1])
                calc[n].append(run([vantrel, "--calc", "--job", job], None, os.devnull)[1])
        a, b = sizes
        per_joint = [(peaks[b][i] - peaks[a][i]) * 1024 / (b - a) for i in range(runs)]
        print(f"printing to PDF without --sheets, {runs} turns: peak memory "
              + ", ".join(f"{n:,} joints {statistics.median(peaks[n]) / 1024:.1f} MiB" for n in sizes)
              + f"; {statistics.median(per_joint):.0f} bytes a joint (range {min(per_joint):.0f}-{max(per_joint):.0f})")


if __name__ == "__main__":
    main()
