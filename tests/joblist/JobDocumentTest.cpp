// The job document with no window: undo and redo with their names, the title as
// typed, saving, the recovery copy and the ending questions.
#include <string>
#include <vector>

#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "job/CutList.h"
#include "job/JobFile.h"
#include "job/Recovery.h"
#include "ui/JobDocument.h"
#include "ui/JobModel.h"

namespace {

JobJoint Joint(const std::string& name, const std::string& A) {
  JobJoint j;
  j.name = name;
  j.A = A;
  j.b = "30";
  j.a1 = "150";
  j.a2 = "150";
  return j;
}

std::vector<std::string> Names(const JobDocument& document) {
  std::vector<std::string> names;
  for (const JobJoint& j : document.job().joints) names.push_back(j.name);
  return names;
}

bool RecoveryExists() { return QFile::exists(QString::fromStdString(RecoveryPath())); }

bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 300 && !done(); ++i) QTest::qWait(10);
  return done();
}

class JobDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    RemoveRecovery();
    document = std::make_unique<JobDocument>();
    document->ShowError = [this](const QString& m) { errors << m; };
    document->ShowWarning = [this](const QString& m) { errors << m; };
    document->AskLeave = [this](const QString& name) {
      asked << name;
      return leave;
    };
    document->AskSavePath = [this] {
      askedPath = true;
      return savePath;
    };
    document->AskChangedFile = [this](const QString& path) {
      asked << path;
      return changedAnswer;
    };
    document->AskSaveElsewhere = [this](const QString& message) {
      asked << message;
      return elsewhereAnswer;
    };
  }

  QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
  }
  void TearDown() override {
    document.reset();
    RemoveRecovery();
  }

  void ThreeJoints() {
    document->InsertJoint(0, Joint("Hip NE", "90"));
    document->InsertJoint(1, Joint("Hip NW", "45"));
    document->InsertJoint(2, Joint("Valley", "120"));
  }

  QTemporaryDir dir;
  std::unique_ptr<JobDocument> document;
  QStringList errors, asked;
  JobDocument::Leave leave = JobDocument::Leave::Cancel;
  QString savePath;
  bool askedPath = false;
  JobDocument::ChangedFile changedAnswer = JobDocument::ChangedFile::Cancel;
  bool elsewhereAnswer = false;
};

TEST_F(JobDocumentTest, UndoAndRedoNameTheChange) {
  QUndoStack* undo = document->UndoStack();
  std::unique_ptr<QAction> undoAction(undo->createUndoAction(nullptr, "Undo"));
  std::unique_ptr<QAction> redoAction(undo->createRedoAction(nullptr, "Redo"));
  ThreeJoints();
  EXPECT_EQ(undoAction->text(), "Undo Add joint");
  document->RemoveJoint(1);
  EXPECT_EQ(undoAction->text(), "Undo Remove joint");
  EXPECT_EQ(Names(*document), (std::vector<std::string>{"Hip NE", "Valley"}));
  undoAction->trigger();
  EXPECT_EQ(Names(*document), (std::vector<std::string>{"Hip NE", "Hip NW", "Valley"}));
  EXPECT_EQ(redoAction->text(), "Redo Remove joint");

  JobJoint renamed = document->job().joints[2];
  renamed.name = "Valley S";
  document->SetJoint(2, renamed, "Rename");
  EXPECT_EQ(undoAction->text(), "Undo Rename");
  document->SetLengths(LengthFormat::Inch16);
  EXPECT_EQ(undoAction->text(), "Undo Lengths");
  while (undo->canUndo()) undo->undo();
  EXPECT_TRUE(document->job().joints.empty());
  EXPECT_EQ(document->job().lengths, LengthFormat::Decimal);
  EXPECT_FALSE(document->Unsaved());
}

TEST_F(JobDocumentTest, AJointCarriedOnIsOneMoveAndDifferentJointsAreTwo) {
  ThreeJoints();
  const int before = document->UndoStack()->count();
  document->MoveJoint(0, 1);
  document->MoveJoint(1, 2);  // the same joint on down
  EXPECT_EQ(Names(*document), (std::vector<std::string>{"Hip NW", "Valley", "Hip NE"}));
  EXPECT_EQ(document->UndoStack()->count(), before + 1);
  document->MoveJoint(0, 1);  // another joint
  EXPECT_EQ(document->UndoStack()->count(), before + 2);
  document->UndoStack()->undo();
  document->UndoStack()->undo();
  EXPECT_EQ(Names(*document), (std::vector<std::string>{"Hip NE", "Hip NW", "Valley"}));
  // Carried back where it was: nothing left to undo of it.
  document->MoveJoint(0, 1);
  document->MoveJoint(1, 0);
  EXPECT_EQ(document->UndoStack()->count(), before);
}

TEST_F(JobDocumentTest, ATitleAsTypedIsOneStepAWordAndReachesTheRecoveryCopy) {
  const QString typed = "Garage roof";
  for (int n = 1; n <= typed.size(); ++n) document->SetTitle(typed.left(n));
  EXPECT_EQ(document->job().title, "Garage roof");
  EXPECT_EQ(document->UndoStack()->count(), 2);
  ASSERT_TRUE(WaitFor([] {
    const RecoveredJob found = ReadRecovery();
    return found.found && found.read.ok && found.read.job.title == "Garage roof";
  }));
  document->UndoStack()->undo();
  EXPECT_EQ(document->job().title, "Garage ");
  document->UndoStack()->undo();
  EXPECT_EQ(document->job().title, "");
  // Control characters go; the title keeps its length.
  document->SetTitle("Bay\twindow\n");
  EXPECT_EQ(document->job().title, "Baywindow");
  document->SetTitle(QString(int(kMaxJobTitleLength) + 5, QLatin1Char('x')));
  EXPECT_EQ(document->job().title.size(), kMaxJobTitleLength);
}

TEST_F(JobDocumentTest, SaveAndSaveAsMakeTheJobSavedAndRemoveTheCopy) {
  ThreeJoints();
  ASSERT_TRUE(WaitFor([] { return RecoveryExists(); }));
  QStringList used;
  QObject::connect(document.get(), &JobDocument::fileUsed, [&](const QString& p) { used << p; });

  // Never saved: Save asks for the file; a cancelled question saves nothing.
  EXPECT_FALSE(document->Save());
  EXPECT_TRUE(document->Unsaved());
  savePath = dir.filePath("roof.vantrel");
  EXPECT_TRUE(document->Save());
  EXPECT_FALSE(document->Unsaved());
  EXPECT_EQ(document->Path(), savePath);
  EXPECT_FALSE(RecoveryExists());
  const JobReadResult read = ReadJobFile(savePath.toStdString());
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(read.job, document->job());

  // Undone back past the saved state is unsaved again; redone to it, saved.
  document->UndoStack()->undo();
  EXPECT_TRUE(document->Unsaved());
  document->UndoStack()->redo();
  EXPECT_FALSE(document->Unsaved());

  // Save as a second file; a failed save says why and keeps the job as it was.
  document->RemoveJoint(0);
  savePath = dir.filePath("roof2.vantrel");
  EXPECT_TRUE(document->SaveAs());
  EXPECT_EQ(document->Path(), savePath);
  document->RemoveJoint(0);
  EXPECT_FALSE(document->SaveTo(dir.filePath("no such folder/x.vantrel")));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("No such file or directory")) << errors[0].toStdString();
  EXPECT_TRUE(document->Unsaved());
  EXPECT_EQ(document->Path(), savePath);
  EXPECT_EQ(used, QStringList({dir.filePath("roof.vantrel"), savePath}));

  // Opened again: as saved.
  JobDocument other;
  ASSERT_TRUE(other.Open(savePath));
  EXPECT_EQ(Names(other), (std::vector<std::string>{"Hip NW", "Valley"}));
  EXPECT_FALSE(other.Unsaved());
}

TEST_F(JobDocumentTest, EndingAsksSaveDiscardOrCancel) {
  // Nothing unsaved: nothing asked.
  EXPECT_TRUE(document->MayEnd());
  EXPECT_TRUE(asked.isEmpty());

  document->SetTitle("Porch");
  document->InsertJoint(0, Joint("Hip", "90"));
  document->FlushRecovery();
  ASSERT_TRUE(RecoveryExists());
  leave = JobDocument::Leave::Cancel;
  EXPECT_FALSE(document->MayEnd());
  EXPECT_EQ(asked, QStringList({"Porch"}));
  EXPECT_TRUE(document->Unsaved());
  EXPECT_TRUE(RecoveryExists());

  leave = JobDocument::Leave::Save;
  savePath = dir.filePath("porch.vantrel");
  EXPECT_TRUE(document->MayEnd());
  EXPECT_FALSE(document->Unsaved());
  EXPECT_TRUE(QFile::exists(savePath));
  EXPECT_FALSE(RecoveryExists());

  document->RemoveJoint(0);
  document->FlushRecovery();
  ASSERT_TRUE(RecoveryExists());
  leave = JobDocument::Leave::Discard;
  EXPECT_TRUE(document->MayEnd());
  EXPECT_FALSE(RecoveryExists());
  // Nothing is written again on the way out.
  document.reset();
  EXPECT_FALSE(RecoveryExists());
}

// After an end signal nothing is asked, and neither ending nor the document
// going removes the copy: it holds the unsaved job.
TEST_F(JobDocumentTest, AnEndSignalAndTheDocumentGoingKeepTheCopy) {
  ThreeJoints();  // the copy's timer has not run yet
  JobDocument::EndSignalled();
  const bool mayEnd = document->MayEnd();
  JobDocument::EndSignalled(false);
  EXPECT_TRUE(mayEnd);
  EXPECT_TRUE(asked.isEmpty());
  document.reset();
  const RecoveredJob found = ReadRecovery();
  ASSERT_TRUE(found.found);
  ASSERT_TRUE(found.read.ok) << found.read.message;
  EXPECT_EQ(found.read.job.joints.size(), 3u);

  // A document destroyed with a write waiting writes it.
  RemoveRecovery();
  document = std::make_unique<JobDocument>();
  document->InsertJoint(0, Joint("Hip", "90"));
  document.reset();
  ASSERT_TRUE(ReadRecovery().found);
  EXPECT_EQ(ReadRecovery().read.job.joints, std::vector<JobJoint>{Joint("Hip", "90")});
}

TEST_F(JobDocumentTest, RestoreShowsTheJobUnsavedAndImportIsOneStep) {
  Job job;
  job.title = "Bay";
  job.joints = {Joint("Left", "135")};
  document->Restore(job, "/home/kim/bay.vantrel");
  EXPECT_TRUE(document->Unsaved());
  EXPECT_EQ(document->Path(), "/home/kim/bay.vantrel");
  EXPECT_EQ(document->job(), job);
  EXPECT_FALSE(document->UndoStack()->canUndo());

  const QString lines = dir.filePath("lines.txt");
  QFile input(lines);
  ASSERT_TRUE(input.open(QIODevice::WriteOnly));
  input.write("90 30 150 150\n120\t30\t150\t75\n");
  input.close();
  EXPECT_TRUE(document->Import(lines));
  EXPECT_EQ(document->job().joints.size(), 3u);
  EXPECT_EQ(document->UndoStack()->count(), 1);
  document->UndoStack()->undo();
  EXPECT_EQ(document->job(), job);
  // A file with nothing to take adds no step.
  QFile empty(dir.filePath("empty.txt"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  document->Import(empty.fileName());
  EXPECT_EQ(document->job(), job);
  EXPECT_EQ(document->UndoStack()->count(), 1);
}

// The kind, the thicknesses and the unit are edits like the others: named in
// Undo, and a job that uses the kind or a thickness is written as version 2,
// back to version 1 byte for byte once they are undone.
TEST_F(JobDocumentTest, KindThicknessAndUnitAreNamedStepsAndSaveAsVersion2) {
  QUndoStack* undo = document->UndoStack();
  document->InsertJoint(0, Joint("Fascia", "90"));
  const QString path = dir.filePath("fascia.vantrel");
  ASSERT_TRUE(document->SaveTo(path));
  const QByteArray version1 = Bytes(path);
  ASSERT_TRUE(version1.contains("\"version\": 1"));

  JobModel* model = document->Model();
  EXPECT_TRUE(model->setData(model->index(0, JobModel::ColumnOf(Figure::Joint)), "butt1"));
  EXPECT_EQ(document->job().joints[0].joint, "butt1");
  EXPECT_EQ(undo->undoText(), "Joint kind");
  EXPECT_EQ(model->data(model->index(0, JobModel::ColumnOf(Figure::Joint))).toString(), "Leg 1 butts");
  EXPECT_TRUE(model->setData(model->index(0, JobModel::ColumnOf(Figure::t1)), " 22 "));
  EXPECT_TRUE(model->setData(model->index(0, JobModel::ColumnOf(Figure::t2)), "32"));
  EXPECT_EQ(document->job().joints[0].t1, "22");  // trimmed
  EXPECT_EQ(undo->undoText(), "Thicknesses");
  // The row shows each leg's own cut; a butt has no saw settings of a mitre.
  EXPECT_FALSE(model->FigureCell(0, Figure::LegBevel1).isEmpty());
  EXPECT_FALSE(model->FigureCell(0, Figure::Rip2).isEmpty());
  EXPECT_TRUE(model->FigureCell(0, Figure::Bevel).isEmpty());
  document->SetUnit(LengthUnit::Millimetre);
  EXPECT_EQ(undo->undoText(), "Unit");

  // The export carries the joint's own cut.
  const QString csv = dir.filePath("fascia.csv");
  ASSERT_TRUE(document->Export(csv));
  EXPECT_EQ(Bytes(csv).toStdString(), CutListTable(document->job(), ',', true));
  EXPECT_TRUE(Bytes(csv).contains(",butt1,22,32,"));

  ASSERT_TRUE(document->Save());
  const QByteArray version2 = Bytes(path);
  EXPECT_TRUE(version2.contains("\"version\": 2")) << version2.toStdString();
  EXPECT_TRUE(version2.contains("\"joint\": \"butt1\""));
  EXPECT_TRUE(version2.contains("\"t2\": \"32\""));
  EXPECT_TRUE(version2.contains("\"unit\": \"mm\""));
  ASSERT_TRUE(document->Open(path));
  EXPECT_EQ(document->job().unit, LengthUnit::Millimetre);
  EXPECT_EQ(document->job().joints[0].Choice().kind, JointKind::Butt1);

  // A mitre chosen again says nothing in the file.
  EXPECT_TRUE(model->setData(model->index(0, JobModel::ColumnOf(Figure::Joint)), "miter"));
  EXPECT_EQ(document->job().joints[0].joint, "");
  for (Figure f : {Figure::t1, Figure::t2}) model->setData(model->index(0, JobModel::ColumnOf(f)), "");
  document->SetUnit(LengthUnit::None);
  ASSERT_TRUE(document->Save());
  EXPECT_EQ(Bytes(path), version1);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// An edit of a text is read as the window's language reads it: a number whose
// only mark is the thousands separator before three digits is refused with both
// readings, by its field's name, and changes nothing; the others read as before.
TEST_F(JobDocumentTest, EditsOfTextsRefuseAmbiguousNumbersWithBothReadings) {
  struct Row {
    char decimal;
    Figure figure;
    const char* text;
    bool taken;
    std::vector<const char*> said;  // in the message when refused
  };
  const Row rows[] = {
      {',', Figure::b, "1.500", false, {"1500", "1,5", "Height b"}},
      {',', Figure::t1, "1.500", false, {"1500", "1,5", "hickness"}},
      {',', Figure::a1, "1,5", true, {}},
      {',', Figure::a2, "1500", true, {}},
      {',', Figure::b, "1.5", true, {}},
      {'.', Figure::a1, "1,200", false, {"1200", "1.2", "Depth a"}},
      {'.', Figure::A, "22.5", true, {}},
      {'.', Figure::t2, "12' 6\"", true, {}},
      {'.', Figure::t2, "0", false, {"thickness t2"}},
      {'.', Figure::b, "30x", false, {"Height b", "30x"}},
  };
  document->InsertJoint(0, Joint("Hip", "90"));
  JobModel* model = document->Model();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(1, row.decimal) + " " + row.text);
    document->Marks = WindowReading(row.decimal);
    const Job before = document->job();
    const int steps = document->UndoStack()->index();
    errors.clear();
    EXPECT_EQ(document->EditJoint(0, row.figure, QString::fromUtf8(row.text)), row.taken);
    if (row.taken) {
      EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
      EXPECT_EQ(model->data(model->index(0, JobModel::ColumnOf(row.figure)), Qt::EditRole).toString(),
                QString::fromUtf8(row.text));
      document->UndoStack()->undo();
    } else {
      ASSERT_EQ(errors.size(), 1);
      for (const char* said : row.said)
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(said))) << errors[0].toStdString();
    }
    EXPECT_EQ(document->job(), before);
    EXPECT_EQ(document->UndoStack()->index(), steps);
  }
}

// Another program changed the file since it was opened or saved: Save asks
// (Overwrite / Save as / Cancel), and Cancel leaves the other program's file.
TEST_F(JobDocumentTest, AFileChangedByAnotherProgramIsAskedAboutBeforeSave) {
  document->InsertJoint(0, Joint("Hip", "90"));
  const QString path = dir.filePath("roof.vantrel");
  ASSERT_TRUE(document->SaveTo(path));
  ASSERT_TRUE(document->Open(path));
  document->InsertJoint(1, Joint("Valley", "120"));
  // Unchanged: saved without a question.
  ASSERT_TRUE(document->Save());
  EXPECT_TRUE(asked.isEmpty());

  // Another program writes the file.
  ASSERT_EQ(QProcess::execute("/bin/sh", {"-c", "printf ' ' >> \"$0\"", path}), 0);
  const QByteArray theirs = Bytes(path);
  document->InsertJoint(2, Joint("Ridge", "45"));
  changedAnswer = JobDocument::ChangedFile::Cancel;
  EXPECT_FALSE(document->Save());
  EXPECT_EQ(asked, QStringList{path});
  EXPECT_EQ(Bytes(path), theirs);
  EXPECT_TRUE(document->Unsaved());

  // Save as goes to another file and leaves theirs.
  changedAnswer = JobDocument::ChangedFile::SaveAs;
  savePath = dir.filePath("mine.vantrel");
  EXPECT_TRUE(document->Save());
  EXPECT_TRUE(askedPath);
  EXPECT_EQ(Bytes(path), theirs);
  EXPECT_EQ(document->Path(), savePath);
  EXPECT_FALSE(document->Unsaved());

  // Overwrite replaces it; the next Save asks no more.
  ASSERT_TRUE(document->Open(path));
  ASSERT_EQ(QProcess::execute("/bin/sh", {"-c", "printf ' ' >> \"$0\"", path}), 0);
  document->InsertJoint(0, Joint("Eave", "90"));
  asked.clear();
  changedAnswer = JobDocument::ChangedFile::Overwrite;
  EXPECT_TRUE(document->Save());
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(ReadJobFile(path.toStdString()).job, document->job());
  document->InsertJoint(0, Joint("Gable", "90"));
  EXPECT_TRUE(document->Save());
  EXPECT_EQ(asked.size(), 1);

  // A job restored from the recovery copy knows nothing of its file: asked.
  Job restored = document->job();
  document->Restore(restored, path);
  asked.clear();
  changedAnswer = JobDocument::ChangedFile::Cancel;
  EXPECT_FALSE(document->Save());
  EXPECT_EQ(asked, QStringList{path});
}

// A read-only file is not replaced: Save says why and offers Save as; the
// file keeps its bytes.
TEST_F(JobDocumentTest, AReadOnlyFileIsNotReplaced) {
  document->InsertJoint(0, Joint("Hip", "90"));
  const QString path = dir.filePath("read-only.vantrel");
  ASSERT_TRUE(document->SaveTo(path));
  const QByteArray before = Bytes(path);
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  document->InsertJoint(1, Joint("Valley", "120"));

  EXPECT_FALSE(document->Save());
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].contains(path)) << asked[0].toStdString();
  EXPECT_TRUE(asked[0].contains("read-only")) << asked[0].toStdString();
  EXPECT_EQ(Bytes(path), before);
  EXPECT_TRUE(document->Unsaved());

  elsewhereAnswer = true;
  savePath = dir.filePath("copy.vantrel");
  EXPECT_TRUE(document->Save());
  EXPECT_EQ(document->Path(), savePath);
  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(ReadJobFile(savePath.toStdString()).job, document->job());
}

// Another user's file in a folder the saver may write is not taken over: the
// save runs in a process of another user (nobody), which must refuse it.
TEST_F(JobDocumentTest, AnotherUsersFileIsNotReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "a process of another user needs root to start";
  constexpr uid_t kNobody = 65534;
  document->InsertJoint(0, Joint("Hip", "90"));
  const QString path = dir.filePath("theirs.vantrel");
  ASSERT_TRUE(document->SaveTo(path));  // root's, 0644
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
  const QByteArray before = Bytes(path);
  struct stat was {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &was), 0);
  document->InsertJoint(1, Joint("Valley", "120"));

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child only saves and says by its exit code what happened.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
    const bool saved = document->Save();
    const bool told = asked.size() == 1 && asked[0].contains("another user") && asked[0].contains(path);
    _exit(saved ? 1 : told ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: replaced, 2: not told why, 3: could not become nobody";
  EXPECT_EQ(Bytes(path), before);
  struct stat now {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &now), 0);
  EXPECT_EQ(now.st_uid, was.st_uid);
  EXPECT_EQ(now.st_ino, was.st_ino);
}

// Import reads with the window's marks, stops when cancelled, and refuses
// whole an import that would pass the job's limits: nothing changes then.
TEST_F(JobDocumentTest, ImportReadsAsTheWindowAndKeepsWithinTheJobsLimits) {
  document->InsertJoint(0, Joint("Hip", "90"));
  const Job before = document->job();
  const int steps = document->UndoStack()->index();

  // Danish marks: 1.500 is left out with both readings; 1,5 is read.
  document->Marks = WindowReading(',');
  const QString lines = Write("lines.txt", "90 1.500 2400 2400\n90 1,5 2400 2400\n");
  EXPECT_TRUE(document->Import(lines));
  ASSERT_EQ(document->job().joints.size(), 2u);
  EXPECT_EQ(document->job().joints[1].b, "1,5");
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("1500") && errors[0].contains("1,5")) << errors[0].toStdString();
  document->UndoStack()->undo();

  // Cancelled: nothing added, nothing said.
  errors.clear();
  std::vector<std::size_t> seen;
  document->ImportProgress = [&](std::size_t done, std::size_t total) {
    seen.push_back(done);
    EXPECT_LE(done, total);
    return false;
  };
  EXPECT_FALSE(document->Import(lines));
  EXPECT_FALSE(seen.empty());
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_EQ(document->job(), before);
  EXPECT_EQ(document->UndoStack()->index(), steps);
  document->ImportProgress = nullptr;

  // A job at its limit of joints takes none more: refused whole, with why.
  Job full;
  full.joints.assign(kMaxJobJoints, Joint("J", "90"));
  document->Restore(full, QString());
  errors.clear();
  EXPECT_FALSE(document->Import(lines));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("100,000") || errors[0].contains("100000")) << errors[0].toStdString();
  EXPECT_EQ(document->job().joints.size(), kMaxJobJoints);
  EXPECT_FALSE(document->UndoStack()->canUndo());
  document->Discard();
}

}  // namespace
