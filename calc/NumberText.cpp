#include "calc/NumberText.h"

#include "calc/DigitRun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

using ext::Add;
using ext::Div;
using ext::Mul;

namespace {

using digits::Checked;
using digits::ContinueDigits;
using digits::DigitRun;
using digits::FractionValue;
using digits::IsDigit;
using digits::ReadDigits;

bool IsMark(const char* p, const char* end) { return p < end && (*p == '.' || *p == ','); }

// N/D at p, both runs of at least one digit; on success p stands after D.
bool ReadFraction(const char*& p, const char* end, DigitRun& numerator, DigitRun& denominator) {
  const char* q = p;
  numerator = ReadDigits(q, end);
  if (numerator.count == 0 || q == end || *q != '/') return false;
  ++q;
  denominator = ReadDigits(q, end);
  if (denominator.count == 0) return false;
  p = q;
  return true;
}

// After a whole number W: one or more blanks or one hyphen, then N/D.
bool ReadMixedFraction(const char*& p, const char* end, DigitRun& numerator, DigitRun& denominator) {
  const char* q = p;
  if (q < end && *q == '-') {
    ++q;
  } else {
    if (q == end || *q != ' ') return false;
    while (q < end && *q == ' ') ++q;
  }
  if (!ReadFraction(q, end, numerator, denominator)) return false;
  p = q;
  return true;
}

// The inches after a foot mark, added to the feet already in inches: W N/D,
// W-N/D or N/D, else a decimal without sign or exponent, else nothing.
Extended AddInches(const char* p, const char* end, Extended feetInInches) {
  while (p < end && *p == ' ') ++p;
  if (p < end && *p == '-') ++p;
  while (p < end && *p == ' ') ++p;
  DigitRun numerator, denominator;
  if (const char* q = p; ReadFraction(q, end, numerator, denominator))
    return FractionValue(feetInInches, nullptr, numerator, denominator);
  const char* q = p;
  const DigitRun whole = ReadDigits(q, end);
  if (whole.count > 0 && ReadMixedFraction(q, end, numerator, denominator))
    return FractionValue(feetInInches, &whole, numerator, denominator);
  DigitRun decimal = whole;
  if (IsMark(q, end)) {
    ++q;
    const std::int64_t fractionDigits = ContinueDigits(q, end, decimal);
    if (decimal.count == 0) return feetInInches;
    return ext::Add(feetInInches, digits::DecimalValue(decimal, 0, fractionDigits));
  }
  if (decimal.count == 0) return feetInInches;
  return ext::Add(feetInInches, Checked(decimal));
}

}  // namespace

Extended ReadFieldNumber(std::string_view text) {
  // The value of the longest complete text at the start. The complete texts:
  // a decimal with "." or "," as its mark and an optional exponent; W N/D,
  // W-N/D and N/D; any of these as inches with a closing '"' (which changes
  // nothing); F' followed by optional inches. A text that stops inside a form
  // gives the longest complete text before the stop (12x is 12, 3e is 3).
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end && *p == ' ') ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';

  const DigitRun whole = ReadDigits(p, end);
  Extended value;
  DigitRun numerator, denominator;
  if (whole.count > 0 && p < end && (*p == '/' || *p == ' ' || *p == '-' || *p == '\'')) {
    // The forms that go on after a whole number without a decimal mark; where
    // none completes, the whole number is the longest complete text.
    if (*p == '\'') {
      value = AddInches(p + 1, end, ext::Mul(Checked(whole), 12));
    } else if (const char* q = p - whole.count; *p == '/' && ReadFraction(q, end, numerator, denominator)) {
      value = FractionValue(0, nullptr, numerator, denominator);
    } else if (ReadMixedFraction(p, end, numerator, denominator)) {
      value = FractionValue(0, &whole, numerator, denominator);
    } else {
      value = Checked(whole);
    }
  } else {
    DigitRun run = whole;
    std::int64_t fractionDigits = 0;
    if (IsMark(p, end)) {
      ++p;
      fractionDigits = ContinueDigits(p, end, run);
    }
    std::int64_t exponent = 0;
    if (p < end && (*p == 'E' || *p == 'e')) {
      const char* q = p + 1;
      bool negativeExponent = false;
      if (q < end && (*q == '+' || *q == '-')) negativeExponent = *q++ == '-';
      while (IsDigit(q, end))
        exponent = std::min<std::int64_t>(exponent * 10 + (*q++ - '0'), digits::kExponentCap);
      if (negativeExponent) exponent = -exponent;
    }
    value = digits::DecimalValue(run, exponent, fractionDigits);
  }
  return negative ? -value : value;
}

namespace {

// The power of two of a normal positive value, 2^E <= s < 2^(E+1), read from
// the exponent field of the 80-bit format.
int BinaryExponent(Extended s) {
  std::uint16_t signAndExponent;
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&s) + 8, sizeof signAndExponent);
  return (signAndExponent & 0x7fff) - 16383;
}

constexpr std::uint64_t kPow10[19] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL};

// The same for s of 10 or more, without going through memory for the common
// magnitudes: below 2^62 the nearest whole number has the same power of two as
// s, unless rounding carried it up onto the next power.
inline int BinaryExponentFrom10(Extended s) {
  if (__builtin_expect(s < 0x1p62L, 1)) {
    const auto whole = static_cast<std::uint64_t>(__builtin_llrintl(s));
    const int e = 63 - __builtin_clzll(whole);
    return static_cast<Extended>(whole) > s && (whole & (whole - 1)) == 0 ? e - 1 : e;
  }
  return BinaryExponent(s);
}

constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// v / 10^n with a constant divisor in each case, which the compiler turns into
// a multiplication.
inline __attribute__((always_inline)) std::uint64_t DivideByPowerOfTen(std::uint64_t v, int n) {
  // clang-format off
  switch (n) {
#define VANTREL_CASE(i) \
  case i:               \
    return v / kPow10[i];
    VANTREL_CASE(0) VANTREL_CASE(1) VANTREL_CASE(2) VANTREL_CASE(3) VANTREL_CASE(4) VANTREL_CASE(5)
    VANTREL_CASE(6) VANTREL_CASE(7) VANTREL_CASE(8) VANTREL_CASE(9) VANTREL_CASE(10) VANTREL_CASE(11)
    VANTREL_CASE(12) VANTREL_CASE(13) VANTREL_CASE(14) VANTREL_CASE(15) VANTREL_CASE(16) VANTREL_CASE(17)
#undef VANTREL_CASE
  }
  // clang-format on
  return v / kPow10[18];
}

}  // namespace

namespace {

// The sign, the `count` digits of `kept` (leading zeros included), `zerosAfter`
// zeros, with the point before the last two; the digits are written from the
// back two at a time.
std::size_t WriteFixed(char* text, bool negative, std::uint64_t kept, int count, int zerosAfter) {
  const int all = count + zerosAfter;
  const std::size_t used = static_cast<std::size_t>(negative) + static_cast<std::size_t>(all) + 1;
  if (negative) text[0] = '-';
  char* at = text + used;  // one past the end
  // The digits of kept followed by the zeros, as one sequence of `all` digits.
  char digits[48];
  char* d = digits + all;
  for (int i = 0; i < zerosAfter; ++i) *--d = '0';
  std::uint64_t rest = kept;
  int left = count;
  for (; left >= 2; left -= 2, rest /= 100) {
    d -= 2;
    std::memcpy(d, kTwoDigits + 2 * (rest % 100), 2);
  }
  if (left == 1) *--d = static_cast<char>('0' + rest);
  at -= 2;
  at[0] = digits[all - 2];
  at[1] = digits[all - 1];
  *--at = '.';
  for (int i = all - 3; i >= 0; --i) *--at = digits[i];
  return used;
}

// A whole number of hundredths below 10^11, as sign, integer digits (at least
// one), point and two decimals, written in place from the back.
inline std::size_t WriteHundredths(char* text, bool negative, std::uint64_t hundredths) {
  std::uint64_t whole = hundredths / 100;
  // The digits of the whole part: 1233 / 4096 is log10(2) from below.
  const int bits = 64 - __builtin_clzll(whole | 1);
  int digits = (bits * 1233) >> 12;
  digits += whole >= kPow10[digits] ? 1 : 0;
  if (digits == 0) digits = 1;
  const std::size_t used = static_cast<std::size_t>(negative) + static_cast<std::size_t>(digits) + 3;
  if (negative) text[0] = '-';
  char* at = text + used - 2;
  std::memcpy(at, kTwoDigits + 2 * (hundredths % 100), 2);
  *--at = '.';
  for (; digits >= 2; digits -= 2, whole /= 100) {
    at -= 2;
    std::memcpy(at, kTwoDigits + 2 * (whole % 100), 2);
  }
  if (digits == 1) *--at = static_cast<char>('0' + whole);
  return used;
}

}  // namespace

std::size_t FormatResultTo(Extended value, char* text) {
  if (__builtin_expect(!std::isfinite(value), 0)) {
    const char* name = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
    std::strcpy(text, name);
    return std::strlen(name);
  }

  const bool negative = value < 0;
  Extended s = negative ? -value : value;

  // Below 10^9 (every angle and every length in practice) the two roundings
  // below come to s x 100 rounded, halves away from zero, unless s x 100 lies
  // close to a half. There the digit string holds at least seven digits past
  // the ones kept, so its digits from the third decimal on differ from those of
  // s x 100 by less than 10^-7 of the last kept digit, and s x 100 formed in
  // one Extended step is within 10^-8 of the exact product: both fall on the
  // same side of every half that lies more than 10^-6 away.
  if (s < 1e9L) {
    const Extended hundredfold = s * 100;
    const long long nearest = __builtin_llrintl(hundredfold);
    if (__builtin_fabsl(hundredfold - static_cast<Extended>(nearest)) < 0.499999L) {
      return WriteHundredths(text, negative, static_cast<std::uint64_t>(nearest));
    }
  }

  int k = 0;
  if (s >= 10) {
    // 19728 / 65536 is log10(2) to five places (0.30103), so t is the decimal
    // exponent of 2^E, never more than that of s: the scaling cannot overshoot.
    const int t = (BinaryExponentFrom10(s) * 19728) / 65536;
    if (t > 0) {
      // Below 10^32 the scaling is one division by a units entry.
      s = t < powers::kUnitCount ? Div(s, powers::kUnits[t]) : ScaleByPowerOfTen(s, -t);
      k = t;
      // The estimate falls short of log10(s) by less than 1 + 4.7e-6 E, so s
      // now lies below 24 (E < 16384): the next estimate is 1 from 16 on and 0
      // below, and after one more division by 10 s is below 2.4, where it is 0.
      // These are the steps of the loop "while the estimate is not 0, scale".
      if (s >= 16) {
        s = Div(s, powers::kUnits[1]);
        ++k;
      }
    }
  }

  // The digit string: the eighteen digits of s x 10^17 rounded to a whole
  // number, ties to even, or nineteen when that reaches 10^18 (a "1" in front).
  // Read as a number, the string is that whole number itself.
  const auto whole = static_cast<std::uint64_t>(__builtin_llrintl(Mul(s, 1e17L)));
  const int length = whole >= kPow10[18] ? 19 : 18;

  // The first `keep` digits of the string, rounded on the digit after them,
  // halves away from zero: the second rounding. When the string is shorter,
  // zeros fill in and nothing is rounded. The result may have one digit more
  // than `keep` when the carry ran out of the front.
  auto firstDigits = [whole, length](int keep, int& zerosAfter) -> std::uint64_t {
    zerosAfter = 0;
    if (keep >= length) {
      zerosAfter = keep - length;
      return whole;
    }
    const std::uint64_t withNext = DivideByPowerOfTen(whole, length - keep - 1);
    return withNext / 10 + (withNext % 10 >= 5 ? 1 : 0);
  };

  // Below 2^120 the first estimate is at most 35 and the scaled value stays
  // under 16, so k > 35 holds exactly from 2^120 (about 1.33 x 10^36) on: those
  // magnitudes would need 37 or more integer digits and take the scientific form.
  if (k > 35) {
    int none;
    std::uint64_t two = firstDigits(2, none);
    int exponent = length == 19 ? k + 1 : k;
    if (two >= 100) {  // "99" became "100": one digit more in front
      two /= 10;
      ++exponent;
    }
    text[0] = negative ? '-' : ' ';
    text[1] = static_cast<char>('0' + two / 10);
    text[2] = '.';
    text[3] = static_cast<char>('0' + two % 10);
    text[4] = 'E';
    text[5] = '+';
    for (int i = 9; i >= 6; --i, exponent /= 10) text[i] = static_cast<char>('0' + exponent % 10);
    return 10;
  }

  // Integer digits and two decimals.
  const int integerDigits = (length == 19 ? k + 2 : k + 1);
  int zerosAfter;  // digits the string is short of; only from 10^16 on
  const std::uint64_t kept = firstDigits(integerDigits + 2, zerosAfter);
  // `kept` has integerDigits + 2 digits (leading zeros below 1), one more when
  // the rounding carried out of the front; with zeros after, it is the whole string.
  int count = zerosAfter > 0 ? length : integerDigits + 2;
  if (zerosAfter == 0 && count < 19 && kept >= kPow10[count]) ++count;
  return WriteFixed(text, negative, kept, count, zerosAfter);
}

std::string FormatResult(Extended value) {
  char text[kMaxResultText];
  return std::string(text, FormatResultTo(value, text));
}
