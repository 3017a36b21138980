/*
 * Names the station folder's entries and turns a window's creation time, class name and caption
 * into a checksummed record and back. The two directions mirror each other, so a change to field
 * order or width in one must be made in the other. A lock that keeps the record still is not
 * required, since the hash exposes a torn read.
 */
#include "platform/station/StationRecord.h"

#include "platform/station/Bytes.h"

namespace vantrel::station {
namespace {

constexpr std::string_view kRecordMagic = "VSTN";

}  // namespace

std::string LockName(Handle handle) { return "w" + std::to_string(handle) + ".lock"; }
std::string SockName(Handle handle) { return "w" + std::to_string(handle) + ".sock"; }

std::optional<Handle> ParseEntryName(std::string_view name, std::string_view suffix) {
  // At least one character must stand between "w" and the suffix; "w12.lock" has 8, leaving
  // substr(1, 2), "12".
  if (name.size() < 2 + suffix.size() || name[0] != 'w') return std::nullopt;
  if (name.substr(name.size() - suffix.size()) != suffix) return std::nullopt;
  auto handle = ParseHandleText(name.substr(1, name.size() - 1 - suffix.size()));
  if (!handle || *handle == 0) return std::nullopt;
  return *handle;
}

std::string EncodeRecord(std::uint64_t created, std::string_view className, std::string_view text) {
  std::string out(kRecordMagic);
  out.push_back(static_cast<char>(kRecordVersion));
  PutLe(out, created, 8);
  PutLe(out, className.size(), 4);
  out += className;
  PutLe(out, text.size(), 4);
  out += text;
  // The hash is taken before PutLe appends it, so it never covers itself.
  PutLe(out, Fnv1a(out), 8);
  return out;
}

bool DecodeRecord(std::string_view in, std::uint64_t& created, std::string& className, std::string& text) {
  if (in.size() < 5 || in.substr(0, 4) != kRecordMagic || static_cast<std::uint8_t>(in[4]) != kRecordVersion)
    return false;
  std::size_t at = 5;
  std::uint64_t classLength = 0, textLength = 0, sum = 0;
  // Subtracting from in.size() cannot wrap, because a successful ReadLe leaves `at` within the
  // input. The outputs may already be changed when false is returned.
  if (!ReadLe(in, at, 8, created) || !ReadLe(in, at, 4, classLength) || classLength > kMaxTextLength ||
      in.size() - at < classLength)
    return false;
  className.assign(in.substr(at, classLength));
  at += classLength;
  if (!ReadLe(in, at, 4, textLength) || textLength > kMaxTextLength || in.size() - at < textLength)
    return false;
  text.assign(in.substr(at, textLength));
  at += textLength;
  const std::size_t body = at;
  if (!ReadLe(in, at, 8, sum)) return false;
  // Bytes after the hash are ignored, so a shortened record still reads while its old tail awaits
  // truncation.
  return sum == Fnv1a(in.substr(0, body));
}

}  // namespace vantrel::station
