#!/usr/bin/env bash
# A start while the running copy is stopped in its shut-down, as a loaded
# machine stops it: a new start begins, the running copy gets SIGTERM a random
# moment later and is stopped (SIGSTOP) a few milliseconds after that, wherever
# it then is, and goes on (SIGCONT) after a random pause of up to 3 s. The new
# start either hands over to the running copy before that copy's end begins, or
# runs itself once it has gone; it never ends leaving no copy running. Repeated,
# on a private Xvfb display with a window manager.
# Usage: stopped_end.sh BUILD_DIR [TIMES]
. "$(dirname "$0")/../support/preamble.sh"
times="${2:-20}"
# The stop falls within this many milliseconds of SIGTERM: about the length of
# an unloaded end, from the window's close to the run lock's release.
stop_within_ms="${STOP_WITHIN_MS:-6}"
start_lead_ms="${START_LEAD_MS:-150}"

. "$support/display.sh"
pids=()
at_exit stop_display
at_exit 'for p in "${pids[@]}"; do kill -CONT "$p" 2>/dev/null || true; kill -9 "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done'
fail() {
  echo "FAIL (trial $trial): $*" >&2
  for f in "$work"/*.log; do [ -f "$f" ] && { echo "--- $f" >&2; cat "$f" >&2; }; done
  exit 1
}

start_display "$work" wm || { trial=0; fail "Xvfb did not start"; }
lock="$XDG_RUNTIME_DIR/$VANTREL_APPLICATION_ID"
lock_held() { ! flock --nonblock "$lock" true 2>/dev/null; }
# The run lock of the one allowed copy, in the station folder.
run_lock() { ls "$XDG_RUNTIME_DIR"/vantrel-station/run-*-0.lock 2>/dev/null | head -n1; }
run_lock_held() {
  local f
  f="$(run_lock)"
  [ -n "$f" ] && ! flock --nonblock "$f" true 2>/dev/null
}
alive() { kill -0 "$1" 2>/dev/null; }
visible_main_windows() { xdotool search --onlyvisible --name "^${VANTREL_MAIN_CAPTION}\$" 2>/dev/null || true; }
# wait_gone PID SECONDS: waits for the process to end; sets rc to its exit code.
wait_gone() {
  local pid="$1" limit=$(($2 * 20))
  for _ in $(seq "$limit"); do alive "$pid" || break; sleep 0.05; done
  alive "$pid" && fail "process $pid did not end"
  rc=0
  wait "$pid" || rc=$?
}
# A pause of $1 microseconds without starting a process: a read that times out
# on a pipe nobody writes to.
exec {idle_fd}<> <(:)
pause_us() {
  local t
  printf -v t '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000))
  read -r -t "$t" -u "$idle_fd" _ || true
}
# A random pause of up to $1 milliseconds.
pause_up_to() {
  local ms=$((RANDOM % ($1 + 1)))
  sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
}

caught=0 before=0 ran=0 early=0
for trial in $(seq "$times"); do
  rm -f "$work"/*.log
  "$exe" >"$work/running.log" 2>&1 &
  running=$!
  pids+=("$running")
  [ -n "$(wait_main_window)" ] || fail "the running copy's window did not appear"
  for _ in $(seq 100); do run_lock_held && lock_held && break; sleep 0.05; done
  run_lock_held || fail "the running copy does not hold the run lock"

  # The new start begins, and a random moment later (up to about its own
  # start-up's length, so that it asks the running copy before, during or after
  # that copy's end) the running copy's end begins; a moment after that it is
  # stopped, wherever it then is: within a few milliseconds, the length of an
  # unloaded end.
  "$exe" >"$work/start.log" 2>&1 &
  start=$!
  pids+=("$start")
  pause_up_to "$start_lead_ms"
  if ! alive "$start"; then
    # It handed over to the running copy before that copy's end began.
    wait_gone "$start" 1
    [ "$rc" -eq 0 ] || fail "a start beside a live copy ended with $rc"
    early=$((early + 1))
    kill -TERM "$running"
    wait_gone "$running" 20
    continue
  fi
  kill -TERM "$running"
  pause_us "$((RANDOM % (stop_within_ms * 1000 + 1)))"
  kill -STOP "$running" 2>/dev/null || true
  # Where it was stopped: still before its end (its window on the screen), or
  # in its end with the run lock still held.
  if alive "$running" && run_lock_held; then
    if [ -n "$(visible_main_windows)" ]; then before=$((before + 1)); else caught=$((caught + 1)); fi
  fi
  pause_up_to 3000
  kill -CONT "$running" 2>/dev/null || true
  wait_gone "$running" 20
  [ "$rc" -eq 0 ] || fail "the ending copy ended with $rc"

  # The running copy is gone; the new start must run now (within its bound).
  for _ in $(seq 300); do
    alive "$start" || break
    run_lock_held && [ -n "$(main_windows)" ] && break
    sleep 0.05
  done
  if ! alive "$start"; then
    # Ended with 0: the running copy took the hand-over before its end began (a
    # copy that is ending refuses it). Anything else left no copy running.
    wait_gone "$start" 1
    [ "$rc" -eq 0 ] || fail "the new start ended with $rc beside a copy that was ending, leaving no copy"
    early=$((early + 1))
    continue
  fi
  run_lock_held || fail "the new start neither ended nor holds the run lock"
  lock_held || fail "the new start runs without the installer lock"
  [ "$(main_windows | wc -l)" -eq 1 ] || fail "not exactly one main window beside the new start"
  ran=$((ran + 1))
  kill -TERM "$start"
  wait_gone "$start" 20
  [ "$rc" -eq 0 ] || fail "the new start ended with $rc when told to end"
done
echo "ok: $times of $times: $early handed over to the running copy before its end began," \
  "$ran ran after it ended; the running copy was stopped $caught times in its end holding the" \
  "run lock, $before times before its end"
