// The command line's options: what the arguments ask for, and the usage text.
#pragma once

#include <string>
#include <vector>

#include "calc/CutSheet.h"
#include "calc/SawSetup.h"
#include "calc/JointSheet.h"
#include "calc/Slope.h"

// What the figures are written with, besides the eight results.
struct OutputOptions {
  bool saw = false;                              // --saw: Miter1, Miter2, Bevel after the eight
  LengthFormat lengths = LengthFormat::Decimal;  // --lengths=: how d1, d2 and c are written
  bool header = false;                           // --header: a line of column names first (batch)
  SlopeFormat slopes = SlopeFormat::Degrees;     // --slopes=: how B1 and B2 are written
  bool setup = false;                            // --setup: Setup1, Setup2 after the other figures
  SawProfile setupSaw{};                         // --turn-stops=, --tilt-stops=: the miter saw of --setup
  bool cuts = false;  // --cuts: each leg's Miter and Bevel, then the rip bevels, after the eight
  // --joint=, --t1=, --t2= (any of them given: `joint`): the kind and the
  // thickness texts of the joint (--calc) or of every batch line.
  bool joint = false;
  JointKind kind = JointKind::Miter;
  std::string t1 = {}, t2 = {};
  JointChoice Choice() const { return {kind, t1, t2, {}}; }
};

struct CommandLine {
  enum class Mode { Gui, Calc, Batch, Job, Help, Version, Usage };
  Mode mode = Mode::Gui;
  std::vector<std::string> texts;  // the four field texts of --calc
  bool minimized = false;          // --minimized: start with the window minimised
  OutputOptions output;
  bool lengthsGiven = false;  // --lengths= was given (a job's own choice gives way to it)
  // --calc --job FILE: the job whose joints are written; in window mode, the
  // one FILE argument: the job the window opens. Empty when none.
  std::string jobFile;
  bool csv = false;   // --csv with --calc --job: the job's cut list as CSV
  std::string error;  // for Usage: what was wrong
  // --xlsx OUT with --calc --job: the job's cut list as a spreadsheet file.
  std::string xlsxFile;
};

CommandLine ParseCommandLine(int argc, char** argv);

extern const char* const kUsageText;
