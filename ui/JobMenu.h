// The File menu's job items (New job .. Job list..) and the recent jobs.
#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class JobList;

// Adds the job items to `menu` before `before`, each running `list`'s command,
// and sets the list's action members.
void AddJobMenuItems(JobList* list, QMenu* menu, QAction* before);

// The files opened or saved last, newest first (at most eight).
QStringList RecentJobs();
void RememberRecentJob(const QString& path);
