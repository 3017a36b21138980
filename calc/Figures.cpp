/*
 * Writes a figure's value as text, into a string or a caller's buffer.
 */
#include "calc/Figures.h"

#include <algorithm>

std::string FormatFigure(Extended value, const FigureRow& row, LengthFormat lengths) {
  if (row.kind == FigureKind::Length) return FormatLength(value, lengths);
  std::string text = FormatResult(value);
  // The characters shift left in place, so "-0.00" shrinks from 5 to 4.
  if (IsSetting(row.group)) text.resize(figures_detail::WithoutSignOfZero(text.data(), text.size()));
  return text;
}

std::size_t FormatLengthFigureTo(Extended value, LengthFormat lengths, char* text) {
  const std::string length = FormatLength(value, lengths);
  // A longer text is cut, not written past the buffer.
  return length.copy(text, std::min(length.size(), kMaxFigureText));
}
