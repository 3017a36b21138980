/*
 * Takes four field texts through reading, checks and computation, and stops at the first message.
 * ResultsFromTexts hands messages back as pointers, with nullptr for success; CalculateFromTexts
 * copies them into its outcome or formats the numbers.
 */
#include "calc/TextsToResults.h"

#include "calc/FieldReading.h"
#include "calc/FieldRules.h"
#include "calc/NumberText.h"

namespace {

const char* FaultMessage(FloatFault::Kind kind) {
  // Static, so the returned pointer stays valid; the kind is the index, so the order must match
  // the enum's values.
  static const std::string messages[3] = {
      WithFullStop(FloatFault::MessageOf(FloatFault::Kind::InvalidOperation)),
      WithFullStop(FloatFault::MessageOf(FloatFault::Kind::DivisionByZero)),
      WithFullStop(FloatFault::MessageOf(FloatFault::Kind::Overflow))};
  return messages[static_cast<int>(kind)].c_str();
}

}  // namespace

const char* ResultsFromTexts(const std::array<std::string_view, 4>& texts, JointResults& results) {
  try {
    // Each field's own check in field order: a text that does not read, then
    // the field's bounds.
    JointInputs inputs;
    // Same order as kInputFields and the texts, since one index serves all three.
    Extended* const values[4] = {&inputs.A, &inputs.b, &inputs.a1, &inputs.a2};
    for (std::size_t i = 0; i < 4; ++i) {
      const FieldReading reading = ReadField(kInputFields[i], texts[i]);
      if (!reading.read) {
        thread_local std::string message;
        message = CannotReadMessage(kInputFields[i], texts[i]);
        return message.c_str();
      }
      if (FieldRefused(kInputFields[i], reading.value)) return FieldMessage(kInputFields[i]);
      *values[i] = reading.value;
    }
    if (!InputsAcceptable(inputs)) return kRefusalMessage;
    // Assigned only once ComputeJoint has returned, so a fault leaves the caller's results
    // untouched.
    results = ComputeJoint(inputs);
  } catch (const FloatFault& fault) {
    return FaultMessage(fault.kind());
  }
  return nullptr;
}

CalculationOutcome CalculateFromTexts(const std::array<std::string_view, 4>& texts) {
  CalculationOutcome outcome;
  if (const char* message = ResultsFromTexts(texts, outcome.results)) {
    outcome.message = message;
    return outcome;
  }
  outcome.texts = FormatResults(outcome.results);
  outcome.computed = true;
  return outcome;
}
