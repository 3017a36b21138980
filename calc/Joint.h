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
extern const Extended RadiansPerDegree;  // 0.01745329252
extern const Extended HalfPi;            // 1.570796327
extern const Extended FlatAngle;         // 3.141592654

Extended DegreesToRadians(Extended d);
Extended RadiansToDegrees(Extended r);
Extended Tangent(Extended x);
Extended ArcSine(Extended x);
Extended ArcCosine(Extended x);

// Yes only when A lies in 1..179, b, a1 and a2 are at least 1, and b is at most
// 1000 times either depth. Throws FloatFault (Overflow) only for a depth whose
// thousandfold exceeds the range.
bool InputsAcceptable(const JointInputs& in);

// All eight results, or FloatFault; never a part of them.
JointResults ComputeJoint(const JointInputs& in);
