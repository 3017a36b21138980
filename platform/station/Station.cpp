/*
 * Opens and tears down a station and forwards its public calls to the Impl, which holds the
 * windows, connections and descriptors. Opening checks the folder first, then creates one epoll
 * descriptor with the timer inside it, so a caller has a single descriptor to watch through Fd()
 * before calling Dispatch(). The helpers for deadlines, peer checks and socket addresses stand
 * outside the class because the client side uses them too.
 */
#include "platform/station/Station.h"

#include "platform/station/RuntimeDir.h"
#include "platform/station/StationImpl.h"

#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace vantrel::station {

// Rounds down, so 0.9 ms left gives 0 and counts as expired. The cap of 1 << 30 ms, about 12 days,
// keeps a far deadline within int.
int RemainingMs(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

bool PeerIsUs(int fd) {
  ucred cred{};
  socklen_t length = sizeof cred;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 && length == sizeof cred &&
         cred.uid == geteuid();
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
  // Of the 108 bytes in sun_path one stays for the terminator, which the zeroing supplies: a path
  // of 107 characters fits, one of 108 does not.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

// Also runs for an Impl that Open gives up halfway; descriptors not yet opened are still -1 and
// are skipped. Both loops rely on each call removing its entry from the map.
Station::Impl::~Impl() {
  while (!own.empty()) Destroy(own.begin()->first);
  while (!conns.empty()) CloseConn(conns.begin()->first);
  if (timerFd >= 0) close(timerFd);
  if (epollFd >= 0) close(epollFd);
  if (dirFd >= 0) close(dirFd);
}

// Device and inode together identify a file, so a new file that has taken over the name is left in
// place.
void Station::Impl::UnlinkIfSame(const std::string& name, const struct stat& seen) {
  struct stat now {};
  if (fstatat(dirFd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == seen.st_dev &&
      now.st_ino == seen.st_ino)
    unlinkat(dirFd, name.c_str(), 0);
}

Station::Station(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Station::~Station() = default;

std::unique_ptr<Station> Station::Open(const std::string& runtimeDir, std::string* why) {
  auto impl = std::make_unique<Impl>();
  impl->folder = runtimeDir + "/" + kStationFolderName;
  if (!EnsurePrivateDirectory(impl->folder, why)) return nullptr;
  // The checks are repeated on the opened descriptor, because the path could have come to name
  // something else since. A mode of 0750 leaves 050 under the mask and is refused.
  impl->dirFd = open(impl->folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (impl->dirFd < 0 || fstat(impl->dirFd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
    if (why) *why = impl->folder + " is not a private directory";
    return nullptr;
  }
  impl->epollFd = epoll_create1(EPOLL_CLOEXEC);
  impl->timerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (impl->epollFd < 0 || impl->timerFd < 0) {
    if (why) *why = "cannot create the event descriptors";
    return nullptr;
  }
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.u64 = MakeEventTag(kTagTimer, 0);
  epoll_ctl(impl->epollFd, EPOLL_CTL_ADD, impl->timerFd, &ev);
  return std::unique_ptr<Station>(new Station(std::move(impl)));
}

int Station::Fd() const { return impl_->epollFd; }
void Station::Dispatch() { impl_->Dispatch(); }
Handle Station::CreateWindow(std::string_view className, std::string_view caption, WindowProc proc) {
  return impl_->Create(className, caption, std::move(proc));
}
void Station::DestroyWindow(Handle window) { impl_->Destroy(window); }
// Only this process's windows can be changed. The new text stays in memory even when writing the
// record fails and false is returned.
bool Station::SetWindowText(Handle window, std::string_view text) {
  auto it = impl_->own.find(window);
  if (it == impl_->own.end()) return false;
  it->second.text.assign(text.substr(0, kMaxTextLength));
  return impl_->WriteRecord(it->second);
}
std::vector<WindowInfo> Station::ListWindows() { return impl_->List(); }
std::optional<WindowInfo> Station::Describe(Handle window) { return impl_->Describe(window); }
LRESULT Station::SendMessage(Handle window, std::uint32_t message, WPARAM wParam, LPARAM lParam,
                             std::string_view data, SendStatus* status) {
  SendStatus how = SendStatus::Gone;
  const LRESULT result = impl_->Send(window, message, wParam, lParam, data, how);
  if (status) *status = how;
  return result;
}
const std::string& Station::Folder() const { return impl_->folder; }
// At least 1 ms, since with 0 the deadline would have passed before the first wait.
void Station::SetSendTimeoutMs(int ms) { impl_->sendTimeoutMs = std::max(1, ms); }
void Station::SetReceiveObserver(std::function<void(const Message&)> observer) {
  impl_->observer = std::move(observer);
}

}  // namespace vantrel::station
