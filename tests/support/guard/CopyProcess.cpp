#include "CopyProcess.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

namespace guardtest {

namespace {

ProcessOptions CopyOptions(const EnvChanges& env, std::optional<uid_t> uid) {
  ProcessOptions options;
  options.env = env;
  options.uid = uid;
  options.withoutDisplay = false;  // the environment is the test's, changed as asked
  // A copy that stops itself must not take a hangup meant for the group of a test runner
  // that lost its parent.
  options.ownProcessGroup = true;
  return options;
}

}  // namespace

CopyProcess::CopyProcess(const std::vector<std::string>& args, const EnvChanges& env,
                         std::optional<uid_t> uid, const std::string& program)
    : child_(program, args, CopyOptions(env, uid)) {}

void CopyProcess::Pump(int ms) {
  partial_ += child_.ReadSome(ms);
  std::size_t at;
  while ((at = partial_.find('\n')) != std::string::npos) {
    lines_.push_back(partial_.substr(0, at));
    partial_.erase(0, at + 1);
  }
}

std::optional<std::string> CopyProcess::WaitLine(const std::string& prefix, int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    for (const auto& line : lines_)
      if (line.rfind(prefix, 0) == 0) return line;
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
            .count();
    if (left <= 0 || child_.OutputEnded()) return std::nullopt;
    Pump(static_cast<int>(left));
  }
}

bool CopyProcess::Saw(const std::string& prefix) {
  while (!child_.OutputEnded()) {
    std::size_t before = lines_.size() + partial_.size();
    Pump(0);
    if (lines_.size() + partial_.size() == before) break;
  }
  for (const auto& line : lines_)
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

std::vector<std::string> CopyProcess::Lines(const std::vector<std::string>& prefixes) {
  Saw("");
  std::vector<std::string> result;
  for (const auto& line : lines_)
    for (const auto& prefix : prefixes)
      if (line.rfind(prefix, 0) == 0) {
        result.push_back(line);
        break;
      }
  return result;
}

int CopyProcess::WaitExit(int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  std::optional<int> status;
  while (!(status = child_.Ended())) {
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    Pump(5);
    if (child_.OutputEnded()) usleep(2000);
  }
  Saw("");
  return *status;
}

void CopyProcess::Quit() { Tell("quit"); }

void CopyProcess::Tell(const std::string& line) { child_.Write(line + "\n"); }

bool CopyProcess::WaitStopped(int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  const std::string path = "/proc/" + std::to_string(pid()) + "/stat";
  for (;;) {
    // The state is the field after the parenthesised command name.
    std::ifstream stat(path);
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'T') return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    usleep(1000);
  }
}

TempDir::TempDir() {
  char pattern[] = "/tmp/vgt-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

int Shell(const std::string& command) {
  // Output goes nowhere, so that a command left running in the background (`&`) does not
  // hold the shell's end open; what it says on standard error shows in the test's log.
  ProcessOptions options;
  options.withoutDisplay = false;
  options.stdoutPath = "/dev/null";
  const ProcessResult r = RunProcess("/bin/sh", {"-c", command}, "", options);
  std::cerr << r.err;
  return r.status < 128 ? r.status : -1;
}

}  // namespace guardtest
