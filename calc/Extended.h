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

Extended Add(Extended x, Extended y);
Extended Sub(Extended x, Extended y);
Extended Mul(Extended x, Extended y);
Extended Div(Extended x, Extended y);
Extended Sqrt(Extended x);
Extended Sin(Extended x);
Extended Cos(Extended x);
Extended ArcTan(Extended x);

}  // namespace ext
