// The baseline for the command line's start: the same command-line code with
// no window layer linked, so no Qt library is loaded.
#include "cli/Options.h"
#include "cli/Run.h"

int main(int argc, char** argv) { return RunCommandLine(ParseCommandLine(argc, argv)); }
