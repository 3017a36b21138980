// One joint of a job as a row of its cut list, made in one place for the job
// list's table, the printed job and the CSV: the four texts as typed, then the
// results in the lengths and slopes choices, or the message that refused it.
#pragma once

#include <array>
#include <string>

#include "calc/Figures.h"
#include "calc/JointSheet.h"
#include "job/Job.h"

struct JointRow {
  std::array<std::string, kFigureCount> cells;  // in the figure table's order; results "" when refused
  std::string message;                          // why it was refused, or why it faulted
  bool computed = false;
};

// `sheet`, when given, gets the joint's sheet (for its cut sheet).
JointRow JointRowOf(const JobJoint& joint, LengthFormat lengths, SlopeFormat slopes = SlopeFormat::Degrees,
                    JointSheet* sheet = nullptr);
