#!/usr/bin/env bash
# End to end: the real program on a private Xvfb display, driven with xdotool.
# Types a new angle, presses Tab, and shows from screenshots that the result
# boxes changed and the drawing did not. The screenshots stay in the artefact
# folder.
# Usage: e2e.sh BUILD_DIR ARTEFACT_DIR
. "$(dirname "$0")/../support/preamble.sh"
art="$2"
mkdir -p "$art"
rm -f "$art"/*.png

. "$support/display.sh"
app_pid=""
at_exit stop_display
at_exit '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null'
fail() { echo "e2e: $*" >&2; [ -f "$work/app.log" ] && cat "$work/app.log" >&2; exit 1; }

start_display "$work" || fail "Xvfb did not start"

"$exe" >"$work/app.log" 2>&1 &
app_pid=$!
wid="$(wait_main_window)"
[ -n "$wid" ] || fail "the window did not appear"
xdotool windowfocus --sync "$wid"

# The client area sits below the menu bar, at the bottom of the window.
shot() { import -window "$wid" "$art/$1.png"; }
region() {  # region <shot> <w>x<h>+<x>+<y> in client coordinates
  local h top
  h="$(identify -format '%h' "$art/$1.png")"
  top=$((h - 359))
  local geo="$2" x y
  x="${geo#*+}"; y="${x#*+}"; x="${x%%+*}"
  convert "$art/$1.png" -crop "${geo%%+*}+${x}+$((y + top))" +repage -format '%#' info:
}
# The shapes of the texts in a region, whatever their colour: results that no
# longer match the fields are shown grey, which is no change of their texts.
# Grey and black text differ only at the edges of the letters once reduced to
# ink and paper; a changed digit differs by far more than those few pixels.
shapes_differ() {  # shapes_differ <shot1> <shot2> <w>x<h>+<x>+<y>
  local a b h top geo="$3" x y n
  h="$(identify -format '%h' "$art/$1.png")"
  top=$((h - 359))
  x="${geo#*+}"; y="${x#*+}"; x="${x%%+*}"
  a="$work/shape-a.png"; b="$work/shape-b.png"
  convert "$art/$1.png" -crop "${geo%%+*}+${x}+$((y + top))" +repage -colorspace Gray -threshold 98% "$a"
  convert "$art/$2.png" -crop "${geo%%+*}+${x}+$((y + top))" +repage -colorspace Gray -threshold 98% "$b"
  n="$(compare -metric AE "$a" "$b" null: 2>&1 || true)"
  [ "${n%%.*}" -gt 60 ]
}
results="201x221+226+113"
picture="225x333+1+1"
cut_box="50x18+366+164"   # angle C of leg 1: depends on the angle A

# The first activation draws the picture and fills the results; wait for it.
ready=""
for _ in $(seq 100); do
  shot before
  colours="$(convert "$art/before.png" -crop "${picture%%+*}+1+$(( $(identify -format '%h' "$art/before.png") - 359 + 1 ))" +repage -format '%k' info:)"
  if [ "$colours" -gt 2 ]; then ready=1; break; fi
  sleep 0.05
done
[ -n "$ready" ] || fail "the drawing did not appear"
sleep 0.3
shot before

# The angle field has the focus with its text selected: type over it, Tab out.
xdotool type --delay 20 "60"
xdotool key Tab
changed=""
for _ in $(seq 100); do
  sleep 0.05
  shot after
  if [ "$(region before "$results")" != "$(region after "$results")" ]; then changed=1; break; fi
done
[ -n "$changed" ] || fail "no result box changed after typing 60 and Tab"
[ "$(region before "$cut_box")" != "$(region after "$cut_box")" ] ||
  fail "the box of angle C of leg 1 did not change"
[ "$(region before "$picture")" = "$(region after "$picture")" ] || fail "the drawing changed"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"

# The focus is now in the height field. A refused height: the message box,
# closed with Return; no recalculation; the focus back in the height field with
# its text selected, so typing replaces it. (Had the focus gone on to the depth,
# 45 would land there and leaving it would refuse all four fields instead.)
xdotool type --delay 20 "0"
xdotool key Tab
box="$(wait_message_box)"
[ -n "$box" ] || fail "no message box for the height 0"
import -window "$box" "$art/message.png"
xdotool windowfocus --sync "$box" key Return
wait_no_message_box || fail "the message box did not close"
sleep 0.3
shot refused
shapes_differ after refused "$results" && fail "a result changed after the refused height"

xdotool type --delay 20 "45"
xdotool key Tab
sleep 0.5
shot final
[ -z "$(message_boxes)" ] || fail "a message box is open after typing 45 into the height"
[ "$(region refused "$results")" != "$(region final "$results")" ] || fail "45 did not recalculate"
echo "e2e: result boxes changed, refusal kept the focus; screenshots in $art"
