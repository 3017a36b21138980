// The spreadsheet module (vantrel-xlsx.so): the one part that links
// libxlsxwriter, loaded from beside the program only when a sheet is written,
// so that no other start pays for the library and what it brings.
#pragma once

#include <cstddef>

extern "C" {

// One cell of the sheet, row by row.
struct VantrelXlsxCell {
  enum Kind : int { kEmpty = 0, kText = 1, kNumber = 2 } kind;
  const char* text;  // kText: UTF-8, never taken as a formula
  double number;     // kNumber: shown with two decimals
  int bold;          // a label or a column head
};

// Writes a workbook of one sheet named `sheetName` (the library's default
// name when the library refuses it) to the new file `path`, the document
// title `title`; `columnWidths` holds `columns` widths in characters. 0 when
// written, else -1 with why in `error` (at most `errorSize` bytes with its
// terminating zero).
using VantrelWriteXlsxFunction = int (*)(const char* path, const char* sheetName, const char* title,
                                         const VantrelXlsxCell* cells, std::size_t rows, std::size_t columns,
                                         const double* columnWidths, char* error, std::size_t errorSize);
inline constexpr const char* kVantrelWriteXlsxName = "VantrelWriteXlsx";
inline constexpr const char* kVantrelXlsxModuleFile = "vantrel-xlsx.so";
}
