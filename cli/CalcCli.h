// The command line: the same figures as the window, without one.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct CommandLine {
  enum class Mode { Gui, Calc, Batch, Help, Version, Usage };
  Mode mode = Mode::Gui;
  std::vector<std::string> texts;  // the four field texts of --calc
  bool minimized = false;          // --minimized: start with the window minimised
  std::string error;               // for Usage: what was wrong
};

CommandLine ParseCommandLine(int argc, char** argv);

// Runs a command-line mode (anything but Gui) and gives the exit code.
int RunCommandLine(const CommandLine& cl);

// One line of batch input to one line of output (without the newline).
// Sets `failed` when the line gave an error.
std::string CalcBatchLine(std::string_view line, bool& failed);

// Reads lines from the file descriptor and writes one line each; constant memory.
int RunBatch(int inFd, std::FILE* out);

extern const char* const kUsageText;
