// Any bytes through the field reading and the result formatting, the batch
// reader and the command-line parser: no crash, no NaN, every finite reading
// formats to a plain two-decimal text or the scientific form, the batch gives
// one line for every line of input however the input is cut into pieces, and
// the parser always decides on a mode.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/FieldRules.h"
#include "calc/NumberText.h"
#include "cli/BatchReader.h"
#include "cli/Options.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

bool PlainOrScientific(const std::string& t) {
  if (t.size() == 10 && t[4] == 'E') return (t[0] == ' ' || t[0] == '-') && t[2] == '.' && t[5] == '+';
  const auto point = t.find('.');
  if (point == std::string::npos || point + 3 != t.size()) return false;
  for (std::size_t i = (t[0] == '-') ? 1 : 0; i < t.size(); ++i)
    if (i != point && (t[i] < '0' || t[i] > '9')) return false;
  return true;
}

// Line ends in the input: LF, CR and CRLF each end one line; the bytes after
// the last one make one more line.
std::size_t LinesIn(std::string_view bytes) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    if (bytes[i] == '\r' || bytes[i] == '\n') ++lines;
  }
  const bool openLine = !bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r';
  const bool onlyMark = bytes == "\xEF\xBB\xBF";
  return lines + (openLine && !onlyMark ? 1 : 0);
}

std::string Batch(std::string_view bytes, std::size_t cut, const OutputOptions& options) {
  BatchReader reader(options);
  std::string out;
  reader.Feed(bytes.substr(0, cut), out);
  reader.Feed(bytes.substr(cut), out);
  reader.Finish(out);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Extended v = ReadFieldNumber(text);
    Require(!std::isnan(v));
    if (std::isfinite(v)) Require(PlainOrScientific(FormatResult(v)));
  } catch (const FloatFault& f) {
    Require(f.kind() == FloatFault::Kind::Overflow || f.kind() == FloatFault::Kind::DivisionByZero ||
            f.kind() == FloatFault::Kind::InvalidOperation);
  }

  // The same bytes as batch input, whole and cut in two: the same answer, one
  // line each, and never a NaN or an infinity in it.
  OutputOptions options;
  options.saw = size % 2 == 1;
  options.lengths = static_cast<LengthFormat>(size % 3);
  const std::string whole = Batch(text, size, options);
  Require(Batch(text, size / 3, options) == whole);
  std::size_t lines = 0;
  for (const char c : whole) lines += c == '\n';
  Require(lines == LinesIn(text));
  Require(whole.find("NAN") == std::string::npos && whole.find("INF") == std::string::npos);

  // The same bytes as arguments, split at blanks.
  std::vector<std::string> words{"vantrel"};
  std::size_t start = 0;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i == size || text[i] == ' ') {
      words.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const CommandLine commandLine = ParseCommandLine(static_cast<int>(words.size()), argv.data());
  Require((commandLine.mode == CommandLine::Mode::Usage) == !commandLine.error.empty());
  if (commandLine.mode == CommandLine::Mode::Calc) Require(commandLine.texts.size() == 4);
  return 0;
}
