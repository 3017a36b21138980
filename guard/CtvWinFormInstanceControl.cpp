#include "guard/CtvWinFormInstanceControl.h"

#include "guard/UtvWinSysAPI.h"
#include "platform/station/Bytes.h"
#include "platform/station/StartupTurn.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>

namespace vantrel::guard {
namespace {

using Clock = std::chrono::steady_clock;

int holderWaitMs = kHolderWaitMs;
constexpr int kRetryPauseMs = 20;

std::function<void(const char*)>& PausePoint() {
  static std::function<void(const char*)> pause;
  return pause;
}

void Pause(const char* point) {
  if (PausePoint()) PausePoint()(point);
}

// Waits `ms`, answering this process's windows meanwhile.
void AnswerFor(int ms) {
  station::Station* station = station::DefaultStation();
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return;
    pollfd fd{station ? station->Fd() : -1, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) > 0 && station) station->Dispatch();
  }
}

}  // namespace

void TtvWinFormInstanceControl::SetStartLockWaitMs(int ms) { station::SetTurnWaitMs(ms); }
void TtvWinFormInstanceControl::SetHolderWaitMs(int ms) { holderWaitMs = std::max(0, ms); }
void TtvWinFormInstanceControl::SetPausePoint(std::function<void(const char*)> pause) {
  PausePoint() = std::move(pause);
}

TtvWinFormInstanceControl::TtvWinFormInstanceControl(TApplicationHooks Owner,
                                                     const station::Window* MainWindow,
                                                     std::string_view InstanceCaption, bool CheckNow)
    : owner_(std::move(Owner)) {
  station::Station* station = station::DefaultStation();
  // Copies that start together take turns from here until their main window is set.
  turnKey_.assign(InstanceCaption);
  station::BeginTurn(turnKey_);
  inTurn_ = true;
  // 1. The window: hidden, disabled, never shown; listed under the control's class name.
  window_ = std::make_unique<station::Window>(
      kClassName, "", [this](const station::Message& m) { return WndProc(m); }, station);
  // 2. Off-screen and empty.
  Top = -1;
  Left = -1;
  Width = 0;
  Height = 0;
  // 3. The settings.
  mainWindow_ = MainWindow ? MainWindow->handle() : 0;
  AllowHandshakeMatch = false;
  HandshakeText.clear();
  Allowed = true;
  MaxInstances = 1;
  HandshakeMode = 0;
  ActivateFound = true;
  // 4. From here on other copies find this one.
  SetCaption(InstanceCaption);
  // 5.
  if (CheckNow) CheckInstances();
  // A copy whose window could not be made is never asked for its main window.
  if (mainWindow_ != 0 || Handle() == 0) ReleaseStartLock();
}

TtvWinFormInstanceControl::~TtvWinFormInstanceControl() {
  window_.reset();
  ReleaseRunLock();
  ReleaseStartLock();
}

void TtvWinFormInstanceControl::ReleaseStartLock() {
  if (!inTurn_) return;
  station::EndTurn(turnKey_);
  inTurn_ = false;
}

void TtvWinFormInstanceControl::TakeRunLock() {
  station::Station* station = station::DefaultStation();
  runLocksUsable_ = false;
  if (!station) return;
  if (runLock_ != 0) {
    runLocksUsable_ = true;
    return;
  }
  const int count = std::clamp<std::int32_t>(MaxInstances, 1, kMaxRunLocks);
  for (int i = 0; i < count; ++i) {
    char name[48];
    std::snprintf(name, sizeof name, "/run-%016" PRIx64 "-%d.lock", station::Fnv1a(caption_), i);
    const station::LockAttempt attempt =
        station::LockAt(station->Folder() + name, station::LockMode::Exclusive, 0);
    if (attempt.outcome == station::LockAttempt::Outcome::Refused) {
      std::fprintf(stderr, "vantrel: a run lock is not used: %s\n", attempt.why.c_str());
      continue;
    }
    runLocksUsable_ = true;
    if (attempt.outcome == station::LockAttempt::Outcome::Held) {
      runLock_ = attempt.handle;
      break;
    }
  }
  Pause("run-lock");
}

void TtvWinFormInstanceControl::ReleaseRunLock() {
  if (runLock_ == 0) return;
  station::CloseNamedLock(runLock_);
  runLock_ = 0;
}

void TtvWinFormInstanceControl::Withdraw() {
  window_.reset();
  ReleaseRunLock();
  ReleaseStartLock();
}

void TtvWinFormInstanceControl::SetMainWindow(const station::Window* MainWindow) {
  mainWindow_ = MainWindow ? MainWindow->handle() : 0;
  // Once it can be asked for its main window, the next starting copy may check; a copy
  // without one (no station) has nothing to wait for either.
  ReleaseStartLock();
}

void TtvWinFormInstanceControl::SetCaption(std::string_view Caption) {
  caption_.assign(Caption);
  if (window_) window_->SetText(Caption);
}

bool TtvWinFormInstanceControl::HolderAnswered(bool found) const {
  return found && !peerSilent_ && !peerGone_ && !mainMissing_;
}

void TtvWinFormInstanceControl::CheckInstances() {
  const auto deadline = Clock::now() + std::chrono::milliseconds(holderWaitMs);
  bool gaveUp = false;
  if (StartExitCode != 0) {
    Allowed = false;  // an earlier step of the start has failed already
  } else {
    // A try that did not reach the holder leaves no verdict behind.
    const bool allowedBefore = Allowed;
    bool lastLook = false;
    for (;;) {
      Allowed = allowedBefore;
      TakeRunLock();
      peerGone_ = peerSilent_ = mainMissing_ = false;
      FindInstances();
      const bool found = !FoundHandles.Empty();
      const bool byEvent = found && OnInstancesFound;
      if (found) {
        if (OnInstancesFound)
          OnInstancesFound(*this, FoundHandles, Allowed);
        else
          ActivateInstances();
      }
      FoundHandles.SetLength(0);
      // The event's verdict stands; without run locks the listing alone decides.
      if (byEvent || !runLocksUsable_ || HoldsRunLock()) break;
      if (HolderAnswered(found)) break;
      // A holder that does not answer may be one that is ending: it was stopped in its
      // shut-down and lets go of the run lock once it goes on. So the run lock is tried
      // again until the bound, and once more at it, before the start gives up. A silent
      // window costs no further wait: the station answers for it at once while it counts
      // as hung.
      if (Clock::now() >= deadline) {
        if (lastLook) {
          gaveUp = true;
          break;
        }
        lastLook = true;
        continue;
      }
      AnswerFor(kRetryPauseMs);
    }
  }
  if (gaveUp) {
    Allowed = false;
    StartExitCode = 1;
    std::fprintf(stderr,
                 "vantrel: a running copy holds the run lock but does not answer; not starting a second "
                 "one. Close the running copy or wait for it, then start again.\n");
  }
  Pause("verdict");
  // A copy that is to end leaves the listing at once and lets the next one check.
  if (!Allowed) Withdraw();
  if (OnCheckDone) {
    OnCheckDone(*this, Allowed);
  } else if (!Allowed && owner_.Terminate) {
    owner_.Terminate();
  }
}

void TtvWinFormInstanceControl::FindInstances() {
  TStrings list;
  station::EnumWindows(EnumWindowToList, &list);
  const std::size_t capacity = static_cast<std::size_t>(std::max<std::int32_t>(MaxInstances, 1));
  FoundHandles.SetLength(capacity);
  std::size_t found = 0;
  // Both texts as a listing reads them: into buffers of 255 characters.
  const std::string ownClass = ClassName().substr(0, kWindowTextBuffer - 1);
  const std::string ownCaption = caption_.substr(0, kWindowTextBuffer - 1);
  const bool captionFits = caption_.size() < static_cast<std::size_t>(kWindowTextBuffer);
  for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
    if (list[i] != ownClass) continue;
    if (!captionFits || list[i + 1] != ownCaption) continue;
    const auto parsed = station::ParseHandleText(list[i + 2]);
    if (!parsed || *parsed == Handle()) continue;
    const station::Handle handle = *parsed;
    // The handshake: the text travels with its atom.
    const station::Atom atom = station::GlobalAddAtom(HandshakeText.substr(0, kWindowTextBuffer - 1));
    station::SendStatus status = station::SendStatus::Answered;
    const station::LRESULT reply =
        station::SendMessage(handle, WM_INSTANCE_HANDSHAKE, 0, atom, station::GlobalAtomName(atom), &status);
    station::GlobalDeleteAtom(atom);
    peerGone_ |= status == station::SendStatus::Gone;
    peerSilent_ |= status == station::SendStatus::NoAnswer;
    if ((reply & 0xFF) != 0 && !AllowHandshakeMatch) Allowed = false;
    // Every matching window is recorded, whatever its reply; HandshakeMode 1 changes nothing
    // beyond that.
    FoundHandles[found] = handle;
    ++found;
    if (found == capacity) break;
  }
  FoundHandles.SetLength(found);
}

void TtvWinFormInstanceControl::ActivateInstances() {
  // The run lock says whether this copy may run; without run locks, the count of the others.
  const bool full =
      FoundHandles.Length() >= static_cast<std::size_t>(std::max<std::int32_t>(MaxInstances, 1));
  if (runLocksUsable_ ? !HoldsRunLock() : full) Allowed = false;
  for (station::Handle handle : FoundHandles) {
    // Asked also when the found copies are not to be activated.
    station::SendStatus status = station::SendStatus::Answered;
    const auto main = static_cast<station::Handle>(
        station::SendMessage(handle, WM_INSTANCE_GETMAINWINDOW, 0, 0, {}, &status));
    peerGone_ |= status == station::SendStatus::Gone;
    peerSilent_ |= status == station::SendStatus::NoAnswer;
    mainMissing_ |= status == station::SendStatus::Answered && main == 0;
    if (main != 0 && ActivateFound) {
      // A main window that does not take the restore went away meanwhile.
      if (!station::ShowWindow(main, station::SW_RESTORE)) peerGone_ = true;
      station::SetForegroundWindow(main);
      station::BringWindowToTop(main);
    }
  }
}

station::LRESULT TtvWinFormInstanceControl::WndProc(const station::Message& Message) {
  switch (Message.message) {
    case WM_INSTANCE_GETMAINWINDOW:
      return mainWindow_;
    case WM_INSTANCE_HANDSHAKE: {
      char name[kWindowTextBuffer];
      // An atom whose name cannot be read (none was sent) matches nothing.
      if (station::GlobalGetAtomName(Message, name, kWindowTextBuffer) == 0) return 0;
      return HandshakeText == name ? 1 : 0;
    }
    case WM_INSTANCE_OPENFILE:
      return OnFileHandedOver ? OnFileHandedOver(Message.wParam, Message.data) : 0;
    default:
      return 0;
  }
}

}  // namespace vantrel::guard
