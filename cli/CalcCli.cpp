/*
 * Turns the program's arguments into a mode and runs it, printing joint figures for one set of
 * four texts or for a stream of lines. ParseCommandLine decides the mode and RunCommandLine
 * carries it out and gives the exit status. In batch mode RunBatch reads pieces of input,
 * BatchReader cuts them into lines and AppendLine turns one line into figures or an error, all
 * gathered in one output string that WriteAll sends. BatchReader carries an unfinished line from
 * one Feed to the next, so pieces must come in order and Finish must follow the last.
 */
#include "cli/CalcCli.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "VantrelIdentity.h"
#include "calc/FieldRules.h"
#include "calc/NumberText.h"
#include "calc/TextsToResults.h"

// The 84 is 12 + 3 x 24 written out by hand, while kMaxLineText is worked out from the
// field-length constants: a change there must be made here too.
const char* const kUsageText =
    "Usage: vantrel [--minimized]\n"
    "       vantrel --calc [--saw] [--lengths=FORMAT] A b a1 a2\n"
    "       vantrel --calc [--saw] [--lengths=FORMAT] [--header] < FILE\n"
    "       vantrel --help | --version\n"
    "\n"
    "Cutting data for a joint of two sloping legs: angle A between the legs in\n"
    "degrees, common height b, and the horizontal depths a1 and a2 of the legs.\n"
    "Without options the window opens.\n"
    "\n"
    "  --calc A b a1 a2  print the eight results, one per line: NAME<TAB>TEXT,\n"
    "                    NAME in the order B1 C1 d1 B2 C2 d2 c TrueAngle\n"
    "  --calc            batch: every line of standard input gives one line of\n"
    "                    output: the eight results separated by tabs,\n"
    "                    error<TAB>MESSAGE, or an empty line for a blank one.\n"
    "                    A line with a tab holds its four texts between tabs;\n"
    "                    other lines separate them by blanks. A line may hold\n"
    "                    84 characters of field text (12 for A, 24 for each\n"
    "                    length) besides the blanks and tabs around them\n"
    "  --saw             add Miter1, Miter2 and Bevel: the miter gauge for each\n"
    "                    leg and the blade tilt, in degrees, for a mitred joint\n"
    "  --lengths=FORMAT  write d1, d2 and c as decimal (the default), inch16\n"
    "                    (feet, inches and sixteenths: 12' 6-3/16\") or inch32\n"
    "  --header          batch: a first line with the column names\n"
    "  --minimized       start with the window minimised\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "What may be typed for a value, in the window and here alike:\n"
    "  decimals with \".\" or \",\"   12.5  12,5  90,00  1,5e2  .5\n"
    "  fractions                  1/2  6 1/2  6-1/2\n"
    "  inches                     6\"  6 1/2\"  6.5\"\n"
    "  feet and inches            5'  5'6  5' 6\"  5'-6 1/2\"  12' 6.5\"\n"
    "A value reads as far as it makes a number: 12x reads as 12. Lengths carry\n"
    "no unit; feet and inches are worked in inches.\n"
    "\n"
    "Exit status: 0 when every figure was computed, 1 when a value was refused,\n"
    "a calculation failed or the output could not be written, 2 for a usage\n"
    "error.\n";

namespace {

// In the order of the last three values in ForEachFigure and of the last three put calls in
// AppendLine; the header is only right while all three agree.
constexpr const char* kSawNames[3] = {"Miter1", "Miter2", "Bevel"};
// Kept as char, so that comparing with an input byte works whether char is signed or not.
constexpr char kByteOrderMark[3] = {'\xEF', '\xBB', '\xBF'};

bool IsSawOption(std::string_view arg) { return arg == "--saw"; }
bool IsHeaderOption(std::string_view arg) { return arg == "--header"; }
// substr stops at the end of a short argument, so no length test is needed.
bool IsLengthsOption(std::string_view arg) { return arg.substr(0, 10) == "--lengths="; }

// --saw, --header and --lengths=FORMAT; false when `arg` is none of them.
bool TakeOutputOption(std::string_view arg, CommandLine& commandLine) {
  if (IsSawOption(arg)) {
    commandLine.output.saw = true;
  } else if (IsHeaderOption(arg)) {
    commandLine.output.header = true;
  } else if (IsLengthsOption(arg)) {
    const std::string_view format = arg.substr(10);
    if (format == "decimal") {
      commandLine.output.lengths = LengthFormat::Decimal;
    } else if (format == "inch16") {
      commandLine.output.lengths = LengthFormat::Inch16;
    } else if (format == "inch32") {
      commandLine.output.lengths = LengthFormat::Inch32;
    } else {
      // Still returns true below: the option was known, only its format was not. Usage mode then
      // ends the caller's loop.
      commandLine.mode = CommandLine::Mode::Usage;
      commandLine.error = "--lengths takes decimal, inch16 or inch32, not '" + std::string(format) + "'";
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

// The loop only gathers what was given; which mode it makes is settled after it, so options may
// stand before or after --calc.
CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine commandLine;
  bool outputOptionSeen = false;
  bool calc = false;
  // Stops at the first error, so a later argument cannot replace its message.
  for (int i = 1; i < argc && commandLine.mode != CommandLine::Mode::Usage; ++i) {
    const std::string_view arg = argv[i];
    // Tried before the field texts, so `--calc 90 --saw 100 50 60` still holds four texts.
    if (TakeOutputOption(arg, commandLine)) {
      outputOptionSeen = true;
      continue;
    }
    // This also takes --help: `--calc --help` is one field text, and ends as a usage error for the
    // wrong count.
    if (calc) {
      // After --calc every other argument is a field text, even one that
      // starts with "-".
      commandLine.texts.emplace_back(arg);
      continue;
    }
    if (arg == "--calc") {
      calc = true;
    } else if (arg == "--help" || arg == "-h") {
      // Returns at once: arguments after --help are not looked at, but an error before it has
      // already ended the loop.
      commandLine.mode = CommandLine::Mode::Help;
      return commandLine;
    } else if (arg == "--version") {
      commandLine.mode = CommandLine::Mode::Version;
      return commandLine;
    } else if (arg == "--minimized") {
      commandLine.minimized = true;
    } else {
      commandLine.mode = CommandLine::Mode::Usage;
      // The empty test comes first because an empty argument has no arg[0]; it is reported as
      // unexpected, not as an option.
      commandLine.error = (!arg.empty() && arg[0] == '-') ? "unknown option '" + std::string(arg) + "'"
                                                          : "unexpected argument '" + std::string(arg) + "'";
    }
  }
  if (commandLine.mode == CommandLine::Mode::Usage) return commandLine;
  if (!calc) {
    if (outputOptionSeen) {
      commandLine.mode = CommandLine::Mode::Usage;
      commandLine.error = "--saw, --lengths and --header go with --calc";
    }
    return commandLine;
  }
  if (commandLine.texts.empty()) {
    commandLine.mode = CommandLine::Mode::Batch;
  } else if (commandLine.texts.size() != 4) {
    commandLine.mode = CommandLine::Mode::Usage;
    commandLine.error =
        "--calc takes four field texts (A b a1 a2), or none to read lines from standard input";
  } else if (commandLine.output.header) {
    commandLine.mode = CommandLine::Mode::Usage;
    commandLine.error = "--header goes with batch mode (--calc without field texts)";
  } else {
    commandLine.mode = CommandLine::Mode::Calc;
  }
  return commandLine;
}

namespace {

// Indexes 0 to 7 are results and 8 to 10 saw settings: 9 gives kSawNames[1], Miter2.
const char* NameOf(std::size_t i) { return i < 8 ? kResultNames[i] : kSawNames[i - 8]; }

// The saw settings when asked for; false with the message (with its full stop)
// when they fault, which the results of ComputeJoint never make them do.
bool SawFor(const JointResults& results, const OutputOptions& options, SawSettings& saw,
            std::string& message) {
  // Not asked for counts as success and leaves `saw` as it came.
  if (!options.saw) return true;
  try {
    saw = ComputeSawSettings(results);
  } catch (const FloatFault& fault) {
    // Copied into the caller's string, since the fault and its text end with this handler.
    message = WithFullStop(fault.what());
    return false;
  }
  return true;
}

// Each figure's text in output order: the eight results, with d1, d2 and c in
// the chosen length format, then the saw settings when asked for.
template <typename Emit>
void ForEachFigure(const JointResults& r, const SawSettings& saw, const OutputOptions& options, Emit emit) {
  // The position in this array is the index given to emit, and NameOf must give the matching name
  // for it. The saw values stand last so that a shorter count leaves them out.
  const Extended values[11] = {r.B1, r.C1,        r.d1,       r.B2,       r.C2,     r.d2,
                               r.c,  r.TrueAngle, saw.Miter1, saw.Miter2, saw.Bevel};
  const std::size_t count = options.saw ? 11 : 8;
  // One buffer for every figure: emit has to use or copy its text before it returns.
  char text[kMaxResultText];
  for (std::size_t i = 0; i < count; ++i) {
    // Indexes 2, 5 and 6 are d1, d2 and c, the only lengths; angles keep their decimal form in
    // every length format.
    if (options.lengths != LengthFormat::Decimal && (i == 2 || i == 5 || i == 6)) {
      emit(i, std::string_view(FormatLength(values[i], options.lengths)));
    } else {
      emit(i, std::string_view(text, FormatResultTo(values[i], text)));
    }
  }
}

// Splits on blanks; stops counting after five, enough to tell "not four".
std::size_t SplitOnBlanks(std::string_view line, std::array<std::string_view, 4>& fields) {
  // The fields are views into `line`, which must outlive them. Only ' ' separates, and a run
  // counts as one gap: "90  100 50 60" gives four texts.
  std::size_t count = 0, i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    // Blanks at the end of the line start no further text.
    if (i == line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    // A fifth text is counted but has no place to go.
    if (count < 4) fields[count] = line.substr(start, i - start);
    if (++count > 4) break;
  }
  return count;
}

// A line with a tab: the texts stand between tabs, blanks included.
std::size_t SplitOnTabs(std::string_view line, std::array<std::string_view, 4>& fields) {
  // Every tab separates, so empty texts count: "90<TAB><TAB>50<TAB>60" gives four, the second of
  // them empty, and reading it is left to ResultsFromTexts.
  std::size_t count = 0, start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    if (count < 4) fields[count] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
    ++count;
    // Stops at the fifth text, which is why BatchReader::Add need not store more than four tabs.
    if (tab == std::string_view::npos || count > 4) break;
    // After a tab at the very end, start equals the line's size and the next substr gives a last,
    // empty text.
    start = tab + 1;
  }
  return count;
}

// Returns true only when all of `text` has been taken; an empty text succeeds without a write.
// `what` completes the message on stderr.
bool WriteAll(int fd, std::string_view text, const char* what) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n > 0) {
      // A pipe or terminal may take only part: the loop goes on with the rest.
      text.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A non-blocking output that is full: wait without a time limit for room. The result of poll
      // is not needed, as the next write shows how things stand.
      pollfd p{fd, POLLOUT, 0};
      poll(&p, 1, -1);
      continue;
    }
    // A write of zero bytes sets no errno, so it has its own words; trying again could loop for
    // ever.
    std::fprintf(stderr, "vantrel: cannot write %s: %s\n", what,
                 n < 0 ? std::strerror(errno) : "nothing written");
    return false;
  }
  return true;
}

// `tabs` must say whether the line holds a tab, which the callers have already found out. Appends
// exactly one line, figures or error, and nothing of a line's figures before all its calculations
// have succeeded.
bool AppendLine(std::string_view line, bool tabs, const OutputOptions& options, std::string& out) {
  std::array<std::string_view, 4> fields;
  const std::size_t count = tabs ? SplitOnTabs(line, fields) : SplitOnBlanks(line, fields);
  if (count != 4) {
    out += "error\tA line must hold four field texts (A b a1 a2); this one holds ";
    // The splitters stop at five, so above four the true count is not known.
    out += count < 4 ? std::to_string(count) : std::string("more");
    out += ".\n";
    return false;
  }
  JointResults results;
  SawSettings saw;
  std::string sawMessage;
  const char* message = ResultsFromTexts(fields, results);
  // `message` may point into sawMessage, which therefore lives in this scope and not in a nested
  // one.
  if (!message && !SawFor(results, options, saw, sawMessage)) message = sawMessage.c_str();
  if (message) {
    out += "error\t";
    out += message;
    out += '\n';
    return false;
  }
  // Into a buffer on the stack first, then one append.
  char figures[11 * (kMaxResultText + 1)];
  // There is room for eleven texts of kMaxResultText characters, each with one tab or newline.
  // Texts in the other length formats must keep within that limit too.
  std::size_t used = 0;
  if (options.lengths == LengthFormat::Decimal) {
    // Each result formatted where it stands: copying 80-bit values costs.
    auto put = [&](const Extended& value) {
      used += FormatResultTo(value, figures + used);
      figures[used++] = '\t';
    };
    // The same order as in ForEachFigure, written out again: a change to one must be made to the
    // other, or decimal rows no longer match the header.
    put(results.B1);
    put(results.C1);
    put(results.d1);
    put(results.B2);
    put(results.C2);
    put(results.d2);
    put(results.c);
    put(results.TrueAngle);
    if (options.saw) {
      put(saw.Miter1);
      put(saw.Miter2);
      put(saw.Bevel);
    }
    // Each put leaves a tab behind it; the last one becomes the line end.
    figures[used - 1] = '\n';
  } else {
    ForEachFigure(results, saw, options, [&](std::size_t i, std::string_view text) {
      // Here the tab goes before every figure but the first, so the newline is added afterwards.
      if (i) figures[used++] = '\t';
      text.copy(figures + used, text.size());
      used += text.size();
    });
    figures[used++] = '\n';
  }
  out.append(figures, used);
  return true;
}

}  // namespace

// Blank lines have to be dealt with before this: an empty line here gives an error that counts 0
// texts, not an empty output line.
bool AppendBatchLine(std::string_view line, const OutputOptions& options, std::string& out) {
  return AppendLine(line, line.find('\t') != std::string_view::npos, options, out);
}

// One limit for the whole line, not for each text: with lengths of 12 and 24 it is 84.
const int BatchReader::kMaxLineText = kAngleFieldLength + 3 * kLengthFieldLength;

// Touches no line state; it must be called before the first Feed for the names to come first.
void BatchReader::AppendHeader(std::string& out) const {
  for (std::size_t i = 0; i < (options_.saw ? 11u : 8u); ++i) {
    if (i) out += '\t';
    out += NameOf(i);
  }
  out += '\n';
}

// Marks the line as started even for a character that is then dropped, so that Finish still
// answers it.
void BatchReader::Add(char c) {
  lineStarted_ = true;
  // The rest of an overlong line is dropped, since EndLine no longer looks at line_.
  if (overlong_) return;
  if (c == ' ') {
    // "90   100" is stored as "90 100". A tab breaks a run, so a blank on each side of it is kept.
    if (line_.empty() || line_.back() != ' ') line_ += c;
  } else if (c == '\t') {
    // More than three tabs make more than four texts: the count is enough.
    if (++tabs_ <= 4) line_ += c;
  } else if (++textCharacters_ > kMaxLineText) {
    // With a limit of 84, the 84th character is still stored and the 85th comes here.
    overlong_ = true;
  } else {
    line_ += c;
  }
}

void BatchReader::EndLine(std::string& out) {
  // Tested before the blank line, because WholeLine sets overlong_ without filling
  // textCharacters_, which is then still 0.
  if (overlong_) {
    static const std::string message = "error\tThe line holds more than " + std::to_string(kMaxLineText) +
                                       " characters of field text (" + std::to_string(kAngleFieldLength) +
                                       " for A, " + std::to_string(kLengthFieldLength) +
                                       " for each length).\n";
    out += message;
    anyFailed_ = true;
  } else if (textCharacters_ == 0) {
    // Lines of nothing but blanks and tabs come here too.
    out += '\n';  // a blank line keeps its place
  } else if (!AppendBatchLine(line_, options_, out)) {
    anyFailed_ = true;
  }
  // Everything gathered for one line is set back here; a new member of that kind belongs here as
  // well, or it leaks into the next line.
  line_.clear();
  textCharacters_ = 0;
  tabs_ = 0;
  lineStarted_ = false;
  overlong_ = false;
}

void BatchReader::FeedByte(char c, std::string& out) {
  if (atStart_) {
    // Bytes that match the mark are held back as a count, not stored, because the mark may be cut
    // by the end of a piece.
    if (c == kByteOrderMark[markBytes_]) {
      if (++markBytes_ == 3) atStart_ = false;
      return;
    }
    // Not a mark after all: its bytes so far are text.
    atStart_ = false;
    // After EF BB and then x, the two held bytes are added here and x goes on below as an ordinary
    // byte.
    for (int i = 0; i < markBytes_; ++i) Add(kByteOrderMark[i]);
  }
  if (c == '\n') {
    // In CRLF the CR has already ended the line, so its LF is swallowed; a second LF is a blank
    // line.
    if (!afterCarriageReturn_) EndLine(out);
    afterCarriageReturn_ = false;
  } else if (c == '\r') {
    // Ends the line at once without waiting to see whether a LF follows, so its answer is not
    // delayed.
    EndLine(out);
    afterCarriageReturn_ = true;
  } else {
    // Must be cleared by any other byte, or the LF of the next line would be swallowed.
    afterCarriageReturn_ = false;
    Add(c);
  }
}

// The quick path: reads the line where it stands in the input, without copying it to line_. Both
// early returns come before any member changes, so Feed can run the same bytes through FeedByte.
bool BatchReader::WholeLine(std::string_view line, std::string& out) {
  // One pass: the characters of text, and whether a tab or a CR stands inside.
  int textCharacters = 0;
  bool tabs = false, carriageReturn = false;
  for (const char c : line) {
    // A CR is counted as text here, but such a line is turned away before the count is used.
    textCharacters += c != ' ' && c != '\t';
    tabs |= c == '\t';
    carriageReturn |= c == '\r';
  }
  if (carriageReturn) return false;
  // Between tabs a text keeps its blanks, and a text that cannot be read is
  // quoted in the answer: a run of blanks there is written as one blank, as
  // the byte-by-byte path stores it.
  if (tabs && line.find("  ") != std::string_view::npos) return false;
  // Runs of blanks in a line without tabs do get this far, as SplitOnBlanks skips them.
  if (textCharacters > kMaxLineText) {
    // Goes through EndLine for its message and for the reset of overlong_.
    overlong_ = true;
    EndLine(out);
  } else if (textCharacters == 0) {
    out += '\n';
  } else if (!AppendLine(line, tabs, options_, out)) {
    anyFailed_ = true;
  }
  return true;
}

// Fed "90 100 5" and then "0 60<LF>", it stores the first piece and gives one output line on the
// second.
void BatchReader::Feed(std::string_view bytes, std::string& out) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end) {
    // In these three states the next byte depends on earlier ones: a mark may be under way, a LF
    // may belong to a CR, or a line is half stored.
    if (atStart_ || afterCarriageReturn_ || lineStarted_) {
      FeedByte(*p++, out);
      continue;
    }
    // A line that begins here and ends at a LF in this piece is taken where it
    // stands; CR line ends and lines cut by the piece go byte by byte.
    const auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (!newline || !WholeLine(std::string_view(p, static_cast<std::size_t>(newline - p)), out)) {
      // Up to and including the LF, or to the end of the piece when there is none, in which case
      // the stored part waits for the next Feed.
      const char* stop = newline ? newline + 1 : end;
      while (p < stop) FeedByte(*p++, out);
      continue;
    }
    p = newline + 1;
  }
}

void BatchReader::Finish(std::string& out) {
  if (atStart_) {
    atStart_ = false;
    // Input that ends inside the mark: the bytes held so far are text. For empty input there are
    // none, and nothing is put out.
    for (int i = 0; i < markBytes_; ++i) Add(kByteOrderMark[i]);
  }
  // After a final line end no line is started, so no extra output line appears.
  if (lineStarted_) EndLine(out);
}

int RunBatch(int inFd, int outFd, const OutputOptions& options) {
  // A mark for writing, not a ceiling: it is tested after a whole piece has been fed, so `out` may
  // grow past it.
  constexpr std::size_t kFlushAt = 32768;
  BatchReader reader(options);
  std::string out;
  out.reserve(kFlushAt + 4096);
  // Before the first read, so empty input still gives the header line.
  if (options.header) reader.AppendHeader(out);
  auto flush = [&]() {
    const bool written = WriteAll(outFd, out, "the results");
    out.clear();
    return written;
  };
  constexpr std::size_t kReadSize = 65536;
  const auto buffer = std::make_unique<char[]>(kReadSize);
  for (;;) {
    const ssize_t n = read(inFd, buffer.get(), kReadSize);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // A non-blocking input: answer what has come so far, then wait.
        if (!flush()) return 1;
        pollfd p{inFd, POLLIN, 0};
        poll(&p, 1, -1);
        continue;
      }
      // Saved first, because the write in flush may change errno.
      const int error = errno;
      // Finished lines still get their answers, but the line under way is not completed; the
      // status is 1 whatever this write gives.
      flush();
      std::fprintf(stderr, "vantrel: cannot read standard input: %s\n", std::strerror(error));
      return 1;
    }
    if (n == 0) break;
    reader.Feed(std::string_view(buffer.get(), static_cast<std::size_t>(n)), out);
    // Written when the buffer is full, and before waiting for more input, so
    // that a reader on the other end of a pipe gets every answer to what it has
    // sent so far. A failed write ends the run at once.
    pollfd p{inFd, POLLIN, 0};
    // A poll result of 0 means that no input is waiting. End of input counts as ready, so the loop
    // goes on to read it.
    if (out.size() >= kFlushAt || poll(&p, 1, 0) == 0) {
      if (!flush()) return 1;
    }
  }
  reader.Finish(out);
  if (!flush()) return 1;
  // A refused line does not stop the run; it only shows in the status at the end.
  return reader.AnyFailed() ? 1 : 0;
}

// Figures go to standard output and complaints to standard error. Gui is not run here and falls
// through to 2.
int RunCommandLine(const CommandLine& commandLine) {
  switch (commandLine.mode) {
    case CommandLine::Mode::Help:
      return WriteAll(STDOUT_FILENO, kUsageText, "the help") ? 0 : 1;
    case CommandLine::Mode::Version:
      return WriteAll(STDOUT_FILENO, std::string("vantrel ") + vantrel::VersionText + "\n", "the version")
                 ? 0
                 : 1;
    case CommandLine::Mode::Usage:
      std::fprintf(stderr, "vantrel: %s\nTry 'vantrel --help' for more information.\n",
                   commandLine.error.c_str());
      return 2;
    case CommandLine::Mode::Batch:
      return RunBatch(STDIN_FILENO, STDOUT_FILENO, commandLine.output);
    case CommandLine::Mode::Calc: {
      const auto& t = commandLine.texts;
      JointResults results;
      SawSettings saw;
      std::string sawMessage;
      const char* message = ResultsFromTexts({t[0], t[1], t[2], t[3]}, results);
      if (!message && !SawFor(results, commandLine.output, saw, sawMessage)) message = sawMessage.c_str();
      // Unlike batch mode, the message goes to standard error and standard output stays empty.
      if (message) {
        std::fprintf(stderr, "%s\n", message);
        return 1;
      }
      std::string out;
      // Gathered in one string first, so the lines go out together.
      ForEachFigure(results, saw, commandLine.output, [&](std::size_t i, std::string_view text) {
        out += NameOf(i);
        out += '\t';
        out += text;
        out += '\n';
      });
      return WriteAll(STDOUT_FILENO, out, "the results") ? 0 : 1;
    }
    case CommandLine::Mode::Gui:
      break;
  }
  return 2;
}
