// For cutlist_csv.py: writes the cut list table of a job file to a file, the
// separator taken from the output's name as the window's Export takes it.
#include <cstdio>
#include <fstream>

#include "job/CutList.h"
#include "job/JobFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cutlist_table JOB OUT\n");
    return 2;
  }
  const JobReadResult read = ReadJobFile(argv[1]);
  if (!read.ok) {
    std::fprintf(stderr, "%s\n", read.message.c_str());
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << CutListTable(read.job, CutListSeparatorFor(argv[2]));
  return out.good() ? 0 : 1;
}
