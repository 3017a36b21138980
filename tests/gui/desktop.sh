#!/usr/bin/env bash
# The window on a desktop: the real program on a private Xvfb display under a
# window manager. Its frame is centred on the screen (not its client area), and
# so is a message box's, and so it is when the window manager starts after the
# window is up; a move by the user stands; it carries the program's icon and
# the icon name "Tervalo Vantrel", and F10 opens its menu bar.
# Usage: desktop.sh BUILD_DIR
. "$(dirname "$0")/../support/preamble.sh"
. "$support/display.sh"
app_pid=""
at_exit stop_display
at_exit '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null'
fail() { echo "desktop: $*" >&2; [ -f "$work/app.log" ] && cat "$work/app.log" >&2; exit 1; }

start_display "$work" wm || fail "Xvfb did not start"
"$exe" >"$work/app.log" 2>&1 &
app_pid=$!
wid="$(wait_main_window)"
[ -n "$wid" ] || fail "the window did not appear"

# The frame's centre of a window: its client window's place widened by the
# frame extents the window manager has put around it (none yet: no frame to
# centre by).
frame_centre() {  # frame_centre <window>
  local extents
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')"
  [ -n "$extents" ] || { echo "- - -"; return; }
  xwininfo -id "$1" | awk -v e="$extents" '
    BEGIN {split(e, x, ","); l = x[1]; r = x[2]; t = x[3]; b = x[4]}
    /Absolute upper-left X/ {ax=$NF} /Absolute upper-left Y/ {ay=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF}
    END {printf "%d %d %d\n", ax - l + (w + l + r) / 2, ay - t + (h + t + b) / 2, h + t + b}'
}
# Waits up to three seconds for the window's frame to be centred on the
# 1024 x 768 screen, within 2 px; leaves the last centre in cx, cy, fh.
centred() {  # centred <window>
  for _ in $(seq 60); do
    sleep 0.05
    read -r cx cy fh < <(frame_centre "$1")
    if [ "$cx" != "-" ] && [ $((cx - 512)) -le 2 ] && [ $((512 - cx)) -le 2 ] &&
       [ $((cy - 384)) -le 2 ] && [ $((384 - cy)) -le 2 ]; then return 0; fi
  done
  return 1
}
centred "$wid" || fail "frame centre $cx,$cy (height $fh), not the screen's 512,384"
main_centre="$cx,$cy"

# The user's own move stands: once framed and centred, nothing puts the window
# back.
xdotool windowmove "$wid" 40 30
moved=""
for _ in $(seq 60); do
  sleep 0.05
  read -r mx my _ < <(frame_centre "$wid")
  if [ "$mx,$my" != "$main_centre" ]; then moved="$mx,$my"; break; fi
done
[ -n "$moved" ] || fail "the window did not move from $main_centre"
sleep 0.5
read -r mx my _ < <(frame_centre "$wid")
[ "$mx,$my" = "$moved" ] || fail "moved to $moved, then put back to $mx,$my"

# A message box: the refusal of a height of 0, typed into Height b (the field
# after angle A) and confirmed with Tab. Centred by its frame as well.
xdotool windowfocus --sync "$wid"
xdotool key Tab
xdotool type --delay 20 "0"
xdotool key Tab
box="$(wait_message_box)"
[ -n "$box" ] || fail "no message box after a height of 0"
centred "$box" || fail "message box frame centre $cx,$cy (height $fh), not the screen's 512,384"
box_centre="$cx,$cy"
xdotool windowfocus --sync "$box" key Return
wait_no_message_box || fail "the message box did not close"

# Read whole before grep: grep -q stops reading at its match, and xprop, cut
# off mid-write, would fail the pipe.
icon_name="$(xprop -id "$wid" _NET_WM_ICON_NAME)"
grep -qF "\"$VANTREL_TITLE\"" <<<"$icon_name" || fail "icon name: $icon_name"
icons="$(xprop -id "$wid" _NET_WM_ICON)"
grep -q '32 x 32' <<<"$icons" || fail "no 32 x 32 icon on the window"

# F10 opens the File menu: a new override-redirect window (the menu) appears.
xdotool windowfocus --sync "$wid"
before="$(xdotool search --onlyvisible --class vantrel 2>/dev/null | wc -l)"
xdotool key F10
opened=""
for _ in $(seq 40); do
  sleep 0.05
  now="$(xdotool search --onlyvisible --class vantrel 2>/dev/null | wc -l)"
  if [ "$now" -gt "$before" ]; then opened=1; break; fi
done
[ -n "$opened" ] || fail "F10 opened no menu"

# A window manager that starts after the window is on the screen: the window is
# centred by the frame it gets then, however late that is.
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
kill "$wm_pid"
wait "$wm_pid" 2>/dev/null || true
"$exe" >"$work/app.log" 2>&1 &
app_pid=$!
wid="$(wait_main_window)"
[ -n "$wid" ] || fail "the window did not appear without a window manager"
for _ in $(seq 100); do
  xwininfo -id "$wid" 2>/dev/null | grep -q IsViewable && break
  sleep 0.05
done
# The last window manager's check window stays named on the root: wait for a new one.
old_check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)"
openbox >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)"
  [[ "$check" == *"window id"* && "$check" != "$old_check" ]] && break
  sleep 0.05
done
centred "$wid" || fail "framed late: frame centre $cx,$cy (height $fh), not the screen's 512,384"
late_centre="$cx,$cy"
echo "desktop: frames centred at $main_centre (main window), $box_centre (message box) and $late_centre (framed late); the user's move to $moved stands; icon and icon name set; F10 opens the menu"
