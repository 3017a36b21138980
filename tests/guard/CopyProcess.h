// Starts the guard's test program as a separate process and reads its report lines.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace guardtest {

// Environment changes for a child: a value sets the variable, nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

class CopyProcess {
 public:
  // Runs `program` (the test program GuardCopy unless given) with `args`; as `uid` (root
  // only) when given.
  CopyProcess(const std::vector<std::string>& args, const EnvChanges& env,
              std::optional<uid_t> uid = std::nullopt, const std::string& program = GUARD_COPY);
  ~CopyProcess();
  CopyProcess(const CopyProcess&) = delete;
  CopyProcess& operator=(const CopyProcess&) = delete;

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
  void Signal(int signal);
  // Whether the process is stopped (by a signal) within `ms`.
  bool WaitStopped(int ms = 5000);
  pid_t pid() const { return pid_; }
  // Everything the process wrote to its standard error so far.
  std::string ErrorText() const;

 private:
  void Pump(int ms);
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  bool exited_ = false;
  int status_ = -1;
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
