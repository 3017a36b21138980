// The per-user runtime directory: where the named locks and the window station live.
#pragma once

#include <string>

namespace vantrel::station {

// Longest runtime directory we accept; the window station's socket paths must fit in
// sockaddr_un (108 bytes) below it.
inline constexpr std::size_t kMaxRuntimeDirLength = 64;

// $XDG_RUNTIME_DIR when it is an absolute path to a real directory (not a link) owned by
// this user with no group or other access and short enough; otherwise the private fallback
// "<tmp>/vantrel-<uid>", where <tmp> is $TMPDIR when that is an absolute path of at most
// 40 characters, else "/tmp". The fallback is created with mode 0700; an existing one is
// used only when it is a real directory owned by this user (its mode is then narrowed to
// 0700). Returns an empty string, with the reason in *why, when neither is usable.
std::string RuntimeDirectory(std::string* why = nullptr);

// The fallback's path alone, without creating or checking anything.
std::string FallbackRuntimeDirectory();

// Makes sure `path` is a private directory of this user: creates it with mode 0700 when
// missing; refuses a link, a non-directory or another user's directory. Used for the
// fallback and for the station's own folder.
bool EnsurePrivateDirectory(const std::string& path, std::string* why = nullptr);

}  // namespace vantrel::station
