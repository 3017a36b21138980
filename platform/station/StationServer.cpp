// The server side: this process's windows and the answers to other processes' messages.
#include "platform/station/StationImpl.h"
#include "platform/station/StationRecord.h"
#include "platform/station/Wire.h"

#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vantrel::station {
namespace {

// Wall-clock time lets stamps from different processes be compared when a listing sorts by age;
// setting the clock back can upset that order.
std::uint64_t NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<std::uint64_t>(ts.tv_sec) * 1000000000ULL + static_cast<std::uint64_t>(ts.tv_nsec);
}

// Connections the kernel holds for a window before we accept them: a flood of connects
// must not make a real sender's connect fail.
constexpr int kListenBacklog = 128;

// Fills the value with raw random bytes, so T must be a type for which every bit pattern is valid.
// A short read counts as failure.
template <class T>
bool RandomValue(T& value) {
  return getrandom(&value, sizeof value, 0) == static_cast<ssize_t>(sizeof value);
}

}  // namespace

// Overwrites from offset 0 and only then cuts the file to length, so it is never empty in between.
// A reader that catches a half-done rewrite sees a wrong hash and tries again.
bool Station::Impl::WriteRecord(const OwnWindow& window) {
  const std::string record = EncodeRecord(window.created, window.className, window.text);
  if (pwrite(window.lockFd, record.data(), record.size(), 0) != static_cast<ssize_t>(record.size()))
    return false;
  return ftruncate(window.lockFd, static_cast<off_t>(record.size())) == 0;
}

// Claims a random handle in two steps, first by binding its socket and then by linking its locked
// entry. Returns 0 on failure, which is why 0 is never used as a handle.
Handle Station::Impl::Create(std::string_view className, std::string_view text, WindowProc proc) {
  for (int attempt = 0; attempt < 32; ++attempt) {
    Handle handle = 0;
    if (!RandomValue(handle) || handle == 0 || own.count(handle)) continue;
    sockaddr_un address{};
    if (!FillAddress(PathOf(SockName(handle)), address)) return 0;
    const int listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd < 0) return 0;
    // bind() refuses an existing path, so it also claims the handle's socket name.
    if (bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      // Saved before close(), which may overwrite errno.
      const int err = errno;
      close(listenFd);
      if (err == EADDRINUSE) continue;
      return 0;
    }
    // Closing a Unix socket does not remove its path, so every later failure has to unlink the
    // name as well.
    auto dropSocket = [&] {
      close(listenFd);
      unlinkat(dirFd, SockName(handle).c_str(), 0);
    };
    if (listen(listenFd, kListenBacklog) != 0) {
      dropSocket();
      return 0;
    }
    // The entry is made whole and locked under a private name, then linked in place, so
    // no listing ever sees it unlocked or half written.
    unsigned nonce = 0;
    if (!RandomValue(nonce)) {
      dropSocket();
      return 0;
    }
    const std::string tmp =
        "tmp-" + std::to_string(handle) + "-" + std::to_string(getpid()) + "-" + std::to_string(nonce);
    const int fd = openat(dirFd, tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      dropSocket();
      return 0;
    }
    OwnWindow window;
    // Cut here because DecodeRecord rejects longer fields, which would hide the window from other
    // processes.
    window.className.assign(className.substr(0, kMaxTextLength));
    window.text.assign(text.substr(0, kMaxTextLength));
    window.proc = std::move(proc);
    window.lockFd = fd;
    window.listenFd = listenFd;
    window.created = NowNs();
    // The lock comes before the record and lasts as long as lockFd stays open; ReadEntry takes an
    // entry it can lock as left by a dead owner.
    bool ok = flock(fd, LOCK_EX | LOCK_NB) == 0 && WriteRecord(window);
    int linkErr = 0;
    // Unlike a rename, linkat fails if the name exists, so another window's entry is never
    // replaced.
    if (ok && linkat(dirFd, tmp.c_str(), dirFd, LockName(handle).c_str(), 0) != 0) {
      linkErr = errno;
      ok = false;
    }
    // Removes just the private name; once linked, the file and its lock live on under the entry
    // name.
    unlinkat(dirFd, tmp.c_str(), 0);
    if (!ok) {
      close(fd);
      dropSocket();
      if (linkErr == EEXIST) continue;
      return 0;
    }
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = MakeEventTag(kTagListen, handle);
    epoll_ctl(epollFd, EPOLL_CTL_ADD, listenFd, &ev);
    own.emplace(handle, std::move(window));
    return handle;
  }
  return 0;
}

// Connections go first, then the socket, then the entry. The entry is unlinked while still locked,
// so no other process finds it under its name without an owner.
void Station::Impl::Destroy(Handle handle) {
  auto it = own.find(handle);
  if (it == own.end()) return;
  OwnWindow& window = it->second;
  // Collected first because CloseConn erases from conns, which would invalidate the loop's
  // iterator.
  std::vector<int> drop;
  for (auto& [fd, conn] : conns)
    if (conn.window == handle) drop.push_back(fd);
  for (int fd : drop) CloseConn(fd);
  epoll_ctl(epollFd, EPOLL_CTL_DEL, window.listenFd, nullptr);
  close(window.listenFd);
  unlinkat(dirFd, SockName(handle).c_str(), 0);
  struct stat seen {};
  if (fstat(window.lockFd, &seen) == 0) UnlinkIfSame(LockName(handle), seen);
  close(window.lockFd);
  // Last use of `window`, which refers into this element.
  own.erase(it);
  lastListing.erase(handle);
}

void Station::Impl::CloseConn(int fd) {
  epoll_ctl(epollFd, EPOLL_CTL_DEL, fd, nullptr);
  close(fd);
  conns.erase(fd);
}

// Looks the handle up afresh, since a handler run earlier in the same batch of events may have
// destroyed the window. Connections left in the backlog are reported again by the next epoll_wait.
void Station::Impl::Accept(Handle handle) {
  auto it = own.find(handle);
  if (it == own.end()) return;
  const int listenFd = it->second.listenFd;
  // A bounded number per call, so a flood of connects cannot hold the loop here.
  for (int accepted = 0; accepted < kListenBacklog; ++accepted) {
    const int fd = accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    if (!PeerIsUs(fd)) {
      close(fd);  // another user: refused without a word
      continue;
    }
    if (conns.size() >= kMaxPendingConnections) {
      // Answer what has arrived before dropping anything; only idle or incomplete
      // connections are left to drop.
      ReadAll();
      // ReadAll runs handlers, and one of them may have destroyed this window.
      if (own.find(handle) == own.end()) {
        close(fd);
        return;
      }
      if (conns.size() >= kMaxPendingConnections) {
        auto oldest = std::min_element(conns.begin(), conns.end(), [](const auto& a, const auto& b) {
          return a.second.order < b.second.order;
        });
        CloseConn(oldest->first);
      }
    }
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP;
    ev.data.u64 = MakeEventTag(kTagConn, static_cast<std::uint32_t>(fd));
    if (epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &ev) != 0) {
      close(fd);
      continue;
    }
    Conn conn;
    conn.window = handle;
    conn.deadline = Clock::now() + std::chrono::milliseconds(kReceiveTimeoutMs);
    // Grows with each accepted connection, so the smallest value marks the oldest when one must be
    // dropped.
    conn.order = ++connOrder;
    conns[fd] = std::move(conn);
  }
}

void Station::Impl::ReadAll() {
  // Works from a copy of the descriptors because Read changes conns; Read skips those no longer
  // listed.
  std::vector<int> open;
  for (const auto& [fd, conn] : conns) open.push_back(fd);
  for (int fd : open) Read(fd);
}

// Gathers bytes until a frame is complete, then runs the handler, replies and closes. An
// incomplete frame stays buffered for the next event, and a malformed one is closed without a
// reply.
void Station::Impl::Read(int fd) {
  auto it = conns.find(fd);
  if (it == conns.end()) return;
  constexpr std::size_t kMaxFrame = kFrameHeaderSize + kMaxPayload;
  char buffer[kMaxFrame + 1];
  bool peerDoneWriting = false;
  for (;;) {
    // One byte beyond the largest frame (6 + 24 + 4096 = 4126) lets the parser notice excess data.
    // Room never reaches 0, where recv would return 0 and look like end of stream.
    const std::size_t room = kMaxFrame + 1 - it->second.buffer.size();
    const ssize_t n = recv(fd, buffer, room, MSG_DONTWAIT);
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      CloseConn(fd);
      return;
    }
    if (n == 0) {
      // The sender may have shut down only its own side after a whole request: answered
      // below all the same.
      peerDoneWriting = true;
      break;
    }
    if (n < 0) break;
    it->second.buffer.append(buffer, static_cast<std::size_t>(n));
    if (it->second.buffer.size() > kMaxFrame) break;
  }
  Request request;
  const ParseStatus status = ParseRequest(it->second.buffer, request);
  if (status == ParseStatus::NeedMore) {
    if (peerDoneWriting) CloseConn(fd);
    return;
  }
  // Copied because the erase below ends the life of the connection's state; fd itself stays open
  // for the reply.
  const Handle window = it->second.window;
  // Out of the tables before the handler runs: it may send and so dispatch again.
  epoll_ctl(epollFd, EPOLL_CTL_DEL, fd, nullptr);
  conns.erase(it);
  if (status == ParseStatus::Ok) {
    LRESULT result = 0;
    // A request naming a different window from the one it connected to runs no handler and gets
    // the reply 0.
    if (request.target == window) {
      const Message message{window, request.message, request.wParam, request.lParam, request.data};
      if (observer) observer(message);
      // Looked up after the observer has run, as that call may have destroyed the window.
      auto target = own.find(window);
      if (target != own.end() && target->second.proc) {
        WindowProc proc = target->second.proc;  // the handler may destroy its window
        result = proc(message);
      }
    }
    const std::string reply = EncodeReply(result);
    [[maybe_unused]] const ssize_t sent = send(fd, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  }
  close(fd);
}

// Sets a one-shot timer for the earliest deadline. With no connections the spec stays zero, which
// disarms it.
void Station::Impl::ArmTimer() {
  itimerspec spec{};
  if (!conns.empty()) {
    auto first = std::min_element(conns.begin(), conns.end(), [](const auto& a, const auto& b) {
                   return a.second.deadline < b.second.deadline;
                 })->second.deadline;
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(first - Clock::now()).count();
    // A zero time would disarm the timer and a negative one is invalid, so a deadline already past
    // fires in 1 ms.
    if (ns < 1000000) ns = 1000000;
    spec.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
    spec.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
  }
  timerfd_settime(timerFd, 0, &spec, nullptr);
}

// Never waits: it handles at most 8 rounds of 32 events, and whatever remains is still ready at
// the next call.
void Station::Impl::Dispatch() {
  epoll_event events[32];
  for (int round = 0; round < 8; ++round) {
    const int n = epoll_wait(epollFd, events, 32, 0);
    if (n <= 0) break;
    for (int i = 0; i < n; ++i) {
      // The upper 32 bits hold the tag, the lower 32 the window handle or the descriptor.
      const auto tag = static_cast<EventTag>(events[i].data.u64 >> 32);
      const auto value = static_cast<std::uint32_t>(events[i].data.u64 & 0xFFFFFFFFu);
      if (tag == kTagListen) {
        Accept(value);
      } else if (tag == kTagConn) {
        Read(static_cast<int>(value));
      } else if (tag == kTagTimer) {
        std::uint64_t ticks = 0;
        // Reading clears the expiry; otherwise the timer would stay readable and keep waking the
        // loop.
        [[maybe_unused]] const ssize_t r = read(timerFd, &ticks, sizeof ticks);
      }
    }
    if (n < 32) break;
  }
  // Deadlines are checked after reading, so a request that has already arrived is answered before
  // its connection can expire.
  const auto now = Clock::now();
  std::vector<int> expired;
  for (const auto& [fd, conn] : conns)
    if (conn.deadline <= now) expired.push_back(fd);
  for (int fd : expired) CloseConn(fd);
  ArmTimer();
}

}  // namespace vantrel::station
