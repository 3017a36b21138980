#include "guard/CtvWinFormInstanceControl.h"

#include "guard/UtvWinSysAPI.h"

#include <algorithm>

namespace vantrel::guard {
namespace {

// Strict unsigned decimal, as the listing writes it.
bool ReadHandle(const std::string& text, station::Handle& handle) {
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFULL) return false;
  handle = static_cast<station::Handle>(value);
  return true;
}

}  // namespace

void TtvWinFormInstanceControl::SetStartLockWaitMs(int ms) { station::SetTurnWaitMs(ms); }

TtvWinFormInstanceControl::TtvWinFormInstanceControl(TApplicationHooks Owner,
                                                     const station::Window* MainWindow,
                                                     std::string_view InstanceCaption, bool CheckNow)
    : Owner_(std::move(Owner)) {
  station::Station* station = station::DefaultStation();
  // Copies that start together take turns from here until their main window is set (a turn
  // begun by CreateAppInstallMutex goes on).
  TurnKey_.assign(InstanceCaption);
  station::BeginTurn(TurnKey_);
  InTurn_ = true;
  // 1. The window: hidden, disabled, never shown; listed under the control's class name.
  Window_ = std::make_unique<station::Window>(
      kClassName, "", [this](const station::Message& m) { return WndProc(m); }, station);
  // 2. Off-screen and empty.
  Top = -1;
  Left = -1;
  Width = 0;
  Height = 0;
  // 3. The settings.
  MainWindow_ = MainWindow ? MainWindow->handle() : 0;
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
  if (MainWindow_ != 0) ReleaseStartLock();
}

TtvWinFormInstanceControl::~TtvWinFormInstanceControl() {
  Window_.reset();
  ReleaseStartLock();
}

void TtvWinFormInstanceControl::ReleaseStartLock() {
  if (!InTurn_) return;
  station::EndTurn(TurnKey_);
  InTurn_ = false;
}

void TtvWinFormInstanceControl::SetMainWindow(const station::Window* MainWindow) {
  MainWindow_ = MainWindow ? MainWindow->handle() : 0;
  // Once it can be asked for its main window, the next starting copy may check.
  if (MainWindow_ != 0) ReleaseStartLock();
}

void TtvWinFormInstanceControl::SetCaption(std::string_view Caption) {
  Caption_.assign(Caption);
  if (Window_) Window_->SetText(Caption);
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
  } else if (!Allowed && Owner_.Terminate) {
    Owner_.Terminate();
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
  const std::string ownCaption = Caption_.substr(0, kWindowTextBuffer - 1);
  const bool captionFits = Caption_.size() < static_cast<std::size_t>(kWindowTextBuffer);
  for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
    if (list[i] != ownClass) continue;
    if (!captionFits || list[i + 1] != ownCaption) continue;
    station::Handle handle = 0;
    if (!ReadHandle(list[i + 2], handle) || handle == Handle()) continue;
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
      return MainWindow_;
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
