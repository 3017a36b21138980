// Scratch folders and whole-file helpers for the job tests.
#pragma once

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace jobtest {

// A fresh folder, removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = getenv("TMPDIR");
    // An unset or empty TMPDIR gives /tmp. mkdtemp overwrites the six X's in place, so the pattern
    // holds the real folder name only after the call succeeds.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vantrel-job-test.XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    // The error_code overloads report failure without throwing, so a cleanup that fails cannot end
    // the test program from this destructor.
    std::error_code ignored;
    // Gives the owner full rights to the top folder again first, in case a test took them away;
    // without them its entries could not be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder at its own end, while the first object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
  // A file that cannot be opened reads as an empty string, just like an empty file.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The names in a folder, sorted, without "." and "..".
inline std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives entries in no set order, so a test comparing with a fixed list needs
  // this.
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string Data(const std::string& name) { return std::string(VANTREL_JOB_TEST_DATA) + "/" + name; }

}  // namespace jobtest
