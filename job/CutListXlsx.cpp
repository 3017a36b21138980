/*
 * Turns a job into the bytes of an .xlsx file and puts them at a path. The job is first laid out
 * as a grid of text and number cells; a function from a separately loaded module writes that grid
 * to a file in a scratch folder, and the file is read back into memory. Only when the bytes are
 * complete is the target path touched. The cell records handed to the module point into the grid's
 * own strings, so the grid must outlive the call and stay unchanged. The loaded function and the
 * reason for a failed load are kept for the life of the process.
 */
#include "job/CutListXlsx.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/Figures.h"
#include "calc/JointSheet.h"
#include "calc/Say.h"
#include "job/JobText.h"
#include "job/XlsxModule.h"

namespace {

// Far above what a job of kMaxJobFileBytes makes.
constexpr std::size_t kMaxXlsxBytes = std::size_t{1} << 30;

std::string LengthsWords(LengthFormat lengths) {
  switch (lengths) {
    case LengthFormat::Decimal:
      return VANTREL_TR("CutListXlsx", "Decimal");
    case LengthFormat::Inch16:
      return VANTREL_TR("CutListXlsx", "Feet-inches to 1/16");
    case LengthFormat::Inch32:
      return VANTREL_TR("CutListXlsx", "Feet-inches to 1/32");
  }
  // Reached only by a value outside the three formats: the cell then gets an empty text.
  return {};
}

// The number a decimal figure text stands for ("11.31", " 1.4E+0037"), read
// the same in every locale; none for any other text.
std::optional<double> FigureNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // from_chars skips no blanks, hence the loop above. The whole text must be used up: " 1.4E+0037"
  // gives 1.4e37, while "12 3/8" stops after 12 and gives none. A value too large for a double
  // gives none as well.
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The sheet's cells, row by row; the texts they point into live here too.
class Grid {
 public:
  static constexpr std::size_t kColumns = kFigureCount + 2;  // name, figures, note

  void Text(std::size_t row, std::size_t col, std::string text, bool bold = false) {
    Cell& cell = At(row, col);
    cell.kind = VantrelXlsxCell::kText;
    cell.text = std::move(text);
    cell.bold = bold;
  }
  void Number(std::size_t row, std::size_t col, double number) {
    Cell& cell = At(row, col);
    cell.kind = VantrelXlsxCell::kNumber;
    cell.number = number;
  }
  // Exact, since At grows the store by whole rows only.
  std::size_t rows() const { return cells_.size() / kColumns; }
  // The records borrow c_str() of the stored texts: a later Text call, or the end of the Grid,
  // leaves them dangling.
  std::vector<VantrelXlsxCell> Cells() const {
    std::vector<VantrelXlsxCell> out;
    out.reserve(cells_.size());
    for (const Cell& c : cells_) out.push_back({c.kind, c.text.c_str(), c.number, c.bold ? 1 : 0});
    return out;
  }

 private:
  struct Cell {
    VantrelXlsxCell::Kind kind = VantrelXlsxCell::kEmpty;
    std::string text;
    double number = 0;
    bool bold = false;
  };
  // Makes the rows up to `row` when they are not there yet; rows passed over stay kEmpty. The
  // reference holds only until the next At, which may move the cells.
  Cell& At(std::size_t row, std::size_t col) {
    if (cells_.size() < (row + 1) * kColumns) cells_.resize((row + 1) * kColumns);
    return cells_[row * kColumns + col];
  }
  std::vector<Cell> cells_;
};

Grid CutListGrid(const Job& job) {
  Grid grid;
  grid.Text(0, 0, VANTREL_TR("CutListXlsx", "Title"), true);
  grid.Text(0, 1, job.title);
  grid.Text(1, 0, VANTREL_TR("CutListXlsx", "Lengths"), true);
  grid.Text(1, 1, LengthsWords(job.lengths));
  // Rows count from 0, so row 2 is never filled and stands as a blank line between the job's data
  // and the heads.
  constexpr std::size_t kHeadRow = 3;
  constexpr std::size_t kNoteColumn = kFigureCount + 1;
  grid.Text(kHeadRow, 0, VANTREL_TR("CutListXlsx", "Name"), true);
  for (std::size_t i = 0; i < kFigureCount; ++i) grid.Text(kHeadRow, i + 1, kFigures[i].name, true);
  grid.Text(kHeadRow, kNoteColumn, VANTREL_TR("CutListXlsx", "Note"), true);

  JointSheet figures;
  std::size_t row = kHeadRow + 1;
  for (const JobJoint& joint : job.joints) {
    grid.Text(row, 0, joint.name);
    const auto texts = joint.Texts();
    // Figure i stands in column i + 1, after the name; the four texts take columns 1 to 4.
    for (std::size_t i = 0; i < texts.size(); ++i) grid.Text(row, i + 1, std::string(texts[i]));
    FillSheet(figures, texts);
    const std::size_t first = FirstOf(FigureGroup::Result);
    if (figures.computed) {
      for (std::size_t i = first; i < kFigureCount; ++i) {
        std::string text = FigureText(figures, kFigures[i].figure, job.lengths);
        // Feet-inch lengths skip the number test, so one that happens to read as a plain number
        // still stays text.
        const bool inches = kFigures[i].kind == FigureKind::Length && job.lengths != LengthFormat::Decimal;
        // The number is read back from the figure's text, not taken from the unrounded result:
        // "11.31" becomes 11.31.
        const std::optional<double> number = inches ? std::nullopt : FigureNumber(text);
        if (number)
          grid.Number(row, i + 1, *number);
        else
          grid.Text(row, i + 1, std::move(text));
      }
    } else {
      // The message takes the first result's column; the rest of the results stay kEmpty.
      grid.Text(row, first + 1, figures.message);
    }
    grid.Text(row, kNoteColumn, joint.note);
    ++row;
  }
  return grid;
}

// The folder of the running program, where the module stands.
std::string ProgramFolder() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  // readlink adds no terminator and cuts a long path silently, so a full buffer counts as failure.
  if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(n));
  // Keeps the final slash, so a file name can be appended directly.
  return path.substr(0, path.rfind('/') + 1);
}

// Loaded once, from beside the program only (never through the library path).
VantrelWriteXlsxFunction Module(std::string& why) {
  static std::string failure;
  // Runs on the first call only; a failed load is not tried again. The handle is never closed, as
  // `entry` points into the module.
  static const VantrelWriteXlsxFunction entry = [] {
    const std::string folder = ProgramFolder();
    // Without this check dlopen would get a bare file name, which it looks up along the library
    // path; a name with a slash is opened as it stands.
    if (folder.empty()) {
      failure = "the program's folder is unknown";
      return VantrelWriteXlsxFunction{};
    }
    void* handle = ::dlopen((folder + kVantrelXlsxModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL);
    auto found =
        handle ? reinterpret_cast<VantrelWriteXlsxFunction>(::dlsym(handle, kVantrelWriteXlsxName)) : nullptr;
    if (!found) failure = std::string("cannot load ") + kVantrelXlsxModuleFile + " (" + ::dlerror() + ")";
    return found;
  }();
  why = failure;
  return entry;
}

// A private folder for the module's file (the library writes only to a named
// file); removed with what is in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vantrel-xlsx-XXXXXX";
    // mkdtemp replaces the X's in place and makes the folder with access for its owner only. On
    // failure path_ stays empty, which is what ok() tests.
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  // The file goes first because rmdir removes only an empty folder.
  ~ScratchFolder() {
    if (path_.empty()) return;
    ::unlink(File().c_str());
    ::rmdir(path_.c_str());
  }
  bool ok() const { return !path_.empty(); }
  std::string File() const { return path_ + "/cutlist.xlsx"; }

 private:
  std::string path_;
};

}  // namespace

bool CutListXlsxBytes(const Job& job, std::string& bytes, std::string& error) {
  const VantrelWriteXlsxFunction write = Module(error);
  if (!write) return false;
  const Grid grid = CutListGrid(job);
  const std::vector<VantrelXlsxCell> cells = grid.Cells();
  std::array<double, Grid::kColumns> widths;
  widths.fill(11);
  widths.front() = 24;
  widths.back() = 40;
  // Declared before the early returns below, so the folder is removed on each way out, after the
  // bytes are read.
  ScratchFolder scratch;
  if (!scratch.ok()) {
    error = std::strerror(errno);
    return false;
  }
  const std::string sheetName = VANTREL_TR("CutListXlsx", "Cut list");
  std::array<char, 256> why{};
  if (write(scratch.File().c_str(), sheetName.c_str(), job.title.c_str(), cells.data(), grid.rows(),
            Grid::kColumns, widths.data(), why.data(), why.size()) != 0) {
    error = why.data();
    return false;
  }
  const int fd = ::open(scratch.File().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::string reason;
  const bool read = jobtext::ReadToEnd(fd, 0, kMaxXlsxBytes, bytes, reason);
  ::close(fd);
  if (!read) {
    error = reason == jobtext::kTooLarge ? "the spreadsheet is too large" : reason;
    // Drops a closing full stop, in line with the other errors here, so a caller can end the
    // sentence itself.
    if (!error.empty() && error.back() == '.') error.pop_back();
    return false;
  }
  return true;
}

FileWriteResult WriteCutListXlsx(const Job& job, const std::string& path) {
  FileWriteResult result;
  std::string bytes;
  // On failure `path` has not been touched, and the result carries the reason.
  if (!CutListXlsxBytes(job, bytes, result.error)) return result;
  return WriteFileAtomically(path, bytes);
}
