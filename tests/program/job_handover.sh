#!/usr/bin/env bash
# A job named on the command line, through the real program on a private display:
#  - a first start with a job file (a relative path) shows its first joint;
#  - a second start with another job file hands it to the running copy, which shows
#    it and comes back from minimised; the second start ends with exit 0 and one copy
#    runs;
#  - a second start with a file that is not there says so and ends with 1; the running
#    copy is left as it was;
#  - a first start with a file that is not there shows the window and a message box.
# The running copy tells what it shows through VANTREL_TEST_TRACE: one line per job
# shown, with the main window's four field texts.
# Usage: job_handover.sh BUILD_DIR
. "$(dirname "$0")/../support/preamble.sh"

. "$support/display.sh"
pids=()
at_exit stop_display
at_exit 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done'
fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/*.log; do [ -f "$f" ] && { echo "--- $f" >&2; cat "$f" >&2; }; done
  exit 1
}
pass() { echo "ok: $*"; }

start_display "$work" wm || fail "Xvfb did not start"
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
wait_exit() {  # wait_exit PID SECONDS; sets rc to the exit code
  local pid="$1" limit=$(($2 * 20))
  for _ in $(seq "$limit"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "process $pid did not end"
  rc=0
  wait "$pid" || rc=$?
}
wait_line() {  # wait_line FILE LINE: the exact line appears in FILE within ten seconds
  for _ in $(seq 200); do grep -qxF -- "$2" "$1" && return 0; sleep 0.05; done
  return 1
}
job() {  # job FILE NAME A b a1 a2
  printf '{"format": "vantrel-job", "version": 1, "joints": [{"name": "%s", "A": "%s", "b": "%s", "a1": "%s", "a2": "%s"}, {"name": "Other", "A": "60", "b": "1", "a1": "1", "a2": "1"}]}\n' \
    "$2" "$3" "$4" "$5" "$6" >"$1"
}
mkdir "$work/jobs" "$work/elsewhere"
job "$work/jobs/roof.vantrel" "Hip NE" 120 25 "5' 6\\\"" 75
job "$work/jobs/bay window.vantrel" "Valley" 135 20 100 60
export VANTREL_TEST_TRACE=1
tab=$'\t'

# A first start opens its job, named relative to its folder.
(cd "$work/jobs" && exec "$exe" roof.vantrel) >"$work/first.log" 2>&1 &
first=$!; pids+=($first)
w1="$(wait_main_window)"
[ -n "$w1" ] || fail "the window did not appear"
wait_line "$work/first.log" "vantrel: job shown: $work/jobs/roof.vantrel${tab}120${tab}25${tab}5' 6\"${tab}75" ||
  fail "the first start did not show its job"
pass "a first start shows the job it was given"

# A second start hands its job over, brings the minimised copy back and ends with 0.
xdotool windowminimize "$w1"
for _ in $(seq 100); do [ "$(wm_state "$w1")" = "Iconic" ] && break; sleep 0.05; done
(cd "$work/elsewhere" && exec "$exe" "../jobs/bay window.vantrel") >"$work/second.log" 2>&1 &
second=$!; pids+=($second)
wait_exit "$second" 20
[ "$rc" -eq 0 ] || fail "the second start ended with $rc"
wait_line "$work/first.log" "vantrel: job shown: $work/jobs/bay window.vantrel${tab}135${tab}20${tab}100${tab}60" ||
  fail "the running copy did not show the job handed over"
for _ in $(seq 100); do [ "$(wm_state "$w1")" = "Normal" ] && break; sleep 0.05; done
[ "$(wm_state "$w1")" = "Normal" ] || fail "the running copy was not brought back"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
[ "$(main_windows | wc -l)" -eq 1 ] || fail "more than one main window"
[ ! -s "$work/second.log" ] || fail "the second start wrote: $(cat "$work/second.log")"
pass "a second start hands its job to the running copy and ends with 0"

# A file that is not there: the second start says so and ends with 1.
"$exe" "$work/jobs/gone.vantrel" >"$work/third.log" 2>&1 &
third=$!; pids+=($third)
wait_exit "$third" 20
[ "$rc" -eq 1 ] || fail "a start with a missing job ended with $rc"
grep -qF "$work/jobs/gone.vantrel" "$work/third.log" || fail "the message does not name the file"
sleep 0.5
[ "$(grep -c 'job shown' "$work/first.log")" -eq 2 ] || fail "the running copy showed something more"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
[ "$(main_windows | wc -l)" -eq 1 ] || fail "more than one main window"
pass "a start with a missing job says so and ends with 1"

kill -TERM "$first"
wait_exit "$first" 20
[ "$rc" -eq 0 ] || fail "the first copy ended with $rc"
pass "the running copy ends with 0"

# A first start with a file that is not there: the window, and the message in a box.
"$exe" "$work/jobs/gone.vantrel" >"$work/fourth.log" 2>&1 &
fourth=$!; pids+=($fourth)
w4="$(wait_main_window)"
[ -n "$w4" ] || fail "the window did not appear for a missing job"
box="$(wait_message_box)"
[ -n "$box" ] || fail "no message box for a missing job"
grep -q 'job shown' "$work/fourth.log" && fail "a missing job was shown"
xdotool key --window "$box" Return 2>/dev/null || true  # a box already gone is checked below
wait_no_message_box || fail "the message box did not close"
kill -TERM "$fourth"
wait_exit "$fourth" 20
[ "$rc" -eq 0 ] || fail "the copy ended with $rc"
pass "a first start with a missing job shows the window and a message box"
