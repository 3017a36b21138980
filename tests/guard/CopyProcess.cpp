/*
 * Runs a program as a child with its standard input, output and error redirected, and turns its
 * output into lines that tests can search. The constructor forks and executes; after that, Pump is
 * the one place that reads the output pipe, and the waiting and searching methods call it. Lines
 * stay stored once read, so the same line can be searched for again. WaitExit reaps the child and
 * remembers its status, and the destructor kills a child that has not been reaped. The temporary
 * directory and the shell helper serve the same tests.
 */
#include "CopyProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace guardtest {

CopyProcess::CopyProcess(const std::vector<std::string>& args, const EnvChanges& env,
                         std::optional<uid_t> uid, const std::string& program) {
  int inPipe[2], outPipe[2];
  // Close-on-exec keeps these pipe ends out of the executed program and of children started later;
  // dup2 below makes copies without that flag for descriptors 0 to 2.
  if (pipe2(inPipe, O_CLOEXEC) != 0 || pipe2(outPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp;
  // Inherited variables named in env are left out here, whether they are to be set or removed. The
  // loop after this adds those with a value, so a name never appears twice because of a change.
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    if (!env.count(name)) envp.push_back(entry);
  }
  for (const auto& [name, value] : env)
    if (value) envp.push_back(name + "=" + *value);
  // Standard error goes to a memory file and not to a pipe, so the child cannot block on it when
  // nobody reads.
  err_ = memfd_create("stderr", MFD_CLOEXEC);
  if (err_ < 0) throw std::runtime_error("memfd_create");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    // A group of its own: a copy that stops itself must not take a hangup meant for the
    // group of a test runner that lost its parent.
    setpgid(0, 0);
    dup2(inPipe[0], 0);
    dup2(outPipe[1], 1);
    dup2(err_, 2);
    if (uid) {
      // The order matters: once setuid has given up root, the process may no longer change its
      // groups. Exit status 126 tells this failure from a failed execve, which gives 127.
      if (setgroups(0, nullptr) != 0 || setgid(*uid) != 0 || setuid(*uid) != 0) _exit(126);
    }
    std::vector<char*> a, e;
    for (auto& s : argv) a.push_back(s.data());
    a.push_back(nullptr);
    for (auto& s : envp) e.push_back(s.data());
    e.push_back(nullptr);
    execve(a[0], a.data(), e.data());
    _exit(127);
  }
  // The parent must drop its copy of the child's ends. With the write end of the output pipe still
  // open here, reading would never report the end of the output.
  close(inPipe[0]);
  close(outPipe[1]);
  in_ = inPipe[1];
  out_ = outPipe[0];
}

CopyProcess::~CopyProcess() {
  // A child not yet reaped is killed and waited for, so no process or zombie outlives the object.
  if (!exited_) {
    kill(pid_, SIGKILL);
    kill(pid_, SIGCONT);
    waitpid(pid_, nullptr, 0);
  }
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
  if (err_ >= 0) close(err_);
}

// The child shares this descriptor's file offset. pread takes its own position, so reading does
// not move the place where the child writes next.
std::string CopyProcess::ErrorText() const {
  std::string text;
  char buf[4096];
  off_t at = 0;
  for (ssize_t n; (n = pread(err_, buf, sizeof buf, at)) > 0; at += n)
    text.append(buf, static_cast<std::size_t>(n));
  return text;
}

// Waits up to ms for output and does one read. End of file closes the pipe and sets out_ to -1.
// Text after the last newline stays in partial_: "rea" followed by "dy\nmain 5\n" gives the lines
// "ready" and "main 5".
void CopyProcess::Pump(int ms) {
  if (out_ < 0) return;
  pollfd p{out_, POLLIN, 0};
  if (poll(&p, 1, ms) <= 0) return;
  char buf[4096];
  ssize_t n = read(out_, buf, sizeof buf);
  if (n <= 0) {
    close(out_);
    out_ = -1;
    return;
  }
  partial_.append(buf, static_cast<std::size_t>(n));
  std::size_t at;
  while ((at = partial_.find('\n')) != std::string::npos) {
    lines_.push_back(partial_.substr(0, at));
    partial_.erase(0, at + 1);
  }
}

std::optional<std::string> CopyProcess::WaitLine(const std::string& prefix, int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    // The search starts over from the first stored line, so a line that came before the call is
    // found at once, without waiting.
    for (const auto& line : lines_)
      if (line.rfind(prefix, 0) == 0) return line;
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
            .count();
    if (left <= 0 || out_ < 0) return std::nullopt;
    Pump(static_cast<int>(left));
  }
}

bool CopyProcess::Saw(const std::string& prefix) {
  while (out_ >= 0) {
    std::size_t before = lines_.size() + partial_.size();
    Pump(0);
    if (lines_.size() + partial_.size() == before) break;
  }
  for (const auto& line : lines_)
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

std::vector<std::string> CopyProcess::Lines(const std::vector<std::string>& prefixes) {
  // Called for its side effect of reading the output that is waiting; its result is not used.
  Saw("");
  std::vector<std::string> result;
  for (const auto& line : lines_)
    for (const auto& prefix : prefixes)
      if (line.rfind(prefix, 0) == 0) {
        result.push_back(line);
        // A line that matches several prefixes is still listed once.
        break;
      }
  return result;
}

// Keeps reading while it waits, because a child that fills the output pipe would block and never
// end. The status is stored, as waitpid can reap a child just once, and later calls return it at
// once. Death by a signal counts as 128 plus its number, so SIGKILL gives 137.
int CopyProcess::WaitExit(int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!exited_) {
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      exited_ = true;
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    Pump(5);
    // Pump returns at once when the output is closed, so this pause keeps the loop from spinning.
    if (out_ < 0) usleep(2000);
  }
  // Lines written shortly before the end may still be in the pipe.
  Saw("");
  return status_;
}

void CopyProcess::Quit() {
  if (in_ >= 0) {
    [[maybe_unused]] ssize_t n = write(in_, "quit\n", 5);
  }
}

void CopyProcess::Tell(const std::string& line) {
  std::string text = line + "\n";
  if (in_ >= 0) {
    [[maybe_unused]] ssize_t n = write(in_, text.data(), text.size());
  }
}

void CopyProcess::Signal(int signal) { kill(pid_, signal); }

bool CopyProcess::WaitStopped(int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  const std::string path = "/proc/" + std::to_string(pid_) + "/stat";
  for (;;) {
    // The state is the field after the parenthesised command name.
    std::ifstream stat(path);
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name can itself hold spaces and parentheses, so the last ')' is the one that
    // ends it. In "42 (guard_copy) T 1" the state letter stands two characters after it.
    const std::size_t close = text.rfind(')');
    if (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'T') return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    usleep(1000);
  }
}

TempDir::TempDir() {
  // mkdtemp replaces the X characters in this array with the unique name and creates the directory
  // with mode 0700.
  char pattern[] = "/tmp/vgt-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The overload with an error code does not throw on a failed removal, which matters in a
  // destructor.
  std::filesystem::remove_all(path_, ec);
}

int Shell(const std::string& command) {
  int status = std::system(command.c_str());
  // Gives -1 when the shell did not exit normally, which no real exit status can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace guardtest
