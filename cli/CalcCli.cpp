#include "cli/CalcCli.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "VantrelIdentity.h"
#include "calc/FieldRules.h"
#include "calc/TextsToResults.h"

const char* const kUsageText =
    "Usage: vantrel [--minimized]\n"
    "       vantrel --calc A b a1 a2\n"
    "       vantrel --calc < FILE\n"
    "       vantrel --help | --version\n"
    "\n"
    "Cutting data for a joint of two sloping legs: angle A between the legs in\n"
    "degrees, common height b, and the horizontal depths a1 and a2 of the legs.\n"
    "Without options the window opens.\n"
    "\n"
    "  --calc A b a1 a2  print the eight results, one per line: NAME<TAB>TEXT,\n"
    "                    NAME in the order B1 C1 d1 B2 C2 d2 c TrueAngle\n"
    "  --calc            batch: every non-empty line of standard input holds four\n"
    "                    field texts separated by blanks or tabs, and gives one\n"
    "                    line of eight tab-separated texts, or error<TAB>MESSAGE\n"
    "  --minimized       start with the window minimised\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "Field texts are read as in the window: the decimal separator is \".\", and a\n"
    "comma ends the number (90,00 reads as 90).\n"
    "Exit status: 0 when every figure was computed, 1 when a value was refused or\n"
    "a calculation failed, 2 for a usage error.\n";

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--calc") {
      // Everything after --calc is a field text, even one that starts with "-".
      for (int j = i + 1; j < argc; ++j) cl.texts.emplace_back(argv[j]);
      if (cl.texts.empty()) {
        cl.mode = CommandLine::Mode::Batch;
      } else if (cl.texts.size() == 4) {
        cl.mode = CommandLine::Mode::Calc;
      } else {
        cl.mode = CommandLine::Mode::Usage;
        cl.error = "--calc takes four field texts (A b a1 a2), or none to read lines from standard input";
      }
      return cl;
    }
    if (arg == "--help" || arg == "-h") {
      cl.mode = CommandLine::Mode::Help;
      return cl;
    }
    if (arg == "--version") {
      cl.mode = CommandLine::Mode::Version;
      return cl;
    }
    if (arg == "--minimized") {
      cl.minimized = true;
      continue;
    }
    cl.mode = CommandLine::Mode::Usage;
    cl.error = (arg.size() > 0 && arg[0] == '-') ? "unknown option '" + std::string(arg) + "'"
                                                 : "unexpected argument '" + std::string(arg) + "'";
    return cl;
  }
  return cl;
}

namespace {

// Splits on blanks and tabs; stops counting after five, enough to tell "not four".
std::size_t SplitFields(std::string_view line, std::array<std::string_view, 4>& fields) {
  std::size_t count = 0, i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (count < 4) fields[count] = line.substr(start, i - start);
    if (++count > 4) break;
  }
  return count;
}

bool WriteAll(std::FILE* out, std::string_view s) {
  return std::fwrite(s.data(), 1, s.size(), out) == s.size();
}

}  // namespace

std::string CalcBatchLine(std::string_view line, bool& failed) {
  std::array<std::string_view, 4> fields;
  const std::size_t count = SplitFields(line, fields);
  if (count != 4) {
    failed = true;
    return count < 4
               ? "error\tA line must hold four field texts (A b a1 a2); this one holds " +
                     std::to_string(count) + "."
               : std::string("error\tA line must hold four field texts (A b a1 a2); this one holds more.");
  }
  const CalculationOutcome outcome = CalculateFromTexts(fields);
  if (!outcome.computed) {
    failed = true;
    return "error\t" + outcome.message;
  }
  std::string result;
  result.reserve(96);
  for (std::size_t i = 0; i < outcome.texts.size(); ++i) {
    if (i) result += '\t';
    result += outcome.texts[i];
  }
  return result;
}

int RunBatch(int inFd, std::FILE* out) {
  // Lines longer than this cannot hold four field texts of any use; they are
  // refused whole, so memory stays bounded whatever the input.
  constexpr std::size_t kMaxLine = 4096;
  char buffer[65536];
  std::string line;
  bool overlong = false, anyFailed = false;

  auto finishLine = [&]() {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool blank = line.find_first_not_of(" \t") == std::string::npos;
    if (overlong) {
      anyFailed = true;
      WriteAll(out, "error\tThe line is too long to hold four field texts.\n");
    } else if (!blank) {
      WriteAll(out, CalcBatchLine(line, anyFailed));
      std::putc('\n', out);
    }
    line.clear();
    overlong = false;
  };

  for (;;) {
    // Flush before waiting, so that a reader on the other end of a pipe gets
    // every answer to what it has sent so far.
    pollfd pfd{inFd, POLLIN, 0};
    if (poll(&pfd, 1, 0) == 0) std::fflush(out);
    const ssize_t n = read(inFd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::fflush(out);
      std::fprintf(stderr, "vantrel: cannot read standard input: %s\n", std::strerror(errno));
      return 1;
    }
    if (n == 0) break;
    const char* at = buffer;
    const char* const end = buffer + n;
    while (at < end) {
      const char* newline =
          static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
      const char* stop = newline ? newline : end;
      if (!overlong) {
        const auto piece = static_cast<std::size_t>(stop - at);
        if (line.size() + piece <= kMaxLine) {
          line.append(at, piece);
        } else {
          overlong = true;
          line.clear();
        }
      }
      if (!newline) break;
      finishLine();
      at = newline + 1;
    }
  }
  if (!line.empty() || overlong) finishLine();
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(stderr, "vantrel: cannot write the results\n");
    return 1;
  }
  return anyFailed ? 1 : 0;
}

int RunCommandLine(const CommandLine& cl) {
  switch (cl.mode) {
    case CommandLine::Mode::Help:
      std::fputs(kUsageText, stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Mode::Version:
      std::printf("vantrel %s\n", vantrel::VersionText);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Mode::Usage:
      std::fprintf(stderr, "vantrel: %s\nTry 'vantrel --help' for more information.\n", cl.error.c_str());
      return 2;
    case CommandLine::Mode::Batch:
      return RunBatch(STDIN_FILENO, stdout);
    case CommandLine::Mode::Calc: {
      const CalculationOutcome outcome =
          CalculateFromTexts({cl.texts[0], cl.texts[1], cl.texts[2], cl.texts[3]});
      if (!outcome.computed) {
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
        return 1;
      }
      for (std::size_t i = 0; i < outcome.texts.size(); ++i)
        std::printf("%s\t%s\n", kResultNames[i], outcome.texts[i].c_str());
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    case CommandLine::Mode::Gui:
      break;
  }
  return 2;
}
