/*
 * Checks and escapes text for job files and messages, lays out JSON, and reads files into memory
 * under a byte limit. ReadRegularFile opens a file and checks what it is before ReadToEnd takes
 * its bytes, and ReasonFor then turns the outcome into the caller's words. Unquoted undoes what
 * AppendQuoted writes, and Shown builds on the same escapes. Nothing is kept between calls.
 * Characters are counted by skipping continuation bytes (10xxxxxx), so a count is exact only for
 * well-formed UTF-8.
 */
#include "job/JobText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <utility>

#include "calc/Say.h"

namespace jobtext {

std::size_t FirstInvalidUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms; like a stray
    // continuation byte they end in the last branch.
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;   // no overlong forms
      if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
      return i;
    }
    // The length test must come first: it keeps p[i + 1] and the loop below inside the text. E0 80
    // 80 stops here, as 0x80 is below the 0xA0 set for E0.
    if (i + length > n || p[i + 1] < low || p[i + 1] > high) return i;
    for (std::size_t k = 2; k < length; ++k)
      if ((p[i + k] & 0xC0) != 0x80) return i;
    i += length;
  }
  return std::string_view::npos;
}

std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::string ControlName(unsigned char c) {
  if (c == '\t') return VANTREL_TR("JobText", "TAB");
  if (c == '\n' || c == '\r') return VANTREL_TR("JobText", "line break");
  if (c == 0x7F) return VANTREL_TR("JobText", "DEL");
  char text[8];
  std::snprintf(text, sizeof text, "U+%04X", c);
  return text;
}

std::string WithThousands(std::size_t n) {
  const std::string digits = std::to_string(n);
  //: The separator between groups of three digits in a count: 100,000
  const std::string separator = VANTREL_TR("JobText", ",");
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before a digit when the digits left are a multiple of three: in 100000 that
    // is i = 3. The test for i > 0 keeps one from leading the number.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

std::string Shown(std::string_view text) {
  constexpr std::size_t kShownLength = 40;
  std::size_t end = 0, characters = 0;
  while (end < text.size() && characters < kShownLength) {
    // Takes a first byte and then its continuation bytes, so the cut never falls inside a
    // character. The 40 are counted before escaping, so the result may be longer.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  std::string quoted;
  AppendQuoted(quoted, text.substr(0, end));
  // DEL is left alone in a file, but not in a message.
  std::string shown;
  // Runs from 1 to the last but one to drop the quotes AppendQuoted put around the text.
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == 0x7F)
      shown += "\\u007f";
    else
      shown += quoted[i];
  }
  if (end < text.size()) shown += "...";
  return shown;
}

TextPlace PlaceOf(std::string_view bytes, std::size_t index) {
  if (index > bytes.size()) index = bytes.size();
  const std::string_view before = bytes.substr(0, index);
  std::size_t line = 1;
  for (const char c : before) line += c == '\n';
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t column =
      1 + CodePoints(lineStart == std::string_view::npos ? before : before.substr(lineStart + 1));
  return {std::to_string(line), std::to_string(column)};
}

void AppendQuoted(std::string& out, std::string_view text) {
  // Most texts need no escape: told in one pass without branches, then
  // appended whole with their quotes.
  bool plain = true;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    plain &= c >= 0x20 && c != '"' && c != '\\';
  }
  if (plain) {
    // Growing `out` may move its buffer, so `text` must not be a view into it.
    const std::size_t at = out.size();
    out.resize(at + text.size() + 2);
    char* to = out.data() + at;
    to[0] = '"';
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (!text.empty()) std::memcpy(to + 1, text.data(), text.size());
    to[text.size() + 1] = '"';
    return;
  }
  out += '"';
  // `run` is where the bytes not yet copied begin. Plain stretches are appended whole when an
  // escape interrupts them, and the last one after the loop.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\f':
        out.append("\\f");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escaped[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        out.append(escaped, sizeof escaped);
      }
    }
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
}

std::string Unquoted(std::string_view quoted) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return {};
  std::string text;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    // A backslash right before the closing quote has nothing to escape and is kept as it is.
    if (quoted[i] != '\\' || i + 2 >= quoted.size()) {
      text += quoted[i];
      continue;
    }
    switch (const char c = quoted[++i]) {
      case 'b':
        text += '\b';
        break;
      case 'f':
        text += '\f';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 't':
        text += '\t';
        break;
      case 'u':
        // The four digits must lie before the closing quote. They have to be hexadecimal, and one
        // char holds the value because AppendQuoted writes this form only below U+0020.
        if (i + 4 < quoted.size()) {
          text += static_cast<char>(std::stoi(std::string(quoted.substr(i + 1, 4)), nullptr, 16));
          i += 4;
        }
        break;
      default:
        text += c;
    }
  }
  return text;
}

void AppendPretty(std::string& out, std::string_view compact, int level, std::string_view indent) {
  auto newLine = [&](int depth) {
    out += '\n';
    for (int i = 0; i < depth; ++i) out += indent;
  };
  int depth = level;
  bool inString = false;
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    if (inString) {
      out += c;
      // The character after a backslash is copied along with it, so an escaped quote does not end
      // the string and brackets inside strings never change the depth.
      if (c == '\\' && i + 1 < compact.size())
        out += compact[++i];
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        out += c;
        break;
      case '{':
      case '[': {
        const char close = c == '{' ? '}' : ']';
        out += c;
        // Looks just one character ahead, which finds an empty object or array only because the
        // input has no blanks.
        if (i + 1 < compact.size() && compact[i + 1] == close) {
          out += close;
          ++i;
        } else {
          newLine(++depth);
        }
        break;
      }
      case '}':
      case ']':
        // The depth drops before the line break, so the closing bracket lines up with the line
        // that opened it.
        newLine(--depth);
        out += c;
        break;
      case ',':
        out += c;
        newLine(depth);
        break;
      case ':':
        out += ": ";
        break;
      default:
        out += c;
    }
  }
}

bool ReadToEnd(int fd, std::size_t sizeHint, std::size_t limit, std::string& bytes, std::string& why) {
  // The one byte beyond the hint lets a file of just that size reach its end without growing the
  // buffer: with a hint of 10, ten bytes are read and the next read returns 0 into the spare one.
  bytes.assign(std::min(sizeHint, limit) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      // The buffer never grows past limit + 1 bytes, so a full buffer of that size proves that the
      // file is over the limit.
      if (bytes.size() > limit) {
        why = kTooLarge;
        return false;
      }
      bytes.resize(std::min(bytes.size() * 2, limit + 1));
    }
    const ssize_t n = read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      // A signal interrupted the read before it got any bytes, so it is tried again.
      if (errno == EINTR) continue;
      why = std::string(std::strerror(errno)) + ".";
      return false;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  bytes.resize(have);
  return true;
}

RegularFileRead ReadRegularFile(const std::string& path, std::size_t limit) {
  RegularFileRead read;
  const auto fail = [&](RegularFileRead::Problem problem, std::string why = {}) {
    read.problem = problem;
    read.why = std::move(why);
    // A failed read hands out no partial bytes.
    read.bytes.clear();
    return read;
  };
  // O_NONBLOCK keeps the open from waiting for a writer on a named pipe, and O_NOCTTY keeps a
  // terminal from becoming the controlling one. The kind of file is checked only after this.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return fail(RegularFileRead::Problem::System, std::string(std::strerror(errno)) + ".");
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat st {};
  // Asks the open descriptor, not the path, so the checks hold for the very file that is read even
  // if the path is replaced meanwhile.
  if (fstat(fd, &st) != 0)
    return fail(RegularFileRead::Problem::System, std::string(std::strerror(errno)) + ".");
  if (S_ISDIR(st.st_mode)) return fail(RegularFileRead::Problem::Folder);
  if (!S_ISREG(st.st_mode)) return fail(RegularFileRead::Problem::NotRegular);
  if (static_cast<std::uint64_t>(st.st_size) > limit) return fail(RegularFileRead::Problem::TooLarge);
  // Taken before the bytes are read, so a change made during the reading comes after this state.
  read.state = FileStateOf(fd);
  std::string why;
  // The size check above refuses early; the limit is passed on because the file may grow after it.
  if (!ReadToEnd(fd, static_cast<std::size_t>(st.st_size), limit, read.bytes, why))
    return fail(why == kTooLarge ? RegularFileRead::Problem::TooLarge : RegularFileRead::Problem::System,
                why);
  return read;
}

std::string ReasonFor(const RegularFileRead& read, const std::string& folder, const std::string& notRegular,
                      const std::string& tooLarge) {
  switch (read.problem) {
    case RegularFileRead::Problem::Folder:
      return folder;
    case RegularFileRead::Problem::NotRegular:
      return notRegular;
    case RegularFileRead::Problem::TooLarge:
      return tooLarge;
    default:
      return read.why;
  }
}

}  // namespace jobtext
