// The program block. The command line is answered without a window; everything
// else starts the desktop program.
#include <cstdio>

#include "cli/CalcCli.h"

int main(int argc, char** argv) {
  const CommandLine cl = ParseCommandLine(argc, argv);
  if (cl.mode != CommandLine::Mode::Gui) return RunCommandLine(cl);
  std::fprintf(stderr, "vantrel: the window is not built yet; use --calc (see --help)\n");
  return 2;
}
