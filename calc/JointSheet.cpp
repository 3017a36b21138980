#include "calc/JointSheet.h"

#include "calc/FieldReading.h"
#include "calc/FieldRules.h"
#include "calc/NumberText.h"

static_assert(kInputFields.size() == kInputCount, "one field rule for each input figure");

namespace {

const std::string& FaultMessage(FloatFault::Kind kind) {
  static const std::string messages[] = {
      WithFullStop(FloatFault::MessageOf(FloatFault::Kind::InvalidOperation)),
      WithFullStop(FloatFault::MessageOf(FloatFault::Kind::DivisionByZero)),
      WithFullStop(FloatFault::MessageOf(FloatFault::Kind::Overflow))};
  return messages[static_cast<int>(kind)];
}

// Sets the inputs, and the results and saw settings when it computes them;
// true when it did. Otherwise the message, and the fault when one stopped it.
bool Compute(const std::array<std::string_view, kInputCount>& texts, JointFigures& figures) {
  using sheet_detail::kInputMembers;
  JointInputs& inputs = figures.inputs;
  try {
    // All four are read first, then each field's own check in field order: a
    // text that does not read whole, then the field's bounds. The road reads
    // each text here and nowhere else.
    FieldReading readings[kInputCount];
    for (std::size_t i = 0; i < kInputCount; ++i) readings[i] = ReadField(kInputFields[i], texts[i]);
    for (std::size_t i = 0; i < kInputCount; ++i) {
      if (!readings[i].read) {
        figures.message = CannotReadMessage(kInputFields[i], texts[i]);
        return false;
      }
      inputs.*kInputMembers[i] = readings[i].value;
      if (FieldRefused(kInputFields[i], readings[i].value)) {
        figures.message = FieldMessage(kInputFields[i]);
        return false;
      }
    }
    if (!InputsAcceptable(inputs)) {
      figures.message = kRefusalMessage;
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
  figures.computed = Compute(texts, figures);
  if (!figures.computed) {
    // Nothing of a joint that did not compute, nor of an earlier one.
    figures.results = {};
    figures.saw = {};
  }
}

std::string FigureText(const JointFigures& sheet, Figure figure, LengthFormat lengths) {
  return FormatFigure(FigureValue(sheet, figure), RowOf(figure), lengths);
}

std::array<std::string, kResultCount> FormatResults(const JointResults& results) {
  JointFigures figures;
  figures.results = results;
  std::array<std::string, kResultCount> texts;
  for (std::size_t i = 0; i < kResultCount; ++i)
    texts[i] = FigureText(figures, FiguresIn(FigureGroup::Result)[i].figure, LengthFormat::Decimal);
  return texts;
}
