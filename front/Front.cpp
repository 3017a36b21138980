// The `vantrel` command. It answers the command line itself, without Qt, and
// loads the window program (vantrel-window.so, beside the executable) only
// when a start asks for the window: --calc, --help and --version never pay
// for loading the window's libraries.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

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
using PrintJobMain = int (*)(const char* jobPath, const char* pdfPath, int withSheets);

// `--print-job` or `--print-job=FILE`.
bool IsPrintJobOption(std::string_view arg) {
  return arg == "--print-job" || arg.starts_with("--print-job=");
}

// --print-job FILE --pdf OUT.pdf [--sheets]: the printed job as a PDF, made by
// the window program with no display and without the one-copy guard. Both
// options take their value after `=` too; `--pdf -` is standard output; `--`
// ends the options; --help shows the help.
int PrintJob(int argc, char** argv) {
  const char* job = nullptr;
  const char* pdf = nullptr;
  bool sheets = false;
  bool options = true;
  std::string error;
  for (int i = 1; i < argc && error.empty(); ++i) {
    const std::string_view arg = argv[i];
    const char* value = nullptr;  // an option's value, after `=` or as the next argument
    if (options && (IsPrintJobOption(arg) || arg == "--pdf" || arg.starts_with("--pdf="))) {
      const std::size_t equals = arg.find('=');
      if (equals != std::string_view::npos)
        value = argv[i] + equals + 1;
      else if (arg == "--pdf" && i + 1 < argc)
        value = argv[++i];
    }
    if (options && (arg == "--help" || arg == "-h")) {
      CommandLine help;
      help.mode = CommandLine::Mode::Help;
      return RunCommandLine(help);
    } else if (options && arg == "--") {
      options = false;
    } else if (options && IsPrintJobOption(arg)) {
      if (i != 1)
        error = "--print-job is given once";
      else if (value && !*value)
        error = "--print-job takes a job file: --print-job FILE";
      else if (value)
        job = value;
    } else if (options && (arg == "--pdf" || arg.starts_with("--pdf="))) {
      if (pdf)
        error = "--pdf is given once";
      else if (!value || !*value)
        error = "--pdf takes a file: --pdf OUT.pdf, or --pdf - for standard output";
      else
        pdf = value;
    } else if (options && arg == "--sheets") {
      sheets = true;
    } else if ((!options || !arg.starts_with("-")) && !job) {
      job = argv[i];
    } else {
      error = "unexpected argument '" + std::string(arg) + "'";
    }
  }
  if (error.empty() && (!job || !pdf)) error = "--print-job takes FILE --pdf OUT.pdf [--sheets]";
  if (!error.empty()) {
    std::fprintf(stderr, "vantrel: %s\nTry 'vantrel --help' for more information.\n", error.c_str());
    return 2;
  }
  const std::string folder = ExecutableFolder();
  void* handle =
      folder.empty() ? nullptr : ::dlopen((folder + "vantrel-window.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  auto entry = handle ? reinterpret_cast<PrintJobMain>(::dlsym(handle, "VantrelPrintJobMain")) : nullptr;
  if (!entry) {
    std::fprintf(stderr, "vantrel: cannot load the window program to print (%s)\n",
                 folder.empty() ? "the program's folder is unknown" : ::dlerror());
    return 1;
  }
  return entry(job, pdf, sheets ? 1 : 0);
}

// The window program's entry `name`, or nullptr with the reason told.
void* WindowEntry(const char* name) {
  const std::string folder = ExecutableFolder();
  void* handle =
      folder.empty() ? nullptr : ::dlopen((folder + "vantrel-window.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = handle ? ::dlsym(handle, name) : nullptr;
  if (!entry)
    std::fprintf(stderr, "vantrel: cannot load the window program to print (%s)\n",
                 folder.empty() ? "the program's folder is unknown" : ::dlerror());
  return entry;
}

int Usage(const std::string& error) {
  std::fprintf(stderr, "vantrel: %s\nTry 'vantrel --help' for more information.\n", error.c_str());
  return 2;
}

// "X,Y": two numbers between 0.5 and 2 (factors) or above 0 (measures).
bool TwoNumbers(std::string_view text, double low, double high, double& x, double& y) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  auto one = [&](std::string_view part, double& value) {
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    return ec == std::errc() && end == part.data() + part.size() && value >= low && value <= high;
  };
  return one(text.substr(0, comma), x) && one(text.substr(comma + 1), y);
}

using PrintTemplateMain = int (*)(const char* jobPath, const char* joint, const char* unit, double calX,
                                  double calY, const char* pdfPath);
using PrintCalibrationMain = int (*)(const char* pdfPath, double measuredX, double measuredY);

// The value of option `name` at argv[i], given after "=" or as the next
// argument (then i moves on to it); null when argv[i] is not that option.
// `missing` is set when the option stands without its value.
const char* OptionValue(std::string_view name, int argc, char** argv, int& i, bool& missing) {
  const std::string_view arg = argv[i];
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
    return argv[i] + name.size() + 1;
  if (arg != name) return nullptr;
  if (i + 1 >= argc) {
    missing = true;
    return nullptr;
  }
  return argv[++i];
}

// --print-template FILE [--joint NAME] [--unit=U] [--calibrate=X,Y] --pdf OUT.pdf
int PrintTemplate(int argc, char** argv) {
  constexpr const char* kUsage =
      "--print-template takes FILE [--joint NAME] [--unit=U] [--calibrate=X,Y] --pdf OUT.pdf";
  const char* job = nullptr;
  const char* pdf = nullptr;
  const char* joint = nullptr;
  const char* unit = nullptr;
  double calX = 0, calY = 0;
  bool options = true, missing = false;
  // `--print-template=FILE` names the job as `--print-template FILE` does.
  if (const std::string_view first = argv[1]; first.starts_with("--print-template=")) job = argv[1] + 17;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const char* value = nullptr;
    if (options && arg == "--") {
      options = false;
    } else if (options && (value = OptionValue("--pdf", argc, argv, i, missing))) {
      if (pdf) return Usage("--pdf is given once");
      pdf = value;
    } else if (options && (value = OptionValue("--joint", argc, argv, i, missing))) {
      if (joint) return Usage("--joint is given once");
      joint = value;
    } else if (options && (value = OptionValue("--unit", argc, argv, i, missing))) {
      const std::string_view u = value;
      if (unit || (u != "mm" && u != "cm" && u != "m" && u != "in"))
        return Usage("--unit takes mm, cm, m or in");
      unit = value;
    } else if (options && (value = OptionValue("--calibrate", argc, argv, i, missing))) {
      if (calX != 0 || !TwoNumbers(value, 0.5, 2, calX, calY))
        return Usage("--calibrate takes two factors X,Y between 0.5 and 2, such as 0.98,1.02");
    } else if (missing) {
      return Usage(kUsage);
    } else if ((!options || !arg.starts_with("-")) && !job) {
      job = argv[i];
    } else {
      return Usage("unexpected argument '" + std::string(arg) + "'");
    }
  }
  if (!job || !pdf || !*job || !*pdf) return Usage(kUsage);
  auto entry = reinterpret_cast<PrintTemplateMain>(WindowEntry("VantrelPrintTemplateMain"));
  return entry ? entry(job, joint, unit, calX, calY, pdf) : 1;
}

// --print-calibration --pdf OUT.pdf, or --print-calibration --measured=X,Y
int PrintCalibration(int argc, char** argv) {
  constexpr const char* kUsage = "--print-calibration takes --pdf OUT.pdf or --measured=X,Y";
  const char* pdf = nullptr;
  double x = 0, y = 0;
  bool missing = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const char* value = nullptr;
    if ((value = OptionValue("--pdf", argc, argv, i, missing))) {
      if (pdf || x != 0 || !*value) return Usage(kUsage);
      pdf = value;
    } else if ((value = OptionValue("--measured", argc, argv, i, missing))) {
      if (pdf || x != 0) return Usage(kUsage);
      if (!TwoNumbers(value, 1e-9, 1e9, x, y))
        return Usage("--measured takes the two rulers' lengths in millimetres, X,Y, such as 151.5,199");
    } else if (missing) {
      return Usage(kUsage);
    } else {
      return Usage("unexpected argument '" + std::string(arg) + "'");
    }
  }
  if (!pdf && x == 0) return Usage(kUsage);
  auto entry = reinterpret_cast<PrintCalibrationMain>(WindowEntry("VantrelPrintCalibrationMain"));
  return entry ? entry(pdf, x, y) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && IsPrintJobOption(argv[1])) return PrintJob(argc, argv);
  if (argc > 1 && (std::string_view(argv[1]) == "--print-template" ||
                   std::string_view(argv[1]).starts_with("--print-template=")))
    return PrintTemplate(argc, argv);
  if (argc > 1 && std::string_view(argv[1]) == "--print-calibration") return PrintCalibration(argc, argv);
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
