// Byte helpers shared by the station's wire, its window records and its lock names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::station {

// Appends the lowest `bytes` bytes of `value`, least significant first.
void PutLe(std::string& out, std::uint64_t value, int bytes);
// Reads `bytes` bytes at `at`, least significant first, and moves `at` past them. false,
// leaving both untouched, when fewer are there.
bool ReadLe(std::string_view in, std::size_t& at, int bytes, std::uint64_t& value);

// The 64-bit FNV-1a hash: a checksum for records and a short fixed-width name for keys.
std::uint64_t Fnv1a(std::string_view bytes);

// A handle as the listing writes it: unsigned decimal, 1 to 10 digits, no sign, no leading
// zero (except "0" itself), at most 2^32-1. Anything else is no handle.
std::optional<std::uint32_t> ParseHandleText(std::string_view text);

}  // namespace vantrel::station
