/*
 * Holds text back for one later write, the oldest part in a temporary file and the rest in memory.
 * Callers append to the string, Spill moves it to the end of the file once it is large, and
 * WriteTo copies out the file and then the string, which restores the order of appending. After a
 * failure noFile_ stops further spilling, so nothing newer lands in the file ahead of text still
 * in memory.
 */
#include "cli/HeldOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

bool WriteAll(int fd, std::string_view text, const char* what) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n > 0) {
      text.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Waits with no time limit; poll's result is not looked at, since the next write tells
      // whether the descriptor takes bytes.
      pollfd p{fd, POLLOUT, 0};
      poll(&p, 1, -1);
      continue;
    }
    std::fprintf(stderr, "vantrel: cannot write %s: %s\n", what,
                 n < 0 ? std::strerror(errno) : "nothing written");
    return false;
  }
  return true;
}

HeldOutput::~HeldOutput() {
  if (fd_ >= 0) close(fd_);
}

void HeldOutput::Spill() {
  if (text_.size() < kHeldInMemory || noFile_) return;
  if (fd_ < 0) {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp == '/') fd_ = open(tmp, O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0) fd_ = open("/tmp", O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0) {
      noFile_ = true;
      return;
    }
  }
  std::size_t done = 0;
  while (done < text_.size()) {
    const ssize_t n = write(fd_, text_.data() + done, text_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      noFile_ = true;  // what the file holds stays; the rest waits in memory
      break;
    }
  }
  // Counts only the bytes the file took: with 1,048,600 held and 1,000,000 written before a
  // failure, 48,600 stay in text_ and follow the file's part.
  spilled_ += done;
  text_.erase(0, done);
}

bool HeldOutput::WriteTo(int outFd, const char* what) {
  if (spilled_ > 0) {
    constexpr std::size_t kChunk = 65536;
    const auto chunk = std::make_unique<char[]>(kChunk);
    for (std::size_t at = 0; at < spilled_;) {
      // pread takes its own offset, so the file position Spill left at the end does not matter.
      const ssize_t n = pread(fd_, chunk.get(), std::min(kChunk, spilled_ - at), static_cast<off_t>(at));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        std::fprintf(stderr, "vantrel: cannot write %s: %s\n", what,
                     n < 0 ? std::strerror(errno) : "the held figures are cut short");
        return false;
      }
      if (!WriteAll(outFd, std::string_view(chunk.get(), static_cast<std::size_t>(n)), what)) return false;
      at += static_cast<std::size_t>(n);
    }
  }
  return WriteAll(outFd, text_, what);
}
