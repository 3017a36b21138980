/*
 * Stateless conversions between integers and bytes or text, built on shifts so that the result
 * does not depend on the machine's byte order.
 */
#include "platform/station/Bytes.h"

namespace vantrel::station {

void PutLe(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool ReadLe(std::string_view in, std::size_t& at, int bytes, std::uint64_t& value) {
  // Testing at first keeps the unsigned subtraction from wrapping round to a huge count.
  if (at > in.size() || in.size() - at < static_cast<std::size_t>(bytes)) return false;
  std::uint64_t read = 0;
  for (int i = 0; i < bytes; ++i)
    read |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  value = read;
  at += static_cast<std::size_t>(bytes);
  return true;
}

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
  return hash;
}

std::optional<std::uint32_t> ParseHandleText(std::string_view text) {
  if (text.empty() || text.size() > 10 || (text[0] == '0' && text.size() > 1)) return std::nullopt;
  // Ten digits reach at most 9999999999, which fits 64 bits, so the range test can wait until
  // after the loop.
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFULL) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace vantrel::station
