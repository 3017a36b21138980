// The window station's wire: one request and one reply per connection.
//
// A frame is a version byte, a kind byte, a 32-bit little-endian payload length and the
// payload. Requests carry the target handle, the message number, wParam, lParam and up to
// kMaxMessageData bytes of data (the handshake's text, a handed-over file's path); replies
// carry the 64-bit result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel::station {

inline constexpr std::uint8_t kWireVersion = 1;
inline constexpr std::uint8_t kKindRequest = 1;
inline constexpr std::uint8_t kKindReply = 2;
inline constexpr std::size_t kFrameHeaderSize = 6;
inline constexpr std::size_t kRequestFixedSize = 24;
// Room for a path of PATH_MAX bytes.
inline constexpr std::size_t kMaxMessageData = 4096;
inline constexpr std::size_t kMaxPayload = kRequestFixedSize + kMaxMessageData;
inline constexpr std::size_t kReplyPayload = 8;

struct Request {
  std::uint32_t target = 0;
  std::uint32_t message = 0;
  std::uint64_t wParam = 0;
  std::int64_t lParam = 0;
  std::string data;
};

enum class ParseStatus { NeedMore, Ok, Bad };

// Data beyond kMaxMessageData is cut off.
std::string EncodeRequest(const Request& request);
std::string EncodeReply(std::int64_t result);

// Reads one whole frame from the start of `bytes`. NeedMore while it is incomplete; Bad for
// a wrong version or kind, a length over the cap or a payload of the wrong size, so a
// receiver can drop the peer after at most kFrameHeaderSize bytes.
ParseStatus ParseRequest(std::string_view bytes, Request& out);
ParseStatus ParseReply(std::string_view bytes, std::int64_t& out);

}  // namespace vantrel::station
