// The File menu's job items (New job .. Job list..) and the recent jobs.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QObject;
class QWidget;

// What the items run.
struct JobMenuCommands {
  std::function<void()> newJob, openJob, saveJob, saveJobAs, printJob, exportJob, importCutList, showList;
  std::function<void(const QString& path)> openRecent;
};

// The items made.
struct JobMenuItems {
  QAction* newJob = nullptr;
  QAction* openJob = nullptr;
  QAction* saveJob = nullptr;
  QAction* saveJobAs = nullptr;
  QMenu* recent = nullptr;
  QAction* printJob = nullptr;
  QAction* exportJob = nullptr;
  QAction* importCutList = nullptr;
  QAction* showList = nullptr;
};

// Adds the job items to `menu` before `before`, each running its command while
// `context` lives; the file keys (Open, Save, Save as) work in `keysToo` as well
// (when given).
JobMenuItems AddJobMenuItems(QMenu* menu, QAction* before, const JobMenuCommands& run, QObject* context,
                             QWidget* keysToo);

// The files opened or saved last, newest first (at most eight).
QStringList RecentJobs();
void RememberRecentJob(const QString& path);
