// The `vantrel` command. It answers the command line itself, without Qt, and
// loads the window program (vantrel-window.so, beside the executable) only
// when a start asks for the window: --calc, --help and --version never pay
// for loading the window's libraries.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/Options.h"
#include "cli/Run.h"

namespace {

// The folder of the running executable, from the kernel's own record of it.
std::string ExecutableFolder() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0 || static_cast<size_t>(n) >= path.size()) return {};
  path.resize(static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

// The window's way in; jobFile: the job to open as given, or nullptr.
using WindowMain = int (*)(int argc, char** argv, int minimized, const char* jobFile);

}  // namespace

int main(int argc, char** argv) {
  const CommandLine cl = ParseCommandLine(argc, argv);
  if (cl.mode != CommandLine::Mode::Gui) return RunCommandLine(cl);

  // An end signal while the window starts waits for its event loop, which
  // takes it as Exit: held before the window's libraries load, and let go by
  // the window once it can take it.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endSignals, sig);
  ::sigprocmask(SIG_BLOCK, &endSignals, nullptr);

  // Only the copy beside this executable is loaded: never one found through
  // the library search path.
  const std::string folder = ExecutableFolder();
  const std::string module = folder + "vantrel-window.so";
  void* handle = folder.empty() ? nullptr : ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "vantrel: cannot load the window (%s); use --calc (see --help)\n",
                 folder.empty() ? "the program's folder is unknown" : ::dlerror());
    return 2;
  }
  auto entry = reinterpret_cast<WindowMain>(::dlsym(handle, "VantrelWindowMain"));
  if (!entry) {
    std::fprintf(stderr, "vantrel: cannot load the window (%s); use --calc (see --help)\n", ::dlerror());
    return 2;
  }
  // The window's libraries stay loaded to the end: their clean-up runs at exit.
  return entry(argc, argv, cl.minimized ? 1 : 0, cl.jobFile.empty() ? nullptr : cl.jobFile.c_str());
}
