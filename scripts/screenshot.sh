#!/usr/bin/env bash
# Takes the README's picture of the main window: starts the program on a
# private Xvfb display, waits for its window, and writes docs/window.png.
# Usage: scripts/screenshot.sh [path/to/vantrel] [output.png]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-}"
out="${2:-$here/docs/window.png}"
if [ -z "$exe" ]; then
  # The project's own build, made the way run.sh makes it.
  "$here/scripts/setup.sh" >&2
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_CORE_ONLY=OFF \
        -DVANTREL_SANITIZE=OFF >/dev/null
  cmake --build "$here/build" -j2 --target vantrel >/dev/null
  exe="$here/build/vantrel"
fi
[ -x "$exe" ] || { echo "screenshot: no program at $exe" >&2; exit 1; }
for tool in Xvfb xdotool import openbox; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool is missing (scripts/setup.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid="" app_pid="" wm_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number chosen by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A window manager draws the title bar, as on a desktop.
openbox >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done

"$exe" >"$work/app.log" 2>&1 &
app_pid=$!
wid=""
for _ in $(seq 200); do
  wid="$(xdotool search --name '^Tervalo Vantrel - Vantrel Calculations$' 2>/dev/null | head -n1 || true)"
  [ -n "$wid" ] && break
  sleep 0.05
done
[ -n "$wid" ] || { echo "screenshot: the window did not appear" >&2; cat "$work/app.log" >&2; exit 1; }
# The first activation draws the picture and fills the results.
xdotool windowactivate --sync "$wid"
sleep 0.5
mkdir -p "$(dirname "$out")"
import -frame -window "$wid" "$out"
echo "screenshot: wrote $out"
