#!/usr/bin/env bash
# Under a Wayland compositor with xdg_activation_v1 (sway, headless): a second
# start brings the running window to the front with the activation token its
# launcher gave it, and ends with 0. The same start without a token leaves the
# focus where it is, which shows that the token is what carries it.
# sway does not run as root: as root, everything here runs as nobody.
# Usage: wayland_raise.sh BUILD_DIR TOKEN_TOOL OTHER_WINDOW
# Exits 77 (skipped) when sway is not installed.
set -uo pipefail
build="$1"
token_tool="$2"
other_window="$3"
. "$build/identity.sh"
exe="$build/vantrel"
command -v sway >/dev/null || { echo "SKIP: sway is not installed"; exit 77; }

work="$(mktemp -d)"
pids=()
cleanup() {
  local p alive
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  # A process that does not end on TERM within two seconds is killed, so that
  # the clean-up itself never hangs.
  for _ in $(seq 40); do
    alive=0
    for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && alive=1; done
    [ "$alive" -eq 0 ] && break
    sleep 0.05
  done
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for f in "$work"/*.log; do [ -f "$f" ] && { echo "--- $f"; tail -n 20 "$f"; }; done
  exit 1
}

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chown nobody "$work"
fi
chmod 700 "$work"
"${as_user[@]}" test -x "$exe" || { echo "SKIP: $exe cannot be run as $("${as_user[@]}" id -un)"; exit 77; }

# The compositor gives the focus to a window that asks with a valid token.
echo "focus_on_window_activation focus" >"$work/config"
"${as_user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_RUNTIME_DIR="$work" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/config" >"$work/sway.log" 2>&1 &
pids+=($!)
socket="" swaysock=""
for _ in $(seq 100); do
  socket="$(cd "$work" && ls wayland-[0-9]* 2>/dev/null | grep -v lock | head -n1)"
  swaysock="$(ls "$work"/sway-ipc.*.sock 2>/dev/null | head -n1)"
  [ -n "$socket" ] && [ -n "$swaysock" ] && break
  sleep 0.05
done
[ -n "$socket" ] && [ -n "$swaysock" ] || fail "sway did not start"

# Runs a command as a client of the compositor (the process keeps the pid given
# by the start, so that signals reach it).
client=("${as_user[@]}" env -u DISPLAY -u WAYLAND_SOCKET -u XDG_ACTIVATION_TOKEN -u DESKTOP_STARTUP_ID
        HOME="$work" XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY="$socket" SWAYSOCK="$swaysock"
        QT_QPA_PLATFORM=wayland)
run() { "${client[@]}" "$@"; }
# The title of the window that has the focus, from the compositor's own tree.
focused() {
  run timeout 5 swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    if node.get("focused") and node.get("type") in ("con", "floating_con"):
        print(node.get("name") or "")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
wait_focus() {  # wait_focus TITLE: whether TITLE gets the focus within five seconds
  for _ in $(seq 100); do [ "$(focused)" = "$1" ] && return 0; sleep 0.05; done
  return 1
}
second_start() {  # second_start [VAR=value...]: a second copy, which must end with 0
  local rc
  run env "$@" timeout 20 "$exe" >>"$work/second.log" 2>&1
  rc=$?
  [ "$rc" -eq 0 ] || fail "the second start ended with $rc"
}

"${client[@]}" "$exe" >"$work/first.log" 2>&1 &
first=$!
pids+=($first)
wait_focus "$VANTREL_MAIN_CAPTION" || fail "the window did not come up with the focus"

other="another program"
"${client[@]}" "$other_window" "$other" >"$work/other.log" 2>&1 &
pids+=($!)
wait_focus "$other" || fail "the other program's window did not take the focus"

second_start
sleep 1
[ "$(focused)" = "$other" ] || fail "without a token the focus moved to $(focused)"

token="$(run timeout 10 "$token_tool")" || fail "no activation token from the compositor"
second_start XDG_ACTIVATION_TOKEN="$token"
wait_focus "$VANTREL_MAIN_CAPTION" || fail "with the launcher's token the window did not come to the front (focus: $(focused))"

kill -TERM "$first"
for _ in $(seq 200); do kill -0 "$first" 2>/dev/null || break; sleep 0.05; done
kill -0 "$first" 2>/dev/null && fail "the first copy did not end on SIGTERM"
wait "$first"
rc=$?
[ "$rc" -eq 0 ] || fail "the first copy ended with $rc"
echo "wayland_raise: ok"
