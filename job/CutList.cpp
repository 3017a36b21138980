#include "job/CutList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "calc/Figures.h"
#include "calc/JointSheet.h"
#include "calc/Say.h"
#include "job/JobFile.h"
#include "job/JobText.h"
#include "job/JointRow.h"

namespace {

// ---- Writing ---------------------------------------------------------------

void AppendCell(std::string& out, std::string_view cell, char separator) {
  const bool quoted = cell.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos ||
                      (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
  if (!quoted) {
    out += cell;
    return;
  }
  out += '"';
  for (const char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// ---- Reading ---------------------------------------------------------------

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::array<std::string_view, 5> kColumnNames = {"Name", "A", "b", "a1", "a2"};

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Physical lines with their numbers; ends at LF, CR or CRLF.
struct Line {
  std::string_view text;
  std::size_t number;
};

std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t number = 1, start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back({bytes.substr(start), number});
      break;
    }
    lines.push_back({bytes.substr(start, end - start), number++});
    start = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// A table record: its cells and the line it starts on; `error` when a quoted
// cell does not close.
struct Record {
  std::vector<std::string> cells;
  std::size_t line = 0;
  bool unclosed = false;
};

// RFC 4180 records from `bytes`, the first on line `firstLine`. Line ends
// outside quotes end a record; inside quotes they belong to the cell.
std::vector<Record> SplitRecords(std::string_view bytes, char separator, std::size_t firstLine) {
  std::vector<Record> records;
  std::size_t line = firstLine;
  std::size_t i = 0;
  while (i < bytes.size()) {
    Record record;
    record.line = line;
    std::string cell;
    bool inQuotes = false, ended = false;
    while (i < bytes.size() && !ended) {
      const char c = bytes[i];
      if (inQuotes) {
        if (c == '"') {
          if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          inQuotes = false;
        } else {
          if (c == '\n' || (c == '\r' && !(i + 1 < bytes.size() && bytes[i + 1] == '\n'))) ++line;
          cell += c;
        }
        ++i;
      } else if (c == '"' && TrimBlanks(cell).empty()) {
        cell.clear();  // blanks before an opening quote are not part of the cell
        inQuotes = true;
        ++i;
      } else if (c == separator) {
        record.cells.push_back(std::move(cell));
        cell.clear();
        ++i;
      } else if (c == '\r' || c == '\n') {
        i += c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
        ++line;
        ended = true;
      } else {
        cell += c;
        ++i;
      }
    }
    record.unclosed = inQuotes;
    record.cells.push_back(std::move(cell));
    records.push_back(std::move(record));
  }
  return records;
}

// Batch lines: the four texts between TABs when the line holds one, else
// between blanks; a run of blanks reads as one blank, as the batch reads it.
std::vector<std::string> SplitBatchLine(std::string_view line) {
  std::string squeezed;
  for (const char c : line)
    if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
  std::vector<std::string> texts;
  if (squeezed.find('\t') != std::string::npos) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = squeezed.find('\t', start);
      texts.push_back(squeezed.substr(start, tab == std::string::npos ? tab : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
  } else {
    std::size_t i = 0;
    while (i < squeezed.size()) {
      while (i < squeezed.size() && squeezed[i] == ' ') ++i;
      if (i == squeezed.size()) break;
      const std::size_t start = i;
      while (i < squeezed.size() && squeezed[i] != ' ') ++i;
      texts.push_back(squeezed.substr(start, i - start));
    }
  }
  return texts;
}

// The messages are in the language of the installed translator.

std::string FourTextsMessage(std::size_t count) {
  return say::Fill(VANTREL_TR("CutList", "A line must hold four field texts (A b a1 a2); this one holds %1."),
                   {std::to_string(count)});
}

std::string RefusalMessage(const std::string& path, const std::string& why) {
  return say::Fill(VANTREL_TR("CutList", "Cannot import \"%1\": %2"), {path, why});
}

// The first letter of a reason that begins a sentence, as far as it is ASCII.
std::string Capitalized(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// "3", "3 and 5", "3, 5 and 8". Built in one pass: an import may leave out
// many thousands of lines.
std::string LineList(const std::vector<std::size_t>& lines) {
  //: Between line numbers in a list: "3, 5 and 8"
  const std::string comma = VANTREL_TR("CutList", ", ");
  //: Before the last line number in a list: "3, 5 and 8"
  const std::string last = VANTREL_TR("CutList", " and ");
  std::string list;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) list += i + 1 == lines.size() ? last : comma;
    list += std::to_string(lines[i]);
  }
  return list;
}

class Importer {
 public:
  explicit Importer(const std::string& path) : path_(path) {}

  // Adds the joint, or notes the record as left out with why.
  void Add(std::size_t line, std::string name, const std::array<std::string, 4>& texts) {
    JobJoint joint;
    joint.name =
        name.empty() ? say::Fill(VANTREL_TR("CutList", "Line %1"), {std::to_string(line)}) : std::move(name);
    joint.A = texts[0];
    joint.b = texts[1];
    joint.a1 = texts[2];
    joint.a2 = texts[3];
    for (const std::string_view text :
         {std::string_view(joint.name), std::string_view(joint.A), std::string_view(joint.b),
          std::string_view(joint.a1), std::string_view(joint.a2)}) {
      if (!jobtext::ValidUtf8(text)) return Skip(line, VANTREL_TR("CutList", "It is not UTF-8 text."));
    }
    // The rules of a job file: what would not save is not added.
    if (std::string problem = JointProblem(joint); !problem.empty()) return Skip(line, Capitalized(problem));
    result_.joints.push_back(std::move(joint));
  }

  void Skip(std::size_t line, std::string why) {
    result_.skipped.push_back(line);
    reasons_.push_back(say::Fill(VANTREL_TR("CutList", "line %1: %2"), {std::to_string(line), why}));
  }

  CutListImport Refuse(const std::string& why) {
    CutListImport refused;
    refused.message = RefusalMessage(path_, why);
    return refused;
  }

  CutListImport Done() {
    if (result_.joints.size() > kMaxJobJoints)
      return Refuse(say::Fill(VANTREL_TR("CutList", "it holds more than %1 joints."),
                              {jobtext::WithThousands(kMaxJobJoints)}));
    result_.ok = true;
    if (result_.skipped.empty()) return std::move(result_);
    const std::size_t n = result_.skipped.size();
    std::string& m = result_.message;
    m = say::Fill(
        n == 1 ? VANTREL_TR("CutList", "Line %1 of \"%2\" could not be read; its joint was not added:")
               : VANTREL_TR("CutList", "Lines %1 of \"%2\" could not be read; their joints were not added:"),
        {LineList(result_.skipped), path_});
    constexpr std::size_t kShownReasons = 20;
    for (std::size_t i = 0; i < n && i < kShownReasons; ++i) m += "\n" + reasons_[i];
    if (n > kShownReasons)
      m += "\n" + say::Fill(VANTREL_TR("CutList", "(and %1 more)"), {std::to_string(n - kShownReasons)});
    return std::move(result_);
  }

 private:
  std::string path_;
  CutListImport result_;
  std::vector<std::string> reasons_;
};

}  // namespace

char CutListSeparatorFor(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return ',';
  std::string extension(name.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == "tsv" ? '\t' : ',';
}

std::string CutListTable(const Job& job, char separator) {
  constexpr const char* kLineEnd = "\r\n";
  std::string out;
  AppendCell(out, kColumnNames[0], separator);
  for (const FigureRow& row : kFigures) {
    out += separator;
    AppendCell(out, row.name, separator);
  }
  out += kLineEnd;
  const std::size_t first = FirstOf(FigureGroup::Result);
  for (const JobJoint& joint : job.joints) {
    const JointRow row = JointRowOf(joint, job.lengths);
    AppendCell(out, joint.name, separator);
    for (std::size_t i = 0; i < kFigureCount; ++i) {
      out += separator;
      // A refused joint's message stands in its first result's cell.
      AppendCell(out, !row.computed && i == first ? row.message : row.cells[i], separator);
    }
    out += kLineEnd;
  }
  return out;
}

CutListImport ImportCutListText(std::string_view bytes, const std::string& path) {
  Importer importer(path);
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const std::vector<Line> lines = SplitLines(bytes);
  const auto first = std::find_if(lines.begin(), lines.end(), [](const Line& l) { return !Blank(l.text); });
  if (first == lines.end()) return importer.Refuse(VANTREL_TR("CutList", "it holds no joints."));

  // A table when its first line names a known column.
  const char separator = first->text.find('\t') != std::string_view::npos ? '\t' : ',';
  const std::vector<Record> head = SplitRecords(first->text, separator, first->number);
  std::array<std::optional<std::size_t>, kColumnNames.size()> columns;
  bool table = false;
  for (std::size_t i = 0; i < head.front().cells.size(); ++i) {
    const std::string_view cell = TrimBlanks(head.front().cells[i]);
    for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
      if (cell != kColumnNames[c]) continue;
      table = true;
      if (!columns[c]) columns[c] = i;
    }
  }

  if (!table) {
    for (auto line = first; line != lines.end(); ++line) {
      if (Blank(line->text)) continue;
      const std::vector<std::string> texts = SplitBatchLine(line->text);
      if (texts.size() != kInputCount) {
        importer.Skip(line->number, FourTextsMessage(texts.size()));
        continue;
      }
      importer.Add(line->number, {}, {texts[0], texts[1], texts[2], texts[3]});
    }
    return importer.Done();
  }

  for (std::size_t c = 1; c < kColumnNames.size(); ++c) {
    if (!columns[c])
      return importer.Refuse(say::Fill(
          VANTREL_TR("CutList", "the header on line %1 names no column \"%2\" (it needs A, b, a1 and a2)."),
          {std::to_string(first->number), kColumnNames[c]}));
  }
  const std::size_t offset = static_cast<std::size_t>(first->text.data() - bytes.data());
  std::vector<Record> records = SplitRecords(bytes.substr(offset), separator, first->number);
  std::size_t needed = 0;
  for (const auto& column : columns)
    if (column) needed = std::max(needed, *column + 1);
  for (std::size_t r = 1; r < records.size(); ++r) {
    Record& record = records[r];
    if (record.unclosed) {
      importer.Skip(record.line,
                    VANTREL_TR("CutList", "A quoted cell is not closed before the end of the file."));
      continue;
    }
    if (std::all_of(record.cells.begin(), record.cells.end(), [](const std::string& c) { return Blank(c); }))
      continue;
    if (record.cells.size() < needed) {
      importer.Skip(record.line,
                    say::Fill(VANTREL_TR("CutList", "It holds %1 cells; the header's columns need %2."),
                              {std::to_string(record.cells.size()), std::to_string(needed)}));
      continue;
    }
    std::string name = columns[0] ? std::string(TrimBlanks(record.cells[*columns[0]])) : std::string();
    importer.Add(record.line, std::move(name),
                 {record.cells[*columns[1]], record.cells[*columns[2]], record.cells[*columns[3]],
                  record.cells[*columns[4]]});
  }
  return importer.Done();
}

CutListImport ImportCutListFile(const std::string& path) {
  auto refuse = [&](const std::string& why) {
    CutListImport refused;
    refused.message = RefusalMessage(path, why);
    return refused;
  };
  const jobtext::RegularFileRead read = jobtext::ReadRegularFile(path, kMaxJobFileBytes);
  if (read.problem != jobtext::RegularFileRead::Problem::None) {
    const std::string notRegular = VANTREL_TR("CutList", "it is not a regular file.");
    return refuse(jobtext::ReasonFor(read, notRegular, notRegular,
                                     say::Fill(VANTREL_TR("CutList", "it is larger than %1 bytes."),
                                               {jobtext::WithThousands(kMaxJobFileBytes)})));
  }
  const std::string& bytes = read.bytes;
  return ImportCutListText(bytes, path);
}
