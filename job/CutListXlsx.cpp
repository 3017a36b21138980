#include "job/CutListXlsx.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "calc/Figures.h"
#include "calc/JointSheet.h"
#include "calc/Say.h"
#include "job/JobText.h"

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
  return {};
}

// The number a decimal figure text stands for ("11.31", " 1.4E+0037"), read
// the same in every locale; none for any other text.
std::optional<double> FigureNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A private folder for the library's file (it writes only to a named file);
// removed with what is in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vantrel-xlsx-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    if (path_.empty()) return;
    ::unlink(File().c_str());
    ::rmdir(path_.c_str());
  }
  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  std::string File() const { return path_ + "/cutlist.xlsx"; }

 private:
  std::string path_;
};

// The library's first failure, kept while the rest is written.
struct Writer {
  lxw_worksheet* sheet;
  lxw_error error = LXW_NO_ERROR;
  void Note(lxw_error e) {
    if (error == LXW_NO_ERROR) error = e;
  }
  void Text(lxw_row_t row, lxw_col_t col, std::string_view text, lxw_format* format = nullptr) {
    if (text.empty()) return;
    Note(worksheet_write_string(sheet, row, col, std::string(text).c_str(), format));
  }
};

}  // namespace

FileWriteResult WriteCutListXlsx(const Job& job, const std::string& path) {
  FileWriteResult result;
  ScratchFolder scratch;
  if (!scratch.ok()) {
    result.error = std::strerror(errno);
    return result;
  }
  lxw_workbook_options options{};
  options.tmpdir = const_cast<char*>(scratch.path().c_str());
  lxw_workbook* book = workbook_new_opt(scratch.File().c_str(), &options);
  if (!book) {
    result.error = "the spreadsheet library could not start";
    return result;
  }
  lxw_worksheet* sheet = workbook_add_worksheet(book, VANTREL_TR("CutListXlsx", "Cut list").c_str());
  if (!sheet) sheet = workbook_add_worksheet(book, nullptr);  // a translation no sheet name may be
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  lxw_format* twoDecimals = workbook_add_format(book);
  format_set_num_format(twoDecimals, "0.00");
  lxw_doc_properties properties{};
  std::string title = job.title;
  properties.title = const_cast<char*>(title.c_str());
  workbook_set_properties(book, &properties);

  Writer w{sheet};
  w.Text(0, 0, VANTREL_TR("CutListXlsx", "Title"), bold);
  w.Text(0, 1, job.title);
  w.Text(1, 0, VANTREL_TR("CutListXlsx", "Lengths"), bold);
  w.Text(1, 1, LengthsWords(job.lengths));
  constexpr lxw_row_t kHeadRow = 3;
  const lxw_col_t noteColumn = static_cast<lxw_col_t>(kFigureCount + 1);
  w.Text(kHeadRow, 0, VANTREL_TR("CutListXlsx", "Name"), bold);
  for (std::size_t i = 0; i < kFigureCount; ++i)
    w.Text(kHeadRow, static_cast<lxw_col_t>(i + 1), kFigures[i].name, bold);
  w.Text(kHeadRow, noteColumn, VANTREL_TR("CutListXlsx", "Note"), bold);

  JointSheet figures;
  lxw_row_t row = kHeadRow + 1;
  for (const JobJoint& joint : job.joints) {
    w.Text(row, 0, joint.name);
    const auto texts = joint.Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) w.Text(row, static_cast<lxw_col_t>(i + 1), texts[i]);
    FillSheet(figures, texts);
    const std::size_t first = FirstOf(FigureGroup::Result);
    if (figures.computed) {
      for (std::size_t i = first; i < kFigureCount; ++i) {
        const std::string text = FigureText(figures, kFigures[i].figure, job.lengths);
        const bool inches = kFigures[i].kind == FigureKind::Length && job.lengths != LengthFormat::Decimal;
        const std::optional<double> number = inches ? std::nullopt : FigureNumber(text);
        if (number)
          w.Note(worksheet_write_number(sheet, row, static_cast<lxw_col_t>(i + 1), *number, twoDecimals));
        else
          w.Text(row, static_cast<lxw_col_t>(i + 1), text);
      }
    } else {
      w.Text(row, static_cast<lxw_col_t>(first + 1), figures.message);
    }
    w.Text(row, noteColumn, joint.note);
    ++row;
  }
  worksheet_set_column(sheet, 0, 0, 24, nullptr);
  worksheet_set_column(sheet, 1, static_cast<lxw_col_t>(kFigureCount), 11, nullptr);
  worksheet_set_column(sheet, noteColumn, noteColumn, 40, nullptr);

  const lxw_error closed = workbook_close(book);
  if (w.error != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
    result.error = lxw_strerror(w.error != LXW_NO_ERROR ? w.error : closed);
    return result;
  }
  std::string bytes, why;
  const int fd = ::open(scratch.File().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = std::strerror(errno);
    return result;
  }
  const bool read = jobtext::ReadToEnd(fd, 0, kMaxXlsxBytes, bytes, why);
  ::close(fd);
  if (!read) {
    result.error = why == jobtext::kTooLarge ? "the spreadsheet is too large" : why;
    if (!result.error.empty() && result.error.back() == '.') result.error.pop_back();
    return result;
  }
  return WriteFileAtomically(path, bytes);
}
