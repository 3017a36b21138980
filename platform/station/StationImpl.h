// The station's inner state, shared by the files that each do one of its jobs:
//   StationServer.cpp   this process's windows and the answers to other processes;
//   StationClient.cpp   sending to another process's window and waiting for its reply;
//   StationListing.cpp  listing the folder and clearing what dead owners left.
#pragma once

#include "platform/station/Station.h"

#include <sys/stat.h>
#include <sys/un.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::station {

using Clock = std::chrono::steady_clock;

inline constexpr const char* kStationFolderName = "vantrel-station";

// What epoll hands back: the kind of descriptor in the upper half, its key in the lower.
enum EventTag : std::uint64_t { kTagListen = 1, kTagConn = 2, kTagTimer = 3 };
inline std::uint64_t MakeEventTag(EventTag tag, std::uint32_t value) {
  return (std::uint64_t{tag} << 32) | value;
}

// Milliseconds left until `deadline`, 0 once it has passed.
int RemainingMs(Clock::time_point deadline);
// Whether the peer of a connected socket runs as this user.
bool PeerIsUs(int fd);
// The socket address of `path`; false when the path does not fit.
bool FillAddress(const std::string& path, sockaddr_un& address);

struct Station::Impl {
  struct OwnWindow {
    std::string className, text;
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

  ~Impl();

  std::string PathOf(const std::string& name) const { return folder + "/" + name; }
  // Unlinks `name` only if it is still the file we looked at.
  void UnlinkIfSame(const std::string& name, const struct stat& seen);

  // StationServer.cpp
  Handle Create(std::string_view className, std::string_view text, WindowProc proc);
  void Destroy(Handle handle);
  bool WriteRecord(const OwnWindow& window);
  void Dispatch();
  void Accept(Handle handle);
  void Read(int fd);
  // Reads and answers every open connection whose request has arrived.
  void ReadAll();
  void CloseConn(int fd);
  void ArmTimer();

  // StationClient.cpp
  LRESULT Send(Handle handle, std::uint32_t message, WPARAM wParam, LPARAM lParam, std::string_view data,
               SendStatus& status);
  bool WaitFor(int fd, short events, Clock::time_point deadline);

  // StationListing.cpp
  std::vector<WindowInfo> List();
  std::optional<WindowInfo> Describe(Handle handle);
  std::optional<Listed> ReadEntry(Handle handle, const std::string& name);
};

}  // namespace vantrel::station
