#include "cli/Run.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "VantrelIdentity.h"
#include "calc/JointSheet.h"
#include "cli/BatchReader.h"
#include "cli/FigureOutput.h"
#include "cli/JobCsv.h"
#include "cli/JobXlsx.h"
#include "job/JobFile.h"

namespace {

bool WriteAll(int fd, std::string_view text, const char* what) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n > 0) {
      text.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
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

}  // namespace

int RunBatch(int inFd, int outFd, const OutputOptions& options) {
  constexpr std::size_t kFlushAt = 32768;
  BatchReader reader(options);
  std::string out;
  out.reserve(kFlushAt + 4096);
  if (options.header) AppendHeader(options, out);
  auto flush = [&]() {
    const bool written = WriteAll(outFd, out, "the results");
    out.clear();
    return written;
  };
  constexpr std::size_t kReadSize = 65536;
  const auto buffer = std::make_unique<char[]>(kReadSize);
  for (;;) {
    const ssize_t n = read(inFd, buffer.get(), kReadSize);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // A non-blocking input: answer what has come so far, then wait.
        if (!flush()) return 1;
        pollfd p{inFd, POLLIN, 0};
        poll(&p, 1, -1);
        continue;
      }
      const int error = errno;
      flush();
      std::fprintf(stderr, "vantrel: cannot read standard input: %s\n", std::strerror(error));
      return 1;
    }
    if (n == 0) break;
    reader.Feed(std::string_view(buffer.get(), static_cast<std::size_t>(n)), out);
    // Written when the buffer is full, and before waiting for more input, so
    // that a reader on the other end of a pipe gets every answer to what it has
    // sent so far. A failed write ends the run at once.
    pollfd p{inFd, POLLIN, 0};
    if (out.size() >= kFlushAt || poll(&p, 1, 0) == 0) {
      if (!flush()) return 1;
    }
  }
  reader.Finish(out);
  if (!flush()) return 1;
  return reader.AnyFailed() ? 1 : 0;
}

int RunJob(const std::string& path, OutputOptions options, bool lengthsGiven, int outFd) {
  const JobReadResult read = ReadJobFile(path);
  if (!read.ok) {
    std::fprintf(stderr, "vantrel: %s\n", read.message.c_str());
    return 1;
  }
  if (!lengthsGiven) options.lengths = read.job.lengths;
  JointSheetView sheet;
  auto fill = [&sheet, &options](const JobJoint& joint) {
    // Each joint's own kind and thicknesses; one without them is today's mitre.
    if (joint.UsesJointKeys())
      FillSheet(sheet, joint.Texts(), joint.Choice());
    else
      FillSheet(sheet, joint.Texts());
    if (options.cuts) FillMarks(sheet);
  };
  if (options.saw) {
    // The saw settings are a mitre's of equal boards: a job that holds another
    // joint is a usage error before anything is written.
    for (std::size_t i = 0; i < read.job.joints.size(); ++i) {
      const JobJoint& joint = read.job.joints[i];
      if (!joint.UsesJointKeys()) continue;
      fill(joint);
      if (NeedsLegCuts(sheet)) {
        std::fprintf(stderr,
                     "vantrel: --saw gives the settings of a mitre between boards of one thickness: joint %zu "
                     "(\"%s\") is not one; use --cuts\nTry 'vantrel --help' for more information.\n",
                     i + 1, joint.name.c_str());
        return 2;
      }
    }
  }
  constexpr std::size_t kFlushAt = 32768;
  std::string out;
  if (options.header) {
    out += "Name\t";
    AppendHeader(options, out);
  }
  bool anyFailed = false;
  for (const JobJoint& joint : read.job.joints) {
    out += joint.name;
    out += '\t';
    // The joint's line after its name is the batch line of its texts.
    fill(joint);
    if (sheet.computed) {
      AppendFigureRow(sheet, options, out);
    } else {
      out += "error\t";
      out += sheet.message;
      out += '\n';
      anyFailed = true;
    }
    if (out.size() >= kFlushAt) {
      if (!WriteAll(outFd, out, "the results")) return 1;
      out.clear();
    }
  }
  if (!WriteAll(outFd, out, "the results")) return 1;
  return anyFailed ? 1 : 0;
}

int RunCommandLine(const CommandLine& commandLine) {
  switch (commandLine.mode) {
    case CommandLine::Mode::Help:
      return WriteAll(STDOUT_FILENO, kUsageText, "the help") ? 0 : 1;
    case CommandLine::Mode::Version:
      return WriteAll(STDOUT_FILENO, std::string("vantrel ") + vantrel::VersionText + "\n", "the version")
                 ? 0
                 : 1;
    case CommandLine::Mode::Usage:
      std::fprintf(stderr, "vantrel: %s\nTry 'vantrel --help' for more information.\n",
                   commandLine.error.c_str());
      return 2;
    case CommandLine::Mode::Batch:
      return RunBatch(STDIN_FILENO, STDOUT_FILENO, commandLine.output);
    case CommandLine::Mode::Job:
      if (commandLine.csv) return WriteJobCsv(commandLine.jobFile, STDOUT_FILENO, commandLine.output.cuts);
      if (!commandLine.xlsxFile.empty()) return WriteJobXlsx(commandLine.jobFile, commandLine.xlsxFile);
      return RunJob(commandLine.jobFile, commandLine.output, commandLine.lengthsGiven, STDOUT_FILENO);
    case CommandLine::Mode::Calc: {
      std::array<std::string_view, kInputCount> texts;
      for (std::size_t i = 0; i < kInputCount; ++i) texts[i] = commandLine.texts[i];
      JointSheet sheet = commandLine.output.joint ? SheetFromTexts(texts, commandLine.output.Choice())
                                                  : SheetFromTexts(texts);
      if (commandLine.output.cuts) FillMarks(sheet);
      if (!sheet.computed) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(sheet.message.size()), sheet.message.data());
        return 1;
      }
      std::string out;
      AppendFigureLines(sheet, commandLine.output, out);
      return WriteAll(STDOUT_FILENO, out, "the results") ? 0 : 1;
    }
    case CommandLine::Mode::Gui:
      break;
  }
  return 2;
}
