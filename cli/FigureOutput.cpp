#include "cli/FigureOutput.h"

std::span<const FigureRow> OutputFigures(const OutputOptions& options) {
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

void AppendFigureRow(const JointFigures& sheet, const OutputOptions& options, std::string& out) {
  // Into a buffer on the stack first, then one append.
  char figures[kFigureCount * (kMaxFigureText + 1)];
  char* end = figures;
  for (const FigureRow& row : OutputFigures(options)) {
    if (end != figures) *end++ = '\t';
    end += FormatFigureTo(FigureValue(sheet, row.figure), row, options.lengths, end);
  }
  *end++ = '\n';
  out.append(figures, static_cast<std::size_t>(end - figures));
}

void AppendFigureLines(const JointFigures& sheet, const OutputOptions& options, std::string& out) {
  char text[kMaxFigureText];
  for (const FigureRow& row : OutputFigures(options)) {
    out += row.name;
    out += '\t';
    out.append(text, FormatFigureTo(FigureValue(sheet, row.figure), row, options.lengths, text));
    out += '\n';
  }
}
