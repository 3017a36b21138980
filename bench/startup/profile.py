#!/usr/bin/env python3
"""Where the start-up time goes: the program against its bare baseline, by phase.

  profile.py BUILD_DIR [RUNS]

Needs `perf` (Debian: linux-perf) with permission to sample user stacks.
Runs on a private Xvfb display, records processor-clock samples with call
stacks over RUNS starts of each program, sorts every sample of the main
thread into one phase by the frames on its stack, and prints milliseconds of
processor time per start for each phase:
  paint   start to first painted window (the same preloaded probe as
          startup.py), the program against the bare window
  second  a second start that finds the running copy and ends, against the
          bare window with its quit queued
"""
import collections
import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from display import private_display

HZ = 2000

# First match wins: the more particular phases come first.
PHASES = [
    ("window icon", r"ProgramWindowIcon"),
    ("start-up About box", r"TDodOrBox"),
    ("guard and station", r"vantrel::(guard|station)|StationNotifier|CreateAppInstallMutex|"
                          r"ProvideRuntimeDirectory"),
    ("display probe", r"DisplayProbe"),
    ("fonts (match, load, glyphs)", r"QFontDatabase|QFontEngine|QFontconfig|QFreetype|^FT_|^Fc|"
                                    r"@libfreetype|@libfontconfig"),
    ("painting", r"paintAndFlush"),
    ("Qt application start", r"Q(Core|Gui|)ApplicationPrivate::init"),
    ("showing the window", r"QWidgetPrivate::setVisible|QWidget::create"),
    ("building the window", r"TVantrelCalc::TVantrelCalc|^main@.*bare_window"),
    ("event loop, other", r"QCoreApplication::exec"),
    # Samples inside the dynamic loader often carry no stack beyond it.
    ("loading libraries", r"^_dl_|dl_main|dlopen|_dl_start|@ld-linux"),
    ("process end", r"exit|_fini"),
]


def samples(script_text):
    for block in script_text.split("\n\n"):
        lines = block.strip().splitlines()
        frames = []
        for line in lines[1:]:
            m = re.match(r"\s*[0-9a-f]+ (.*?) \((.*)\)$", line)
            if m:
                name = re.sub(r"\+0x[0-9a-f]+$", "", m.group(1))
                frames.append(f"{name}@{os.path.basename(m.group(2))}")
        if frames:
            yield frames


def phases(data, comm, runs):
    text = subprocess.run(["perf", "script", "-i", data, "--comm", comm], capture_output=True,
                          text=True, check=True).stdout
    counts = collections.Counter()
    for frames in samples(text):
        for name, pattern in PHASES:
            if any(re.search(pattern, f) for f in frames):
                counts[name] += 1
                break
        else:
            counts["other"] += 1
    return {k: v * 1000.0 / HZ / runs for k, v in counts.items()}


def record(work, data, runs, argv, env, preload="", fresh_runtime=False):
    # The preload and a fresh runtime folder go to the measured program only,
    # not to perf.
    loop = os.path.join(work, "loop.sh")
    with open(loop, "w") as f:
        f.write('#!/bin/sh\nn=$1; shift\nfor i in $(seq "$n"); do\n'
                '  if [ -n "$FRESH" ]; then XDG_RUNTIME_DIR=$(mktemp -d "$WORK/runXXXXXX"); fi\n'
                '  XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR LD_PRELOAD=$PRELOAD "$@" >/dev/null 2>&1\n'
                'done\n')
    os.chmod(loop, 0o755)
    env = dict(env, PRELOAD=preload, WORK=work, FRESH="1" if fresh_runtime else "")
    subprocess.run(["perf", "record", "-q", "-o", data, "--call-graph", "dwarf,65528", "-F", str(HZ),
                    "-e", "cpu-clock", loop, str(runs)] + argv, env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def table(title, ours, bare):
    print(f"== {title}: processor ms per start (main thread)")
    print(f"  {'phase':30} {'program':>8} {'bare':>8} {'extra':>8}")
    for name in [n for n, _ in PHASES] + ["other"]:
        a, b = ours.get(name, 0.0), bare.get(name, 0.0)
        print(f"  {name:30} {a:8.2f} {b:8.2f} {a - b:+8.2f}")
    ta, tb = sum(ours.values()), sum(bare.values())
    print(f"  {'total':30} {ta:8.2f} {tb:8.2f} {ta - tb:+8.2f}  ({ta / tb:.2f}x)")


def main():
    if not shutil.which("perf"):
        sys.exit("profile: needs perf (apt-get install linux-perf)")
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    vantrel = os.path.join(build, "vantrel")
    bare = os.path.join(build, "bench", "startup", "bare_window")
    probe = os.path.join(build, "bench", "startup", "libfirst_paint_probe.so")
    work = tempfile.mkdtemp(prefix="vantrel-profile-")
    display = contextlib.ExitStack()
    first = None
    try:
        env = display.enter_context(private_display(work))
        runtime = os.path.join(work, "run")
        os.mkdir(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime

        # First paint: each start on a runtime folder of its own, so it finds
        # no other copy (the probe ends every run at its first paint).
        record(work, os.path.join(work, "p.data"), runs, [vantrel], env, probe, True)
        record(work, os.path.join(work, "pb.data"), runs, [bare], env, probe, True)
        table("start to first paint", phases(os.path.join(work, "p.data"), "vantrel", runs),
              phases(os.path.join(work, "pb.data"), "bare_window", runs))

        first = subprocess.Popen([vantrel], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(2.0)
        record(work, os.path.join(work, "s.data"), runs, [vantrel], env)
        record(work, os.path.join(work, "sb.data"), runs, [bare, "--quit"], env)
        table("second start", phases(os.path.join(work, "s.data"), "vantrel", runs),
              phases(os.path.join(work, "sb.data"), "bare_window", runs))
    finally:
        if first:
            first.terminate()
            first.wait(10)
        display.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
