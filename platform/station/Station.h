// The window station: per-user top-level windows, each with a class name and a caption, a
// listing of them, and synchronous messages between the processes that own them, by which
// one process can also have another restore and raise its own window.
//
// It lives in "<runtime directory>/vantrel-station/", mode 0700, an entry and a socket per
// window (StationRecord.h). A window is listed only while its owner holds the entry's flock,
// so a process killed at any moment leaves nothing that is listed; a listing removes such
// leftovers as it meets them.
//
// Trust: the folder must be a real 0700 directory of this user; entries are opened without
// following links and used only when they are this user's; both ends of every connection
// check the peer's uid (SO_PEERCRED) and drop another user at once.
//
// Waits (all bounded):
//   kSendTimeoutMs      a sender waits this long for a reply, then takes 0 and treats the
//                       window as hung for kHungHoldOffMs (further sends answer 0 at once);
//   kReceiveTimeoutMs   a connection must deliver its whole request within this time;
//   kMaxPendingConnections  with more open connections than this, whatever has arrived is
//                       read and answered first; then the oldest idle or incomplete one is
//                       dropped.
// A request is at most kFrameHeaderSize + kMaxPayload bytes (see Wire.h); anything bigger,
// malformed or of another version is dropped after its first bytes. The receiver never
// blocks: it reads only what is there and answers from Dispatch().
//
// Threading: one station per process (DefaultStation), used from one thread only (the user
// interface thread). Handlers run inside Dispatch() and inside a SendMessage that waits.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::station {

using Handle = std::uint32_t;  // 0 is no window
using WPARAM = std::uint64_t;
using LPARAM = std::int64_t;
using LRESULT = std::int64_t;

inline constexpr int kSendTimeoutMs = 3000;
inline constexpr int kReceiveTimeoutMs = 1000;
inline constexpr int kHungHoldOffMs = 10000;
inline constexpr std::size_t kMaxPendingConnections = 16;
inline constexpr std::size_t kMaxTextLength = 1024;  // class names and captions are cut here

// Messages the station sends to a top-level window so that its owner moves it.
inline constexpr std::uint32_t WM_STATION_SHOWWINDOW = 0x0300;     // wParam: show command
inline constexpr std::uint32_t WM_STATION_SETFOREGROUND = 0x0301;  // data: activation token
inline constexpr std::uint32_t WM_STATION_BRINGTOTOP = 0x0302;
inline constexpr int SW_RESTORE = 9;

struct Message {
  Handle window = 0;
  std::uint32_t message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::string_view data;  // the text that travels with the message (the handshake's atom)
};
using WindowProc = std::function<LRESULT(const Message&)>;

// How a message to another process's window ended.
enum class SendStatus {
  Answered,  // the reply is the window's answer
  Gone,      // no such window (any more): it was never there, or it went while we waited
  NoAnswer,  // the window is there but its owner did not answer within the wait (or did
             // not answer one before, within kHungHoldOffMs)
};

// A window as a listing sees it.
struct WindowInfo {
  Handle handle = 0;
  std::string className;
  std::string text;
};

class Station {
 public:
  // Opens (creating it when missing) the station folder under `runtimeDir`. nullptr, with the
  // reason in *why, when the folder is not a private directory of this user.
  static std::unique_ptr<Station> Open(const std::string& runtimeDir, std::string* why = nullptr);
  ~Station();
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  // Readable when Dispatch() has work: incoming connections, requests, expired peers.
  int Fd() const;
  // Answers what has arrived, without waiting. Call it when Fd() is readable.
  void Dispatch();

  // Creates a top-level window of this process; 0 on failure. `proc` answers its messages.
  Handle CreateWindow(std::string_view className, std::string_view caption, WindowProc proc);
  void DestroyWindow(Handle window);
  bool SetWindowText(Handle window, std::string_view text);

  // Every live top-level window of this user, oldest first (then by handle).
  std::vector<WindowInfo> ListWindows();
  // Class name and caption of a window; from the last listing when it holds the window.
  std::optional<WindowInfo> Describe(Handle window);

  // Sends and waits for the reply (see the waits above). 0 for a window that is gone, of
  // another user, hung or silent; *status tells which. While it waits it answers messages
  // to this process's windows. Messages to our own windows are handled directly.
  LRESULT SendMessage(Handle window, std::uint32_t message, WPARAM wParam, LPARAM lParam,
                      std::string_view data = {}, SendStatus* status = nullptr);

  const std::string& Folder() const;

  // For test programs only: shorter waits than the defaults above.
  void SetSendTimeoutMs(int ms);
  // Sees every message that arrives from another process, before its window does.
  void SetReceiveObserver(std::function<void(const Message&)> observer);

 private:
  struct Impl;
  explicit Station(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The process's station, opened on first use in RuntimeDirectory() and never destroyed;
// nullptr when that is unusable (every operation below then fails quietly). It reads the
// environment once, on first use.
Station* DefaultStation();

// A top-level window of this process, registered while the object lives.
class Window {
 public:
  Window(std::string_view className, std::string_view caption, WindowProc proc,
         Station* station = DefaultStation());
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  Handle handle() const { return handle_; }
  void SetText(std::string_view text);

 private:
  Station* station_;
  Handle handle_ = 0;
};

// The operations the guard uses, by their usual names, on DefaultStation().
using EnumWindowsProc = bool (*)(Handle window, void* user);
bool EnumWindows(EnumWindowsProc callback, void* user);
// Copy at most size-1 characters and a terminating zero; return the count copied (0 when
// the window is unknown).
int GetClassName(Handle window, char* buffer, int size);
int GetWindowText(Handle window, char* buffer, int size);
LRESULT SendMessage(Handle window, std::uint32_t message, WPARAM wParam, LPARAM lParam,
                    std::string_view data = {}, SendStatus* status = nullptr);
// Ask the window's owner to restore it, to make it the foreground window (passing on the
// activation token or startup id this process was started with) and to put it on top.
bool ShowWindow(Handle window, int command);
bool SetForegroundWindow(Handle window);
bool BringWindowToTop(Handle window);
// What SetForegroundWindow passes on: "XDG_ACTIVATION_TOKEN=..." or "DESKTOP_STARTUP_ID=...",
// or empty. Only values that pass IsActivationTokenValue are passed.
std::string ActivationTokenFromEnvironment();
// An activation token or startup id we pass on or take from a peer: 1 to kMaxTokenLength
// printable ASCII characters, no spaces.
inline constexpr std::size_t kMaxTokenLength = 255;
bool IsActivationTokenValue(std::string_view value);

// Atoms: a name is carried in the message itself, so the receiver reads the same bytes the
// sender added. A process-local table gives the 16-bit numbers.
using Atom = std::uint16_t;
// 0 for an empty name or one longer than 255 characters.
Atom GlobalAddAtom(std::string_view name);
void GlobalDeleteAtom(Atom atom);
std::string GlobalAtomName(Atom atom);  // sender side: the data to send with the atom
// Receiver side: the name of the atom in the low 16 bits of the message's lParam, cut to
// size-1 characters; 0 when the message carries no atom.
int GlobalGetAtomName(const Message& message, char* buffer, int size);

}  // namespace vantrel::station
