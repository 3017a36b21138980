// One joint as a value: the four texts as typed, their values, the eight
// results and the saw settings, or the message that stopped the road. Made
// from four texts by one road, FillSheet (SheetFromTexts for a new sheet),
// which the window, the cut sheet and the command line all take.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "calc/BoardDrawing.h"
#include "calc/CutSheet.h"
#include "calc/Extended.h"
#include "calc/FieldReading.h"
#include "calc/FieldRules.h"
#include "calc/Figures.h"
#include "calc/Joint.h"
#include "calc/JointCuts.h"
#include "calc/Slope.h"

// What the road gives besides the texts.
struct JointFigures {
  JointInputs inputs;    // the values of the texts, as far as they were read
  JointResults results;  // when computed
  SawSettings saw;       // when computed

  bool computed = false;
  // Why it did not compute: a field's own check (a text that does not read,
  // quoted, or its bounds), the four together or a fault, with its full stop,
  // in the language of the installed translator; empty when computed.
  std::string message;
  // Set when a fault stopped it.
  std::optional<FloatFault::Kind> fault;
  // For each input, the slope its text was, as read (a depth field's only);
  // its depth stands in `inputs` once the road has come to it.
  std::array<Slope, kInputCount> slopes{};

  // The joint's kind and thicknesses as the road was given them (0: none
  // given; one given stands for both in `cuts`), and each leg's cut for them
  // when computed. The road without a choice: a mitre, no thickness, and the
  // cuts are today's saw settings.
  JointKind kind = JointKind::Miter;
  std::array<Extended, 2> thicknesses{};
  JointCuts cuts;
  // The marking lengths of each leg's cut (FillMarks); none known until then.
  MarkFigures marks;
  // Set when a fault stopped FillMarks (the joint's figures stand).
  std::optional<FloatFault::Kind> marksFault;
  // The number of sides the angle text gave (0: it gave an angle); A stands
  // in `inputs`.
  long long sides = 0;
};

// The joint's kind and its thickness texts, besides the four texts.
struct JointChoice {
  JointKind kind = JointKind::Miter;
  std::string_view t1;  // as typed; blank: none given
  std::string_view t2;
  // The window language's word for sides ("sider", "Seiten"), read in the
  // angle field besides "sides"; empty for English only.
  std::string_view sidesWord;
};

// The word each kind is written as on the command line and in job files.
const char* JointKindName(JointKind kind);
// "miter", "butt1" or "butt2" to its kind; false for any other text.
bool JointKindFromName(std::string_view name, JointKind& kind);
// "Mitred", "Leg 1 butts", "Leg 2 butts", in English (context "Figures").
const char* JointKindCaption(JointKind kind);

namespace sheet_detail {
// Which member of each record holds which figure, in the order of the figure table.
inline constexpr Extended JointInputs::*kInputMembers[] = {&JointInputs::A, &JointInputs::b, &JointInputs::a1,
                                                           &JointInputs::a2};
inline constexpr Extended JointResults::*kResultMembers[] = {
    &JointResults::B1, &JointResults::C1, &JointResults::d1, &JointResults::B2,
    &JointResults::C2, &JointResults::d2, &JointResults::c,  &JointResults::TrueAngle};
inline constexpr Extended SawSettings::*kSawMembers[] = {&SawSettings::Miter1, &SawSettings::Miter2,
                                                         &SawSettings::Bevel};
static_assert(std::size(kInputMembers) == kInputCount && FirstOf(FigureGroup::Input) == 0);
static_assert(std::size(kResultMembers) == kResultCount && FirstOf(FigureGroup::Result) == kInputCount);
static_assert(std::size(kSawMembers) == kSawCount && FirstOf(FigureGroup::Saw) == kInputCount + kResultCount);
}  // namespace sheet_detail

// Where a figure's value stands in the sheet. The joint's kind is a word, not
// a value: its figure gives 0 here, and FigureText gives its name.
inline const Extended& FigureValue(const JointFigures& sheet, Figure figure) {
  using namespace sheet_detail;
  const std::size_t place = PlaceOf(figure);
  if (place < kInputCount) return sheet.inputs.*kInputMembers[place];
  if (place < kInputCount + kResultCount) return sheet.results.*kResultMembers[place - kInputCount];
  if (place < kFigureCount) return sheet.saw.*kSawMembers[place - kInputCount - kResultCount];
  switch (figure) {
    case Figure::t1:
      return sheet.thicknesses[0];
    case Figure::t2:
      return sheet.thicknesses[1];
    case Figure::LegMiter1:
      return sheet.cuts.leg1.Miter;
    case Figure::LegBevel1:
      return sheet.cuts.leg1.Bevel;
    case Figure::LegMiter2:
      return sheet.cuts.leg2.Miter;
    case Figure::LegBevel2:
      return sheet.cuts.leg2.Bevel;
    case Figure::Rip1:
      return sheet.cuts.leg1.Rip;
    case Figure::Rip2:
      return sheet.cuts.leg2.Rip;
    default:
      break;
  }
  if (RowOf(figure).group == FigureGroup::Mark) return sheet.marks.values[place - FirstOf(FigureGroup::Mark)];
  static constexpr Extended kNoValue = 0;
  return kNoValue;
}

// The leg whose cut a Cut or Rip figure gives, 0 for other figures.
constexpr int LegOfCutFigure(Figure figure) {
  switch (figure) {
    case Figure::LegMiter1:
    case Figure::LegBevel1:
    case Figure::Rip1:
      return 1;
    case Figure::LegMiter2:
    case Figure::LegBevel2:
    case Figure::Rip2:
      return 2;
    default:
      return 0;
  }
}

namespace sheet_detail {
// The marking figures stand in the figure table as in MarkFigures.
constexpr bool MarksInPlace() {
  if (kMarkCount != kMarkFigureCount) return false;
  for (std::size_t i = 0; i < kMarkCount; ++i) {
    if (std::string_view(FiguresIn(FigureGroup::Mark)[i].name) != kMarkFigures[i].name) return false;
    if (std::string_view(FiguresIn(FigureGroup::Mark)[i].caption) != kMarkFigures[i].caption) return false;
  }
  return true;
}
static_assert(MarksInPlace(), "the figure table's marks are MarkFigures' in its order");
}  // namespace sheet_detail

// The leg whose marking length a Mark figure gives, 0 for other figures.
constexpr int LegOfMarkFigure(Figure figure) {
  if (RowOf(figure).group != FigureGroup::Mark) return 0;
  return PlaceOf(figure) - FirstOf(FigureGroup::Mark) < kMarkCount / 2 ? 1 : 2;
}

// The marking lengths of a computed sheet from its cuts: two drawings of the
// boards, so the road leaves them to the callers that show or write them.
// A fault leaves them unknown and sets `marksFault`. Nothing for a sheet that
// did not compute.
void FillMarks(JointFigures& sheet);

// Why a marking length is not known: "no thickness" (a back face's mark
// without one), "not flat" (a cut that no saw makes flat) or "error: " and the
// fault; empty when it is known. Fixed English words, as --cuts and the CSV
// write them.
std::string UnknownMarkText(const JointFigures& sheet, Figure figure);
inline bool MarkKnown(const JointFigures& sheet, Figure figure) {
  return sheet.marks.known[PlaceOf(figure) - FirstOf(FigureGroup::Mark)];
}

template <class Text>
struct BasicJointSheet : JointFigures {
  std::array<Text, kInputCount> texts;  // A b a1 a2 as typed
  std::array<Text, 2> thicknessTexts;   // t1 t2 as typed
};

// The sheet to hold, show, copy and print.
using JointSheet = BasicJointSheet<std::string>;
// The same with the texts left where the caller holds them: for the batch,
// which fills one sheet line after line and is done with each line's figures
// before it reads the next.
using JointSheetView = BasicJointSheet<std::string_view>;

namespace sheet_detail {
// The road itself: all four read, each field's own check in order, the
// acceptance rule, the results, the saw settings. Sets all of `figures`.
// `marks`: how the texts are read (TextReading; the window passes its own).
void FiguresFromTexts(const std::array<std::string_view, kInputCount>& texts, JointFigures& figures,
                      const TextReading& marks = {});
// The same for a joint's kind and thicknesses: after the four fields' own
// checks the thicknesses' (t1, then t2), and the cuts after the saw settings.
void FiguresFromTexts(const std::array<std::string_view, kInputCount>& texts, const JointChoice& choice,
                      JointFigures& figures, const TextReading& marks = {});
}  // namespace sheet_detail

// The road from four texts, into a sheet that may hold an earlier joint:
// all of it is set anew. Nothing is thrown: a refusal or a fault ends in the
// sheet's message, and nothing after it is set. Texts from a person through
// the window are read with the window's marks (an ambiguous number is refused);
// the default reads them as the command line does.
template <class Text>
void FillSheet(BasicJointSheet<Text>& sheet, const std::array<std::string_view, kInputCount>& texts,
               const TextReading& marks = {}) {
  for (std::size_t i = 0; i < kInputCount; ++i) sheet.texts[i] = texts[i];
  sheet.thicknessTexts = {};
  sheet_detail::FiguresFromTexts(texts, sheet, marks);
}

// The road for a joint of a kind and thicknesses.
template <class Text>
void FillSheet(BasicJointSheet<Text>& sheet, const std::array<std::string_view, kInputCount>& texts,
               const JointChoice& choice, const TextReading& marks = {}) {
  for (std::size_t i = 0; i < kInputCount; ++i) sheet.texts[i] = texts[i];
  sheet.thicknessTexts[0] = choice.t1;
  sheet.thicknessTexts[1] = choice.t2;
  sheet_detail::FiguresFromTexts(texts, choice, sheet, marks);
}

// The same into a new sheet.
template <class Sheet = JointSheet>
Sheet SheetFromTexts(const std::array<std::string_view, kInputCount>& texts, const TextReading& marks = {}) {
  Sheet sheet;
  FillSheet(sheet, texts, marks);
  return sheet;
}

template <class Sheet = JointSheet>
Sheet SheetFromTexts(const std::array<std::string_view, kInputCount>& texts, const JointChoice& choice,
                     const TextReading& marks = {}) {
  Sheet sheet;
  FillSheet(sheet, texts, choice, marks);
  return sheet;
}

// True when the joint's cuts differ from today's saw settings: a butt, or
// thicknesses that differ. The --saw figures are then not the joint's.
bool NeedsLegCuts(const JointFigures& sheet);
// True when every leg's cut can be set on a saw (no bevel of 90 or more).
inline bool CutsFlat(const JointFigures& sheet) { return sheet.cuts.leg1.Flat && sheet.cuts.leg2.Flat; }
// "Cannot be cut flat: a bevel of 90 degrees or more.", in the language of
// the installed translator: shown in place of a leg's figures when its cut is not flat.
std::string NotFlatMessage();

// A figure's text for a length choice (FormatFigure), and B1 and B2 in the
// slope choice.
std::string FigureText(const JointFigures& sheet, Figure figure, LengthFormat lengths,
                       SlopeFormat slopes = SlopeFormat::Degrees);

// The depth of the slope figure B1 or B2 (a1 or a2); other figures have none.
inline const Extended* DepthOfSlopeFigure(const JointFigures& sheet, Figure figure) {
  return figure == Figure::B1 ? &sheet.inputs.a1 : figure == Figure::B2 ? &sheet.inputs.a2 : nullptr;
}

// The depth fields take a slope in place of a depth.
constexpr bool TakesSlope(InputField field) {
  return field == InputField::Depth1 || field == InputField::Depth2;
}

// The check a field makes of its text alone, as leaving the field runs it: the
// text read whole (in a depth field a number or a slope), then its range.
// Empty when the text passes. `marks` as for FillSheet.
// The angle field takes a number of sides too, "sides" or `sidesWord`; a
// thickness field (Thickness1, Thickness2) a length above 0 or nothing.
std::string FieldCheckMessage(InputField field, std::string_view text, const TextReading& marks = {},
                              std::string_view sidesWord = {});

// Shown when the height is more than 1000 times the depth a slope gives
// (in English: the windows translate it in the context "Slope"); %1 is the
// field's caption.
inline constexpr const char* kSteepSlopeMessage = VANTREL_TR_NOOP(
    "Slope", "The slope in %1 is too steep for the height: the height may be at most 1000 times its depth.");

// The eight result texts in table order, as the window's result boxes show them.
std::array<std::string, kResultCount> FormatResults(const JointResults& results);
