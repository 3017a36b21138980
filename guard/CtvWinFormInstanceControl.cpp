#include "guard/CtvWinFormInstanceControl.h"

#include "guard/UtvWinSysAPI.h"
#include "platform/station/Bytes.h"
#include "platform/station/StartupTurn.h"

#include <algorithm>

namespace vantrel::guard {

void TtvWinFormInstanceControl::SetStartLockWaitMs(int ms) { station::SetTurnWaitMs(ms); }

TtvWinFormInstanceControl::TtvWinFormInstanceControl(TApplicationHooks Owner,
                                                     const station::Window* MainWindow,
                                                     std::string_view InstanceCaption, bool CheckNow)
    : owner_(std::move(Owner)) {
  station::Station* station = station::DefaultStation();
  // Copies that start together take turns from here until their main window is set (a turn
  // begun by CreateAppInstallMutex goes on).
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
  if (mainWindow_ != 0) ReleaseStartLock();
}

TtvWinFormInstanceControl::~TtvWinFormInstanceControl() {
  window_.reset();
  ReleaseStartLock();
}

void TtvWinFormInstanceControl::ReleaseStartLock() {
  if (!inTurn_) return;
  station::EndTurn(turnKey_);
  inTurn_ = false;
}

void TtvWinFormInstanceControl::SetMainWindow(const station::Window* MainWindow) {
  mainWindow_ = MainWindow ? MainWindow->handle() : 0;
  // Once it can be asked for its main window, the next starting copy may check.
  if (mainWindow_ != 0) ReleaseStartLock();
}

void TtvWinFormInstanceControl::SetCaption(std::string_view Caption) {
  caption_.assign(Caption);
  if (window_) window_->SetText(Caption);
}

void TtvWinFormInstanceControl::CheckInstances() {
  FindInstances();
  if (!FoundHandles.Empty()) {
    if (OnInstancesFound)
      OnInstancesFound(*this, FoundHandles, Allowed);
    else
      ActivateInstances();
  }
  FoundHandles.SetLength(0);
  // A copy that is to end will never be asked for its main window: let the next one check.
  if (!Allowed) ReleaseStartLock();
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
    station::Atom atom = station::GlobalAddAtom(HandshakeText.substr(0, kWindowTextBuffer - 1));
    station::LRESULT reply =
        station::SendMessage(handle, WM_INSTANCE_HANDSHAKE, 0, atom, station::GlobalAtomName(atom));
    station::GlobalDeleteAtom(atom);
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
  if (FoundHandles.Length() >= static_cast<std::size_t>(std::max<std::int32_t>(MaxInstances, 1)))
    Allowed = false;
  for (station::Handle handle : FoundHandles) {
    // Asked also when the found copies are not to be activated.
    auto main = static_cast<station::Handle>(station::SendMessage(handle, WM_INSTANCE_GETMAINWINDOW, 0, 0));
    if (main != 0 && ActivateFound) {
      station::ShowWindow(main, station::SW_RESTORE);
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
    default:
      return 0;
  }
}

}  // namespace vantrel::guard
