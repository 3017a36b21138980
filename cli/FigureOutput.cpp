#include "cli/FigureOutput.h"

#include <algorithm>

#include "calc/SawSetup.h"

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
  if (options.setup) out += "\tSetup1\tSetup2";
  out += '\n';
}

LegCut EqualMitreLegCut(const JointResults& results, int leg) {
  LegCut cut;
  cut.Miter = ext::Sub(90, leg == 1 ? results.C1 : results.C2);
  cut.Bevel = ext::Sub(90, ext::Div(results.TrueAngle, 2));
  cut.Rip = ext::Sub(90, leg == 1 ? results.B1 : results.B2);
  return cut;
}

namespace {

std::string SetupOfLeg(const JointFigures& sheet, const OutputOptions& options, int leg) {
  try {
    const Extended width = leg == 1 ? sheet.results.d1 : sheet.results.d2;
    return SetupWords(ComputeSawSetup(EqualMitreLegCut(sheet.results, leg), leg, width, 0, options.setupSaw));
  } catch (const FloatFault& fault) {
    return std::string("error: ") + FloatFault::MessageOf(fault.kind());
  }
}

}  // namespace

void AppendSetups(const JointFigures& sheet, const OutputOptions& options, std::string& out) {
  for (const int leg : {1, 2}) {
    out += '\t';
    out += SetupOfLeg(sheet, options, leg);
  }
}

namespace {

// A figure's text in the options' formats, written to `text`; gives its length.
inline std::size_t FigureTo(const JointFigures& sheet, const FigureRow& row, const OutputOptions& options,
                            char* text) {
  if (options.slopes != SlopeFormat::Degrees) {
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
    if (end != figures) *end++ = '\t';
    end += FigureTo(sheet, row, options, end);
  }
  if (options.setup) {
    out.append(figures, static_cast<std::size_t>(end - figures));
    AppendSetups(sheet, options, out);
    out += '\n';
    return;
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
  if (options.setup) {
    std::string setups;
    AppendSetups(sheet, options, setups);
    const std::size_t tab = setups.find('\t', 1);
    out += "Setup1" + setups.substr(0, tab) + "\nSetup2" + setups.substr(tab) + "\n";
  }
}
