#!/usr/bin/env bash
# Under a Wayland compositor with xdg_activation_v1 (sway, headless): a second
# start brings the running window to the front with the activation token its
# launcher gave it, and ends with 0. The same start without a token leaves the
# focus where it is, which shows that the token is what carries it.
# sway does not run as root: as root, everything here runs as nobody.
# Usage: wayland_raise.sh BUILD_DIR TOKEN_TOOL OTHER_WINDOW
# Exits 77 (skipped) when sway is not installed.
. "$(dirname "$0")/../support/preamble.sh"
token_tool="$2"
other_window="$3"
command -v sway >/dev/null || { echo "SKIP: sway is not installed"; exit 77; }

# Descriptors handed down by whatever started us (a test runner's log file, a
# pipe it waits on) are closed first: nothing started here may hold them.
for fd in /proc/$$/fd/*; do
  fd="${fd##*/}"
  [ "$fd" -gt 2 ] || continue
  [ "/proc/$$/fd/$fd" -ef "${BASH_SOURCE[0]}" ] && continue  # the script bash reads
  eval "exec $fd>&-" 2>/dev/null || true
done

# One time limit for the whole run, below the runner's: a runner that gives up
# kills only this script, outright, so the script must end first and say where
# it stood.
deadline=$((SECONDS + 90))
left() { echo $((deadline - SECONDS)); }
# The smaller of $1 seconds and the time left, at least 1.
bound() { local l; l=$(left); [ "$l" -lt "$1" ] && echo $((l > 0 ? l : 1)) || echo "$1"; }

pids=()
cleanup() {
  local p alive
  # Each process started here leads a process group of its own: the whole group
  # goes, whatever it started in turn.
  for p in "${pids[@]}"; do kill -TERM -- "-$p" 2>/dev/null; done
  for _ in $(seq 40); do
    alive=0
    for p in "${pids[@]}"; do kill -0 -- "-$p" 2>/dev/null && alive=1; done
    [ "$alive" -eq 0 ] && break
    sleep 0.05
  done
  for p in "${pids[@]}"; do kill -KILL -- "-$p" 2>/dev/null; wait "$p" 2>/dev/null; done
}
at_exit cleanup
fail() {
  echo "FAIL: $*"
  for f in "$work"/*.log; do [ -f "$f" ] && { echo "--- $f"; tail -n 20 "$f"; }; done
  exit 1
}

# Whatever runs here dies with this script, even when the script is killed
# outright (the parent-death signal), and starts with a known environment, not
# the caller's.
as_user=(setpriv --pdeathsig KILL)
if [ "$(id -u)" -eq 0 ]; then
  as_user+=(--reuid=nobody --regid=nogroup --clear-groups)
  chown nobody "$work"
fi
chmod 700 "$work"
base_env=(env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 HOME="$work" XDG_RUNTIME_DIR="$work")
"${as_user[@]}" test -x "$exe" || { echo "SKIP: $exe cannot be run as $("${as_user[@]}" id -un)"; exit 77; }

# Starts a long-running process in a process group of its own and records it for
# the clean-up; its pid is in $started.
started=""
start() {  # start LOG COMMAND...
  local log="$1"; shift
  setsid "$@" </dev/null >"$log" 2>&1 &
  started=$!
  pids+=("$started")
}

# The compositor gives the focus to a window that asks with a valid token.
echo "focus_on_window_activation focus" >"$work/config"
start "$work/sway.log" "${as_user[@]}" "${base_env[@]}" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/config"
socket="" swaysock=""
until=$((SECONDS + $(bound 15)))
while [ "$SECONDS" -lt "$until" ]; do
  socket="$(cd "$work" && ls wayland-[0-9]* 2>/dev/null | grep -v lock | head -n1)" || true
  swaysock="$(ls "$work"/sway-ipc.*.sock 2>/dev/null | head -n1)" || true
  [ -n "$socket" ] && [ -n "$swaysock" ] && break
  sleep 0.05
done
[ -n "$socket" ] && [ -n "$swaysock" ] || fail "sway did not start"

# A client of the compositor (the process keeps the pid given by the start, so
# that signals reach it).
client=("${as_user[@]}" "${base_env[@]}" WAYLAND_DISPLAY="$socket" SWAYSOCK="$swaysock" QT_QPA_PLATFORM=wayland)
run() {  # run SECONDS COMMAND...: a short-lived client, ended after SECONDS
  local limit; limit=$(bound "$1"); shift
  "${client[@]}" timeout -k 2 "$limit" "$@" </dev/null
}
# The title of the window that has the focus, from the compositor's own tree.
focused() {
  run 5 swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("focused") and node.get("type") in ("con", "floating_con"):
        print(node.get("name") or "")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' 2>/dev/null
}
wait_focus() {  # wait_focus TITLE: whether TITLE gets the focus within 15 seconds
  local until=$((SECONDS + $(bound 15)))
  while [ "$SECONDS" -lt "$until" ]; do
    [ "$(focused)" = "$1" ] && return 0
    sleep 0.05
  done
  return 1
}
second_start() {  # second_start [VAR=value...]: a second copy, which must end with 0
  local rc=0
  run 20 env "$@" "$exe" >>"$work/second.log" 2>&1 || rc=$?
  [ "$rc" -eq 0 ] || fail "the second start ended with $rc"
}

start "$work/first.log" "${client[@]}" "$exe"
first=$started
wait_focus "$VANTREL_MAIN_CAPTION" || fail "the window did not come up with the focus"

other="another program"
start "$work/other.log" "${client[@]}" "$other_window" "$other"
wait_focus "$other" || fail "the other program's window did not take the focus"

second_start
sleep 1
[ "$(focused)" = "$other" ] || fail "without a token the focus moved to $(focused)"

token="$(run 10 "$token_tool")" || fail "no activation token from the compositor"
second_start XDG_ACTIVATION_TOKEN="$token"
wait_focus "$VANTREL_MAIN_CAPTION" || fail "with the launcher's token the window did not come to the front (focus: $(focused))"

kill -TERM "$first" 2>/dev/null || true
until=$((SECONDS + $(bound 10)))
while [ "$SECONDS" -lt "$until" ] && kill -0 "$first" 2>/dev/null; do sleep 0.05; done
kill -0 "$first" 2>/dev/null && fail "the first copy did not end on SIGTERM"
rc=0
wait "$first" || rc=$?
[ "$rc" -eq 0 ] || fail "the first copy ended with $rc"
echo "wayland_raise: ok"
