/*
 * Serializes start-up between processes by holding one exclusive lock file per key from BeginTurn
 * to EndTurn, with the handles kept in one process-wide map.
 */
#include "platform/station/StartupTurn.h"

#include "platform/station/Bytes.h"
#include "platform/station/NamedLock.h"
#include "platform/station/Station.h"

#include <poll.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <string>

namespace vantrel::station {
namespace {

int turnWaitMs = kTurnWaitMs;

// The transparent comparison lets a string_view key be looked up without building a string.
std::map<std::string, LockHandle, std::less<>>& Turns() {
  static auto* turns = new std::map<std::string, LockHandle, std::less<>>;
  return *turns;
}

}  // namespace

void SetTurnWaitMs(int ms) { turnWaitMs = std::max(0, ms); }

void BeginTurn(std::string_view key) {
  Station* station = DefaultStation();
  if (!station || Turns().count(key) != 0) return;
  // The hash gives any key a fixed-length file name: 5 + 16 + 5 = 26 characters, which fits in 40.
  const std::uint64_t hash = Fnv1a(key);
  char name[40];
  std::snprintf(name, sizeof name, "turn-%016" PRIx64 ".lock", hash);
  const LockAttempt attempt =
      LockAt(station->Folder() + "/" + name, LockMode::Exclusive, turnWaitMs, [station](int pauseMs) {
        pollfd fd{station->Fd(), POLLIN, 0};
        // An arriving message ends the pause early, so its sender is not kept waiting.
        if (poll(&fd, 1, pauseMs) > 0) station->Dispatch();
      });
  // Also a turn that timed out counts as taken, so the steps after it do not wait again.
  Turns().emplace(std::string(key), attempt.handle);
}

void EndTurn(std::string_view key) {
  auto it = Turns().find(key);
  if (it == Turns().end()) return;
  CloseNamedLock(it->second);
  Turns().erase(it);
}

}  // namespace vantrel::station
