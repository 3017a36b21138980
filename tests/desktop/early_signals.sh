#!/usr/bin/env bash
# An end signal at any moment of the start-up ends the program as Exit does:
# exit 0 and the installer lock free, never the signal's own status. Each start
# runs under the offscreen platform in a runtime folder of its own; the signal
# comes once the program holds it (seen in /proc) and at fixed moments after
# the start.
# Usage: early_signals.sh BUILD_DIR
. "$(dirname "$0")/../support/preamble.sh"
pid=""
at_exit '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null'
status=0
fail() { echo "FAIL $*"; status=1; }

# Whether process $1 is the program and blocks the signal of mask bit $2 now.
# Builtins only, no subshell: the look must be quick enough to see the start-up
# also on a busy machine.
holds() {
  local key value
  [[ "/proc/$1/exe" -ef "$exe" ]] || return 1
  while read -r key value; do
    [ "$key" = "SigBlk:" ] && return $(( ((16#$value >> $2) & 1) == 0 ))
  done <"/proc/$1/status" 2>/dev/null
  return 1
}

# Starts the program in a runtime folder of its own ($dir); its pid is in $pid.
start() {
  dir="$work/run$run.$1"
  mkdir -m 700 "$dir"
  XDG_RUNTIME_DIR="$dir" QT_QPA_PLATFORM=offscreen "$exe" >"$dir/log" 2>&1 &
  pid=$!
}

run=0
for sig in TERM INT HUP; do
  bit=$(($(kill -l "$sig") - 1))
  for when in held 0.03 0.08 0.15; do
    run=$((run + 1))
    if [ "$when" = held ]; then
      # A start whose held moment the look missed (a busy machine) is ended and
      # made again; each look is bounded in time.
      seen=""
      for try in 1 2 3; do
        start "$try"
        until=$((SECONDS + 3))
        while [ "$SECONDS" -lt "$until" ]; do holds "$pid" "$bit" && { seen=1; break; }; done
        [ -n "$seen" ] && break
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
      done
      [ -n "$seen" ] || { fail "SIG$sig: the start-up never held the signal"; pid=""; continue; }
    else
      start 1
      sleep "$when"
    fi
    kill "-$sig" "$pid" 2>/dev/null || true
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
      fail "SIG$sig at $when: the program did not end"
      kill -9 "$pid" 2>/dev/null || true
    fi
    rc=0
    wait "$pid" || rc=$?
    pid=""
    [ "$rc" -eq 0 ] || fail "SIG$sig at $when: exit $rc, want 0"
    if [ -e "$dir/$VANTREL_APPLICATION_ID" ] && ! flock --nonblock "$dir/$VANTREL_APPLICATION_ID" true; then
      fail "SIG$sig at $when: the installer lock is still held"
    fi
  done
done
[ "$status" -eq 0 ] && echo "early_signals: ok"
exit "$status"
