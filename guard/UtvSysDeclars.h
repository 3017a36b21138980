// Shared declarations of the guard: the growable array of window handles, and the status a
// start ends with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel::guard {

// A growable array of unsigned 32-bit values with a length. An empty array holds no storage.
class TtvDynCardinalArray {
 public:
  std::size_t Length() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  // New entries are 0; shrinking to 0 gives the storage back.
  void SetLength(std::size_t length);
  std::uint32_t& operator[](std::size_t index) { return items_.at(index); }
  std::uint32_t operator[](std::size_t index) const { return items_.at(index); }
  std::size_t Capacity() const { return items_.capacity(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::uint32_t> items_;
};

// 0, or 1 once a step of the guard found that this copy must not run and cannot hand over
// to the running one (the installer lock held by another process, a running copy that does
// not answer); that step has said why on standard error. The program ends with it.
extern int StartExitCode;

}  // namespace vantrel::guard
