// Output written whole or not at all: a job's figures wait until its file has
// been read to the end and found good, so that a refused file writes nothing,
// and the memory they wait in does not grow with the job.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Writes all of `text` to `fd` (waiting on a non-blocking one); on failure says
// `vantrel: cannot write WHAT: REASON` on standard error and gives false.
bool WriteAll(int fd, std::string_view text, const char* what);

class HeldOutput {
 public:
  // Past this much the text moves to an unnamed temporary file (O_TMPFILE in
  // $TMPDIR, else /tmp; mode 0600, gone with the run); where none can be made
  // or written it stays in memory.
  static constexpr std::size_t kHeldInMemory = std::size_t{1} << 20;
  HeldOutput() = default;
  HeldOutput(const HeldOutput&) = delete;
  HeldOutput& operator=(const HeldOutput&) = delete;
  ~HeldOutput();
  // The text to append to; call Spill() now and then.
  std::string& text() { return text_; }
  void Spill();
  // Writes everything held, in order; false (and said) when it cannot.
  bool WriteTo(int outFd, const char* what);

 private:
  std::string text_;
  int fd_ = -1;
  bool noFile_ = false;
  std::size_t spilled_ = 0;
};
