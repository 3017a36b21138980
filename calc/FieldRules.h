// The rules of the four input fields, shared by the window and the command
// line: each field's own check and its message, and how long its text may be.
#pragma once

#include <array>

#include "calc/Extended.h"
#include "calc/Say.h"

enum class InputField {
  Angle,
  Height,
  Depth1,
  Depth2,
  // The joint's thicknesses: lengths above 0, and not among the four.
  Thickness1,
  Thickness2
};

// In the order the fields are read: angle, height, depth of leg 1, depth of leg 2.
inline constexpr auto kInputFields =
    std::to_array({InputField::Angle, InputField::Height, InputField::Depth1, InputField::Depth2});

// How many characters each field admits: degrees, minutes and seconds
// ("22° 30' 15"") in the angle, and in the lengths every text the program
// writes for a length below a million inches ("-83333' 11-31/32"" and the like).
inline constexpr int kAngleFieldLength = 12;
inline constexpr int kLengthFieldLength = 24;
constexpr int FieldMaxLength(InputField field) {
  return field == InputField::Angle ? kAngleFieldLength : kLengthFieldLength;
}
// All four together.
constexpr int AllFieldsMaxLength() {
  int length = 0;
  for (const InputField field : kInputFields) length += FieldMaxLength(field);
  return length;
}

// True when the field's own check refuses the number (bounds inclusive; a
// thickness must be above 0).
bool FieldRefused(InputField field, Extended value);

// "You must enter a valid angle (1-179 degrees)." and the like, in English: the
// windows translate it in the context "FieldRules".
const char* FieldMessage(InputField field);

// A number of equal sides in the angle field: A = 180 - 360 / N.
inline constexpr int kMinSides = 3;
inline constexpr int kMaxSides = 360;

// Shown when the four values pass their own checks but not together (in
// English, as FieldMessage).
inline constexpr const char* kRefusalMessage =
    VANTREL_TR_NOOP("FieldRules", "You must enter valid data in all four fields.");
