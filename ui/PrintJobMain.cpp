// `vantrel --print-job FILE --pdf OUT.pdf [--sheets]`: the printed job as a
// PDF file (on standard output for `--pdf -`), made with no display at all.
// The front reads the arguments and calls in here; no window is made and the
// one-copy guard is never asked.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include <QApplication>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/qt/Language.h"
#include "VantrelIdentity.h"
#include "job/JobFile.h"
#include "platform/qt/LocalePaper.h"
#include "platform/qt/QtRuntimeDir.h"
#include "ui/JobPrint.h"
#include "ui/PdfOutput.h"

namespace {

int PrintJobToPdf(const char* jobPath, const char* pdfPath, bool withSheets) {
  const JobReadResult read = ReadJobFile(jobPath);
  if (!read.ok) {
    std::fprintf(stderr, "vantrel: %s\n", read.message.c_str());
    return 1;
  }
  // Drawn offscreen whatever the session has: no display is needed or opened.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ProvideRuntimeDirectory();
  int argc = 1;
  char name[] = "vantrel";
  char* argv[] = {name, nullptr};
  QApplication qt(argc, argv);
  vantrel::InstallLanguage();  // the pages in the user's language

  // Written whole or not at all ("-": standard output): a failed print leaves an old file as it was.
  const QString title = read.job.title.empty() ? QCoreApplication::translate("JobPrint", "Cut list")
                                               : QString::fromStdString(read.job.title);
  return WritePdfDocument(pdfPath, title, jobPath, [&](QPdfWriter& writer, QString& error) {
    writer.setPageSize(vantrel::LocalePageSize());
    return PrintJob(read.job, writer, withSheets, &error);
  });
}

}  // namespace

// The front's way in for --print-job, the arguments already read.
extern "C" __attribute__((visibility("default"))) int VantrelPrintJobMain(const char* jobPath,
                                                                          const char* pdfPath,
                                                                          int withSheets) {
  try {
    return PrintJobToPdf(jobPath, pdfPath, withSheets != 0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel: cannot print \"%s\": %s\n", jobPath, e.what());
    return 1;
  }
}
