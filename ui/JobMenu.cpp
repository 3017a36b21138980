/*
 * Puts the job items into an existing menu and keeps the list of recent job files in the
 * remembered settings. AddJobMenuItems collects the captions already in the menu, has
 * AssignAccelerators choose letters for the new ones, and inserts the actions in front of
 * `before`. A triggered action runs its command through Application->Handle. The recent jobs
 * submenu reads the settings again whenever it is about to show, so RememberRecentJob only has to
 * write them and needs no menu at hand.
 */
#include "ui/JobMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

#include "platform/qt/Application.h"
#include "ui/Accelerators.h"
#include "ui/Remembered.h"

namespace {

// Below ten, so the number in front of a recent file is one digit and can be its accelerator (&1
// to &8).
constexpr int kRecentCount = 8;

// The context must be the one the QT_TRANSLATE_NOOP marks below name, or the lookup finds no
// translation.
QString Tr(const char* text) { return QCoreApplication::translate("JobList", text); }

// Clearing deletes the actions the menu owns, and their connections with them, so refilling does
// not pile up handlers.
void FillRecentMenu(QMenu* menu, const std::function<void(const QString&)>& open, QObject* context) {
  menu->clear();
  const QStringList recent = RecentJobs();
  if (recent.isEmpty()) {
    menu->addAction(Tr(QT_TRANSLATE_NOOP("JobList", "No recent jobs")))->setEnabled(false);
    return;
  }
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QString name = QFileInfo(path).fileName();
    // A single & would be taken as an accelerator mark: "A&B" has to go in as "A&&B" to be shown
    // as it is.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    action->setToolTip(path);
    action->setStatusTip(path);
    // `open` and `path` are copied into the handler, since it runs long after this function has
    // returned.
    QObject::connect(action, &QAction::triggered, context,
                     [open, path] { Application->Handle([&] { open(path); }); });
  }
}

}  // namespace

QStringList RecentJobs() { return RememberedSettings().value(QLatin1String(kRecentJobsKey)).toStringList(); }

void RememberRecentJob(const QString& path) {
  QStringList recent = RecentJobs();
  // Taken out first, so a file used again moves to the front and is not listed twice: a, b, c with
  // c used again becomes c, a, b. Paths are compared as plain text.
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > kRecentCount) recent.removeLast();
  RememberedSettings().setValue(QLatin1String(kRecentJobsKey), recent);
}

JobMenuItems AddJobMenuItems(QMenu* menu, QAction* before, const JobMenuCommands& run, QObject* context,
                             QWidget* keysToo) {
  JobMenuItems made;
  // The job items stand between Cut sheet.. and Exit; every item of the menu
  // takes its accelerator by the menu's rule, in the menu's order.
  QStringList captions;
  // Counts separators too, since they also take a place in `captions`; the offset into the
  // assigned texts below depends on it.
  int mine = 0;
  for (QAction* a : menu->actions()) {
    if (a == before) break;
    QString caption = a->isSeparator() ? QStringLiteral("-") : a->text();
    caption.remove(QLatin1Char('&'));
    captions << caption;
    ++mine;
  }
  // The places in this list are the numbers used below: ItemRow::text, texts[3] for the submenu,
  // and 4, 7 and 11 in the loop. A caption added or moved here shifts them all.
  const QStringList jobCaptions = {QStringLiteral("-"),
                                   Tr(QT_TRANSLATE_NOOP("JobList", "New job")),
                                   Tr(QT_TRANSLATE_NOOP("JobList", "Open job..")),
                                   Tr(QT_TRANSLATE_NOOP("JobList", "Recent jobs")),
                                   Tr(QT_TRANSLATE_NOOP("JobList", "Save job")),
                                   Tr(QT_TRANSLATE_NOOP("JobList", "Save job as..")),
                                   QStringLiteral("-"),
                                   Tr(QT_TRANSLATE_NOOP("JobList", "Print job..")),
                                   Tr(QT_TRANSLATE_NOOP("JobList", "Export..")),
                                   Tr(QT_TRANSLATE_NOOP("JobList", "Import cut list..")),
                                   QStringLiteral("-"),
                                   Tr(QT_TRANSLATE_NOOP("JobList", "Job list.."))};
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
  // Drops the texts of the items already there. With 3 items before and 1 after, mid(4) makes
  // texts[0] the first job caption.
  const QStringList texts = AssignAccelerators(captions + after + jobCaptions).mid(mine + after.size());

  menu->insertSeparator(before)->setObjectName(QStringLiteral("JobSeparator1"));
  struct ItemRow {
    QAction* JobMenuItems::*action;
    const char* name;
    int text;
    QKeySequence key;
    std::function<void()> run;
  };
  const ItemRow items[] = {
      {&JobMenuItems::newJob, "NewJob1", 1, QKeySequence(), run.newJob},
      {&JobMenuItems::openJob, "OpenJob1", 2, QKeySequence(Qt::CTRL | Qt::Key_O), run.openJob},
      {&JobMenuItems::saveJob, "SaveJob1", 4, QKeySequence(Qt::CTRL | Qt::Key_S), run.saveJob},
      {&JobMenuItems::saveJobAs, "SaveJobAs1", 5, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       run.saveJobAs},
      {&JobMenuItems::printJob, "PrintJob1", 7, QKeySequence(), run.printJob},
      {&JobMenuItems::exportJob, "ExportJob1", 8, QKeySequence(), run.exportJob},
      {&JobMenuItems::importCutList, "ImportCutList1", 9, QKeySequence(), run.importCutList},
      {&JobMenuItems::showList, "JobList1", 11, QKeySequence(), run.showList},
  };
  for (const ItemRow& item : items) {
    // The submenu has no row of its own, as it runs no command itself; it goes in just ahead of
    // Save job.
    if (item.text == 4) {
      auto* recent = new QMenu(texts[3], menu);
      recent->setObjectName(QStringLiteral("RecentJobs1"));
      recent->menuAction()->setObjectName(QStringLiteral("RecentJobs1"));
      menu->insertMenu(before, recent);
      const auto open = run.openRecent;
      QObject::connect(recent, &QMenu::aboutToShow, context,
                       [recent, open, context] { FillRecentMenu(recent, open, context); });
      FillRecentMenu(recent, open, context);
      made.recent = recent;
    }
    if (item.text == 7) menu->insertSeparator(before)->setObjectName(QStringLiteral("JobSeparator2"));
    if (item.text == 11) menu->insertSeparator(before)->setObjectName(QStringLiteral("JobSeparator3"));
    auto* action = new QAction(texts[item.text], menu);
    action->setObjectName(QLatin1String(item.name));
    action->setShortcut(item.key);
    menu->insertAction(before, action);
    made.*item.action = action;
    // The command is copied out of `items`, which is gone when this function returns.
    QObject::connect(action, &QAction::triggered, context,
                     [run = item.run] { Application->Handle([&] { run(); }); });
  }
  // A shortcut works in the windows of the widgets its action was added to; the menu stays the
  // owner of these actions.
  if (keysToo)
    for (QAction* a : {made.openJob, made.saveJob, made.saveJobAs}) keysToo->addAction(a);
  return made;
}
