// The client side: a message to another process's window, and the wait for its reply.
#include "platform/station/StationImpl.h"
#include "platform/station/StationRecord.h"
#include "platform/station/Wire.h"

#include <poll.h>
#include <sys/socket.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vantrel::station {
namespace {

constexpr int kMaxNesting = 4;  // sends waiting inside handlers inside sends

}  // namespace

// Returns true once fd reports something, false at the deadline or on a poll failure. It serves
// this process's own windows meanwhile; otherwise two processes sending to each other would both
// wait until time ran out.
bool Station::Impl::WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    const int left = RemainingMs(deadline);
    if (left == 0) return false;
    pollfd fds[2] = {{fd, events, 0}, {epollFd, POLLIN, 0}};
    // At the limit the station's descriptor is left out, so the chain of Send, WaitFor, Dispatch,
    // handler and Send again cannot grow deeper.
    const int count = nesting < kMaxNesting ? 2 : 1;
    const int n = poll(fds, static_cast<nfds_t>(count), left);
    if (n < 0 && errno != EINTR) return false;
    if (n <= 0) continue;
    if (count == 2 && (fds[1].revents & POLLIN)) {
      ++nesting;
      Dispatch();
      --nesting;
    }
    // Errors and hang-ups count too; the caller's next send or recv finds out which it was.
    if (fds[0].revents) return true;
  }
}

LRESULT Station::Impl::Send(Handle handle, std::uint32_t message, WPARAM wParam, LPARAM lParam,
                            std::string_view data, SendStatus& status) {
  status = SendStatus::Gone;
  if (handle == 0) return 0;
  if (auto it = own.find(handle); it != own.end()) {
    status = SendStatus::Answered;
    if (!it->second.proc) return 0;
    // A copy, because the handler may destroy its own window and the stored function with it.
    WindowProc proc = it->second.proc;
    return proc(Message{handle, message, wParam, lParam, data});
  }
  const auto start = Clock::now();
  // With the default waits, a send that begins at 0 s and times out at 3 s marks the window until
  // 13 s: a send at 5 s returns 0 at once, one at 14 s tries again.
  if (auto it = hung.find(handle); it != hung.end()) {
    if (it->second > start) {
      status = SendStatus::NoAnswer;
      return 0;
    }
    hung.erase(it);
  }
  // Only a socket of this user, never through a link.
  struct stat st {};
  if (fstatat(dirFd, SockName(handle).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISSOCK(st.st_mode) ||
      st.st_uid != geteuid())
    return 0;
  sockaddr_un address{};
  if (!FillAddress(PathOf(SockName(handle)), address)) return 0;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  // One deadline covers connecting, sending and reading together, so the steps cannot add up to a
  // longer wait.
  const auto deadline = start + std::chrono::milliseconds(sendTimeoutMs);
  auto markHung = [&] {
    hung[handle] = Clock::now() + std::chrono::milliseconds(kHungHoldOffMs);
    status = SendStatus::NoAnswer;
    return LRESULT{0};
  };
  // A full backlog answers EAGAIN: the owner is busy or flooded, so try again until the
  // deadline. Any other failure means the window is gone.
  while (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (errno != EAGAIN && errno != EINTR) return 0;
    if (Clock::now() >= deadline) return markHung();
    // Pauses at most 2 ms between attempts, watching the station's own descriptor so that incoming
    // requests are still served.
    WaitFor(epollFd, POLLIN, std::min(deadline, Clock::now() + std::chrono::milliseconds(2)));
  }
  if (!PeerIsUs(fd)) return 0;
  const Request request{handle, message, wParam, lParam, std::string(data.substr(0, kMaxMessageData))};
  const std::string frame = EncodeRequest(request);
  std::size_t done = 0;
  while (done < frame.size()) {
    // The socket may take only part of the frame, hence the loop. MSG_NOSIGNAL turns a closed peer
    // into an error instead of a SIGPIPE that could end the process.
    const ssize_t n = send(fd, frame.data() + done, frame.size() - done, MSG_DONTWAIT | MSG_NOSIGNAL);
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
    char buffer[64];
    const ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) return 0;  // the window went away without answering
    reply.append(buffer, static_cast<std::size_t>(n));
    std::int64_t result = 0;
    // The reply can arrive in pieces; a result that is neither Ok nor Bad means reading on with
    // what has been collected.
    const ParseStatus parsed = ParseReply(reply, result);
    if (parsed == ParseStatus::Ok) {
      status = SendStatus::Answered;
      return result;
    }
    if (parsed == ParseStatus::Bad) return 0;
  }
}

}  // namespace vantrel::station
