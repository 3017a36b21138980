#!/usr/bin/env bash
# Without a display the program says so in one line, points to --calc and
# exits 2; Qt's platform-plugin abort never shows.
# Usage: no_display.sh path/to/vantrel
set -uo pipefail
exe="$1"
status=0
check() {  # check <what> <env...>
  local what="$1"; shift
  local err rc
  err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$exe" 2>&1 >/dev/null)"
  rc=$?
  if [ "$rc" -ne 2 ]; then echo "FAIL $what: exit $rc, want 2"; status=1; fi
  if [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ]; then echo "FAIL $what: not one line: $err"; status=1; fi
  case "$err" in *--calc*) ;; *) echo "FAIL $what: no pointer to --calc: $err"; status=1 ;; esac
  case "$err" in *qt.qpa*|*"platform plugin"*|*Aborted*) echo "FAIL $what: Qt's abort: $err"; status=1 ;; esac
}
check "no DISPLAY"
# A local display with no server behind it.
n=60000
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
check "dead DISPLAY :$n" DISPLAY=":$n"
check "empty DISPLAY" DISPLAY=
check "dead Wayland socket" WAYLAND_DISPLAY="vantrel-none-$$" XDG_RUNTIME_DIR="${TMPDIR:-/tmp}"
# The command line still works without a display.
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" --calc 90 30 150 150)" ||
  { echo "FAIL --calc without a display"; status=1; }
case "$out" in *11.31*) ;; *) echo "FAIL --calc output: $out"; status=1 ;; esac
[ "$status" -eq 0 ] && echo "no_display: ok"
exit "$status"
