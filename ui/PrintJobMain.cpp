// `vantrel --print-job FILE --pdf OUT.pdf [--sheets]`: the printed job as a
// PDF file (on standard output for `--pdf -`), made with no display at all.
// The front reads the arguments and calls in here; no window is made and the
// one-copy guard is never asked.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include "platform/qt/Language.h"
#include "VantrelIdentity.h"
#include "job/JobFile.h"
#include "platform/qt/LocalePaper.h"
#include "platform/qt/QtRuntimeDir.h"
#include "ui/JobPrint.h"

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

  // "-": standard output, the whole PDF once it is made.
  const bool toStdout = std::string_view(pdfPath) == "-";
  const QString out = QString::fromLocal8Bit(pdfPath);
  // Written whole or not at all: a failed print leaves an old file as it was.
  QSaveFile saved(out);
  QBuffer buffer;
  QIODevice& file = toStdout ? static_cast<QIODevice&>(buffer) : saved;
  if (!file.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "vantrel: cannot write \"%s\": %s\n", pdfPath, QFileInfo(out).isDir() ? "it is a folder" : qPrintable(file.errorString()));
    return 1;
  }
  {
    QPdfWriter writer(&file);
    writer.setPageSize(vantrel::LocalePageSize());
    writer.setTitle(read.job.title.empty() ? QCoreApplication::translate("JobPrint", "Cut list")
                                           : QString::fromStdString(read.job.title));
    writer.setCreator(QString::fromLatin1(vantrel::ApplicationTitle));
    QString error;
    if (!PrintJob(read.job, writer, withSheets, &error)) {
      if (!toStdout) saved.cancelWriting();
      std::fprintf(stderr, "vantrel: cannot print \"%s\": %s\n", jobPath, qPrintable(error));
      return 1;
    }
  }
  if (toStdout) {
    const QByteArray& bytes = buffer.data();
    for (qsizetype done = 0; done < bytes.size();) {
      const ssize_t n =
          ::write(STDOUT_FILENO, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        pollfd p{STDOUT_FILENO, POLLOUT, 0};
        ::poll(&p, 1, -1);
        continue;
      }
      if (n <= 0) {
        std::fprintf(stderr, "vantrel: cannot write the PDF: %s\n",
                     n < 0 ? std::strerror(errno) : "nothing written");
        return 1;
      }
      done += n;
    }
    return 0;
  }
  if (!saved.commit()) {
    std::fprintf(stderr, "vantrel: cannot write \"%s\": %s\n", pdfPath, qPrintable(saved.errorString()));
    return 1;
  }
  return 0;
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
