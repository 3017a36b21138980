/*
 * Copies the typed texts into a row, computes the joint's sheet and then walks the rest of the
 * figure table to fill in the results. A joint that was not computed keeps its typed texts and
 * carries the sheet's message instead of figures.
 */
#include "job/JointRow.h"

#include <utility>

JointRow JointRowOf(const JobJoint& joint, LengthFormat lengths, SlopeFormat slopes, JointSheet* sheet,
                    RowFigures figures) {
  JointRow row;
  const auto texts = joint.Texts();
  for (std::size_t i = 0; i < kInputCount; ++i) row.cells[i] = std::string(texts[i]);
  const JointChoice choice = joint.Choice();
  row.cells[PlaceOf(Figure::Joint)] = JointKindName(choice.kind);
  row.cells[PlaceOf(Figure::t1)] = joint.t1;
  row.cells[PlaceOf(Figure::t2)] = joint.t2;
  JointSheet made = joint.UsesJointKeys() ? SheetFromTexts(texts, choice) : SheetFromTexts(texts);
  FillMarks(made);
  row.computed = made.computed;
  if (made.computed) {
    const bool sawIsItsCut = !NeedsLegCuts(made);
    for (std::size_t i = kInputCount; i < kAllFigureCount; ++i) {
      const FigureRow& figure = kFigureTable[i];
      // These cells already hold the kind and the thicknesses as typed.
      if (figure.group == FigureGroup::JointInput) continue;
      if (figure.group == FigureGroup::Saw && (!sawIsItsCut || figures == RowFigures::Cuts)) continue;
      if ((figure.group == FigureGroup::Cut || figure.group == FigureGroup::Rip) &&
          figures == RowFigures::Saw)
        continue;
      // 0 stands for a figure that is no leg's cut. Each leg is judged alone, so one may read "not
      // flat" beside the other's figures.
      const int leg = figure.group == FigureGroup::Cut ? LegOfCutFigure(figure.figure) : 0;
      if (leg != 0 && !(leg == 1 ? made.cuts.leg1 : made.cuts.leg2).Flat)
        row.cells[i] = kNotFlatCell;
      else if (figure.group == FigureGroup::Mark && !MarkKnown(made, figure.figure))
        row.cells[i] = UnknownMarkText(made, figure.figure);
      else
        row.cells[i] = FigureText(made, figure.figure, lengths, slopes);
    }
  } else {
    row.message = made.message;
  }
  // Must stay last, as moving the sheet out leaves `made` unfit for the reads above.
  if (sheet) *sheet = std::move(made);
  return row;
}
