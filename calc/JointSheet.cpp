#include "calc/JointSheet.h"

#include "calc/FieldReading.h"
#include "calc/FieldRules.h"
#include "calc/NumberText.h"
#include "calc/Say.h"

static_assert(kInputFields.size() == kInputCount, "one field rule for each input figure");

namespace {

// The messages go out in the language of the installed translator; the
// constants they come from are English.
std::string FaultMessage(FloatFault::Kind kind) {
  return WithFullStop(say::Tr("FloatFault", FloatFault::MessageOf(kind)));
}

// Stands for the cannot-read message, which quotes the text: an object of its
// own, whose address no message shares.
constexpr char kCannotRead[] = "cannot read";
constexpr char kAmbiguous[] = "ambiguous";

// A field's text read with the marks: a number, else in a depth field a slope.
void ReadInput(InputField field, std::string_view text, const TextReading& marks, FieldReading& reading,
               Slope& slope) {
  reading = ReadField(field, text, marks);
  slope = {};
  if (reading.read || reading.ambiguous || !TakesSlope(field)) return;
  slope = ReadSlope(text);
  if (slope.form != SlopeForm::None && marks.thousands && AmbiguousNumber(text, marks)) {
    slope = {};
    reading.ambiguous = true;
  }
}

// A field's own check: its text read whole, then its range (a slope's range
// for a slope). Null when it passes.
const char* FieldRefusal(InputField field, const FieldReading& reading, const Slope& slope) {
  if (reading.ambiguous) return kAmbiguous;
  if (reading.read) return FieldRefused(field, reading.value) ? FieldMessage(field) : nullptr;
  if (slope.form == SlopeForm::None) return kCannotRead;
  return SlopeInRange(slope) ? nullptr : kSlopeMessage;
}

// The message of a field's refusal that FieldRefusal gave.
std::string RefusalText(InputField field, std::string_view text, const char* refusal,
                        const TextReading& marks) {
  if (refusal == kCannotRead) return CannotReadMessage(field, text);
  if (refusal == kAmbiguous) return AmbiguousMessage(field, text, marks);
  if (refusal == kSlopeMessage)
    return say::Fill(say::Tr("Slope", kSlopeMessage), {say::Tr("FieldReading", FieldCaption(field))});
  return say::Tr("FieldRules", refusal);
}

// The angle field's text that is no angle read as a number of equal sides:
// the angle it gives in `reading` and its count. False, with the message,
// for a count out of range; a text that is neither stays unread.
bool SidesInPlace(std::string_view text, std::string_view word, FieldReading& reading, long long& count,
                  std::string& message) {
  if (reading.read || reading.ambiguous) return true;
  const Sides sides = ReadSides(text, word);
  if (!sides.read) return true;
  if (!SidesInRange(sides)) {
    message = SidesMessage();
    return false;
  }
  reading = {true, AngleOfSides(sides)};
  count = sides.count;
  return true;
}

// A thickness text: blank is none (0); otherwise read like a depth (no
// slope), and above 0. Null when it passes, else the refusal's message.
bool ThicknessRefused(InputField field, std::string_view text, const TextReading& marks, Extended& value,
                      std::string& message) {
  value = 0;
  if (text.find_first_not_of(' ') == std::string_view::npos) return false;
  const FieldReading reading = ReadField(field, text, marks);
  if (!reading.read) {
    message = reading.ambiguous ? AmbiguousMessage(field, text, marks) : CannotReadMessage(field, text);
    return true;
  }
  if (FieldRefused(field, reading.value)) {
    message = say::Tr("FieldRules", FieldMessage(field));
    return true;
  }
  value = reading.value;
  return false;
}

// Sets the inputs, and the results and saw settings when it computes them;
// true when it did. Otherwise the message, and the fault when one stopped it.
bool Compute(const std::array<std::string_view, kInputCount>& texts, const JointChoice* choice,
             JointFigures& figures, const TextReading& marks) {
  using sheet_detail::kInputMembers;
  JointInputs& inputs = figures.inputs;
  try {
    // All four are read first, then each field's own check in field order: a
    // text that does not read whole (a depth field's as a number or a slope),
    // then the field's bounds or the slope's range. The road reads
    // each text here and nowhere else.
    FieldReading readings[kInputCount];
    for (std::size_t i = 0; i < kInputCount; ++i)
      ReadInput(kInputFields[i], texts[i], marks, readings[i], figures.slopes[i]);
    bool anySlope = false;
    if (!SidesInPlace(texts[0], choice ? choice->sidesWord : std::string_view(), readings[0], figures.sides,
                      figures.message))
      return false;
    for (std::size_t i = 0; i < kInputCount; ++i) {
      if (const char* message = FieldRefusal(kInputFields[i], readings[i], figures.slopes[i])) {
        figures.message = RefusalText(kInputFields[i], texts[i], message, marks);
        return false;
      }
      inputs.*kInputMembers[i] = readings[i].value;
      anySlope |= figures.slopes[i].form != SlopeForm::None;
    }
    // The depths of slopes come from the height, a1 first. A depth of a slope
    // is checked as the slope: the height at most 1000 times it, but not the
    // typed depth's bound of 1, so the figures do not depend on the unit.
    JointInputs checked = inputs;
    if (anySlope) {
      for (std::size_t i = 0; i < kInputCount; ++i) {
        if (figures.slopes[i].form == SlopeForm::None) continue;
        const Extended a = inputs.*kInputMembers[i] = DepthOfSlope(inputs.b, figures.slopes[i]);
        if (!(inputs.b <= ext::Mul(a, 1000))) {
          figures.message = say::Fill(say::Tr("Slope", kSteepSlopeMessage),
                                      {say::Tr("FieldReading", FieldCaption(kInputFields[i]))});
          return false;
        }
        checked.*kInputMembers[i] = a < 1 ? Extended(1) : a;  // b <= 1000 a < 1000 all the same
      }
    }
    if (choice) {
      figures.kind = choice->kind;
      if (ThicknessRefused(InputField::Thickness1, choice->t1, marks, figures.thicknesses[0],
                           figures.message) ||
          ThicknessRefused(InputField::Thickness2, choice->t2, marks, figures.thicknesses[1],
                           figures.message))
        return false;
    }
    if (!InputsAcceptable(checked)) {
      figures.message = say::Tr("FieldRules", kRefusalMessage);
      return false;
    }
    const JointResults results = ComputeJoint(inputs);
    figures.saw = ComputeSawSettings(results);
    if (choice) {
      figures.cuts = ComputeJointCuts(results, figures.kind, figures.thicknesses[0], figures.thicknesses[1]);
    } else {
      // A mitre of equal boards: its cuts are the saw settings, the same
      // steps ComputeJointCuts takes, without taking them twice on the
      // batch's every line.
      JointCuts& cuts = figures.cuts;
      cuts.kind = JointKind::Miter;
      cuts.leg1.Miter = figures.saw.Miter1;
      cuts.leg2.Miter = figures.saw.Miter2;
      cuts.leg1.Bevel = cuts.leg2.Bevel = figures.saw.Bevel;
      cuts.leg1.Rip = ext::Sub(90, results.B1);
      cuts.leg2.Rip = ext::Sub(90, results.B2);
      cuts.leg1.Setback = cuts.leg2.Setback = 0;
      cuts.leg1.Thickness = cuts.leg2.Thickness = 0;
      cuts.leg1.Flat = cuts.leg2.Flat = true;
    }
    figures.results = results;
    return true;
  } catch (const FloatFault& fault) {
    figures.fault = fault.kind();
    figures.message = FaultMessage(fault.kind());
    return false;
  }
}

}  // namespace

namespace {

void Road(const std::array<std::string_view, kInputCount>& texts, const JointChoice* choice,
          JointFigures& figures, const TextReading& marks) {
  figures.inputs = {};
  figures.message.clear();
  figures.fault.reset();
  figures.slopes = {};
  figures.kind = JointKind::Miter;
  figures.thicknesses = {};
  figures.sides = 0;
  figures.computed = Compute(texts, choice, figures, marks);
  if (!figures.computed) {
    // Nothing of a joint that did not compute, nor of an earlier one.
    figures.results = {};
    figures.saw = {};
    figures.cuts = {};
    figures.cuts.kind = figures.kind;
  }
  figures.marks = {};
  figures.marksFault.reset();
}

}  // namespace

void sheet_detail::FiguresFromTexts(const std::array<std::string_view, kInputCount>& texts,
                                    JointFigures& figures, const TextReading& marks) {
  Road(texts, nullptr, figures, marks);
}

void sheet_detail::FiguresFromTexts(const std::array<std::string_view, kInputCount>& texts,
                                    const JointChoice& choice, JointFigures& figures,
                                    const TextReading& marks) {
  Road(texts, &choice, figures, marks);
}

const char* JointKindName(JointKind kind) {
  switch (kind) {
    case JointKind::Butt1:
      return "butt1";
    case JointKind::Butt2:
      return "butt2";
    case JointKind::Miter:
      break;
  }
  return "miter";
}

bool JointKindFromName(std::string_view name, JointKind& kind) {
  for (const JointKind k : {JointKind::Miter, JointKind::Butt1, JointKind::Butt2}) {
    if (name == JointKindName(k)) {
      kind = k;
      return true;
    }
  }
  return false;
}

const char* JointKindCaption(JointKind kind) {
  switch (kind) {
    case JointKind::Butt1:
      return VANTREL_TR_NOOP("Figures", "Leg 1 butts");
    case JointKind::Butt2:
      return VANTREL_TR_NOOP("Figures", "Leg 2 butts");
    case JointKind::Miter:
      break;
  }
  return VANTREL_TR_NOOP("Figures", "Mitred");
}

bool NeedsLegCuts(const JointFigures& sheet) {
  if (sheet.kind != JointKind::Miter) return true;
  const Extended t1 = sheet.thicknesses[0], t2 = sheet.thicknesses[1];
  return t1 != 0 && t2 != 0 && t1 != t2;
}

std::string NotFlatMessage() {
  return VANTREL_TR("Figures", "Cannot be cut flat: a bevel of 90 degrees or more.");
}

std::string FigureText(const JointFigures& sheet, Figure figure, LengthFormat lengths, SlopeFormat slopes) {
  if (figure == Figure::Joint) return JointKindName(sheet.kind);
  if (const Extended* a = DepthOfSlopeFigure(sheet, figure); a && slopes != SlopeFormat::Degrees)
    return FormatSlope(sheet.inputs.b, *a, FigureValue(sheet, figure), slopes);
  return FormatFigure(FigureValue(sheet, figure), RowOf(figure), lengths);
}

std::string FieldCheckMessage(InputField field, std::string_view text, const TextReading& marks,
                              std::string_view sidesWord) {
  if (field == InputField::Thickness1 || field == InputField::Thickness2) {
    Extended value;
    std::string message;
    ThicknessRefused(field, text, marks, value, message);
    return message;
  }
  FieldReading reading;
  Slope slope;
  ReadInput(field, text, marks, reading, slope);
  long long sides = 0;
  std::string sidesMessage;
  if (field == InputField::Angle && !SidesInPlace(text, sidesWord, reading, sides, sidesMessage))
    return sidesMessage;
  const char* message = FieldRefusal(field, reading, slope);
  if (!message) return {};
  return RefusalText(field, text, message, marks);
}

std::array<std::string, kResultCount> FormatResults(const JointResults& results) {
  JointFigures figures;
  figures.results = results;
  std::array<std::string, kResultCount> texts;
  for (std::size_t i = 0; i < kResultCount; ++i)
    texts[i] = FigureText(figures, FiguresIn(FigureGroup::Result)[i].figure, LengthFormat::Decimal);
  return texts;
}

void FillMarks(JointFigures& sheet) {
  sheet.marks = {};
  sheet.marksFault.reset();
  if (!sheet.computed) return;
  try {
    sheet.marks = MarkFiguresOf(sheet.cuts, sheet.results);
  } catch (const FloatFault& fault) {
    sheet.marks = {};
    sheet.marksFault = fault.kind();
  }
}

std::string UnknownMarkText(const JointFigures& sheet, Figure figure) {
  const int leg = LegOfMarkFigure(figure);
  if (leg == 0 || MarkKnown(sheet, figure)) return {};
  if (sheet.marksFault) return std::string("error: ") + FloatFault::MessageOf(*sheet.marksFault);
  const LegCut& cut = leg == 1 ? sheet.cuts.leg1 : sheet.cuts.leg2;
  return cut.Thickness > 0 ? "not flat" : "no thickness";
}
