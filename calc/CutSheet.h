// The figures of a cut sheet beside the eight results: the saw settings for a
// mitred joint, and lengths written in feet, inches and fractions of an inch.
#pragma once

#include <string>

#include "calc/Extended.h"
#include "calc/Joint.h"

// For a mitred joint, both boards cut on the plane that halves the angle
// between their surfaces. Degrees.
struct SawSettings {
  Extended Miter1 = 0;  // 90 - C1: the miter gauge from a square cut, leg 1; negative turns the other way
  Extended Miter2 = 0;  // 90 - C2: the same for leg 2
  Extended Bevel = 0;   // 90 - TrueAngle / 2: the blade tilt from vertical, both legs
};

// From the degree values of the results (those that are shown as C1, C2 and
// TrueAngle), one checked step each. Throws FloatFault only for values that
// ComputeJoint never gives.
SawSettings ComputeSawSettings(const JointResults& results);

enum class LengthFormat {
  Decimal,  // FormatResult: "152.97"
  Inch16,   // feet, inches and sixteenths: "12' 6-3/16""
  Inch32,   // to the nearest 1/32 inch
};

// The text of a length in the chosen format. The inch formats round to the
// nearest 1/16 (1/32) inch, halves away from zero, reduce the fraction and
// write feet only from a foot on: 12' 6-3/16", 6-1/2", 3/16", 5' 0-1/4", 0",
// 12' 9". From 10^15 inches on they give the decimal text.
std::string FormatLength(Extended length, LengthFormat format);
