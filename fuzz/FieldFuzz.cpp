// Any bytes through the field reading and the result formatting, the batch
// reader and the command-line parser: no crash, no NaN; a field text is read
// whole or refused, never in part, exactly when a recogniser of its own says
// it is one of the field's forms, and to the value that recogniser works out;
// every finite reading formats to a plain two-decimal text or the scientific
// form; the batch gives one line for every line of input however the input is
// cut into pieces; and the parser always decides on a mode.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "calc/FieldReading.h"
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

// The forms again, built another way: the text cut into tokens (a run of
// digits D, a mark M, a run of blanks _, "/", "-", "+", an exponent mark e,
// ' f, ft F, " i, in I, the degree sign o, anything else x), and the token
// strings of every form listed in full.
struct Token {
  char kind;
  std::string_view text;
};

std::vector<Token> Tokens(std::string_view t) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  auto lower = [&](std::size_t at) { return at < t.size() ? static_cast<char>(t[at] | 0x20) : '\0'; };
  while (i < t.size()) {
    const std::size_t start = i;
    const char c = t[i];
    char kind = 'x';
    if (c >= '0' && c <= '9') {
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
      kind = 'D';
    } else if (c == ' ') {
      while (i < t.size() && t[i] == ' ') ++i;
      kind = '_';
    } else if (lower(i) == 'i' && lower(i + 1) == 'n') {
      i += 2;
      kind = 'I';
    } else if (lower(i) == 'f' && lower(i + 1) == 't') {
      i += 2;
      kind = 'F';
    } else if (t.substr(i, 2) == "\xC2\xB0") {
      i += 2;
      kind = 'o';
    } else {
      ++i;
      const char* const singles = ".M,M/@-@+@e@E@'f\"i";
      for (const char* s = singles; *s; s += 2)
        if (*s == c) kind = s[1] == '@' ? (c == 'E' ? 'e' : c) : s[1];
    }
    tokens.push_back({kind, t.substr(start, i - start)});
  }
  return tokens;
}

struct FormSets {
  std::unordered_set<std::string> angle, lengths;
};

const FormSets& Forms() {
  static const FormSets sets = [] {
    const std::vector<std::string> decimals = {"D", "DM", "MD", "DMD"}, fractions = {"D/D", "D_D/D", "D-D/D"};
    std::vector<std::string> numbers = decimals;
    numbers.insert(numbers.end(), fractions.begin(), fractions.end());
    const std::vector<std::string> signs = {"", "+", "-"}, blank = {"", "_"}, inch = {"i", "I"};
    const std::vector<std::string> separators = {"", "_", "-", "_-", "-_", "_-_"};
    FormSets f;
    for (const auto& s : signs) {
      for (const auto& d : decimals) {
        for (const auto& e : {"", "eD", "e+D", "e-D"}) {
          f.angle.insert(s + d + e);
          f.lengths.insert(s + d + e);
        }
      }
      for (const auto& fr : fractions) {
        f.angle.insert(s + fr);
        f.lengths.insert(s + fr);
      }
      for (const auto& n : numbers) {
        for (const auto& b : blank) {
          for (const auto& i : inch) f.lengths.insert(s + n + b + i);
          for (const auto& foot : {"f", "F"}) {
            const std::string feet = s + n + b + foot;
            f.lengths.insert(feet);
            for (const auto& sep : separators) {
              for (const auto& n2 : numbers) {
                f.lengths.insert(feet + sep + n2);
                for (const auto& b2 : blank)
                  for (const auto& i : inch) f.lengths.insert(feet + sep + n2 + b2 + i);
              }
            }
          }
          const std::string degrees = s + n + b + "o";
          f.angle.insert(degrees);
          for (const auto& b2 : blank) {
            for (const auto& b3 : blank) {
              const std::string minutes = degrees + b2 + "D" + b3 + "f";
              f.angle.insert(minutes);
              for (const auto& b4 : blank)
                for (const auto& n2 : numbers)
                  for (const auto& b5 : blank) f.angle.insert(minutes + b4 + n2 + b5 + "i");
            }
          }
        }
      }
    }
    return f;
  }();
  return sets;
}

enum class Verdict { Read, Refused, Either };

struct Recognised {
  Verdict verdict = Verdict::Refused;
  long double value = 0;
};

// The value of the number in tokens [from, to), blanks at its end left out;
// false for a zero denominator.
bool NumberValue(const std::vector<Token>& t, std::size_t from, std::size_t to, long double& value) {
  while (to > from && t[to - 1].kind == '_') --to;
  std::string text;
  for (std::size_t i = from; i < to; ++i) text += t[i].text;
  const auto slash = text.find('/');
  if (slash == std::string::npos) {
    for (char& c : text)
      if (c == ',') c = '.';
    value = std::strtold(text.c_str(), nullptr);
    return true;
  }
  const auto gap = text.find_first_of(" -");
  const long double whole = gap == std::string::npos ? 0 : std::strtold(text.substr(0, gap).c_str(), nullptr);
  const std::size_t at = gap == std::string::npos ? 0 : text.find_first_not_of(" -", gap);
  const long double n = std::strtold(text.substr(at, slash - at).c_str(), nullptr);
  const long double d = std::strtold(text.substr(slash + 1).c_str(), nullptr);
  value = whole + n / d;
  return d != 0;
}

bool IsUnit(char kind) { return std::strchr("fFiIo", kind) != nullptr; }

Recognised Recognise(InputField field, std::string_view text) {
  Recognised r;
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {Verdict::Read, 0};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  const std::vector<Token> t = Tokens(text);
  std::string kinds;
  for (const Token& k : t) kinds += k.kind;
  const auto& forms = field == InputField::Angle ? Forms().angle : Forms().lengths;
  if (!forms.count(kinds)) return r;
  r.verdict = Verdict::Read;
  // Huge exponents and digit runs may leave the range: either answer holds.
  const auto e = kinds.find('e');
  for (const Token& k : t)
    if (k.kind == 'D' && k.text.size() > 1000) r.verdict = Verdict::Either;
  if (e != std::string::npos && t.back().text.find_first_not_of('0') != std::string_view::npos &&
      t.back().text.size() - t.back().text.find_first_not_of('0') > 3)
    r.verdict = Verdict::Either;

  std::size_t i = 0;
  const bool negative = t[0].kind == '-';
  if (t[0].kind == '-' || t[0].kind == '+') ++i;
  std::size_t end = i;
  while (end < t.size() && !IsUnit(t[end].kind) && t[end].kind != 'e') ++end;
  long double value;
  if (e != std::string::npos) {
    std::string all(text.substr(t[i].text.data() - text.data()));
    for (char& c : all)
      if (c == ',') c = '.';
    value = std::strtold(all.c_str(), nullptr);
  } else {
    if (!NumberValue(t, i, end, value)) return {Verdict::Refused, 0};
    if (end < t.size() && (t[end].kind == 'f' || t[end].kind == 'F') && field != InputField::Angle) {
      value *= 12;
      std::size_t from = end + 1;
      while (from < t.size() && (t[from].kind == '_' || t[from].kind == '-')) ++from;
      std::size_t to = from;
      while (to < t.size() && !IsUnit(t[to].kind)) ++to;
      long double inches = 0;
      if (from < t.size() && !NumberValue(t, from, to, inches)) return {Verdict::Refused, 0};
      value += inches;
    } else if (end < t.size() && t[end].kind == 'o') {
      std::size_t k = end + 1;
      while (k < t.size() && t[k].kind == '_') ++k;
      if (k < t.size()) {
        const long double minutes = std::strtold(std::string(t[k].text).c_str(), nullptr);
        if (minutes >= 60) return {Verdict::Refused, 0};
        value += minutes / 60;
        k += 1;
        while (k < t.size() && t[k].kind != 'f') ++k;
        ++k;
        while (k < t.size() && t[k].kind == '_') ++k;
        if (k < t.size()) {
          long double seconds;
          if (!NumberValue(t, k, t.size() - 1, seconds)) return {Verdict::Refused, 0};
          // With few digits a value near 60 is 60 or plainly apart from it;
          // with many, rounding decides on which side it falls.
          std::size_t digits = 0;
          for (std::size_t j = k; j < t.size(); ++j) digits += t[j].kind == 'D' ? t[j].text.size() : 0;
          if (digits > 15 && std::fabs(seconds - 60) < 1e-6L) {
            r.verdict = Verdict::Either;
          } else if (seconds >= 60) {
            return {Verdict::Refused, 0};
          }
          value += seconds / 3600;
        }
      }
    }
  }
  r.value = negative ? -value : value;
  return r;
}

bool Close(long double a, long double b) {
  return std::fabs(a - b) <= 1e-15L * std::fmax(std::fabs(a), std::fabs(b)) + LDBL_MIN;
}

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// The rule "read whole or refused, never part" on one text in one field.
void CheckReading(InputField field, std::string_view text) {
  const FieldReading reading = ReadField(field, text);
  if (reading.read) Require(std::isfinite(reading.value));
  const Recognised r = Recognise(field, text);
  if (r.verdict != Verdict::Either) Require(reading.read == (r.verdict == Verdict::Read));
  if (reading.read && r.verdict == Verdict::Read) Require(Close(reading.value, r.value));
  // Nothing completes a text that is read, or one that is not: a stray
  // character before or after it is refused.
  const std::string s(text);
  Require(!ReadField(field, s + "x").read);
  Require(!ReadField(field, "x" + s).read);
  if (!reading.read) return;
  // Blanks around it change nothing; a sign in front of an unsigned text
  // gives the same value with that sign.
  Require(SameBits(ReadField(field, " " + s + "  ").value, reading.value));
  const auto first = s.find_first_not_of(' ');
  if (first != std::string::npos && s[first] != '+' && s[first] != '-') {
    const FieldReading minus = ReadField(field, "-" + s.substr(first));
    Require(minus.read && SameBits(minus.value, -reading.value));
    const FieldReading plus = ReadField(field, "+" + s.substr(first));
    Require(plus.read && SameBits(plus.value, reading.value));
  }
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
  for (const InputField field : {InputField::Angle, InputField::Height}) CheckReading(field, text);
  const FieldReading angle = ReadField(InputField::Angle, text);
  const FieldReading length = ReadField(InputField::Depth1, text);
  if (angle.read) Require(PlainOrScientific(FormatResult(angle.value)));
  if (length.read) Require(PlainOrScientific(FormatResult(length.value)));
  // A person's reading in the window: finite when read; a text without
  // typographic marks that it reads, the command line reads to the same value;
  // an ambiguous one always has its two readings.
  for (const char decimal : {'.', ','}) {
    const TextReading window = WindowReading(decimal);
    for (const InputField field : {InputField::Angle, InputField::Depth1}) {
      const FieldReading person = ReadField(field, text, window);
      if (person.read) Require(std::isfinite(person.value));
      if (person.ambiguous) Require(AmbiguousNumber(text, window).has_value());
      const bool ascii = std::none_of(text.begin(), text.end(), [](char c) { return c & 0x80; });
      if (person.read && ascii) {
        const FieldReading plain = ReadField(field, text);
        Require(plain.read && SameBits(plain.value, person.value));
      }
    }
  }
  // The reading as far as it makes a number, still used by the window: where
  // it faults or leaves the range, no field reads the text; where both kinds
  // of field read it (a bare number), it gives the same value.
  try {
    const Extended v = ReadFieldNumber(text);
    Require(!std::isnan(v));
    if (!std::isfinite(v)) Require(!angle.read && !length.read);
    if (angle.read && length.read) Require(SameBits(v, angle.value) && SameBits(v, length.value));
  } catch (const FloatFault&) {
    Require(!angle.read && !length.read);
  }

  // The same bytes as batch input, whole and cut in two: the same answer, one
  // line each, and never a NaN or an infinity in the figures.
  OutputOptions options;
  options.saw = size % 2 == 1;
  options.lengths = static_cast<LengthFormat>(size % 3);
  const std::string whole = Batch(text, size, options);
  Require(Batch(text, size / 3, options) == whole);
  std::size_t lines = 0;
  for (const char c : whole) lines += c == '\n';
  Require(lines == LinesIn(text));
  // An error line may quote the text it could not read; the figures never
  // hold a NaN or an infinity.
  for (std::size_t at = 0; at < whole.size();) {
    const std::size_t next = whole.find('\n', at) + 1;
    const std::string_view line(whole.data() + at, next - at);
    if (line.substr(0, 6) != "error\t")
      Require(line.find("NAN") == std::string_view::npos && line.find("INF") == std::string_view::npos);
    at = next;
  }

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
  if (commandLine.mode == CommandLine::Mode::Job)
    Require(!commandLine.jobFile.empty() && commandLine.texts.empty());
  return 0;
}
