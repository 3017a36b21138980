// The figures of a joint, named once: the four inputs, the eight results and
// the three saw settings, in the order every layer shows, copies, prints and
// writes them; then the joint's kind and thicknesses and each leg's own cut.
// Names, counts and places elsewhere come from this table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "calc/CutSheet.h"
#include "calc/Extended.h"
#include "calc/NumberText.h"
#include "calc/Say.h"

// Every figure, in table order; the enumerator is the figure's place.
enum class Figure {
  A,
  b,
  a1,
  a2,
  B1,
  C1,
  d1,
  B2,
  C2,
  d2,
  c,
  TrueAngle,
  Miter1,
  Miter2,
  Bevel,
  // The joint's own inputs and each leg's cut (JointCuts): after today's figures,
  // so that every place above stays where it was.
  Joint,
  t1,
  t2,
  LegMiter1,
  LegBevel1,
  LegMiter2,
  LegBevel2,
  Rip1,
  Rip2,
  // The marking lengths of each board (calc/BoardDrawing.h's MarkFigures, in its order).
  Mark1Lower,
  Mark1Upper,
  Mark1BackLower,
  Mark1BackUpper,
  Setback1,
  Mark2Lower,
  Mark2Upper,
  Mark2BackLower,
  Mark2BackUpper,
  Setback2
};

// What a figure belongs to: what is typed, what is computed, and the saw
// settings for a mitred joint computed from the results; then the joint's
// kind and thicknesses, each leg's Miter and Bevel for that joint, and the
// rip bevels that set each leg's edges level; then the lengths to mark each
// leg's cut with.
enum class FigureGroup { Input, Result, Saw, JointInput, Cut, Rip, Mark };

// What a figure measures: angles in degrees, lengths in the unit of the inputs;
// the joint's kind is a word ("miter", "butt1", "butt2"), not a number.
enum class FigureKind { Angle, Length, Choice };

struct FigureRow {
  Figure figure;
  const char* name;  // as the command line writes it
  FigureGroup group;
  FigureKind kind;
  const char* caption;  // as the cut sheet shows it, in English (context "Figures")
  // The head of a job's column is a word ("TrueAngle"), translated in the
  // context "JobModel", not letters that stay as they are.
  bool wordHead = false;
};

inline constexpr auto kFigureTable = std::to_array<FigureRow>({
    {Figure::A, "A", FigureGroup::Input, FigureKind::Angle, VANTREL_TR_NOOP("Figures", "Angle A (degrees)")},
    {Figure::b, "b", FigureGroup::Input, FigureKind::Length, VANTREL_TR_NOOP("Figures", "Height b")},
    {Figure::a1, "a1", FigureGroup::Input, FigureKind::Length, VANTREL_TR_NOOP("Figures", "Leg 1: Depth a")},
    {Figure::a2, "a2", FigureGroup::Input, FigureKind::Length, VANTREL_TR_NOOP("Figures", "Leg 2: Depth a")},
    {Figure::B1, "B1", FigureGroup::Result, FigureKind::Angle, VANTREL_TR_NOOP("Figures", "Leg 1: Angle B")},
    {Figure::C1, "C1", FigureGroup::Result, FigureKind::Angle, VANTREL_TR_NOOP("Figures", "Leg 1: Angle C")},
    {Figure::d1, "d1", FigureGroup::Result, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 1: Materialwidth d")},
    {Figure::B2, "B2", FigureGroup::Result, FigureKind::Angle, VANTREL_TR_NOOP("Figures", "Leg 2: Angle B")},
    {Figure::C2, "C2", FigureGroup::Result, FigureKind::Angle, VANTREL_TR_NOOP("Figures", "Leg 2: Angle C")},
    {Figure::d2, "d2", FigureGroup::Result, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 2: Materialwidth d")},
    {Figure::c, "c", FigureGroup::Result, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Connectionlength c")},
    {Figure::TrueAngle, "TrueAngle", FigureGroup::Result, FigureKind::Angle,
     VANTREL_TR_NOOP("Figures", "True connectionangle"), true},
    {Figure::Miter1, "Miter1", FigureGroup::Saw, FigureKind::Angle,
     VANTREL_TR_NOOP("Figures", "Leg 1: Miter"), true},
    {Figure::Miter2, "Miter2", FigureGroup::Saw, FigureKind::Angle,
     VANTREL_TR_NOOP("Figures", "Leg 2: Miter"), true},
    {Figure::Bevel, "Bevel", FigureGroup::Saw, FigureKind::Angle,
     VANTREL_TR_NOOP("Figures", "Bevel, both legs"), true},
    {Figure::Joint, "Joint", FigureGroup::JointInput, FigureKind::Choice, VANTREL_TR_NOOP("Figures", "Joint"),
     true},
    {Figure::t1, "t1", FigureGroup::JointInput, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 1: Thickness t")},
    {Figure::t2, "t2", FigureGroup::JointInput, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 2: Thickness t")},
    {Figure::LegMiter1, "Miter1", FigureGroup::Cut, FigureKind::Angle,
     VANTREL_TR_NOOP("Figures", "Leg 1: Miter"), true},
    {Figure::LegBevel1, "Bevel1", FigureGroup::Cut, FigureKind::Angle,
     VANTREL_TR_NOOP("Figures", "Leg 1: Bevel"), true},
    {Figure::LegMiter2, "Miter2", FigureGroup::Cut, FigureKind::Angle,
     VANTREL_TR_NOOP("Figures", "Leg 2: Miter"), true},
    {Figure::LegBevel2, "Bevel2", FigureGroup::Cut, FigureKind::Angle,
     VANTREL_TR_NOOP("Figures", "Leg 2: Bevel"), true},
    {Figure::Rip1, "Rip1", FigureGroup::Rip, FigureKind::Angle,
     VANTREL_TR_NOOP("Figures", "Leg 1: Rip bevel"), true},
    {Figure::Rip2, "Rip2", FigureGroup::Rip, FigureKind::Angle,
     VANTREL_TR_NOOP("Figures", "Leg 2: Rip bevel"), true},
    {Figure::Mark1Lower, "Mark1Lower", FigureGroup::Mark, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 1: Mark, lower edge"), true},
    {Figure::Mark1Upper, "Mark1Upper", FigureGroup::Mark, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 1: Mark, upper edge"), true},
    {Figure::Mark1BackLower, "Mark1BackLower", FigureGroup::Mark, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 1: Mark, back face, lower edge"), true},
    {Figure::Mark1BackUpper, "Mark1BackUpper", FigureGroup::Mark, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 1: Mark, back face, upper edge"), true},
    {Figure::Setback1, "Setback1", FigureGroup::Mark, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 1: Setback"), true},
    {Figure::Mark2Lower, "Mark2Lower", FigureGroup::Mark, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 2: Mark, lower edge"), true},
    {Figure::Mark2Upper, "Mark2Upper", FigureGroup::Mark, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 2: Mark, upper edge"), true},
    {Figure::Mark2BackLower, "Mark2BackLower", FigureGroup::Mark, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 2: Mark, back face, lower edge"), true},
    {Figure::Mark2BackUpper, "Mark2BackUpper", FigureGroup::Mark, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 2: Mark, back face, upper edge"), true},
    {Figure::Setback2, "Setback2", FigureGroup::Mark, FigureKind::Length,
     VANTREL_TR_NOOP("Figures", "Leg 2: Setback"), true},
});

constexpr std::size_t PlaceOf(Figure figure) { return static_cast<std::size_t>(figure); }
constexpr const FigureRow& RowOf(Figure figure) { return kFigureTable[PlaceOf(figure)]; }

// Today's figures: the inputs, the results and the saw settings, which the
// window's sheet, the job list, the printed job and the CSV show as they
// always have. The joint's own figures follow them in kFigureTable.
inline constexpr std::span<const FigureRow> kFigures =
    std::span<const FigureRow>(kFigureTable).first(PlaceOf(Figure::Bevel) + 1);
inline constexpr std::size_t kFigureCount = kFigures.size();
inline constexpr std::size_t kAllFigureCount = kFigureTable.size();

constexpr std::size_t FirstOf(FigureGroup group) {
  for (std::size_t i = 0; i < kAllFigureCount; ++i)
    if (kFigureTable[i].group == group) return i;
  return kAllFigureCount;
}

constexpr std::size_t CountOf(FigureGroup group) {
  std::size_t count = 0;
  for (const FigureRow& row : kFigureTable) count += row.group == group;
  return count;
}

// The rows of one group, in table order.
constexpr std::span<const FigureRow> FiguresIn(FigureGroup group) {
  return std::span<const FigureRow>(kFigureTable).subspan(FirstOf(group), CountOf(group));
}

inline constexpr std::size_t kInputCount = CountOf(FigureGroup::Input);
inline constexpr std::size_t kResultCount = CountOf(FigureGroup::Result);
inline constexpr std::size_t kSawCount = CountOf(FigureGroup::Saw);
inline constexpr std::size_t kJointInputCount = CountOf(FigureGroup::JointInput);
inline constexpr std::size_t kCutCount = CountOf(FigureGroup::Cut);
inline constexpr std::size_t kRipCount = CountOf(FigureGroup::Rip);
inline constexpr std::size_t kMarkCount = CountOf(FigureGroup::Mark);

// A saw setting of either kind: its text never shows a sign of zero.
constexpr bool IsSetting(FigureGroup group) {
  return group == FigureGroup::Saw || group == FigureGroup::Cut || group == FigureGroup::Rip;
}

namespace figures_detail {
constexpr bool InPlace() {
  for (std::size_t i = 0; i < kAllFigureCount; ++i)
    if (PlaceOf(kFigureTable[i].figure) != i) return false;
  return true;
}
// Each group's rows stand together, so that FiguresIn holds all of them.
constexpr bool GroupsTogether() {
  for (const FigureGroup group :
       {FigureGroup::Input, FigureGroup::Result, FigureGroup::Saw, FigureGroup::JointInput, FigureGroup::Cut,
        FigureGroup::Rip, FigureGroup::Mark}) {
    for (std::size_t i = FirstOf(group) + CountOf(group); i < kAllFigureCount; ++i)
      if (kFigureTable[i].group == group) return false;
  }
  return true;
}
}  // namespace figures_detail
static_assert(figures_detail::InPlace(), "each row of kFigureTable stands at its figure's place");
static_assert(figures_detail::GroupsTogether(), "the rows of a group stand together");
// The command line writes the results and then the saw settings as one run.
static_assert(FirstOf(FigureGroup::Saw) == FirstOf(FigureGroup::Result) + kResultCount);
// Today's figures are the first three groups, whole.
static_assert(kFigureCount == kInputCount + kResultCount + kSawCount);
// --cuts writes each leg's cut and then the rip bevels as one run.
static_assert(FirstOf(FigureGroup::Rip) == FirstOf(FigureGroup::Cut) + kCutCount);
// ... and the marking lengths after them.
static_assert(FirstOf(FigureGroup::Mark) == FirstOf(FigureGroup::Rip) + kRipCount);

// A figure's text for a length choice: a length in FormatLength, an angle in
// FormatResult. With LengthFormat::Decimal every figure is FormatResult's,
// except that a saw setting that shows as zero is "0.00", never "-0.00": a
// saw has no side of zero to set. (The joint's kind is a word: FigureText
// gives it.)
std::string FormatFigure(Extended value, const FigureRow& row, LengthFormat lengths);

// The same text written to `text`, which holds kMaxFigureText characters;
// gives its length. No terminating zero. Inline: the batch writes every figure
// of every line through it.
inline constexpr std::size_t kMaxFigureText = kMaxResultText;
std::size_t FormatLengthFigureTo(Extended value, LengthFormat lengths, char* text);
namespace figures_detail {
// Drops the sign of a text that shows zero ("-0.00"); gives the new length.
inline std::size_t WithoutSignOfZero(char* text, std::size_t size) {
  if (size == 0 || text[0] != '-') return size;
  for (std::size_t i = 1; i < size; ++i)
    if (text[i] != '0' && text[i] != '.' && text[i] != ',') return size;
  std::copy(text + 1, text + size, text);
  return size - 1;
}
}  // namespace figures_detail
inline std::size_t FormatFigureTo(const Extended& value, const FigureRow& row, LengthFormat lengths,
                                  char* text) {
  if (row.kind == FigureKind::Length && lengths != LengthFormat::Decimal)
    return FormatLengthFigureTo(value, lengths, text);
  const std::size_t size = FormatResultTo(value, text);
  return IsSetting(row.group) ? figures_detail::WithoutSignOfZero(text, size) : size;
}
