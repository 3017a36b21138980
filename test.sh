#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest: the whole
# build first, then the core's tests again under AddressSanitizer and UBSan.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" tests

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_CORE_ONLY=OFF -DVANTREL_SANITIZE=OFF -DVANTREL_TESTS=ON
cmake --build "$here/build" -j2
(cd "$here/build" && ctest --output-on-failure -j2 --timeout 600)

cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON \
      -DVANTREL_CORE_ONLY=ON -DVANTREL_BENCH=OFF
cmake --build "$here/build-asan" -j2
(cd "$here/build-asan" && ctest --output-on-failure -j2 -L 'core|guard' --timeout 600)
