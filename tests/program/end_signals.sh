#!/usr/bin/env bash
# Nothing unsaved is lost by an ending that asks nothing: the real program on a
# private Xvfb display gets a joint added and a title typed (the field not
# left) in its job list; SIGTERM, SIGINT and SIGHUP each end it, and each time
# the recovery copy holds exactly that job and the next start offers it. A job
# named on the command line after a SIGKILL waits until the copy is offered.
# Usage: end_signals.sh BUILD_DIR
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
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed"; exit 77; }

start_display "$work" wm || fail "Xvfb did not start"
recovery="$XDG_STATE_HOME/vantrel/recovery.vantrel"

kept() {  # the recovery copy as "title|name A b a1 a2|..."
  python3 -c '
import json, sys
job = json.load(open(sys.argv[1], encoding="utf-8"))
print("|".join([job.get("title", "")] + [" ".join([j["name"], j["A"], j["b"], j["a1"], j["a2"]]) for j in job["joints"]]))
' "$recovery" 2>/dev/null || true
}
wait_kept() {  # wait_kept TEXT: the copy holds TEXT within ten seconds
  for _ in $(seq 200); do [ "$(kept)" = "$1" ] && return 0; sleep 0.05; done
  return 1
}
wait_exit() {  # wait_exit PID: ended within ten seconds; sets rc
  for _ in $(seq 200); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$1" 2>/dev/null && fail "process $1 did not end"
  rc=0
  wait "$1" || rc=$?
}
# start [ARGS]: the program with every end signal at its default (a shell's
# background job would start with SIGINT ignored); sets pid.
start() {
  env --default-signal=INT,HUP,TERM "$exe" "$@" >>"$work/run.log" 2>&1 &
  pid=$!
  pids+=("$pid")
}
edit_job() {  # a joint added and the title typed, the title field not left
  local w list box
  w="$(wait_main_window)"
  [ -n "$w" ] || fail "the window did not appear"
  xdotool windowactivate --sync "$w"
  sleep 0.3
  xdotool key --clearmodifiers alt+f
  sleep 0.3
  xdotool key j
  list="$(wait_named "Job list$")"
  [ -n "$list" ] || fail "the job list did not appear"
  xdotool windowactivate --sync "$list"
  sleep 0.3
  xdotool key --clearmodifiers alt+a
  box="$(wait_named "^Add joint$")"
  [ -n "$box" ] || fail "Add did not ask for a name"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "Hip NE"
  xdotool key Return
  sleep 0.3
  xdotool key --clearmodifiers alt+t
  sleep 0.2
  xdotool type --delay 20 "Porch"
}
expected="Porch|Hip NE 90,00 30,00 150,00 150,00"

for sig in TERM INT HUP; do
  rm -f "$recovery"
  start
  edit_job
  wait_kept "$expected" || fail "before SIG$sig the copy holds: $(kept)"
  kill -"$sig" "$pid"
  wait_exit "$pid"
  [ -f "$recovery" ] || fail "SIG$sig removed the recovery copy"
  [ "$(kept)" = "$expected" ] || fail "after SIG$sig the copy holds: $(kept)"
  start
  w="$(wait_main_window)"
  [ -n "$w" ] || fail "the window did not appear after SIG$sig"
  xdotool windowactivate "$w" 2>/dev/null || true
  if [ -z "$(wait_message_box)" ]; then
    for x in $(xdotool search --onlyvisible --name "" 2>/dev/null); do xdotool getwindowname "$x"; done
    ls -la "$XDG_STATE_HOME/vantrel"
    fail "the start after SIG$sig did not offer the copy"
  fi
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  [ "$(kept)" = "$expected" ] || fail "the offer after SIG$sig changed the copy: $(kept)"
  pass "SIG$sig ends with the unsaved job in the copy, offered at the next start"
done

# After that SIGKILL: a start with a job file offers the copy before opening it.
printf '{"format": "vantrel-job", "version": 1, "joints": [{"name": "Other", "A": "60", "b": "1", "a1": "1", "a2": "1"}]}\n' \
  >"$work/other.vantrel"
start "$work/other.vantrel"
[ -n "$(wait_main_window)" ] || fail "the window did not appear with a job file"
box="$(wait_message_box)"
[ -n "$box" ] || fail "a start with a job file did not offer the copy"
[ "$(kept)" = "$expected" ] || fail "the job file was opened before the offer: $(kept)"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return  # Restore
# Then the file: the restored job has unsaved changes, so it is asked about first.
sleep 0.5
box="$(wait_message_box)"
[ -n "$box" ] || fail "opening the file over the restored job asked nothing"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Escape  # Cancel: the restored job stays
[ -n "$(wait_named "^Porch\\* - Job list$")" ] || fail "the restored job is not shown"
[ "$(kept)" = "$expected" ] || fail "the copy changed: $(kept)"
pass "a job file after SIGKILL waits for the recovery offer"
