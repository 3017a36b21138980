#!/usr/bin/env bash
# Runs the libFuzzer target for the field reading and formatting.
# Usage: ./fuzz.sh [SECONDS]   (default 180)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" tests
CXX=clang++-14 cmake -S "$here" -B "$here/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_CORE_ONLY=ON -DBUILD_TESTING=OFF -DVANTREL_BENCH=OFF -DVANTREL_FUZZ=ON >/dev/null
cmake --build "$here/build-fuzz" -j2 --target field_fuzz
mkdir -p "$here/build-fuzz/corpus"
for seed in "90,00" "150,50" "12.5x" "1E4932" "2E4932" "1E5120" "-7.5" ".5" "1e-5000" "60 1E37 1E37 1E37" \
  "6 1/2" "5'-6 1/2\"" "1/0" "90\t30\t6-1/2\t150\r\n" "--calc --saw --lengths=inch16"; do
  printf '%b' "$seed" > "$here/build-fuzz/corpus/$(printf '%s' "$seed" | md5sum | cut -c1-12)"
done
"$here/build-fuzz/fuzz/field_fuzz" -max_total_time="${1:-180}" -max_len=64 "$here/build-fuzz/corpus"
