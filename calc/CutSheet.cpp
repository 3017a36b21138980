#include "calc/CutSheet.h"

#include <cmath>
#include <cstdint>

#include "calc/NumberText.h"

SawSettings ComputeSawSettings(const JointResults& results) {
  SawSettings saw;
  saw.Miter1 = ext::Sub(90, results.C1);
  saw.Miter2 = ext::Sub(90, results.C2);
  saw.Bevel = ext::Sub(90, ext::Div(results.TrueAngle, 2));
  return saw;
}

namespace {

void AppendNumber(std::string& text, std::uint64_t n) {
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (count > 0) text += digits[--count];
}

}  // namespace

std::string FormatLength(Extended length, LengthFormat format) {
  if (format == LengthFormat::Decimal) return FormatResult(length);
  const Extended magnitude = std::fabs(length);
  // Past 10^15 inches a fraction of an inch says nothing; there the count of
  // parts would also leave the exact range of whole numbers.
  if (!(magnitude < 1e15L)) return FormatResult(length);
  const std::uint64_t parts = format == LengthFormat::Inch16 ? 16 : 32;
  // Times a power of two is exact; roundl takes halves away from zero.
  const auto count = static_cast<std::uint64_t>(std::roundl(ext::Mul(magnitude, parts)));
  const std::uint64_t feet = count / (12 * parts);
  const std::uint64_t inches = count % (12 * parts) / parts;
  std::uint64_t numerator = count % parts, denominator = parts;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  std::string text;
  if (length < 0 && count != 0) text += '-';
  if (feet > 0) {
    AppendNumber(text, feet);
    text += "' ";
  }
  if (numerator == 0) {
    AppendNumber(text, inches);
  } else {
    if (feet > 0 || inches > 0) {
      AppendNumber(text, inches);
      text += '-';
    }
    AppendNumber(text, numerator);
    text += '/';
    AppendNumber(text, denominator);
  }
  text += '"';
  return text;
}
