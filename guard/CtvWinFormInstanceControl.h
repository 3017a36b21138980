// The instance control window: one hidden top-level window per copy, of the class
// "TtvWinFormInstanceControl", whose caption is the application identifier. A starting copy
// lists the windows, finds another copy's control by class name and caption, exchanges a
// handshake with it, asks it for its main window, has that window restored and raised, and
// asks its own application to end. A running copy answers those two questions.
//
// Use from the program (no Qt needed here):
//
//   TApplicationHooks app{[] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit,
//                                                        Qt::QueuedConnection); }};
//   auto control = std::make_unique<TtvWinFormInstanceControl>(app, nullptr,
//                                                              kApplicationIdentifier, true);
//   ... create the main window and register it with the station (StationNotifier) ...
//   control->SetMainWindow(mainStationWindow);
//
// The station's Fd() must be watched by the program's loop (StationNotifier does that) so
// that the copy answers later copies.
//
// Who runs: the check takes a run lock, an exclusive lock file per allowed instance
// (MaxInstances of them) in the station folder, held until the control is destroyed. The
// copy that takes one runs; the kernel drops it with its holder however that ends. A copy
// that takes none finds the holder's control window and has its main window raised, as the
// listing describes; it is then not allowed. A copy that is not allowed leaves the listing
// at once. While a holder has no window to answer (it is starting or ending), its window
// went away during the check, or it does not answer (it may be stopped in its shut-down,
// about to let go), the check tries the run lock again, for at most kHolderWaitMs from its
// start and once more at that bound; a start whose holder then still lives and never
// answered ends with StartExitCode 1 and a message on standard error, never a second copy.
//
// Starting together: a start-up turn per identifier (station::BeginTurn) is held from before
// this copy's control is listed until its main window is set, the check finds that this copy
// must end, or the control is destroyed, so copies that start at once check one after the
// other. A copy waits at most station::kTurnWaitMs for its turn, then checks without it.
//
// Bounded waits, with the defaults: the turn 5 s, each message to another copy 3 s
// (station::kSendTimeoutMs; a copy that does not answer is then taken as hung), the holder
// kHolderWaitMs. A start thus ends or runs within about 12 s even when the running copy is
// stopped.
#pragma once

#include "guard/UtvSysDeclars.h"
#include "platform/station/NamedLock.h"
#include "platform/station/Station.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vantrel::guard {

inline constexpr std::uint32_t WM_USER = 0x0400;
inline constexpr std::uint32_t WM_INSTANCE_GETMAINWINDOW = WM_USER + 1;
inline constexpr std::uint32_t WM_INSTANCE_HANDSHAKE = WM_USER + 2;
// A later start hands over a file to open (guard/FileHandOver.h).
inline constexpr std::uint32_t WM_INSTANCE_OPENFILE = WM_USER + 3;

// How long a check waits for the run lock's holder to answer.
inline constexpr int kHolderWaitMs = 4000;
// Run locks are made for at most this many instances.
inline constexpr int kMaxRunLocks = 64;

// What the control needs of the application object that owns it.
struct TApplicationHooks {
  // Asks the message loop to end (queued: returns at once).
  std::function<void()> Terminate;
};

class TtvWinFormInstanceControl;

// Bound to an object: called in place of ActivateInstances; may change Allowed.
using TInstancesFoundEvent =
    std::function<void(TtvWinFormInstanceControl& Sender, TtvDynCardinalArray& Handles, bool& Allowed)>;
// A plain callback: called with the final verdict in place of ending the application.
using TCheckDoneEvent = void (*)(TtvWinFormInstanceControl& Sender, bool Allowed);

class TtvWinFormInstanceControl {
 public:
  static constexpr const char* kClassName = "TtvWinFormInstanceControl";

  // owner: the application object's hooks. MainWindow: the form whose handle this copy
  // reports, or nullptr. InstanceCaption: the window's caption. CheckNow: run CheckInstances
  // before returning.
  TtvWinFormInstanceControl(TApplicationHooks Owner, const station::Window* MainWindow,
                            std::string_view InstanceCaption, bool CheckNow);
  ~TtvWinFormInstanceControl();
  TtvWinFormInstanceControl(const TtvWinFormInstanceControl&) = delete;
  TtvWinFormInstanceControl& operator=(const TtvWinFormInstanceControl&) = delete;

  void CheckInstances();
  void FindInstances();
  void ActivateInstances();

  // The form whose window handle goes to other copies; takes effect for the next question.
  // The handle is kept, not the object, so a form destroyed first leaves nothing dangling.
  void SetMainWindow(const station::Window* MainWindow);

  // The caption is the window's text.
  std::string Caption() const { return caption_; }
  void SetCaption(std::string_view Caption);
  station::Handle Handle() const { return window_ ? window_->handle() : 0; }
  std::string ClassName() const { return kClassName; }

  // Fields, in their order, with the constructor's defaults.
  TInstancesFoundEvent OnInstancesFound;
  TCheckDoneEvent OnCheckDone = nullptr;
  TtvDynCardinalArray FoundHandles;
  std::uint8_t HandshakeMode = 0;
  bool AllowHandshakeMatch = false;
  bool Allowed = true;
  std::string HandshakeText;      // at most 254 characters take part in a handshake
  std::int32_t MaxInstances = 1;  // below 1 counts as 1
  bool ActivateFound = true;

  // Answers WM_INSTANCE_OPENFILE (wParam: the path's length, data: the path); unset, the
  // message is answered with 0. Set by the program once it can open files.
  std::function<station::LRESULT(std::uint64_t length, std::string_view path)> OnFileHandedOver;

  // The form's placement, which the constructor sets off-screen and empty.
  int Top = 0, Left = 0, Width = 0, Height = 0;

  // Whether this copy holds a run lock.
  bool HoldsRunLock() const { return runLock_ != 0; }

  // For test programs only: shorter waits for the start-up turn and for the holder.
  static void SetStartLockWaitMs(int ms);
  static void SetHolderWaitMs(int ms);
  // For test programs only: called at the named points of the check ("run-lock" after each
  // try for a run lock, "verdict" before it acts on the verdict).
  static void SetPausePoint(std::function<void(const char* point)> pause);

 private:
  station::LRESULT WndProc(const station::Message& Message);
  void ReleaseStartLock();
  void TakeRunLock();
  void ReleaseRunLock();
  // After a check without a run lock: whether the holder was reached and answered.
  bool HolderAnswered(bool found) const;
  // Leaves the listing and gives up the locks of a copy that is not to run.
  void Withdraw();

  TApplicationHooks owner_;
  station::Handle mainWindow_ = 0;
  std::string caption_;
  std::unique_ptr<station::Window> window_;
  std::string turnKey_;  // the start-up turn of this control's identifier
  bool inTurn_ = false;
  station::LockHandle runLock_ = 0;
  bool runLocksUsable_ = false;  // false without a station or with every run lock file refused
  // What the messages of the last check met.
  bool peerGone_ = false;
  bool peerSilent_ = false;
  bool mainMissing_ = false;
};

}  // namespace vantrel::guard
