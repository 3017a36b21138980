// Opening a job file in the window: from the command line (`vantrel FILE`) and
// from a later start that hands its FILE to this copy.
#pragma once

#include <cstdint>
#include <string_view>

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

// Opens the job once the loop runs, after the main window is shown.
void QueueJobOpening(const QString& absolutePath);

// A later start's job, as the guard hands it over: taken (and queued) unless
// this copy is ending.
std::int64_t TakeJobHandedOver(std::uint64_t length, std::string_view path);

// Gives the job to the running copy that this start's check brought to the
// front. A job that is no file to open, or that no copy takes, ends the start
// with 1 (StartExitCode), its reason on standard error.
void HandJobToRunningCopy(const QString& absolutePath);
