#!/usr/bin/env bash
# Takes the README's picture of the main window: starts the program on a
# private Xvfb display, waits for its window, and writes docs/window.png.
# Usage: scripts/screenshot.sh [path/to/vantrel] [output.png] [language]
# A language (da, de) takes the picture of the window in it: docs/window-de.png is
#   scripts/screenshot.sh build/vantrel docs/window-de.png de
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-}"
out="${2:-$here/docs/window.png}"
language="${3:-}"
if [ -z "$exe" ]; then
  # The project's own build, made the way run.sh makes it.
  "$here/scripts/setup.sh" >&2
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_CORE_ONLY=OFF \
        -DVANTREL_SANITIZE=OFF >/dev/null
  cmake --build "$here/build" -j2 --target vantrel >/dev/null
  exe="$here/build/vantrel"
fi
[ -x "$exe" ] || { echo "screenshot: no program at $exe" >&2; exit 1; }
. "$(dirname "$exe")/identity.sh"
case "$language" in
  "") export LC_ALL=C.UTF-8; unset LANGUAGE ;;
  de) export LANGUAGE=de LC_ALL=C.UTF-8; VANTREL_MAIN_CAPTION="$VANTREL_TITLE - Vantrel-Berechnungen" ;;
  da) export LANGUAGE=da LC_ALL=C.UTF-8; VANTREL_MAIN_CAPTION="$VANTREL_TITLE - Vantrel-beregninger" ;;
  *) echo "screenshot: no catalog for the language $language" >&2; exit 1 ;;
esac
for tool in Xvfb xdotool import openbox; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool is missing (scripts/setup.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
. "$here/tests/support/display.sh"
app_pid=""
end_run() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  stop_display
  rm -rf "$work"
}
trap end_run EXIT

# A window manager draws the title bar, as on a desktop.
start_display "$work" wm || { echo "screenshot: Xvfb did not start" >&2; exit 1; }

"$exe" >"$work/app.log" 2>&1 &
app_pid=$!
wid="$(wait_main_window)"
[ -n "$wid" ] || { echo "screenshot: the window did not appear" >&2; cat "$work/app.log" >&2; exit 1; }
# The first activation draws the picture and fills the results.
xdotool windowactivate --sync "$wid"
sleep 0.5
mkdir -p "$(dirname "$out")"
import -frame -window "$wid" "$out"
echo "screenshot: wrote $out"
