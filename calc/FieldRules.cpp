/*
 * Checks one value against its own field's bounds; limits that tie height to depth are left to
 * InputsAcceptable.
 */
#include "calc/FieldRules.h"

bool FieldRefused(InputField field, Extended value) {
  if (field == InputField::Angle) return value < 1 || value > 179;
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
  }
  // Reached only by a value outside the four enumerators.
  return "";
}
