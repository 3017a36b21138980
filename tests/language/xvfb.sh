#!/usr/bin/env bash
# The Danish and German windows on a real X server (Xvfb, 1x): the offscreen checks
# of every caption whole in its box and of the results with a comma, drawn through xcb.
#   xvfb.sh BUILD_DIR
. "$(dirname "$0")/../support/preamble.sh"
. "$support/display.sh"
at_exit stop_display
start_display "$work" || { echo "Xvfb did not start" >&2; exit 1; }
tests="$build/tests/language"
QT_QPA_PLATFORM=xcb "$tests/language_window_tests" \
  --gtest_filter='Languages/WindowLanguageTest.EveryCaption*:Languages/WindowLanguageTest.ResultsCopy*'
QT_QPA_PLATFORM=xcb "$tests/language_jobs_tests" \
  --gtest_filter='Languages/JobsLanguageTest.CutSheetCaptions*:Languages/JobsLanguageTest.JobListHeads*'
