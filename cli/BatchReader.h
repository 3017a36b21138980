// The batch reader: lines of field texts in, one output line for each.
#pragma once

#include <string>
#include <string_view>

#include "calc/JointSheet.h"
#include "cli/Options.h"

// Batch mode on a stream of bytes, in pieces as they come: every line of input
// gives one line of output (the figures, error<TAB>MESSAGE, or an empty line for
// a blank one). Lines end at LF, CR or CRLF; a UTF-8 byte-order mark at the start
// is skipped. Memory stays bounded whatever the input.
class BatchReader {
 public:
  explicit BatchReader(const OutputOptions& options) : options_(options) { line_.reserve(kMaxStored); }
  // Appends the output of every line that `bytes` finishes.
  void Feed(std::string_view bytes, std::string& out);
  // The input has ended: the output of a last line without its line end.
  void Finish(std::string& out);
  bool AnyFailed() const { return anyFailed_; }

  // The characters of field text a line may hold: four texts of the fields'
  // lengths. Blanks and tabs around and between the texts are not counted.
  static const int kMaxLineText;

 private:
  static constexpr std::size_t kMaxStored = 128;
  void FeedByte(char c, std::string& out);
  // A line without its LF, at the start of a line: false (and nothing done)
  // when it holds a CR, which the byte-by-byte path takes.
  bool WholeLine(std::string_view line, std::string& out);
  void Add(char c);
  void EndLine(std::string& out);

  OutputOptions options_;
  JointSheetView sheet_;  // each line's, filled anew for the next
  std::string line_;      // blank runs kept as one blank, which reads the same
  int textCharacters_ = 0;
  int tabs_ = 0;
  bool lineStarted_ = false;
  bool overlong_ = false;
  bool afterCarriageReturn_ = false;
  bool atStart_ = true;  // still where a byte-order mark may stand
  int markBytes_ = 0;    // bytes of the byte-order mark seen so far
  bool anyFailed_ = false;
};

// One line of batch input (without its line end) to its output line, appended
// with its newline. False when the line gave an error line.
bool AppendBatchLine(std::string_view line, const OutputOptions& options, std::string& out);
