// The lengths and slopes choices, in the order their lists show them: each
// with the word the settings file keeps it by and its caption (translated in
// the cut sheet's context, where the lists stand first).
#pragma once

#include <cstddef>
#include <iterator>

#include <QtGlobal>

#include "calc/CutSheet.h"
#include "calc/JointCuts.h"
#include "calc/LengthUnit.h"
#include "calc/Slope.h"

template <typename Format>
struct ChoiceRow {
  Format format;
  const char* key;      // in the settings file
  const char* caption;  // in the "TCutSheet" context
};

inline constexpr ChoiceRow<LengthFormat> kLengthChoices[] = {
    {LengthFormat::Decimal, "decimal", QT_TRANSLATE_NOOP("TCutSheet", "Decimal")},
    {LengthFormat::Inch16, "inch16", QT_TRANSLATE_NOOP("TCutSheet", "Feet-inches to 1/16")},
    {LengthFormat::Inch32, "inch32", QT_TRANSLATE_NOOP("TCutSheet", "Feet-inches to 1/32")},
};

inline constexpr ChoiceRow<SlopeFormat> kSlopeChoices[] = {
    {SlopeFormat::Degrees, "degrees", QT_TRANSLATE_NOOP("TCutSheet", "Degrees")},
    {SlopeFormat::In12, "in12", QT_TRANSLATE_NOOP("TCutSheet", "Rise in 12")},
    {SlopeFormat::Percent, "percent", QT_TRANSLATE_NOOP("TCutSheet", "Percent")},
};

// The cut sheet's joint kinds; their captions are the figure table's
// (JointKindCaption, context "Figures"), their keys the job file's words.
inline constexpr JointKind kJointKindChoices[] = {JointKind::Miter, JointKind::Butt1, JointKind::Butt2};

// The unit of the sheet's lengths, for full-size templates: not said, or one
// of the four a job file names.
inline constexpr ChoiceRow<LengthUnit> kUnitChoices[] = {
    {LengthUnit::None, "", QT_TRANSLATE_NOOP("TCutSheet", "Not said")},
    {LengthUnit::Millimetre, "mm", QT_TRANSLATE_NOOP("TCutSheet", "Millimetres (mm)")},
    {LengthUnit::Centimetre, "cm", QT_TRANSLATE_NOOP("TCutSheet", "Centimetres (cm)")},
    {LengthUnit::Metre, "m", QT_TRANSLATE_NOOP("TCutSheet", "Metres (m)")},
    {LengthUnit::Inch, "in", QT_TRANSLATE_NOOP("TCutSheet", "Inches (in)")},
};

// The place of `format` in its list; the first when it is not there.
template <typename Format, std::size_t N>
constexpr int ChoiceIndex(const ChoiceRow<Format> (&rows)[N], Format format) {
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].format == format) return int(i);
  return 0;
}
