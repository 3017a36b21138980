// Extended: the 80-bit number of the joint calculation, and the fault rule.
//
// Every arithmetic step goes through one of the checked operations below. A step
// that meets an invalid operation, a division by zero or an overflow throws
// FloatFault at once, so nothing after it runs and no NaN ever comes into being.
// Underflow and inexact results are no faults.
#pragma once

#include <cfloat>
#include <stdexcept>
#include <string>

using Extended = long double;

static_assert(LDBL_MANT_DIG == 64, "Extended needs the x87 80-bit format with a 64-bit significand");
static_assert(LDBL_MAX_EXP == 16384, "Extended needs the 15-bit exponent of the 80-bit format");

class FloatFault : public std::runtime_error {
 public:
  enum class Kind { InvalidOperation, DivisionByZero, Overflow };

  explicit FloatFault(Kind kind);
  Kind kind() const noexcept { return kind_; }

  static const char* MessageOf(Kind kind) noexcept;

 private:
  Kind kind_;
};

// The message as a box or a terminal shows it: a full stop is appended when the
// last character's code is greater than that of the full stop.
std::string WithFullStop(const std::string& message);

namespace ext {

// The slow path of a checked step: decides which fault a non-finite result is,
// or lets an infinity through that came from an infinite operand.
[[noreturn]] void Fault(FloatFault::Kind kind);
Extended NonFinite(Extended result, Extended x, Extended y);

inline Extended Checked(Extended r, Extended x, Extended y) {
  // One comparison: false for infinities and for NaN alike.
  if (__builtin_expect(__builtin_fabsl(r) <= LDBL_MAX, 1)) return r;
  return NonFinite(r, x, y);
}

inline Extended Add(Extended x, Extended y) { return Checked(x + y, x, y); }
inline Extended Sub(Extended x, Extended y) { return Checked(x - y, x, y); }
inline Extended Mul(Extended x, Extended y) { return Checked(x * y, x, y); }

Extended DivisionNonFinite(Extended result, Extended x, Extended y);

// A finite number over zero is a division by zero, zero over zero invalid;
// both show only in a result that is not finite, so the check comes after.
inline Extended Div(Extended x, Extended y) {
  const Extended r = x / y;
  if (__builtin_expect(__builtin_fabsl(r) <= LDBL_MAX, 1)) return r;
  return DivisionNonFinite(r, x, y);
}

inline Extended Sqrt(Extended x) {
  if (__builtin_expect(!(x >= 0), 0)) {
    if (x < 0 || __builtin_isnan(x)) Fault(FloatFault::Kind::InvalidOperation);
  }
  return __builtin_sqrtl(x);
}

// Sine and cosine are only ever given angles between 0 and 4 radians; an
// infinite one would be an invalid operation.
inline Extended Sin(Extended x) {
  if (__builtin_expect(!__builtin_isfinite(x), 0)) Fault(FloatFault::Kind::InvalidOperation);
  return __builtin_sinl(x);
}

inline Extended Cos(Extended x) {
  if (__builtin_expect(!__builtin_isfinite(x), 0)) Fault(FloatFault::Kind::InvalidOperation);
  return __builtin_cosl(x);
}

inline Extended ArcTan(Extended x) {
  if (__builtin_expect(__builtin_isnan(x), 0)) Fault(FloatFault::Kind::InvalidOperation);
  return __builtin_atanl(x);
}

}  // namespace ext
