// A program run as a child process, for tests that run the real program: its
// standard input, output and error are pipes; the display is taken away, so a
// run that would open a window fails instead.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct ProcessResult {
  int status = -1;  // exit status, or 128 + the signal that ended it
  std::string out, err;
};

struct ProcessOptions {
  std::string stdoutPath;         // when set: standard output goes to this file, not a pipe
  bool nonBlockingInput = false;  // the child's standard input in O_NONBLOCK mode
  bool ignoreSigpipe = false;     // the child starts with SIGPIPE ignored
};

class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const ProcessOptions& options = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // False when the child no longer reads (its end of the pipe is closed).
  bool Write(const std::string& text);
  void CloseInput();
  void CloseOutput();  // the reader goes away: later writes of the child fail
  // Standard output up to the next newline (without it), or what came before
  // the wait ran out or the output ended.
  std::string ReadLine(int timeoutMs);
  // True when the child has ended within the wait (without reaping it).
  bool EndsWithin(int timeoutMs);
  // Closes the input, reads output and error to their ends, and reaps the child.
  ProcessResult Wait();

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string pending_;  // output read past the last line ReadLine gave
};

// Runs the program with the arguments and the input, to its end.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = "", const ProcessOptions& options = {});
