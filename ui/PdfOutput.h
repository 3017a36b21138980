// A PDF made with no display, for --print-job, --print-template and
// --print-calibration: written whole or not at all, or to standard output
// for "-".
#pragma once

#include <functional>

#include <QPdfWriter>
#include <QString>

// Opens `pdfPath` ("-": standard output, the whole PDF once it is made), lets
// `paint` draw on the writer, then commits. A message on standard error and 1
// when anything fails (`what` names what was printed); an existing file is
// then left as it was. 0 when written.
int WritePdfDocument(const char* pdfPath, const QString& title, const char* what,
                     const std::function<bool(QPdfWriter& writer, QString& error)>& paint);
