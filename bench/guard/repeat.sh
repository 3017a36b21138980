#!/usr/bin/env bash
# The timing-bound cases, each run many times over (20 by default): every test labelled
# timing (left out of test.sh's runs: the random overlaps of a start with the running copy's
# end), and the guard's cases that race the running copy in every test run: the starts at its
# edges, the hung copy killed while two starts wait, a stopped copy, an installer's probe, a
# connect/close flood, ten copies at once. Too slow for every test run; prints a line per
# case and fails if any run did.
# Usage: bench/guard/repeat.sh BUILD_DIR [TIMES]   (BUILD_DIR built with the tests)
set -uo pipefail
build="$1"
times="${2:-20}"
[ -x "$build/tests/guard/guard_tests" ] || { echo "no guard_tests in $build: build it first" >&2; exit 2; }
cases=(
  GuardProcess.StartsAtTheRunningCopysEdgesRunWithBothLocks
  GuardProcess.AHungCopyKilledWhileTwoStartsWaitLeavesExactlyOneRunning
  GuardProcess.AStoppedCopyMakesANewStartEndWithAMessageNeverASecondCopy
  GuardProcess.AnInstallerProbeAsACopyStartsNeverLeavesItWithoutTheLock
  GuardProcess.AConnectCloseFloodDropsNoRealStart
  GuardProcess.TenCopiesStartedAtOnceLeaveExactlyOneRunning
)
labelled="$(ctest --test-dir "$build" -N -L timing 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: //p')"
[ -n "$labelled" ] || { echo "no test labelled timing in $build" >&2; exit 2; }
while IFS= read -r name; do cases+=("$name"); done <<<"$labelled"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
failed=0
for case in "${cases[@]}"; do
  passed=0
  start=$(date +%s)
  for _ in $(seq "$times"); do
    if ctest --test-dir "$build" -R "^${case//./\\.}\$" --no-tests=error --output-on-failure >"$log" 2>&1; then
      passed=$((passed + 1))
    else
      sed -n '/Failure\|No tests/,+6p' "$log" | head -20 >&2
    fi
  done
  echo "$case: $passed of $times passed ($(( $(date +%s) - start )) s)"
  [ "$passed" -eq "$times" ] || failed=1
done
exit "$failed"
