// Start-up turns: processes that start at the same moment take turns through a lock per key
// in the station folder.
#pragma once

#include <string_view>

namespace vantrel::station {

// The turns only order the checks; who runs is decided by the run locks (see the guard).
//
// BeginTurn waits for the turn at most kTurnWaitMs (answering this process's windows
// meanwhile), then goes on without it; a turn this process holds already is kept, so several
// steps of one start-up can share it. EndTurn gives it up. Nothing happens without a station.
inline constexpr int kTurnWaitMs = 5000;
void BeginTurn(std::string_view key);
void EndTurn(std::string_view key);
// For test programs only: a shorter wait.
void SetTurnWaitMs(int ms);

}  // namespace vantrel::station
