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

// A field's own check: its text read whole, then its range (a slope's range
// for a slope). Null when it passes.
const char* FieldRefusal(InputField field, const FieldReading& reading, const Slope& slope) {
  if (reading.read) return FieldRefused(field, reading.value) ? FieldMessage(field) : nullptr;
  if (slope.form == SlopeForm::None) return kCannotRead;
  return SlopeInRange(slope) ? nullptr : kSlopeMessage;
}

// The message of a field's refusal that FieldRefusal gave.
std::string RefusalText(InputField field, std::string_view text, const char* refusal) {
  if (refusal == kCannotRead) return CannotReadMessage(field, text);
  return say::Tr(refusal == kSlopeMessage ? "Slope" : "FieldRules", refusal);
}

// Sets the inputs, and the results and saw settings when it computes them;
// true when it did. Otherwise the message, and the fault when one stopped it.
bool Compute(const std::array<std::string_view, kInputCount>& texts, JointFigures& figures) {
  using sheet_detail::kInputMembers;
  JointInputs& inputs = figures.inputs;
  try {
    // All four are read first, then each field's own check in field order: a
    // text that does not read whole (a depth field's as a number or a slope),
    // then the field's bounds or the slope's range. The road reads
    // each text here and nowhere else.
    FieldReading readings[kInputCount];
    for (std::size_t i = 0; i < kInputCount; ++i) {
      readings[i] = ReadField(kInputFields[i], texts[i]);
      if (!readings[i].read && TakesSlope(kInputFields[i])) figures.slopes[i] = ReadSlope(texts[i]);
    }
    bool anySlope = false;
    for (std::size_t i = 0; i < kInputCount; ++i) {
      if (const char* message = FieldRefusal(kInputFields[i], readings[i], figures.slopes[i])) {
        figures.message = RefusalText(kInputFields[i], texts[i], message);
        return false;
      }
      inputs.*kInputMembers[i] = readings[i].value;
      anySlope |= figures.slopes[i].form != SlopeForm::None;
    }
    // The depths of slopes come from the height, a1 first.
    if (anySlope) {
      for (std::size_t i = 0; i < kInputCount; ++i)
        if (figures.slopes[i].form != SlopeForm::None)
          inputs.*kInputMembers[i] = DepthOfSlope(inputs.b, figures.slopes[i]);
    }
    if (!InputsAcceptable(inputs)) {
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
                                    JointFigures& figures) {
  figures.inputs = {};
  figures.message.clear();
  figures.fault.reset();
  figures.slopes = {};
  figures.computed = Compute(texts, figures);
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

std::string FieldCheckMessage(InputField field, std::string_view text) {
  const FieldReading reading = ReadField(field, text);
  const Slope slope = !reading.read && TakesSlope(field) ? ReadSlope(text) : Slope{};
  const char* message = FieldRefusal(field, reading, slope);
  if (!message) return {};
  return RefusalText(field, text, message);
}

std::array<std::string, kResultCount> FormatResults(const JointResults& results) {
  JointFigures figures;
  figures.results = results;
  std::array<std::string, kResultCount> texts;
  for (std::size_t i = 0; i < kResultCount; ++i)
    texts[i] = FigureText(figures, FiguresIn(FigureGroup::Result)[i].figure, LengthFormat::Decimal);
  return texts;
}
