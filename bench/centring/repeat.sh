#!/usr/bin/env bash
# Centring by the frame on a busy machine: the real program started RUNS times
# (40 by default) on a private Xvfb display under openbox, beside BUSY processes
# that only spin (2 by default); each run opens the main window, the help window
# (F1), the About box and a message box. A window misses when its frame is not
# centred on the screen (within 2 px) three seconds after it appeared, or moves
# off the centre in the half second after. Prints each miss, where the frame
# was, and the count by window; fails if any window missed.
# With WM_STOPS=1 the window manager is also stopped (SIGSTOP) at a random
# moment of each start for up to 1.5 s, so that it frames and places the main
# window late, after the program's own first moves.
# Usage: [WM_STOPS=1] bench/centring/repeat.sh path/to/vantrel [RUNS] [BUSY]
set -uo pipefail
exe="$1"
runs="${2:-40}"
busy="${3:-2}"
. "$(dirname "$exe")/identity.sh"
work="$(mktemp -d)"
. "$(dirname "$0")/../../tests/support/display.sh"
spinners=()
cleanup() {
  for p in "${spinners[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  [ -n "$wm_pid" ] && kill -CONT "$wm_pid" 2>/dev/null
  end_display_run
}
trap cleanup EXIT

start_display "$work" wm || { echo "Xvfb did not start" >&2; exit 2; }
for _ in $(seq "$busy"); do
  sh -c 'while :; do :; done' &
  spinners+=($!)
done

# The frame's centre: the client window's place widened by the frame extents.
frame_centre() {
  local extents
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')"
  [ -n "$extents" ] || { echo "- -"; return; }
  xwininfo -id "$1" 2>/dev/null | awk -v e="$extents" '
    BEGIN {split(e, x, ","); l = x[1]; r = x[2]; t = x[3]; b = x[4]}
    /Absolute upper-left X/ {ax=$NF} /Absolute upper-left Y/ {ay=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF}
    END {printf "%d %d\n", ax - l + (w + l + r) / 2, ay - t + (h + t + b) / 2}'
}
at_centre() { [ "$1" != "-" ] && [ "${1#-}" -ge 0 ] && [ $(($1 - 512)) -le 2 ] && [ $((512 - $1)) -le 2 ] &&
  [ $(($2 - 384)) -le 2 ] && [ $((384 - $2)) -le 2 ]; }

# Waits up to three seconds for the frame to be centred, then checks that it
# stays so for half a second more; says where it was when it was not.
check() {  # check WHAT WINDOW
  local ok="" cx="-" cy="-"
  for _ in $(seq 60); do
    sleep 0.05
    read -r cx cy < <(frame_centre "$2")
    if at_centre "$cx" "$cy"; then ok=1; break; fi
  done
  if [ -n "$ok" ]; then
    sleep 0.5
    read -r cx cy < <(frame_centre "$2")
    at_centre "$cx" "$cy" || ok=""
  fi
  if [ -z "$ok" ]; then
    echo "run $run: $1 frame centre $cx,$cy, not 512,384" >&2
    misses=$((misses + 1))
    eval "missed_$1=\$((missed_$1 + 1))"
  fi
}
# The id of a visible window whose name matches, once there is one.
wait_named() {
  local w=""
  for _ in $(seq 100); do
    w="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)"
    [ -n "$w" ] && break
    sleep 0.05
  done
  echo "$w"
}

misses=0 missed_main=0 missed_help=0 missed_about=0 missed_box=0
for run in $(seq "$runs"); do
  "$exe" >"$work/app.log" 2>&1 &
  app_pid=$!
  if [ "${WM_STOPS:-0}" = 1 ]; then
    stop_at=$((RANDOM % 400)) stop_for=$((RANDOM % 1500))
    sleep "$(printf '0.%03d' "$stop_at")"
    kill -STOP "$wm_pid"
    sleep "$(printf '%d.%03d' $((stop_for / 1000)) $((stop_for % 1000)))"
    kill -CONT "$wm_pid"
  fi
  wid="$(wait_main_window)"
  if [ -z "$wid" ]; then
    echo "run $run: no window" >&2
    misses=$((misses + 1))
  else
    check main "$wid"
    # The help window: F1 in the angle field.
    xdotool windowactivate --sync "$wid" key F1
    help="$(wait_named "^$VANTREL_TITLE Help - ")"
    if [ -n "$help" ]; then check help "$help"; xdotool windowclose "$help"; else echo "run $run: no help window" >&2; fi
    # The About box: Alt+H, A.
    xdotool windowactivate --sync "$wid" key --clearmodifiers alt+h
    sleep 0.3
    xdotool key a
    about="$(wait_named "^$VANTREL_TITLE - About\$")"
    if [ -n "$about" ]; then check about "$about"; xdotool windowactivate --sync "$about" key Return; else echo "run $run: no About box" >&2; fi
    # A message box: a height of 0.
    xdotool windowactivate --sync "$wid" key Tab
    xdotool type --delay 20 "0"
    xdotool key Tab
    box="$(wait_message_box)"
    if [ -n "$box" ]; then check box "$box"; xdotool windowactivate --sync "$box" key Return; else echo "run $run: no message box" >&2; fi
  fi
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
done
how=""
[ "${WM_STOPS:-0}" = 1 ] && how=" (window manager stopped at random)"
echo "centring by the frame beside $busy busy loops$how:" \
  "$misses misses in $runs runs" \
  "(main window $missed_main, help $missed_help, About box $missed_about, message box $missed_box)"
[ "$misses" -eq 0 ]
