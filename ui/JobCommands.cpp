/*
 * Turns each change of a job into an object that can do it and take it back through JobModel's
 * primitives. What undo needs is copied in the constructor, because QUndoStack::push calls redo at
 * once and the model no longer holds the old value after it. The joint commands then announce the
 * row they touched; title, lengths and unit touch no row.
 */
#include "ui/JobCommands.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>

#include "ui/JobModel.h"

namespace {

QString Named(const char* text) { return QCoreApplication::translate("JobList", text); }

}  // namespace

JointAtRowCommand::JointAtRowCommand(JobModel* model, int row, JobJoint joint)
    : model_(model), row_(row), joint_(std::move(joint)) {}

void JointAtRowCommand::PutIn() {
  model_->InsertJoints(row_, {joint_});
  emit model_->jointTouched(row_);
}

// The joint that moves up into the gap is announced, or else the new last one. Taking row 2 out of
// three joints leaves two, so min(2, 1) gives 1; taking out the only joint gives -1, no row.
void JointAtRowCommand::TakeOut() {
  model_->RemoveJoints(row_, 1);
  emit model_->jointTouched(std::min(row_, model_->count() - 1));
}

InsertJointCommand::InsertJointCommand(JobModel* model, int row, JobJoint joint)
    : JointAtRowCommand(model, row, std::move(joint)) {
  setText(Named(QT_TRANSLATE_NOOP("JobList", "Add joint")));
}

RemoveJointCommand::RemoveJointCommand(JobModel* model, int row)
    : JointAtRowCommand(model, row, model->joint(row)) {
  setText(Named(QT_TRANSLATE_NOOP("JobList", "Remove joint")));
}

MoveJointCommand::MoveJointCommand(JobModel* model, int from, int to) : model_(model), from_(from), to_(to) {
  setText(Named(QT_TRANSLATE_NOOP("JobList", "Move joint")));
}

void MoveJointCommand::redo() {
  model_->MoveJoint(from_, to_);
  emit model_->jointTouched(to_);
}

void MoveJointCommand::undo() {
  model_->MoveJoint(to_, from_);
  emit model_->jointTouched(from_);
}

// The stack offers just commands of the same id, so the cast holds. The other's redo has run by
// then, so merging only widens the record: 2 to 3 followed by 3 to 4 becomes 2 to 4, and undo goes
// straight back to 2.
bool MoveJointCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const MoveJointCommand*>(other);
  // The same joint carried on from where it stands now.
  if (next->model_ != model_ || next->from_ != to_) return false;
  to_ = next->to_;
  // Back where it was: nothing is left to undo.
  if (to_ == from_) setObsolete(true);
  return true;
}

SetJointCommand::SetJointCommand(JobModel* model, int row, JobJoint joint, const QString& text)
    : model_(model), row_(row), before_(model->joint(row)), after_(std::move(joint)) {
  setText(text);
}

void SetJointCommand::redo() {
  model_->SetJoint(row_, after_);
  emit model_->jointTouched(row_);
}

void SetJointCommand::undo() {
  model_->SetJoint(row_, before_);
  emit model_->jointTouched(row_);
}

SetTitleCommand::SetTitleCommand(JobModel* model, std::string title)
    : model_(model), before_(model->job().title), after_(std::move(title)) {
  setText(Named(QT_TRANSLATE_NOOP("JobList", "Title")));
}

void SetTitleCommand::redo() { model_->SetTitle(after_); }
void SetTitleCommand::undo() { model_->SetTitle(before_); }

// The text before this edit decides: "Oak " followed by "Oak f" starts a new step, while deleting
// the space, "Oak " to "Oak", still merges. before_ stays that of the first edit.
bool SetTitleCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const SetTitleCommand*>(other);
  if (next->model_ != model_) return false;
  // A space typed ends the word: what follows is the next step.
  if (!after_.empty() && after_.back() == ' ' && next->after_.size() > after_.size()) return false;
  after_ = next->after_;
  if (after_ == before_) setObsolete(true);
  return true;
}

SetLengthsCommand::SetLengthsCommand(JobModel* model, LengthFormat lengths)
    : model_(model), before_(model->job().lengths), after_(lengths) {
  setText(Named(QT_TRANSLATE_NOOP("JobList", "Lengths")));
}

void SetLengthsCommand::redo() { model_->SetLengths(after_); }
void SetLengthsCommand::undo() { model_->SetLengths(before_); }

SetUnitCommand::SetUnitCommand(JobModel* model, LengthUnit unit)
    : model_(model), before_(model->job().unit), after_(unit) {
  setText(Named(QT_TRANSLATE_NOOP("JobList", "Unit")));
}

void SetUnitCommand::redo() { model_->SetUnit(after_); }
void SetUnitCommand::undo() { model_->SetUnit(before_); }
