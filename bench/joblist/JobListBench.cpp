// Opening a 10,000-joint job until its list is painted, against a bare
// QTableView over a QStandardItemModel holding the same texts (name, the four
// texts, the note) painted at the same size. Both are timed from the file's
// bytes on disk to the first full paint, the best of several rounds, under the
// offscreen platform; the ratio is printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <QApplication>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include "job/JobFile.h"
#include "ui/JobList.h"
#include "ui/JobModel.h"
#include "ui/VantrelMain.h"
#include "platform/qt/Application.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kJoints = 10'000;
constexpr int kRounds = 7;
const QSize kSize(900, 420);

Job LongJob() {
  Job job;
  job.title = "Long job";
  for (int i = 0; i < kJoints; ++i) {
    JobJoint j;
    j.name = "Joint " + std::to_string(i + 1);
    j.A = std::to_string(60 + i % 100);
    j.b = std::to_string(20 + i % 30);
    j.a1 = std::to_string(100 + i % 90);
    j.a2 = std::to_string(120 + i % 70);
    job.joints.push_back(j);
  }
  return job;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The bare table: the file read, its texts into items, painted once.
double Bare(const std::string& path) {
  const auto start = Clock::now();
  const JobReadResult read = ReadJobFile(path);
  QStandardItemModel model(int(read.job.joints.size()), 6);
  int row = 0;
  for (const JobJoint& j : read.job.joints) {
    int column = 0;
    for (const std::string* text : {&j.name, &j.A, &j.b, &j.a1, &j.a2, &j.note})
      model.setItem(row, column++, new QStandardItem(QString::fromStdString(*text)));
    ++row;
  }
  QTableView view;
  view.setModel(&model);
  view.resize(kSize);
  QPixmap picture(kSize);
  view.render(&picture);
  return Ms(Clock::now() - start);
}

// The job list: OpenJob, then its window painted once.
double List(JobList& list, const QString& path) {
  list.resize(kSize);
  const auto start = Clock::now();
  if (!list.OpenJob(path)) std::abort();
  QPixmap picture(list.size());
  list.render(&picture);
  return Ms(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir scratch;
  qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toLocal8Bit());
  qputenv("XDG_STATE_HOME", scratch.filePath("state").toLocal8Bit());
  qputenv("XDG_DATA_HOME", scratch.filePath("data").toLocal8Bit());  // the desktop's recent files
  QApplication qt(argc, argv);
  TApplication app;
  app.CreateForm(VantrelCalc);
  JobList* list = AddJobList(VantrelCalc);

  const QString path = scratch.filePath("long.vantrel");
  if (!SaveJobFile(path.toStdString(), LongJob()).ok) return 1;

  double bare = 1e100, jobs = 1e100;
  for (int i = 0; i < kRounds; ++i) {
    bare = std::min(bare, Bare(path.toStdString()));
    jobs = std::min(jobs, List(*list, path));
  }
  std::printf("open %d joints and paint: bare QTableView %.1f ms, job list %.1f ms, ratio %.2f\n", kJoints,
              bare, jobs, jobs / bare);
  return 0;
}
