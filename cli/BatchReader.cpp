#include "cli/BatchReader.h"

#include <array>
#include <cstring>

#include "calc/FieldRules.h"
#include "calc/JointSheet.h"
#include "cli/FigureOutput.h"

namespace {

constexpr char kByteOrderMark[3] = {'\xEF', '\xBB', '\xBF'};

// The four texts of a line, where they stand in it.
using FieldTexts = std::array<std::string_view, kInputCount>;

// Splits on blanks; stops counting after one more than four, enough to tell
// "not four".
std::size_t SplitOnBlanks(std::string_view line, FieldTexts& fields) {
  std::size_t count = 0, i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (count < kInputCount) fields[count] = line.substr(start, i - start);
    if (++count > kInputCount) break;
  }
  return count;
}

// A line with a tab: the texts stand between tabs, blanks included.
std::size_t SplitOnTabs(std::string_view line, FieldTexts& fields) {
  std::size_t count = 0, start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    if (count < kInputCount)
      fields[count] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
    ++count;
    if (tab == std::string_view::npos || count > kInputCount) break;
    start = tab + 1;
  }
  return count;
}

// The message of an error line, which may quote the line's text: a NUL or
// another control character, and a byte that is not part of UTF-8 text, are
// written as \xHH, so the line stays one line of UTF-8 text.
void AppendMessage(std::string_view message, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto escape = [&](unsigned char c) {
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
  };
  const auto* p = reinterpret_cast<const unsigned char*>(message.data());
  const auto* end = p + message.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) {
        escape(c);
      } else {
        out += static_cast<char>(c);
      }
      ++p;
      continue;
    }
    // A well-formed sequence: its lead byte, its length, the range of its
    // second byte (no overlong forms, no surrogates, nothing past U+10FFFF).
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    }
    bool whole = length > 0 && static_cast<std::size_t>(end - p) >= length && p[1] >= low && p[1] <= high;
    for (std::size_t i = 2; whole && i < length; ++i) whole = p[i] >= 0x80 && p[i] <= 0xBF;
    if (!whole) {
      escape(c);
      ++p;
      continue;
    }
    out.append(reinterpret_cast<const char*>(p), length);
    p += length;
  }
}

bool AppendLine(std::string_view line, bool tabs, const OutputOptions& options, JointSheetView& sheet,
                std::string& out) {
  FieldTexts fields;
  const std::size_t count = tabs ? SplitOnTabs(line, fields) : SplitOnBlanks(line, fields);
  if (count != kInputCount) {
    out += "error\tA line must hold four field texts (A b a1 a2); this one holds ";
    out += count < kInputCount ? std::to_string(count) : std::string("more");
    out += ".\n";
    return false;
  }
  if (options.joint)
    FillSheet(sheet, fields, options.Choice());
  else
    FillSheet(sheet, fields);
  if (options.cuts) FillMarks(sheet);
  if (!sheet.computed) {
    out += "error\t";
    AppendMessage(sheet.message, out);
    out += '\n';
    return false;
  }
  AppendFigureRow(sheet, options, out);
  return true;
}

}  // namespace

bool AppendBatchLine(std::string_view line, const OutputOptions& options, std::string& out) {
  JointSheetView sheet;
  return AppendLine(line, line.find('\t') != std::string_view::npos, options, sheet, out);
}

const int BatchReader::kMaxLineText = AllFieldsMaxLength();

void BatchReader::Add(char c) {
  lineStarted_ = true;
  if (overlong_) return;
  if (c == ' ') {
    if (line_.empty() || line_.back() != ' ') line_ += c;
  } else if (c == '\t') {
    // More than three tabs make more than four texts: the count is enough.
    if (++tabs_ <= static_cast<int>(kInputCount)) line_ += c;
  } else if (++textCharacters_ > kMaxLineText) {
    overlong_ = true;
  } else {
    line_ += c;
  }
}

void BatchReader::EndLine(std::string& out) {
  if (overlong_) {
    static const std::string message = "error\tThe line holds more than " + std::to_string(kMaxLineText) +
                                       " characters of field text (" + std::to_string(kAngleFieldLength) +
                                       " for A, " + std::to_string(kLengthFieldLength) +
                                       " for each length).\n";
    out += message;
    anyFailed_ = true;
  } else if (textCharacters_ == 0) {
    out += '\n';  // a blank line keeps its place
  } else if (!AppendLine(line_, line_.find('\t') != std::string::npos, options_, sheet_, out)) {
    anyFailed_ = true;
  }
  line_.clear();
  textCharacters_ = 0;
  tabs_ = 0;
  lineStarted_ = false;
  overlong_ = false;
}

void BatchReader::FeedByte(char c, std::string& out) {
  if (atStart_) {
    if (c == kByteOrderMark[markBytes_]) {
      if (++markBytes_ == 3) atStart_ = false;
      return;
    }
    // Not a mark after all: its bytes so far are text.
    atStart_ = false;
    for (int i = 0; i < markBytes_; ++i) Add(kByteOrderMark[i]);
  }
  if (c == '\n') {
    if (!afterCarriageReturn_) EndLine(out);
    afterCarriageReturn_ = false;
  } else if (c == '\r') {
    EndLine(out);
    afterCarriageReturn_ = true;
  } else {
    afterCarriageReturn_ = false;
    Add(c);
  }
}

bool BatchReader::WholeLine(std::string_view line, std::string& out) {
  // One pass: the characters of text, and whether a tab or a CR stands inside.
  int textCharacters = 0;
  bool tabs = false, carriageReturn = false;
  for (const char c : line) {
    textCharacters += c != ' ' && c != '\t';
    tabs |= c == '\t';
    carriageReturn |= c == '\r';
  }
  if (carriageReturn) return false;
  // Between tabs a text keeps its blanks, and a text that cannot be read is
  // quoted in the answer: a run of blanks there is written as one blank, as
  // the byte-by-byte path stores it.
  if (tabs && line.find("  ") != std::string_view::npos) return false;
  if (textCharacters > kMaxLineText) {
    overlong_ = true;
    EndLine(out);
  } else if (textCharacters == 0) {
    out += '\n';
  } else if (!AppendLine(line, tabs, options_, sheet_, out)) {
    anyFailed_ = true;
  }
  return true;
}

void BatchReader::Feed(std::string_view bytes, std::string& out) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end) {
    if (atStart_ || afterCarriageReturn_ || lineStarted_) {
      FeedByte(*p++, out);
      continue;
    }
    // A line that begins here and ends at a LF in this piece is taken where it
    // stands; CR line ends and lines cut by the piece go byte by byte.
    const auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (!newline || !WholeLine(std::string_view(p, static_cast<std::size_t>(newline - p)), out)) {
      const char* stop = newline ? newline + 1 : end;
      while (p < stop) FeedByte(*p++, out);
      continue;
    }
    p = newline + 1;
  }
}

void BatchReader::Finish(std::string& out) {
  if (atStart_) {
    atStart_ = false;
    for (int i = 0; i < markBytes_; ++i) Add(kByteOrderMark[i]);
  }
  if (lineStarted_) EndLine(out);
}
