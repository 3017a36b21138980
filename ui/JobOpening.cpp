#include "ui/JobOpening.h"

#include <cstdio>
#include <cstdlib>

#include <QFile>

#include "job/JobFile.h"
#include "platform/qt/Application.h"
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
  // The file's name as the system spells it; the message in the user's text.
  const JobReadResult read = ReadJobFile(QFile::encodeName(absolutePath).toStdString());
  if (!read.ok) {
    ShowWarning(QString::fromStdString(read.message));
    return;
  }
  if (!VantrelCalc) return;
  if (!read.job.joints.empty()) {
    // The first joint goes into the fields, as typed, and is recalculated.
    const auto texts = read.job.joints.front().Texts();
    const auto fields = VantrelCalc->Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
      fields[i]->setText(QString::fromUtf8(texts[i].data(), static_cast<qsizetype>(texts[i].size())));
    Application->Handle([] { VantrelCalc->Recalculate(); });
  }
  TraceJobShown(absolutePath);
}
