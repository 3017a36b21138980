// The station folder's entries, as every copy reads and writes them.
//
// A window with handle H is
//   wH.lock  its entry: a regular file its owner holds with an exclusive flock for the
//            window's whole life, holding the record below;
//   wH.sock  the stream socket on which the owner answers messages to H.
// A record is "VSTN", a version byte, the creation time (64-bit ns), the class name and the
// caption (each a 32-bit length and the bytes, at most kMaxTextLength), then the FNV-1a hash
// of everything before it; all numbers little-endian.
#pragma once

#include "platform/station/Station.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::station {

inline constexpr std::uint8_t kRecordVersion = 2;

std::string LockName(Handle handle);
std::string SockName(Handle handle);
// The handle of an entry named "w<handle><suffix>"; nullopt for any other name and for 0.
std::optional<Handle> ParseEntryName(std::string_view name, std::string_view suffix);

std::string EncodeRecord(std::uint64_t created, std::string_view className, std::string_view text);
// false unless `in` begins with a whole record of this version with a matching hash.
bool DecodeRecord(std::string_view in, std::uint64_t& created, std::string& className, std::string& text);

}  // namespace vantrel::station
