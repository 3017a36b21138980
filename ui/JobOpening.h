// Opening a job file in the window: from the command line (`vantrel FILE`) and
// from a later start that hands its FILE to this copy.
#pragma once

#include <QString>

// Opens the job file at `absolutePath` in the window. A file that cannot be
// read shows its message (naming the file and the place) in a warning box and
// changes nothing. Runs on the user interface thread, from the event loop (it
// may show a modal box), after the main window exists; a FloatFault of the
// recalculation ends in the central error box, never in the caller.
//
// When the environment holds VANTREL_TEST_TRACE, a job shown writes one line
// to standard error: `vantrel: job shown: PATH<TAB>A<TAB>b<TAB>a1<TAB>a2` with
// the main window's four field texts.
void OpenJobFile(const QString& absolutePath);
