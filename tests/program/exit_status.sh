#!/usr/bin/env bash
# Every way the program ends, run for real, against the exit status that the
# manual page's EXIT STATUS table and README.md's "Exit status:" paragraph give
# for it. Each case names the words its status is written beside; those words
# must stand in exactly one entry of each document, and that entry's status must
# be the one the run ends with.
# Usage: exit_status.sh BUILD_DIR SOURCE_DIR
. "$(dirname "$0")/../support/preamble.sh"
source_dir="$(cd "${2:?usage: exit_status.sh BUILD_DIR SOURCE_DIR}" && pwd)"
status=0
fail() { echo "FAIL: $*"; status=1; }

# The manual page's EXIT STATUS section as "STATUS<TAB>TEXT" lines, in lower
# case with the roff escapes undone.
awk '
  function flush() { if (code != "") print code "\t" text; code = ""; text = "" }
  /^\.SH/ { flush(); inside = ($0 ~ /EXIT STATUS/); next }
  !inside { next }
  /^\.TP/ { flush(); want = 1; next }
  want && /^\.B [0-9]+$/ { code = $2; want = 0; next }
  { line = $0; sub(/^\.[A-Z]+ /, "", line); text = text " " line }
  END { flush() }
' "$build/package/vantrel.1" |
  sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' -e 's/\\f[BIRP]//g' |
  tr '[:upper:]' '[:lower:]' >"$work/manual"
# README.md's paragraph "Exit status: 0 when ...; 1 when ...; 2 for ...", one
# clause a line.
awk 'BEGIN { RS = "" } /^Exit status: / { sub(/^Exit status: /, ""); gsub(/\n/, " "); print }' \
  "$source_dir/README.md" | sed -e 's/; \([0-9]\) /\n\1\t/g' -e 's/^\([0-9]\) /\1\t/' | tr -d '`' |
  tr '[:upper:]' '[:lower:]' >"$work/readme"
for doc in manual readme; do
  [ "$(cut -f1 "$work/$doc" | tr '\n' ' ')" = "0 1 2 " ] ||
    fail "the $doc's exit statuses are not 0, 1 and 2 in that order: $(cat "$work/$doc")"
done

# expect WORDS RC WHAT: the run of WHAT ended with RC; each document gives the
# status beside WORDS.
expect() {
  local words="$1" rc="$2" what="$3" doc lines
  for doc in manual readme; do
    lines="$(grep -F -- "$words" "$work/$doc" || true)"
    if [ -z "$lines" ]; then
      fail "the $doc does not say which status $words gives"
    elif [ "$(printf '%s\n' "$lines" | wc -l)" -ne 1 ]; then
      fail "the $doc says $words beside more than one status"
    elif [ "${lines%%$'\t'*}" != "$rc" ]; then
      fail "$what ended with $rc; the $doc gives ${lines%%$'\t'*} when $words"
    fi
  done
  echo "ok: $what: $rc ($words)"
}
# run CMD...: sets rc to its exit status.
run() { rc=0; "$@" >>"$work/out.log" 2>&1 || rc=$?; }

run "$exe" --calc 90 30 150 150
expect "every figure was computed" "$rc" "--calc with four values"
printf '90 30 150 150\n135 20 100 60\n' >"$work/good"
run "$exe" --calc <"$work/good"
expect "every figure was computed" "$rc" "a batch that computes every line"
run "$exe" --calc --job "$work/no-such.vantrel"
expect "a job file could not be read" "$rc" "--calc --job with a missing file"
run "$exe" --help
expect "--help or --version" "$rc" "--help"
run "$exe" --version
expect "--help or --version" "$rc" "--version"

# The forms of the options: a value after "=" or apart, "--", --help after --calc.
run "$exe" --calc --help
expect "--help or --version" "$rc" "--calc --help"
run "$exe" --calc --lengths inch16 90 30 150 150
expect "every figure was computed" "$rc" "--lengths inch16 apart"
run "$exe" --calc --slopes in12 -- 90 30 150 150
expect "every figure was computed" "$rc" "--slopes in12 apart, then --"
printf '{"format": "vantrel-job", "version": 1, "joints": [{"name": "=1", "A": "90", "b": "30", "a1": "150", "a2": "150"}]}\n' \
  >"$work/job.vantrel"
run "$exe" --calc --job "$work/job.vantrel" --xlsx "$work/job.xlsx"
expect "every figure was computed" "$rc" "--xlsx OUT"
run "$exe" --calc --job "$work/job.vantrel" --xlsx="$work/gone/job.xlsx"
expect "output could not be written" "$rc" "--xlsx=OUT into a missing folder"
run "$exe" --print-job="$work/job.vantrel" --pdf="$work/job.pdf"
expect "a job was printed" "$rc" "--print-job=FILE --pdf=OUT"
rc=0
"$exe" --print-job "$work/job.vantrel" --pdf - >"$work/stdout.pdf" 2>>"$work/out.log" || rc=$?
expect "a job was printed" "$rc" "--pdf - (standard output)"
run "$exe" --print-job "$work/job.vantrel" --pdf "$work/gone/job.pdf"
expect "output could not be written" "$rc" "--pdf into a missing folder"
run "$exe" --print-job="$work/job.vantrel" --pdf=
expect "a usage error" "$rc" "--pdf= with no file"
run "$exe" --calc -- 90 30
expect "a usage error" "$rc" "--calc -- with two values"
# Templates and the calibration page take their values the same ways.
rc=0
"$exe" --print-template "$work/job.vantrel" --unit mm --pdf - >"$work/template.pdf" 2>>"$work/out.log" || rc=$?
expect "a job was printed" "$rc" "--print-template --unit mm --pdf - (standard output)"
[ -s "$work/template.pdf" ] && [ ! -e ./- ] || fail "--print-template --pdf - made no PDF on standard output"
run "$exe" --print-template="$work/job.vantrel" --unit=mm --calibrate 0.98,1.02 --pdf="$work/template2.pdf"
expect "a job was printed" "$rc" "--print-template=FILE --calibrate X,Y --pdf=OUT"
run "$exe" --print-template "$work/job.vantrel" --pdf "$work/template3.pdf"
expect "a job file could not be read" "$rc" "--print-template of a job with no unit"
run "$exe" --print-template "$work/job.vantrel" --unit
expect "a usage error" "$rc" "--unit with no value"
rc=0
"$exe" --print-calibration --pdf - >"$work/calibration.pdf" 2>>"$work/out.log" || rc=$?
expect "a job was printed" "$rc" "--print-calibration --pdf - (standard output)"
[ -s "$work/calibration.pdf" ] || fail "--print-calibration --pdf - made no PDF on standard output"

run "$exe" --calc 0 30 150 150
expect "a value was refused" "$rc" "an angle out of range"
run "$exe" --calc 150mm 30 150 150
expect "a value was refused" "$rc" "a text that does not read"
run "$exe" --calc 90 30 150 1E2500
expect "a calculation failed" "$rc" "a depth too large to work with"
printf '90 30 150 150\n90 30 150 1E2500\n90 30 150 150\n' >"$work/bad"
run "$exe" --calc <"$work/bad"
expect "a calculation failed" "$rc" "a batch with one failed line"
if [ -w /dev/full ]; then
  rc=0
  "$exe" --calc 90 30 150 150 >/dev/full 2>>"$work/out.log" || rc=$?
  expect "output could not be written" "$rc" "output to a full device"
else
  echo "skipped: no /dev/full to write to"
fi

run "$exe" --no-such-option
expect "a usage error" "$rc" "an unknown option"
run "$exe" --calc 90 30
expect "a usage error" "$rc" "--calc with two values"

run env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$exe"
expect "no display can be opened" "$rc" "a start without a display"

# The window's ends, on a private display.
. "$support/display.sh"
pids=()
at_exit stop_display
at_exit 'for p in "${pids[@]}"; do kill -CONT "$p" 2>/dev/null || true; kill -9 "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done'
start_display "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }
lock="$XDG_RUNTIME_DIR/$VANTREL_APPLICATION_ID"
lock_held() { ! flock --nonblock "$lock" true 2>/dev/null; }
wait_exit() {  # wait_exit PID SECONDS; sets rc to the exit status
  local pid="$1"
  for _ in $(seq $(($2 * 20))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "process $pid did not end"
    kill -9 "$pid" 2>/dev/null || true
  fi
  rc=0
  wait "$pid" || rc=$?
}

# The command alone, without the window program beside it.
mkdir "$work/alone"
cp "$exe" "$work/alone/vantrel"
run "$work/alone/vantrel"
expect "the window cannot be loaded" "$rc" "a start without the window program"

# An installer holds the lock file exclusively: the start waits, then ends.
( exec 8>>"$lock"; flock --exclusive 8; exec sleep 60 ) &
holder=$!; pids+=("$holder")
for _ in $(seq 100); do lock_held && break; sleep 0.05; done
run "$exe"
expect "an installer holds the lock" "$rc" "a start while an installer holds the lock"
kill "$holder"; wait "$holder" 2>/dev/null || true

# A running copy, closed as the desktop closes it.
"$exe" >>"$work/out.log" 2>&1 &
first=$!; pids+=("$first")
[ -n "$(wait_main_window)" ] || fail "the window did not appear"
# A running copy that does not answer: a new start gives up on it.
kill -STOP "$first"
"$exe" >>"$work/out.log" 2>&1 &
second=$!; pids+=("$second")
wait_exit "$second" 30
expect "the running copy does not answer" "$rc" "a start beside a stopped copy"
kill -CONT "$first"
kill -TERM "$first"
wait_exit "$first" 20
expect "the window was closed" "$rc" "the window closed by SIGTERM"

[ "$status" -eq 0 ] && echo "exit_status: ok" || { echo "--- output"; cat "$work/out.log"; }
exit "$status"
