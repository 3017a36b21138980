#include "job/JointRow.h"

#include <utility>

JointRow JointRowOf(const JobJoint& joint, LengthFormat lengths, SlopeFormat slopes, JointSheet* sheet) {
  JointRow row;
  const auto texts = joint.Texts();
  for (std::size_t i = 0; i < kInputCount; ++i) row.cells[i] = std::string(texts[i]);
  JointSheet made = SheetFromTexts(texts);
  row.computed = made.computed;
  if (made.computed) {
    for (std::size_t i = kInputCount; i < kFigureCount; ++i)
      row.cells[i] = FigureText(made, kFigures[i].figure, lengths, slopes);
  } else {
    row.message = made.message;
  }
  if (sheet) *sheet = std::move(made);
  return row;
}
