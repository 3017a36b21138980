#include "platform/station/Station.h"

#include "platform/station/RuntimeDir.h"
#include "platform/station/Wire.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sched.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <sys/un.h>
#include <unistd.h>

namespace vantrel::station {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kFolderName = "vantrel-station";
constexpr const char kRecordMagic[4] = {'V', 'S', 'T', 'N'};
constexpr std::uint8_t kRecordVersion = 1;
constexpr int kMaxNesting = 4;          // sends waiting inside handlers inside sends
constexpr int kLeftoverAgeSeconds = 5;  // half-made entries of a dead creator

enum Tag : std::uint64_t { kTagListen = 1, kTagConn = 2, kTagTimer = 3 };
std::uint64_t MakeTag(Tag tag, std::uint32_t value) { return (std::uint64_t{tag} << 32) | value; }

void PutLe(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
bool GetLe(std::string_view in, std::size_t& at, int bytes, std::uint64_t& value) {
  if (in.size() < at + bytes) return false;
  value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  at += bytes;
  return true;
}
std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
  return hash;
}

std::string LockName(Handle h) { return "w" + std::to_string(h) + ".lock"; }
std::string SockName(Handle h) { return "w" + std::to_string(h) + ".sock"; }

// "w<decimal>.<suffix>" with a handle in 1..2^32-1, written without leading zeros.
std::optional<Handle> ParseEntryName(std::string_view name, std::string_view suffix) {
  if (name.size() < 2 + suffix.size() || name[0] != 'w') return std::nullopt;
  if (name.substr(name.size() - suffix.size()) != suffix) return std::nullopt;
  std::string_view digits = name.substr(1, name.size() - 1 - suffix.size());
  if (digits.empty() || digits.size() > 10 || digits[0] == '0') return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value == 0 || value > 0xFFFFFFFFULL) return std::nullopt;
  return static_cast<Handle>(value);
}

std::string EncodeRecord(std::uint64_t created, std::string_view cls, std::string_view text) {
  std::string out(kRecordMagic, 4);
  out.push_back(static_cast<char>(kRecordVersion));
  PutLe(out, created, 8);
  PutLe(out, cls.size(), 4);
  out += cls;
  PutLe(out, text.size(), 4);
  out += text;
  PutLe(out, Fnv1a(out), 8);
  return out;
}

bool DecodeRecord(std::string_view in, std::uint64_t& created, std::string& cls, std::string& text) {
  if (in.size() < 5 || in.substr(0, 4) != std::string_view(kRecordMagic, 4) ||
      static_cast<std::uint8_t>(in[4]) != kRecordVersion)
    return false;
  std::size_t at = 5;
  std::uint64_t clsLen = 0, textLen = 0, sum = 0;
  if (!GetLe(in, at, 8, created) || !GetLe(in, at, 4, clsLen) || clsLen > kMaxTextLength ||
      in.size() < at + clsLen)
    return false;
  cls.assign(in.substr(at, clsLen));
  at += clsLen;
  if (!GetLe(in, at, 4, textLen) || textLen > kMaxTextLength || in.size() < at + textLen) return false;
  text.assign(in.substr(at, textLen));
  at += textLen;
  std::size_t body = at;
  if (!GetLe(in, at, 8, sum)) return false;
  return sum == Fnv1a(in.substr(0, body));
}

std::uint64_t NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<std::uint64_t>(ts.tv_sec) * 1000000000ULL + static_cast<std::uint64_t>(ts.tv_nsec);
}

bool PeerIsUs(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && len == sizeof cred &&
         cred.uid == geteuid();
}

bool FillAddress(const std::string& path, sockaddr_un& addr) {
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.data(), path.size());
  return true;
}

int RemainingMs(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

}  // namespace

struct Station::Impl {
  struct OwnWindow {
    std::string cls, text;
    WindowProc proc;
    int lockFd = -1;
    int listenFd = -1;
    std::uint64_t created = 0;
  };
  struct Conn {
    Handle window = 0;
    std::string buffer;
    Clock::time_point deadline;
    std::uint64_t order = 0;
  };
  struct Listed {
    std::uint64_t created = 0;
    WindowInfo info;
  };

  std::string folder;
  int dirFd = -1;
  int epollFd = -1;
  int timerFd = -1;
  std::map<Handle, OwnWindow> own;
  std::map<int, Conn> conns;
  std::map<Handle, WindowInfo> lastListing;
  std::map<Handle, Clock::time_point> hung;
  std::function<void(const Message&)> observer;
  int sendTimeoutMs = kSendTimeoutMs;
  std::uint64_t connOrder = 0;
  int nesting = 0;

  ~Impl() {
    while (!own.empty()) Destroy(own.begin()->first);
    while (!conns.empty()) CloseConn(conns.begin()->first);
    if (timerFd >= 0) close(timerFd);
    if (epollFd >= 0) close(epollFd);
    if (dirFd >= 0) close(dirFd);
  }

  std::string PathOf(const std::string& name) const { return folder + "/" + name; }

  bool WriteRecord(const OwnWindow& w) {
    std::string record = EncodeRecord(w.created, w.cls, w.text);
    if (pwrite(w.lockFd, record.data(), record.size(), 0) != static_cast<ssize_t>(record.size()))
      return false;
    return ftruncate(w.lockFd, static_cast<off_t>(record.size())) == 0;
  }

  // Unlinks `name` only if it is still the file we looked at.
  void UnlinkIfSame(const std::string& name, const struct stat& seen) {
    struct stat now {};
    if (fstatat(dirFd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == seen.st_dev &&
        now.st_ino == seen.st_ino)
      unlinkat(dirFd, name.c_str(), 0);
  }

  Handle Create(std::string_view cls, std::string_view text, WindowProc proc) {
    for (int attempt = 0; attempt < 32; ++attempt) {
      Handle h = 0;
      if (getrandom(&h, sizeof h, 0) != sizeof h || h == 0 || own.count(h)) continue;
      sockaddr_un addr{};
      if (!FillAddress(PathOf(SockName(h)), addr)) return 0;
      int lfd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (lfd < 0) return 0;
      // bind() refuses an existing path, so it also claims the handle's socket name.
      if (bind(lfd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        int err = errno;
        close(lfd);
        if (err == EADDRINUSE) continue;
        return 0;
      }
      auto dropSocket = [&] {
        close(lfd);
        unlinkat(dirFd, SockName(h).c_str(), 0);
      };
      if (listen(lfd, static_cast<int>(kMaxPendingConnections)) != 0) {
        dropSocket();
        return 0;
      }
      // The entry is made whole and locked under a private name, then linked in place, so
      // no listing ever sees it unlocked or half written.
      unsigned rnd = 0;
      getrandom(&rnd, sizeof rnd, 0);
      std::string tmp =
          "tmp-" + std::to_string(h) + "-" + std::to_string(getpid()) + "-" + std::to_string(rnd);
      int fd = openat(dirFd, tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd < 0) {
        dropSocket();
        return 0;
      }
      OwnWindow w;
      w.cls.assign(cls.substr(0, kMaxTextLength));
      w.text.assign(text.substr(0, kMaxTextLength));
      w.proc = std::move(proc);
      w.lockFd = fd;
      w.listenFd = lfd;
      w.created = NowNs();
      bool ok = flock(fd, LOCK_EX | LOCK_NB) == 0 && WriteRecord(w);
      int linkErr = 0;
      if (ok && linkat(dirFd, tmp.c_str(), dirFd, LockName(h).c_str(), 0) != 0) {
        linkErr = errno;
        ok = false;
      }
      unlinkat(dirFd, tmp.c_str(), 0);
      if (!ok) {
        close(fd);
        dropSocket();
        if (linkErr == EEXIST) continue;
        return 0;
      }
      epoll_event ev{};
      ev.events = EPOLLIN;
      ev.data.u64 = MakeTag(kTagListen, h);
      epoll_ctl(epollFd, EPOLL_CTL_ADD, lfd, &ev);
      own.emplace(h, std::move(w));
      return h;
    }
    return 0;
  }

  void Destroy(Handle h) {
    auto it = own.find(h);
    if (it == own.end()) return;
    OwnWindow& w = it->second;
    std::vector<int> drop;
    for (auto& [fd, conn] : conns)
      if (conn.window == h) drop.push_back(fd);
    for (int fd : drop) CloseConn(fd);
    epoll_ctl(epollFd, EPOLL_CTL_DEL, w.listenFd, nullptr);
    close(w.listenFd);
    unlinkat(dirFd, SockName(h).c_str(), 0);
    struct stat seen {};
    if (fstat(w.lockFd, &seen) == 0) UnlinkIfSame(LockName(h), seen);
    close(w.lockFd);
    own.erase(it);
    lastListing.erase(h);
  }

  // Reads another process's entry; nullopt when it is not a live entry of this user.
  std::optional<Listed> ReadEntry(Handle h, const std::string& name) {
    int fd = openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
      close(fd);
      return std::nullopt;
    }
    if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
      // Nobody holds it: its owner is gone. Clear the leftovers.
      UnlinkIfSame(name, st);
      unlinkat(dirFd, SockName(h).c_str(), 0);
      close(fd);
      return std::nullopt;
    }
    std::optional<Listed> result;
    for (int attempt = 0; attempt < 4 && !result; ++attempt) {
      char buf[2 * kMaxTextLength + 64];
      ssize_t n = pread(fd, buf, sizeof buf, 0);
      Listed listed;
      listed.info.handle = h;
      if (n > 0 && DecodeRecord(std::string_view(buf, static_cast<std::size_t>(n)), listed.created,
                                listed.info.className, listed.info.text))
        result = std::move(listed);
      else
        sched_yield();  // the owner may be rewriting its caption
    }
    close(fd);
    return result;
  }

  std::vector<WindowInfo> List() {
    std::vector<Listed> found;
    std::vector<std::pair<Handle, std::string>> sockets;
    std::vector<Handle> lockHandles;
    int dupFd = dup(dirFd);
    DIR* dir = dupFd >= 0 ? fdopendir(dupFd) : nullptr;
    if (!dir) {
      if (dupFd >= 0) close(dupFd);
      return {};
    }
    rewinddir(dir);
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
    closedir(dir);
    const time_t now = time(nullptr);
    for (const std::string& name : names) {
      if (auto h = ParseEntryName(name, ".lock")) {
        lockHandles.push_back(*h);
        if (auto it = own.find(*h); it != own.end()) {
          found.push_back({it->second.created, {*h, it->second.cls, it->second.text}});
        } else if (auto listed = ReadEntry(*h, name)) {
          found.push_back(std::move(*listed));
        }
      } else if (auto s = ParseEntryName(name, ".sock")) {
        sockets.emplace_back(*s, name);
      } else if (name.rfind("tmp-", 0) == 0) {
        // An entry whose creator died before linking it in place.
        struct stat st {};
        if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            now - st.st_ctime > kLeftoverAgeSeconds) {
          int fd = openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
          if (fd >= 0) {
            if (flock(fd, LOCK_SH | LOCK_NB) == 0) UnlinkIfSame(name, st);
            close(fd);
          }
        }
      }
    }
    // Sockets without an entry, left by a creator that died between bind and link.
    for (const auto& [h, name] : sockets) {
      if (own.count(h) || std::find(lockHandles.begin(), lockHandles.end(), h) != lockHandles.end()) continue;
      struct stat st {};
      if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          now - st.st_ctime > kLeftoverAgeSeconds)
        UnlinkIfSame(name, st);
    }
    std::sort(found.begin(), found.end(), [](const Listed& a, const Listed& b) {
      return a.created != b.created ? a.created < b.created : a.info.handle < b.info.handle;
    });
    lastListing.clear();
    std::vector<WindowInfo> result;
    result.reserve(found.size());
    for (Listed& listed : found) {
      lastListing[listed.info.handle] = listed.info;
      result.push_back(std::move(listed.info));
    }
    return result;
  }

  std::optional<WindowInfo> Describe(Handle h) {
    if (auto it = own.find(h); it != own.end()) return WindowInfo{h, it->second.cls, it->second.text};
    if (auto it = lastListing.find(h); it != lastListing.end()) return it->second;
    if (auto listed = ReadEntry(h, LockName(h))) return listed->info;
    return std::nullopt;
  }

  // --- receiving -----------------------------------------------------------------

  void CloseConn(int fd) {
    epoll_ctl(epollFd, EPOLL_CTL_DEL, fd, nullptr);
    close(fd);
    conns.erase(fd);
  }

  void Accept(Handle h) {
    auto it = own.find(h);
    if (it == own.end()) return;
    int lfd = it->second.listenFd;
    for (;;) {
      int fd = accept4(lfd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) return;
      if (!PeerIsUs(fd)) {
        close(fd);  // another user: refused without a word
        continue;
      }
      if (conns.size() >= kMaxPendingConnections) {
        auto oldest = std::min_element(conns.begin(), conns.end(), [](const auto& a, const auto& b) {
          return a.second.order < b.second.order;
        });
        CloseConn(oldest->first);
      }
      epoll_event ev{};
      ev.events = EPOLLIN | EPOLLRDHUP;
      ev.data.u64 = MakeTag(kTagConn, static_cast<std::uint32_t>(fd));
      if (epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &ev) != 0) {
        close(fd);
        continue;
      }
      Conn conn;
      conn.window = h;
      conn.deadline = Clock::now() + std::chrono::milliseconds(kReceiveTimeoutMs);
      conn.order = ++connOrder;
      conns[fd] = std::move(conn);
    }
  }

  void Read(int fd) {
    auto it = conns.find(fd);
    if (it == conns.end()) return;
    constexpr std::size_t kMaxFrame = kFrameHeaderSize + kMaxPayload;
    char buf[kMaxFrame + 1];
    for (;;) {
      std::size_t room = kMaxFrame + 1 - it->second.buffer.size();
      ssize_t n = recv(fd, buf, room, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        CloseConn(fd);
        return;
      }
      if (n < 0) break;
      it->second.buffer.append(buf, static_cast<std::size_t>(n));
      if (it->second.buffer.size() > kMaxFrame) break;
    }
    Request request;
    ParseStatus status = ParseRequest(it->second.buffer, request);
    if (status == ParseStatus::NeedMore) return;
    Handle window = it->second.window;
    // Out of the tables before the handler runs: it may send and so dispatch again.
    epoll_ctl(epollFd, EPOLL_CTL_DEL, fd, nullptr);
    conns.erase(it);
    if (status == ParseStatus::Ok) {
      LRESULT result = 0;
      if (request.target == window) {
        Message message{window, request.message, request.wParam, request.lParam, request.data};
        if (observer) observer(message);
        auto w = own.find(window);
        if (w != own.end() && w->second.proc) {
          WindowProc proc = w->second.proc;  // the handler may replace or destroy its window
          result = proc(message);
        }
      }
      std::string reply = EncodeReply(result);
      [[maybe_unused]] ssize_t sent = send(fd, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    close(fd);
  }

  void ArmTimer() {
    itimerspec spec{};
    if (!conns.empty()) {
      auto first = std::min_element(conns.begin(), conns.end(), [](const auto& a, const auto& b) {
                     return a.second.deadline < b.second.deadline;
                   })->second.deadline;
      auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(first - Clock::now()).count();
      if (ns < 1000000) ns = 1000000;
      spec.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
      spec.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
    }
    timerfd_settime(timerFd, 0, &spec, nullptr);
  }

  void Dispatch() {
    epoll_event events[32];
    for (int round = 0; round < 8; ++round) {
      int n = epoll_wait(epollFd, events, 32, 0);
      if (n <= 0) break;
      for (int i = 0; i < n; ++i) {
        auto tag = static_cast<Tag>(events[i].data.u64 >> 32);
        auto value = static_cast<std::uint32_t>(events[i].data.u64 & 0xFFFFFFFFu);
        if (tag == kTagListen) {
          Accept(value);
        } else if (tag == kTagConn) {
          Read(static_cast<int>(value));
        } else if (tag == kTagTimer) {
          std::uint64_t ticks = 0;
          [[maybe_unused]] ssize_t r = read(timerFd, &ticks, sizeof ticks);
        }
      }
      if (n < 32) break;
    }
    const auto now = Clock::now();
    std::vector<int> expired;
    for (const auto& [fd, conn] : conns)
      if (conn.deadline <= now) expired.push_back(fd);
    for (int fd : expired) CloseConn(fd);
    ArmTimer();
  }

  // --- sending -------------------------------------------------------------------

  // Waits for `fd` to become ready for `events`, answering our own windows meanwhile.
  // false on timeout.
  bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
      int left = RemainingMs(deadline);
      if (left == 0) return false;
      pollfd fds[2] = {{fd, events, 0}, {epollFd, POLLIN, 0}};
      int count = nesting < kMaxNesting ? 2 : 1;
      int n = poll(fds, static_cast<nfds_t>(count), left);
      if (n < 0 && errno != EINTR) return false;
      if (n <= 0) continue;
      if (count == 2 && (fds[1].revents & POLLIN)) {
        ++nesting;
        Dispatch();
        --nesting;
      }
      if (fds[0].revents) return true;
    }
  }

  LRESULT Send(Handle h, std::uint32_t message, WPARAM wParam, LPARAM lParam, std::string_view data) {
    if (h == 0) return 0;
    if (auto it = own.find(h); it != own.end()) {
      if (!it->second.proc) return 0;
      WindowProc proc = it->second.proc;
      return proc(Message{h, message, wParam, lParam, data});
    }
    const auto start = Clock::now();
    if (auto it = hung.find(h); it != hung.end()) {
      if (it->second > start) return 0;
      hung.erase(it);
    }
    // Only a socket of this user, never through a link.
    struct stat st {};
    if (fstatat(dirFd, SockName(h).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISSOCK(st.st_mode) ||
        st.st_uid != geteuid())
      return 0;
    sockaddr_un addr{};
    if (!FillAddress(PathOf(SockName(h)), addr)) return 0;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    struct Closer {
      int fd;
      ~Closer() { close(fd); }
    } closer{fd};
    const auto deadline = start + std::chrono::milliseconds(sendTimeoutMs);
    auto markHung = [&] {
      hung[h] = Clock::now() + std::chrono::milliseconds(kHungHoldOffMs);
      return LRESULT{0};
    };
    // A full backlog answers EAGAIN: the owner is busy or flooded, so try again until the
    // deadline. Any other failure means the window is gone.
    while (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      if (errno != EAGAIN && errno != EINTR) return 0;
      if (Clock::now() >= deadline) return markHung();
      WaitFor(epollFd, POLLIN, std::min(deadline, Clock::now() + std::chrono::milliseconds(2)));
    }
    if (!PeerIsUs(fd)) return 0;
    Request request{h, message, wParam, lParam, std::string(data.substr(0, kMaxMessageData))};
    std::string frame = EncodeRequest(request);
    std::size_t done = 0;
    while (done < frame.size()) {
      ssize_t n = send(fd, frame.data() + done, frame.size() - done, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        if (!WaitFor(fd, POLLOUT, deadline)) return markHung();
      } else {
        return 0;
      }
    }
    std::string reply;
    for (;;) {
      if (!WaitFor(fd, POLLIN, deadline)) return markHung();
      char buf[64];
      ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n <= 0) return 0;  // the window went away without answering
      reply.append(buf, static_cast<std::size_t>(n));
      std::int64_t result = 0;
      ParseStatus status = ParseReply(reply, result);
      if (status == ParseStatus::Ok) return result;
      if (status == ParseStatus::Bad) return 0;
    }
  }
};

Station::Station(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Station::~Station() = default;

std::unique_ptr<Station> Station::Open(const std::string& runtimeDir, std::string* why) {
  auto impl = std::make_unique<Impl>();
  impl->folder = runtimeDir + "/" + kFolderName;
  if (!EnsurePrivateDirectory(impl->folder, why)) return nullptr;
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
  ev.data.u64 = MakeTag(kTagTimer, 0);
  epoll_ctl(impl->epollFd, EPOLL_CTL_ADD, impl->timerFd, &ev);
  return std::unique_ptr<Station>(new Station(std::move(impl)));
}

int Station::Fd() const { return impl_->epollFd; }
void Station::Dispatch() { impl_->Dispatch(); }
Handle Station::CreateWindow(std::string_view className, std::string_view caption, WindowProc proc) {
  return impl_->Create(className, caption, std::move(proc));
}
void Station::DestroyWindow(Handle window) { impl_->Destroy(window); }
bool Station::SetWindowText(Handle window, std::string_view text) {
  auto it = impl_->own.find(window);
  if (it == impl_->own.end()) return false;
  it->second.text.assign(text.substr(0, kMaxTextLength));
  return impl_->WriteRecord(it->second);
}
bool Station::SetWindowProc(Handle window, WindowProc proc) {
  auto it = impl_->own.find(window);
  if (it == impl_->own.end()) return false;
  it->second.proc = std::move(proc);
  return true;
}
bool Station::IsOwnWindow(Handle window) const { return impl_->own.count(window) != 0; }
std::vector<WindowInfo> Station::ListWindows() { return impl_->List(); }
std::optional<WindowInfo> Station::Describe(Handle window) { return impl_->Describe(window); }
LRESULT Station::SendMessage(Handle window, std::uint32_t message, WPARAM wParam, LPARAM lParam,
                             std::string_view data) {
  return impl_->Send(window, message, wParam, lParam, data);
}
const std::string& Station::Folder() const { return impl_->folder; }
void Station::SetSendTimeoutMs(int ms) { impl_->sendTimeoutMs = std::max(1, ms); }
void Station::SetReceiveObserver(std::function<void(const Message&)> observer) {
  impl_->observer = std::move(observer);
}

Station* DefaultStation() {
  // Never destroyed: windows that outlive main() must still find it. Their entries are
  // released by the kernel with the process and cleared by the next listing.
  static Station* station = [] {
    std::string dir = RuntimeDirectory();
    return dir.empty() ? nullptr : Station::Open(dir).release();
  }();
  return station;
}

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
void Window::SetProc(WindowProc proc) {
  if (station_ && handle_) station_->SetWindowProc(handle_, std::move(proc));
}

namespace {

int CopyOut(const std::string& text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

struct AtomEntry {
  std::string name;
  int references = 0;
};
std::map<Atom, AtomEntry>& Atoms() {
  static std::map<Atom, AtomEntry> atoms;
  return atoms;
}

}  // namespace

bool EnumWindows(EnumWindowsProc callback, void* user) {
  Station* station = DefaultStation();
  if (!station || !callback) return false;
  for (const WindowInfo& info : station->ListWindows())
    if (!callback(info.handle, user)) break;
  return true;
}

int GetClassName(Handle window, char* buffer, int size) {
  Station* station = DefaultStation();
  auto info = station ? station->Describe(window) : std::nullopt;
  if (!info) return CopyOut({}, buffer, size);
  return CopyOut(info->className, buffer, size);
}

int GetWindowText(Handle window, char* buffer, int size) {
  Station* station = DefaultStation();
  auto info = station ? station->Describe(window) : std::nullopt;
  if (!info) return CopyOut({}, buffer, size);
  return CopyOut(info->text, buffer, size);
}

LRESULT SendMessage(Handle window, std::uint32_t message, WPARAM wParam, LPARAM lParam,
                    std::string_view data) {
  Station* station = DefaultStation();
  return station ? station->SendMessage(window, message, wParam, lParam, data) : 0;
}

std::string ActivationTokenFromEnvironment() {
  for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
    const char* value = std::getenv(name);
    if (!value || !*value || std::strlen(value) > 255) continue;
    bool printable =
        std::all_of(value, value + std::strlen(value), [](char c) { return c > ' ' && c < 127; });
    if (printable) return std::string(name) + "=" + value;
  }
  return {};
}

bool ShowWindow(Handle window, int command) {
  return SendMessage(window, WM_STATION_SHOWWINDOW, static_cast<WPARAM>(command), 0) != 0;
}
bool SetForegroundWindow(Handle window) {
  return SendMessage(window, WM_STATION_SETFOREGROUND, 0, 0, ActivationTokenFromEnvironment()) != 0;
}
bool BringWindowToTop(Handle window) { return SendMessage(window, WM_STATION_BRINGTOTOP, 0, 0) != 0; }

Atom GlobalAddAtom(std::string_view name) {
  if (name.empty() || name.size() > 255) return 0;
  auto& atoms = Atoms();
  for (auto& [atom, entry] : atoms) {
    if (entry.name == name) {
      ++entry.references;
      return atom;
    }
  }
  for (unsigned candidate = 0xC000; candidate <= 0xFFFF; ++candidate) {
    Atom atom = static_cast<Atom>(candidate);
    if (!atoms.count(atom)) {
      atoms[atom] = AtomEntry{std::string(name), 1};
      return atom;
    }
  }
  return 0;
}

void GlobalDeleteAtom(Atom atom) {
  auto it = Atoms().find(atom);
  if (it != Atoms().end() && --it->second.references <= 0) Atoms().erase(it);
}

std::string GlobalAtomName(Atom atom) {
  auto it = Atoms().find(atom);
  return it == Atoms().end() ? std::string() : it->second.name;
}

int GlobalGetAtomName(const Message& message, char* buffer, int size) {
  if ((message.lParam & 0xFFFF) == 0 || message.data.empty()) return CopyOut({}, buffer, size);
  return CopyOut(std::string(message.data.substr(0, 255)), buffer, size);
}

}  // namespace vantrel::station
