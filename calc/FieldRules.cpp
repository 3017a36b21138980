#include "calc/FieldRules.h"

#include "calc/NumberText.h"

bool FieldRefused(InputField field, Extended value) {
  if (field == InputField::Angle) return value < 1 || value > 179;
  return value < 1;
}

const char* FieldMessage(InputField field) {
  switch (field) {
    case InputField::Angle:
      return "You must enter a valid angle (1-179 degrees).";
    case InputField::Height:
      return "You must enter a valid height (>0).";
    case InputField::Depth1:
    case InputField::Depth2:
      return "You must enter a valid depth (>0).";
  }
  return "";
}

std::array<std::string, 8> FormatResults(const JointResults& r) {
  return {FormatResult(r.B1), FormatResult(r.C1), FormatResult(r.d1), FormatResult(r.B2),
          FormatResult(r.C2), FormatResult(r.d2), FormatResult(r.c),  FormatResult(r.TrueAngle)};
}

FieldOutcome CalculateFromTexts(const std::array<std::string_view, 4>& texts) {
  FieldOutcome out;
  try {
    Extended v[4];
    for (std::size_t i = 0; i < 4; ++i) v[i] = ReadFieldNumber(texts[i]);
    for (std::size_t i = 0; i < 4; ++i) {
      if (FieldRefused(kInputFields[i], v[i])) {
        out.message = FieldMessage(kInputFields[i]);
        return out;
      }
    }
    const JointInputs in{v[0], v[1], v[2], v[3]};
    if (!InputsAcceptable(in)) {
      out.message = kRefusalMessage;
      return out;
    }
    out.texts = FormatResults(ComputeJoint(in));
    out.ok = true;
  } catch (const FloatFault& fault) {
    out.message = WithFullStop(fault.what());
  }
  return out;
}
