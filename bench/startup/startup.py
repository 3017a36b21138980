#!/usr/bin/env python3
"""Start-up figures of the program against plain baselines, measured in one run.

  startup.py BUILD_DIR [RUNS]

Runs on a private Xvfb display. Each figure alternates the program and its
baseline run by run and prints the median of the paired ratios:
  paint   start to first painted window / a bare Qt window (LD_PRELOAD probe)
  memory  peak resident memory up to that moment / the bare window's
  pss     the proportional set size at that moment / the bare window's
  second  a second start that finds the running copy and ends / the bare
          window with its quit already queued
  calc    `vantrel --calc 90 30 150 150` / the same command line without Qt
  german  start to first painted window in German / the same in English (the
          catalogs, Qt's own and the fitted captions)
"""
import contextlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from display import private_display


def run(argv, env):
    start = time.perf_counter()
    with tempfile.TemporaryFile() as err:
        proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=err)
        _, status, usage = os.wait4(proc.pid, 0)
        elapsed = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            err.seek(0)
            sys.exit(f"startup: {' '.join(argv)} ended with {os.waitstatus_to_exitcode(status)}: "
                     + err.read().decode(errors="replace"))
    return elapsed, usage.ru_maxrss


def paired(label, goal, runs, program, baseline):
    ratios = []
    for i in range(runs):
        a, b = (program(), baseline()) if i % 2 == 0 else reversed((baseline(), program()))
        ratios.append(a / b)
    median = statistics.median(ratios)
    print(f"{label:<58} {median:5.2f}x  (goal <= {goal:.2f}x, {runs} pairs, "
          f"range {min(ratios):.2f}-{max(ratios):.2f})")
    return median


def main():
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    vantrel = os.path.join(build, "vantrel")
    bare = os.path.join(build, "bench", "startup", "bare_window")
    cli_only = os.path.join(build, "bench", "startup", "cli_only")
    probe = os.path.join(build, "bench", "startup", "libfirst_paint_probe.so")
    work = tempfile.mkdtemp(prefix="vantrel-startup-")
    display = contextlib.ExitStack()
    try:
        env = display.enter_context(private_display(work))
        counter = [0]

        def fresh_env(**extra):
            counter[0] += 1
            runtime = os.path.join(work, f"run{counter[0]}")
            os.mkdir(runtime, 0o700)
            return dict(env, XDG_RUNTIME_DIR=runtime, **extra)

        painted = {}
        pss = {}
        pss_file = os.path.join(work, "pss")

        def measure_paint(argv, **language):
            elapsed, rss = run(argv, fresh_env(LD_PRELOAD=probe, VANTREL_PROBE_PSS=pss_file, **language))
            painted.setdefault(argv[0], []).append(rss)
            with open(pss_file, encoding="ascii") as f:
                pss.setdefault(argv[0], []).append(int(f.read()))
            return elapsed

        # Warm the caches once.
        for argv in ([vantrel], [bare]):
            measure_paint(argv)
        painted.clear()
        pss.clear()

        paired("start to first painted window / bare Qt window", 1.10, runs,
               lambda: measure_paint([vantrel]), lambda: measure_paint([bare]))
        rss = [a / b for a, b in zip(painted[vantrel], painted[bare])]
        print(f"{'peak resident memory / bare Qt window':<58} {statistics.median(rss):5.2f}x  "
              f"(goal <= 1.05x, {len(rss)} pairs, range {min(rss):.3f}-{max(rss):.3f}, "
              f"{statistics.median(painted[vantrel]) / 1024:.1f} vs "
              f"{statistics.median(painted[bare]) / 1024:.1f} MiB)")
        shares = [a / b for a, b in zip(pss[vantrel], pss[bare])]
        print(f"{'proportional set size at the first paint / bare Qt window':<58} "
              f"{statistics.median(shares):5.2f}x  (goal <= 1.15x, {len(shares)} pairs, "
              f"range {min(shares):.3f}-{max(shares):.3f}, {statistics.median(pss[vantrel]) / 1024:.1f} vs "
              f"{statistics.median(pss[bare]) / 1024:.1f} MiB)")

        # A running copy on its own runtime folder; every second start finds it.
        first_env = fresh_env()
        first = subprocess.Popen([vantrel], env=first_env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            time.sleep(2.0)
            paired("second start, start to exit / bare window with quit queued", 1.05, runs,
                   lambda: run([vantrel], first_env)[0], lambda: run([bare, "--quit"], env)[0])
        finally:
            first.terminate()
            first.wait(10)

        paired("first painted window in German / in English", 1.05, runs,
               lambda: measure_paint([vantrel], LANGUAGE="de", LANG="de_DE.UTF-8"),
               lambda: measure_paint([vantrel], LANGUAGE="", LANG="C"))

        calc = ["--calc", "90", "30", "150", "150"]
        paired("vantrel --calc, start to exit / the same without Qt", 1.30, runs,
               lambda: run([vantrel] + calc, env)[0], lambda: run([cli_only] + calc, env)[0])
    finally:
        display.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
