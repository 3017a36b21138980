// Watches a program end: connected to the X server beforehand, it waits on the
// program's installer lock and, the moment the lock is free, asks the server
// whether any of the given windows still exists.
// Usage: end_order_watch LOCK_FILE WINDOW_ID...
// Prints "ready" once it waits; exits 0 when every window was gone before the
// lock was free, 1 when one was still there, 2 on a usage or setup fault.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: end_order_watch LOCK_FILE WINDOW_ID...\n");
    return 2;
  }
  std::vector<xcb_window_t> windows;
  for (int i = 2; i < argc; ++i)
    windows.push_back(static_cast<xcb_window_t>(std::strtoul(argv[i], nullptr, 0)));

  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "end_order_watch: no X server\n");
    return 2;
  }
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::perror("end_order_watch: lock file");
    return 2;
  }
  // Every window is there now; otherwise the watch shows nothing.
  for (xcb_window_t w : windows) {
    xcb_get_window_attributes_reply_t* r =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, w), nullptr);
    if (!r) {
      std::fprintf(stderr, "end_order_watch: window 0x%x is not there to begin with\n", w);
      return 2;
    }
    std::free(r);
  }
  std::printf("ready\n");
  std::fflush(stdout);
  if (::flock(fd, LOCK_EX) != 0) {
    std::perror("end_order_watch: flock");
    return 2;
  }
  int left = 0;
  for (xcb_window_t w : windows) {
    xcb_get_window_attributes_reply_t* r =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, w), nullptr);
    if (r) {
      std::printf("window 0x%x was still there when the lock was free\n", w);
      ++left;
      std::free(r);
    }
  }
  ::flock(fd, LOCK_UN);
  xcb_disconnect(x);
  return left ? 1 : 0;
}
