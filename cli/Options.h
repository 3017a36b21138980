// The command line's options: what the arguments ask for, and the usage text.
#pragma once

#include <string>
#include <vector>

#include "calc/CutSheet.h"
#include "calc/Slope.h"

// What the figures are written with, besides the eight results.
struct OutputOptions {
  bool saw = false;                              // --saw: Miter1, Miter2, Bevel after the eight
  LengthFormat lengths = LengthFormat::Decimal;  // --lengths=: how d1, d2 and c are written
  bool header = false;                           // --header: a line of column names first (batch)
  SlopeFormat slopes = SlopeFormat::Degrees;     // --slopes=: how B1 and B2 are written
};

struct CommandLine {
  enum class Mode { Gui, Calc, Batch, Help, Version, Usage };
  Mode mode = Mode::Gui;
  std::vector<std::string> texts;  // the four field texts of --calc
  bool minimized = false;          // --minimized: start with the window minimised
  OutputOptions output;
  std::string error;  // for Usage: what was wrong
};

CommandLine ParseCommandLine(int argc, char** argv);

extern const char* const kUsageText;
