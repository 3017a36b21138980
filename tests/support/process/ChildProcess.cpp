/*
 * Starts a program with fork and execve and gives the test its input, output, error text and exit
 * status. The constructor joins two pipes and a memory file to the child; ReadLine and Wait then
 * draw on ReadSome, which first hands back what ReadLine left in pending_. A descriptor of -1
 * marks a closed end. Once status_ is set the child has been reaped, and its pid is no longer
 * signalled or waited for, since the system may give that number to another process.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace {

// An exit with 3 gives 3, and an end by SIGKILL (9) gives 128 + 9 = 137.
int StatusOf(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

// The program's path: as given when it names a folder, else the first match on the PATH.
std::string Locate(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  // With the PATH "/a::/b", `at` becomes 0, 3 and 4; the empty entry at 3 is skipped because `end`
  // equals `at`.
  for (std::size_t at = 0; at <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', at), folders.size());
    const std::string candidate = folders.substr(at, end - at) + "/" + program;
    if (end > at && access(candidate.c_str(), X_OK) == 0) return candidate;
    at = end + 1;
  }
  // Nothing matched: execve gets the bare name, and if that fails too the child ends with 127.
  return program;
}

std::vector<std::string> ChildEnvironment(const ProcessOptions& options) {
  EnvChanges changes = options.env;
  // emplace leaves an existing key alone, so a display variable that the caller put into
  // options.env keeps the caller's value.
  if (options.withoutDisplay)
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      changes.emplace(name, std::nullopt);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // Inherited entries with a change are dropped here and those with a value are added below, so
    // a changed name does not appear twice.
    if (!changes.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [name, value] : changes)
    if (value) env.push_back(name + "=" + *value);
  return env;
}

// The pointers lead into `texts`, which must stay alive and unchanged until execve has used them;
// the closing null ends the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const ProcessOptions& options) {
  // Everything the child needs is made before the fork: a test with threads (Qt's)
  // must not allocate in the child.
  const std::string path = Locate(program);
  std::vector<std::string> argvText{program};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<std::string> envText = ChildEnvironment(options);
  std::vector<char*> argv = Pointers(argvText), envp = Pointers(envText);

  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC)) throw std::runtime_error("pipe");
  err_ = memfd_create("stderr", MFD_CLOEXEC);
  if (err_ < 0) throw std::runtime_error("memfd_create");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    if (options.ownProcessGroup) setpgid(0, 0);
    // dup2 leaves the new descriptor without close-on-exec, so 0, 1 and 2 survive execve while the
    // pipe ends made with O_CLOEXEC close.
    dup2(in[0], 0);
    if (options.stdoutPath.empty()) {
      dup2(out[1], 1);
    } else {
      const int fd = open(options.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd < 0) _exit(126);
      dup2(fd, 1);
    }
    dup2(err_, 2);
    if (options.nonBlockingInput) fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
    // An ignored signal stays ignored across execve, so the default has to be set explicitly in
    // case the test process ignores SIGPIPE.
    signal(SIGPIPE, options.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    // The order matters: after setuid the process would lack the right to change its groups.
    if (options.uid && (setgroups(0, nullptr) != 0 || setgid(*options.uid) != 0 || setuid(*options.uid) != 0))
      _exit(126);
    execve(path.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  // The parent must drop the child's ends: holding out[1] would keep the output from ever ending,
  // and holding in[0] would keep writes from failing once the child stops reading.
  close(in[0]);
  close(out[1]);
  in_ = in[1];
  out_ = out[0];
}

ChildProcess::~ChildProcess() {
  if (!status_) {
    kill(pid_, SIGKILL);
    kill(pid_, SIGCONT);  // a stopped child takes the kill at once
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  CloseInput();
  CloseOutput();
  close(err_);
}

bool ChildProcess::Write(const std::string& text) {
  // The test's own end must not die of SIGPIPE when the child has stopped reading.
  const auto old = signal(SIGPIPE, SIG_IGN);
  std::size_t done = 0;
  // A pipe may take only part of the text, so the loop goes on from `done`; any error but EINTR
  // ends it, and the result is then false.
  while (done < text.size()) {
    const ssize_t n = write(in_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  signal(SIGPIPE, old);
  return done == text.size();
}

void ChildProcess::CloseInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

void ChildProcess::CloseOutput() {
  if (out_ >= 0) close(out_);
  out_ = -1;
}

std::string ChildProcess::ReadSome(int timeoutMs) {
  if (!pending_.empty()) return std::exchange(pending_, {});
  if (out_ < 0) return {};
  pollfd p{out_, POLLIN, 0};
  // poll also returns when the writers have hung up; read then gives 0, and closing out_ is what
  // makes OutputEnded true.
  if (poll(&p, 1, timeoutMs) <= 0) return {};
  char buffer[4096];
  const ssize_t n = read(out_, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return {};
  if (n <= 0) {
    CloseOutput();
    return {};
  }
  return std::string(buffer, static_cast<std::size_t>(n));
}

// One deadline covers all the chunks. From "a\nb\nc" it returns "a" and keeps "b\nc" in pending_
// for the next read. A partial line returned at the deadline is not kept.
std::string ChildProcess::ReadLine(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string text = std::exchange(pending_, {});
  for (;;) {
    const auto newline = text.find('\n');
    if (newline != std::string::npos) {
      pending_ = text.substr(newline + 1);
      return text.substr(0, newline);
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || out_ < 0) break;
    text += ReadSome(static_cast<int>(left.count()));
  }
  return text;
}

// The child writes through the same open file, so a plain read would move its write position;
// pread with its own offset leaves that alone.
std::string ChildProcess::ErrorText() const {
  std::string text;
  char buffer[4096];
  off_t at = 0;
  for (ssize_t n; (n = pread(err_, buffer, sizeof buffer, at)) > 0; at += n)
    text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

void ChildProcess::Signal(int signal) {
  if (!status_) kill(pid_, signal);
}

bool ChildProcess::EndsWithin(int timeoutMs) {
  for (int waited = 0; waited <= timeoutMs; waited += 10) {
    if (status_) return true;
    siginfo_t info{};
    // WNOWAIT leaves the ended child to be reaped by Ended or Wait. While it runs, waitid also
    // returns 0, but si_pid stays 0, hence the second test.
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == pid_)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::optional<int> ChildProcess::Ended() {
  if (!status_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = StatusOf(status);
  }
  return status_;
}

ProcessResult ChildProcess::Wait() {
  ProcessResult result;
  CloseInput();
  result.out.swap(pending_);
  // The output is drained before waiting for the exit, because a child blocked on a full pipe
  // could not end. The loop lasts until each holder of the write end has closed it, including
  // processes the child started.
  while (out_ >= 0) {
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, -1) < 0 && errno != EINTR) break;
    result.out += ReadSome(0);
  }
  if (!status_) {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    status_ = StatusOf(status);
  }
  result.status = *status_;
  result.err = ErrorText();
  return result;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const ProcessOptions& options) {
  ChildProcess child(program, args, options);
  // The result of Write is ignored, so a program that ends without reading its input still yields
  // its status and output.
  child.Write(input);
  return child.Wait();
}
