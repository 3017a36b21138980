#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest: the whole
# build first, then the core's tests again under AddressSanitizer and UBSan, and
# the end signals through the whole window program under them.
# Cases labelled timing (bound to the machine's speed) are left out: the
# benchmarks' scripts run them (bench/guard/repeat.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" tests

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_CORE_ONLY=OFF \
      -DVANTREL_SANITIZE=OFF -DBUILD_TESTING=ON -DVANTREL_BENCH=OFF
cmake --build "$here/build" -j2
# English whatever the machine's locale: the tests of other languages choose their own.
export LC_ALL=C.UTF-8
unset LANGUAGE
(cd "$here/build" && ctest --output-on-failure -j2 -LE timing --timeout 600)

cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON \
      -DVANTREL_CORE_ONLY=ON -DBUILD_TESTING=ON -DVANTREL_BENCH=OFF
cmake --build "$here/build-asan" -j2
(cd "$here/build-asan" && ctest --output-on-failure -j2 -L 'core|guard' -LE timing --timeout 600)

# The end signals' path through the whole window program, under the same
# sanitizers: the program that ends on SIGTERM, SIGINT or SIGHUP must report
# nothing and keep the recovery copy.
cmake -S "$here" -B "$here/build-san" -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON \
      -DVANTREL_CORE_ONLY=OFF -DBUILD_TESTING=ON -DVANTREL_BENCH=OFF
cmake --build "$here/build-san" -j2 --target vantrel vantrel_window vantrel_print
(cd "$here/build-san" && ctest --output-on-failure -R 'program_end_signals|program_recovery_kill' --timeout 600)
