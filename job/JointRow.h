// One joint of a job as a row of its cut list, made in one place for the job
// list's table, the printed job and the CSV: the texts as typed, then every
// figure in the lengths and slopes choices, or the message that refused it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/Figures.h"
#include "calc/JointSheet.h"
#include "job/Job.h"

// The cell of a leg's cut that no saw can make flat.
inline constexpr std::string_view kNotFlatCell = "not flat";

struct JointRow {
  // In the order of the whole figure table (kFigureTable): the four texts,
  // the results, the saw settings (empty when the joint is no mitre of equal
  // boards), the kind and thicknesses as typed, each leg's cut ("not flat"
  // where it cannot be made flat), the rip bevels and the marking lengths
  // (UnknownMarkText's words where one is not known). Figures "" when refused.
  std::array<std::string, kAllFigureCount> cells;
  std::string message;  // why it was refused, or why it faulted
  bool computed = false;
};

// Which figures a row is made with: all of them, or for a table that shows
// only the saw settings or only the cuts (the other group's cells stay "").
enum class RowFigures { All, Saw, Cuts };

// `sheet`, when given, gets the joint's sheet (for its cut sheet).
JointRow JointRowOf(const JobJoint& joint, LengthFormat lengths, SlopeFormat slopes = SlopeFormat::Degrees,
                    JointSheet* sheet = nullptr, RowFigures figures = RowFigures::All);
