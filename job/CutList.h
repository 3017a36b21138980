// The cut list: a job as a spreadsheet table (CSV or TSV), and joints read in
// from a table or from lines in the batch form of `vantrel --calc`.
//
// The table: UTF-8 without a byte order mark, CRLF after every record (the
// line end RFC 4180 sets; spreadsheets and Python's csv module read it as
// they read LF). A header record of the names Name, A, b, a1, a2 and the
// names of the results and saw settings in the order of the figure table, and
// Note last; one record per joint: its name, the four texts as typed, the
// figures in the job's lengths choice and its note. A joint that is refused or
// faults has its message in the first figure cell and the other figure cells
// empty. A cell is quoted (its `"` doubled) when it holds the separator, `"`,
// CR or LF, or begins or ends with a blank; every other cell stands as it is.
// A text cell (name, texts, message, note) whose first character after any
// `'`s is `=`, `+`, `-`, `@`, TAB or CR gets one more `'` first, so that no
// spreadsheet runs it; a text that is just a number ("-8.45") runs nothing and
// is left alone, as are the figures. The reading below takes that `'` off.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/FieldReading.h"
#include "job/Job.h"
#include "job/JointRow.h"

// The separator a table file takes from its name: TAB for `.tsv` (in any case),
// a comma otherwise.
char CutListSeparatorFor(std::string_view path);

// The table of the job, with `separator` (',' or '\t') between the cells.
// A joint whose cut is no mitre of equal boards (a butt, or thicknesses that
// differ) leaves the saw settings' cells empty: they are not its cut.
//
// With `cuts` the table carries each joint's own cut instead of the saw
// settings: after a2 the columns Joint (miter, butt1, butt2), t1 and t2 (as
// typed), after the results Miter1 Bevel1 Miter2 Bevel2 Rip1 Rip2; a leg's
// Miter and Bevel that no saw can cut flat read "not flat".
// The same a record at a time: the header record, and one joint's record
// (true when the joint was computed).
inline constexpr std::string_view kCutListLineEnd = "\r\n";
void AppendCutListHeader(std::string& out, char separator, bool cuts);
bool AppendCutListRow(std::string& out, const JobJoint& joint, LengthFormat lengths, char separator,
                      bool cuts);

// `allComputed`, when given, tells whether every joint was computed (the
// exit status of `--csv`), from the same computation that made its row.
std::string CutListTable(const Job& job, char separator, bool cuts = false, bool* allComputed = nullptr);

// Reading joints in. A file is one of two kinds, told by its first line:
//  - a table, when the first line (split at TABs if it holds one, else at
//    commas, as CSV) has a cell that is exactly `Name`, `A`, `b`, `a1` or `a2`
//    (blanks around it aside). It must then name the four texts' columns; a
//    `Name` column is taken when there is one; other columns are passed over.
//    Records follow RFC 4180 (quoted cells may hold separators, quotes and
//    line breaks). A `Note` column gives the joints' notes; `Joint`, `t1`
//    and `t2` columns (as the table of the cuts writes them) the joints'
//    kinds and thickness texts ("miter", the kind without the key, is read
//    as no key; a kind that is no known name leaves the record out). The
//    `'` the table guards a text cell with is taken off.
//  - otherwise batch lines: four texts a line, between TABs when the line
//    holds one, else between blanks, a run of blanks read as one blank.
// Lines end at LF, CR or CRLF; a byte order mark first is passed over; blank
// lines are skipped. Each record gives a joint named by its Name cell, or
// "Line N" (N its first line in the file) when it has none. A record that
// cannot make a joint of a job file (not four texts, a text longer than its
// field, a control character, text that is not UTF-8, too few cells) is left
// out and named in the message. A joint whose texts the calculation refuses
// is a joint all the same, as in a job file.
struct CutListImport {
  // The file could be read as one of the kinds and gives at least one joint;
  // false also when no record made a joint (then `skipped` and the message
  // name them), so an import that adds nothing changes nothing.
  bool ok = false;
  bool cancelled = false;        // the progress callback stopped it; nothing read, no message
  std::vector<JobJoint> joints;  // the joints read, in the file's order
  // The first line of every record left out, of the first kListedSkipped of
  // them; how many were left out in all.
  std::vector<std::size_t> skipped;
  std::size_t skippedCount = 0;
  // When not ok: `Cannot import "PATH": ...`. When records were left out:
  // one message naming their lines, each with why. Else empty.
  std::string message;
};

inline constexpr std::size_t kListedSkipped = 200;

// How an import is read, and into what.
struct CutListOptions {
  // How the four texts are read: a person's file through the window is read
  // with the window's marks (WindowReading), and a record with an ambiguous
  // number is left out with both readings. The default refuses none.
  TextReading reading;
  // The job the joints are added to: an import that would give it more than
  // kMaxJobJoints joints, or a file larger than kMaxJobFileBytes, is refused
  // whole with its reason. jobFileBytes: JobToText(job).size().
  std::size_t jobJoints = 0;
  std::size_t jobFileBytes = 0;
  // Called now and then (every 256 KiB and at the end) with the bytes read so
  // far and all of them; returning false cancels the import (`cancelled`).
  std::function<bool(std::size_t done, std::size_t total)> progress;
};

// Records are read one at a time, none held: the memory an import takes is
// that of its joints (at most kMaxJobJoints), and the file.
CutListImport ImportCutListText(std::string_view bytes, const std::string& path,
                                const CutListOptions& options = {});
// The same from a regular file of at most kMaxJobFileBytes.
CutListImport ImportCutListFile(const std::string& path, const CutListOptions& options = {});
