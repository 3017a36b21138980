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
std::string RefusalText(InputField field, std::string_view text, const char* refusal, const TextReading& marks) {
  if (refusal == kCannotRead) return CannotReadMessage(field, text);
  if (refusal == kAmbiguous) return AmbiguousMessage(field, text, marks);
  return say::Tr(refusal == kSlopeMessage ? "Slope" : "FieldRules", refusal);
}

// Sets the inputs, and the results and saw settings when it computes them;
// true when it did. Otherwise the message, and the fault when one stopped it.
bool Compute(const std::array<std::string_view, kInputCount>& texts, JointFigures& figures,
             const TextReading& marks) {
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
    if (!InputsAcceptable(checked)) {
      figures.message = say::Tr("FieldRules", kRefusalMessage);
      return false;
    }
    const JointResults results = ComputeJoint(inputs);
    figures.saw = ComputeSawSettings(results);
    figures.results = results;
    return true;
  } catch (const FloatFault& fault) {
    figures.fault = fault.kind();
    figures.message = FaultMessage(fault.kind());
    return false;
  }
}

}  // namespace

void sheet_detail::FiguresFromTexts(const std::array<std::string_view, kInputCount>& texts,
                                    JointFigures& figures, const TextReading& marks) {
  figures.inputs = {};
  figures.message.clear();
  figures.fault.reset();
  figures.slopes = {};
  figures.computed = Compute(texts, figures, marks);
  if (!figures.computed) {
    // Nothing of a joint that did not compute, nor of an earlier one.
    figures.results = {};
    figures.saw = {};
  }
}

std::string FigureText(const JointFigures& sheet, Figure figure, LengthFormat lengths, SlopeFormat slopes) {
  if (const Extended* a = DepthOfSlopeFigure(sheet, figure); a && slopes != SlopeFormat::Degrees)
    return FormatSlope(sheet.inputs.b, *a, FigureValue(sheet, figure), slopes);
  return FormatFigure(FigureValue(sheet, figure), RowOf(figure), lengths);
}

std::string FieldCheckMessage(InputField field, std::string_view text, const TextReading& marks) {
  FieldReading reading;
  Slope slope;
  ReadInput(field, text, marks, reading, slope);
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
