// The run of a command-line mode: the dispatcher, and the batch over file
// descriptors.
#pragma once

#include <string>

#include "cli/Options.h"

// Runs a command-line mode (anything but Gui) and gives the exit status:
// 0 every figure computed, 1 a value refused, a calculation failed or the
// output could not be written, 2 a usage error.
int RunCommandLine(const CommandLine& commandLine);

// Reads standard input from `inFd` and writes to `outFd` until the input ends or
// a write fails; gives the exit status.
int RunBatch(int inFd, int outFd, const OutputOptions& options);

// --calc --job: reads the job file at `path` and writes one line for each of
// its joints to `outFd`: the name, a tab, then the batch line of its four
// texts (or error<TAB>MESSAGE). The job's lengths choice applies unless
// `lengthsGiven`. 1 when the file cannot be read (its message on standard
// error), a joint failed or a write failed.
int RunJob(const std::string& path, OutputOptions options, bool lengthsGiven, int outFd);
