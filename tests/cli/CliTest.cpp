// The command line, run as a real process.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "VantrelIdentity.h"
#include "calc/Figures.h"
#include "cli/BatchReader.h"
#include "cli/Options.h"

namespace {

using RunResult = ProcessResult;

// Starts the built program with `args` and `input` as its standard input and hands back its
// status, output and error text. The tests that must write while the program runs use ChildProcess
// instead, as this one returns only after the run has ended.
RunResult RunWith(const std::vector<std::string>& args, const std::string& input = "") {
  return RunProcess(VANTREL_BINARY, args, input);
}

// Splits at line feeds and keeps empty lines as empty strings. Text after the last line feed is
// dropped: "a\n\nb" gives "a" and "". An output that lacks its final newline therefore comes out
// one line short, and the size checks of the callers notice it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// `count` tab-separated columns of a line from column `first` on.
std::string Column(const std::string& line, std::size_t first, std::size_t count) {
  // The line must hold at least `first` tabs, since the result of find is used without a check.
  // For "a\tb\tc" with first 1 and count 1, start becomes 2, the next tab is found at 3, and the
  // result is "b".
  std::size_t start = 0;
  for (std::size_t i = 0; i < first; ++i) start = line.find('\t', start) + 1;
  std::size_t end = start;
  // When no further tab is found, `end` stays npos and the column runs to the end of the line.
  // This is how the last column is taken.
  for (std::size_t i = 0; i < count && end != std::string::npos; ++i) end = line.find('\t', end + 1);
  return line.substr(start, end == std::string::npos ? end : end - start);
}

// For the tests that talk with the program line by line and need no special process options.
struct Child : ChildProcess {
  explicit Child(const std::vector<std::string>& args) : ChildProcess(VANTREL_BINARY, args) {}
};

// The figures can be checked by hand: B1 is atan(30 / 150) = 11.31 degrees, d1 is sqrt(30² + 150²)
// = 152.97, and c is sqrt(30² + 150² + 150²) = 214.24. The two legs are equal, so B2, C2 and d2
// repeat leg 1. The texts use a decimal comma and the output a point.
TEST(CommandLine, CalcPrintsTheEightFiguresWithoutADisplay) {
  const RunResult r = RunWith({"--calc", "90,00", "30,00", "150,00", "150,00"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "B1\t11.31\nC1\t45.56\nd1\t152.97\nB2\t11.31\nC2\t45.56\nd2\t152.97\nc\t214.24\n"
            "TrueAngle\t164.06\n");
  EXPECT_EQ(r.err, "");
  // The scientific form keeps its leading blank.
  EXPECT_NE(RunWith({"--calc", "60", "1E37", "1E37", "1E37"}).out.find("d1\t 1.4E+0037\n"),
            std::string::npos);
}

// One run with field texts that must fail, and the whole of its standard error, newline included.
struct Refused {
  std::vector<std::string> args;
  const char* err;
};

// With the four texts as arguments a refusal leaves standard output empty, so a caller never takes
// a message for a figure. Batch mode differs: there the message stands in the output, in the place
// of the line it answers.
TEST(CommandLine, RefusalsAndFaultsGoToStandardErrorWithExitOne) {
  // 1E4000 fits an 80-bit long double, whose largest value is about 1.19E4932, but its square does
  // not, so those texts read well and the calculation faults. 2E4932 is beyond the range already
  // as a text and is therefore refused as unreadable, with the field named.
  const Refused cases[] = {
      {{"--calc", "180", "30", "150", "150"}, "You must enter a valid angle (1-179 degrees).\n"},
      {{"--calc", "90", "-5", "150", "150"}, "You must enter a valid height (>0).\n"},
      {{"--calc", "90", "30", "150", "x"},
       "You must enter a number in Leg 2: Depth a (Vantrel cannot read \"x\").\n"},
      {{"--calc", "90", "2000", "1", "150"}, "You must enter valid data in all four fields.\n"},
      {{"--calc", "90", "1E4000", "1E4000", "1E4000"}, "Floating point overflow.\n"},
      {{"--calc", "90", "2E4932", "150", "150"},
       "You must enter a number in Height b (Vantrel cannot read \"2E4932\").\n"},
      {{"--calc", "90", "30", "1/0", "150"},
       "You must enter a number in Leg 1: Depth a (Vantrel cannot read \"1/0\").\n"},
      {{"--calc", "90", "0/0", "150", "150"},
       "You must enter a number in Height b (Vantrel cannot read \"0/0\").\n"},
      // Field by field, each field's reading before its bounds: A is refused first.
      {{"--calc", "2.5x", "1/0", "150", "150"},
       "You must enter a number in Angle A (degrees) (Vantrel cannot read \"2.5x\").\n"},
      {{"--calc", "0", "1/0", "150", "150"}, "You must enter a valid angle (1-179 degrees).\n"},
      {{"--calc", "90", "30", "150", "150mm"},
       "You must enter a number in Leg 2: Depth a (Vantrel cannot read \"150mm\").\n"},
      {{"--calc", "22'", "30", "150", "150"},
       "You must enter a number in Angle A (degrees) (Vantrel cannot read \"22'\").\n"},
      {{"--calc", "0,5", "30", "150", "150"}, "You must enter a valid angle (1-179 degrees).\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunWith(c.args);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

// Usage mistakes end with 2, which tells them from refused data, which ends with 1. Two texts
// after --calc are a mistake because it takes four or none. The stray case needs two arguments:
// one alone would be taken as a job file to open in the window.
TEST(CommandLine, OptionsAndUsage) {
  const RunResult version = RunWith({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("vantrel ") + vantrel::VersionText + "\n");
  const RunResult help = RunWith({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--calc A b a1 a2"), std::string::npos);
  // The first element spells out its type because nested braces give the compiler nothing to
  // deduce from; the others then convert to it.
  for (std::vector<std::string> bad :
       {std::vector<std::string>{"--bogus"}, {"--calc", "1", "2"}, {"stray", "second"}}) {
    const RunResult r = RunWith(bad);
    EXPECT_EQ(r.status, 2) << bad[0];
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Try 'vantrel --help'"), std::string::npos);
  }
}

// The batch line for 90 30 150 150: the eight figures of --calc in the same order, without their
// names. It ends with a newline, so a line got from ReadLine needs one added before the two are
// compared.
constexpr const char* kDefaults = "11.31\t45.56\t152.97\t11.31\t45.56\t152.97\t214.24\t164.06\n";

// Eight input lines give eight output lines, so line n of the output answers line n of the input;
// blank lines keep their place as empty ones. One refused line makes the status of the whole run
// 1, yet the lines after it are still computed. The input mixes blanks and tabs as separators,
// ends one line with CRLF and leaves the last without a newline, which must be answered too.
TEST(CommandLine, BatchGivesOneLinePerLineInOrder) {
  const RunResult r = RunWith({"--calc"},
                              "90,00 30,00 150,00 150,00\n"
                              "\n"
                              "  \t \n"
                              "120\t30\t150\t75\n"
                              "1 2 3\n"
                              "1 2 3 4 5\n"
                              "180 30 150 150\r\n"
                              "60 1 1 1");  // no newline at the end
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, std::string(kDefaults) +
                       "\n"
                       "\n"
                       "11.31\t90.00\t152.97\t21.80\t31.87\t80.78\t152.97\t161.24\n"
                       "error\tA line must hold four field texts (A b a1 a2); this one holds 3.\n"
                       "error\tA line must hold four field texts (A b a1 a2); this one holds more.\n"
                       "error\tYou must enter a valid angle (1-179 degrees).\n"
                       "45.00\t39.23\t1.41\t45.00\t39.23\t1.41\t2.24\t104.48\n");
  // The same mode with nothing refused ends with 0. At 60 degrees c is sqrt(300² + 30²) = 301.50,
  // where 300 is 150 / sin(30°).
  const RunResult ok = RunWith({"--calc"}, "90 30 150 150\n60 30 150 150\n");
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.out, std::string(kDefaults) + "11.31\t30.49\t152.97\t11.31\t30.49\t152.97\t301.50\t160.44\n");
}

// `what` only labels a failure. `output` is compared with the whole standard output, so it also
// pins the number of lines.
struct BatchCase {
  const char* what;
  std::string input;
  std::string output;
  int status;
};

TEST(CommandLine, BatchLinesAsTheyCome) {
  const std::string refusedLong =
      "error\tThe line holds more than 84 characters of field text (12 for A, 24 for each length).\n";
  // Texts of the fields' full lengths: 12 characters for A, 24 for each length.
  const std::string a = "90." + std::string(9, '0'), b = "30." + std::string(21, '0'),
                    d = "150." + std::string(20, '0');
  const BatchCase cases[] = {
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "90 30 150 150\n",
       kDefaults, 0},
      {"mark only", "\xEF\xBB\xBF", "", 0},
      {"a mark's first bytes are text",
       "\xEF\xBB"
       "90 30 150 150\n",
       // (not UTF-8: written as \xHH)
       "error\tYou must enter a number in Angle A (degrees) (Vantrel cannot read \"\\xEF\\xBB"
       "90\").\n",
       1},
      {"CR-only line ends", "90 30 150 150\r\r60 1 1 1\r",
       std::string(kDefaults) + "\n45.00\t39.23\t1.41\t45.00\t39.23\t1.41\t2.24\t104.48\n", 0},
      {"CRLF is one line end", "90 30 150 150\r\n\r\n", std::string(kDefaults) + "\n", 0},
      {"blank lines keep their places", "\n \n\t\n", "\n\n\n", 0},
      {"tabs separate, blanks belong to the texts", "90\t30\t6 1/2\t5' 6\"\n",
       "77.77\t24.94\t30.70\t24.44\t84.88\t72.50\t72.79\t101.11\n", 0},
      {"a tab line holds four texts", "90\t30\t150\n",
       "error\tA line must hold four field texts (A b a1 a2); "
       "this one holds 3.\n",
       1},
      {"an empty text between tabs reads as 0", "90\t\t150\t150\n",
       "error\tYou must enter a valid height (>0).\n", 1},
      {"fractions and feet", "90 30 12'6 12'6\n", kDefaults, 0},
      {"84 characters of text", "  " + a + "     " + b + "    " + d + "    " + d + "   \n", kDefaults, 0},
      {"85 characters of text", a + " " + b + " " + d + "0 " + d + "\n", refusedLong, 1},
      {"the limit counts after CRLF", a + " " + b + " " + d + " " + d + "\r\n", kDefaults, 0},
      {"one long line, then on", std::string(1'000'000, '9') + "\n90 30 150 150\n", refusedLong + kDefaults,
       1},
      {"a long run of blanks is no text", "90" + std::string(1'000'000, ' ') + "30 150 150\n", kDefaults, 0},
      {"a fraction's fault", "90 30 1/0 150\n",
       "error\tYou must enter a number in Leg 1: Depth a (Vantrel cannot read \"1/0\").\n", 1},
      // Between tabs a run of blanks is quoted as one, however the line comes.
      {"a text that does not read, LF", "90\t30\t 1  500 \t150\n",
       "error\tYou must enter a number in Leg 1: Depth a (Vantrel cannot read \"1 500\").\n", 1},
      {"a text that does not read, CRLF", "90\t30\t 1  500 \t150\r\n",
       "error\tYou must enter a number in Leg 1: Depth a (Vantrel cannot read \"1 500\").\n", 1},
  };
  for (const auto& c : cases) {
    const RunResult r = RunWith({"--calc"}, c.input);
    EXPECT_EQ(r.out, c.output) << c.what;
    EXPECT_EQ(r.status, c.status) << c.what;
  }
  // The program's own feet and inches at a length field's full width, read whole.
  const RunResult feet = RunWith({"--calc"}, "90\t30\t83333' 11-31/32\"\t150\n");
  EXPECT_EQ(feet.status, 0) << feet.out;
  EXPECT_EQ(feet.out, RunWith({"--calc"}, "90 30 1000007.96875 150\n").out);
}

// The input stays open while the answers are read. A program that held its output back until the
// end of the input, as a pipe's default buffering would do, would leave ReadLine waiting until its
// time is up.
TEST(CommandLine, BatchAnswersEachLineBeforeTheInputEnds) {
  Child c({"--calc"});
  c.Write("90 30 150 150\n");
  EXPECT_EQ(c.ReadLine(5000), "11.31\t45.56\t152.97\t11.31\t45.56\t152.97\t214.24\t164.06");
  c.Write("0 30 150 150\n");
  EXPECT_EQ(c.ReadLine(5000), "error\tYou must enter a valid angle (1-179 degrees).");
  // The second line was refused, so the run ends with 1 although the first was computed.
  EXPECT_EQ(c.Wait().status, 1);
}

// On a non-blocking pipe a read with nothing waiting fails with EAGAIN, which is not the end of
// the input. A program that took it for the end, or for an error, would be gone before the first
// line is written.
TEST(CommandLine, NonBlockingInputIsWaitedFor) {
  ProcessOptions options;
  options.nonBlockingInput = true;
  ChildProcess c(VANTREL_BINARY, {"--calc"}, options);
  for (int i = 0; i < 3; ++i) {
    // Nothing waits in the pipe between the lines: each read meets EAGAIN first.
    EXPECT_EQ(c.ReadLine(300), "");
    // Stops the test here if the program has already left, rather than waiting for an answer that
    // cannot come.
    ASSERT_TRUE(c.Write("90 30 150 150\n"));
    EXPECT_EQ(c.ReadLine(5000) + "\n", kDefaults);
  }
  const RunResult r = c.Wait();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

// The full-device test compares `message` with the whole standard error. The tests of usage
// mistakes add the "Try 'vantrel --help'" line to it, so there it is the first line alone.
struct FullCase {
  std::vector<std::string> args;
  const char* message;
};

// Every write to /dev/full fails with "No space left on device". Buffered output may meet that
// failure only when it is flushed, so each mode has to check the flush as well before it ends with
// 0. The input is given to all four runs, but it matters only to the last, which is batch mode.
TEST(CommandLine, AFailedWriteIsReportedInEveryMode) {
  const FullCase cases[] = {
      {{"--help"}, "vantrel: cannot write the help: No space left on device\n"},
      {{"--version"}, "vantrel: cannot write the version: No space left on device\n"},
      {{"--calc", "90", "30", "150", "150"}, "vantrel: cannot write the results: No space left on device\n"},
      {{"--calc"}, "vantrel: cannot write the results: No space left on device\n"},
  };
  for (const auto& c : cases) {
    ProcessOptions options;
    options.stdoutPath = "/dev/full";
    const RunResult r = RunProcess(VANTREL_BINARY, c.args, "90 30 150 150\n", options);
    EXPECT_EQ(r.status, 1) << c.args[0];
    EXPECT_EQ(r.err, c.message) << c.args[0];
  }
}

TEST(CommandLine, BatchStopsReadingAtTheFirstFailedWrite) {
  // An endless input into a full device: the run must end by itself.
  ProcessOptions full;
  // Here the failure comes while there is still input to read. A run that noted the error only at
  // the end of its input would never finish.
  full.stdoutPath = "/dev/full";
  ChildProcess intoFull(VANTREL_BINARY, {"--calc"}, full);
  std::string lines;
  for (int i = 0; i < 1000; ++i) lines += "90 30 150 150\n";
  bool reading = true;
  // One write is 1000 lines of 14 bytes, so 2000 of them make the 28 MB named below. That is far
  // more than a pipe holds, so the writes can go on only while the program keeps reading; Write
  // gives false once it has stopped.
  for (int i = 0; i < 2000 && reading; ++i) reading = intoFull.Write(lines);
  EXPECT_FALSE(reading) << "still reading after 28 MB of input";
  const RunResult r = intoFull.Wait();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "vantrel: cannot write the results: No space left on device\n");

  // The reader goes away while SIGPIPE is ignored.
  ProcessOptions ignoring;
  // By default SIGPIPE would end the process without a word. With the signal ignored the write
  // fails with EPIPE instead, and the program has to notice this and report it itself.
  ignoring.ignoreSigpipe = true;
  ChildProcess orphan(VANTREL_BINARY, {"--calc"}, ignoring);
  ASSERT_TRUE(orphan.Write("90 30 150 150\n"));
  // Reading one answer first shows that the run is under way and its output worked, so the failure
  // that follows comes from closing the pipe.
  EXPECT_EQ(orphan.ReadLine(5000) + "\n", kDefaults);
  orphan.CloseOutput();
  reading = true;
  // Closing the output alone changes nothing for the program until it writes again, so more lines
  // must be sent.
  for (int i = 0; i < 2000 && reading; ++i) reading = orphan.Write(lines);
  EXPECT_FALSE(reading);
  const RunResult gone = orphan.Wait();
  EXPECT_EQ(gone.status, 1);
  EXPECT_EQ(gone.err, "vantrel: cannot write the results: Broken pipe\n");
}

// One run and its expected output. `input` is empty where the field texts are arguments. The saw
// and length test compares `output` whole; the slope test compares just the start of the real
// output with it.
struct OptionCase {
  std::vector<std::string> args;
  std::string input;
  std::string output;
};

// Options may stand before or after the four texts, and in any order among themselves. With
// --header the names take one line more at the top, so line n of the input is answered by line n +
// 1, and a blank input line still gives its empty one.
TEST(CommandLine, SawSettingsLengthFormatsAndHeader) {
  // The saw figures follow from the others: a miter is 90 - C, so C1 = 98.45 gives -8.45, and the
  // bevel is (180 - TrueAngle) / 2, so 164.06 gives 7.97. Lengths go to the nearest fraction:
  // 152.9706 is 12 feet and 8.9706 inches, which is 143.53 sixteenths, rounded to 144 or 9 inches,
  // but 287.06 thirty-seconds, rounded to 287 or 8-31/32.
  const OptionCase cases[] = {
      {{"--calc", "--saw", "90", "30", "150", "150"},
       "",
       "B1\t11.31\nC1\t45.56\nd1\t152.97\nB2\t11.31\nC2\t45.56\nd2\t152.97\nc\t214.24\nTrueAngle\t164.06\n"
       "Miter1\t44.44\nMiter2\t44.44\nBevel\t7.97\n"},
      {{"--lengths=inch16", "--calc", "90", "30", "150", "150"},
       "",
       "B1\t11.31\nC1\t45.56\nd1\t12' 9\"\nB2\t11.31\nC2\t45.56\nd2\t12' 9\"\nc\t17' 10-1/4\"\n"
       "TrueAngle\t164.06\n"},
      {{"--calc", "135", "20", "100", "60", "--saw", "--lengths=decimal"},
       "",
       "B1\t11.31\nC1\t98.45\nd1\t101.98\nB2\t18.43\nC2\t37.84\nd2\t63.25\nc\t103.10\nTrueAngle\t166.93\n"
       "Miter1\t-8.45\nMiter2\t52.16\nBevel\t6.53\n"},
      {{"--calc", "--header", "--saw", "--lengths=inch32"},
       "90 30 150 150\n\n120 30 150 75\n",
       "B1\tC1\td1\tB2\tC2\td2\tc\tTrueAngle\tMiter1\tMiter2\tBevel\n"
       "11.31\t45.56\t12' 8-31/32\"\t11.31\t45.56\t12' 8-31/32\"\t17' 10-1/4\"\t164.06\t44.44\t44.44\t7.97\n"
       "\n"
       "11.31\t90.00\t12' 8-31/32\"\t21.80\t31.87\t6' 8-25/32\"\t12' "
       "8-31/32\"\t161.24\t0.00\t58.13\t9.38\n"},  // a miter just below zero: 0.00
      {{"--header", "--calc"},
       "90 1000 1 1\n",
       "B1\tC1\td1\tB2\tC2\td2\tc\tTrueAngle\n89.94\t89.94\t1000.00\t89.94\t89.94\t1000.00\t1000.00\t90."
       "00\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunWith(c.args, c.input);
    EXPECT_EQ(r.out, c.output) << c.args[1];
  }
}

// The figure table is what the command line writes: the header's names and
// their order, and the order the help gives for the results.
TEST(CommandLine, HeaderAndHelpFollowTheFigureTable) {
  // `written` gathers the names of every row that is not an input, joined by tabs as in the
  // header. `results` takes just the Result group, joined by blanks as in the help, so the saw
  // figures are left out of it.
  std::string written, results;
  for (const FigureRow& row : kFigures) {
    if (row.group == FigureGroup::Input) continue;
    written += (written.empty() ? "" : "\t") + std::string(row.name);
    if (row.group == FigureGroup::Result) results += (results.empty() ? "" : " ") + std::string(row.name);
  }
  // An empty batch still writes its header. The names are compared twice: with a literal, so that
  // a changed table is noticed, and with the table, so that the command line cannot keep a list of
  // its own that differs. A new figure needs the literal changed as well.
  const RunResult header = RunWith({"--calc", "--header", "--saw"}, "");
  EXPECT_EQ(header.out, "B1\tC1\td1\tB2\tC2\td2\tc\tTrueAngle\tMiter1\tMiter2\tBevel\n");
  EXPECT_EQ(header.out, written + "\n");
  EXPECT_NE(RunWith({"--help"}).out.find("NAME in the order " + results + "\n"), std::string::npos)
      << results;
}

// A mistake is found before anything is calculated: standard output stays empty even where four
// good texts are given, as in the --header case. A wrong format name is quoted back together with
// the names that are accepted.
TEST(CommandLine, OptionMistakesAreUsageErrors) {
  const FullCase cases[] = {
      {{"--saw"}, "vantrel: --saw, --lengths and --header go with --calc\n"},
      {{"--calc", "--lengths=mm"}, "vantrel: --lengths takes decimal, inch16 or inch32, not 'mm'\n"},
      {{"--header", "--calc", "90", "30", "150", "150"},
       "vantrel: --header goes with batch mode (--calc without field texts)\n"},
      {{"--calc", "--slopes=pitch"}, "vantrel: --slopes takes degrees, in12 or percent, not 'pitch'\n"},
      {{"--slopes=in12"}, "vantrel: --slopes goes with --calc\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunWith(c.args);
    EXPECT_EQ(r.status, 2) << c.args[0];
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(c.message) + "Try 'vantrel --help' for more information.\n");
  }
}

TEST(CommandLine, HelpSaysWhatMayBeTypedAndTheExitStatuses) {
  const RunResult help = RunWith({"--help"});
  // These are pieces of the help text, mostly sample spellings of the kinds of input the fields
  // accept. A new kind of field text or a new option should get its piece here, so that the help
  // keeps up.
  for (const char* part : {"6 1/2", "5'-6 1/2\"", "12,5", "--saw", "--lengths=FORMAT", "--header",
                           "--slopes=FORMAT", "8:12", "35°", "70%", "Exit status: 0", "2 for a usage"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

// Each form of an option's value, `--` and --help after --calc: its exit
// status, and the output it gives against the form it stands for.
TEST(CommandLine, OptionFormsGiveTheirStatus) {
  const std::string help = RunWith({"--help"}).out;
  const std::string inch16 = RunWith({"--calc", "--lengths=inch16", "90", "30", "150", "150"}).out;
  const std::string in12 = RunWith({"--calc", "--slopes=in12", "90", "30", "150", "150"}).out;
  ASSERT_NE(inch16.find("12' 9\""), std::string::npos) << inch16;
  struct Row {
    std::vector<std::string> args;
    int status;
    std::string out;    // standard output as a whole
    const char* error;  // what standard error holds; "" for nothing
  };
  const Row rows[] = {
      {{"--calc", "--help"}, 0, help, ""},
      {{"--calc", "90", "-h"}, 0, help, ""},
      {{"--help", "--calc"}, 0, help, ""},
      {{"--calc", "--lengths", "inch16", "90", "30", "150", "150"}, 0, inch16, ""},
      {{"--calc", "--slopes", "in12", "90", "30", "150", "150"}, 0, in12, ""},
      {{"--calc", "--lengths"}, 2, "", "--lengths takes decimal, inch16 or inch32, not ''"},
      {{"--calc", "--", "90", "30", "150", "150"}, 0, RunWith({"--calc", "90", "30", "150", "150"}).out, ""},
      // After `--` nothing is an option: "--help" is a field text.
      {{"--calc", "--", "--help", "30", "150", "150"}, 1, "", "Angle A"},
      {{"--calc", "--", "90", "30", "150"}, 2, "", "four field texts"},
      {{"--", "a.vantrel", "b.vantrel"}, 2, "", "unexpected argument 'b.vantrel'"},
      {{"--calc", "--job", "a.vantrel", "--xlsx"}, 2, "", "--xlsx takes the file to write"},
      {{"--calc", "--job", "a.vantrel", "--xlsx=a.xlsx", "--csv"},
       2,
       "",
       "--xlsx goes with --calc --job FILE"},
      {{"--xlsx", "a.xlsx"}, 2, "", "--xlsx goes with --calc --job FILE"},
      {{"--print-job=a.vantrel", "--help"}, 0, help, ""},
      {{"--print-job", "a.vantrel", "--pdf="}, 2, "", "--pdf takes a file"},
      {{"--print-job=", "--pdf=x.pdf"}, 2, "", "--print-job takes a job file"},
      {{"--print-job=a.vantrel", "b.vantrel", "--pdf", "x.pdf"}, 2, "", "unexpected argument 'b.vantrel'"},
      {{"--print-job=a.vantrel", "--pdf=x.pdf", "--pdf=y.pdf"}, 2, "", "--pdf is given once"},
  };
  for (const Row& row : rows) {
    std::string line;
    for (const std::string& a : row.args) line += a + " ";
    SCOPED_TRACE(line);
    const RunResult r = RunWith(row.args);
    EXPECT_EQ(r.status, row.status) << r.err;
    EXPECT_EQ(r.out, row.out);
    if (*row.error == '\0')
      EXPECT_EQ(r.err, "");
    else
      EXPECT_NE(r.err.find(row.error), std::string::npos) << r.err;
  }
}

// B1 and B2 in each slope format; slopes typed in the depths. 35 degrees over
// 100 is 142.8148006736 deep: rise in 12 8.40249, percent 70.02075 (mpmath).
TEST(CommandLine, SlopesWrittenAndTyped) {
  const OptionCase cases[] = {
      {{"--calc", "--slopes=in12", "90", "30", "150", "150"},
       "",
       "B1\t2.40:12\nC1\t45.56\nd1\t152.97\nB2\t2.40:12\nC2\t45.56\nd2\t152.97\nc\t214.24\n"
       "TrueAngle\t164.06\n"},
      {{"--slopes=percent", "--calc", "90", "30", "150", "150"}, "", "B1\t20.00%\n"},
      {{"--calc", "--slopes=degrees", "90", "100", "35°", "8 : 12"}, "", "B1\t35.00\n"},
      {{"--calc", "--slopes=in12"},
       "90\t100\t35 deg\t8:12\n90 100 35° 70%\n",
       "8.40:12\t49.29\t174.34\t8.00:12\t"},
      {{"--calc", "--slopes=percent"}, "90 100 35° 8:12\n", "70.02%\t49.29\t174.34\t66.67%\t"},
      {{"--calc"},
       "90 100 35 deg 150\n90 0 90° 150\n90 100 90° 150\n",
       "error\tA line must hold four field texts (A b a1 a2); this one holds more.\n"
       "error\tYou must enter a valid height (>0).\n"
       "error\tYou must enter a valid slope in Leg 1: Depth a (0-90 degrees, or rise:run or percent above "
       "0).\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunWith(c.args, c.input);
    EXPECT_EQ(r.out.substr(0, c.output.size()), c.output) << c.args[1] << ' ' << c.input;
  }
}

// 1,000 seeded joints in one batch for each format: B1 as written, typed back
// as a1's slope, is written again the same, and leg 2's own figures stay.
TEST(CommandLine, SlopesReadBackAsWritten) {
  // The fixed seed repeats the same joints from run to run. How uniform_int_distribution maps the
  // numbers is left to the standard library, though, so another library may draw other joints; the
  // count below is therefore a lower bound and not an exact number.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> angle(1, 179), hundredths(100, 100000);
  std::vector<std::string> joints;
  std::string input;
  for (int i = 0; i < 1000; ++i) {
    const std::string A = std::to_string(angle(random));
    const std::string b = std::to_string(hundredths(random) / 100) + "." + std::to_string(random() % 10);
    const std::string a1 = std::to_string(hundredths(random) / 100) + "," + std::to_string(random() % 100);
    // Keeps A and b with their tabs, so that the second batch has only to add a new a1 and the
    // same a2 of 150.
    joints.push_back(A + "\t" + b + "\t");
    input += joints.back() + a1 + "\t150\n";
  }
  // B1 in degrees is written bare, and typed back as "35.00" it would be read as a depth of 35.
  // The degree sign makes it a slope; the other two formats carry their own mark.
  for (const auto& [format, unit] : {std::pair{"degrees", "°"}, {"in12", ""}, {"percent", ""}}) {
    const std::string option = std::string("--slopes=") + format;
    const std::vector<std::string> first = Lines(RunWith({"--calc", option}, input).out);
    // The loop below pairs line i with joint i, which holds only if every joint got exactly one
    // line.
    ASSERT_EQ(first.size(), joints.size());
    std::string again;
    // The second batch leaves some joints out, so its line k belongs to joint typed[k] of the
    // first.
    std::vector<std::size_t> typed;
    for (std::size_t i = 0; i < joints.size(); ++i) {
      const std::string B1 = first[i].substr(0, first[i].find('\t'));
      // A search with rfind from position 0 can match only at the start, so "0.00:12" and "0.00%"
      // are skipped but "10.00" is not.
      if (B1 == "error" || B1.rfind("0.00", 0) == 0) continue;  // refused, or a slope shown as none
      again += joints[i] + B1 + unit + "\t150\n";
      typed.push_back(i);
    }
    // Guards against a test that passes because nearly every joint was skipped.
    ASSERT_GT(typed.size(), 900u) << format;
    const std::vector<std::string> second = Lines(RunWith({"--calc", option}, again).out);
    ASSERT_EQ(second.size(), typed.size());
    for (std::size_t k = 0; k < typed.size(); ++k) {
      const std::string& before = first[typed[k]];
      // B1 the same; B2 and d2 of the untouched leg the same.
      EXPECT_EQ(second[k].substr(0, second[k].find('\t')), before.substr(0, before.find('\t')))
          << format << ": " << joints[typed[k]];
      // Counted from 0 in B1 C1 d1 B2 C2 d2, these are B2 and d2. They come from b and a2 alone,
      // as atan(b / a2) and sqrt(b² + a2²), so rounding leg 1's slope to its written form must not
      // move them by a single digit.
      for (const std::size_t column : {3, 5})
        EXPECT_EQ(Column(second[k], column, 1), Column(before, column, 1))
            << format << ": " << joints[typed[k]];
    }
  }
}

// Calls the line function directly, without a process. It adds to `out` and does not clear it, so
// both answers stand there in order, each with its newline. The result is true for a computed line
// and false for a refused one, which is what the exit status of a batch reflects.
TEST(CommandLine, BatchLineInProcess) {
  std::string out;
  EXPECT_TRUE(AppendBatchLine("1 1 1 1", OutputOptions{}, out));
  EXPECT_FALSE(AppendBatchLine("1 1 1 0", OutputOptions{}, out));
  EXPECT_EQ(
      out,
      "45.00\t0.71\t1.41\t45.00\t0.71\t1.41\t114.60\t90.00\nerror\tYou must enter a valid depth (>0).\n");
}

// An error line that quotes a text writes its control characters and the bytes
// that are not UTF-8 as \xHH: one line of UTF-8 text whatever came in.
TEST(CommandLine, ErrorLinesEscapeControlAndInvalidBytes) {
  const struct {
    std::string line, quoted;
  } rows[] = {
      {std::string("90 1\0002 150 150", 15), "1\\x002"},
      {"90 1\xFF 150 150", "1\\xFF"},
      {"90 \xC3 150 150", "\\xC3"},                    // a lead byte alone
      {"90 \xE2\x80 150 150", "\\xE2\\x80"},           // cut short
      {"90 \xC0\xAF 150 150", "\\xC0\\xAF"},           // overlong
      {"90 \xED\xA0\x80 150 150", "\\xED\\xA0\\x80"},  // a surrogate
      {"90 a\x1B[2J 150 150", "a\\x1B[2J"},
      {"90 a\x7F 150 150", "a\\x7F"},
      {"90 Süd½ 150 150", "Süd½"},      // UTF-8 stays as it is
      {"90 a\\x41 150 150", "a\\x41"},  // a backslash too
  };
  for (const auto& row : rows) {
    std::string out;
    EXPECT_FALSE(AppendBatchLine(row.line, OutputOptions{}, out));
    EXPECT_EQ(out,
              "error\tYou must enter a number in Height b (Vantrel cannot read \"" + row.quoted + "\").\n")
        << row.quoted;
  }
}

// --calc --job: job files in a scratch folder of the test's own.
class JobCommandLine : public ::testing::Test {
 protected:
  // mkdtemp writes the folder's real name over the X's, so it needs an array of its own and not a
  // string literal. If it fails, the assertion keeps the test body from running.
  void SetUp() override {
    char folder[] = "/tmp/vantrel-cli-job-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
  }
  // rmdir removes only an empty folder, so the files go first. A file made in the folder by other
  // means than Write would keep it from being removed.
  void TearDown() override {
    for (const std::string& file : files_) unlink(file.c_str());
    rmdir(folder_.c_str());
  }
  // Returns the full path to hand to the program. The stream is a temporary and is closed at the
  // end of its statement, so the bytes are in the file before a run can open it. Binary mode keeps
  // them as given.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    files_.push_back(path);
    return path;
  }

  std::string folder_;
  std::vector<std::string> files_;
};

// `texts` must hold four entries: JointJson takes them by index without a check.
struct JobJointTexts {
  const char* name;
  std::vector<std::string> texts;  // A b a1 a2
};

// Four texts as a JSON string array member list: "A": "...", ...
std::string JointJson(const JobJointTexts& joint) {
  // Escapes the two characters that would end or alter a JSON string, so 12' 6" becomes "12' 6\"".
  // Control characters are not handled, so the texts must hold none; a degree sign passes through
  // as its UTF-8 bytes.
  auto quoted = [](const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out + "\"";
  };
  return "{\"name\": " + quoted(joint.name) + ", \"A\": " + quoted(joint.texts[0]) +
         ", \"b\": " + quoted(joint.texts[1]) + ", \"a1\": " + quoted(joint.texts[2]) +
         ", \"a2\": " + quoted(joint.texts[3]) + "}";
}

// A null `lengths` leaves the member out of the file, which is how the tests make a job without a
// choice of its own. An empty list of joints gives a job that is still well formed.
std::string JobJson(const char* lengths, const std::vector<JobJointTexts>& joints) {
  std::string out = "{\"format\": \"vantrel-job\", \"version\": 1, \"title\": \"Roof\"";
  if (lengths) out += std::string(", \"lengths\": \"") + lengths + "\"";
  out += ", \"joints\": [";
  for (std::size_t i = 0; i < joints.size(); ++i) out += (i ? ", " : "") + JointJson(joints[i]);
  return out + "]}\n";
}

// The joints that compute: blanks inside texts, commas, fractions, feet and
// inches, an obtuse joint and one of very different legs.
const std::vector<JobJointTexts> kComputedJoints = {
    {"Hip NE", {"90", "30", "12' 6\"", "150"}},
    {"Valley", {"135", "20", "100", "60"}},
    {"Bay 2", {"120,5", "6 1/2", "5' 6\"", "75.25"}},
    {"", {"22°30'", "1", "1000", "3"}},
};

// Every joint's line is its name, a tab, and exactly the line batch mode
// writes for its four texts joined by tabs, in each output choice.
TEST_F(JobCommandLine, EachJointIsItsNameAndTheBatchLineOfItsTexts) {
  // Tabs are needed here, since texts such as "6 1/2" hold blanks and would fall apart in a line
  // split at blanks.
  std::string batchInput;
  for (const auto& joint : kComputedJoints)
    batchInput +=
        joint.texts[0] + "\t" + joint.texts[1] + "\t" + joint.texts[2] + "\t" + joint.texts[3] + "\n";
  // The batch gets its format from the option and the job from its own file, so equal lines also
  // show that the file's choice is followed. With and without the saw figures this makes six pairs
  // of runs.
  for (const char* lengths : {"decimal", "inch16", "inch32"}) {
    const std::string job =
        Write(std::string("roof-") + lengths + ".vantrel", JobJson(lengths, kComputedJoints));
    for (bool saw : {false, true}) {
      std::vector<std::string> batchArgs = {"--calc", std::string("--lengths=") + lengths};
      std::vector<std::string> jobArgs = {"--calc", "--job", job};
      if (saw) {
        batchArgs.push_back("--saw");
        jobArgs.push_back("--saw");
      }
      const RunResult batch = RunWith(batchArgs, batchInput);
      const RunResult fromJob = RunWith(jobArgs);
      ASSERT_EQ(batch.status, 0) << batch.err;
      EXPECT_EQ(fromJob.status, 0) << fromJob.err;
      EXPECT_EQ(fromJob.err, "");
      const auto batchLines = Lines(batch.out);
      const auto jobLines = Lines(fromJob.out);
      ASSERT_EQ(batchLines.size(), kComputedJoints.size());
      ASSERT_EQ(jobLines.size(), kComputedJoints.size()) << fromJob.out;
      // The last joint has an empty name, so its line starts with the tab and the columns keep
      // their places.
      for (std::size_t i = 0; i < jobLines.size(); ++i)
        EXPECT_EQ(jobLines[i], std::string(kComputedJoints[i].name) + "\t" + batchLines[i]) << lengths;
    }
  }
  // Worked by hand: 90, 30, 150, 150 is the window's example.
  const std::string one =
      Write("one.vantrel", JobJson(nullptr, {{"Hip NE", {"90,00", "30,00", "150,00", "150,00"}}}));
  // The expected line is written out here, so the test does not rest on batch mode alone. It also
  // takes the --job=FILE spelling, where the runs above use two arguments.
  EXPECT_EQ(RunWith({"--calc", "--job=" + one}).out,
            "Hip NE\t11.31\t45.56\t152.97\t11.31\t45.56\t152.97\t214.24\t164.06\n");
}

// A job far larger than the figures held in memory: its lines are still the
// batch's, whole and in order; a damage after its last joint, or after all its
// joints in a CSV, still writes nothing; a "lengths" after the joints still
// gives the figures in those lengths.
TEST_F(JobCommandLine, LargeJobsAreWrittenWholeOrNotAtAll) {
  std::vector<JobJointTexts> joints;
  // The batch in pieces: the helper writes all its input before it reads.
  std::vector<std::string> batchInputs(1);
  for (int i = 0; i < 20000; ++i) {
    if (i % 400 == 0 && i > 0) batchInputs.emplace_back();
    std::string& batchInput = batchInputs.back();
    const std::string a = std::to_string(60 + i % 90), b = std::to_string(20 + i % 17) + " 1/2",
                      a1 = "12' " + std::to_string(i % 12) + "\"", a2 = std::to_string(100 + i % 300) + ".25";
    joints.push_back({"", {a, b, a1, a2}});
    batchInput += a + "\t" + b + "\t" + a1 + "\t" + a2 + "\n";
  }
  std::vector<std::string> names(joints.size());
  for (std::size_t i = 0; i < joints.size(); ++i) {
    names[i] = "Joint " + std::to_string(i + 1);
    joints[i].name = names[i].c_str();
  }
  const std::string good = JobJson("inch16", joints);
  std::vector<std::string> batchLines;
  for (const std::string& input : batchInputs) {
    const RunResult batch = RunWith({"--calc", "--lengths=inch16"}, input);
    ASSERT_EQ(batch.status, 0) << batch.err;
    for (std::string& line : Lines(batch.out)) batchLines.push_back(std::move(line));
  }
  std::string expected;
  ASSERT_EQ(batchLines.size(), joints.size());
  for (std::size_t i = 0; i < joints.size(); ++i) expected += names[i] + "\t" + batchLines[i] + "\n";
  ASSERT_GT(expected.size(), std::size_t{1} << 20) << "the figures must pass what is held in memory";

  const RunResult whole = RunWith({"--calc", "--job", Write("big.vantrel", good)});
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_TRUE(whole.out == expected) << "the figures of a large job differ from the batch's";

  // The same joints with "lengths" after them.
  std::string last = JobJson(nullptr, joints);
  last.insert(last.size() - 2, ", \"lengths\": \"inch16\"");
  const RunResult late = RunWith({"--calc", "--job", Write("late.vantrel", last)});
  EXPECT_EQ(late.status, 0) << late.err;
  EXPECT_TRUE(late.out == expected) << "a late \"lengths\" was not applied";

  const std::string csvAll = RunWith({"--calc", "--job", Write("big.vantrel", good), "--csv"}).out;
  EXPECT_GT(csvAll.size(), std::size_t{1} << 20);
  std::string cut = good.substr(0, good.size() - 2);  // no closing brace
  std::string twice = good;
  twice.insert(twice.size() - 2, ", \"title\": \"again\"");
  struct Bad {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  for (const Bad& bad : {Bad{"cut.vantrel", cut, "the file ends before the job does (it may be cut short)."},
                         Bad{"twice.vantrel", twice, "the key \"title\" is given twice."}}) {
    const std::string path = Write(bad.name, bad.bytes);
    for (bool csv : {false, true}) {
      std::vector<std::string> args = {"--calc", "--job", path};
      if (csv) args.push_back("--csv");
      const RunResult r = RunWith(args);
      EXPECT_EQ(r.status, 1) << bad.name;
      EXPECT_EQ(r.out, "") << bad.name << (csv ? " --csv" : "") << ": figures of a refused file";
      EXPECT_EQ(r.err, "vantrel: Cannot open job \"" + path + "\": " + bad.reason + "\n") << bad.name;
    }
  }
}

TEST_F(JobCommandLine, HeaderStartsWithName) {
  const std::string job = Write("roof.vantrel", JobJson("decimal", kComputedJoints));
  const RunResult r = RunWith({"--calc", "--header", "--saw", "--job", job});
  EXPECT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), kComputedJoints.size() + 1);
  EXPECT_EQ(lines[0], "Name\tB1\tC1\td1\tB2\tC2\td2\tc\tTrueAngle\tMiter1\tMiter2\tBevel");
  // An empty job: the header alone, or nothing.
  const std::string empty = Write("empty.vantrel", JobJson(nullptr, {}));
  // A job without joints is no error: both runs write no joint lines, and the one without --header
  // writes nothing and ends with 0.
  EXPECT_EQ(RunWith({"--calc", "--header", "--job", empty}).out,
            "Name\tB1\tC1\td1\tB2\tC2\td2\tc\tTrueAngle\n");
  const RunResult none = RunWith({"--calc", "--job", empty});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
}

// --csv: the job's cut list as the window's Export writes it (CSV, CRLF line
// ends, texts as typed, quoted where they hold a comma), every figure, the
// note last.
TEST_F(JobCommandLine, CsvWritesTheCutListTable) {
  const std::string one =
      Write("csv.vantrel", JobJson(nullptr, {{"Hip NE", {"90,00", "30,00", "150,00", "150,00"}}}));
  const RunResult r = RunWith({"--calc", "--job", one, "--csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Name,A,b,a1,a2,B1,C1,d1,B2,C2,d2,c,TrueAngle,Miter1,Miter2,Bevel,Note\r\n"
            "Hip NE,\"90,00\",\"30,00\",\"150,00\",\"150,00\",11.31,45.56,152.97,11.31,45.56,152.97,214.24,"
            "164.06,44.44,44.44,7.97,\r\n");
}

// --slopes writes a job's slopes as it writes the batch's: 90 30 150 150 rises
// 30 in 150, 2.40 in 12 (the example).
TEST_F(JobCommandLine, SlopesOptionAppliesToJobs) {
  const std::string job = Write("slopes.vantrel", JobJson(nullptr, {{"Hip", {"90", "30", "150", "150"}}}));
  const RunResult r = RunWith({"--calc", "--slopes=in12", "--job", job});
  EXPECT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 1u);
  // The name moves each figure one column to the right of its place in a batch line, so B1 is
  // column 1 and B2 column 4.
  EXPECT_EQ(Column(lines[0], 1, 1), "2.40:12");
  EXPECT_EQ(Column(lines[0], 4, 1), "2.40:12");
}

// The job's own choice of lengths stands unless --lengths is given.
TEST_F(JobCommandLine, LengthsOptionOverridesTheJobsChoice) {
  const std::string job = Write("inch.vantrel", JobJson("inch16", {{"Hip", {"90", "30", "150", "150"}}}));
  const std::string decimalJob =
      Write("plain.vantrel", JobJson(nullptr, {{"Hip", {"90", "30", "150", "150"}}}));
  const std::string inch16 = "Hip\t11.31\t45.56\t12' 9\"\t11.31\t45.56\t12' 9\"\t17' 10-1/4\"\t164.06\n";
  const std::string decimal = "Hip\t11.31\t45.56\t152.97\t11.31\t45.56\t152.97\t214.24\t164.06\n";
  // The second run asks for decimal against a file that says inch16. Decimal is also what a job
  // without a choice gets, so the program must tell an option that was given from one left at its
  // default. The option works on either side of --job.
  EXPECT_EQ(RunWith({"--calc", "--job", job}).out, inch16);
  EXPECT_EQ(RunWith({"--calc", "--lengths=decimal", "--job", job}).out, decimal);
  EXPECT_EQ(RunWith({"--calc", "--job", decimalJob}).out, decimal);
  EXPECT_EQ(RunWith({"--calc", "--job", decimalJob, "--lengths=inch16"}).out, inch16);
}

// A joint that is refused or faults gives its message in its line; the others
// are written all the same, and the run ends with 1.
TEST_F(JobCommandLine, RefusedAndFaultingJointsGiveTheirMessage) {
  // The messages stand in the output after the joint's name, as in batch mode, and standard error
  // stays empty. "Huge" comes before "Unit" so that a joint is still handled after an overflow: a
  // fault in one must not carry over to the next or end the run.
  const std::string job =
      Write("bad.vantrel", JobJson(nullptr, {
                                                {"Good", {"1", "1", "1", "1"}},
                                                {"Flat", {"180", "30", "150", "150"}},
                                                {"Huge", {"90", "1E4000", "1E4000", "1E4000"}},
                                                {"Unit", {"90", "30", "150", "150mm"}},
                                            }));
  const RunResult r = RunWith({"--calc", "--job", job});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "Good\t45.00\t0.71\t1.41\t45.00\t0.71\t1.41\t114.60\t90.00\n"
            "Flat\terror\tYou must enter a valid angle (1-179 degrees).\n"
            "Huge\terror\tFloating point overflow.\n"
            "Unit\terror\tYou must enter a number in Leg 2: Depth a (Vantrel cannot read \"150mm\").\n");
  EXPECT_EQ(r.err, "");
}

// A file that cannot be read: one line on standard error naming the file (and
// the place in it), nothing written, exit 1.
TEST_F(JobCommandLine, UnreadableFilesSayWhichAndWhere) {
  // Four ways to fail: a file that was not made, text that breaks off being JSON at the x on its
  // third line, a joint whose A is a number where a text is needed, and a folder in place of a
  // file. The folder's `place` is empty, which is found in any message, so its wording is left
  // open.
  const std::string missing = folder_ + "/missing.vantrel";
  const std::string damaged = Write("damaged.vantrel", "{\"format\": \"vantrel-job\",\n \"version\": 1,\n x");
  const std::string badJoint = Write("joint.vantrel",
                                     "{\"format\": \"vantrel-job\", \"version\": 1, \"joints\": "
                                     "[{\"name\": \"Hip NE\", \"A\": 90, \"b\": \"1\", \"a1\": \"1\", "
                                     "\"a2\": \"1\"}]}");
  struct Case {
    std::string path;
    const char* place;  // what the message must also hold
  };
  for (const Case& c : {Case{missing, "No such file"}, Case{damaged, "line 3"}, Case{badJoint, "\"Hip NE\""},
                        Case{folder_, ""}}) {
    const RunResult r = RunWith({"--calc", "--job", c.path});
    EXPECT_EQ(r.status, 1) << c.path;
    EXPECT_EQ(r.out, "");
    // Found at position 0, so the message must start with the program's name and the path as it
    // was given.
    EXPECT_EQ(r.err.rfind("vantrel: Cannot open job \"" + c.path + "\": ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.place), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// These are refused from the arguments alone. The job files are not made by this test, and yet the
// runs end with 2 and not with the 1 of a job that cannot be opened. "--job" as the last argument
// and "--job=" with nothing after it count as the same mistake.
TEST(CommandLine, JobOptionMistakesAreUsageErrors) {
  const FullCase cases[] = {
      {{"--job", "a.vantrel"},
       "vantrel: --job goes with --calc; to open a job in the window, give the file alone\n"},
      {{"--calc", "--job"}, "vantrel: --job takes a job file: --job FILE\n"},
      {{"--calc", "--job="}, "vantrel: --job takes a job file: --job FILE\n"},
      {{"--calc", "--job", "a.vantrel", "90", "30", "150", "150"},
       "vantrel: --job takes no field texts: the job holds them\n"},
      {{"--calc", "--job", "a.vantrel", "--job=b.vantrel"}, "vantrel: --job is given once\n"},
      {{"a.vantrel", "--calc", "--job", "b.vantrel"},
       "vantrel: a job file goes either as --job FILE or alone\n"},
      {{"a.vantrel", "--calc"}, "vantrel: --calc reads a job with --job FILE\n"},
      {{"a.vantrel", "b.vantrel"}, "vantrel: unexpected argument 'b.vantrel'\n"},
      {{"--csv"}, "vantrel: --csv goes with --calc --job FILE\n"},
      {{"--calc", "--csv"}, "vantrel: --csv goes with --calc --job FILE\n"},
      {{"--calc", "--job", "a.vantrel", "--csv", "--saw"},
       "vantrel: --csv writes every figure in the job's own lengths: no --saw, --lengths or --header\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunWith(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(c.message) + "Try 'vantrel --help' for more information.\n");
  }
}

// Parses in process, so the choice of window mode can be seen without a window being started. The
// cast takes away const from string literals, so the parser must not write to its arguments, and
// it must go by the count, as the arrays have no null at the end.
TEST(CommandLine, WindowTakesOneJobFile) {
  const char* argv[] = {"vantrel", "--minimized", "roof.vantrel"};
  const CommandLine cl = ParseCommandLine(3, const_cast<char**>(argv));
  EXPECT_EQ(cl.mode, CommandLine::Mode::Gui);
  EXPECT_TRUE(cl.minimized);
  EXPECT_EQ(cl.jobFile, "roof.vantrel");
  const char* plain[] = {"vantrel"};
  // An empty jobFile stands for no job given.
  EXPECT_EQ(ParseCommandLine(1, const_cast<char**>(plain)).jobFile, "");
}

}  // namespace

namespace {

// Each leg's own cut: --cuts after the eight, in the names of --header; the
// joint's kind and thicknesses for one joint and for every batch line. The
// marking lengths come from a model of the boards built from vectors (the cut
// plane met with each edge line; the square line through the nearest corner).
TEST(CommandLine, CutsForEveryKindOfJoint) {
  const OptionCase cases[] = {
      // The hopper of four sides at 45 degrees: 35.26 on the gauge, 30.00 on the blade.
      {{"--calc", "--cuts", "4 sides", "10", "45°", "45°"},
       "",
       "B1\t45.00\nC1\t54.74\nd1\t14.14\nB2\t45.00\nC2\t54.74\nd2\t14.14\nc\t17.32\nTrueAngle\t120.00\n"
       "Miter1\t35.26\nBevel1\t30.00\nMiter2\t35.26\nBevel2\t30.00\nRip1\t45.00\nRip2\t45.00\n"
       "Mark1Lower\t0.00\nMark1Upper\t10.00\nMark1BackLower\tno thickness\nMark1BackUpper\tno thickness\n"
       "Setback1\t0.00\nMark2Lower\t0.00\nMark2Upper\t10.00\nMark2BackLower\tno thickness\n"
       "Mark2BackUpper\tno thickness\nSetback2\t0.00\n"},
      // A mitre of equal boards: the legs' bevels are --saw's one bevel.
      {{"--calc", "--header", "--cuts"},
       "90 30 150 150\n",
       "B1\tC1\td1\tB2\tC2\td2\tc\tTrueAngle\tMiter1\tBevel1\tMiter2\tBevel2\tRip1\tRip2\tMark1Lower\t"
       "Mark1Upper\tMark1BackLower\tMark1BackUpper\tSetback1\tMark2Lower\tMark2Upper\tMark2BackLower\t"
       "Mark2BackUpper\tSetback2\n"
       "11.31\t45.56\t152.97\t11.31\t45.56\t152.97\t214.24\t164.06\t44.44\t7.97\t44.44\t7.97\t78.69\t78.69\t"
       "0.00\t150.00\tno thickness\tno thickness\t0.00\t0.00\t150.00\tno thickness\tno thickness\t0.00\n"},
      // A box corner of upright boards, 3/4 against 1 1/2: a butt is square, a
      // mitre shares the right angle by the thicknesses (the thin board's cut
      // runs from the outer corner 1 1/2 along it to the inner one).
      {{"--calc", "--cuts", "--joint=butt1", "--t1=3/4", "--t2=1 1/2\""},
       "90 1000 1 1\n",
       "89.94\t89.94\t1000.00\t89.94\t89.94\t1000.00\t1000.00\t90.00\t0.06\t0.00\t0.06\t0.00\t0.06\t0.06\t"
       // leg 1 stands back by leg 2's thickness
       "0.00\t1.00\t0.00\t1.00\t1.50\t0.00\t1.00\t0.00\t1.00\t0.00\n"},
      {{"--calc", "--cuts", "--t1=3/4", "--t2=1.5"},
       "90 1000 1 1\n",
       "89.94\t89.94\t1000.00\t89.94\t89.94\t1000.00\t1000.00\t90.00\t0.06\t63.43\t0.06\t26.57\t0.06\t0.06\t"
       // each back face's cut lies the other board's thickness on
       "0.00\t1.00\t1.50\t2.50\t0.00\t0.00\t1.00\t0.75\t1.75\t0.00\n"},
      // One thickness stands for both: today's bevel; butt2 turns the joint round.
      {{"--calc", "--cuts", "--t2=19", "--joint=butt2", "135", "20", "100", "60"},
       "",
       "B1\t11.31\nC1\t98.45\nd1\t101.98\nB2\t18.43\nC2\t37.84\nd2\t63.25\nc\t103.10\nTrueAngle\t166.93\n"
       "Miter1\t-8.45\nBevel1\t-76.93\nMiter2\t52.16\nBevel2\t-76.93\nRip1\t78.69\nRip2\t71.57\n"
       "Mark1Lower\t97.92\nMark1Upper\t82.77\nMark1BackLower\t15.15\nMark1BackUpper\t0.00\nSetback1\t0.00\n"
       "Mark2Lower\t133.46\nMark2Upper\t214.89\nMark2BackLower\t0.00\nMark2BackUpper\t81.42\n"
       "Setback2\t137.01\n"},
      // A cut no saw can make flat says so; the rip bevels still stand.
      {{"--calc", "--cuts", "--joint=butt1"},
       "179 1 100000 100000\n",
       "0.00\t89.50\t100000.00\t0.00\t89.50\t100000.00\t100003.81\t180.00\tnot flat\tnot flat\tnot flat\tnot "
       "flat\t90.00\t90.00\t"
       // the drawn face's cut line can still be marked
       "0.00\t872.69\tno thickness\tno thickness\t0.00\t0.00\t872.69\tno thickness\tno thickness\t0.00\n"},
      // A thickness that is refused names its field, on its batch line.
      {{"--calc", "--cuts", "--t1=35°"},
       "90 30 150 150\n",
       "error\tYou must enter a number in Leg 1: Thickness t (Vantrel cannot read \"35°\").\n"},
      {{"--calc", "--cuts"},
       "2 sides\t30\t150\t150\n",
       "error\tYou must enter 3 to 360 sides in Angle A (degrees).\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunWith(c.args, c.input);
    EXPECT_EQ(r.out, c.output) << c.args[1] << " " << c.args.back();
  }
  // Without --cuts and --joint, --t1, --t2 the output is as it always was,
  // and a mitre without thickness gives it again through the new road.
  const std::string lines = "90 30 150 150\n135 20 100 60\n120 30 150 75\n22°30' 1 1000 3\n8sides 5 7 9\n";
  const std::string plain = RunWith({"--calc", "--saw"}, lines).out;
  EXPECT_EQ(RunWith({"--calc", "--saw", "--joint=miter"}, lines).out, plain);
  EXPECT_EQ(RunWith({"--calc", "--saw", "--t1=2", "--t2=2.0"}, lines).out, plain);
  // --cuts's eight are the eight.
  const std::vector<std::string> withCuts = Lines(RunWith({"--calc", "--cuts"}, lines).out);
  const std::vector<std::string> without = Lines(RunWith({"--calc"}, lines).out);
  ASSERT_EQ(withCuts.size(), without.size());
  for (std::size_t i = 0; i < without.size(); ++i) EXPECT_EQ(Column(withCuts[i], 0, 8), without[i]);
}

TEST(CommandLine, CutOptionMistakesAreUsageErrors) {
  const FullCase cases[] = {
      {{"--calc", "--saw", "--joint=butt1", "90", "30", "150", "150"},
       "vantrel: --saw gives the settings of a mitre between boards of one thickness: use --cuts for this "
       "joint\n"},
      {{"--calc", "--saw", "--t1=1/2", "--t2=3/4"},
       "vantrel: --saw gives the settings of a mitre between boards of one thickness: use --cuts for this "
       "joint\n"},
      {{"--calc", "--saw", "--cuts"},
       "vantrel: --saw and --cuts go one at a time: --cuts gives each leg its own Miter and Bevel\n"},
      {{"--calc", "--joint=hip"}, "vantrel: --joint takes miter, butt1 or butt2, not 'hip'\n"},
      {{"--joint=butt1"}, "vantrel: --joint, --t1 and --t2 go with --calc\n"},
      {{"--cuts"}, "vantrel: --cuts goes with --calc\n"},
      {{"--calc", "--t1=2", "--job", "a.vantrel"},
       "vantrel: --joint, --t1 and --t2 do not go with --job: each joint of the job holds its own\n"},
      {{"--calc", "--job", "a.vantrel", "--csv", "--slopes=degrees"},
       "vantrel: --csv writes every figure in the job's own lengths: no --saw, --lengths or --header\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunWith(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(c.message) + "Try 'vantrel --help' for more information.\n");
  }
}

// A job's joints each hold their kind and thicknesses: --calc --job --cuts
// writes for each the line that batch mode writes with its options.
TEST_F(JobCommandLine, EachJointCutsByItsOwnKeys) {
  const std::string job = Write(
      "kinds.vantrel",
      "{\"format\": \"vantrel-job\", \"version\": 2, \"joints\": ["
      "{\"name\": \"Plain\", \"A\": \"90\", \"b\": \"30\", \"a1\": \"150\", \"a2\": \"150\"},"
      "{\"name\": \"Fascia\", \"A\": \"135\", \"b\": \"20\", \"a1\": \"100\", \"a2\": \"60\", \"t1\": "
      "\"22\", "
      "\"t2\": \"32\"},"
      "{\"name\": \"Box\", \"A\": \"4 sides\", \"b\": \"30\", \"a1\": \"45°\", \"a2\": \"45°\", \"joint\": "
      "\"butt2\", \"t1\": \"3/4\"}]}\n");
  const RunResult r = RunWith({"--calc", "--cuts", "--job", job});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::pair<std::vector<std::string>, std::string>> batch = {
      {{"--calc", "--cuts"}, "90\t30\t150\t150\n"},
      {{"--calc", "--cuts", "--t1=22", "--t2=32"}, "135\t20\t100\t60\n"},
      {{"--calc", "--cuts", "--joint=butt2", "--t1=3/4"}, "4 sides\t30\t45°\t45°\n"},
  };
  const char* names[] = {"Plain", "Fascia", "Box"};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(lines[i] + "\n", std::string(names[i]) + "\t" + RunWith(batch[i].first, batch[i].second).out);
  // The thicknesses count: the fascia's bevels are not the mitre's of equal boards.
  EXPECT_NE(Column(lines[1], 10, 1), Column(lines[1], 12, 1));
  // --saw would give the wrong cut for the fascia: a usage error, nothing written.
  const RunResult saw = RunWith({"--calc", "--saw", "--job", job});
  EXPECT_EQ(saw.status, 2);
  EXPECT_EQ(saw.out, "");
  EXPECT_NE(saw.err.find("joint 2 (\"Fascia\") is not one; use --cuts"), std::string::npos) << saw.err;
  // The CSV with --cuts: the kind, the thicknesses as typed, each leg's cut
  // and its marking lengths (from the vector model of the boards).
  const RunResult csv = RunWith({"--calc", "--job", job, "--csv", "--cuts"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = Lines(csv.out);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0],
            "Name,A,b,a1,a2,Joint,t1,t2,B1,C1,d1,B2,C2,d2,c,TrueAngle,Miter1,Bevel1,Miter2,Bevel2,Rip1,"
            "Rip2,Mark1Lower,Mark1Upper,Mark1BackLower,Mark1BackUpper,Setback1,Mark2Lower,Mark2Upper,"
            "Mark2BackLower,Mark2BackUpper,Setback2,Note\r");
  EXPECT_EQ(rows[1],
            "Plain,90,30,150,150,miter,,,11.31,45.56,152.97,11.31,45.56,152.97,214.24,164.06,44.44,7.97,"
            "44.44,7.97,78.69,78.69,0.00,150.00,no thickness,no thickness,0.00,0.00,150.00,no thickness,"
            "no thickness,0.00,\r");
  EXPECT_EQ(rows[2],
            "Fascia,135,20,100,60,miter,22,32,11.31,98.45,101.98,18.43,37.84,63.25,103.10,166.93,-8.45,"
            "64.80,52.16,-51.74,78.69,71.57,15.15,0.00,62.42,47.27,0.00,66.14,147.56,0.00,81.42,0.00,\r");
  EXPECT_EQ(rows[3],
            "Box,4 sides,30,45°,45°,butt2,3/4,,45.00,54.74,42.43,45.00,54.74,42.43,51.96,120.00,35.26,"
            "-30.00,35.26,-30.00,45.00,45.00,0.53,30.53,0.00,30.00,0.00,0.53,30.53,0.00,30.00,1.06,\r");
  // Without --cuts the CSV is today's table; a joint whose cut is no mitre
  // of equal boards leaves the saw settings empty.
  const std::vector<std::string> plain = Lines(RunWith({"--calc", "--job", job, "--csv"}).out);
  ASSERT_EQ(plain.size(), 4u);
  EXPECT_EQ(plain[0], "Name,A,b,a1,a2,B1,C1,d1,B2,C2,d2,c,TrueAngle,Miter1,Miter2,Bevel,Note\r");
  EXPECT_EQ(plain[1],
            "Plain,90,30,150,150,11.31,45.56,152.97,11.31,45.56,152.97,214.24,164.06,44.44,44.44,7.97,\r");
  EXPECT_EQ(plain[3], "Box,4 sides,30,45°,45°,45.00,54.74,42.43,45.00,54.74,42.43,51.96,120.00,,,,\r");
}

}  // namespace
