#!/usr/bin/env bash
# The guard's timing-based cases, each run many times over (20 by default): the starts at
# the running copy's edges, the hung copy killed while two starts wait, a stopped copy, an
# installer's probe, a connect/close flood, and random overlaps of a start with the running
# copy's end. Too slow for every test run; prints a line per case and fails if any run did.
# Usage: bench/guard/repeat.sh BUILD_DIR [TIMES]
set -uo pipefail
build="$1"
times="${2:-20}"
tests="$build/tests/guard/guard_tests"
[ -x "$tests" ] || { echo "no $tests: build the target guard_tests first" >&2; exit 2; }
cases=(
  GuardProcess.StartsAtTheRunningCopysEdgesRunWithBothLocks
  GuardProcess.AHungCopyKilledWhileTwoStartsWaitLeavesExactlyOneRunning
  GuardProcess.AStoppedCopyMakesANewStartEndWithAMessageNeverASecondCopy
  GuardProcess.AnInstallerProbeAsACopyStartsNeverLeavesItWithoutTheLock
  GuardProcess.AConnectCloseFloodDropsNoRealStart
  GuardProcess.TenCopiesStartedAtOnceLeaveExactlyOneRunning
  GuardProcess.DISABLED_StartsOverlappingTheRunningCopysEnd
)
failed=0
for case in "${cases[@]}"; do
  passed=0
  start=$(date +%s)
  for _ in $(seq "$times"); do
    if "$tests" --gtest_filter="$case" --gtest_also_run_disabled_tests >/tmp/guard-repeat.$$ 2>&1; then
      passed=$((passed + 1))
    else
      sed -n '/Failure/,+6p' /tmp/guard-repeat.$$ | head -20 >&2
    fi
  done
  echo "$case: $passed of $times passed ($(( $(date +%s) - start )) s)"
  [ "$passed" -eq "$times" ] || failed=1
done
rm -f /tmp/guard-repeat.$$
exit "$failed"
