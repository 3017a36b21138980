/*
 * Passes a file path from a later start to a running copy in one message and judges it on arrival.
 * HandFileToRunningCopy sends the path's length and bytes to the matching control windows in turn
 * until one replies 1; on the receiving side TakeHandedFile forms that reply, with
 * HandedFileProblem as its check. The sender does not check the path itself, and no state is kept
 * between calls.
 */
#include "guard/FileHandOver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdio>

#include "platform/station/Station.h"

namespace vantrel::guard {
namespace {

// A path from another process, fit for one line of standard error.
std::string Printable(std::string_view path) {
  std::string out;
  // Control bytes become '?', so a line break in a file name cannot split the message; bytes from
  // 0x80 up stay, which keeps UTF-8 names readable.
  for (char c : path.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
  if (path.size() > 200) out += "...";
  return out;
}

}  // namespace

std::string HandedFileProblem(std::string_view path) {
  if (path.empty()) return "the path is empty";
  if (path.size() > kMaxHandedPath)
    return "the path is longer than " + std::to_string(kMaxHandedPath) + " bytes";
  // Has to come before the system calls, which take C strings: "/a", a zero byte and "b" would be
  // looked up as plain "/a".
  if (path.find('\0') != std::string_view::npos) return "the path holds a zero byte";
  if (path.front() != '/') return "the path is not absolute";
  struct stat st {};
  if (::stat(std::string(path).c_str(), &st) != 0) return "there is no such file";
  if (!S_ISREG(st.st_mode)) return "it is not a regular file";
  // Told here, where the start can still end with 1: the running copy takes a
  // file before it reads it.
  if (::access(std::string(path).c_str(), R_OK) != 0)
    return std::string("it cannot be read: ") + std::strerror(errno);
  return {};
}

std::int64_t TakeHandedFile(std::uint64_t wParam, std::string_view data,
                            const std::function<bool(const std::string& path)>& open) {
  std::string problem;
  // The first failed test gives the reason: a wParam of 12 with 10 bytes of data stops here,
  // before the file system is asked.
  if (!open)
    problem = "this copy opens no files yet";
  else if (wParam != data.size())
    problem = "the path did not arrive whole";
  else
    problem = HandedFileProblem(data);
  // Runs last, since `open` may act on the path at once; its refusal is reported like a failed
  // check.
  if (problem.empty() && !open(std::string(data))) problem = "this copy cannot open it now";
  if (!problem.empty()) {
    std::fprintf(stderr, "vantrel: a file handed over by another start is not opened (\"%s\"): %s\n",
                 Printable(data).c_str(), problem.c_str());
    return 0;
  }
  return 1;
}

HandOverResult HandFileToRunningCopy(std::string_view InstanceCaption, std::string_view absolutePath) {
  station::Station* station = station::DefaultStation();
  if (!station) return HandOverResult::NoCopy;
  bool found = false;
  for (const station::WindowInfo& window : station->ListWindows()) {
    if (window.className != TtvWinFormInstanceControl::kClassName || window.text != InstanceCaption) continue;
    found = true;
    station::SendStatus status = station::SendStatus::Answered;
    const station::LRESULT reply = station::SendMessage(window.handle, WM_INSTANCE_OPENFILE,
                                                        absolutePath.size(), 0, absolutePath, &status);
    // Without an answer or with another reply, the next matching window is tried, so one silent
    // copy does not end the search.
    if (status == station::SendStatus::Answered && reply == 1) return HandOverResult::Taken;
  }
  return found ? HandOverResult::Refused : HandOverResult::NoCopy;
}

}  // namespace vantrel::guard
