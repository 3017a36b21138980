/*
 * Builds and parses the frames that carry requests and replies. Both encoders lay out a payload
 * and hand it to Frame for the header; both parsers let ReadFrame check header and size before
 * taking any field. Field order and widths must therefore match between each encoder and its
 * parser. Output arguments are written only when the result is Ok.
 */
#include "platform/station/Wire.h"

#include "platform/station/Bytes.h"

namespace vantrel::station {
namespace {

// The next `bytes` bytes at `at`; the caller has checked that they are there.
std::uint64_t TakeLe(std::string_view in, std::size_t& at, int bytes) {
  // Starts at 0 because ReadLe's result is not checked here.
  std::uint64_t value = 0;
  ReadLe(in, at, bytes, value);
  return value;
}

std::string Frame(std::uint8_t kind, const std::string& payload) {
  std::string out;
  out.reserve(kFrameHeaderSize + payload.size());
  out.push_back(static_cast<char>(kWireVersion));
  out.push_back(static_cast<char>(kind));
  PutLe(out, payload.size(), 4);
  out += payload;
  return out;
}

// Checks the header; on Ok `payload` is the whole payload.
ParseStatus ReadFrame(std::string_view bytes, std::uint8_t kind, std::size_t minPayload,
                      std::size_t maxPayload, std::string_view& payload) {
  // Version and kind are judged as soon as their byte is present, so a wrong peer is refused
  // before a full header arrives.
  if (!bytes.empty() && static_cast<std::uint8_t>(bytes[0]) != kWireVersion) return ParseStatus::Bad;
  if (bytes.size() >= 2 && static_cast<std::uint8_t>(bytes[1]) != kind) return ParseStatus::Bad;
  if (bytes.size() < kFrameHeaderSize) return ParseStatus::NeedMore;
  std::size_t at = 2;
  const std::uint64_t length = TakeLe(bytes, at, 4);
  // The length is judged before its payload is awaited, so an oversized claim cannot make the
  // receiver keep buffering. It also keeps the sums below from overflowing.
  if (length < minPayload || length > maxPayload) return ParseStatus::Bad;
  if (bytes.size() < kFrameHeaderSize + length) return ParseStatus::NeedMore;
  if (bytes.size() > kFrameHeaderSize + length) return ParseStatus::Bad;  // one frame per exchange
  payload = bytes.substr(kFrameHeaderSize, length);
  return ParseStatus::Ok;
}

}  // namespace

std::string EncodeRequest(const Request& request) {
  std::string payload;
  PutLe(payload, request.target, 4);
  PutLe(payload, request.message, 4);
  PutLe(payload, request.wParam, 8);
  PutLe(payload, static_cast<std::uint64_t>(request.lParam), 8);
  // With the data "abc" the payload is 24 + 3 = 27 bytes and the frame 33.
  payload += request.data.substr(0, kMaxMessageData);
  return Frame(kKindRequest, payload);
}

std::string EncodeReply(std::int64_t result) {
  std::string payload;
  PutLe(payload, static_cast<std::uint64_t>(result), 8);
  return Frame(kKindReply, payload);
}

ParseStatus ParseRequest(std::string_view bytes, Request& out) {
  std::string_view payload;
  ParseStatus status = ReadFrame(bytes, kKindRequest, kRequestFixedSize, kMaxPayload, payload);
  if (status != ParseStatus::Ok) return status;
  std::size_t at = 0;
  out.target = static_cast<std::uint32_t>(TakeLe(payload, at, 4));
  out.message = static_cast<std::uint32_t>(TakeLe(payload, at, 4));
  out.wParam = TakeLe(payload, at, 8);
  out.lParam = static_cast<std::int64_t>(TakeLe(payload, at, 8));
  // The fixed fields end at offset 24, which ReadFrame's minimum guarantees is present; with no
  // data this assigns an empty string.
  out.data.assign(payload.substr(at));
  return ParseStatus::Ok;
}

ParseStatus ParseReply(std::string_view bytes, std::int64_t& out) {
  std::string_view payload;
  // Minimum and maximum are equal, so a reply must be exactly 6 + 8 = 14 bytes.
  ParseStatus status = ReadFrame(bytes, kKindReply, kReplyPayload, kReplyPayload, payload);
  if (status != ParseStatus::Ok) return status;
  std::size_t at = 0;
  out = static_cast<std::int64_t>(TakeLe(payload, at, 8));
  return ParseStatus::Ok;
}

}  // namespace vantrel::station
