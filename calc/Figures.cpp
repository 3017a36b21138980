#include "calc/Figures.h"

#include <algorithm>

std::string FormatFigure(Extended value, FigureKind kind, LengthFormat lengths) {
  return kind == FigureKind::Length ? FormatLength(value, lengths) : FormatResult(value);
}

std::size_t FormatLengthFigureTo(Extended value, LengthFormat lengths, char* text) {
  const std::string length = FormatLength(value, lengths);
  return length.copy(text, std::min(length.size(), kMaxFigureText));
}
