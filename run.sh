#!/usr/bin/env bash
# Installs what the program needs when it is missing, builds it, and runs it
# with the given arguments. Tests and benchmarks are not built here.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" program >&2
cmake -S "$here" -B "$here/build-run" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_CORE_ONLY=OFF \
      -DVANTREL_SANITIZE=OFF -DBUILD_TESTING=OFF -DVANTREL_BENCH=OFF >/dev/null
cmake --build "$here/build-run" -j2 --target vantrel >/dev/null
exec "$here/build-run/vantrel" "$@"
