/*
 * Writes the figures of a computed sheet as text, either as one row between tabs or as a line for
 * each name. OutputFigures picks the rows of the figure table, and the header and both writers
 * walk that same list, so names and values keep in step. FigureTo chooses the format of each
 * figure.
 */
#include "cli/FigureOutput.h"

#include <algorithm>

std::span<const FigureRow> OutputFigures(const OutputOptions& options) {
  // Relies on the saw rows standing directly after the results in kFigures.
  return std::span<const FigureRow>(kFigures).subspan(FirstOf(FigureGroup::Result),
                                                      kResultCount + (options.saw ? kSawCount : 0));
}

void AppendHeader(const OutputOptions& options, std::string& out) {
  const char* separator = "";
  for (const FigureRow& row : OutputFigures(options)) {
    out += separator;
    out += row.name;
    separator = "\t";
  }
  out += '\n';
}

namespace {

// A figure's text in the options' formats, written to `text`; gives its length.
inline std::size_t FigureTo(const JointFigures& sheet, const FigureRow& row, const OutputOptions& options,
                            char* text) {
  if (options.slopes != SlopeFormat::Degrees) {
    // A null pointer means that the figure is no slope; it then takes the ordinary format below.
    if (const Extended* a = DepthOfSlopeFigure(sheet, row.figure))
      return FormatSlopeTo(sheet.inputs.b, *a, FigureValue(sheet, row.figure), options.slopes, text);
  }
  return FormatFigureTo(FigureValue(sheet, row.figure), row, options.lengths, text);
}

constexpr std::size_t kMaxText = std::max(kMaxFigureText, kMaxSlopeText);

}  // namespace

void AppendFigureRow(const JointFigures& sheet, const OutputOptions& options, std::string& out) {
  // Into a buffer on the stack first, then one append.
  char figures[kFigureCount * (kMaxText + 1)];
  char* end = figures;
  for (const FigureRow& row : OutputFigures(options)) {
    // The tab goes before every figure but the first.
    if (end != figures) *end++ = '\t';
    end += FigureTo(sheet, row, options, end);
  }
  *end++ = '\n';
  out.append(figures, static_cast<std::size_t>(end - figures));
}

void AppendFigureLines(const JointFigures& sheet, const OutputOptions& options, std::string& out) {
  char text[kMaxText];
  for (const FigureRow& row : OutputFigures(options)) {
    out += row.name;
    out += '\t';
    out.append(text, FigureTo(sheet, row, options, text));
    out += '\n';
  }
}
