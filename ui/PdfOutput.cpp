/*
 * Paints a PDF into memory or, through QSaveFile, into a temporary file, and passes the result on
 * only after `paint` has succeeded. Standard output cannot be taken back, so its bytes wait in the
 * buffer until then.
 */
#include "ui/PdfOutput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

#include "VantrelIdentity.h"

namespace {

bool WriteToStandardOutput(const QByteArray& bytes) {
  // A write may take only part: of 10000 bytes, 4096 taken leaves 5904 to send from offset 4096.
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n =
        ::write(STDOUT_FILENO, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A non-blocking output that is full is waited for without a timeout, not retried in a busy
      // loop.
      pollfd p{STDOUT_FILENO, POLLOUT, 0};
      ::poll(&p, 1, -1);
      continue;
    }
    // Zero counts as failure too, since `done` would never advance.
    if (n <= 0) {
      std::fprintf(stderr, "vantrel: cannot write the PDF: %s\n",
                   n < 0 ? std::strerror(errno) : "nothing written");
      return false;
    }
    done += n;
  }
  return true;
}

}  // namespace

int WritePdfDocument(const char* pdfPath, const QString& title, const char* what,
                     const std::function<bool(QPdfWriter& writer, QString& error)>& paint) {
  const bool toStdout = std::string_view(pdfPath) == "-";
  const QString out = QString::fromLocal8Bit(pdfPath);
  QSaveFile saved(out);
  QBuffer buffer;
  QIODevice& file = toStdout ? static_cast<QIODevice&>(buffer) : saved;
  if (!file.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "vantrel: cannot write \"%s\": %s\n", pdfPath,
                 QFileInfo(out).isDir() ? "it is a folder" : qPrintable(file.errorString()));
    return 1;
  }
  {
    // The block ends the writer's life before the buffer is read or the file committed.
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QString::fromLatin1(vantrel::ApplicationTitle));
    QString error;
    if (!paint(writer, error)) {
      if (!toStdout) saved.cancelWriting();
      std::fprintf(stderr, "vantrel: cannot print \"%s\": %s\n", what, qPrintable(error));
      return 1;
    }
  }
  if (toStdout) return WriteToStandardOutput(buffer.data()) ? 0 : 1;
  // Write errors met while painting also surface here, before the target is replaced.
  if (!saved.commit()) {
    std::fprintf(stderr, "vantrel: cannot write \"%s\": %s\n", pdfPath, qPrintable(saved.errorString()));
    return 1;
  }
  return 0;
}
