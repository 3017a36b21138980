/*
 * Writes a flat array of cells, row after row, as a one-sheet workbook through libxlsxwriter.
 * Formats and title come first, then cells and column widths; closing the workbook writes the file
 * and frees the book, so it happens even after a cell has failed.
 */
#include "job/XlsxModule.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <cstring>
#include <string>

extern "C" __attribute__((visibility("default"))) int VantrelWriteXlsx(
    const char* path, const char* sheetName, const char* title, const VantrelXlsxCell* cells,
    std::size_t rows, std::size_t columns, const double* columnWidths, char* error, std::size_t errorSize) {
  auto fail = [&](const char* why) {
    // A message too long for the buffer is cut and still ends in a zero; with size 0 `error` is
    // not touched.
    if (errorSize > 0) std::snprintf(error, errorSize, "%s", why);
    return -1;
  };
  // The library's own scratch files go beside the file, in the caller's folder.
  std::string folder(path);
  // "/tmp/a.xlsx" leaves "/tmp". A path without a slash leaves nothing, and the library then
  // chooses its own scratch folder.
  folder.erase(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/'));
  lxw_workbook_options options{};
  options.tmpdir = folder.empty() ? nullptr : folder.data();
  lxw_workbook* book = workbook_new_opt(path, &options);
  if (!book) return fail("the spreadsheet library could not start");
  lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName);
  if (!sheet) sheet = workbook_add_worksheet(book, nullptr);
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  lxw_format* twoDecimals = workbook_add_format(book);
  format_set_num_format(twoDecimals, "0.00");
  lxw_doc_properties properties{};
  properties.title = const_cast<char*>(title);
  workbook_set_properties(book, &properties);

  lxw_error first = LXW_NO_ERROR;
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < columns; ++c) {
      const VantrelXlsxCell& cell = cells[r * columns + c];
      lxw_error e = LXW_NO_ERROR;
      const auto row = static_cast<lxw_row_t>(r);
      const auto col = static_cast<lxw_col_t>(c);
      // Null and empty texts write no cell at all.
      if (cell.kind == VantrelXlsxCell::kText && cell.text && *cell.text)
        e = worksheet_write_string(sheet, row, col, cell.text, cell.bold ? bold : nullptr);
      else if (cell.kind == VantrelXlsxCell::kNumber)
        e = worksheet_write_number(sheet, row, col, cell.number, twoDecimals);
      // Later cells are still written, but the first error is the one reported, ahead of any from
      // closing.
      if (first == LXW_NO_ERROR) first = e;
    }
  }
  for (std::size_t c = 0; c < columns; ++c)
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), columnWidths[c],
                         nullptr);
  const lxw_error closed = workbook_close(book);
  if (first != LXW_NO_ERROR) return fail(lxw_strerror(first));
  if (closed != LXW_NO_ERROR) return fail(lxw_strerror(closed));
  return 0;
}
