#!/usr/bin/env bash
# Without XDG_RUNTIME_DIR the program writes nothing of Qt's under the
# temporary folder (no runtime-<user> folder) and Qt does not warn about it.
# Usage: runtime_dir.sh BUILD_DIR
. "$(dirname "$0")/../support/preamble.sh"
pid=""
at_exit '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null'
status=0
fail() { echo "FAIL $*"; status=1; }

mkdir "$work/tmp"
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen "$exe" >"$work/log" 2>&1 &
pid=$!
# Running: the installer lock is open.
running=""
for _ in $(seq 200); do
  if ls -l "/proc/$pid/fd" 2>/dev/null | grep -q -- "/$VANTREL_APPLICATION_ID\$"; then running=1; break; fi
  sleep 0.05
done
[ -n "$running" ] || fail "the program did not come up: $(cat "$work/log")"
kill -TERM "$pid" 2>/dev/null || true
rc=0
wait "$pid" || rc=$?
pid=""
[ "$rc" -eq 0 ] || fail "exit $rc, want 0"
left="$(ls -A "$work/tmp")"
[ -z "$left" ] || fail "written under TMPDIR: $left"
if grep -q "XDG_RUNTIME_DIR" "$work/log"; then fail "warned: $(cat "$work/log")"; fi
[ "$status" -eq 0 ] && echo "runtime_dir: ok"
exit "$status"
