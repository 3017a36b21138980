// The unit of a joint's lengths, where it is known: a template at full size
// needs it. Feet-and-inch texts are worked in inches.
#pragma once

#include <optional>
#include <string_view>

enum class LengthUnit { None, Millimetre, Centimetre, Metre, Inch };

// "mm", "cm", "m", "in"; "" for None.
constexpr std::string_view LengthUnitName(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Millimetre:
      return "mm";
    case LengthUnit::Centimetre:
      return "cm";
    case LengthUnit::Metre:
      return "m";
    case LengthUnit::Inch:
      return "in";
    case LengthUnit::None:
      break;
  }
  return "";
}

// The unit a name gives, or nothing for a name that is none of the four.
constexpr std::optional<LengthUnit> LengthUnitFromName(std::string_view name) {
  for (LengthUnit u : {LengthUnit::Millimetre, LengthUnit::Centimetre, LengthUnit::Metre, LengthUnit::Inch})
    if (name == LengthUnitName(u)) return u;
  return std::nullopt;
}

// Millimetres in one unit; 0 for None.
constexpr double MillimetresPerUnit(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Millimetre:
      return 1;
    case LengthUnit::Centimetre:
      return 10;
    case LengthUnit::Metre:
      return 1000;
    case LengthUnit::Inch:
      return 25.4;
    case LengthUnit::None:
      break;
  }
  return 0;
}
