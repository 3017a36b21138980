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

#include "calc/FieldReading.h"
#include "calc/Figures.h"
#include "calc/JointSheet.h"
#include "calc/Say.h"
#include "job/JobFile.h"
#include "job/JobText.h"
#include "job/JointRow.h"

namespace {

// ---- Writing ---------------------------------------------------------------

void AppendCell(std::string& out, std::string_view cell, char separator) {
  // One pass over the cell, without a search per character.
  bool special = false;
  for (const char c : cell) special |= c == separator || c == '"' || c == '\r' || c == '\n';
  const bool quoted = special || (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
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

// What a spreadsheet takes as the start of a formula (or, for TAB and CR, as
// a way to hide one).
bool FormulaStart(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

// Whether a text cell needs the leading `'`: its first character after any
// `'`s would start a formula. A cell that is only a number such as "-8.45"
// or "-25,5" runs nothing and stays as typed. The `'`s count so that a text
// that begins with `'` itself comes back whole (see UnguardedCell).
bool NeedsGuard(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of('\'');
  if (first == std::string_view::npos || !FormulaStart(cell[first])) return false;
  if (first > 0 || cell.size() < 2 || cell[0] != '-' || cell[1] < '0' || cell[1] > '9') return true;
  return cell.find_first_not_of("0123456789.,", 1) != std::string_view::npos;
}

void AppendTextCell(std::string& out, std::string_view cell, char separator) {
  if (!NeedsGuard(cell)) return AppendCell(out, cell, separator);
  AppendCell(out, "'" + std::string(cell), separator);
}

// The text of a cell as it was before AppendTextCell guarded it.
std::string UnguardedCell(std::string cell) {
  const std::size_t first = cell.find_first_not_of('\'');
  if (first > 0 && first != std::string::npos && FormulaStart(cell[first])) cell.erase(0, 1);
  return cell;
}

// ---- Reading ---------------------------------------------------------------

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The name's column, then the four field texts under their keys in a job file.
constexpr std::array<std::string_view, 5> kColumnNames = {
    "Name", kJointKeys[kFirstFieldKey].key, kJointKeys[kFirstFieldKey + 1].key,
    kJointKeys[kFirstFieldKey + 2].key, kJointKeys[kFirstFieldKey + 3].key};
constexpr std::string_view kNoteColumn = "Note";  // read when there, not needed
// The joint's kind and thicknesses, as the CSV of the cuts writes them: read
// when there, not needed.
constexpr std::array<std::string_view, 3> kChoiceColumns = {RowOf(Figure::Joint).name, RowOf(Figure::t1).name,
                                                            RowOf(Figure::t2).name};

// Cuts spaces only, not TABs. The result is a view into the caller's text and must not outlive it.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Physical lines with their numbers, one at a time; ends at LF, CR or CRLF.
// Nothing is held for the lines read: a file of millions of them costs no more.
struct Line {
  std::string_view text;
  std::size_t number = 0;
  std::size_t offset = 0;  // of its first byte
};

class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}
  bool Next(Line& line) {
    if (start_ >= bytes_.size()) return false;
    const std::size_t end = bytes_.find_first_of("\r\n", start_);
    line.number = number_++;
    line.offset = start_;
    if (end == std::string_view::npos) {
      line.text = bytes_.substr(start_);
      start_ = bytes_.size();
      return true;
    }
    line.text = bytes_.substr(start_, end - start_);
    start_ = end + (bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n' ? 2 : 1);
    return true;
  }
  std::size_t Offset() const { return start_; }

 private:
  std::string_view bytes_;
  std::size_t start_ = 0, number_ = 1;
};

// What a table record was, its cells aside: the line it starts on, how many
// cells it has, whether a quoted cell does not close, whether all are blank.
struct RecordInfo {
  std::size_t line = 0;
  std::size_t cells = 0;
  bool unclosed = false;
  bool blank = true;
};

// The next RFC 4180 record at `i` (line `line`): each cell handed to
// `sink(index, text)` as it ends, the record itself not held. Line ends outside
// quotes end a record; inside quotes they belong to the cell. False at the end.
template <class Sink>
bool NextRecord(std::string_view bytes, std::size_t& i, std::size_t& line, char separator, std::string& cell,
                RecordInfo& info, Sink&& sink) {
  if (i >= bytes.size()) return false;
  info = {};
  info.line = line;
  cell.clear();
  const auto emit = [&] {
    if (!Blank(cell)) info.blank = false;
    sink(info.cells++, std::string_view(cell));
    cell.clear();
  };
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
      emit();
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
  info.unclosed = inQuotes;
  emit();
  return true;
}

// Batch lines: the four texts between TABs when the line holds one, else
// between blanks; a run of blanks reads as one blank, as the batch reads it.
// Gives how many texts the line holds; only the first four are kept.
std::size_t SplitBatchLine(std::string_view line, std::array<std::string, 4>& texts) {
  std::string squeezed;
  for (const char c : line)
    if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
  std::size_t count = 0;
  const auto keep = [&](std::string_view text) {
    if (count < texts.size()) texts[count].assign(text);
    ++count;
  };
  const std::string_view all(squeezed);
  if (all.find('\t') != std::string_view::npos) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = all.find('\t', start);
      keep(all.substr(start, tab == std::string_view::npos ? tab : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
  } else {
    std::size_t i = 0;
    while (i < all.size()) {
      while (i < all.size() && all[i] == ' ') ++i;
      if (i == all.size()) break;
      const std::size_t start = i;
      while (i < all.size() && all[i] != ' ') ++i;
      keep(all.substr(start, i - start));
    }
  }
  return count;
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
  // toupper is undefined for a negative char, which a UTF-8 byte can be, hence the cast.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// "3", "3 and 5", "3, 5 and 8"; of more than the lines listed, the first of
// them and how many more ("1, 2, ..., 200 and 8,388,408 more"), so that a
// hostile file of millions of bad lines makes no message of millions of numbers.
std::string LineList(const std::vector<std::size_t>& lines, std::size_t count) {
  //: Between line numbers in a list: "3, 5 and 8"
  const std::string comma = VANTREL_TR("CutList", ", ");
  //: Before the last line number in a list: "3, 5 and 8"
  const std::string last = VANTREL_TR("CutList", " and ");
  std::string list;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) list += i + 1 == count ? last : comma;
    list += std::to_string(lines[i]);
  }
  if (lines.size() < count)
    //: After the first line numbers of a long list: "1, 2, 3 and 5,000 more"
    list +=
        last + say::Fill(VANTREL_TR("CutList", "%1 more"), {jobtext::WithThousands(count - lines.size())});
  return list;
}

// How many bytes a joint adds to its job's file.
std::size_t JointBytes(const JobJoint& joint) {
  static const std::size_t empty = JobToText(Job{}).size();
  Job one;
  one.joints.push_back(joint);
  return JobToText(one).size() - empty + 2;  // and the ",\n" between joints
}

class Importer {
 public:
  Importer(const std::string& path, const CutListOptions& options, std::size_t total)
      : path_(path), options_(options), total_(total) {}

  // Adds the joint, or notes the record as left out with why. False once the
  // job's limits are passed: the import is then refused whole.
  // `choice`: the joint's kind and thickness texts, as the table's optional
  // columns hold them (empty: not given).
  bool Add(std::size_t line, std::string name, std::array<std::string, 4>& texts, std::string note = {},
           std::array<std::string, 3> choice = {}) {
    JobJoint joint;
    joint.note = std::move(note);
    joint.joint = std::move(choice[0]);
    joint.t1 = std::move(choice[1]);
    joint.t2 = std::move(choice[2]);
    // The CSV names every joint's kind, "miter" for one that had none: the
    // mitre is the kind a joint has without the key, and one without
    // thicknesses then keeps the job at version 1.
    if (joint.joint == "miter") joint.joint.clear();
    joint.name =
        name.empty() ? say::Fill(VANTREL_TR("CutList", "Line %1"), {std::to_string(line)}) : std::move(name);
    joint.A = std::move(texts[0]);
    joint.b = std::move(texts[1]);
    joint.a1 = std::move(texts[2]);
    joint.a2 = std::move(texts[3]);
    for (const std::string_view text :
         {std::string_view(joint.name), std::string_view(joint.A), std::string_view(joint.b),
          std::string_view(joint.a1), std::string_view(joint.a2), std::string_view(joint.joint),
          std::string_view(joint.t1), std::string_view(joint.t2)}) {
      if (!jobtext::ValidUtf8(text)) return Skip(line, VANTREL_TR("CutList", "It is not UTF-8 text."));
    }
    // The rules of a job file: what would not save is not added.
    if (std::string problem = JointProblem(joint); !problem.empty()) return Skip(line, Capitalized(problem));
    // A person's number that the window's language reads two ways.
    if (options_.reading.thousands) {
      const auto all = joint.Texts();
      for (std::size_t i = 0; i < kInputCount; ++i) {
        FieldReading reading = ReadField(kInputFields[i], all[i], options_.reading);
        if (!reading.ambiguous && !reading.read && TakesSlope(kInputFields[i]) &&
            ReadSlope(all[i]).form != SlopeForm::None && AmbiguousNumber(all[i], options_.reading))
          reading.ambiguous = true;
        if (reading.ambiguous) return Skip(line, AmbiguousMessage(kInputFields[i], all[i], options_.reading));
      }
    }
    if (options_.jobJoints + result_.joints.size() >= kMaxJobJoints) {
      tooMany_ = true;
      return false;
    }
    addedBytes_ += JointBytes(joint);
    static const std::size_t emptyJob = JobToText(Job{}).size();
    if (std::max(options_.jobFileBytes, emptyJob) + addedBytes_ > kMaxJobFileBytes) {
      tooLarge_ = true;
      return false;
    }
    result_.joints.push_back(std::move(joint));
    return true;
  }

  bool Skip(std::size_t line, std::string why) {
    if (result_.skipped.size() < kListedSkipped) result_.skipped.push_back(line);
    ++result_.skippedCount;
    // Only the reasons shown are kept: a hostile file may leave out millions.
    if (reasons_.size() < kShownReasons)
      reasons_.push_back(say::Fill(VANTREL_TR("CutList", "line %1: %2"), {std::to_string(line), why}));
    return true;
  }

  // Reports how far the import has come, now and then; false when it is to stop.
  bool Going(std::size_t done) {
    if (cancelled_) return false;
    if (!options_.progress || (done - reported_ < kReportEvery && done != total_)) return true;
    reported_ = done;
    cancelled_ = !options_.progress(done, total_);
    return !cancelled_;
  }

  // Starts from a fresh result, so joints read so far are dropped and `ok` stays false.
  CutListImport Refuse(const std::string& why) {
    CutListImport refused;
    refused.message = RefusalMessage(path_, why);
    return refused;
  }

  CutListImport Done() {
    if (cancelled_) {
      CutListImport cancelled;
      cancelled.cancelled = true;
      return cancelled;
    }
    if (tooMany_) {
      if (options_.jobJoints == 0)
        return Refuse(say::Fill(VANTREL_TR("CutList", "it holds more than %1 joints."),
                                {jobtext::WithThousands(kMaxJobJoints)}));
      return Refuse(
          say::Fill(VANTREL_TR("CutList", "the job would have more than %1 joints (it has %2)."),
                    {jobtext::WithThousands(kMaxJobJoints), jobtext::WithThousands(options_.jobJoints)}));
    }
    if (tooLarge_)
      return Refuse(say::Fill(VANTREL_TR("CutList", "the job's file would be larger than %1 bytes."),
                              {jobtext::WithThousands(kMaxJobFileBytes)}));
    if (options_.progress && reported_ != total_ && !Going(total_)) return Done();
    // Nothing to add: the job stays as it is (not ok), the lines are named.
    result_.ok = !result_.joints.empty();
    if (result_.skipped.empty()) {
      if (!result_.ok) return Refuse(VANTREL_TR("CutList", "it holds no joints."));
      return std::move(result_);
    }
    const std::size_t n = result_.skippedCount;
    std::string& m = result_.message;
    m = say::Fill(
        n == 1 ? VANTREL_TR("CutList", "Line %1 of \"%2\" could not be read; its joint was not added:")
               : VANTREL_TR("CutList", "Lines %1 of \"%2\" could not be read; their joints were not added:"),
        {LineList(result_.skipped, n), path_});
    for (const std::string& reason : reasons_) m += "\n" + reason;
    if (n > kShownReasons)
      m += "\n" + say::Fill(VANTREL_TR("CutList", "(and %1 more)"), {std::to_string(n - kShownReasons)});
    return std::move(result_);
  }

 private:
  static constexpr std::size_t kShownReasons = 20;
  static constexpr std::size_t kReportEvery = 256 * 1024;
  std::string path_;
  const CutListOptions& options_;
  std::size_t total_;
  CutListImport result_;
  std::vector<std::string> reasons_;
  std::size_t addedBytes_ = 0, reported_ = 0;
  bool tooMany_ = false, tooLarge_ = false, cancelled_ = false;
};

}  // namespace

char CutListSeparatorFor(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Only the last part of the path counts: `lists.tsv/cuts` has no extension and gives a comma,
  // `cuts.TSV` gives TAB.
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return ',';
  std::string extension(name.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == "tsv" ? '\t' : ',';
}

void AppendCutListHeader(std::string& out, char separator, bool cuts) {
  AppendCell(out, kColumnNames[0], separator);
  auto head = [&](std::span<const FigureRow> rows) {
    for (const FigureRow& row : rows) {
      out += separator;
      AppendCell(out, row.name, separator);
    }
  };
  head(FiguresIn(FigureGroup::Input));
  if (cuts) head(FiguresIn(FigureGroup::JointInput));
  head(FiguresIn(FigureGroup::Result));
  if (cuts) {
    head(FiguresIn(FigureGroup::Cut));
    head(FiguresIn(FigureGroup::Rip));
    head(FiguresIn(FigureGroup::Mark));
  } else {
    head(FiguresIn(FigureGroup::Saw));
  }
  out += separator;
  AppendCell(out, kNoteColumn, separator);
  out += kCutListLineEnd;
}

namespace {

// The figures after the texts: the results, then the saw settings or the cuts.
std::vector<std::size_t> FigurePlaces(bool cuts) {
  std::vector<std::size_t> places;
  const auto take = [&](FigureGroup group) {
    for (std::size_t i = FirstOf(group); i < FirstOf(group) + CountOf(group); ++i) places.push_back(i);
  };
  if (cuts) take(FigureGroup::JointInput);
  take(FigureGroup::Result);
  if (cuts) {
    take(FigureGroup::Cut);
    take(FigureGroup::Rip);
    take(FigureGroup::Mark);
  } else {
    take(FigureGroup::Saw);
  }
  return places;
}

}  // namespace

bool AppendCutListRow(std::string& out, const JobJoint& joint, LengthFormat lengths, char separator,
                      bool cuts) {
  static const std::vector<std::size_t> kPlaces[2] = {FigurePlaces(false), FigurePlaces(true)};
  const std::size_t first = FirstOf(FigureGroup::Result);
  const JointRow row =
      JointRowOf(joint, lengths, SlopeFormat::Degrees, nullptr, cuts ? RowFigures::Cuts : RowFigures::Saw);
  AppendTextCell(out, joint.name, separator);
  for (std::size_t i = 0; i < kInputCount; ++i) {
    out += separator;
    AppendTextCell(out, row.cells[i], separator);
  }
  for (const std::size_t i : kPlaces[cuts ? 1 : 0]) {
    out += separator;
    if (kFigureTable[i].group == FigureGroup::JointInput)
      AppendTextCell(out, row.cells[i], separator);
    else if (row.computed)
      AppendCell(out, row.cells[i], separator);
    else if (i == first)  // a refused joint's message stands in its first result's cell
      AppendTextCell(out, row.message, separator);
  }
  out += separator;
  AppendTextCell(out, joint.note, separator);
  out += kCutListLineEnd;
  return row.computed;
}

std::string CutListTable(const Job& job, char separator, bool cuts, bool* allComputed) {
  std::string out;
  AppendCutListHeader(out, separator, cuts);
  bool all = true;
  for (const JobJoint& joint : job.joints)
    if (!AppendCutListRow(out, joint, job.lengths, separator, cuts)) all = false;
  if (allComputed) *allComputed = all;
  return out;
}

CutListImport ImportCutListText(std::string_view bytes, const std::string& path,
                                const CutListOptions& options) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  Importer importer(path, options, bytes.size());
  LineCursor cursor(bytes);
  Line first;
  bool any = false;
  while ((any = cursor.Next(first)) && Blank(first.text)) {
    if (!importer.Going(cursor.Offset())) return importer.Done();
  }
  if (!any) return importer.Refuse(VANTREL_TR("CutList", "it holds no joints."));

  // A table when its first line names a known column.
  const char separator = first.text.find('\t') != std::string_view::npos ? '\t' : ',';
  std::array<std::optional<std::size_t>, kColumnNames.size()> columns;
  std::optional<std::size_t> noteColumn;
  std::array<std::optional<std::size_t>, kChoiceColumns.size()> choiceColumns;
  bool table = false;
  {
    std::size_t i = 0, line = first.number;
    std::string cell;
    RecordInfo info;
    NextRecord(first.text, i, line, separator, cell, info, [&](std::size_t index, std::string_view text) {
      const std::string_view trimmed = TrimBlanks(text);
      if (trimmed == kNoteColumn && !noteColumn) noteColumn = index;
      for (std::size_t c = 0; c < kChoiceColumns.size(); ++c)
        if (trimmed == kChoiceColumns[c] && !choiceColumns[c]) choiceColumns[c] = index;
      for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
        if (trimmed != kColumnNames[c]) continue;
        table = true;
        if (!columns[c]) columns[c] = index;
      }
    });
  }

  std::array<std::string, 4> texts;
  if (!table) {
    Line line = first;
    do {
      if (!importer.Going(line.offset)) return importer.Done();
      if (Blank(line.text)) continue;
      const std::size_t count = SplitBatchLine(line.text, texts);
      if (count != kInputCount) {
        importer.Skip(line.number, FourTextsMessage(count));
        continue;
      }
      if (!importer.Add(line.number, {}, texts)) break;
    } while (cursor.Next(line));
    return importer.Done();
  }

  for (std::size_t c = 1; c < kColumnNames.size(); ++c) {
    if (!columns[c])
      return importer.Refuse(say::Fill(
          VANTREL_TR("CutList", "the header on line %1 names no column \"%2\" (it needs A, b, a1 and a2)."),
          {std::to_string(first.number), kColumnNames[c]}));
  }
  std::size_t needed = 0;
  for (const auto& column : columns)
    if (column) needed = std::max(needed, *column + 1);
  std::size_t i = first.offset, line = first.number;
  std::string cell, name, note;
  std::array<std::string, kChoiceColumns.size()> choice;
  RecordInfo info;
  bool header = true;
  std::array<std::string*, kColumnNames.size()> kept = {&name, &texts[0], &texts[1], &texts[2], &texts[3]};
  const auto keep = [&](std::size_t index, std::string_view text) {
    if (header) return;
    for (std::size_t c = 0; c < kColumnNames.size(); ++c)
      if (columns[c] == index) kept[c]->assign(c == 0 ? TrimBlanks(text) : text);
    if (noteColumn == index) note.assign(text);
    for (std::size_t c = 0; c < kChoiceColumns.size(); ++c)
      if (choiceColumns[c] == index) choice[c].assign(c == 0 ? TrimBlanks(text) : text);
  };
  for (;;) {
    if (!importer.Going(i)) return importer.Done();
    name.clear();
    note.clear();
    for (std::string& text : choice) text.clear();
    if (!NextRecord(bytes, i, line, separator, cell, info, keep)) break;
    if (header) {
      header = false;
      continue;
    }
    if (info.unclosed) {
      importer.Skip(info.line,
                    VANTREL_TR("CutList", "A quoted cell is not closed before the end of the file."));
      continue;
    }
    if (info.blank) continue;
    if (info.cells < needed) {
      importer.Skip(info.line,
                    say::Fill(VANTREL_TR("CutList", "It holds %1 cells; the header's columns need %2."),
                              {std::to_string(info.cells), std::to_string(needed)}));
      continue;
    }
    for (std::string& text : texts) text = UnguardedCell(std::move(text));
    for (std::string& text : choice) text = UnguardedCell(std::move(text));
    if (!importer.Add(info.line, UnguardedCell(std::move(name)), texts, UnguardedCell(std::move(note)),
                      std::move(choice)))
      break;
  }
  return importer.Done();
}

CutListImport ImportCutListFile(const std::string& path, const CutListOptions& options) {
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
  return ImportCutListText(bytes, path, options);
}
