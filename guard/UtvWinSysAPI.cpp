/*
 * Appends three texts for each window it is called with, so a reader steps through the list in
 * threes.
 */
#include "guard/UtvWinSysAPI.h"

namespace vantrel::guard {

bool EnumWindowToList(station::Handle window, void* list) {
  auto& texts = *static_cast<TStrings*>(list);
  char buffer[kWindowTextBuffer];
  station::GetClassName(window, buffer, kWindowTextBuffer);
  // Copied out here, since the window text reuses the buffer.
  texts.emplace_back(buffer);
  station::GetWindowText(window, buffer, kWindowTextBuffer);
  texts.emplace_back(buffer);
  texts.push_back(std::to_string(window));
  return true;
}

}  // namespace vantrel::guard
