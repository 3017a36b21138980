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
#include <vector>

#include "VantrelIdentity.h"
#include "calc/JointSheet.h"
#include "cli/BatchReader.h"
#include "cli/FigureOutput.h"
#include "cli/HeldOutput.h"
#include "cli/JobCsv.h"
#include "cli/JobXlsx.h"
#include "job/JobFile.h"

int RunBatch(int inFd, int outFd, const OutputOptions& options) {
  constexpr std::size_t kFlushAt = 32768;
  BatchReader reader(options);
  std::string out;
  // kFlushAt is a threshold, not a cap: a read of up to 65536 bytes is fed whole before the size
  // is checked, so the string may outgrow this reserve.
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
      // Saved first, since the write inside flush can change errno before the message is made.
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
    // The zero timeout asks without waiting: 0 means no input is ready now.
    if (out.size() >= kFlushAt || poll(&p, 1, 0) == 0) {
      if (!flush()) return 1;
    }
  }
  // Finish may still add output once the input has ended, so one more flush must follow it.
  reader.Finish(out);
  if (!flush()) return 1;
  return reader.AnyFailed() ? 1 : 0;
}

int RunJob(const std::string& path, OutputOptions options, bool lengthsGiven, int outFd) {
  // Each joint's figures are made as the joint is read; the joints are not kept.
  HeldOutput held;
  std::string& out = held.text();
  JointSheetView sheet;
  bool started = false, anyFailed = false;
  std::size_t number = 0, sawJoint = 0;
  std::string sawName;
  // A file whose "lengths" comes after its joints: those wait for it.
  std::vector<JobJoint> waiting;
  auto start = [&](LengthFormat lengths) {
    started = true;
    if (!lengthsGiven) options.lengths = lengths;
    if (options.header) {
      out += "Name\t";
      AppendHeader(options, out);
    }
  };
  auto figures = [&](const JobJoint& joint) {
    ++number;
    if (sawJoint != 0) return;
    // Each joint's own kind and thicknesses; one without them is today's mitre.
    if (joint.UsesJointKeys())
      FillSheet(sheet, joint.Texts(), joint.Choice());
    else
      FillSheet(sheet, joint.Texts());
    if (options.cuts) FillMarks(sheet);
    // The saw settings are a mitre's of equal boards: a job that holds another
    // joint is a usage error, and nothing is written.
    if (options.saw && joint.UsesJointKeys() && NeedsLegCuts(sheet)) {
      sawJoint = number;
      sawName = joint.name;
      return;
    }
    out += joint.name;
    out += '\t';
    // The joint's line after its name is the batch line of its texts.
    if (sheet.computed) {
      AppendFigureRow(sheet, options, out);
    } else {
      out += "error\t";
      out += sheet.message;
      out += '\n';
      anyFailed = true;
    }
    held.Spill();
  };
  const JobReadResult read = ReadJobFileJoints(path, [&](const Job& job, bool lengthsRead, JobJoint&& joint) {
    if (!started && !lengthsRead && !lengthsGiven) {
      waiting.push_back(std::move(joint));
      return;
    }
    if (!started) start(job.lengths);
    figures(joint);
  });
  if (!read.ok) {
    std::fprintf(stderr, "vantrel: %s\n", read.message.c_str());
    return 1;
  }
  if (!started) start(read.job.lengths);
  for (const JobJoint& joint : waiting) figures(joint);
  if (sawJoint != 0) {
    std::fprintf(stderr,
                 "vantrel: --saw gives the settings of a mitre between boards of one thickness: joint %zu "
                 "(\"%s\") is not one; use --cuts\nTry 'vantrel --help' for more information.\n",
                 sawJoint, sawName.c_str());
    return 2;
  }
  if (!held.WriteTo(outFd, "the results")) return 1;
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
