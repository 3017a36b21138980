#include "ui/JobOpening.h"

#include <cstdio>
#include <cstdlib>

#include <QFile>

#include "job/JobFile.h"
#include "platform/qt/Application.h"
#include "ui/JobList.h"
#include "ui/VantrelMain.h"

namespace {

void TraceJobShown(const QString& path) {
  if (!std::getenv("VANTREL_TEST_TRACE") || !VantrelCalc) return;
  QString line = QStringLiteral("vantrel: job shown: ") + path;
  for (const TEdit* field : VantrelCalc->Fields()) line += QLatin1Char('\t') + field->text();
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
  std::fflush(stderr);
}

}  // namespace

void OpenJobFile(const QString& absolutePath) {
  if (!VantrelCalc) return;
  // The job list asks about its own unsaved changes first, then reads the
  // file and says why when it cannot; nothing changes then.
  JobList* list = JobListOf(VantrelCalc);
  if (list) {
    if (!list->OpenJob(absolutePath)) return;
  } else {
    const JobReadResult read = ReadJobFile(QFile::encodeName(absolutePath).toStdString());
    if (!read.ok) {
      ShowWarning(QString::fromStdString(read.message));
      return;
    }
  }
  // The job's first joint goes into the fields, as typed, and is recalculated.
  const JobReadResult read = ReadJobFile(QFile::encodeName(absolutePath).toStdString());
  if (read.ok && !read.job.joints.empty()) {
    const auto texts = read.job.joints.front().Texts();
    const auto fields = VantrelCalc->Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
      fields[i]->setText(QString::fromUtf8(texts[i].data(), static_cast<qsizetype>(texts[i].size())));
    Application->Handle([] { VantrelCalc->Recalculate(); });
  }
  TraceJobShown(absolutePath);
}
