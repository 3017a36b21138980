#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" >&2
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_CORE_ONLY=OFF -DVANTREL_SANITIZE=OFF >/dev/null
cmake --build "$here/build" -j2 --target vantrel >/dev/null
exec "$here/build/vantrel" "$@"
