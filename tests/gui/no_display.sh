#!/usr/bin/env bash
# Without a display the program says so in one line, points to --calc and
# exits 2; Qt's platform-plugin abort never shows. The same when QT_QPA_PLATFORM
# names a platform that cannot start here.
# Usage: no_display.sh BUILD_DIR
. "$(dirname "$0")/../support/preamble.sh"
status=0
check() {  # check <what> <env...>
  local what="$1"; shift
  local err rc=0
  err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
         "$@" "$exe" 2>&1 >/dev/null)" || rc=$?
  if [ "$rc" -ne 2 ]; then echo "FAIL $what: exit $rc, want 2"; status=1; fi
  if [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ]; then echo "FAIL $what: not one line: $err"; status=1; fi
  case "$err" in "vantrel: cannot open the window: "*--calc*) ;; *) echo "FAIL $what: not the program's line: $err"; status=1 ;; esac
  case "$err" in *qt.qpa*|*"platform plugin"*|*Aborted*) echo "FAIL $what: Qt's abort: $err"; status=1 ;; esac
}
check "no DISPLAY"
# A local display with no server behind it.
n=60000
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
check "dead DISPLAY :$n" DISPLAY=":$n"
check "empty DISPLAY" DISPLAY=
check "dead Wayland socket" WAYLAND_DISPLAY="vantrel-none-$$" XDG_RUNTIME_DIR="$work"
# A platform asked for by name that cannot start.
check "xcb without DISPLAY" QT_QPA_PLATFORM=xcb
check "xcb with a dead display" QT_QPA_PLATFORM=xcb DISPLAY=":$n"
check "wayland without a compositor" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work"
check "wayland in a Wayland session without a compositor" XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work"
check "wayland, then xcb, neither there" "QT_QPA_PLATFORM=wayland;xcb" XDG_RUNTIME_DIR="$work" DISPLAY=":$n"
check "a platform Qt does not have" QT_QPA_PLATFORM=vantrel-none
# A socket left behind by a compositor that is gone: the file is there, nobody listens.
python3 -c 'import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.close()' "$work/wayland-stale"
check "wayland with a stale socket" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-stale XDG_RUNTIME_DIR="$work"
# The command line still works without a display.
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" --calc 90 30 150 150)" ||
  { echo "FAIL --calc without a display"; status=1; }
case "$out" in *11.31*) ;; *) echo "FAIL --calc output: $out"; status=1 ;; esac
[ "$status" -eq 0 ] && echo "no_display: ok"
exit "$status"
