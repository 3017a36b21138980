#include "cli/JobCsv.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "cli/HeldOutput.h"
#include "job/CutList.h"
#include "job/JobFile.h"

int WriteJobCsv(const std::string& path, int outFd, bool cuts) {
  // Each joint's record is made as the joint is read, and written once the
  // whole file has been found good (HeldOutput): a refused file writes nothing.
  HeldOutput held;
  std::string& out = held.text();
  bool started = false, allComputed = true;
  LengthFormat lengths = LengthFormat::Decimal;
  std::vector<JobJoint> waiting;  // joints read before the job's "lengths"
  auto start = [&](LengthFormat jobLengths) {
    started = true;
    lengths = jobLengths;
    AppendCutListHeader(out, ',', cuts);
  };
  auto row = [&](const JobJoint& joint) {
    if (!AppendCutListRow(out, joint, lengths, ',', cuts)) allComputed = false;
    held.Spill();
  };
  const JobReadResult read = ReadJobFileJoints(path, [&](const Job& job, bool lengthsRead, JobJoint&& joint) {
    if (!started && !lengthsRead) {
      waiting.push_back(std::move(joint));
      return;
    }
    if (!started) start(job.lengths);
    row(joint);
  });
  if (!read.ok) {
    std::fprintf(stderr, "vantrel: %s\n", read.message.c_str());
    return 1;
  }
  if (!started) start(read.job.lengths);
  for (const JobJoint& joint : waiting) row(joint);
  if (!held.WriteTo(outFd, "the cut list")) return 1;
  return allComputed ? 0 : 1;
}
