#include "ui/JobMenu.h"

#include <functional>

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

#include "platform/qt/Application.h"
#include "ui/Accelerators.h"
#include "ui/JobList.h"
#include "ui/Remembered.h"

namespace {

constexpr int kRecentCount = 8;

QString Tr(const char* text) { return QCoreApplication::translate("JobList", text); }

void FillRecentMenu(JobList* list, QMenu* menu) {
  menu->clear();
  const QStringList recent = RecentJobs();
  if (recent.isEmpty()) {
    menu->addAction(Tr("No recent jobs"))->setEnabled(false);
    return;
  }
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    action->setToolTip(path);
    action->setStatusTip(path);
    QObject::connect(action, &QAction::triggered, list,
                     [list, path] { Application->Handle([&] { list->OpenJob(path); }); });
  }
}

}  // namespace

QStringList RecentJobs() { return RememberedSettings().value(QLatin1String(kRecentJobsKey)).toStringList(); }

void RememberRecentJob(const QString& path) {
  QStringList recent = RecentJobs();
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > kRecentCount) recent.removeLast();
  RememberedSettings().setValue(QLatin1String(kRecentJobsKey), recent);
}

void AddJobMenuItems(JobList* list, QMenu* menu, QAction* before) {
  // The job items stand between Cut sheet.. and Exit; every item of the menu
  // takes its accelerator by the menu's rule, in the menu's order.
  QStringList captions;
  int mine = 0;
  for (QAction* a : menu->actions()) {
    if (a == before) break;
    QString caption = a->isSeparator() ? QStringLiteral("-") : a->text();
    caption.remove(QLatin1Char('&'));
    captions << caption;
    ++mine;
  }
  const QStringList jobCaptions = {QStringLiteral("-"),     Tr("New job"),       Tr("Open job.."),
                                   Tr("Recent jobs"),       Tr("Save job"),      Tr("Save job as.."),
                                   QStringLiteral("-"),     Tr("Print job.."),   Tr("Export.."),
                                   Tr("Import cut list.."), QStringLiteral("-"), Tr("Job list..")};
  // The items after the job items keep the letters they have: theirs are
  // taken before the job items choose.
  QStringList after;
  bool reached = false;
  for (QAction* a : menu->actions()) {
    reached = reached || a == before;
    if (!reached || a->isSeparator()) continue;
    QString caption = a->text();
    caption.remove(QLatin1Char('&'));
    after << caption;
  }
  const QStringList texts = AssignAccelerators(captions + after + jobCaptions).mid(mine + after.size());

  menu->insertSeparator(before)->setObjectName(QStringLiteral("JobSeparator1"));
  struct ItemRow {
    QAction* JobList::*action;
    const char* name;
    int text;
    QKeySequence key;
    std::function<void()> run;
  };
  const ItemRow items[] = {
      {&JobList::NewJobAction, "NewJob1", 1, QKeySequence(), [list] { list->NewJob(); }},
      {&JobList::OpenJobAction, "OpenJob1", 2, QKeySequence(Qt::CTRL | Qt::Key_O), [list] { list->OpenJobAsk(); }},
      {&JobList::SaveJobAction, "SaveJob1", 4, QKeySequence(Qt::CTRL | Qt::Key_S), [list] { list->SaveJob(); }},
      {&JobList::SaveJobAsAction, "SaveJobAs1", 5, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       [list] { list->SaveJobAs(); }},
      {&JobList::PrintJobAction, "PrintJob1", 7, QKeySequence(), [list] { list->PrintJobAsk(); }},
      {&JobList::ExportAction, "ExportJob1", 8, QKeySequence(), [list] { list->ExportJob(); }},
      {&JobList::ImportAction, "ImportCutList1", 9, QKeySequence(), [list] { list->ImportCutList(); }},
      {&JobList::JobListAction, "JobList1", 11, QKeySequence(), [list] { list->ShowList(); }},
  };
  for (const ItemRow& item : items) {
    if (item.text == 4) {
      auto* recent = new QMenu(texts[3], menu);
      recent->setObjectName(QStringLiteral("RecentJobs1"));
      recent->menuAction()->setObjectName(QStringLiteral("RecentJobs1"));
      menu->insertMenu(before, recent);
      QObject::connect(recent, &QMenu::aboutToShow, list, [list, recent] { FillRecentMenu(list, recent); });
      FillRecentMenu(list, recent);
      list->RecentMenu = recent;
    }
    if (item.text == 7) menu->insertSeparator(before)->setObjectName(QStringLiteral("JobSeparator2"));
    if (item.text == 11) menu->insertSeparator(before)->setObjectName(QStringLiteral("JobSeparator3"));
    auto* action = new QAction(texts[item.text], menu);
    action->setObjectName(QLatin1String(item.name));
    action->setShortcut(item.key);
    menu->insertAction(before, action);
    list->*item.action = action;
    QObject::connect(action, &QAction::triggered, list,
                     [run = item.run] { Application->Handle([&] { run(); }); });
  }
  // The file keys work in the job list too.
  for (QAction* a : {list->OpenJobAction, list->SaveJobAction, list->SaveJobAsAction}) list->addAction(a);
}
