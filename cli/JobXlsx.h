// `--calc --job FILE --xlsx OUT.xlsx`: the job's cut list as a spreadsheet file.
#pragma once

#include <string>

// Reads the job file at `path` and writes its cut list to `outPath` whole or
// not at all (job/CutListXlsx.h); "-" is standard output, once the sheet is
// whole. Gives the exit status: 0 when every joint
// computed, 1 when the job could not be read or the file not written (a
// message on stderr naming it), or a joint was refused or faulted (its message
// then stands in its row; the file is written all the same).
int WriteJobXlsx(const std::string& path, const std::string& outPath);
