// One copy of the guard's test program (GuardCopy) run apart, over the shared child-process
// runner: its report lines, its exit, its standard error.
#pragma once

#include "ChildProcess.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace guardtest {

using ::EnvChanges;

class CopyProcess {
 public:
  // Runs `program` (the test program GuardCopy unless given) with `args` in a process group
  // of its own; as `uid` (root only) when given.
  CopyProcess(const std::vector<std::string>& args, const EnvChanges& env,
              std::optional<uid_t> uid = std::nullopt, const std::string& program = GUARD_COPY);

  // The first line starting with `prefix`, waiting up to `ms` for it.
  std::optional<std::string> WaitLine(const std::string& prefix, int ms = 10000);
  // Whether a line starting with `prefix` came, reading what is there now.
  bool Saw(const std::string& prefix);
  // Every line so far that starts with one of `prefixes`, in order.
  std::vector<std::string> Lines(const std::vector<std::string>& prefixes);
  // The exit status, or -1 when it did not end within `ms`.
  int WaitExit(int ms = 10000);
  void Quit();
  void Tell(const std::string& line);
  void Signal(int signal) { child_.Signal(signal); }
  // Whether the process is stopped (by a signal) within `ms`.
  bool WaitStopped(int ms = 5000);
  pid_t pid() const { return child_.pid(); }
  // Everything the process wrote to its standard error so far.
  std::string ErrorText() const { return child_.ErrorText(); }

 private:
  void Pump(int ms);
  ChildProcess child_;
  std::string partial_;
  std::vector<std::string> lines_;
};

// A fresh private directory under /tmp, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Runs `command` through the shell; its exit status.
int Shell(const std::string& command);

}  // namespace guardtest
