/*
 * Keeps one job together with its undo stack, its file and its recovery copy. Changes are checked,
 * then pushed as commands; the stack's signals bring them to Changed, which starts the recovery
 * timer or, back at the clean state, removes the copy. Replacing the whole job goes through Put,
 * which silences Changed while model, path and stack are out of step. Questions and messages go
 * out through function members, and a question nobody has set counts as refused.
 */
#include "ui/JobDocument.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

#include "calc/JointSheet.h"
#include "job/AtomicFile.h"
#include "job/CutList.h"
#include "job/CutListXlsx.h"
#include "job/JobFile.h"
#include "job/Recovery.h"
#include "platform/qt/Application.h"
#include "platform/qt/Language.h"
#include "ui/JobCommands.h"
#include "ui/JobModel.h"

// Shared by all documents of the process, since an end signal concerns the program and not one
// job.
bool JobDocument::endSignalled_ = false;

namespace {

// Each change restarts the timer, so the copy is written 300 ms after the last change of a burst:
// edits at 0, 100 and 200 ms give one write, at about 500.
constexpr int kRecoveryDelayMs = 300;

QString Tr(const char* text) { return QCoreApplication::translate("JobList", text); }

}  // namespace

JobDocument::JobDocument(QObject* parent)
    : QObject(parent), model_(new JobModel(this)), undo_(new QUndoStack(this)) {
  ShowError = [](const QString& message) {
    if (Application) Application->ShowErrorBox(message);
  };
  ShowWarning = [](const QString& message) { ::ShowWarning(message); };
  connect(undo_, &QUndoStack::indexChanged, this, &JobDocument::Changed);
  connect(undo_, &QUndoStack::cleanChanged, this, &JobDocument::Changed);
  connect(model_, &JobModel::titleChanged, this, &JobDocument::changed);
  connect(model_, &JobModel::jointTouched, this, &JobDocument::rowTouched);
  // Edits made through the model come back here, so that they become undo steps like the others
  // instead of being written straight into the job.
  model_->OnRename = [this](int row, const std::string& name) {
    JobJoint joint = model_->joint(row);
    joint.name = name;
    SetJoint(row, joint, Tr(QT_TRANSLATE_NOOP("JobList", "Rename")));
  };
  model_->OnMove = [this](int from, int to) { MoveJoint(from, to); };
  model_->OnEdit = [this](int row, Figure figure, const QString& text) { EditJoint(row, figure, text); };
  recoveryTimer_.setSingleShot(true);
  recoveryTimer_.setInterval(kRecoveryDelayMs);
  connect(&recoveryTimer_, &QTimer::timeout, this, &JobDocument::WriteRecoveryNow);
}

JobDocument::~JobDocument() {
  // The stack is emptied as it goes; that is no change of the job, and must
  // not reach Changed (which would take a clean stack for a saved job and
  // remove the recovery copy).
  disconnect(undo_, nullptr, this, nullptr);
  // This has to come before the stack goes: WriteRecoveryNow asks it whether the job is unsaved.
  FlushRecovery();
  delete undo_;
  undo_ = nullptr;
}

const Job& JobDocument::job() const { return model_->job(); }

bool JobDocument::Unsaved() const { return !undo_->isClean(); }

QString JobDocument::DisplayName() const {
  QString name = QString::fromStdString(model_->job().title);
  if (name.isEmpty() && !path_.isEmpty()) name = QFileInfo(path_).fileName();
  if (name.isEmpty()) name = Tr(QT_TRANSLATE_NOOP("JobList", "Untitled job"));
  return name;
}

// --- Changes ----------------------------------------------------------------------

void JobDocument::InsertJoint(int row, const JobJoint& joint) {
  undo_->push(new InsertJointCommand(model_, row, joint));
}

void JobDocument::RemoveJoint(int row) {
  // RemoveJointCommand copies the joint in its constructor, so the row has to be checked before
  // the command is made.
  if (row < 0 || row >= model_->count()) return;
  undo_->push(new RemoveJointCommand(model_, row));
}

void JobDocument::MoveJoint(int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= model_->count() || to >= model_->count()) return;
  undo_->push(new MoveJointCommand(model_, from, to));
}

void JobDocument::SetJoint(int row, const JobJoint& joint, const QString& what) {
  if (model_->joint(row) == joint) return;
  undo_->push(new SetJointCommand(model_, row, joint, what));
}

void JobDocument::SetTitle(const QString& title) {
  std::string after = OneLineName(title).left(int(kMaxJobTitleLength)).toStdString();
  if (after == model_->job().title) return;
  undo_->push(new SetTitleCommand(model_, std::move(after)));
}

void JobDocument::SetLengths(LengthFormat lengths) {
  if (lengths == model_->job().lengths) return;
  undo_->push(new SetLengthsCommand(model_, lengths));
}

// --- Files ------------------------------------------------------------------------

void JobDocument::SetUnit(LengthUnit unit) {
  if (unit == model_->job().unit) return;
  undo_->push(new SetUnitCommand(model_, unit));
}

TextReading JobDocument::Reading() const { return Marks ? *Marks : vantrel::WindowMarks(); }

// Works on a copy of the joint, so a refusal at any point leaves the model as it was. True means
// that the text was accepted, also when it equals the old one and SetJoint pushes nothing.
bool JobDocument::EditJoint(int row, Figure figure, const QString& text) {
  if (row < 0 || row >= model_->count()) return false;
  JobJoint joint = model_->joint(row);
  if (figure == Figure::Joint) {
    JointKind kind = JointKind::Miter;
    if (!JointKindFromName(text.toStdString(), kind)) return false;
    // A mitre is what a joint is when it says nothing: the job stays as before.
    joint.joint = kind == JointKind::Miter ? std::string() : JointKindName(kind);
    SetJoint(row, joint, Tr(QT_TRANSLATE_NOOP("JobList", "Joint kind")));
    return true;
  }
  static constexpr struct {
    Figure figure;
    InputField field;
    std::string JobJoint::*text;
  } kTexts[] = {
      {Figure::A, InputField::Angle, &JobJoint::A},
      {Figure::b, InputField::Height, &JobJoint::b},
      {Figure::a1, InputField::Depth1, &JobJoint::a1},
      {Figure::a2, InputField::Depth2, &JobJoint::a2},
      {Figure::t1, InputField::Thickness1, &JobJoint::t1},
      {Figure::t2, InputField::Thickness2, &JobJoint::t2},
  };
  const auto* entry =
      std::find_if(std::begin(kTexts), std::end(kTexts), [&](const auto& r) { return r.figure == figure; });
  if (entry == std::end(kTexts)) return false;
  // A paste is trimmed before it is checked.
  const std::string typed = text.trimmed().toStdString();
  std::string message = FieldCheckMessage(entry->field, typed, Reading());
  // The text goes into the copy before JointProblem sees it, since that is given the whole joint
  // and not one field. It is asked only when the field's own check has no complaint.
  joint.*(entry->text) = typed;
  if (message.empty()) message = JointProblem(joint);
  if (!message.empty()) {
    Tell(QString::fromStdString(message));
    return false;
  }
  const bool thickness = figure == Figure::t1 || figure == Figure::t2;
  SetJoint(row, joint,
           thickness
               ? Tr(QT_TRANSLATE_NOOP("JobList", "Thicknesses"))
               : Tr(QT_TRANSLATE_NOOP("JobList", "Edit %1")).arg(QString::fromLatin1(RowOf(figure).name)));
  return true;
}

// The order matters. While putting_ is set, the signals of clearing the stack are ignored;
// otherwise an emptied, clean stack would pass for a saved job, and the recovery copy of a job
// being restored would be removed. The one Changed at the end reports the finished state.
void JobDocument::Put(Job job, const QString& path, bool saved, const FileState& state) {
  putting_ = true;
  state_ = state;
  recoveryTimer_.stop();
  model_->SetJob(std::move(job));
  const bool moved = path != path_;
  path_ = path;
  undo_->clear();
  // clear leaves the stack clean at index 0. For a restored job resetClean drops the clean index,
  // so Unsaved is true with no step to undo, and the closing Changed starts a new recovery write.
  if (saved)
    RemoveRecovery();
  else
    undo_->resetClean();
  putting_ = false;
  Changed();
  if (moved) emit pathChanged(path_);
}

void JobDocument::New(LengthFormat lengths) {
  Job job;
  job.lengths = lengths;
  Put(std::move(job), QString(), true);
}

bool JobDocument::Open(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // The file is read in full before Put, so one that cannot be read leaves the present job in
  // place.
  JobReadResult read = ReadJobFile(QFile::encodeName(absolute).toStdString());
  if (!read.ok) {
    Tell(QString::fromStdString(read.message));
    return false;
  }
  Put(std::move(read.job), absolute, true, read.state);
  emit fileUsed(absolute);
  return true;
}

void JobDocument::Restore(Job job, const QString& path) { Put(std::move(job), path, false); }

bool JobDocument::Save() {
  if (path_.isEmpty()) return SaveAs();
  // A restored job keeps no state of its file: one that is there is asked about.
  if (FileChangedSince(QFile::encodeName(path_).toStdString(), state_)) {
    switch (AskChangedFile ? AskChangedFile(path_) : ChangedFile::Cancel) {
      case ChangedFile::Overwrite:
        break;
      case ChangedFile::SaveAs:
        return SaveAs();
      case ChangedFile::Cancel:
        return false;
    }
  }
  return SaveTo(path_);
}

bool JobDocument::SaveAs() {
  const QString path = AskSavePath ? AskSavePath() : QString();
  if (path.isEmpty()) return false;
  return SaveTo(path);
}

bool JobDocument::SaveTo(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const std::string file = QFile::encodeName(absolute).toStdString();
  // SaveAs comes back to SaveTo with the new path, so the question repeats until a place passes
  // this check or the person gives up.
  if (const std::string problem = ReplaceProblem(file); !problem.empty()) {
    const QString message = Tr(QT_TRANSLATE_NOOP("JobList", "The job cannot be saved to \"%1\": %2."))
                                .arg(absolute, QString::fromStdString(problem));
    if (!AskSaveElsewhere) {
      Tell(message);
      return false;
    }
    return AskSaveElsewhere(message) && SaveAs();
  }
  const JobSaveResult saved = SaveJobFile(file, model_->job());
  if (!saved.ok) {
    Tell(QString::fromStdString(saved.message));
    return false;
  }
  const bool moved = absolute != path_;
  // Path and state are set before setClean, whose signal runs Changed and lets views read the new
  // path. The recovery copy is removed here as well, because setClean signals nothing when the
  // stack was clean already.
  path_ = absolute;
  state_ = saved.state;
  recoveryTimer_.stop();
  undo_->setClean();
  RemoveRecovery();
  emit changed();
  if (moved) emit pathChanged(path_);
  emit fileUsed(absolute);
  return true;
}

bool JobDocument::Export(const QString& path) {
  const std::string file = QFile::encodeName(path).toStdString();
  // A spreadsheet when the name ends in .xlsx: numbers as numbers, the heads
  // in the window's language. A CSV of a job that uses kinds or thicknesses
  // carries each joint's own cut; any other keeps the table as it always was.
  const bool sheet = QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
  const auto& joints = model_->job().joints;
  const bool cuts =
      std::any_of(joints.begin(), joints.end(), [](const JobJoint& j) { return j.UsesJointKeys(); });
  const FileWriteResult written =
      sheet ? WriteCutListXlsx(model_->job(), file)
            : WriteFileAtomically(file, CutListTable(model_->job(), CutListSeparatorFor(file), cuts));
  if (!written.ok) {
    Tell(Tr(QT_TRANSLATE_NOOP("JobList", "Cannot export to \"%1\": %2."))
             .arg(path, QString::fromStdString(written.error)));
    return false;
  }
  return true;
}

bool JobDocument::Import(const QString& path) {
  CutListOptions options;
  options.reading = Reading();
  options.jobJoints = std::size_t(model_->count());
  options.jobFileBytes = JobToText(model_->job()).size();
  options.progress = ImportProgress;
  const CutListImport read = ImportCutListFile(QFile::encodeName(path).toStdString(), options);
  if (read.cancelled) return false;
  // Tested before the macro begins, because an empty macro would still be a step.
  if (read.ok && !read.joints.empty()) {
    // One step to undo: the joints are added in the file's order after the last.
    undo_->beginMacro(Tr(QT_TRANSLATE_NOOP("JobList", "Import cut list")));
    // count() is read anew for each joint: with 4 joints there, the new ones go to rows 4, 5, 6
    // and so on.
    for (const JobJoint& joint : read.joints) InsertJoint(model_->count(), joint);
    undo_->endMacro();
  }
  if (!read.message.empty()) {
    const QString message = QString::fromStdString(read.message);
    if (!read.ok)
      Tell(message);
    else if (ShowWarning)
      ShowWarning(message);
  }
  return read.ok;
}

// --- The recovery copy and ending ---------------------------------------------------

void JobDocument::Changed() {
  if (putting_) return;
  if (Unsaved()) {
    recoveryTimer_.start();
  } else {
    recoveryTimer_.stop();
    RemoveRecovery();
  }
  emit changed();
}

void JobDocument::WriteRecoveryNow() {
  if (!Unsaved()) return;
  const JobSaveResult result = WriteRecovery(model_->job(), QFile::encodeName(path_).toStdString());
  if (result.ok) {
    // Forgotten on success, so the same failure is told again if it returns later.
    recoveryError_.clear();
    return;
  }
  // Told once, not after every change while it lasts.
  const QString message = QString::fromStdString(result.message);
  if (message == recoveryError_) return;
  recoveryError_ = message;
  // On the way out there is no one to tell.
  if (!endSignalled_) Tell(message);
}

void JobDocument::FlushRecovery() {
  if (!recoveryTimer_.isActive()) return;
  recoveryTimer_.stop();
  WriteRecoveryNow();
}

void JobDocument::Tell(const QString& message) {
  if (ShowError) ShowError(message);
}

// Choosing Discard only gives leave here. The changes stay until Put or Discard runs, so an
// opening that then fails loses nothing.
bool JobDocument::AskToLeave() {
  if (!Unsaved()) return true;
  switch (AskLeave ? AskLeave(DisplayName()) : Leave::Cancel) {
    case Leave::Save:
      return Save();
    case Leave::Discard:
      return true;
    case Leave::Cancel:
      break;
  }
  return false;
}

bool JobDocument::MayEnd() {
  if (endSignalled_) {
    // Unlike FlushRecovery, this writes an unsaved job even when no write is waiting, so a copy
    // that failed earlier is tried once more.
    recoveryTimer_.stop();
    WriteRecoveryNow();
    return true;
  }
  if (!AskToLeave()) return false;
  // Being unsaved after leave was given means that Discard was chosen, because Save returns true
  // only once the stack is clean.
  if (Unsaved()) Discard();
  return true;
}

void JobDocument::Discard() {
  // Without putting_, setClean would run Changed and emit changed twice. The joints themselves
  // stay in the model: the stack is merely declared clean, so that the ending does not ask a
  // second time.
  putting_ = true;
  recoveryTimer_.stop();
  undo_->setClean();
  putting_ = false;
  RemoveRecovery();
  emit changed();
}

void JobDocument::EndSignalled(bool signalled) { endSignalled_ = signalled; }
