// Any bytes as a job file: no crash, no hang, and either one message (a line of
// its own, naming the file, with no part of a job) or a whole job that passes
// the saving checks, is written in the one layout and reads back to itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "job/JobFile.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

constexpr const char* kPath = "fuzz.vantrel";

bool OneLine(const std::string& message) {
  for (const char c : message)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const JobReadResult read = ReadJobText(bytes, kPath);
  if (!read.ok) {
    Require(read.message.rfind(std::string("Cannot open job \"") + kPath + "\": ", 0) == 0);
    Require(read.message.back() == '.' && OneLine(read.message));
    Require(read.job == Job{});
    return 0;
  }
  Require(read.message.empty());
  Require(JobProblem(read.job).empty());
  const std::string text = JobToText(read.job);
  const JobReadResult again = ReadJobText(text, kPath);
  Require(again.ok && again.job == read.job);
  Require(JobToText(again.job) == text);
  return 0;
}
