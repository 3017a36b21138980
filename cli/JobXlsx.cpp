/*
 * Reads a job, has its cut list made as a spreadsheet for a named file or standard output, and
 * then goes through the joints to choose the exit status. A job that cannot be read or an output
 * that cannot be written ends the run with 1 before that last step.
 */
#include "cli/JobXlsx.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "calc/JointSheet.h"
#include "job/CutListXlsx.h"
#include "job/JobFile.h"

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      ::poll(&p, 1, -1);
      continue;
    }
    // errno is used only for a negative count; a write of 0 bytes sets none, so it gets words of
    // its own.
    std::fprintf(stderr, "vantrel: cannot write the spreadsheet: %s\n",
                 n < 0 ? std::strerror(errno) : "nothing written");
    return false;
  }
  return true;
}

}  // namespace

int WriteJobXlsx(const std::string& path, const std::string& outPath) {
  const JobReadResult read = ReadJobFile(path);
  if (!read.ok) {
    std::fprintf(stderr, "vantrel: %s\n", read.message.c_str());
    return 1;
  }
  if (outPath == "-") {
    // Standard output, once the whole sheet is made.
    std::string bytes, error;
    if (!CutListXlsxBytes(read.job, bytes, error)) {
      std::fprintf(stderr, "vantrel: cannot make the spreadsheet: %s\n", error.c_str());
      return 1;
    }
    if (!WriteAll(STDOUT_FILENO, bytes)) return 1;
  } else if (const FileWriteResult written = WriteCutListXlsx(read.job, outPath); !written.ok) {
    std::fprintf(stderr, "vantrel: cannot write \"%s\": %s\n", outPath.c_str(), written.error.c_str());
    return 1;
  }
  // The spreadsheet is already out, so a joint that does not compute changes only the exit status:
  // if the second of three fails, the loop stops there with 1.
  JointSheet sheet;
  for (const JobJoint& joint : read.job.joints) {
    FillSheet(sheet, joint.Texts());
    if (!sheet.computed) return 1;
  }
  return 0;
}
