#!/usr/bin/env bash
# The installer lock is free only once every window of the program is gone
# from the display, also when an end signal comes while the About box opened
# from the menu (a window with no owner) is up. Under Xvfb with a window
# manager; a watcher connected to the display beforehand wakes the moment the
# lock is free and asks the display for the windows.
# Usage: end_order.sh BUILD_DIR WATCHER
set -uo pipefail
build="$1"
watcher="$2"
. "$build/identity.sh"
exe="$build/vantrel"
. "$(dirname "$0")/../../scripts/xdisplay.sh"
work="$(mktemp -d)"
trap end_display_run EXIT
status=0
fail() { echo "FAIL $*"; [ -f "$work/app.log" ] && cat "$work/app.log"; status=1; }

start_display "$work" wm || { echo "FAIL: Xvfb did not start"; exit 1; }
lock="$XDG_RUNTIME_DIR/$VANTREL_APPLICATION_ID"

for sig in TERM INT HUP; do
  "$exe" >"$work/app.log" 2>&1 &
  app_pid=$!
  main="$(wait_main_window)"
  [ -n "$main" ] || { fail "SIG$sig: the window did not appear"; continue; }
  xdotool windowactivate --sync "$main" 2>/dev/null
  sleep 0.3
  # Help > About.. from the keyboard.
  xdotool key --clearmodifiers alt+h
  sleep 0.3
  xdotool key a
  about=""
  for _ in $(seq 100); do
    about="$(xdotool search --onlyvisible --name "^${VANTREL_TITLE} - About\$" 2>/dev/null | head -n1 || true)"
    [ -n "$about" ] && break
    sleep 0.05
  done
  [ -n "$about" ] || { fail "SIG$sig: the About box did not open"; kill -9 "$app_pid"; wait "$app_pid"; continue; }

  coproc WATCH { "$watcher" "$lock" "$main" "$about"; }
  watch_pid=$WATCH_PID
  read -r -t 10 line <&"${WATCH[0]}" || line=""
  [ "$line" = ready ] || fail "SIG$sig: the watcher did not start"
  kill "-$sig" "$app_pid"
  verdict="$(cat <&"${WATCH[0]}")"
  wait "$watch_pid"
  watch_rc=$?
  [ "$watch_rc" -eq 0 ] || fail "SIG$sig with the About box up: $verdict"
  for _ in $(seq 200); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  wait "$app_pid"
  rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || fail "SIG$sig with the About box up: exit $rc, want 0"
done
[ "$status" -eq 0 ] && echo "end_order: ok"
exit "$status"
