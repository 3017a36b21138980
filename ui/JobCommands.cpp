#include "ui/JobCommands.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>

#include "ui/JobDocument.h"
#include "ui/JobModel.h"

namespace {

QString Named(const char* text) { return QCoreApplication::translate("JobList", text); }

}  // namespace

InsertJointCommand::InsertJointCommand(JobDocument* document, int row, JobJoint joint)
    : document_(document), row_(row), joint_(std::move(joint)) {
  setText(Named("Add joint"));
}

void InsertJointCommand::redo() {
  document_->Model()->InsertJoints(row_, {joint_});
  emit document_->rowTouched(row_);
}

void InsertJointCommand::undo() {
  JobModel* model = document_->Model();
  model->RemoveJoints(row_, 1);
  emit document_->rowTouched(std::min(row_, model->count() - 1));
}

RemoveJointCommand::RemoveJointCommand(JobDocument* document, int row)
    : document_(document), row_(row), joint_(document->Model()->joint(row)) {
  setText(Named("Remove joint"));
}

void RemoveJointCommand::redo() {
  JobModel* model = document_->Model();
  model->RemoveJoints(row_, 1);
  emit document_->rowTouched(std::min(row_, model->count() - 1));
}

void RemoveJointCommand::undo() {
  document_->Model()->InsertJoints(row_, {joint_});
  emit document_->rowTouched(row_);
}

MoveJointCommand::MoveJointCommand(JobDocument* document, int from, int to)
    : document_(document), from_(from), to_(to) {
  setText(Named("Move joint"));
}

void MoveJointCommand::redo() {
  document_->Model()->MoveJoint(from_, to_);
  emit document_->rowTouched(to_);
}

void MoveJointCommand::undo() {
  document_->Model()->MoveJoint(to_, from_);
  emit document_->rowTouched(from_);
}

bool MoveJointCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const MoveJointCommand*>(other);
  // The same joint carried on from where it stands now.
  if (next->document_ != document_ || next->from_ != to_) return false;
  to_ = next->to_;
  // Back where it was: nothing is left to undo.
  if (to_ == from_) setObsolete(true);
  return true;
}

SetJointCommand::SetJointCommand(JobDocument* document, int row, JobJoint joint, const QString& text)
    : document_(document), row_(row), before_(document->Model()->joint(row)), after_(std::move(joint)) {
  setText(text);
}

void SetJointCommand::redo() {
  document_->Model()->SetJoint(row_, after_);
  emit document_->rowTouched(row_);
}

void SetJointCommand::undo() {
  document_->Model()->SetJoint(row_, before_);
  emit document_->rowTouched(row_);
}

SetTitleCommand::SetTitleCommand(JobDocument* document, std::string title)
    : document_(document), before_(document->Model()->job().title), after_(std::move(title)) {
  setText(Named("Title"));
}

void SetTitleCommand::redo() { document_->Model()->SetTitle(after_); }
void SetTitleCommand::undo() { document_->Model()->SetTitle(before_); }

bool SetTitleCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const SetTitleCommand*>(other);
  if (next->document_ != document_) return false;
  // A space typed ends the word: what follows is the next step.
  if (!after_.empty() && after_.back() == ' ' && next->after_.size() > after_.size()) return false;
  after_ = next->after_;
  if (after_ == before_) setObsolete(true);
  return true;
}

SetLengthsCommand::SetLengthsCommand(JobDocument* document, LengthFormat lengths)
    : document_(document), before_(document->Model()->job().lengths), after_(lengths) {
  setText(Named("Lengths"));
}

void SetLengthsCommand::redo() { document_->Model()->SetLengths(after_); }
void SetLengthsCommand::undo() { document_->Model()->SetLengths(before_); }
