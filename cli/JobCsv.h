// `--calc --job FILE --csv`: the job's cut list as CSV on a descriptor.
#pragma once

#include <string>

// Reads the job file at `path` and writes its cut list table (CSV, as the
// window's Export writes it) to `outFd`. Gives the exit status: 0 when every
// joint computed, 1 when the file could not be read (a message on stderr
// naming it), the output could not be written, or a joint was refused or
// faulted (its message then stands in its row).
// With `cuts` (--cuts), the table with each joint's kind, thicknesses and cuts.
int WriteJobCsv(const std::string& path, int outFd, bool cuts = false);
