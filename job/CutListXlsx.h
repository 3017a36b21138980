// The cut list as a spreadsheet file (.xlsx), for the window's Export and
// `vantrel --calc --job FILE --xlsx OUT.xlsx`.
//
// One sheet: the job's title and its lengths choice in the first two rows,
// then a row of column heads (Name, A, b, a1, a2, the figures' names as the
// command line writes them, Note) and a row per joint. The figures written as
// decimals are number cells holding the value the CSV shows, shown with two
// decimals; feet-inch lengths, the four texts, the name, the note and a
// refused joint's message are text cells exactly as written: text cells are
// never formulas, whatever they begin with. The words (Title, Lengths, Name,
// Note, the lengths choice, the sheet's name) come through VANTREL_TR, so the
// window's language once it has installed its translator, English otherwise.
#pragma once

#include <string>

#include "job/AtomicFile.h"
#include "job/Job.h"

// The file's bytes; false with why in `error` when they cannot be made (also
// when the module vantrel-xlsx.so is not beside the program).
bool CutListXlsxBytes(const Job& job, std::string& bytes, std::string& error);

// Writes the file whole or not at all (as WriteFileAtomically does: an old
// file at `path` stays as it was on failure). `error` says why not, also when
// the module vantrel-xlsx.so is not beside the program.
FileWriteResult WriteCutListXlsx(const Job& job, const std::string& path);
