#include "calc/FieldReading.h"

#include <algorithm>
#include <cstdint>

#include "calc/DigitRun.h"
#include "calc/Say.h"

namespace {

using digits::Checked;
using digits::ContinueDigits;
using digits::DigitRun;
using digits::IsDigit;
using digits::ReadDigits;

// A number as written, before any arithmetic: a decimal (its digits run
// together and how many stand after the mark) or a fraction (W, N and D).
struct Number {
  bool fraction = false;
  bool hasWhole = false;  // a fraction with W
  bool marked = false;    // a decimal written with its mark
  DigitRun digits;        // a decimal's digits, or a fraction's W
  std::int64_t fractionDigits = 0;
  DigitRun numerator, denominator;
};

inline void SkipBlanks(const char*& p, const char* end) {
  while (p < end && *p == ' ') ++p;
}

inline bool IsMark(const char* p, const char* end) { return p < end && (*p == '.' || *p == ','); }

// The two letters of a unit word, in any case.
inline bool IsWord(const char* p, const char* end, char first, char second) {
  return end - p >= 2 && (p[0] | 0x20) == first && (p[1] | 0x20) == second;
}

// How many characters the mark at p takes: '"' or "in" for inches, "'" or "ft"
// for feet; 0 when there is none.
inline int InchMark(const char* p, const char* end) {
  if (p < end && *p == '"') return 1;
  return IsWord(p, end, 'i', 'n') ? 2 : 0;
}
inline int FootMark(const char* p, const char* end) {
  if (p < end && *p == '\'') return 1;
  return IsWord(p, end, 'f', 't') ? 2 : 0;
}

// The degree sign in UTF-8.
inline bool IsDegreeSign(const char* p, const char* end) {
  return end - p >= 2 && static_cast<unsigned char>(p[0]) == 0xC2 && static_cast<unsigned char>(p[1]) == 0xB0;
}

// N/D at p, both at least one digit; on success p stands after D.
bool ReadSlash(const char*& p, const char* end, Number& n) {
  const char* q = p;
  n.numerator = ReadDigits(q, end);
  if (n.numerator.count == 0 || q == end || *q != '/') return false;
  ++q;
  n.denominator = ReadDigits(q, end);
  if (n.denominator.count == 0) return false;
  p = q;
  return true;
}

// A number at p: a fraction where one is written (N/D, W N/D, W-N/D), else a
// decimal. On success p stands after it. Blanks or a hyphen after a whole
// number that no N/D follows are left for the caller, who finds a mark there
// or refuses the text.
bool ReadNumber(const char*& p, const char* end, Number& n) {
  const char* q = p;
  const DigitRun first = ReadDigits(q, end);
  if (first.count > 0 && q < end) {
    if (*q == '/') {
      if (!ReadSlash(p, end, n)) return false;
      n.fraction = true;
      return true;
    }
    if (*q == ' ' || *q == '-') {
      const char* r = q;
      if (*r == '-') {
        ++r;
      } else {
        SkipBlanks(r, end);
      }
      if (ReadSlash(r, end, n)) {
        n.fraction = true;
        n.hasWhole = true;
        n.digits = first;
        p = r;
        return true;
      }
    }
  }
  n.digits = first;
  if (IsMark(q, end)) {
    ++q;
    n.marked = true;
    n.fractionDigits = ContinueDigits(q, end, n.digits);
  }
  if (n.digits.count == 0) return false;  // a mark alone is no number
  p = q;
  return true;
}

Extended ValueOf(const Number& n) {
  if (n.fraction)
    return digits::FractionValue(0, n.hasWhole ? &n.digits : nullptr, n.numerator, n.denominator);
  return digits::DecimalValue(n.digits, 0, n.fractionDigits);
}

// start + the number: start + decimal, or (start + W) + (N / D).
Extended AddNumber(Extended start, const Number& n) {
  if (n.fraction)
    return digits::FractionValue(start, n.hasWhole ? &n.digits : nullptr, n.numerator, n.denominator);
  return ext::Add(start, digits::DecimalValue(n.digits, 0, n.fractionDigits));
}

// An exponent at p (E or e, an optional sign, at least one digit) that ends
// the text.
bool ReadExponent(const char* p, const char* end, std::int64_t& exponent) {
  ++p;  // the E
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (!IsDigit(p, end)) return false;
  exponent = 0;
  while (IsDigit(p, end))
    exponent = std::min<std::int64_t>(exponent * 10 + (*p++ - '0'), digits::kExponentCap);
  if (negative) exponent = -exponent;
  return p == end;
}

// After the number of a length, at its mark: inches, or feet with optional inches.
// `person`: inches after feet below 12.
bool ReadLength(const char* p, const char* end, const Number& number, Extended& value, bool person) {
  if (const int inch = InchMark(p, end)) {
    if (p + inch != end) return false;
    value = ValueOf(number);
    return true;
  }
  const int foot = FootMark(p, end);
  if (!foot) return false;
  p += foot;
  if (p == end) {
    value = ext::Mul(ValueOf(number), 12);
    return true;
  }
  SkipBlanks(p, end);
  if (p < end && *p == '-') {
    ++p;
    SkipBlanks(p, end);
  }
  Number inches;
  if (!ReadNumber(p, end, inches)) return false;
  SkipBlanks(p, end);
  p += InchMark(p, end);
  if (p != end) return false;
  if (person && !(ValueOf(inches) < 12)) return false;
  value = AddNumber(ext::Mul(ValueOf(number), 12), inches);
  return true;
}

// After the number of an angle, at the degree sign: degrees, optional
// minutes, optional seconds.
// `person`: minutes only after whole degrees.
bool ReadDegrees(const char* p, const char* end, const Number& number, Extended& value, bool person) {
  if (!IsDegreeSign(p, end)) return false;
  p += 2;
  SkipBlanks(p, end);
  if (p == end) {
    value = ValueOf(number);
    return true;
  }
  if (person && (number.fraction || number.marked)) return false;
  const DigitRun minutes = ReadDigits(p, end);
  if (minutes.count == 0 || minutes.isLarge || minutes.whole >= 60) return false;
  SkipBlanks(p, end);
  if (p == end || *p != '\'') return false;
  ++p;
  SkipBlanks(p, end);
  if (p == end) {
    value = ext::Add(ValueOf(number), ext::Div(Checked(minutes), 60));
    return true;
  }
  Number seconds;
  if (!ReadNumber(p, end, seconds)) return false;
  SkipBlanks(p, end);
  if (p == end || *p != '"' || p + 1 != end) return false;
  const Extended s = ValueOf(seconds);
  if (!(s < 60)) return false;
  value = ext::Add(ext::Add(ValueOf(number), ext::Div(Checked(minutes), 60)), ext::Div(s, 3600));
  return true;
}

// The forms other than a lone decimal, from the number on.
bool ReadOtherForms(InputField field, const char* p, const char* end, Extended& value, bool person) {
  Number number;
  if (!ReadNumber(p, end, number)) return false;
  if (p == end) {
    value = ValueOf(number);
    return true;
  }
  SkipBlanks(p, end);
  return field == InputField::Angle ? ReadDegrees(p, end, number, value, person)
                                    : ReadLength(p, end, number, value, person);
}

}  // namespace

namespace {
FieldReading ReadAny(InputField field, std::string_view text, bool person) noexcept {
  const char* p = text.data();
  const char* end = p + text.size();
  SkipBlanks(p, end);
  while (end > p && end[-1] == ' ') --end;
  if (p == end) return {true, 0};
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  try {
    Extended value;
    // Most texts are a decimal and nothing else: read as one before the rest.
    const char* q = p;
    DigitRun run = ReadDigits(q, end);
    std::int64_t fractionDigits = 0;
    if (IsMark(q, end)) {
      ++q;
      fractionDigits = ContinueDigits(q, end, run);
    }
    if (run.count > 0 && (q == end || *q == 'E' || *q == 'e')) {
      std::int64_t exponent = 0;
      if (q != end && !ReadExponent(q, end, exponent)) return {};
      value = digits::DecimalValue(run, exponent, fractionDigits);
    } else if (!ReadOtherForms(field, p, end, value, person)) {
      return {};
    }
    // An exponent of 5120 or more scales to infinity without a fault: beyond
    // the range all the same.
    if (!(__builtin_fabsl(value) <= LDBL_MAX)) return {};
    return {true, negative ? -value : value};
  } catch (const FloatFault&) {
    return {};
  }
}

std::string_view WithoutOuterBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view()
                                         : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A person's text with its typographic primes, quotes and vulgar fractions
// written as the forms write them; false when a fraction runs into digits.
bool Typographic(std::string_view text, std::string& out) {
  static constexpr struct {
    std::string_view from, to;
  } kMarks[] = {{"\u2019", "'"},   {"\u2032", "'"},   {"\u201D", "\""},  {"\u2033", "\""},
                {"\u00BD", "1/2"}, {"\u00BC", "1/4"}, {"\u00BE", "3/4"}, {"\u215B", "1/8"},
                {"\u215C", "3/8"}, {"\u215D", "5/8"}, {"\u215E", "7/8"}};
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    bool found = false;
    for (const auto& mark : kMarks) {
      if (!text.substr(i).starts_with(mark.from)) continue;
      if (mark.to.size() > 1) {  // a fraction: after a whole number as W N/D
        if (!out.empty() && out.back() >= '0' && out.back() <= '9') out += ' ';
        const std::size_t next = i + mark.from.size();
        if (next < text.size() && text[next] >= '0' && text[next] <= '9') return false;
      }
      out += mark.to;
      i += mark.from.size();
      found = true;
      break;
    }
    if (!found) out += text[i++];
  }
  return true;
}
}  // namespace

FieldReading ReadField(InputField field, std::string_view text, const TextReading& marks) noexcept {
  FieldReading reading;
  if (marks.person && std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; })) {
    try {
      std::string plain;
      if (Typographic(text, plain)) reading = ReadAny(field, plain, true);
    } catch (...) {  // out of memory: not read
      return {};
    }
  } else {
    reading = ReadAny(field, text, marks.person);
  }
  if (reading.read && marks.thousands) {
    try {
      if (AmbiguousNumber(text, marks)) return {false, 0, true};
    } catch (...) {  // out of memory for the readings: not read all the same
      return {false, 0, true};
    }
  }
  return reading;
}

std::optional<AmbiguousReadings> AmbiguousNumber(std::string_view text, const TextReading& marks) {
  if (!marks.thousands) return std::nullopt;
  text = WithoutOuterBlanks(text);
  const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  const auto mark = [&](std::size_t i) { return i < text.size() && (text[i] == '.' || text[i] == ','); };
  AmbiguousReadings readings;
  bool found = false;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!digit(i) || (i > 0 && (digit(i - 1) || mark(i - 1)))) {
      readings.thousands += text[i];
      readings.decimal += text[i];
      ++i;
      continue;
    }
    std::size_t whole = i;
    while (digit(whole)) ++whole;
    const std::size_t wholeDigits = whole - i;
    const bool grouped = wholeDigits <= 3 && text[i] != '0' && whole < text.size() &&
                         text[whole] == marks.thousands && digit(whole + 1) && digit(whole + 2) &&
                         digit(whole + 3) && !digit(whole + 4) && !mark(whole + 4);
    if (!grouped) {
      readings.thousands += text.substr(i, wholeDigits);
      readings.decimal += text.substr(i, wholeDigits);
      i = whole;
      continue;
    }
    found = true;
    const std::string_view before = text.substr(i, wholeDigits), after = text.substr(whole + 1, 3);
    readings.thousands.append(before).append(after);
    readings.decimal += before;
    const std::string_view kept = after.substr(0, after.find_last_not_of('0') + 1);
    if (!kept.empty()) readings.decimal.append(1, marks.decimal).append(kept);
    i = whole + 4;
  }
  if (!found) return std::nullopt;
  return readings;
}

std::string AmbiguousMessage(InputField field, std::string_view text, const TextReading& marks) {
  text = WithoutOuterBlanks(text);
  const std::optional<AmbiguousReadings> readings = AmbiguousNumber(text, marks);
  if (!readings) return {};
  return say::Fill(
      VANTREL_TR("FieldReading", "%1: is \"%2\" %3 or %4? Type the number without a thousands separator."),
      {say::Tr("FieldReading", FieldCaption(field)), text, readings->thousands, readings->decimal});
}

const char* FieldCaption(InputField field) {
  switch (field) {
    case InputField::Angle:
      return VANTREL_TR_NOOP("FieldReading", "Angle A (degrees)");
    case InputField::Height:
      return VANTREL_TR_NOOP("FieldReading", "Height b");
    case InputField::Depth1:
      return VANTREL_TR_NOOP("FieldReading", "Leg 1: Depth a");
    case InputField::Depth2:
      return VANTREL_TR_NOOP("FieldReading", "Leg 2: Depth a");
    case InputField::Thickness1:
      return VANTREL_TR_NOOP("FieldReading", "Leg 1: Thickness t");
    case InputField::Thickness2:
      return VANTREL_TR_NOOP("FieldReading", "Leg 2: Thickness t");
  }
  return "";
}

std::string CannotReadMessage(InputField field, std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  text = first == std::string_view::npos ? std::string_view()
                                         : text.substr(first, text.find_last_not_of(' ') - first + 1);
  return say::Fill(VANTREL_TR("FieldReading", "You must enter a number in %1 (Vantrel cannot read \"%2\")."),
                   {say::Tr("FieldReading", FieldCaption(field)), text});
}

namespace {

// `word` at p, ASCII letters in any case, other bytes as they are.
bool IsWordAt(const char* p, const char* end, std::string_view word) {
  if (word.empty() || static_cast<std::size_t>(end - p) != word.size()) return false;
  for (const char c : word) {
    const char a = *p++;
    const auto lower = [](char x) { return x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x; };
    if (lower(a) != lower(c)) return false;
  }
  return true;
}

}  // namespace

Sides ReadSides(std::string_view text, std::string_view word) noexcept {
  const char* p = text.data();
  const char* end = p + text.size();
  SkipBlanks(p, end);
  while (end > p && end[-1] == ' ') --end;
  Sides sides;
  long long count = 0;
  const char* digitsStart = p;
  while (IsDigit(p, end)) {
    // Past seven digits no count is in range; they are still read.
    if (count < 10'000'000) count = count * 10 + (*p - '0');
    ++p;
  }
  if (p == digitsStart) return sides;
  SkipBlanks(p, end);
  if (!IsWordAt(p, end, kSidesWord) && !IsWordAt(p, end, word)) return sides;
  sides.read = true;
  sides.count = count;
  return sides;
}

bool SidesInRange(const Sides& sides) { return sides.count >= kMinSides && sides.count <= kMaxSides; }

Extended AngleOfSides(const Sides& sides) {
  return ext::Sub(180, ext::Div(360, static_cast<Extended>(sides.count)));
}

std::string SidesWord() { return VANTREL_TR("FieldReading", "sides"); }

std::string SidesMessage() {
  return say::Fill(VANTREL_TR("FieldReading", "You must enter %1 to %2 sides in %3."),
                   {std::to_string(kMinSides), std::to_string(kMaxSides),
                    say::Tr("FieldReading", FieldCaption(InputField::Angle))});
}
