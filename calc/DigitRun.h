// The steps that turn runs of digits into numbers, shared by the two readings
// of field texts so that a decimal or a fraction gets the same value in both.
// For calc/ only.
#pragma once

#include <algorithm>
#include <cstdint>

#include "calc/Extended.h"
#include "calc/PowersOfTen.h"

namespace digits {

inline bool IsDigit(const char* p, const char* end) { return p < end && *p >= '0' && *p <= '9'; }

// A run of digits read with the accumulator m x 10 + digit. While m stays
// below 2^63 every step is exact in Extended, so whole-number arithmetic gives
// the same value; past that the steps are Extended steps. They are not checked
// one by one: an overflow leaves infinity behind, which no later step of the
// run can undo, so the run is checked once, when its value is used.
struct DigitRun {
  std::uint64_t whole = 0;
  Extended large = 0;
  bool isLarge = false;
  std::int64_t count = 0;
  Extended Value() const { return isLarge ? large : static_cast<Extended>(static_cast<std::int64_t>(whole)); }
};

// Reads digits at p into `run`, which may hold digits already; gives how many.
inline __attribute__((always_inline)) std::int64_t ContinueDigits(const char*& p, const char* end,
                                                                  DigitRun& run) {
  const std::int64_t before = run.count;
  constexpr std::uint64_t kLastExact = 922337203685477579ULL;  // x 10 + 9 stays below 2^63
  while (!run.isLarge && IsDigit(p, end)) {
    if (run.whole > kLastExact) {
      run.large = static_cast<Extended>(static_cast<std::int64_t>(run.whole));
      run.isLarge = true;
      break;
    }
    run.whole = run.whole * 10 + static_cast<std::uint64_t>(*p++ - '0');
    ++run.count;
  }
  while (IsDigit(p, end)) {
    run.large = run.large * 10 + (*p++ - '0');
    ++run.count;
  }
  return run.count - before;
}

inline DigitRun ReadDigits(const char*& p, const char* end) {
  DigitRun run;
  ContinueDigits(p, end, run);
  return run;
}

// The run's value; an overflow of the accumulator is a fault.
inline Extended Checked(const DigitRun& run) {
  const Extended value = run.Value();
  if (__builtin_expect(!(value <= LDBL_MAX), 0)) ext::Fault(FloatFault::Kind::Overflow);
  return value;
}

// Beyond a few thousand every exponent scales the same way; exponents saturate
// here so that any number of digits is harmless.
inline constexpr std::int64_t kExponentCap = 1'000'000'000;

// The digits of a decimal (integer and fraction digits run together), scaled
// by 10^(exponent - fractionDigits).
inline Extended DecimalValue(const DigitRun& run, std::int64_t exponent, std::int64_t fractionDigits) {
  const std::int64_t scale = std::clamp<std::int64_t>(exponent - fractionDigits, -5120, 5120);
  // Two decimals and the like: one division by a units entry, as the scaling does.
  return scale < 0 && scale > -powers::kUnitCount ? ext::Div(Checked(run), powers::kUnits[-scale])
                                                  : ScaleByPowerOfTen(Checked(run), static_cast<int>(scale));
}

// The value of the fraction form: (start + W) + N / D, each a checked step, in
// this order; without W, start + N / D.
inline Extended FractionValue(Extended start, const DigitRun* whole, const DigitRun& numerator,
                              const DigitRun& denominator) {
  Extended value = start;
  if (whole) value = ext::Add(value, Checked(*whole));
  const Extended n = Checked(numerator);
  const Extended d = Checked(denominator);
  return ext::Add(value, ext::Div(n, d));
}

}  // namespace digits
