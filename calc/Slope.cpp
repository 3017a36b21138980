/*
 * Turns slope texts into a form with its numbers, slopes into depths, and slopes back into text.
 * ReadSlope settles only the form and that the numbers are finite; SlopeInRange judges the values
 * and has to pass before DepthOfSlope, which divides by them.
 */
#include "calc/Slope.h"

#include <cstring>

#include "calc/DigitRun.h"
#include "calc/Joint.h"
#include "calc/NumberText.h"

namespace {

using digits::ContinueDigits;
using digits::DigitRun;

inline void SkipBlanks(const char*& p, const char* end) {
  while (p < end && *p == ' ') ++p;
}

// A decimal without sign or exponent at p; false when there is none.
bool ReadDecimal(const char*& p, const char* end, Extended& value) {
  // One run collects the digits on both sides of the mark: "7,5" gives the digits 75 with one of
  // them after the mark.
  DigitRun run;
  ContinueDigits(p, end, run);
  std::int64_t fractionDigits = 0;
  if (p < end && (*p == '.' || *p == ',')) {
    ++p;
    fractionDigits = ContinueDigits(p, end, run);
  }
  // Digits on one side are enough, so ".5" and "5." read, but a lone mark does not.
  if (run.count == 0) return false;
  value = digits::DecimalValue(run, 0, fractionDigits);
  return true;
}

bool IsDegreeMark(const char*& p, const char* end) {
  // The degree sign is two bytes in UTF-8; the casts are needed because a plain char may be signed
  // and would then never equal 0xC2.
  if (end - p >= 2 && static_cast<unsigned char>(p[0]) == 0xC2 && static_cast<unsigned char>(p[1]) == 0xB0) {
    p += 2;
    return true;
  }
  if (end - p >= 3 && (p[0] | 0x20) == 'd' && (p[1] | 0x20) == 'e' && (p[2] | 0x20) == 'g') {
    p += 3;
    return true;
  }
  return false;
}

}  // namespace

Slope ReadSlope(std::string_view text) noexcept {
  const char* p = text.data();
  const char* end = p + text.size();
  SkipBlanks(p, end);
  while (end > p && end[-1] == ' ') --end;
  try {
    Slope slope;
    if (!ReadDecimal(p, end, slope.first)) return {};
    SkipBlanks(p, end);
    // A bare number has no unit, so it is no slope.
    if (p == end) return {};
    if (*p == '%') {
      slope.form = SlopeForm::Percent;
      ++p;
    } else if (*p == ':') {
      ++p;
      SkipBlanks(p, end);
      if (!ReadDecimal(p, end, slope.second)) return {};
      slope.form = SlopeForm::RiseRun;
    } else if (IsDegreeMark(p, end)) {
      slope.form = SlopeForm::Degrees;
    }
    // Catches text after a complete form, as in "8:12x", and an unknown unit, as in "35 m", where
    // no branch above moved p.
    if (p != end) return {};
    // Digits beyond the range scale to infinity without a fault.
    if (!(slope.first <= LDBL_MAX && slope.second <= LDBL_MAX)) return {};
    return slope;
  } catch (const FloatFault&) {
    return {};
  }
}

bool SlopeInRange(const Slope& slope) {
  switch (slope.form) {
    case SlopeForm::Degrees:
      return slope.first > 0 && slope.first < 90;
    case SlopeForm::RiseRun:
      return slope.first > 0 && slope.second > 0;
    case SlopeForm::Percent:
      return slope.first > 0;
    case SlopeForm::None:
      break;
  }
  return false;
}

Extended DepthOfSlope(Extended b, const Slope& slope) {
  switch (slope.form) {
    case SlopeForm::Degrees:
      return ext::Div(b, Tangent(DegreesToRadians(slope.first)));
    case SlopeForm::RiseRun:
      // With b = 2 and a slope of 8:12 the depth is 2 x 12 / 8 = 3.
      return ext::Div(ext::Mul(b, slope.second), slope.first);
    case SlopeForm::Percent:
      return ext::Div(ext::Mul(b, 100), slope.first);
    case SlopeForm::None:
      break;
  }
  return 0;
}

std::size_t FormatSlopeTo(Extended b, Extended a, Extended degrees, SlopeFormat format, char* text) {
  if (format == SlopeFormat::Degrees) return FormatResultTo(degrees, text);
  const bool in12 = format == SlopeFormat::In12;
  std::size_t length = FormatResultTo(ext::Div(ext::Mul(in12 ? 12 : 100, b), a), text);
  const char* unit = in12 ? ":12" : "%";
  const std::size_t unitLength = std::strlen(unit);
  // Neither FormatResultTo nor this copy writes a terminating zero, so callers must use the
  // returned length.
  std::memcpy(text + length, unit, unitLength);
  return length + unitLength;
}

std::string FormatSlope(Extended b, Extended a, Extended degrees, SlopeFormat format) {
  char text[kMaxSlopeText];
  return std::string(text, FormatSlopeTo(b, a, degrees, format, text));
}
