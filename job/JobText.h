// Small text tools of the job files: UTF-8, JSON strings, and texts for messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "job/AtomicFile.h"

namespace jobtext {

// The control characters: a title or a name never holds one, a note only TAB
// and line breaks. The one rule for the files and the windows.
constexpr bool IsControl(char32_t c) { return c < 0x20 || c == 0x7f; }

// Where the first byte is that does not belong to well-formed UTF-8 (overlong
// forms, surrogates and code points past U+10FFFF included), or npos.
std::size_t FirstInvalidUtf8(std::string_view text);
inline bool ValidUtf8(std::string_view text) { return FirstInvalidUtf8(text) == std::string_view::npos; }

// Characters (code points) in UTF-8 text.
std::size_t CodePoints(std::string_view text);

// "TAB", "line break", "DEL", "U+001B", in the language of the messages.
std::string ControlName(unsigned char c);

// 100000 -> "100,000", with the thousands separator of the messages' language.
std::string WithThousands(std::size_t n);

// A text for a message: control characters, `"` and `\` escaped as JSON writes
// them, cut after 40 characters with "...".
std::string Shown(std::string_view text);

// The place of a byte: its line and column from 1, the column counted in
// characters, as texts for a message's values.
struct TextPlace {
  std::string line;
  std::string column;
};
TextPlace PlaceOf(std::string_view bytes, std::size_t index);

// The text as a JSON string: quotes, `"` and `\` escaped, \b \f \n \r \t, the
// other characters below U+0020 as \u00xx; everything else as it is.
void AppendQuoted(std::string& out, std::string_view text);

// The text of a JSON string as AppendQuoted writes it; "" when `quoted` is no
// string.
std::string Unquoted(std::string_view quoted);

// Compact JSON text (no blanks outside strings) laid out with `indent` per
// level, as a value whose member line is at `level`: one member or element a
// line, `"key": value`, empty objects and arrays as {} and [].
void AppendPretty(std::string& out, std::string_view compact, int level, std::string_view indent);

// Reads an open file to its end, at most `limit` bytes, whatever its size said
// at first (it may have grown): false with `why` ("TOO_LARGE" for a file past
// the limit, else the system's reason with a full stop) when it cannot.
bool ReadToEnd(int fd, std::size_t sizeHint, std::size_t limit, std::string& bytes, std::string& why);
inline constexpr const char* kTooLarge = "TOO_LARGE";

// The one bounded reading of a file the user names: a regular file only (never
// held up by a pipe or a device), whole, at most `limit` bytes.
struct RegularFileRead {
  enum class Problem { None, System, Folder, NotRegular, TooLarge };
  Problem problem = Problem::None;
  std::string why;  // for System: the system's reason with a full stop
  std::string bytes;
  FileState state;  // the file as it was read, for the check before a later save
};
RegularFileRead ReadRegularFile(const std::string& path, std::size_t limit);
// Why a read failed, in the caller's words for each problem (the system's own
// for System).
std::string ReasonFor(const RegularFileRead& read, const std::string& folder, const std::string& notRegular,
                      const std::string& tooLarge);

}  // namespace jobtext
