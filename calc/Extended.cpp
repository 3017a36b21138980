/*
 * Gives faults their messages and settles checked steps whose result is not finite: the operands
 * decide whether a FloatFault is thrown or an infinity is passed on.
 */
#include "calc/Extended.h"

#include <cmath>

#include "calc/Say.h"

FloatFault::FloatFault(Kind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

const char* FloatFault::MessageOf(Kind kind) noexcept {
  switch (kind) {
    case Kind::InvalidOperation:
      return VANTREL_TR_NOOP("FloatFault", "Invalid floating point operation");
    case Kind::DivisionByZero:
      return VANTREL_TR_NOOP("FloatFault", "Floating point division by zero");
    case Kind::Overflow:
      return VANTREL_TR_NOOP("FloatFault", "Floating point overflow");
  }
  return VANTREL_TR_NOOP("FloatFault", "Invalid floating point operation");
}

std::string WithFullStop(const std::string& message) {
  // Compared unsigned, so a last UTF-8 byte above 127 counts as greater than '.' (46); a text
  // ending in '!' (33) stays as it is.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

namespace ext {

void Fault(FloatFault::Kind kind) { throw FloatFault(kind); }

Extended NonFinite(Extended result, Extended x, Extended y) {
  if (std::isnan(result)) Fault(FloatFault::Kind::InvalidOperation);
  if (std::isfinite(x) && std::isfinite(y)) Fault(FloatFault::Kind::Overflow);
  return result;  // infinity in, infinity out: no fault
}

Extended DivisionNonFinite(Extended result, Extended x, Extended y) {
  // Zero divisors come first, as NonFinite would call 1 / 0 an overflow; infinity / 0 passes
  // through as infinity.
  if (y == 0 && x == 0) Fault(FloatFault::Kind::InvalidOperation);
  if (y == 0 && std::isfinite(x)) Fault(FloatFault::Kind::DivisionByZero);
  return NonFinite(result, x, y);
}

}  // namespace ext
