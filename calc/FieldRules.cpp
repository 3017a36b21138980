/*
 * Checks one field's number against its own bounds and gives the English message for its refusal,
 * without comparing fields with each other.
 */
#include "calc/FieldRules.h"

bool FieldRefused(InputField field, Extended value) {
  if (field == InputField::Angle) return value < 1 || value > 179;
  // Must come before the general bound of 1: a thickness of 0.25 passes, a height of 0.25 does
  // not.
  if (field == InputField::Thickness1 || field == InputField::Thickness2) return !(value > 0);
  return value < 1;
}

const char* FieldMessage(InputField field) {
  switch (field) {
    case InputField::Angle:
      return VANTREL_TR_NOOP("FieldRules", "You must enter a valid angle (1-179 degrees).");
    case InputField::Height:
      return VANTREL_TR_NOOP("FieldRules", "You must enter a valid height (>0).");
    case InputField::Depth1:
    case InputField::Depth2:
      return VANTREL_TR_NOOP("FieldRules", "You must enter a valid depth (>0).");
    case InputField::Thickness1:
      return VANTREL_TR_NOOP("FieldRules", "You must enter a valid thickness t1 (above 0).");
    case InputField::Thickness2:
      return VANTREL_TR_NOOP("FieldRules", "You must enter a valid thickness t2 (above 0).");
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}
