# A private X display for the runs of the real program: sourced by the shell tests
# (after preamble.sh) and the screenshot script; run as `display.sh serve WORKDIR` it
# serves one to another program (the start-up benchmarks): it prints the display's
# name, and stops it when its input ends.
#
#   start_display WORKDIR [wm]
#
# Starts Xvfb on a free display number (chosen by the server), optionally with
# a window manager, points DISPLAY at it and gives the program a private
# runtime folder. Sets xvfb_pid and wm_pid for stop_display; returns non-zero
# when the server does not come up.
# shellcheck shell=bash
xvfb_pid="" wm_pid=""

start_display() {
  local work="$1" wm="${2:-}"
  exec 3>"$work/display"
  # -noreset: the scripts' own short-lived clients (xdotool, xprop) would
  # otherwise make the server reset each time the last of them hangs up, and
  # a program connecting just then is refused.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  if [ -n "$wm" ]; then
    openbox >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.05
    done
  fi
}

# Prints the id of the program's main window once it is on the display, or
# nothing after ten seconds. The caption comes from the build's identity.sh,
# which the caller sources first.
main_windows() { xdotool search --name "^${VANTREL_MAIN_CAPTION:?source identity.sh first}\$" 2>/dev/null || true; }
wait_main_window() {
  local w=""
  for _ in $(seq 200); do
    w="$(main_windows | head -n1)"
    [ -n "$w" ] && break
    sleep 0.05
  done
  echo "$w"
}

# wait_named TITLE: the id of a visible window of that title, or nothing after ten seconds.
wait_named() {
  local w=""
  for _ in $(seq 200); do
    w="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)"
    [ -n "$w" ] && break
    sleep 0.05
  done
  echo "$w"
}

# Prints the id of a visible message box (captioned with the program's title)
# once there is one, or nothing after five seconds.
message_boxes() {
  xdotool search --onlyvisible --name "^${VANTREL_TITLE:?source identity.sh first}\$" 2>/dev/null || true
}
wait_message_box() {
  local box=""
  for _ in $(seq 100); do
    box="$(message_boxes | head -n1)"
    [ -n "$box" ] && break
    sleep 0.05
  done
  echo "$box"
}
# Succeeds once no message box is left, fails when one still is after five seconds.
wait_no_message_box() {
  for _ in $(seq 100); do
    [ -z "$(message_boxes)" ] && return 0
    sleep 0.05
  done
  return 1
}

# Stops the window manager and the server.
stop_display() {
  local p
  for p in $wm_pid $xvfb_pid; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  [ "${1:-}" = serve ] && [ -d "${2:-}" ] || { echo "usage: display.sh serve WORKDIR" >&2; exit 2; }
  trap stop_display EXIT
  trap 'exit 1' TERM INT HUP
  start_display "$2" || { echo "display.sh: Xvfb did not start" >&2; exit 1; }
  echo "$DISPLAY"
  cat >/dev/null
fi
