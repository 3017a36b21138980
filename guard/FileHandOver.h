// A later start hands a file to the running copy: `vantrel FILE` while a copy runs. The
// path travels as the data of one message, WM_INSTANCE_OPENFILE, to the running copy's
// instance control window, and is checked again where it arrives.
//
//   running copy:   control->OnFileHandedOver = [](std::uint64_t length, std::string_view path) {
//                     return TakeHandedFile(length, path, [](const std::string& p) { ...queue it...; return
//                     true; });
//                   };
//   later start:    after its check found the running copy (not Allowed, StartExitCode 0):
//                   HandFileToRunningCopy(kApplicationIdentifier, absolutePath)
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "guard/CtvWinFormInstanceControl.h"

namespace vantrel::guard {

// WM_INSTANCE_OPENFILE: wParam the path's length in bytes, data the path; the reply is 1
// when the receiver took it.
// A path is at most this long, the terminating zero of PATH_MAX not counted.
inline constexpr std::size_t kMaxHandedPath = PATH_MAX - 1;

// Why `path` is not a file to hand over or to take: empty when it is an absolute path of
// at most kMaxHandedPath bytes, without a zero byte, naming an existing regular file
// (after links) that this process may read. Whether it is a job is only found once the
// running copy reads it: it says so in its window, and the start has ended with 0.
std::string HandedFileProblem(std::string_view path);

// On arrival: the message's path checked, then given to `open`. A path that fails the
// check, or that `open` refuses, is ignored with a line on standard error. The reply.
std::int64_t TakeHandedFile(std::uint64_t wParam, std::string_view data,
                            const std::function<bool(const std::string& path)>& open);

enum class HandOverResult {
  Taken,    // a running copy took the file
  Refused,  // running copies were found; none took it (or answered)
  NoCopy,   // no running copy is listed
};

// Sends the file to the instance control windows listed under `InstanceCaption`, oldest
// first, until one takes it. Each send waits at most station::kSendTimeoutMs.
HandOverResult HandFileToRunningCopy(std::string_view InstanceCaption, std::string_view absolutePath);

}  // namespace vantrel::guard
