#!/usr/bin/env bash
# The installer lock is free only once every window of the program is gone
# from the display, also when an end signal comes while the About box opened
# from the menu (a window with no owner) is up. Under Xvfb with a window
# manager; a watcher connected to the display beforehand wakes the moment the
# lock is free and asks the display for the windows.
# Usage: end_order.sh BUILD_DIR WATCHER
. "$(dirname "$0")/../support/preamble.sh"
watcher="$2"
. "$support/display.sh"
app_pid=""
at_exit stop_display
at_exit '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null'
status=0
fail() { echo "FAIL $*"; [ -f "$work/app.log" ] && cat "$work/app.log"; status=1; }

start_display "$work" wm || { echo "FAIL: Xvfb did not start"; exit 1; }
lock="$XDG_RUNTIME_DIR/$VANTREL_APPLICATION_ID"

for sig in TERM INT HUP; do
  "$exe" >"$work/app.log" 2>&1 &
  app_pid=$!
  main="$(wait_main_window)"
  [ -n "$main" ] || { fail "SIG$sig: the window did not appear"; continue; }
  xdotool windowactivate --sync "$main" 2>/dev/null || true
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
  if [ -z "$about" ]; then
    fail "SIG$sig: the About box did not open"
    kill -9 "$app_pid" 2>/dev/null || true
    wait "$app_pid" || true
    continue
  fi

  coproc WATCH { "$watcher" "$lock" "$main" "$about"; }
  watch_pid=$WATCH_PID
  read -r -t 10 line <&"${WATCH[0]}" || line=""
  [ "$line" = ready ] || fail "SIG$sig: the watcher did not start"
  kill "-$sig" "$app_pid" 2>/dev/null || true
  verdict="$(cat <&"${WATCH[0]}")"
  watch_rc=0
  wait "$watch_pid" || watch_rc=$?
  [ "$watch_rc" -eq 0 ] || fail "SIG$sig with the About box up: $verdict"
  for _ in $(seq 200); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  rc=0
  wait "$app_pid" || rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || fail "SIG$sig with the About box up: exit $rc, want 0"
done
[ "$status" -eq 0 ] && echo "end_order: ok"
exit "$status"
