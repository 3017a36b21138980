/*
 * Defines the start status and the handle array's resizing.
 */
#include "guard/UtvSysDeclars.h"

namespace vantrel::guard {

int StartExitCode = 0;

void TtvDynCardinalArray::SetLength(std::size_t length) {
  if (length == 0) {
    // A resize to 0 would keep the capacity; the swap frees it.
    std::vector<std::uint32_t>().swap(items_);
    return;
  }
  items_.resize(length, 0);
}

}  // namespace vantrel::guard
