/*
 * Writes a computed joint's figures as text, either as one tab-separated row under a matching
 * header or as one name and value per line. Header, row and lines all walk the spans from
 * OutputFigures and then CutFigures, with the two setups last, so names and values stay in the
 * same order. The batch reader fills the sheet, and its marks when cuts are asked for, before it
 * asks for a row.
 */
#include "cli/FigureOutput.h"

#include <algorithm>

#include "calc/SawSetup.h"

// One span serves both cases because the saw rows are taken as the rows right after the results;
// reordering the table would change which figures come out.
std::span<const FigureRow> OutputFigures(const OutputOptions& options) {
  return std::span<const FigureRow>(kFigures).subspan(FirstOf(FigureGroup::Result),
                                                      kResultCount + (options.saw ? kSawCount : 0));
}

std::span<const FigureRow> CutFigures(const OutputOptions& options) {
  if (!options.cuts) return {};
  return std::span<const FigureRow>(kFigureTable)
      .subspan(FirstOf(FigureGroup::Cut), kCutCount + kRipCount + kMarkCount);
}

void AppendHeader(const OutputOptions& options, std::string& out) {
  const char* separator = "";
  for (const auto figures : {OutputFigures(options), CutFigures(options)}) {
    for (const FigureRow& row : figures) {
      out += separator;
      out += row.name;
      separator = "\t";
    }
  }
  if (options.setup) out += "\tSetup1\tSetup2";
  out += '\n';
}

namespace {

std::string SetupOfLeg(const JointFigures& sheet, const OutputOptions& options, int leg) {
  try {
    const Extended width = leg == 1 ? sheet.results.d1 : sheet.results.d2;
    const LegCut& cut = leg == 1 ? sheet.cuts.leg1 : sheet.cuts.leg2;
    return SetupWords(ComputeSawSetup(cut, leg, width, cut.Thickness, options.setupSaw));
  } catch (const FloatFault& fault) {
    // A fault in one leg's setup becomes that leg's text, so the rest of the row still comes out
    // and the other leg is still tried.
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
    // A null pointer means the figure is no slope, so it falls through to the ordinary format even
    // when slopes are asked for as rise or percent.
    if (const Extended* a = DepthOfSlopeFigure(sheet, row.figure))
      return FormatSlopeTo(sheet.inputs.b, *a, FigureValue(sheet, row.figure), options.slopes, text);
  }
  return FormatFigureTo(FigureValue(sheet, row.figure), row, options.lengths, text);
}

constexpr std::size_t kMaxText = std::max(kMaxFigureText, kMaxSlopeText);
static_assert(kNotFlatText.size() <= kMaxText);

// A leg's cut figure in words when the cut cannot be made flat; the rip bevel
// always can. A marking length that is not known in words too.
inline std::size_t CutFigureTo(const JointFigures& sheet, const FigureRow& row, const OutputOptions& options,
                               char* text) {
  if (row.group == FigureGroup::Mark && !MarkKnown(sheet, row.figure)) {
    const std::string words = UnknownMarkText(sheet, row.figure);
    // Cut to kMaxText because callers give each figure just that much room; copy adds no
    // terminating NUL, so the returned length is what counts.
    return words.copy(text, std::min(words.size(), kMaxText));
  }
  const int leg = row.group == FigureGroup::Cut ? LegOfCutFigure(row.figure) : 0;
  if (leg != 0 && !(leg == 1 ? sheet.cuts.leg1 : sheet.cuts.leg2).Flat)
    return kNotFlatText.copy(text, kNotFlatText.size());
  return FigureTo(sheet, row, options, text);
}

}  // namespace

void AppendFigureRow(const JointFigures& sheet, const OutputOptions& options, std::string& out) {
  // Into a buffer on the stack first, then one append.
  char figures[kAllFigureCount * (kMaxText + 1)];
  char* end = figures;
  for (const FigureRow& row : OutputFigures(options)) {
    // Each figure takes its text plus one separator. The first has no tab before it, which leaves
    // room in the buffer for the closing newline.
    if (end != figures) *end++ = '\t';
    end += FigureTo(sheet, row, options, end);
  }
  for (const FigureRow& row : CutFigures(options)) {
    *end++ = '\t';
    end += CutFigureTo(sheet, row, options, end);
  }
  if (options.setup) {
    // The setup texts have no bound here, so they go straight to the string and not through the
    // stack buffer.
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
  for (const FigureRow& row : CutFigures(options)) {
    out += row.name;
    out += '\t';
    out.append(text, CutFigureTo(sheet, row, options, text));
    out += '\n';
  }
  if (options.setup) {
    std::string setups;
    AppendSetups(sheet, options, setups);
    // AppendSetups puts a tab before each setup, so the search starts at 1 to find the second:
    // "\tX\tY" splits into "Setup1\tX" and "Setup2\tY".
    const std::size_t tab = setups.find('\t', 1);
    out += "Setup1" + setups.substr(0, tab) + "\nSetup2" + setups.substr(tab) + "\n";
  }
}
