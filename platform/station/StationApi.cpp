// The free-function layer: the process's one station, windows as objects, and the
// operations the guard uses under their usual names.
#include "platform/station/Station.h"

#include "platform/station/RuntimeDir.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vantrel::station {
namespace {

// With size 5, "Editor" is cut to "Edit" and 4 is returned; size 1 gives an empty string and 0.
// Without room for the terminator the buffer is left untouched.
int CopyOut(const std::string& text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

}  // namespace

Station* DefaultStation() {
  // Never destroyed: windows that outlive main() must still find it. Their entries are
  // released by the kernel with the process and cleared by the next listing.
  static Station* station = [] {
    // Runs once, and a nullptr result is kept as well, so a failed first attempt is not repeated
    // later.
    const std::string dir = RuntimeDirectory();
    return dir.empty() ? nullptr : Station::Open(dir).release();
  }();
  return station;
}

// Without a station, or when creation fails, handle_ stays 0 and both SetText and the destructor
// do nothing.
Window::Window(std::string_view className, std::string_view caption, WindowProc proc, Station* station)
    : station_(station) {
  if (station_) handle_ = station_->CreateWindow(className, caption, std::move(proc));
}
Window::~Window() {
  if (station_ && handle_) station_->DestroyWindow(handle_);
}
void Window::SetText(std::string_view text) {
  if (station_ && handle_) station_->SetWindowText(handle_, text);
}

bool EnumWindows(EnumWindowsProc callback, void* user) {
  Station* station = DefaultStation();
  if (!station || !callback) return false;
  // Walks a copy of the listing, so the callback may create or destroy windows. A callback that
  // stops early still gives true; false means no station or no callback.
  for (const WindowInfo& info : station->ListWindows())
    if (!callback(info.handle, user)) break;
  return true;
}

// An unknown window and an empty class name look the same to the caller: 0 and an empty string.
int GetClassName(Handle window, char* buffer, int size) {
  Station* station = DefaultStation();
  auto info = station ? station->Describe(window) : std::nullopt;
  return CopyOut(info ? info->className : std::string(), buffer, size);
}

int GetWindowText(Handle window, char* buffer, int size) {
  Station* station = DefaultStation();
  auto info = station ? station->Describe(window) : std::nullopt;
  return CopyOut(info ? info->text : std::string(), buffer, size);
}

LRESULT SendMessage(Handle window, std::uint32_t message, WPARAM wParam, LPARAM lParam, std::string_view data,
                    SendStatus* status) {
  Station* station = DefaultStation();
  if (station) return station->SendMessage(window, message, wParam, lParam, data, status);
  if (status) *status = SendStatus::Gone;
  return 0;
}

// The bounds exclude spaces, control characters and DEL; bytes above 127 fail whether char is
// signed or not.
bool IsActivationTokenValue(std::string_view value) {
  return !value.empty() && value.size() <= kMaxTokenLength &&
         std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 127; });
}

std::string ActivationTokenFromEnvironment() {
  // The first variable with an acceptable value wins. Its name stays in front of the value so the
  // receiver can tell the two kinds apart.
  for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
    const char* value = std::getenv(name);
    if (value && IsActivationTokenValue(value)) return std::string(name) + "=" + value;
  }
  return {};
}

// True only when the owner's handler returned nonzero; a window that is gone or silent gives
// false, just like a refusal.
bool ShowWindow(Handle window, int command) {
  return SendMessage(window, WM_STATION_SHOWWINDOW, static_cast<WPARAM>(command), 0) != 0;
}
bool SetForegroundWindow(Handle window) {
  return SendMessage(window, WM_STATION_SETFOREGROUND, 0, 0, ActivationTokenFromEnvironment()) != 0;
}
bool BringWindowToTop(Handle window) { return SendMessage(window, WM_STATION_BRINGTOTOP, 0, 0) != 0; }

}  // namespace vantrel::station
