// Joint geometry: four inputs, the acceptance rule and the eight results.
#pragma once

#include "calc/Extended.h"

struct JointInputs {
  Extended A = 0;   // horizontal angle between the lower edges, degrees
  Extended b = 0;   // height of the joint
  Extended a1 = 0;  // horizontal depth of leg 1
  Extended a2 = 0;  // horizontal depth of leg 2
};

struct JointResults {
  Extended B1 = 0, C1 = 0, d1 = 0;  // leg 1: slope angle, cut angle, material width
  Extended B2 = 0, C2 = 0, d2 = 0;  // leg 2
  Extended c = 0;                   // connection length
  Extended TrueAngle = 0;           // angle between the two board surfaces, degrees
};

// Ten-digit stored constants: the results depend on these exact values.
inline constexpr Extended RadiansPerDegree = 0.01745329252L;
inline constexpr Extended HalfPi = 1.570796327L;
inline constexpr Extended FlatAngle = 3.141592654L;

// Inline, so that the sine and cosine of one angle are formed together.
inline Extended DegreesToRadians(Extended d) { return ext::Mul(d, RadiansPerDegree); }
// A division, not a multiplication by a reciprocal: the last places depend on it.
inline Extended RadiansToDegrees(Extended r) { return ext::Div(r, RadiansPerDegree); }
inline Extended Tangent(Extended x) { return ext::Div(ext::Sin(x), ext::Cos(x)); }

inline Extended ArcSine(Extended x) {
  Extended t = ext::Add(ext::Mul(-x, x), 1);
  t = ext::Sqrt(t);    // invalid for |x| > 1
  t = ext::Div(x, t);  // division by zero for |x| = 1
  return ext::ArcTan(t);
}

inline Extended ArcCosine(Extended x) { return ext::Sub(HalfPi, ArcSine(x)); }

// Yes only when A lies in 1..179, b, a1 and a2 are at least 1, and b is at most
// 1000 times either depth. Throws FloatFault (Overflow) only for a depth whose
// thousandfold exceeds the range.
bool InputsAcceptable(const JointInputs& in);

// All eight results, or FloatFault; never a part of them.
JointResults ComputeJoint(const JointInputs& in);
