#!/usr/bin/env bash
# A crash loses no edit: the real program, on a private Xvfb display with a
# window manager, gets two joints added to its job list by the keyboard and is
# killed with SIGKILL; the recovery copy holds exactly those joints, and the
# next start offers it and restores it as a job with unsaved changes. An end
# signal then ends it without a question, the copy kept.
# Usage: recovery_kill.sh BUILD_DIR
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

# The joints of the recovery copy, one "name A b a1 a2" line each.
joints() {
  python3 -c '
import json, sys
job = json.load(open(sys.argv[1], encoding="utf-8"))
for j in job["joints"]:
    print("|".join([j["name"], j["A"], j["b"], j["a1"], j["a2"]]))
' "$recovery"
}

"$exe" >"$work/first.log" 2>&1 &
pids+=($!)
first=$!
w="$(wait_main_window)"
[ -n "$w" ] || fail "the window did not appear"
xdotool windowactivate --sync "$w"
sleep 0.5
# A new angle, typed and not left: Add takes it after its check.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "45"
# File > Job list..
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key j
list="$(wait_named "Job list$")"
[ -n "$list" ] || fail "the job list did not appear"
xdotool windowactivate --sync "$list"
sleep 0.3
add_joint() {  # add_joint NAME: Add.. (Alt+A), the name typed over the one offered
  xdotool key --clearmodifiers alt+a
  local box
  box="$(wait_named "^Add joint$")"
  [ -n "$box" ] || fail "Add did not ask for a name"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  sleep 0.3
}
add_joint "Hip NE"
add_joint "Valley"
# The copy is written soon after the last change; then the crash.
for _ in $(seq 100); do
  [ "$(joints 2>/dev/null | wc -l)" -eq 2 ] && break
  sleep 0.05
done
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -f "$recovery" ] || fail "no recovery copy after SIGKILL"
expected="$(printf '%s\n' "Hip NE|45|30,00|150,00|150,00" "Valley|45|30,00|150,00|150,00")"
[ "$(joints)" = "$expected" ] || fail "the recovery copy holds: $(joints)"
pass "after SIGKILL the recovery copy holds exactly the joints added"

"$exe" >"$work/second.log" 2>&1 &
pids+=($!)
second=$!
w="$(wait_main_window)"
[ -n "$w" ] || fail "the window did not appear again"
xdotool windowactivate "$w" 2>/dev/null || true
box="$(wait_message_box)"
if [ -z "$box" ]; then
  for x in $(xdotool search --onlyvisible --name "" 2>/dev/null); do xdotool getwindowname "$x"; done
  ls -la "$XDG_STATE_HOME/vantrel"
  fail "the next start did not offer the recovery copy"
fi
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return  # Restore is the default
list="$(wait_named "^Untitled job\\* - Job list$")"
[ -n "$list" ] || fail "the restored job is not shown as unsaved"
pass "the next start offers the copy and restores it unsaved"

kill -TERM "$second"
for _ in $(seq 200); do kill -0 "$second" 2>/dev/null || break; sleep 0.05; done
kill -0 "$second" 2>/dev/null && fail "SIGTERM asked something instead of ending"
[ "$(joints)" = "$expected" ] || fail "after SIGTERM the recovery copy holds: $(joints)"
pass "an end signal ends without a question and keeps the copy"
