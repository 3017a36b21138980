/*
 * Shows a job file in the window, whether it comes from this start or from a later one. With a job
 * list present the list opens the file; otherwise the first joint's texts go into the main
 * window's fields. A path handed over by another start is queued on the event loop, and the
 * sending side reports failure through StartExitCode.
 */
#include "ui/JobOpening.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include "VantrelIdentity.h"
#include "guard/FileHandOver.h"
#include "guard/UKtvWinAppInstallMutex.h"
#include "guard/UtvSysDeclars.h"
#include "job/JobFile.h"
#include "platform/qt/Application.h"
#include "ui/JobList.h"
#include "ui/VantrelMain.h"

namespace {

void TraceJobShown(const QString& path) {
  if (!std::getenv("VANTREL_TEST_TRACE") || !VantrelCalc) return;
  QString line = QStringLiteral("vantrel: job shown: ") + path;
  for (const QString& text : VantrelCalc->FieldTexts()) line += QLatin1Char('\t') + text;
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
  std::fflush(stderr);
}

}  // namespace

void OpenJobFile(const QString& absolutePath) {
  if (!VantrelCalc) return;
  if (JobList* list = TakeJobList(VantrelCalc)) {
    // The list's road, which Recent jobs and a dropped file take as well.
    if (!list->OpenJobFromOutside(absolutePath)) return;
  } else {
    const JobReadResult read = ReadJobFile(QFile::encodeName(absolutePath).toStdString());
    if (!read.ok) {
      ShowWarning(QString::fromStdString(read.message));
      return;
    }
    // The job's first joint goes into the fields, as typed, and is recalculated.
    if (!read.job.joints.empty()) {
      // A job without joints leaves the fields as they were, yet still counts as shown and is
      // traced.
      const auto texts = read.job.joints.front().Texts();
      Application->Handle([&] { VantrelCalc->ShowTexts(texts); });
    }
  }
  TraceJobShown(absolutePath);
}

void QueueJobOpening(const QString& absolutePath) {
  // The lambda holds its own copy of the path, because the caller's string may be gone when the
  // loop runs it.
  QTimer::singleShot(0, qApp, [absolutePath] { OpenJobFile(absolutePath); });
}

std::int64_t TakeJobHandedOver(std::uint64_t length, std::string_view path) {
  return vantrel::guard::TakeHandedFile(length, path, [](const std::string& checked) {
    // False tells the guard the job was not taken; true means only that it is queued, not that it
    // could be read.
    if (!Application || Application->Terminated()) return false;
    QueueJobOpening(QFile::decodeName(QByteArray::fromStdString(checked)));
    return true;
  });
}

void HandJobToRunningCopy(const QString& absolutePath) {
  using namespace vantrel::guard;
  const std::string path = QFile::encodeName(absolutePath).toStdString();
  // The path is checked before it is handed over, so a bad file is reported with its own reason.
  if (const std::string problem = HandedFileProblem(path); !problem.empty()) {
    std::fprintf(stderr, "vantrel: cannot open job \"%s\": %s\n", path.c_str(), problem.c_str());
    StartExitCode = 1;
  } else if (HandFileToRunningCopy(kApplicationIdentifier, path) != HandOverResult::Taken) {
    std::fprintf(stderr, "vantrel: the running copy did not take the job \"%s\"\n", path.c_str());
    StartExitCode = 1;
  }
}
