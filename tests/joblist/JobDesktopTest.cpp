// The job list on the desktop: files dropped on the windows, the desktop's
// recent files, the spreadsheet export, where the list stands on the screen,
// its columns, its dialogs' folder, its keys and boxes, the joint the main
// window holds, the window's paper, and what screen readers hear of the list.
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "job/CutList.h"
#include "job/JobFile.h"
#include "platform/qt/Language.h"
#include "platform/qt/LocalePaper.h"
#include "ui/JobList.h"
#include "ui/JobMenu.h"
#include "ui/JobModel.h"
#include "ui/JobOpening.h"
#include "ui/PrintDialog.h"
#include "ui/Remembered.h"

namespace {

JobJoint Joint(const std::string& name, const std::string& A, const std::string& a1 = "150") {
  JobJoint j;
  j.name = name;
  j.A = A;
  j.b = "30";
  j.a1 = a1;
  j.a2 = "150";
  return j;
}

// Sends a drag of `file` into `target` and drops it there, as the platform
// delivers them; whether the widget took the drag and the drop.
struct DropTaken {
  bool enter = false;
  bool drop = false;
};
DropTaken DropFile(QWidget* target, const QString& file) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  enter.ignore();
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  drop.ignore();
  if (enter.isAccepted()) QApplication::sendEvent(target, &drop);
  return {enter.isAccepted(), drop.isAccepted() && drop.dropAction() == Qt::CopyAction};
}

// Answers the next message box with `which`, keeping its button texts.
void AnswerNextBox(QMessageBox::StandardButton which, QStringList* buttons = nullptr) {
  OnNextModal([which, buttons](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    if (buttons)
      for (QAbstractButton* b : box->buttons()) *buttons << b->text();
    box->button(which)->click();
  });
}

class JobDesktopTest : public ShownWindowFixture {
 protected:
  void SetUp() override {
    ShownWindowFixture::SetUp();
    ASSERT_TRUE(dir_.isValid());
    jobs = JobListOf(w);
    ASSERT_NE(jobs, nullptr);
    model = jobs->Model();
    baseTitle = w->windowTitle();
  }

  QString SaveJob(const QString& name, const std::vector<JobJoint>& joints,
                  const std::string& title = "Roof") {
    Job job;
    job.title = title;
    job.joints = joints;
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(SaveJobFile(path.toStdString(), job).ok);
    return path;
  }

  // A change not saved, so that leaving the job asks.
  void MakeUnsaved() {
    jobs->InsertJoint(model->count(), Joint("Unsaved", "60"));
    ASSERT_TRUE(jobs->Unsaved());
  }

  QTemporaryDir dir_;
  JobList* jobs = nullptr;
  JobModel* model = nullptr;
  QString baseTitle;
};

// --- Drops -------------------------------------------------------------------

TEST_F(JobDesktopTest, AJobDroppedOnEitherWindowOpensAfterTheUnsavedQuestion) {
  const QString hips = SaveJob("hips.vantrel", {Joint("Hip NE", "45"), Joint("Hip NW", "90")});
  MakeUnsaved();

  // On the main window: the question first; Cancel keeps the job as it was.
  AnswerNextBox(QMessageBox::Cancel);
  DropTaken taken = DropFile(w, hips);
  EXPECT_TRUE(taken.enter);
  EXPECT_TRUE(taken.drop);
  ASSERT_TRUE(WaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
  QTest::qWait(50);
  EXPECT_TRUE(jobs->Unsaved());
  EXPECT_EQ(model->count(), 1);

  // Discard: the dropped job is open, its first joint in the fields, as a job
  // named on the command line opens.
  AnswerNextBox(QMessageBox::Discard);
  DropFile(w, hips);
  ASSERT_TRUE(WaitFor([&] { return jobs->Path() == hips; }));
  EXPECT_FALSE(jobs->Unsaved());
  EXPECT_EQ(model->count(), 2);
  EXPECT_EQ(FieldTexts(), QStringList({"45", "30", "150", "150"}));

  // On the job list and on its table: nothing unsaved, nothing asked.
  const QString valley = SaveJob("valley.vantrel", {Joint("Valley", "120")});
  taken = DropFile(jobs->Table()->viewport(), valley);
  EXPECT_TRUE(taken.drop);
  ASSERT_TRUE(WaitFor([&] { return jobs->Path() == valley; }));
  EXPECT_EQ(FieldTexts(), QStringList({"120", "30", "150", "150"}));
  taken = DropFile(jobs, hips);
  EXPECT_TRUE(taken.drop);
  ASSERT_TRUE(WaitFor([&] { return jobs->Path() == hips; }));

  // On a field, which takes dropped texts, and on the job's title.
  auto* field = w->findChild<QLineEdit*>(QStringLiteral("Dybde_a1"));
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(DropFile(field, valley).drop);
  ASSERT_TRUE(WaitFor([&] { return jobs->Path() == valley; }));
  EXPECT_EQ(field->text(), "150");
  auto* title = jobs->findChild<QLineEdit*>(QStringLiteral("Title"));
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(DropFile(title, hips).drop);
  ASSERT_TRUE(WaitFor([&] { return jobs->Path() == hips; }));
  EXPECT_EQ(title->text(), "Roof");
}

TEST_F(JobDesktopTest, ACutListDroppedOnTheListIsImportedNotOnTheMainWindow) {
  Job batch;
  batch.joints = {Joint("Rafter 1", "90"), Joint("Rafter 2", "75")};
  for (const char* name : {"cuts.csv", "cuts.tsv"}) {
    QFile file(dir_.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(CutListTable(batch, CutListSeparatorFor(name))));
  }
  jobs->InsertJoint(0, Joint("Kept", "45"));

  // The main window refuses a cut list: it opens jobs only.
  EXPECT_FALSE(DropFile(w, dir_.filePath("cuts.csv")).enter);
  QTest::qWait(50);
  EXPECT_EQ(model->count(), 1);

  // The list adds its joints at the end, one step to undo.
  EXPECT_TRUE(DropFile(jobs->Table()->viewport(), dir_.filePath("cuts.csv")).drop);
  ASSERT_TRUE(WaitFor([&] { return model->count() == 3; }));
  EXPECT_EQ(model->joint(0).name, "Kept");
  EXPECT_EQ(model->joint(1).name, "Rafter 1");
  EXPECT_EQ(model->joint(2).A, "75");
  EXPECT_TRUE(DropFile(jobs, dir_.filePath("cuts.tsv")).drop);
  ASSERT_TRUE(WaitFor([&] { return model->count() == 5; }));

  // Nothing else is taken: a folder, two files, a file of another kind.
  EXPECT_FALSE(DropFile(jobs, dir_.path()).enter);
  QFile other(dir_.filePath("picture.png"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  EXPECT_FALSE(DropFile(jobs, other.fileName()).enter);
  QMimeData two;
  two.setUrls(
      {QUrl::fromLocalFile(dir_.filePath("cuts.csv")), QUrl::fromLocalFile(dir_.filePath("cuts.tsv"))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
  enter.ignore();
  QApplication::sendEvent(jobs, &enter);
  EXPECT_FALSE(enter.isAccepted());
  EXPECT_EQ(model->count(), 5);
}

// --- Recent files ------------------------------------------------------------

// The entries of a recently-used.xbel: each file's URL with its MIME type and
// the applications named.
struct XbelEntry {
  QString href, mime;
  QStringList applications;
};
std::vector<XbelEntry> ReadXbel(const QString& path) {
  std::vector<XbelEntry> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return entries;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView name = xml.name();
    if (name == QLatin1String("bookmark"))
      entries.push_back({xml.attributes().value(QLatin1String("href")).toString(), {}, {}});
    else if (!entries.empty() && name == QLatin1String("mime-type"))
      entries.back().mime = xml.attributes().value(QLatin1String("type")).toString();
    else if (!entries.empty() && name == QLatin1String("application"))
      entries.back().applications << xml.attributes().value(QLatin1String("name")).toString();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return entries;
}

TEST_F(JobDesktopTest, OpenedAndSavedJobsGoToTheDesktopsRecentFiles) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QByteArray before = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  const QString xbel = data.filePath("recently-used.xbel");
  // Another program's entry stays as it is.
  {
    QFile file(xbel);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"\n"
        " xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
        " xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "<bookmark href=\"file:///tmp/letter.odt\" added=\"2026-01-01T00:00:00Z\" "
        "modified=\"2026-01-01T00:00:00Z\" visited=\"2026-01-01T00:00:00Z\"><info><metadata "
        "owner=\"http://freedesktop.org\"><mime:mime-type type=\"application/vnd.oasis.opendocument.text\"/>"
        "<bookmark:applications><bookmark:application name=\"Writer\" exec=\"&apos;writer %u&apos;\" "
        "modified=\"2026-01-01T00:00:00Z\" count=\"1\"/></bookmark:applications></metadata></info>"
        "</bookmark>\n</xbel>\n");
  }
  const QString opened = SaveJob("opened job.vantrel", {Joint("Hip", "45")});
  ASSERT_TRUE(jobs->OpenJob(opened));
  const QString saved = dir_.filePath("saved.vantrel");
  ASSERT_TRUE(jobs->SaveJobTo(saved));
  // A file that cannot be read opens nothing and is not added.
  AnswerNextBox(QMessageBox::Ok);
  EXPECT_FALSE(jobs->OpenJob(dir_.filePath("missing.vantrel")));

  const std::vector<XbelEntry> entries = ReadXbel(xbel);
  qputenv("XDG_DATA_HOME", before);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].href, "file:///tmp/letter.odt");
  EXPECT_EQ(entries[0].applications, QStringList({"Writer"}));
  const QString urls[] = {QUrl::fromLocalFile(opened).toString(QUrl::FullyEncoded),
                          QUrl::fromLocalFile(saved).toString(QUrl::FullyEncoded)};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(entries[i + 1].href, urls[i]);
    EXPECT_EQ(entries[i + 1].mime, "application/x-vantrel-job");
    EXPECT_EQ(entries[i + 1].applications, QStringList({"Vantrel"}));
  }
}

TEST_F(JobDesktopTest, RecentJobsOpenAsTheCommandLineOpens) {
  const QString roof = SaveJob("roof.vantrel", {Joint("Hip NE", "45", "200"), Joint("Valley", "120")});
  RememberRecentJob(roof);
  auto* recent = w->findChild<QMenu*>(QStringLiteral("RecentJobs1"));
  ASSERT_NE(recent, nullptr);
  emit recent->aboutToShow();
  ASSERT_FALSE(recent->actions().isEmpty());
  EXPECT_EQ(recent->actions().front()->toolTip(), roof);
  recent->actions().front()->trigger();
  EXPECT_EQ(jobs->Path(), roof);
  const QStringList fromMenu = FieldTexts();
  EXPECT_EQ(fromMenu, QStringList({"45", "30", "200", "150"}));
  const QString titleFromMenu = w->windowTitle();

  // The command line's road gives the same window.
  jobs->NewJob();
  for (TEdit* field : WindowFields(w)) field->setText(QStringLiteral("1"));
  OpenJobFile(roof);
  EXPECT_EQ(FieldTexts(), fromMenu);
  EXPECT_EQ(w->windowTitle(), titleFromMenu);
}

// --- The spreadsheet and the file dialogs -------------------------------------

// The cells of an .xlsx as openpyxl reads them: TYPE:VALUE, a row a line, TAB between.
QStringList SheetCells(const QString& path) {
  QProcess python;
  python.start(QStringLiteral(VANTREL_SYSTEM_PYTHON3),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, openpyxl\n"
                               "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():\n"
                               "    print('\\t'.join(f'{c.data_type}:{c.value}' for c in row))\n"),
                path});
  EXPECT_TRUE(python.waitForFinished(30000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(JobDesktopTest, ExportWritesASpreadsheetAndTheDialogsStartInTheLastFolder) {
  jobs->InsertJoint(0, Joint("=1+1", "90"));
  jobs->SetTitle(QStringLiteral("Garage"));

  // The real dialogs: Export offers the spreadsheet; every dialog starts in
  // the folder a file was chosen in last.
  QStringList filters;
  QString startedIn;
  const QString sheet = dir_.filePath("garage.xlsx");
  OnNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    dialog->setDirectory(dir_.path());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    // No suffix typed: the kind chosen gives it.
    name->setText(QStringLiteral("garage"));
    const QStringList sheets = filters.filter(QStringLiteral("*.xlsx"));
    ASSERT_EQ(sheets.size(), 1) << filters.join(';').toStdString();
    dialog->selectNameFilter(sheets.front());
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
  });
  const QString chosen = jobs->AskExportPath();
  EXPECT_EQ(chosen, sheet);
  for (const auto& ask : {jobs->AskOpenPath, jobs->AskImportPath}) {
    startedIn.clear();
    OnNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      startedIn = dialog->directory().absolutePath();
      dialog->reject();
    });
    EXPECT_TRUE(ask().isEmpty());
    EXPECT_EQ(startedIn, QDir(dir_.path()).absolutePath());
  }

  jobs->AskExportPath = [&] { return sheet; };
  w->findChild<QAction*>(QStringLiteral("ExportJob1"))->trigger();
  const QStringList rows = SheetCells(sheet);
  ASSERT_GE(rows.size(), 4);
  EXPECT_TRUE(rows[0].contains("s:Garage")) << rows[0].toStdString();
  const qsizetype heads = rows.indexOf(QRegularExpression(QStringLiteral("^s:Name\t.*")));
  ASSERT_GT(heads, 0);
  ASSERT_LT(heads + 1, rows.size());
  const QStringList head = rows[heads].split('\t');
  const QStringList joint = rows[heads + 1].split('\t');
  ASSERT_EQ(head.size(), joint.size());
  EXPECT_EQ(head.front(), "s:Name");
  EXPECT_EQ(joint.front(), "s:=1+1");  // a text, never a formula
  EXPECT_EQ(joint[1], "s:90");         // the input as typed
  const int b1 = int(head.indexOf("s:B1"));
  ASSERT_GT(b1, 0);
  EXPECT_TRUE(joint[b1].startsWith("n:11.3")) << joint[b1].toStdString();

  // The heads are in the window's language: a catalog that marks every word of
  // the sheet shows in it.
  struct Marking : QTranslator {
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override {
      return qstrcmp(context, "CutListXlsx") == 0 ? "<" + QString::fromUtf8(text) + ">" : QString();
    }
  } marking;
  ASSERT_FALSE(vantrel::InstallLanguage(QLocale(QStringLiteral("de_DE"))).isEmpty());
  QCoreApplication::installTranslator(&marking);
  w->findChild<QAction*>(QStringLiteral("ExportJob1"))->trigger();
  QCoreApplication::removeTranslator(&marking);
  vantrel::InstallLanguage(QLocale::c());
  const QStringList marked = SheetCells(sheet);
  ASSERT_GE(marked.size(), heads + 2);
  EXPECT_TRUE(marked[0].startsWith("s:<Title>\ts:Garage")) << marked[0].toStdString();
  EXPECT_TRUE(marked[heads].startsWith("s:<Name>\ts:A\t")) << marked[heads].toStdString();
  EXPECT_TRUE(marked[heads].endsWith("s:<Note>")) << marked[heads].toStdString();
  // The numbers stay numbers, whatever the language writes them with.
  EXPECT_TRUE(marked[heads + 1].split('\t')[b1].startsWith("n:11.3"));
}

// --- Keys, boxes, titles -------------------------------------------------------

TEST_F(JobDesktopTest, TheUnsavedQuestionHasALetterOnEveryButtonAndCtrlQReachesIt) {
  jobs->ShowList();
  ASSERT_TRUE(WaitFor([&] { return jobs->isActiveWindow(); }));
  MakeUnsaved();
  QStringList buttons;
  AnswerNextBox(QMessageBox::Cancel, &buttons);
  // Ctrl+Q in the list ends the program as in the main window: asking first.
  QTest::keyClick(jobs, Qt::Key_Q, Qt::ControlModifier);
  ASSERT_EQ(buttons.size(), 3);
  QString letters;
  for (const QString& text : buttons) {
    const qsizetype amp = text.indexOf('&');
    ASSERT_GE(amp, 0) << text.toStdString();
    ASSERT_LT(amp + 1, text.size());
    letters += text[amp + 1].toUpper();
  }
  EXPECT_EQ(QSet<QChar>(letters.begin(), letters.end()).size(), 3) << letters.toStdString();
  // Cancelled: nothing ended.
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(jobs->Unsaved());
}

TEST_F(JobDesktopTest, TheMainWindowNamesTheJointItHolds) {
  const QString path = SaveJob("three.vantrel", {Joint("Hip NE", "90"), Joint("Hip NW", "45")});
  ASSERT_TRUE(jobs->OpenJob(path));
  jobs->Table()->setCurrentIndex(model->index(1, JobModel::kNameColumn));
  jobs->OpenInCalculator();
  EXPECT_EQ(w->windowTitle(), "\"Hip NW\" - " + baseTitle);
  // It follows the joint: renamed, moved; gone with the job.
  JobJoint renamed = model->joint(1);
  renamed.name = "Valley";
  jobs->SetJoint(1, renamed, QStringLiteral("Rename"));
  EXPECT_EQ(w->windowTitle(), "\"Valley\" - " + baseTitle);
  jobs->Document()->MoveJoint(1, 0);
  jobs->Table()->setCurrentIndex(model->index(1, JobModel::kNameColumn));
  JobJoint other = model->joint(1);
  other.name = "Ridge";
  jobs->SetJoint(1, other, QStringLiteral("Rename"));
  EXPECT_EQ(w->windowTitle(), "\"Valley\" - " + baseTitle);
  jobs->Document()->RemoveJoint(0);
  EXPECT_EQ(w->windowTitle(), baseTitle);
  jobs->Table()->setCurrentIndex(model->index(0, JobModel::kNameColumn));
  jobs->OpenInCalculator();
  EXPECT_EQ(w->windowTitle(), "\"Ridge\" - " + baseTitle);
  AnswerNextBox(QMessageBox::Discard);
  jobs->NewJob();
  EXPECT_EQ(w->windowTitle(), baseTitle);
}

TEST_F(JobDesktopTest, TheListIsAFrameNamedByItsTitle) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(jobs);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::Window);
  EXPECT_EQ(list->text(QAccessible::Name), "Untitled job - Job list");
  MakeUnsaved();
  jobs->SetTitle(QStringLiteral("Garage roof"));
  // With the mark of unsaved changes, as the title bar shows it.
  EXPECT_EQ(list->text(QAccessible::Name), "Garage roof* - Job list");
}

TEST_F(JobDesktopTest, FigureColumnsFitFeetInchLengths) {
  std::vector<JobJoint> joints;
  for (const char* a1 : {"150", "9999.99", "12345.6", "77777"}) joints.push_back(Joint("J", "30", a1));
  ASSERT_TRUE(jobs->OpenJob(SaveJob("long.vantrel", joints)));
  jobs->ShowList();
  for (LengthFormat lengths : {LengthFormat::Inch16, LengthFormat::Inch32, LengthFormat::Decimal}) {
    jobs->SetLengths(lengths);
    QTest::qWait(20);
    QTableView* table = jobs->Table();
    const QFontMetrics metrics = table->fontMetrics();
    for (int c = JobModel::kFirstFigureColumn; c < model->columnCount() - 1; ++c) {
      const int width = table->columnWidth(c);
      const QString head = model->headerData(c, Qt::Horizontal).toString();
      EXPECT_LT(metrics.horizontalAdvance(head), width) << head.toStdString();
      for (int r = 0; r < model->count(); ++r) {
        const QString text = model->data(model->index(r, c)).toString();
        EXPECT_LT(metrics.horizontalAdvance(text), width)
            << text.toStdString() << " in " << head.toStdString();
      }
    }
  }
}

// --- The window's paper -------------------------------------------------------

TEST(WindowPaper, TheLocalesPaperAsPrintJobTakesIt) {
  const QByteArray before = qgetenv("LC_ALL");
  struct Row {
    const char* locale;
    QPageSize::PageSizeId paper;
  };
  for (const Row& row : {Row{"en_US.UTF-8", QPageSize::Letter}, Row{"de_DE.UTF-8", QPageSize::A4},
                         Row{"en_CA.UTF-8", QPageSize::Letter}, Row{"C", QPageSize::A4}}) {
    qputenv("LC_ALL", row.locale);
    TPrintDialog print(nullptr);
    ASSERT_TRUE(print.Loaded()) << print.UnavailableMessage().toStdString();
    EXPECT_EQ(print.Printer().pageLayout().pageSize().id(), row.paper) << row.locale;
    // --print-job's page (ui/PrintJobMain).
    EXPECT_EQ(vantrel::LocalePageSize().id(), row.paper) << row.locale;
  }
  qputenv("LC_ALL", before);
}

// --- The screen -----------------------------------------------------------------

// Run on screens of 1024x768, 1280x1024 and 1600x1200 (tests/joblist/screens).
class JobListScreen : public JobDesktopTest {
 protected:
  void SetUp() override {
    RememberedSettings().remove(QStringLiteral("joblist"));
    JobDesktopTest::SetUp();
    available = w->screen()->availableGeometry();
  }
  bool Inside() const { return available.contains(jobs->frameGeometry()); }
  QRect available;
};

TEST_F(JobListScreen, OpensWholeOnTheScreenAndWhereItWasLast) {
  SCOPED_TRACE(QStringLiteral("%1x%2").arg(available.width()).arg(available.height()).toStdString());
  // Beside a main window at either edge of the screen or in its middle, the
  // list is whole on it, and beside it where the screen has the room.
  const int edges = 2;
  const int xs[] = {available.left(), available.right() - w->frameGeometry().width() + 1,
                    available.left() + (available.width() - w->frameGeometry().width()) / 2};
  for (int i = 0; i < 3; ++i) {
    const int x = xs[i];
    jobs->hide();
    RememberedSettings().remove(QStringLiteral("joblist"));
    w->move(x, available.top() + 40);
    jobs->ShowList();
    EXPECT_TRUE(Inside()) << x;
    if (i < edges && available.width() >= w->frameGeometry().width() + jobs->frameGeometry().width() + 8)
      EXPECT_FALSE(jobs->frameGeometry().intersects(w->frameGeometry())) << x;
  }

  // Where it was last, at its size.
  const QRect kept(available.left() + 30, available.top() + 50, 500, 300);
  jobs->resize(kept.size());
  jobs->move(kept.topLeft());
  const QRect inside = jobs->geometry();
  jobs->hide();
  jobs->ShowList();
  EXPECT_EQ(jobs->geometry(), inside);

  // A place kept from a larger screen comes back on this one.
  for (const QRect& far :
       {QRect(5000, 4000, 900, 420), QRect(-3000, 200, 900, 420), QRect(0, 0, 4000, 3000)}) {
    jobs->hide();
    RememberedSettings().setValue(QStringLiteral("joblist/geometry"), far);
    jobs->ShowList();
    EXPECT_TRUE(Inside()) << far.x() << "," << far.y();
  }
}

}  // namespace
