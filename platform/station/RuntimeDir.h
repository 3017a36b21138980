// The per-user runtime directory: where the lock files and the window station live.
#pragma once

#include <cstddef>
#include <string>

namespace vantrel::station {

// Longest runtime directory we accept; the window station's socket paths must fit in
// sockaddr_un (108 bytes) below it.
inline constexpr std::size_t kMaxRuntimeDirLength = 64;

// The fallback below this user's home directory.
inline constexpr const char* kFallbackBelowHome = ".cache/vantrel/run";

// $XDG_RUNTIME_DIR when it can be used: an absolute, short enough path to a real directory
// (not a link) of this user with no group or other access, in which a file can be made and
// written, whose station folder is (or can be made) a private directory of ours. Otherwise
// the private fallback "<home>/.cache/vantrel/run", with <home> from $HOME when it is an
// absolute path (as the recovery copy takes it), else from the user database, created with
// mode 0700 and checked the same way. Returns an empty string, with the reason in *why, when neither can be
// used; what was made for a place that then failed is removed again.
std::string RuntimeDirectory(std::string* why = nullptr);

// The fallback's path alone, without creating or checking anything; empty when this user
// has no home directory.
std::string FallbackRuntimeDirectory();

// Makes sure `path` is a private directory of this user: creates it with mode 0700 when
// missing; refuses a link, a non-directory or another user's directory; narrows the mode of
// one of ours that others may enter. *created tells whether it was made here.
bool EnsurePrivateDirectory(const std::string& path, std::string* why = nullptr, bool* created = nullptr);

// For test programs only: the home directory to use in place of the user database's.
void SetHomeForTests(const std::string& home);

}  // namespace vantrel::station
