#!/usr/bin/env bash
# The whole program as a user meets it, on a private Xvfb display with a window
# manager:
#  - a first copy runs (minimised with --minimized) and holds the installer lock;
#  - a second copy brings the minimised first one back, then ends by itself
#    with exit 0, leaving the first copy's lock held;
#  - Exit from the menu and SIGTERM end with exit 0, the window gone before the
#    lock is free;
#  - after SIGKILL the next start runs;
#  - a start while the running copy does not answer (stopped) says so and ends
#    with 1, leaving one window.
# Usage: copies.sh BUILD_DIR
. "$(dirname "$0")/../support/preamble.sh"
id="$VANTREL_APPLICATION_ID"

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
lock="$XDG_RUNTIME_DIR/$id"

windows() { main_windows; }
wait_window() {
  local w
  w="$(wait_main_window)"
  [ -n "$w" ] || fail "the window did not appear"
  echo "$w"
}
lock_held() { ! flock --nonblock "$lock" true 2>/dev/null; }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
wait_exit() {  # wait_exit PID SECONDS; sets rc to the exit code
  local pid="$1" limit=$(( $2 * 20 ))
  for _ in $(seq "$limit"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "process $pid did not end"
  rc=0
  wait "$pid" || rc=$?
}
# While the process ends, the lock must never be free with the window still on
# the display: sample the lock first, then the window.
watch_end() {  # watch_end PID WINDOW
  local pid="$1" w="$2"
  while kill -0 "$pid" 2>/dev/null; do
    if ! lock_held; then
      xwininfo -id "$w" >/dev/null 2>&1 && fail "the lock was free while the window was still there"
      break
    fi
  done
}

# A first copy alone runs, minimised as asked, and holds the lock.
"$exe" --minimized >"$work/first.log" 2>&1 &
first=$!; pids+=($first)
w1="$(wait_window)"
lock_held || fail "the first copy does not hold the installer lock"
[ "$(windows | wc -l)" -eq 1 ] || fail "more than one main window"
for _ in $(seq 100); do [ "$(wm_state "$w1")" = "Iconic" ] && break; sleep 0.05; done
[ "$(wm_state "$w1")" = "Iconic" ] || fail "--minimized did not start the window minimised"
pass "a first copy runs minimised and holds the lock"

# A second start brings the first back and ends on its own.
"$exe" >"$work/second.log" 2>&1 &
second=$!; pids+=($second)
wait_exit "$second" 20
[ "$rc" -eq 0 ] || fail "the second copy ended with $rc"
for _ in $(seq 100); do [ "$(wm_state "$w1")" = "Normal" ] && break; sleep 0.05; done
[ "$(wm_state "$w1")" = "Normal" ] || fail "the first window was not restored"
active="$(xdotool getactivewindow 2>/dev/null || true)"
[ "$active" = "$w1" ] || fail "the first window is not the active one ($active, expected $w1)"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
lock_held || fail "the lock went with the second copy"
[ "$(windows | wc -l)" -eq 1 ] || fail "the second copy left a window"
pass "a second copy restores the first and ends with exit 0"

# Exit from the menu: Alt+F, then E.
xdotool windowactivate --sync "$w1"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key e
watch_end "$first" "$w1"
wait_exit "$first" 20
[ "$rc" -eq 0 ] || fail "Exit ended with $rc"
lock_held && fail "the lock is still held after Exit"
[ -z "$(windows)" ] || fail "a window is left after Exit"
pass "Exit ends with 0, the window gone before the lock is free"

# SIGTERM closes it the same way.
"$exe" >"$work/third.log" 2>&1 &
third=$!; pids+=($third)
w3="$(wait_window)"
for _ in $(seq 100); do lock_held && break; sleep 0.05; done
kill -TERM "$third"
watch_end "$third" "$w3"
wait_exit "$third" 20
[ "$rc" -eq 0 ] || fail "SIGTERM ended with $rc"
lock_held && fail "the lock is still held after SIGTERM"
pass "SIGTERM ends with 0, the window gone before the lock is free"

# Killed outright: the next start runs at once and holds the lock.
"$exe" >"$work/fourth.log" 2>&1 &
fourth=$!; pids+=($fourth)
wait_window >/dev/null
kill -KILL "$fourth"
wait "$fourth" 2>/dev/null || true
for _ in $(seq 100); do [ -z "$(windows)" ] && break; sleep 0.05; done
"$exe" >"$work/fifth.log" 2>&1 &
fifth=$!; pids+=($fifth)
wait_window >/dev/null
for _ in $(seq 100); do lock_held && break; sleep 0.05; done
lock_held || fail "the start after SIGKILL does not hold the lock"
kill -0 "$fifth" 2>/dev/null || fail "the start after SIGKILL ended"
pass "after SIGKILL the next start runs"

# The running copy stops answering: a new start gives up within its bound, says
# why and ends with 1; it never stays beside the running copy.
kill -STOP "$fifth"
"$exe" >"$work/sixth.log" 2>&1 &
sixth=$!; pids+=($sixth)
wait_exit "$sixth" 20
[ "$rc" -eq 1 ] || fail "a start beside a stopped copy ended with $rc"
grep -q "does not answer" "$work/sixth.log" || fail "a start beside a stopped copy did not say why"
kill -CONT "$fifth"
lock_held || fail "the lock is not held while the first copy lives"
[ "$(windows | wc -l)" -eq 1 ] || fail "a second window stayed"
pass "a start beside a stopped copy ends with 1 and says why"
kill -TERM "$fifth"
wait_exit "$fifth" 20
[ "$rc" -eq 0 ] || fail "the last copy ended with $rc"
