#include "cli/JobXlsx.h"

#include <cstdio>

#include "calc/JointSheet.h"
#include "job/CutListXlsx.h"
#include "job/JobFile.h"

int WriteJobXlsx(const std::string& path, const std::string& outPath) {
  const JobReadResult read = ReadJobFile(path);
  if (!read.ok) {
    std::fprintf(stderr, "vantrel: %s\n", read.message.c_str());
    return 1;
  }
  const FileWriteResult written = WriteCutListXlsx(read.job, outPath);
  if (!written.ok) {
    std::fprintf(stderr, "vantrel: cannot write \"%s\": %s\n", outPath.c_str(), written.error.c_str());
    return 1;
  }
  JointSheet sheet;
  for (const JobJoint& joint : read.job.joints) {
    FillSheet(sheet, joint.Texts());
    if (!sheet.computed) return 1;
  }
  return 0;
}
