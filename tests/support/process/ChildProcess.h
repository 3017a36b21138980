// A program run as a child process, for tests that run real programs: its standard input
// and output are pipes, its standard error a memory file that can be read at any time. By
// default the display is taken away, so a run that would open a window fails instead.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

struct ProcessResult {
  int status = -1;  // exit status, or 128 + the signal that ended it
  std::string out, err;
};

// Environment changes for a child: a value sets the variable, nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

struct ProcessOptions {
  std::string stdoutPath;         // when set: standard output goes to this file, not a pipe
  bool nonBlockingInput = false;  // the child's standard input in O_NONBLOCK mode
  bool ignoreSigpipe = false;     // the child starts with SIGPIPE ignored
  bool withoutDisplay = true;     // DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM taken away
  EnvChanges env;                 // on top of the test's own environment
  std::optional<uid_t> uid;       // run as this user and group (root only)
  bool ownProcessGroup = false;   // a group of its own, out of reach of the runner's hangup
};

class ChildProcess {
 public:
  // `program` is a path, or a name looked up on the PATH.
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const ProcessOptions& options = {});
  // Kills the child if it still runs, and reaps it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // False when the child no longer reads (its end of the pipe is closed).
  bool Write(const std::string& text);
  void CloseInput();
  void CloseOutput();  // the reader goes away: later writes of the child fail
  // Standard output up to the next newline (without it), or what came before
  // the wait ran out or the output ended.
  std::string ReadLine(int timeoutMs);
  // What standard output holds within the wait: empty when nothing came or it has ended.
  std::string ReadSome(int timeoutMs);
  bool OutputEnded() const { return out_ < 0; }
  // Everything the child has written to its standard error so far.
  std::string ErrorText() const;
  void Signal(int signal);
  // True when the child has ended within the wait (without reaping it).
  bool EndsWithin(int timeoutMs);
  // The exit status once the child has ended (it is reaped then); nullopt while it runs.
  std::optional<int> Ended();
  // Closes the input, reads the output to its end, and reaps the child.
  ProcessResult Wait();

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::optional<int> status_;  // once reaped
  std::string pending_;        // output read past the last line ReadLine gave
};

// Runs the program with the arguments and the input, to its end.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = "", const ProcessOptions& options = {});
