// The cut list: joints read in from batch lines and from tables, the lines
// that cannot be read named, and a job made that way giving the batch's
// figures after it is saved and opened again. The table written out is read
// back by Python's csv module in cutlist_csv.py.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/BatchReader.h"
#include "cli/JobCsv.h"
#include "cli/FigureOutput.h"
#include "job/CutList.h"
#include "job/JobFile.h"
#include "tests/job/JobTestFiles.h"

namespace {

// The five texts of a joint as typed. They are compared as strings, so "25,5" must come back as
// "25,5" and not as a number written anew.
struct Expected {
  std::string name, A, b, a1, a2;
};

// The size is asserted before the loop because the loop indexes read.joints by the expected count.
// A failed ASSERT leaves only this helper; the calling test goes on after it.
void ExpectJoints(const CutListImport& read, const std::vector<Expected>& expected) {
  ASSERT_TRUE(read.ok) << read.message;
  ASSERT_EQ(read.joints.size(), expected.size()) << read.message;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const JobJoint& j = read.joints[i];
    const Expected& e = expected[i];
    EXPECT_EQ(j.name, e.name) << "joint " << i + 1;
    EXPECT_EQ(j.A, e.A) << e.name;
    EXPECT_EQ(j.b, e.b) << e.name;
    EXPECT_EQ(j.a1, e.a1) << e.name;
    EXPECT_EQ(j.a2, e.a2) << e.name;
  }
}

TEST(CutListImport, BatchLinesByBlanksAndTabs) {
  // A byte order mark, CRLF, CR and LF line ends, a blank line, a TAB line
  // whose feet-and-inches texts hold blanks, a refused text kept as typed.
  const std::string bytes =
      "\xEF\xBB\xBF"
      "90 30 150 150\r\n"
      "  120   25,5  60 1/2  \r"
      "\r\n"
      "   \t \n"
      "90\t30\t12' 6\"\t5'  6\"\n"
      "90 x 150 150";
  const CutListImport read = ImportCutListText(bytes, "roof.txt");
  EXPECT_EQ(read.message, "");
  EXPECT_TRUE(read.skipped.empty());
  ExpectJoints(read, {{"Line 1", "90", "30", "150", "150"},
                      {"Line 2", "120", "25,5", "60", "1/2"},
                      // The TAB line keeps its blanks, a run read as one.
                      {"Line 5", "90", "30", "12' 6\"", "5' 6\""},
                      {"Line 6", "90", "x", "150", "150"}});
}

// Cells are found through the header: in the first record a2 is 150, b is 30, A is 90 and a1 is
// 120, though they stand in another order. Blanks around " b " do not matter, and Note and Extra
// are passed over. The second record ends before Extra, which is accepted because the needed
// columns are all there.
TEST(CutListImport, TableWithColumnsInAnotherOrder) {
  for (const char separator : {',', '\t'}) {
    std::string bytes =
        "a2|Note| b |Name|A|a1|Extra\n"
        "150|\"two\nlines, quoted\"|30|\"Hip, \"\"NE\"\"\"|90|120|x\r\n"
        "\"12' 6\"\"\"||25||45|60\n"
        "\n"
        "1||2|Grat Süd-Øst ½|3|4|\n";
    // The bar stands in for the separator and occurs nowhere in the data. The commas inside quoted
    // cells are left alone, so in the CSV round they prove that quoting protects them.
    for (char& c : bytes)
      if (c == '|') c = separator;
    const CutListImport read = ImportCutListText(bytes, separator == ',' ? "roof.csv" : "roof.tsv");
    SCOPED_TRACE(separator == ',' ? "CSV" : "TSV");
    EXPECT_EQ(read.message, "");
    // The record on line 4 (after the quoted line break) has no name.
    ExpectJoints(read, {{"Hip, \"NE\"", "90", "30", "120", "150"},
                        {"Line 4", "45", "25", "60", "12' 6\""},
                        {"Grat Süd-Øst ½", "3", "2", "4", "1"}});
  }
}

TEST(CutListImport, LinesThatCannotBeReadAreNamed) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::size_t> skipped;
    std::vector<std::string> inMessage;
    std::size_t joints;
  };
  // One character over the limit of 24. The parentheses matter: braces would make a string of two
  // characters.
  const std::string longText(25, '1');
  const std::vector<Case> cases = {
      {"batch",
       "90 30 150 150\n90 30 150\n\n90 30 150 150 1\n90\t" + longText + "\t1\t1\n90 30 \xFF 1\n1 2 3 4 5 6\n",
       {2, 4, 5, 6, 7},
       {"Lines 2, 4, 5, 6 and 7 of \"bad.txt\" could not be read; their joints were not added:",
        "\nline 2: A line must hold four field texts (A b a1 a2); this one holds 3.",
        "\nline 4: A line must hold four field texts (A b a1 a2); this one holds 5.",
        "\nline 5: \"b\" is longer than 24 characters.", "\nline 6: It is not UTF-8 text.",
        "\nline 7: A line must hold four field texts (A b a1 a2); this one holds 6."},
       1},
      {"table",
       "Name,A,b,a1,a2\nok,90,30,150,150\nshort,90,30\n\"tab\tname\",90,30,1,1\nlast,1,2,3,\"4\n",
       {3, 4, 5},
       {"Lines 3, 4 and 5 of \"bad.txt\"", "\nline 3: It holds 3 cells; the header's columns need 5.",
        "\nline 4: The name holds a control character (TAB).",
        "\nline 5: A quoted cell is not closed before the end of the file."},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CutListImport read = ImportCutListText(c.bytes, "bad.txt");
    // Bad lines do not fail the import: ok stays true, the good joint is kept and the message
    // tells what was left out.
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.skipped, c.skipped);
    EXPECT_EQ(read.joints.size(), c.joints);
    for (const std::string& part : c.inMessage) EXPECT_NE(read.message.find(part), std::string::npos) << part;
  }
}

// Here ok is false, unlike an import that merely skips lines. The header without a2 is still taken
// as a header, and text of blanks and line ends alone counts as holding no joints.
TEST(CutListImport, FilesThatAreNoCutListAreRefused) {
  const CutListImport noA2 = ImportCutListText("Name,A,b,a1\nx,1,2,3\n", "t.csv");
  EXPECT_FALSE(noA2.ok);
  EXPECT_EQ(
      noA2.message,
      "Cannot import \"t.csv\": the header on line 1 names no column \"a2\" (it needs A, b, a1 and a2).");
  const CutListImport empty = ImportCutListText(" \n\n", "e.txt");
  EXPECT_FALSE(empty.ok);
  EXPECT_EQ(empty.message, "Cannot import \"e.txt\": it holds no joints.");
  jobtest::ScratchFolder folder;
  const CutListImport missing = ImportCutListFile(folder / "none.txt");
  EXPECT_FALSE(missing.ok);
  // The slash binds tighter than the plus, so the path is joined first and then set into the
  // message. The end is the system's own text for a missing file.
  EXPECT_EQ(missing.message, "Cannot import \"" + folder / "none.txt" + "\": No such file or directory.");
}

TEST(CutListImport, SavedAndReopenedGivesTheBatchFigures) {
  // No line is blank or malformed, so joint i belongs to line i throughout. "90 x 150 150" has
  // four fields and is therefore imported, although its b is refused when the figures are
  // computed.
  const std::vector<std::string> lines = {"90 30 150 150",   "120\t25,5\t60\t1/2", "90\t30\t12' 6\"\t5' 6\"",
                                          "45 10 1,5e2 7/8", "90 x 150 150",       "179 30 150 150"};
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  jobtest::ScratchFolder folder;
  const std::string input = folder / "lines.txt";
  jobtest::WriteBytes(input, bytes);
  const CutListImport read = ImportCutListFile(input);
  ASSERT_TRUE(read.ok) << read.message;
  ASSERT_EQ(read.joints.size(), lines.size());

  Job job;
  job.joints = read.joints;
  const std::string path = folder / "lines.vantrel";
  const JobSaveResult saved = SaveJobFile(path, job);
  ASSERT_TRUE(saved.ok) << saved.message;
  const JobReadResult reopened = ReadJobFile(path);
  ASSERT_TRUE(reopened.ok) << reopened.message;
  ASSERT_EQ(reopened.job.joints.size(), lines.size());

  // Both sides must be given the same options, or the rows compared below would differ in form.
  const OutputOptions options{.saw = true};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string batch, fromJob;
    AppendBatchLine(lines[i], options, batch);
    // The figures are computed afresh from the reopened texts, so a text changed by import, saving
    // or reading shows up as a different row.
    const JointSheet sheet = SheetFromTexts(reopened.job.joints[i].Texts());
    // A refused joint has no figure row; its error line is built here in the form AppendBatchLine
    // gives, so that both outcomes compare as whole strings.
    if (sheet.computed)
      AppendFigureRow(sheet, options, fromJob);
    else
      fromJob = "error\t" + sheet.message + "\n";
    EXPECT_EQ(fromJob, batch) << lines[i];
  }
}

// An import that would pass the job's limits is refused whole, with its
// reason, given the job it goes into; one that adds nothing is not ok.
TEST(CutListImport, TheJobsLimitsAndNothingAdded) {
  std::string two = "90 30 150 150\n90 30 150 150\n";
  CutListOptions options;
  options.jobJoints = kMaxJobJoints - 1;
  const CutListImport over = ImportCutListText(two, "two.txt", options);
  EXPECT_FALSE(over.ok);
  EXPECT_TRUE(over.joints.empty());
  EXPECT_EQ(over.message,
            "Cannot import \"two.txt\": the job would have more than 100,000 joints (it has 99,999).");
  options.jobJoints = kMaxJobJoints - 2;
  EXPECT_EQ(ImportCutListText(two, "two.txt", options).joints.size(), 2u);  // just fits

  std::string many;
  for (std::size_t i = 0; i <= kMaxJobJoints; ++i) many += "90 30 150 150\n";
  const CutListImport tooMany = ImportCutListText(many, "many.txt");
  EXPECT_FALSE(tooMany.ok);
  EXPECT_EQ(tooMany.message, "Cannot import \"many.txt\": it holds more than 100,000 joints.");
  EXPECT_TRUE(tooMany.joints.empty());

  options = {};
  options.jobFileBytes = kMaxJobFileBytes - 100;
  const CutListImport large = ImportCutListText(two, "two.txt", options);
  EXPECT_FALSE(large.ok);
  EXPECT_EQ(large.message,
            "Cannot import \"two.txt\": the job's file would be larger than 16,777,216 bytes.");
  // What the file adds is what the saved job grows by (to a few bytes a joint).
  Job job;
  const std::size_t before = JobToText(job).size();
  const CutListImport read = ImportCutListText(two, "two.txt");
  job.joints = read.joints;
  options.jobFileBytes = kMaxJobFileBytes - (JobToText(job).size() - before) + 1;
  EXPECT_FALSE(ImportCutListText(two, "two.txt", options).ok);
  options.jobFileBytes = kMaxJobFileBytes - (JobToText(job).size() - before) - 64;
  EXPECT_TRUE(ImportCutListText(two, "two.txt", options).ok);

  // Nothing but lines that cannot be read: not ok, so nothing changes, the
  // lines named all the same; a long list is cut short.
  std::string bad;
  for (int i = 0; i < 1000; ++i) bad += "90 30\n";
  const CutListImport none = ImportCutListText(bad, "bad.txt");
  EXPECT_FALSE(none.ok);
  EXPECT_TRUE(none.joints.empty());
  EXPECT_EQ(none.skippedCount, 1000u);
  EXPECT_EQ(none.skipped.size(), kListedSkipped);
  EXPECT_EQ(none.skipped.back(), kListedSkipped);
  EXPECT_NE(none.message.find("Lines 1, 2, 3, "), std::string::npos);
  EXPECT_NE(none.message.find(", 199, 200 and 800 more of \"bad.txt\""), std::string::npos);
  EXPECT_NE(none.message.find("(and 980 more)"), std::string::npos);
}

// A person's file through the window is read with the window's marks: a
// record with an ambiguous number is left out, by its field, with both
// readings; the default reading takes it as the command line does.
TEST(CutListImport, TheWindowsReadingLeavesOutAmbiguousNumbers) {
  const std::string bytes =
      "Name,A,b,a1,a2\nfine,90,1500,2,4\nthousands,90,\"1.500\",2,4\nslope,90,30,\"1.500%\",4\n";
  const CutListImport plain = ImportCutListText(bytes, "de.csv");
  EXPECT_EQ(plain.joints.size(), 3u);
  CutListOptions options;
  options.reading = WindowReading(',');
  const CutListImport window = ImportCutListText(bytes, "de.csv", options);
  EXPECT_TRUE(window.ok);
  ASSERT_EQ(window.joints.size(), 1u);
  EXPECT_EQ(window.joints[0].name, "fine");
  EXPECT_EQ(window.skipped, (std::vector<std::size_t>{3, 4}));
  EXPECT_NE(window.message.find("\nline 3: Height b: is \"1.500\" 1500 or 1,5? Type the number without a "
                                "thousands separator."),
            std::string::npos)
      << window.message;
  EXPECT_NE(window.message.find("\nline 4: Leg 1: Depth a: is \"1.500%\" 1500% or 1,5%?"), std::string::npos);
  // In English the same texts are plain decimals.
  options.reading = WindowReading('.');
  EXPECT_EQ(ImportCutListText(bytes, "en.csv", options).joints.size(), 3u);
}

// Long work reports how far it has come and can be cancelled; a cancelled
// import gives nothing.
TEST(CutListImport, ProgressAndCancel) {
  std::string bytes = "Name,A,b,a1,a2\n";
  for (int i = 0; i < 60000; ++i) bytes += "j" + std::to_string(i) + ",90,30,150,150\n";
  std::vector<std::size_t> seen;
  CutListOptions options;
  options.progress = [&](std::size_t done, std::size_t total) {
    EXPECT_EQ(total, bytes.size());
    seen.push_back(done);
    return true;
  };
  const CutListImport whole = ImportCutListText(bytes, "big.csv", options);
  EXPECT_TRUE(whole.ok);
  EXPECT_EQ(whole.joints.size(), 60000u);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), bytes.size());
  for (const bool table : {true, false}) {
    std::size_t calls = 0;
    options.progress = [&](std::size_t, std::size_t) { return ++calls < 2; };
    const std::string text = table ? bytes : std::string(bytes.size(), '\n') + "90 30 150 150\n";
    const CutListImport cancelled = ImportCutListText(text, "big.csv", options);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.joints.empty());
    EXPECT_TRUE(cancelled.message.empty());
    EXPECT_EQ(calls, 2u);
  }
}

// The peak memory a child process takes to import `path`, beyond what it held
// before (clear_refs resets the peak).
long PeakKilobytesImporting(const std::string& path) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    const auto field = [](const char* name) {
      std::ifstream status("/proc/self/status");
      for (std::string line; std::getline(status, line);)
        if (line.starts_with(name)) return std::stol(line.substr(std::strlen(name)));
      return -1L;
    };
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = field("VmRSS:");
    const CutListImport read = ImportCutListFile(path);
    const long peak = field("VmHWM:") - before;
    (void)read;
    (void)!write(fds[1], &peak, sizeof peak);
    _exit(0);
  }
  close(fds[1]);
  long peak = -1;
  if (read(fds[0], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) peak = -1;
  close(fds[0]);
  waitpid(child, nullptr, 0);
  return peak;
}

// Hostile cut lists of 16 MiB take a small multiple of the file, not the
// gigabytes a record held per line and a cell per comma took.
TEST(CutListImport, HostileFilesStayWithinASmallMultipleOfTheFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's own memory says nothing of the import's";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer's own memory says nothing of the import's";
#endif
#endif
  jobtest::ScratchFolder folder;
  const std::size_t size = kMaxJobFileBytes - 64;
  const struct {
    const char* name;
    std::string head, unit;
  } files[] = {
      {"blank-records.csv", "Name,A,b,a1,a2\n", "\n"},
      {"commas.csv", "Name,A,b,a1,a2\n", ","},
      {"one-cell-records.csv", "Name,A,b,a1,a2\n", ",\n"},
      {"bad-lines.txt", "", "x\n"},
      {"many-texts.txt", "", "1 "},
      {"many-joints.txt", "", "1 2 3 4\n"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    std::string bytes = f.head;
    while (bytes.size() + f.unit.size() <= size) bytes += f.unit;
    const std::string path = folder / f.name;
    std::ofstream(path, std::ios::binary) << bytes;
    const long peak = PeakKilobytesImporting(path);
    ASSERT_GT(peak, 0);
    const long file = static_cast<long>(bytes.size() / 1024);
    EXPECT_LT(peak, 8 * file) << peak << " KB for a file of " << file << " KB";
  }
}

TEST(CutListTable, HeaderQuotingAndRefusedJoints) {
  Job job;
  job.joints.push_back({" padded", "90", "30", "12' 6\"", "x", "", {}});
  const std::string table = CutListTable(job, ',');
  const std::string header = "Name,A,b,a1,a2,B1,C1,d1,B2,C2,d2,c,TrueAngle,Miter1,Miter2,Bevel,Note\r\n";
  ASSERT_TRUE(table.starts_with(header)) << table;
  const JointSheet sheet = SheetFromTexts(job.joints[0].Texts());
  ASSERT_FALSE(sheet.computed);
  // The message in B1, quoted as it holds quotes; empty cells after it, then
  // the (empty) note.
  std::string message = "\"";
  for (const char c : sheet.message) message += c == '"' ? std::string("\"\"") : std::string(1, c);
  message += "\"";
  EXPECT_EQ(table.substr(header.size()), "\" padded\",90,30,\"12' 6\"\"\",x," + message + ",,,,,,,,,,,\r\n");
  EXPECT_EQ(CutListSeparatorFor("/a.b/roof.TSV"), '\t');
  EXPECT_EQ(CutListSeparatorFor("/a.tsv/roof"), ',');
  EXPECT_EQ(CutListSeparatorFor("roof.csv"), ',');
}

// --calc --job FILE --csv: the table on the descriptor; 1 for a job that
// cannot be read (nothing written) or one with a refused joint (all written).
TEST(CutListTable, WriteJobCsvWritesTheTableAndTellsFailures) {
  jobtest::ScratchFolder folder;
  struct Case {
    const char* what;
    std::vector<JobJoint> joints;
    int status;
  };
  const std::vector<Case> cases = {
      {"computed", {{"Hip, NE", "90", "30", "150", "150", "", {}}}, 0},
      {"one refused", {{"Hip", "90", "30", "150", "150", "", {}}, {"Bad", "90", "x", "1", "1", "", {}}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job job;
    job.lengths = LengthFormat::Inch32;
    job.joints = c.joints;
    const std::string path = folder / "job.vantrel";
    // The second case saves over the first one's job file, so saving must replace what is there.
    ASSERT_TRUE(SaveJobFile(path, job).ok);
    const std::string out = folder / "out.csv";
    // O_TRUNC empties the file left by the case before, as both write to the same name.
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(WriteJobCsv(path, fd), c.status);
    close(fd);
    // The expected table comes from the job in memory, so this also checks that the job file kept
    // what the table needs. With a refused joint the whole table must still be there.
    EXPECT_EQ(jobtest::ReadBytes(out), CutListTable(job, ','));
  }
  const std::string out = folder / "none.csv";
  const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The status is 1 as for a refused joint; the empty output is what sets the two apart.
  EXPECT_EQ(WriteJobCsv(folder / "missing.vantrel", fd), 1);
  close(fd);
  EXPECT_EQ(jobtest::ReadBytes(out), "");
}

// Text cells a spreadsheet would run get a leading "'"; figures and texts
// that are plain numbers do not; Vantrel's own import gives every text back.
TEST(CutListTable, FormulaCellsAreGuardedAndComeBackWhole) {
  struct Case {
    std::string text;  // as a name and as the note
    std::string cell;  // as the table writes it
  };
  const std::vector<Case> cases = {
      {"=1+1", "'=1+1"},    {"+SUM(A1)", "'+SUM(A1)"}, {"-2+3", "'-2+3"},
      {"@cmd", "'@cmd"},    {"'=x", "''=x"},           {"''-y", "'''-y"},
      {"'plain", "'plain"}, {"-8.45", "-8.45"},        {"-25,5", "\"-25,5\""},
      {"Hip", "Hip"},       {" =1", "\" =1\""},        {"-", "'-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Job job;
    job.joints.push_back({c.text, "90", "30", "150", "150", c.text, {}});
    job.joints.push_back({"Tab", "90", "30", "150", "150", "\tindented\r\nlines", {}});
    const std::string table = CutListTable(job, ',');
    const std::size_t row = table.find("\r\n") + 2;
    EXPECT_EQ(table.substr(row, c.cell.size() + 1), c.cell + ",") << table;
    const std::size_t end = table.find("\r\n", row);
    EXPECT_TRUE(std::string_view(table).substr(row, end - row).ends_with("," + c.cell)) << table;
    // The figures stay as the batch writes them.
    EXPECT_NE(table.find(",11.31,45.56,152.97,"), std::string::npos);
    EXPECT_NE(table.find(",\"'\tindented\r\nlines\"\r\n"), std::string::npos) << table;
    for (const char separator : {',', '\t'}) {
      const CutListImport read =
          ImportCutListText(CutListTable(job, separator), separator == ',' ? "g.csv" : "g.tsv");
      ASSERT_TRUE(read.ok) << read.message;
      ASSERT_EQ(read.joints.size(), 2u) << read.message;
      // A name's blanks around it are trimmed on import, as before.
      EXPECT_EQ(read.joints[0].name, c.text.front() == ' ' ? c.text.substr(1) : c.text);
      EXPECT_EQ(read.joints[0].note, c.text);
      EXPECT_EQ(read.joints[1].note, "\tindented\r\nlines");
    }
  }
  // Field texts too: a typed "=30" is guarded, a negative number is not.
  Job job;
  job.joints.push_back({"Neg", "-90", "=30", "150", "150", "", {}});
  const std::string table = CutListTable(job, ',');
  EXPECT_NE(table.find("\r\nNeg,-90,'=30,150,150,"), std::string::npos) << table;
  const CutListImport read = ImportCutListText(table, "n.csv");
  ASSERT_EQ(read.joints.size(), 1u) << read.message;
  EXPECT_EQ(read.joints[0].A, "-90");
  EXPECT_EQ(read.joints[0].b, "=30");
}

// Any text of the characters that matter to the guard comes back from the
// table as it went in, in either separator.
TEST(CutListTable, EveryGuardedTextRoundTrips) {
  std::mt19937 random(20270103);
  const std::string alphabet = "'=+-@\t\r\n0123456789.,x \"";
  Job job;
  for (int i = 0; i < 400; ++i) {
    std::string note, name;
    const int size = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < size; ++k) note += alphabet[random() % alphabet.size()];
    // A name holds no control characters and is read back without blanks around it.
    for (const char c : note)
      if (c != '\t' && c != '\r' && c != '\n') name += c;
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty()) name = "n";
    job.joints.push_back({name, "90", "30", "150", "150", note, {}});
  }
  for (const char separator : {',', '\t'}) {
    const std::string table = CutListTable(job, separator);
    const CutListImport read = ImportCutListText(table, separator == ',' ? "p.csv" : "p.tsv");
    ASSERT_TRUE(read.ok) << read.message;
    ASSERT_EQ(read.joints.size(), job.joints.size()) << read.message;
    for (std::size_t i = 0; i < job.joints.size(); ++i) {
      EXPECT_EQ(read.joints[i].name, job.joints[i].name) << i;
      EXPECT_EQ(read.joints[i].note, job.joints[i].note) << i;
    }
  }
}

}  // namespace

namespace {

// The table of the cuts names each joint's kind and thicknesses; read back,
// the joints are the job's again, and each gives the same figures. A mitre
// comes back as the joint without the kind's key (a mitre without
// thicknesses keeps its job at version 1); a kind that is no known name
// leaves its record out.
TEST(CutListImport, TheCutsTableKeepsTheJointsKindAndThicknesses) {
  Job job;
  job.joints.push_back({"Plain", "90", "30", "150", "150", "", {}});
  JobJoint fascia{"Fascia", "135", "20", "100", "60", "wide", {}};
  fascia.t1 = "22";
  fascia.t2 = "=32";  // refused by the calculation, but kept as typed, guarded in the table
  job.joints.push_back(fascia);
  JobJoint box{"Box", "4 sides", "30", "45°", "45°", "", {}};
  box.joint = "butt2";
  box.t1 = "3/4";
  job.joints.push_back(box);
  JobJoint named{"Named", "90", "30", "150", "150", "", {}};
  named.joint = "miter";
  named.t2 = "1 1/2\"";
  job.joints.push_back(named);
  for (const char separator : {',', '\t'}) {
    const std::string table = CutListTable(job, separator, true);
    const CutListImport read = ImportCutListText(table, separator == ',' ? "c.csv" : "c.tsv");
    ASSERT_TRUE(read.ok) << read.message;
    ASSERT_EQ(read.joints.size(), job.joints.size()) << read.message;
    for (std::size_t i = 0; i < job.joints.size(); ++i) {
      const JobJoint& back = read.joints[i];
      SCOPED_TRACE(back.name);
      EXPECT_EQ(back.joint, job.joints[i].joint == "miter" ? "" : job.joints[i].joint);
      EXPECT_EQ(back.Choice().kind, job.joints[i].Choice().kind);
      EXPECT_EQ(back.t1, job.joints[i].t1);
      EXPECT_EQ(back.t2, job.joints[i].t2);
      EXPECT_EQ(back.UsesJointKeys(), job.joints[i].UsesJointKeys());
    }
    // The same table again: nothing lost on the way.
    Job again;
    again.joints = read.joints;
    EXPECT_EQ(CutListTable(again, separator, true), table);
  }
  // Without the columns (today's table) every joint is a mitre without thicknesses.
  const CutListImport plain = ImportCutListText(CutListTable(job, ','), "p.csv");
  ASSERT_EQ(plain.joints.size(), job.joints.size()) << plain.message;
  for (const JobJoint& joint : plain.joints) EXPECT_FALSE(joint.UsesJointKeys()) << joint.name;
  // Columns in any order, blanks around the kind; an unknown kind is left out and named.
  const CutListImport mixed = ImportCutListText(
      "t2,Name,a2,Joint,a1,b,A,t1\n32,F,60, butt1 ,100,20,135,22\n,X,1,hip,1,1,90,\n", "m.csv");
  ASSERT_EQ(mixed.joints.size(), 1u) << mixed.message;
  EXPECT_EQ(mixed.joints[0].joint, "butt1");
  EXPECT_EQ(mixed.joints[0].t1, "22");
  EXPECT_EQ(mixed.joints[0].t2, "32");
  EXPECT_EQ(mixed.skippedCount, 1u);
  EXPECT_NE(mixed.message.find("line 3"), std::string::npos) << mixed.message;
}

}  // namespace
