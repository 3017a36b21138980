#!/usr/bin/env bash
# Builds and runs every benchmark; each prints its ratios against a baseline
# measured in the same run. The benchmarks are built only here (VANTREL_BENCH).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" bench
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_CORE_ONLY=OFF \
      -DVANTREL_SANITIZE=OFF -DVANTREL_BENCH=ON >/dev/null
cmake --build "$here/build" -j2
for b in "$here"/build/bench/*/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_color=false "$@"
done
echo "== a job's figures and cut list against the batch (whole runs)"
python3 "$here/bench/job/jobrun.py" "$here/build" 9 --print
echo "== start-up (whole runs on a private display)"
python3 "$here/bench/startup/startup.py" "$here/build"
if command -v perf >/dev/null; then
  echo "== start-up by phase (processor time per start, perf)"
  python3 "$here/bench/startup/profile.py" "$here/build" || echo "(perf could not sample here)"
fi
