// The whole road from four field texts to eight result texts, as the command
// line takes it: read all four, each field's own check, the acceptance rule,
// the computation, the formatting.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/Joint.h"

// Either the eight texts (computed) or the message to show (a refusal or a
// fault, with its full stop); never a part of the texts.
struct CalculationOutcome {
  bool computed = false;
  JointResults results;              // the numbers behind `texts`, when computed
  std::array<std::string, 8> texts;  // B1 C1 d1 B2 C2 d2 c TrueAngle
  std::string message;
};

CalculationOutcome CalculateFromTexts(const std::array<std::string_view, 4>& texts);

// The same road up to the numbers: fills `results` and gives nullptr, or gives
// the message to show and leaves `results` as it was. A message that quotes a
// field text lives until the next call on the same thread.
const char* ResultsFromTexts(const std::array<std::string_view, 4>& texts, JointResults& results);
