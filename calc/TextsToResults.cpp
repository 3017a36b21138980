#include "calc/TextsToResults.h"

#include "calc/FieldRules.h"
#include "calc/NumberText.h"

CalculationOutcome CalculateFromTexts(const std::array<std::string_view, 4>& texts) {
  CalculationOutcome outcome;
  try {
    // All four are read before any check: a reading fault comes first.
    JointInputs inputs;
    Extended* const values[4] = {&inputs.A, &inputs.b, &inputs.a1, &inputs.a2};
    for (std::size_t i = 0; i < 4; ++i) *values[i] = ReadFieldNumber(texts[i]);
    for (std::size_t i = 0; i < 4; ++i) {
      if (FieldRefused(kInputFields[i], *values[i])) {
        outcome.message = FieldMessage(kInputFields[i]);
        return outcome;
      }
    }
    if (!InputsAcceptable(inputs)) {
      outcome.message = kRefusalMessage;
      return outcome;
    }
    outcome.results = ComputeJoint(inputs);
    outcome.texts = FormatResults(outcome.results);
    outcome.computed = true;
  } catch (const FloatFault& fault) {
    outcome.message = WithFullStop(fault.what());
  }
  return outcome;
}
