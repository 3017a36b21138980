#!/usr/bin/env bash
# Runs a libFuzzer target: the field reading and formatting (field, the
# default) or the job file reading (job).
# Usage: ./fuzz.sh [SECONDS] [field|job]   (default 180 seconds)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
target="${2:-field}"
case "$target" in field|job) ;; *) echo "usage: fuzz.sh [SECONDS] [field|job]" >&2; exit 2 ;; esac
"$here/scripts/setup.sh" tests
CXX=clang++-14 cmake -S "$here" -B "$here/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_CORE_ONLY=ON -DBUILD_TESTING=OFF -DVANTREL_BENCH=OFF -DVANTREL_FUZZ=ON >/dev/null
cmake --build "$here/build-fuzz" -j2 --target "${target}_fuzz"
if [ "$target" = job ]; then
  mkdir -p "$here/build-fuzz/job-corpus"
  cp "$here"/tests/job/data/*.vantrel "$here/build-fuzz/job-corpus/"
  "$here/build-fuzz/fuzz/job_fuzz" -max_total_time="${1:-180}" -max_len=4096 "$here/build-fuzz/job-corpus"
  exit
fi
mkdir -p "$here/build-fuzz/corpus"
for seed in "90,00" "150,50" "12.5x" "1E4932" "2E4932" "1E5120" "-7.5" ".5" "1e-5000" "60 1E37 1E37 1E37" \
  "6 1/2" "5'-6 1/2\"" "1/0" "90\t30\t6-1/2\t150\r\n" "--calc --saw --lengths=inch16" \
  "2.5'" "5ft 6in" "12' 6.5\"" "22\xc2\xb0 30' 15\"" "1 500" "150mm"; do
  printf '%b' "$seed" > "$here/build-fuzz/corpus/$(printf '%s' "$seed" | md5sum | cut -c1-12)"
done
"$here/build-fuzz/fuzz/field_fuzz" -max_total_time="${1:-180}" -max_len=64 "$here/build-fuzz/corpus"
