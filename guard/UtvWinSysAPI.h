// The window-listing callback of the guard.
#pragma once

#include "platform/station/Station.h"

#include <string>
#include <vector>

namespace vantrel::guard {

// A list of texts, as the listing fills it.
using TStrings = std::vector<std::string>;

// Class names and window texts are read into buffers of this many characters, so each holds
// at most 254 of them.
inline constexpr int kWindowTextBuffer = 255;

// The callback given to EnumWindows, with the list as its user value: appends the window's
// class name, its window text and its handle in unsigned decimal. Returns true so the
// listing runs over all top-level windows.
bool EnumWindowToList(station::Handle window, void* list);

}  // namespace vantrel::guard
