#include "calc/Extended.h"

#include <cmath>

FloatFault::FloatFault(Kind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

const char* FloatFault::MessageOf(Kind kind) noexcept {
  switch (kind) {
    case Kind::InvalidOperation: return "Invalid floating point operation";
    case Kind::DivisionByZero: return "Floating point division by zero";
    case Kind::Overflow: return "Floating point overflow";
  }
  return "Invalid floating point operation";
}

std::string WithFullStop(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

namespace ext {
namespace {

[[noreturn]] void Fault(FloatFault::Kind kind) { throw FloatFault(kind); }

// A result that came out NaN was an invalid operation; one that came out
// infinite from finite operands overflowed.
Extended Checked(Extended r, bool finiteOperands) {
  if (std::isnan(r)) Fault(FloatFault::Kind::InvalidOperation);
  if (finiteOperands && std::isinf(r)) Fault(FloatFault::Kind::Overflow);
  return r;
}

bool Finite(Extended x, Extended y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

Extended Add(Extended x, Extended y) { return Checked(x + y, Finite(x, y)); }
Extended Sub(Extended x, Extended y) { return Checked(x - y, Finite(x, y)); }
Extended Mul(Extended x, Extended y) { return Checked(x * y, Finite(x, y)); }

Extended Div(Extended x, Extended y) {
  if (y == 0) {
    if (x == 0 || std::isnan(x)) Fault(FloatFault::Kind::InvalidOperation);
    if (std::isfinite(x)) Fault(FloatFault::Kind::DivisionByZero);
  }
  return Checked(x / y, Finite(x, y));
}

Extended Sqrt(Extended x) {
  if (x < 0 || std::isnan(x)) Fault(FloatFault::Kind::InvalidOperation);
  return sqrtl(x);
}

Extended Sin(Extended x) {
  if (!std::isfinite(x)) Fault(FloatFault::Kind::InvalidOperation);
  return sinl(x);
}

Extended Cos(Extended x) {
  if (!std::isfinite(x)) Fault(FloatFault::Kind::InvalidOperation);
  return cosl(x);
}

Extended ArcTan(Extended x) {
  if (std::isnan(x)) Fault(FloatFault::Kind::InvalidOperation);
  return atanl(x);
}

}  // namespace ext
