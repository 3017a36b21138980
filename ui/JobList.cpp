/*
 * Keeps a job, a list of joints with a title and a choice of lengths, in a window beside the
 * calculator, and puts its commands into the calculator's File menu. Edits are pushed on one undo
 * stack as pairs of closures that change the model and then select a row. The stack's clean state
 * is the measure of unsaved changes: it drives the window title, the delayed recovery copy and the
 * question asked before a job is left. Opening, restoring and starting a job meet in ShowJob,
 * which swaps the model's contents and empties the stack. The calculator's close and first
 * activation arrive through an event filter.
 */
#include "ui/JobList.h"

#include "job/AtomicFile.h"
#include "job/CutList.h"
#include "ui/JobPrint.h"
#include "ui/PrintDialog.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include "ui/Accelerators.h"
#include "ui/CutSheet.h"
#include "ui/JobModel.h"
#include "ui/Remembered.h"
#include "ui/VantrelMain.h"
#include "job/JobFile.h"
#include "job/Recovery.h"
#include "platform/qt/Application.h"
#include "platform/qt/Language.h"

// Static, so one call of EndSignalled holds for whichever list is asked by MayEnd.
bool JobList::endSignalled_ = false;

namespace {

// Changed restarts the timer, so a run of quick edits leads to one write, 300 ms after the last of
// them.
constexpr int kRecoveryDelayMs = 300;
// Kept below ten: FillRecentMenu uses the entry's number as its accelerator, and that works with a
// single digit.
constexpr int kRecentCount = 8;

// The lengths choices as the list names them, as the cut sheet does.
struct LengthRow {
  LengthFormat format;
  const char* caption;
};
// The order is also the order of the combo box: its index is used directly as an index here, so a
// new row needs no other table. The captions are only marked for translation here and are
// translated when the box is filled.
constexpr LengthRow kLengthRows[] = {
    {LengthFormat::Decimal, QT_TRANSLATE_NOOP("JobList", "As entered")},
    {LengthFormat::Inch16, QT_TRANSLATE_NOOP("JobList", "Feet-inches to 1/16")},
    {LengthFormat::Inch32, QT_TRANSLATE_NOOP("JobList", "Feet-inches to 1/32")},
};

// A format that has no row falls back to the first one, so the box always gets a valid index.
int LengthIndex(LengthFormat format) {
  for (int i = 0; i < int(std::size(kLengthRows)); ++i)
    if (kLengthRows[i].format == format) return i;
  return 0;
}

// One change of the job: what redo and undo do.
class JobCommand : public QUndoCommand {
 public:
  // QUndoStack::push calls redo at once, so the first doing of a change is also its redo, and
  // callers must not change the model themselves. The closures may hold plain row numbers because
  // the stack runs them in strict order: when one runs, the rows stand as they did when it was
  // made.
  JobCommand(const QString& text, std::function<void()> redo, std::function<void()> undo)
      : redo_(std::move(redo)), undo_(std::move(undo)) {
    setText(text);
  }
  void redo() override { redo_(); }
  void undo() override { undo_(); }

 private:
  std::function<void()> redo_;
  std::function<void()> undo_;
};

// The name's editor in place: one line, no control characters, the name's length.
class NameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setMaxLength(int(kMaxJointNameLength));
      // The pattern refuses U+0000 to U+001F and U+007F, so a tab or a line break cannot enter a
      // name, while an empty name passes. The line owns the validator, which goes with it when the
      // editor closes.
      line->setValidator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[^\\x{0}-\\x{1f}\\x{7f}]*")), line));
      line->setAccessibleName(QCoreApplication::translate("JobList", "Joint name"));
    }
    return editor;
  }
};

// `text` goes in as the proposal and comes out as the answer. On Cancel it keeps its value and the
// result is false, so an empty answer that was confirmed can be told from no answer.
bool AskWithBox(QWidget* parent, const QString& title, const QString& label, QString& text, bool multiline) {
  bool ok = false;
  const QString answer = multiline
                             ? QInputDialog::getMultiLineText(parent, title, label, text, &ok)
                             : QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
  if (ok) text = answer;
  return ok;
}

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

// The list becomes a child of the calculator, which therefore deletes it; the caller must not. The
// menu items are added here and not in the constructor, so a list made without this call has null
// menu actions to reckon with.
JobList* AddJobList(TVantrelCalc* calculator) {
  TCutSheet::LengthChoice = RememberedLengths(kCutSheetLengthsKey);
  auto* list = new JobList(calculator);
  list->AddMenuItems(calculator->File1, calculator->N1);
  return list;
}

// Looks among the direct children by type, so no pointer has to be kept elsewhere. The result is
// null for a null calculator and before AddJobList has run.
JobList* JobListOf(const TVantrelCalc* calculator) {
  return calculator ? calculator->findChild<JobList*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// --- The window ---------------------------------------------------------------

JobList::JobList(TVantrelCalc* calculator)
    : QWidget(calculator, Qt::Window),
      calculator_(calculator),
      model_(new JobModel(this)),
      undo_(new QUndoStack(this)),
      table_(new QTableView(this)) {
  setObjectName(QStringLiteral("JobList"));
  setAccessibleName(tr("Job list"));
  resize(900, 420);

  // The dialogs are reached through function members, so another function can be assigned to
  // supply the text or the path. The path functions answer with an empty string for Cancel, and
  // the callers test for that.
  AskText = [this](const QString& title, const QString& label, QString& text, bool multiline) {
    return AskWithBox(this, title, label, text, multiline);
  };
  const QString filter = tr("Vantrel jobs (*%1);;All files (*)").arg(QLatin1String(kJobFileExtension));
  AskOpenPath = [this, filter] {
    return QFileDialog::getOpenFileName(this, tr("Open job"), QString(), filter);
  };
  AskSavePath = [this, filter] {
    QString path = QFileDialog::getSaveFileName(this, tr("Save job as"), path_, filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QLatin1String(kJobFileExtension);
    return path;
  };

  AskExportPath = [this] {
    return QFileDialog::getSaveFileName(this, tr("Export"), QString(),
                                        tr("CSV (*.csv);;TSV (*.tsv);;All files (*)"));
  };
  AskImportPath = [this] {
    return QFileDialog::getOpenFileName(this, tr("Import cut list"), QString(),
                                        tr("Cut lists (*.csv *.tsv *.txt);;All files (*)"));
  };

  // The letters are given out in one call for the whole window. The places in this list count: 0
  // and 1 are the labels, and the button table below refers to 2 to 12 by number, so a caption put
  // in between shifts those numbers.
  const QStringList captions = AssignAccelerators(
      {tr("Title:"), tr("Lengths:"), tr("Add.."), tr("Replace"), tr("Open in calculator"), tr("Remove"),
       tr("Duplicate"), tr("Move up"), tr("Move down"), tr("Rename"), tr("Note.."), tr("Undo"), tr("Redo")});

  auto* top = new QGridLayout;
  auto* titleLabel = new QLabel(captions[0], this);
  TitleEdit = new QLineEdit(this);
  TitleEdit->setObjectName(QStringLiteral("Title"));
  TitleEdit->setAccessibleName(tr("Job title"));
  TitleEdit->setMaxLength(int(kMaxJobTitleLength));
  TitleEdit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[^\\x{0}-\\x{1f}\\x{7f}]*")), TitleEdit));
  titleLabel->setBuddy(TitleEdit);
  auto* lengthsLabel = new QLabel(captions[1], this);
  Lengths = new QComboBox(this);
  Lengths->setObjectName(QStringLiteral("Lengths"));
  Lengths->setAccessibleName(tr("Lengths"));
  for (const LengthRow& row : kLengthRows) Lengths->addItem(tr(row.caption));
  lengthsLabel->setBuddy(Lengths);
  top->addWidget(titleLabel, 0, 0);
  top->addWidget(TitleEdit, 0, 1);
  top->addWidget(lengthsLabel, 0, 2);
  top->addWidget(Lengths, 0, 3);
  top->setColumnStretch(1, 1);

  table_->setObjectName(QStringLiteral("Joints"));
  table_->setAccessibleName(tr("Joints"));
  // The model has to be set before the selection is connected further down, because setModel gives
  // the view a new selection model and a connection to the earlier one would stay silent.
  table_->setModel(model_);
  // The view does not take ownership of a delegate, hence the table as its parent.
  table_->setItemDelegateForColumn(JobModel::kNameColumn, new NameDelegate(table_));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Editing starts with the edit key or from RenameJoint. A double click is left free, so that it
  // can activate the row and open the joint in the calculator.
  table_->setEditTriggers(QAbstractItemView::EditKeyPressed);
  // Tab leaves the table for the next control instead of walking through its cells.
  table_->setTabKeyNavigation(false);
  table_->setDragEnabled(true);
  table_->setAcceptDrops(true);
  table_->setDropIndicatorShown(true);
  table_->setDragDropMode(QAbstractItemView::InternalMove);
  table_->setDefaultDropAction(Qt::MoveAction);
  table_->setWordWrap(false);
  // Rows of one height, columns of fixed widths: a long job opens without
  // measuring every row.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table_->horizontalHeader()->setStretchLastSection(true);
  // A sample figure with a space after it sets the width of a figure column; the name column gets
  // twice that.
  const int digits = table_->fontMetrics().horizontalAdvance(QStringLiteral("0000.00 "));
  table_->setColumnWidth(JobModel::kNameColumn, digits * 2);
  for (int c = JobModel::kFirstFigureColumn; c < JobModel::kNoteColumn; ++c) {
    // A head in the language gets the room to be read whole.
    const bool translated = model_->headerData(c, Qt::Horizontal).toString() !=
                            QLatin1String(kFigures[std::size_t(c - JobModel::kFirstFigureColumn)].name);
    table_->setColumnWidth(
        c, translated ? std::max(digits, table_->horizontalHeader()->sectionSizeHint(c)) : digits);
  }

  // Member pointers let one loop create a button, store it in its field and connect it. A null
  // `run` marks the four buttons connected after the loop: the moves need a direction, and undo
  // and redo go straight to the stack.
  struct ButtonRow {
    QPushButton* JobList::*button;
    const char* name;
    int caption;
    void (JobList::*run)();
  };
  const ButtonRow buttons[] = {
      {&JobList::AddButton, "Add", 2, &JobList::AddJoint},
      {&JobList::ReplaceButton, "Replace", 3, &JobList::ReplaceJoint},
      {&JobList::OpenButton, "OpenInCalculator", 4, &JobList::OpenInCalculator},
      {&JobList::RemoveButton, "Remove", 5, &JobList::RemoveJoint},
      {&JobList::DuplicateButton, "Duplicate", 6, &JobList::DuplicateJoint},
      {&JobList::UpButton, "MoveUp", 7, nullptr},
      {&JobList::DownButton, "MoveDown", 8, nullptr},
      {&JobList::RenameButton, "Rename", 9, &JobList::RenameJoint},
      {&JobList::NoteButton, "Note", 10, &JobList::EditNote},
      {&JobList::UndoButton, "Undo", 11, nullptr},
      {&JobList::RedoButton, "Redo", 12, nullptr},
  };
  auto* side = new QVBoxLayout;
  for (const ButtonRow& row : buttons) {
    auto* button = new QPushButton(captions[row.caption], this);
    button->setObjectName(QLatin1String(row.name));
    // The name for screen readers is the caption without its marks: "&Add.." becomes "Add". The
    // ampersands go first, then the two closing dots.
    QString spoken = captions[row.caption];
    spoken.remove(QLatin1Char('&'));
    if (spoken.endsWith(QLatin1String(".."))) spoken.chop(2);
    button->setAccessibleName(spoken);
    button->setAutoDefault(false);
    side->addWidget(button);
    this->*row.button = button;
    if (const auto run = row.run)
      connect(button, &QPushButton::clicked, this,
              [this, run] { Application->Handle([&] { (this->*run)(); }); });
  }
  side->addStretch(1);
  connect(UpButton, &QPushButton::clicked, this, [this] { MoveJoint(-1); });
  connect(DownButton, &QPushButton::clicked, this, [this] { MoveJoint(+1); });
  connect(UndoButton, &QPushButton::clicked, undo_, &QUndoStack::undo);
  connect(RedoButton, &QPushButton::clicked, undo_, &QUndoStack::redo);

  auto* middle = new QHBoxLayout;
  middle->addWidget(table_, 1);
  middle->addLayout(side);
  auto* whole = new QVBoxLayout(this);
  whole->addLayout(top);
  whole->addLayout(middle, 1);
  setTabOrder(TitleEdit, Lengths);
  setTabOrder(Lengths, table_);
  setTabOrder(table_, AddButton);

  // Keys: in the table, Delete removes, Alt+Up and Alt+Down move, Ctrl+D
  // duplicates; anywhere in the window Ctrl+Z and Ctrl+Shift+Z undo and redo.
  struct KeyRow {
    QKeySequence key;
    QWidget* on;
    std::function<void()> run;
  };
  const KeyRow keys[] = {
      {QKeySequence(Qt::Key_Delete), table_, [this] { RemoveJoint(); }},
      {QKeySequence(Qt::ALT | Qt::Key_Up), table_, [this] { MoveJoint(-1); }},
      {QKeySequence(Qt::ALT | Qt::Key_Down), table_, [this] { MoveJoint(+1); }},
      {QKeySequence(Qt::CTRL | Qt::Key_D), table_, [this] { DuplicateJoint(); }},
      {QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] { undo_->undo(); }},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, [this] { undo_->redo(); }},
  };
  for (const KeyRow& key : keys) {
    auto* action = new QAction(key.on);
    action->setShortcut(key.key);
    // Keys on the table act only while the table itself has the focus. Delete pressed in the title
    // field, or in a name being edited in place, therefore edits text and does not remove a joint.
    action->setShortcutContext(key.on == this ? Qt::WindowShortcut : Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [run = key.run] { Application->Handle([&] { run(); }); });
    key.on->addAction(action);
  }

  connect(table_, &QAbstractItemView::activated, this,
          [this] { Application->Handle([&] { OpenInCalculator(); }); });
  // The selection and the number of rows both decide which buttons make sense: adding a row below
  // the last one enables Move down although the current row has not changed.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &JobList::UpdateButtons);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &JobList::UpdateButtons);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &JobList::UpdateButtons);
  connect(model_, &QAbstractItemModel::modelReset, this, &JobList::UpdateButtons);
  connect(undo_, &QUndoStack::canUndoChanged, UndoButton, &QWidget::setEnabled);
  connect(undo_, &QUndoStack::canRedoChanged, RedoButton, &QWidget::setEnabled);
  // Both signals are needed. A push or an undo moves the index, while saving changes the clean
  // state and leaves the index where it is.
  connect(undo_, &QUndoStack::indexChanged, this, &JobList::Changed);
  connect(undo_, &QUndoStack::cleanChanged, this, &JobList::Changed);

  // A name edited in the table comes here instead of being written by the model, so that renaming
  // can be undone. SetJoint drops a name that is the same as before.
  model_->OnRename = [this](int row, const std::string& name) {
    JobJoint joint = model_->joint(row);
    joint.name = name;
    SetJoint(row, joint, tr("Rename"));
  };
  // The way back is the same move with its ends swapped: a joint taken from row 0 to row 2 returns
  // from row 2 to row 0. The selection follows the joint in both directions.
  model_->OnMove = [this](int from, int to) {
    undo_->push(new JobCommand(
        tr("Move"),
        [this, from, to] {
          model_->MoveJoint(from, to);
          SelectRow(to);
        },
        [this, from, to] {
          model_->MoveJoint(to, from);
          SelectRow(from);
        }));
  };
  connect(model_, &JobModel::titleChanged, this, [this] {
    const QString title = QString::fromStdString(model_->job().title);
    // Setting an equal text would still move the cursor to the end. setText does not emit
    // editingFinished, so this cannot come back as another title change.
    if (TitleEdit->text() != title) TitleEdit->setText(title);
    UpdateTitle();
  });
  connect(model_, &JobModel::lengthsChanged, this, [this] {
    // Without the blocker, a choice coming from the model, as after an undo, would be taken for
    // the user's own and stored as the remembered one for new jobs.
    const QSignalBlocker quiet(Lengths);
    Lengths->setCurrentIndex(LengthIndex(model_->job().lengths));
  });
  connect(TitleEdit, &QLineEdit::editingFinished, this, [this] { SetTitle(TitleEdit->text()); });
  connect(Lengths, &QComboBox::currentIndexChanged, this, [this](int index) {
    // A combo box reports -1 when nothing is selected, and that is no index into the table.
    if (index < 0) return;
    RememberLengths(kJobLengthsKey, kLengthRows[index].format);
    SetLengths(kLengthRows[index].format);
  });

  recoveryTimer_.setSingleShot(true);
  recoveryTimer_.setInterval(kRecoveryDelayMs);
  connect(&recoveryTimer_, &QTimer::timeout, this, &JobList::WriteRecoveryNow);

  // The filter lets the list see the calculator's close and activation without any code for it in
  // the calculator.
  calculator_->installEventFilter(this);

  // An empty job to begin with; a recovery copy stays until it is offered.
  Job job;
  job.lengths = RememberedLengths(kJobLengthsKey);
  // Comes after the connections above, so that signals sent by the model for this first job
  // already reach the title field and the lengths box.
  model_->SetJob(std::move(job));
  UpdateTitle();
  UpdateButtons();
}

// A recovery write still waiting for its timer is made now, since the timer goes with this object.
// The model and the stack are children and still exist while this body runs.
JobList::~JobList() {
  calculator_->removeEventFilter(this);
  FlushRecovery();
}

// Undoing back to the state last saved counts as saved again, and Changed then removes the
// recovery copy.
bool JobList::Unsaved() const { return !undo_->isClean(); }

bool JobList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == calculator_) {
    if (event->type() == QEvent::WindowActivate && !offered_) {
      // Set before the delayed call, so a second activation in the meantime does not ask twice.
      offered_ = true;
      // After the window's own first activation has run.
      QTimer::singleShot(0, this, [this] { OfferRecovery(); });
    } else if (event->type() == QEvent::Close) {
      // When the user cancels, the event is both ignored, which keeps the window open, and
      // swallowed, so the calculator's own close handling does not run.
      if (!MayEnd()) {
        event->ignore();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Gives -1 when there is no current row, which the row commands test before they do anything.
int JobList::CurrentRow() const {
  const QModelIndex current = table_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

// A row out of range is ignored, which lets callers pass count() - 1 for an emptied list, that is
// -1. The current index is set as well as the selection because CurrentRow reads the former.
void JobList::SelectRow(int row) {
  if (row < 0 || row >= model_->count()) return;
  table_->setCurrentIndex(model_->index(row, JobModel::kNameColumn));
  table_->selectRow(row);
}

// Move up is off in the first row and Move down in the last, matching the bounds test in
// MoveJoint.
void JobList::UpdateButtons() {
  const bool one = CurrentRow() >= 0;
  for (QPushButton* b : {ReplaceButton, OpenButton, RemoveButton, DuplicateButton, RenameButton, NoteButton})
    b->setEnabled(one);
  UpButton->setEnabled(one && CurrentRow() > 0);
  DownButton->setEnabled(one && CurrentRow() < model_->count() - 1);
  UndoButton->setEnabled(undo_->canUndo());
  RedoButton->setEnabled(undo_->canRedo());
}

// The job's title comes first, then the file's name, then a fixed text. The [*] is Qt's place for
// the modified mark and has to be in the title before setWindowModified is called.
void JobList::UpdateTitle() {
  QString name = QString::fromStdString(model_->job().title);
  if (name.isEmpty() && !path_.isEmpty()) name = QFileInfo(path_).fileName();
  if (name.isEmpty()) name = tr("Untitled job");
  setWindowTitle(tr("%1[*] - Job list").arg(name));
  setWindowModified(Unsaved());
}

// --- Changes ----------------------------------------------------------------

bool JobList::CalculatorTexts(JobJoint& joint) {
  // As Print does: the field being edited gets its check first, and the joint
  // is the one the results now come from.
  if (!calculator_->CheckAndRecalculate(calculator_->ActiveField())) return false;
  // The order of Fields() is relied on here and in OpenInCalculator, which fills the same fields
  // by index from Texts(). The joint's name and note are left as the caller gave them.
  const auto fields = calculator_->Fields();
  joint.A = fields[0]->text().toStdString();
  joint.b = fields[1]->text().toStdString();
  joint.a1 = fields[2]->text().toStdString();
  joint.a2 = fields[3]->text().toStdString();
  return true;
}

// Counting starts one past the number of joints and goes on until a name is free. With the three
// joints "Joint 1", "Joint 2" and "Joint 4", "Joint 4" is tried and found taken, so "Joint 5" is
// offered. This is only a proposal: AddJoint accepts a name already in use.
QString JobList::OfferedName() const {
  for (int n = model_->count() + 1;; ++n) {
    const std::string name = tr("Joint %1").arg(n).toStdString();
    const auto& joints = model_->job().joints;
    if (std::none_of(joints.begin(), joints.end(), [&](const JobJoint& j) { return j.name == name; }))
      return QString::fromStdString(name);
  }
}

void JobList::AddJoint() {
  JobJoint joint;
  // The fields are checked before the name is asked for, so nobody names a joint that the
  // calculator then refuses.
  if (!CalculatorTexts(joint)) return;
  QString name = OfferedName();
  if (!AskText(tr("Add joint"), tr("Name of the joint:"), name, false)) return;
  // The input box sets no limit of its own, so the name is brought to one line and to its length
  // here.
  name = OneLineName(name).left(int(kMaxJointNameLength));
  joint.name = name.toStdString();
  // A new joint goes right below the current one, or to the end when none is current: with row 1
  // current it becomes row 2.
  const int row = CurrentRow() >= 0 ? CurrentRow() + 1 : model_->count();
  InsertJoint(row, joint);
}

// Also serves Duplicate and the import. `row` may equal count(), which appends. The closure keeps
// its own copy of the joint, so redo after undo brings back the same one.
void JobList::InsertJoint(int row, const JobJoint& joint) {
  undo_->push(new JobCommand(
      tr("Add"),
      [this, row, joint] {
        model_->InsertJoints(row, {joint});
        SelectRow(row);
      },
      [this, row] {
        model_->RemoveJoints(row, 1);
        SelectRow(std::min(row, model_->count() - 1));
      }));
}

void JobList::SetJoint(int row, const JobJoint& joint, const QString& what) {
  const JobJoint before = model_->joint(row);
  // An unchanged joint makes no command; otherwise confirming a note without editing it would mark
  // the job as unsaved and add an undo step that does nothing.
  if (before == joint) return;
  undo_->push(new JobCommand(
      what,
      [this, row, joint] {
        model_->SetJoint(row, joint);
        SelectRow(row);
      },
      [this, row, before] {
        model_->SetJoint(row, before);
        SelectRow(row);
      }));
}

void JobList::ReplaceJoint() {
  const int row = CurrentRow();
  if (row < 0) return;
  // Starts from the joint in the list, so its name and note survive and just the calculator's
  // texts are replaced.
  JobJoint joint = model_->joint(row);
  if (!CalculatorTexts(joint)) return;
  SetJoint(row, joint, tr("Replace"));
}

// Copies the joint's texts into the calculator and leaves the job alone, so there is nothing to
// undo. Recalculate comes last, when all the fields hold the texts of the same joint.
void JobList::OpenInCalculator() {
  const int row = CurrentRow();
  if (row < 0) return;
  const JobJoint joint = model_->joint(row);
  const auto texts = joint.Texts();
  const auto fields = calculator_->Fields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i]->setText(QString::fromUtf8(texts[i].data(), qsizetype(texts[i].size())));
  calculator_->raise();
  calculator_->activateWindow();
  calculator_->Recalculate();
}

void JobList::RemoveJoint() {
  const int row = CurrentRow();
  if (row < 0) return;
  // The copy has to be taken before the push, which removes the joint at once; undo puts this copy
  // back.
  const JobJoint joint = model_->joint(row);
  undo_->push(new JobCommand(
      tr("Remove"),
      [this, row] {
        model_->RemoveJoints(row, 1);
        // The selection goes to the joint that moved into the gap, or to the new last one.
        // Removing row 2 of three leaves two joints, and min(2, 1) selects row 1.
        SelectRow(std::min(row, model_->count() - 1));
      },
      [this, row, joint] {
        model_->InsertJoints(row, {joint});
        SelectRow(row);
      }));
}

// The copy goes right below the original and keeps its name and note; the insertion selects it.
void JobList::DuplicateJoint() {
  const int row = CurrentRow();
  if (row < 0) return;
  InsertJoint(row + 1, model_->joint(row));
}

void JobList::MoveJoint(int by) {
  const int row = CurrentRow();
  const int to = row + by;
  // `row` needs its own test: with no current row it is -1, and a step of +1 gives 0, which would
  // pass as a target.
  if (row < 0 || to < 0 || to >= model_->count()) return;
  // Goes through the model's callback, which holds the one undoable form of a move.
  model_->OnMove(row, to);
}

// Only opens the editor in place and returns; the new name arrives later through OnRename. The
// call to edit works although the edit triggers allow the edit key alone.
void JobList::RenameJoint() {
  const int row = CurrentRow();
  if (row < 0) return;
  const QModelIndex name = model_->index(row, JobModel::kNameColumn);
  table_->setFocus();
  table_->setCurrentIndex(name);
  table_->edit(name);
}

void JobList::EditNote() {
  const int row = CurrentRow();
  if (row < 0) return;
  JobJoint joint = model_->joint(row);
  QString note = QString::fromStdString(joint.note);
  if (!AskText(tr("Note"), tr("Note for %1:").arg(Quoted(QString::fromStdString(joint.name))), note, true))
    return;
  // Counts whole characters, not UTF-16 units: an emoji outside the basic plane is one here but
  // two in QString::size(). A note that is too long is refused as a whole, and the joint keeps its
  // old one.
  if (std::size_t(note.toStdU32String().size()) > kMaxJointNoteLength) {
    ShowMessage(tr("A note holds at most 2,000 characters."));
    return;
  }
  joint.note = note.toStdString();
  SetJoint(row, joint, tr("Note"));
}

// Safe to call repeatedly with the same text, since an equal title makes no command. The save,
// print and export commands rely on that: they call it for a title still being typed, and
// editingFinished may then bring the same text again.
void JobList::SetTitle(const QString& title) {
  const std::string after = OneLineName(title).left(int(kMaxJobTitleLength)).toStdString();
  const std::string before = model_->job().title;
  if (after == before) return;
  undo_->push(new JobCommand(
      tr("Title"), [this, after] { model_->SetTitle(after); }, [this, before] { model_->SetTitle(before); }));
}

void JobList::SetLengths(LengthFormat lengths) {
  const LengthFormat before = model_->job().lengths;
  // Choosing the format the job already has adds no undo step.
  if (lengths == before) return;
  undo_->push(new JobCommand(
      tr("Lengths"), [this, lengths] { model_->SetLengths(lengths); },
      [this, before] { model_->SetLengths(before); }));
}

// --- The job's file and its recovery copy ----------------------------------------

void JobList::ShowJob(Job job, const QString& path, bool saved) {
  // Silences Changed while the stack is emptied. Clearing makes the stack clean for a moment, and
  // Changed would take that as saved and delete the recovery copy of the very job being restored.
  showing_ = true;
  recoveryTimer_.stop();
  model_->SetJob(std::move(job));
  path_ = path;
  // The old commands hold row numbers and joints of the job before; run against the new one they
  // would spoil it.
  undo_->clear();
  // resetClean leaves the empty stack not clean, so a restored job counts as unsaved although
  // there is nothing to undo. The Changed call below then starts the timer, and a fresh recovery
  // copy is written.
  if (saved)
    RemoveRecovery();
  else
    undo_->resetClean();
  showing_ = false;
  Changed();
  if (model_->count() > 0) SelectRow(0);
  // Needed once more because the calls above may have run before the selection settled on the new
  // job.
  UpdateButtons();
}

// The one place that reacts to the stack. An unsaved job restarts the delay, and a clean one drops
// both the pending write and the copy on disk.
void JobList::Changed() {
  if (showing_) return;
  UpdateTitle();
  UpdateButtons();
  if (Unsaved()) {
    recoveryTimer_.start();
  } else {
    recoveryTimer_.stop();
    RemoveRecovery();
  }
}

void JobList::WriteRecoveryNow() {
  if (!Unsaved()) return;
  // The job's path goes into the copy, so that a restored job can still be saved to its own file.
  const JobSaveResult result = WriteRecovery(model_->job(), path_.toStdString());
  if (result.ok) {
    // Forgetting the last error lets the same failure be told again if it returns after a write
    // that succeeded.
    recoveryError_.clear();
    return;
  }
  // Told once, not after every change while it lasts.
  const QString message = QString::fromStdString(result.message);
  if (message == recoveryError_) return;
  recoveryError_ = message;
  // On the way out (the window going with the application) there is no one to tell.
  if (Application) Application->ShowErrorBox(message);
}

// Does something only while a write is pending. With the timer idle, the last change has either
// been handled already or needs no copy.
void JobList::FlushRecovery() {
  if (!recoveryTimer_.isActive()) return;
  recoveryTimer_.stop();
  WriteRecoveryNow();
}

// True means the caller may go on. Discard changes nothing here: the job stays unsaved, and the
// caller has to replace it or clear the stack.
bool JobList::AskToLeave() {
  if (!Unsaved()) return true;
  // The name is the part of the window title before the mark: "Garage[*] - Job list" gives
  // "Garage". A hidden list is not used as the parent of the box.
  QMessageBox box(QMessageBox::Warning, Application ? Application->Title : QString(),
                  tr("The job %1 has unsaved changes. Save them?")
                      .arg(Quoted(windowTitle().section(QStringLiteral("[*]"), 0, 0))),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  isVisible() ? this : nullptr);
  box.setObjectName(QStringLiteral("UnsavedJob"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      // A save that fails, or a file dialog that is cancelled, gives false and so holds back
      // whatever was going to replace the job.
      return SaveJob();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

// Asked when the calculator is about to close; false keeps it open.
bool JobList::MayEnd() {
  // An end signal asks nothing: the recovery copy keeps the job.
  if (endSignalled_) {
    FlushRecovery();
    if (Unsaved()) WriteRecoveryNow();
    return true;
  }
  if (!AskToLeave()) return false;
  if (Unsaved()) {
    // Discarded: nothing to recover.
    showing_ = true;
    recoveryTimer_.stop();
    // Leaves the stack clean, so neither the timer nor the destructor writes the discarded job
    // back as a recovery copy. The flag keeps Changed from running in between, and the copy is
    // removed afterwards.
    undo_->clear();
    showing_ = false;
    RemoveRecovery();
  }
  return true;
}

// While this is set, MayEnd writes the copy and agrees without a dialog.
void JobList::EndSignalled(bool signalled) { endSignalled_ = signalled; }

void JobList::OfferRecovery() {
  const RecoveredJob found = ReadRecovery();
  if (!found.found) return;
  const QString title = Application ? Application->Title : QString();
  // A copy that cannot be read is not deleted without asking. The Ignore button only gets another
  // caption, so the box still returns Ignore for it and the copy stays.
  if (!found.read.ok) {
    QMessageBox box(QMessageBox::Warning, title,
                    tr("%1\n\nDiscard the recovery copy?").arg(QString::fromStdString(found.read.message)),
                    QMessageBox::Discard | QMessageBox::Ignore, calculator_);
    box.setObjectName(QStringLiteral("Recovery"));
    box.button(QMessageBox::Ignore)->setText(tr("Keep"));
    if (box.exec() == QMessageBox::Discard) RemoveRecovery();
    return;
  }
  const Job& job = found.read.job;
  const QString jobTitle = QString::fromStdString(job.title);
  const QString jobPath = QString::fromStdString(found.jobPath);
  const int joints = int(job.joints.size());
  // Each mix of title and path has a whole sentence of its own, with the number of joints given to
  // tr for the plural form. Where both are named, arg gets them in one call, so a title that
  // contains "%2" is not filled with the path.
  QString question;
  if (job.title.empty() && found.jobPath.empty())
    question = tr("A job with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?", nullptr,
                  joints);
  else if (job.title.empty())
    question = tr("A job (%1) with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?",
                  nullptr, joints)
                   .arg(jobPath);
  else if (found.jobPath.empty())
    question = tr("The job \"%1\" with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?",
                  nullptr, joints)
                   .arg(jobTitle);
  else
    question = tr("The job \"%1\" (%2) with %n joint(s) had unsaved changes when Vantrel last ended. "
                  "Restore it?",
                  nullptr, joints)
                   .arg(jobTitle, jobPath);
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, calculator_);
  box.setObjectName(QStringLiteral("Recovery"));
  QPushButton* restore = box.addButton(tr("Restore"), QMessageBox::AcceptRole);
  restore->setObjectName(QStringLiteral("Restore"));
  QPushButton* discard = box.addButton(QMessageBox::Discard);
  box.setDefaultButton(restore);
  box.setEscapeButton(discard);
  box.exec();
  if (box.clickedButton() == restore) {
    // Passed on as not saved: the restored changes are in no job file yet, so leaving the job will
    // ask again.
    ShowJob(job, QString::fromStdString(found.jobPath), false);
    ShowList();
  } else {
    if (box.clickedButton() == discard) RemoveRecovery();
    // The calculator takes the keys again.
    calculator_->activateWindow();
  }
}

void JobList::NewJob() {
  if (!AskToLeave()) return;
  Job job;
  // A new job starts with the lengths last chosen in the box, not with those of the job it
  // replaces.
  job.lengths = RememberedLengths(kJobLengthsKey);
  ShowJob(std::move(job), QString(), true);
  ShowList();
}

void JobList::OpenJobAsk() {
  if (!AskToLeave()) return;
  const QString path = AskOpenPath();
  // Cancel leaves the current job as it is, even if Discard was chosen just before, because
  // nothing has been replaced yet.
  if (path.isEmpty()) return;
  // Asked already.
  const JobReadResult read = ReadJobFile(QFileInfo(path).absoluteFilePath().toStdString());
  // The file is read completely before ShowJob is called, so one that cannot be read leaves the
  // current job in place.
  if (!read.ok) {
    Application->ShowErrorBox(QString::fromStdString(read.message));
    return;
  }
  ShowJob(read.job, QFileInfo(path).absoluteFilePath(), true);
  Remember(path_);
  ShowList();
}

// The same steps as OpenJobAsk for a path already known, as from the recent jobs. False means that
// the user stayed with the current job or that the file could not be read.
bool JobList::OpenJob(const QString& path) {
  if (!AskToLeave()) return false;
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const JobReadResult read = ReadJobFile(absolute.toStdString());
  if (!read.ok) {
    Application->ShowErrorBox(QString::fromStdString(read.message));
    return false;
  }
  ShowJob(read.job, absolute, true);
  Remember(absolute);
  ShowList();
  return true;
}

// A job without a file asks for one first. True means the file was written, which AskToLeave
// depends on.
bool JobList::SaveJob() {
  if (path_.isEmpty()) return SaveJobAs();
  return SaveJobTo(path_);
}

bool JobList::SaveJobAs() {
  const QString path = AskSavePath();
  if (path.isEmpty()) return false;
  return SaveJobTo(path);
}

bool JobList::SaveJobTo(const QString& path) {
  // A title being typed belongs to the job saved.
  SetTitle(TitleEdit->text());
  // Made absolute so that the stored path does not depend on the working directory and the same
  // file is found again in the recent list.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const JobSaveResult saved = SaveJobFile(absolute.toStdString(), model_->job());
  if (!saved.ok) {
    Application->ShowErrorBox(QString::fromStdString(saved.message));
    return false;
  }
  // Taken over only after the write succeeded: a failed Save as leaves the job tied to its former
  // file and still unsaved.
  path_ = absolute;
  recoveryTimer_.stop();
  undo_->setClean();
  // setClean signals just when the state changes, so a job that was clean already would not pass
  // through Changed. The removal here and the title update below cover that case, such as Save as
  // under a new name.
  RemoveRecovery();
  Remember(absolute);
  UpdateTitle();
  return true;
}

void JobList::ShowList() {
  // Placed only when it was hidden, so a window the user has moved stays where it is. A main
  // window from x 100 with a width of 400 has its right edge at 499, and the list opens at 507.
  if (!isVisible()) {
    show();
    // Beside the main window, where the screen leaves room.
    const QRect main = calculator_->frameGeometry();
    move(main.right() + 8, main.top());
  }
  raise();
  activateWindow();
}

// --- The File menu --------------------------------------------------------------

QStringList JobList::RecentJobs() {
  // A key never written gives an empty list.
  return RememberedSettings().value(QLatin1String(kRecentJobsKey)).toStringList();
}

void JobList::Remember(const QString& path) {
  QStringList recent = RecentJobs();
  // Removing the path before putting it in front keeps an entry from appearing twice: after c is
  // used again, a, b, c becomes c, a, b. The oldest entries fall off the end.
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > kRecentCount) recent.removeLast();
  RememberedSettings().setValue(QLatin1String(kRecentJobsKey), recent);
}

// Runs each time the submenu is about to open, so it shows what has been saved or opened since. An
// empty list gets a disabled entry in place of a blank menu.
void JobList::FillRecentMenu() {
  RecentMenu->clear();
  const QStringList recent = RecentJobs();
  if (recent.isEmpty()) {
    RecentMenu->addAction(tr("No recent jobs"))->setEnabled(false);
    return;
  }
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QString name = QFileInfo(path).fileName();
    // A single ampersand would be taken for an accelerator mark, so it is doubled to be shown. The
    // number carries the accelerator, and the name is filled in last, so a percent sign in it is
    // not read as a place.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = RecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    action->setToolTip(path);
    action->setStatusTip(path);
    connect(action, &QAction::triggered, this, [this, path] { Application->Handle([&] { OpenJob(path); }); });
  }
}

void JobList::AddMenuItems(QMenu* menu, QAction* before) {
  // The job items stand between Cut sheet.. and Exit; every item of the menu
  // takes its accelerator by the menu's rule, in the menu's order.
  QStringList captions;
  // Counts the captions in front of `before`, separators included, since each adds one entry to
  // the list; the count is needed to cut them off again.
  int mine = 0;
  for (QAction* a : menu->actions()) {
    if (a == before) break;
    QString caption = a->isSeparator() ? QStringLiteral("-") : a->text();
    caption.remove(QLatin1Char('&'));
    captions << caption;
    ++mine;
  }
  const QStringList jobCaptions = {QStringLiteral("-"),     tr("New job"),       tr("Open job.."),
                                   tr("Recent jobs"),       tr("Save job"),      tr("Save job as.."),
                                   QStringLiteral("-"),     tr("Print job.."),   tr("Export.."),
                                   tr("Import cut list.."), QStringLiteral("-"), tr("Job list..")};
  // The items after the job items keep the letters they have: theirs are
  // taken before the job items choose.
  QStringList after;
  bool reached = false;
  for (QAction* a : menu->actions()) {
    // Turns true at `before` itself, so that item is among those whose letters are reserved.
    reached = reached || a == before;
    if (!reached || a->isSeparator()) continue;
    QString caption = a->text();
    caption.remove(QLatin1Char('&'));
    after << caption;
  }
  // The job captions come last, and mid drops all that precede them. With five captions before and
  // one after, mid(6) makes texts[0] the first separator and texts[1] New job, so the indexes
  // agree with jobCaptions.
  const QStringList texts = AssignAccelerators(captions + after + jobCaptions).mid(mine + after.size());

  menu->insertSeparator(before)->setObjectName(QStringLiteral("JobSeparator1"));
  struct ItemRow {
    QAction* JobList::*action;
    const char* name;
    int text;
    QKeySequence key;
    std::function<void()> run;
  };
  // The number is the place in jobCaptions; the ones skipped, 0, 3, 6 and 10, are the separators
  // and the submenu. Each item is inserted right before the same action, so the order of the rows
  // is the order in the menu.
  const ItemRow items[] = {
      {&JobList::NewJobAction, "NewJob1", 1, QKeySequence(), [this] { NewJob(); }},
      {&JobList::OpenJobAction, "OpenJob1", 2, QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenJobAsk(); }},
      {&JobList::SaveJobAction, "SaveJob1", 4, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveJob(); }},
      {&JobList::SaveJobAsAction, "SaveJobAs1", 5, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       [this] { SaveJobAs(); }},
      {&JobList::PrintJobAction, "PrintJob1", 7, QKeySequence(), [this] { PrintJobAsk(); }},
      {&JobList::ExportAction, "ExportJob1", 8, QKeySequence(), [this] { ExportJob(); }},
      {&JobList::ImportAction, "ImportCutList1", 9, QKeySequence(), [this] { ImportCutList(); }},
      {&JobList::JobListAction, "JobList1", 11, QKeySequence(), [this] { ShowList(); }},
  };
  for (const ItemRow& item : items) {
    // The submenu is no plain action and has no row, so it is put in when its follower, Save job,
    // comes up. The separators below are placed the same way.
    if (item.text == 4) {
      RecentMenu = new QMenu(texts[3], menu);
      RecentMenu->setObjectName(QStringLiteral("RecentJobs1"));
      RecentMenu->menuAction()->setObjectName(QStringLiteral("RecentJobs1"));
      menu->insertMenu(before, RecentMenu);
      connect(RecentMenu, &QMenu::aboutToShow, this, &JobList::FillRecentMenu);
      FillRecentMenu();
    }
    if (item.text == 7) menu->insertSeparator(before)->setObjectName(QStringLiteral("JobSeparator2"));
    if (item.text == 11) menu->insertSeparator(before)->setObjectName(QStringLiteral("JobSeparator3"));
    auto* action = new QAction(texts[item.text], menu);
    action->setObjectName(QLatin1String(item.name));
    action->setShortcut(item.key);
    menu->insertAction(before, action);
    this->*item.action = action;
    // The function is copied into the connection because the table is local and gone when the item
    // is chosen.
    connect(action, &QAction::triggered, this, [run = item.run] { Application->Handle([&] { run(); }); });
  }
  // The file keys work in the job list too.
  for (QAction* a : {OpenJobAction, SaveJobAction, SaveJobAsAction}) addAction(a);
}

void JobList::PrintJobAsk() {
  // The job as it stands, with a title being typed.
  SetTitle(TitleEdit->text());
  TPrintDialog& print = *calculator_->PrintDialog;
  // What can fail without the user is checked first, so the question about the cut sheets is not
  // asked in vain.
  if (!print.Loaded()) {
    Application->ShowErrorBox(print.UnavailableMessage());
    return;
  }
  if (!print.PrinterAvailable()) {
    Application->ShowErrorBox(tr("There is no default printer currently selected."));
    return;
  }
  const QMessageBox::StandardButton sheets =
      QMessageBox::question(this, tr("Print job"), tr("Print a cut sheet for each joint after the table?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
  // No prints the table alone, while Cancel gives up the whole print.
  if (sheets == QMessageBox::Cancel) return;
  if (!print.Execute()) return;
  QString error;
  // Without a text of its own, a failure is reported as an invalid printer.
  if (!PrintJob(model_->job(), print.StartDocument(tr("Cut list")), sheets == QMessageBox::Yes, &error))
    Application->ShowErrorBox(error.isEmpty() ? tr("Printer selected is not valid.") : error);
}

void JobList::ExportJob() {
  SetTitle(TitleEdit->text());
  // An unset function counts as Cancel.
  const QString path = AskExportPath ? AskExportPath() : QString();
  if (path.isEmpty()) return;
  const std::string file = QFile::encodeName(path).toStdString();
  // The separator follows from the file's name, so the name chosen in the dialog decides the
  // format. Exporting leaves the undo stack and the job's path alone: an unsaved job stays
  // unsaved.
  const std::string table = CutListTable(model_->job(), CutListSeparatorFor(file));
  const FileWriteResult written = WriteFileAtomically(file, table);
  if (!written.ok)
    Application->ShowErrorBox(
        tr("Cannot export to \"%1\": %2.").arg(path, QString::fromStdString(written.error)));
}

void JobList::ImportCutList() {
  const QString path = AskImportPath ? AskImportPath() : QString();
  if (path.isEmpty()) return;
  const CutListImport read = ImportCutListFile(QFile::encodeName(path).toStdString());
  if (read.ok) {
    // One step to undo: the joints are added in the file's order after the last.
    undo_->beginMacro(tr("Import cut list"));
    // count() is read anew for each joint, and it grows because a push inside a macro still runs
    // at once. Three joints added to a list of two go to rows 2, 3 and 4, and undo takes them out
    // in reverse.
    for (const JobJoint& joint : read.joints) InsertJoint(model_->count(), joint);
    undo_->endMacro();
    ShowList();
  }
  // Outside the test on purpose of both outcomes: a failed import has its message shown, and so
  // does one that succeeded with something to report.
  if (!read.message.empty()) ShowWarning(QString::fromStdString(read.message));
}
