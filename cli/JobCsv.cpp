#include "cli/JobCsv.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "job/CutList.h"
#include "job/JobFile.h"

int WriteJobCsv(const std::string& path, int outFd, bool cuts) {
  const JobReadResult read = ReadJobFile(path);
  if (!read.ok) {
    std::fprintf(stderr, "vantrel: %s\n", read.message.c_str());
    return 1;
  }
  bool allComputed = true;
  const std::string table = CutListTable(read.job, ',', cuts, &allComputed);
  std::string_view rest = table;
  while (!rest.empty()) {
    const ssize_t n = write(outFd, rest.data(), rest.size());
    if (n > 0) {
      rest.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{outFd, POLLOUT, 0};
      poll(&p, 1, -1);
      continue;
    }
    std::fprintf(stderr, "vantrel: cannot write the cut list: %s\n",
                 n < 0 ? std::strerror(errno) : "nothing written");
    return 1;
  }
  return allComputed ? 0 : 1;
}
