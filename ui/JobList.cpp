/*
 * Shows a job as a table in a window beside the calculator and hands the person's changes to a
 * JobDocument, whose signals come back to refresh title, buttons and current row. The calculator
 * is both source and target: its checked texts make a joint, and a joint's texts can go into its
 * fields. The window is made at once by AddJobList, or on first use by a holder that AddJobItems
 * leaves on the calculator. A recovery copy is offered once, at the calculator's first activation
 * or before a file is opened from outside, because putting in another job removes it.
 */
#include "ui/JobList.h"

#include "job/AtomicFile.h"
#include "job/CutList.h"
#include "ui/JobPrint.h"
#include "ui/PrintDialog.h"
#include "ui/Template.h"
#include "calc/JointSheet.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <memory>
#include <utility>

#include <sys/stat.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include "ui/Accelerators.h"
#include "ui/Choices.h"
#include "ui/CutSheet.h"
#include "ui/JobMenu.h"
#include "ui/JobWindowPlace.h"
#include "ui/JobModel.h"
#include "ui/Remembered.h"
#include "ui/VantrelMain.h"
#include "job/JobFile.h"
#include "job/JobText.h"
#include "job/Recovery.h"
#include "platform/desktop/RecentFiles.h"
#include "platform/qt/Application.h"
#include "platform/qt/Language.h"

namespace {

// The name's editor in place: one line, no control characters, the name's length.
class NameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The base class picks the editor; one that is a line edit gets the limits, anything else is
  // returned as it came. With the limits on the editor, too long a name cannot be typed at all,
  // rather than being refused afterwards.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setMaxLength(int(kMaxJointNameLength));
      line->setValidator(new OneLineValidator(line));
      line->setAccessibleName(QCoreApplication::translate("JobList", "Joint name"));
    }
    return editor;
  }
};

// A text's editor in place: one line of its field's length, named by its field.
class TextDelegate : public QStyledItemDelegate {
 public:
  TextDelegate(InputField field, QObject* parent) : QStyledItemDelegate(parent), field_(field) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setMaxLength(FieldMaxLength(field_));
      line->setValidator(new OneLineValidator(line));
      line->setAccessibleName(vantrel::Translated("FieldReading", FieldCaption(field_)));
    }
    return editor;
  }

 private:
  InputField field_;
};

// The kind's editor in place: the three kinds, each by its name in the job.
class KindDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Each item shows the kind's caption but carries its name as data. That name is what
  // setEditorData looks for and setModelData hands on, so the caption in the window's language
  // does not reach the job.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* box = new QComboBox(parent);
    box->setAccessibleName(QCoreApplication::translate("JobList", "Joint kind"));
    for (const JointKind kind : {JointKind::Miter, JointKind::Butt1, JointKind::Butt2})
      box->addItem(JointKindText(kind), QString::fromLatin1(JointKindName(kind)));
    // A kind chosen from the list is taken at once.
    connect(box, &QComboBox::activated, this, [this, box] {
      // Commit first, close second: on commitData the view reads the box through setModelData, and
      // a closed editor has nothing left to read. The casts are needed because createEditor is
      // const and signals are not.
      emit const_cast<KindDelegate*>(this)->commitData(box);
      emit const_cast<KindDelegate*>(this)->closeEditor(box);
    });
    return box;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* box = static_cast<QComboBox*>(editor);
    // findData gives -1 for a name that is not in the box; max turns that into 0, the miter item,
    // so the box is not left blank.
    box->setCurrentIndex(std::max(0, box->findData(index.data(Qt::EditRole))));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    model->setData(index, static_cast<QComboBox*>(editor)->currentData(), Qt::EditRole);
  }
};

bool AskWithBox(QWidget* parent, const QString& title, const QString& label, QString& text, bool multiline) {
  bool ok = false;
  const QString answer = multiline
                             ? QInputDialog::getMultiLineText(parent, title, label, text, &ok)
                             : QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
  if (ok) text = answer;
  return ok;
}

// The bar runs over a fixed 1000 steps, since a byte count may not fit the int that a progress
// dialog takes.
constexpr int kProgressSteps = 1000;
constexpr int kProgressDelayMs = 400;

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The job list is a window of its own to screen readers (a frame), named by
// its title.
QAccessibleInterface* JobListAccess(const QString& key, QObject* object) {
  // Qt asks the factory about objects of other classes too; a null answer leaves those to the
  // other factories. The widget test comes first because the static_cast checks nothing.
  if (key == QLatin1String("JobList") && object && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

// The figure columns as wide as their heads and their texts (feet-inch
// lengths are long); the rows measured are the shown ones and a bounded
// number more (the headers' precision), so a long job costs no more than a
// short one.
constexpr int kRowsMeasured = 100;
void FitFigureColumns(QTableView* table) {
  // The least width of a column: room for a plain number even when head and texts are shorter.
  // With 60 here, a head of 48 and a longest text of 92 pixels, the column becomes 92.
  const int digits = table->fontMetrics().horizontalAdvance(QStringLiteral("0000.00 "));
  QHeaderView* head = table->horizontalHeader();
  // The view's measure of a column is public in its base.
  QAbstractItemView* view = table;
  const int last = table->model()->columnCount() - 1;  // the note, stretched
  for (int c = JobModel::kFirstFigureColumn; c < last; ++c)
    table->setColumnWidth(c, std::max({digits, head->sectionSizeHint(c), view->sizeHintForColumn(c)}));
}

// The desktop's recent files have the job as well; a failure there is no
// failure of the open or save that was asked for.
void AddToDesktopRecent(const QString& path) {
  (void)vantrel::desktop::AddRecentJob(QFile::encodeName(path).toStdString());
}

// The units in the order the Unit box offers them.
constexpr LengthUnit kUnits[] = {LengthUnit::None, LengthUnit::Millimetre, LengthUnit::Centimetre,
                                 LengthUnit::Metre, LengthUnit::Inch};
// The index in kUnits is also the index in the Unit box. Centimetre gives 2; a unit that is not in
// the array would give 5, one past the last item.
int UnitIndex(LengthUnit unit) {
  return int(std::find(std::begin(kUnits), std::end(kUnits), unit) - std::begin(kUnits));
}

}  // namespace

namespace {

// What AddJobList and a list made on first use set alike.
void SetSheetChoice(JobList* list) {
  // A joint added from the calculator keeps the cut sheet's kind and
  // thicknesses: the held job joint's while it holds one, else the sheet's
  // last choice.
  list->SheetChoice = [list] {
    // Asked anew at each use, so the answer follows the joint held at that moment. HeldJoint
    // points into the model, hence the texts are copied out at once.
    if (const JobJoint* held = list->HeldJoint())
      return SheetJointChoice{held->Choice().kind, QString::fromStdString(held->t1),
                              QString::fromStdString(held->t2)};
    return SheetJointChoice{TCutSheet::JointKindChoice, TCutSheet::Thickness1Choice,
                            TCutSheet::Thickness2Choice};
  };
}

void KeepItems(JobList* list, const JobMenuItems& items) {
  list->NewJobAction = items.newJob;
  list->OpenJobAction = items.openJob;
  list->SaveJobAction = items.saveJob;
  list->SaveJobAsAction = items.saveJobAs;
  list->RecentMenu = items.recent;
  list->PrintJobAction = items.printJob;
  list->ExportAction = items.exportJob;
  list->ImportAction = items.importCutList;
  list->JobListAction = items.showList;
}

bool RecoveryCopyThere() {
  const std::string path = RecoveryPath();
  struct stat st {};
  // Says no only when there is no path or the system reports that nothing is there. Any other
  // failure, such as a folder that may not be searched, counts as a copy, so that reading it gets
  // the chance to report the trouble. lstat looks at a link itself, so a link whose target is gone
  // counts too.
  return !path.empty() && !(::lstat(path.c_str(), &st) != 0 && errno == ENOENT);
}

// The job items of a main window whose list is made on first use; it stands
// for the list until then: the drops on the main window and the recovery offer
// at its first activation.
class JobListHolder : public QObject {
 public:
  // The commands capture take and not a list: running one makes the list if there is none yet. The
  // lambdas hold copies of what they need, as they outlive this constructor.
  explicit JobListHolder(TVantrelCalc* calculator) : QObject(calculator), calculator_(calculator) {
    setObjectName(QStringLiteral("JobListHolder"));
    const auto take = [this] { return Take(); };
    const JobMenuCommands run{[take] { take()->NewJob(); },
                              [take] { take()->OpenJobAsk(); },
                              [take] { take()->SaveJob(); },
                              [take] { take()->SaveJobAs(); },
                              [take] { take()->PrintJobAsk(); },
                              [take] { take()->ExportJob(); },
                              [take] { take()->ImportCutList(); },
                              [take] { take()->ShowList(); },
                              [take](const QString& path) { take()->OpenJobFromOutside(path); }};
    items_ = AddJobMenuItems(calculator->FileMenu(), calculator->JobItemsBefore(), run, this, nullptr);
    // A job file dropped on the main window or its fields opens as one named
    // on the command line does.
    const auto jobsOnly = [](DroppedKind kind) { return kind == DroppedKind::Job; };
    const auto openDropped = [take](const QString& path, DroppedKind) {
      Application->Handle([&] { take()->OpenJobFromOutside(path); });
    };
    new FileDropTaker(calculator, jobsOnly, openDropped);
    for (QLineEdit* field : calculator->findChildren<QLineEdit*>())
      new FileDropTaker(field, jobsOnly, openDropped);
    calculator->installEventFilter(this);
  }
  ~JobListHolder() override { calculator_->removeEventFilter(this); }

  JobList* List() const { return list_; }
  // Makes the list on the first call and returns the same one after that. The list is told not to
  // take drops on the calculator, since the holder's takers are there already and a dropped file
  // would be handled twice.
  JobList* Take() {
    if (list_) return list_;
    list_ = new JobList(calculator_, false);
    SetSheetChoice(list_);
    KeepItems(list_, items_);
    // The file keys work in the list's window as well.
    for (QAction* a : {items_.openJob, items_.saveJob, items_.saveJobAs}) list_->addAction(a);
    // The first activation found no copy, so the list must not offer one at the next activation:
    // by then it would be the copy of this session's own changes.
    if (offered_) list_->MarkRecoveryOffered();
    return list_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == calculator_ && event->type() == QEvent::WindowActivate && !activated_) {
      activated_ = true;
      // After the window's own first activation has run; with no recovery
      // copy there is nothing to offer and no list to make.
      QTimer::singleShot(0, this, [this] {
        // A menu command or a drop may have made the list before the timer fires. It then makes
        // the offer itself, and its own mark keeps that to one.
        if (list_)
          list_->OfferRecoveryOnce();
        else if (RecoveryCopyThere())
          Take()->OfferRecoveryOnce();
        else
          offered_ = true;
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TVantrelCalc* calculator_;
  JobMenuItems items_;
  JobList* list_ = nullptr;
  bool activated_ = false;
  bool offered_ = false;  // found nothing to offer at the first activation
};

}  // namespace

JobList* AddJobList(TVantrelCalc* calculator) {
  auto* list = new JobList(calculator);
  SetSheetChoice(list);
  const JobMenuCommands run{[list] { list->NewJob(); }, [list] { list->OpenJobAsk(); },
                            [list] { list->SaveJob(); }, [list] { list->SaveJobAs(); },
                            [list] { list->PrintJobAsk(); }, [list] { list->ExportJob(); },
                            [list] { list->ImportCutList(); }, [list] { list->ShowList(); },
                            // As a job named on the command line opens.
                            [list](const QString& path) { list->OpenJobFromOutside(path); }};
  KeepItems(list, AddJobMenuItems(calculator->FileMenu(), calculator->JobItemsBefore(), run, list, list));
  return list;
}

void AddJobItems(TVantrelCalc* calculator) { new JobListHolder(calculator); }

// Finds a list that exists and makes none: while a holder has not been used yet, the answer is
// null. Direct children are enough to search, as a list is made with the calculator for its
// parent.
JobList* JobListOf(const TVantrelCalc* calculator) {
  if (!calculator) return nullptr;
  if (auto* list = calculator->findChild<JobList*>(QString(), Qt::FindDirectChildrenOnly)) return list;
  return nullptr;
}

JobList* TakeJobList(TVantrelCalc* calculator) {
  if (!calculator) return nullptr;
  if (JobList* list = JobListOf(calculator)) return list;
  // The holder class has no Q_OBJECT and so cannot be searched for by its type. Its object name
  // serves instead, and the static_cast relies on no other direct child bearing that name.
  auto* holder = calculator->findChild<QObject*>(QStringLiteral("JobListHolder"), Qt::FindDirectChildrenOnly);
  return holder ? static_cast<JobListHolder*>(holder)->Take() : nullptr;
}

// --- The window ---------------------------------------------------------------

JobList::JobList(TVantrelCalc* calculator, bool takeCalculatorDrops)
    : QWidget(calculator, Qt::Window),
      calculator_(calculator),
      document_(new JobDocument(this)),
      model_(document_->Model()),
      table_(new QTableView(this)) {
  setObjectName(QStringLiteral("JobList"));
  // No name of its own: a window is named by its title.
  static const bool accessFactory = (QAccessible::installFactory(JobListAccess), true);
  (void)accessFactory;
  resize(900, 420);

  // Questions for a text or a path go through function members, which can be replaced to answer
  // without a dialog. An empty path or false stands for cancel.
  AskText = [this](const QString& title, const QString& label, QString& text, bool multiline) {
    return AskWithBox(this, title, label, text, multiline);
  };
  const QString filter = tr("Vantrel jobs (*%1);;All files (*)").arg(QLatin1String(kJobFileExtension));
  // The file dialogs start in the folder a file was chosen in last.
  const auto chosen = [](QString path) {
    RememberJobFolder(path);
    return path;
  };
  AskOpenPath = [this, filter, chosen] {
    return chosen(QFileDialog::getOpenFileName(this, tr("Open job"), LastJobFolder(), filter));
  };
  AskSavePath = [this, filter, chosen] {
    QString path = chosen(QFileDialog::getSaveFileName(this, tr("Save job as"),
                                                       Path().isEmpty() ? LastJobFolder() : Path(), filter));
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QLatin1String(kJobFileExtension);
    return path;
  };

  AskExportPath = [this, chosen] {
    QString kind;
    QString path = chosen(QFileDialog::getSaveFileName(
        this, tr("Export"), LastJobFolder(),
        tr("CSV (*.csv);;TSV (*.tsv);;Spreadsheet (*.xlsx);;All files (*)"), &kind));
    // A name without a suffix takes the kind chosen.
    static const QRegularExpression suffix(QStringLiteral("\\*(\\.[a-z]+)\\)$"));
    // The pattern takes the suffix out of the chosen filter: "TSV (*.tsv)" gives ".tsv", so
    // "frame" becomes "frame.tsv". "All files (*)" has no suffix after the star and does not
    // match, which leaves the name as typed.
    if (const auto match = suffix.match(kind);
        !path.isEmpty() && QFileInfo(path).suffix().isEmpty() && match.hasMatch())
      path += match.captured(1);
    return path;
  };
  AskImportPath = [this, chosen] {
    return chosen(QFileDialog::getOpenFileName(this, tr("Import cut list"), LastJobFolder(),
                                               tr("Cut lists (*.csv *.tsv *.txt);;All files (*)")));
  };

  // Labels and buttons are passed in one call, so that their letters are chosen together. The
  // places in this list are used as numbers below (13 for the unit, 14 for the template), so a
  // caption put in between would shift the ones after it.
  const QStringList captions =
      AssignAccelerators({tr("Title:"), tr("Lengths:"), tr("Add.."), tr("Replace"), tr("Open in calculator"),
                          tr("Remove"), tr("Duplicate"), tr("Move up"), tr("Move down"), tr("Rename"),
                          tr("Note.."), tr("Undo"), tr("Redo"), tr("Unit:"), tr("Print template..")});

  auto* top = new QGridLayout;
  auto* titleLabel = new QLabel(captions[0], this);
  TitleEdit = new QLineEdit(this);
  TitleEdit->setObjectName(QStringLiteral("Title"));
  TitleEdit->setAccessibleName(tr("Job title"));
  TitleEdit->setMaxLength(int(kMaxJobTitleLength));
  TitleEdit->setValidator(new OneLineValidator(TitleEdit));
  titleLabel->setBuddy(TitleEdit);
  auto* lengthsLabel = new QLabel(captions[1], this);
  // The items stand in the order of kLengthChoices, because the handlers below turn the box's
  // index straight into an entry of that table and back.
  Lengths = new QComboBox(this);
  Lengths->setObjectName(QStringLiteral("Lengths"));
  Lengths->setAccessibleName(tr("Lengths"));
  // Decimal lengths in a job are the texts as typed.
  for (const auto& row : kLengthChoices)
    Lengths->addItem(row.format == LengthFormat::Decimal ? tr("As entered")
                                                         : LengthChoiceCaption(row.format));
  lengthsLabel->setBuddy(Lengths);
  // The unit of the job's lengths: a template needs it.
  auto* unitLabel = new QLabel(captions[13], this);
  Unit = new QComboBox(this);
  Unit->setObjectName(QStringLiteral("Unit"));
  Unit->setAccessibleName(tr("Unit of the lengths"));
  for (const LengthUnit unit : kUnits)
    Unit->addItem(unit == LengthUnit::None ? tr("Not given")
                                           : QString::fromLatin1(LengthUnitName(unit).data(),
                                                                 qsizetype(LengthUnitName(unit).size())));
  unitLabel->setBuddy(Unit);
  top->addWidget(titleLabel, 0, 0);
  top->addWidget(TitleEdit, 0, 1);
  top->addWidget(lengthsLabel, 0, 2);
  top->addWidget(Lengths, 0, 3);
  top->addWidget(unitLabel, 0, 4);
  top->addWidget(Unit, 0, 5);
  top->setColumnStretch(1, 1);

  table_->setObjectName(QStringLiteral("Joints"));
  table_->setAccessibleName(tr("Joints"));
  table_->setModel(model_);
  table_->setItemDelegateForColumn(JobModel::kNameColumn, new NameDelegate(table_));
  // The figure gives the column, the field gives the limits of its editor. The pairs are the same
  // ones by which JobDocument::EditJoint checks the text afterwards.
  for (const auto& [figure, field] :
       {std::pair{Figure::A, InputField::Angle}, std::pair{Figure::b, InputField::Height},
        std::pair{Figure::a1, InputField::Depth1}, std::pair{Figure::a2, InputField::Depth2},
        std::pair{Figure::t1, InputField::Thickness1}, std::pair{Figure::t2, InputField::Thickness2}})
    table_->setItemDelegateForColumn(JobModel::ColumnOf(figure), new TextDelegate(field, table_));
  table_->setItemDelegateForColumn(JobModel::ColumnOf(Figure::Joint), new KindDelegate(table_));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Of the person's actions only the platform's edit key opens a cell for typing. Activating a
  // row, as with Enter, thus stays free to open the joint in the calculator.
  table_->setEditTriggers(QAbstractItemView::EditKeyPressed);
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
  const int digits = table_->fontMetrics().horizontalAdvance(QStringLiteral("0000.00 "));
  table_->setColumnWidth(JobModel::kNameColumn, digits * 2);
  for (int c = JobModel::kFirstFigureColumn; c < JobModel::kNoteColumn; ++c) {
    // A head in the language gets the room to be read whole.
    const bool translated = model_->headerData(c, Qt::Horizontal).toString() !=
                            QLatin1String(kFigureTable[std::size_t(c - JobModel::kFirstFigureColumn)].name);
    table_->setColumnWidth(
        c, translated ? std::max(digits, table_->horizontalHeader()->sectionSizeHint(c)) : digits);
  }
  // The kind in words, the longest of them whole.
  int kindWidth = table_->columnWidth(JobModel::ColumnOf(Figure::Joint));
  for (const JointKind kind : {JointKind::Miter, JointKind::Butt1, JointKind::Butt2})
    kindWidth = std::max(
        kindWidth, table_->fontMetrics().horizontalAdvance(JointKindText(kind) + QStringLiteral("    ")));
  table_->setColumnWidth(JobModel::ColumnOf(Figure::Joint), kindWidth);
  // The kind and the thicknesses are typed like the four texts: shown beside them.
  for (const Figure figure : {Figure::Joint, Figure::t1, Figure::t2}) {
    QHeaderView* heads = table_->horizontalHeader();
    // Only the places on the screen change; the model's column numbers stay, so ColumnOf and the
    // delegates remain right. moveSection counts in visual places: with a2 shown at 4, the kind
    // goes to 4 + 1 + 0 = 5, and each thickness is placed by its own distance from Joint.
    const int after = heads->visualIndex(JobModel::ColumnOf(Figure::a2)) + 1 +
                      int(PlaceOf(figure) - PlaceOf(Figure::Joint));
    heads->moveSection(heads->visualIndex(JobModel::ColumnOf(figure)), after);
  }

  // One row per button: the member that keeps it, its object name, its place in captions and the
  // method it runs. A null method marks a button that is connected separately below.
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
      {&JobList::TemplateButton, "PrintTemplate", 14, &JobList::PrintTemplateAsk},
  };
  auto* side = new QVBoxLayout;
  for (const ButtonRow& row : buttons) {
    auto* button = new QPushButton(captions[row.caption], this);
    button->setObjectName(QLatin1String(row.name));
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
  // Undo and Redo on the platform's keys, anywhere in the window; their text
  // names the change, and the buttons run them and show it.
  QUndoStack* undo = UndoStack();
  // The stack keeps the text and the enabled state of these actions current: after a joint is
  // added, the first one reads "Undo Add joint" in English.
  UndoAction = undo->createUndoAction(this, tr("Undo"));
  UndoAction->setObjectName(QStringLiteral("UndoJob"));
  UndoAction->setShortcuts(QKeySequence::Undo);
  RedoAction = undo->createRedoAction(this, tr("Redo"));
  RedoAction->setObjectName(QStringLiteral("RedoJob"));
  RedoAction->setShortcuts(QKeySequence::Redo);
  for (auto [action, button] : {std::pair{UndoAction, UndoButton}, std::pair{RedoAction, RedoButton}}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // The button decides nothing itself; it copies the action's state each time the action
    // changes. UpdateButtons copies the enabled state too, which covers the time before the first
    // change.
    connect(action, &QAction::changed, button, [action, button] {
      button->setEnabled(action->isEnabled());
      button->setToolTip(action->text());
    });
  }

  auto* middle = new QHBoxLayout;
  middle->addWidget(table_, 1);
  middle->addLayout(side);
  auto* whole = new QVBoxLayout(this);
  whole->addLayout(top);
  whole->addLayout(middle, 1);
  setTabOrder(TitleEdit, Lengths);
  setTabOrder(Lengths, Unit);
  setTabOrder(Unit, table_);
  setTabOrder(table_, AddButton);

  // Keys: in the table, Delete removes, Alt+Up and Alt+Down move, Ctrl+D
  // duplicates.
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
  };
  for (const KeyRow& key : keys) {
    auto* action = new QAction(key.on);
    action->setShortcut(key.key);
    // On the table these keys work only while the table itself has the focus. Delete in the title
    // or in an open cell editor therefore removes a letter and not the joint.
    action->setShortcutContext(key.on == this ? Qt::WindowShortcut : Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [run = key.run] { Application->Handle([&] { run(); }); });
    key.on->addAction(action);
  }

  connect(table_, &QAbstractItemView::activated, this,
          [this] { Application->Handle([&] { OpenInCalculator(); }); });
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &JobList::UpdateButtons);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &JobList::UpdateButtons);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &JobList::UpdateButtons);
  connect(model_, &QAbstractItemModel::modelReset, this, &JobList::UpdateButtons);
  connect(document_, &JobDocument::changed, this, &JobList::Shown);
  // After a change, an undo or a redo the joint concerned becomes the current one. Repeated moves
  // rely on it: the next move starts from the row where the last one put the joint, which lets
  // them merge.
  connect(document_, &JobDocument::rowTouched, this, &JobList::SelectRow);
  connect(document_, &JobDocument::fileUsed, this, &RememberRecentJob);
  connect(document_, &JobDocument::fileUsed, this, &AddToDesktopRecent);
  // Forwarded by a lambda rather than copied, so that a function put into the list's AskSavePath
  // later is the one that gets called.
  document_->AskSavePath = [this] { return AskSavePath(); };
  // The box belongs to this window only while the list is visible; otherwise it stands alone.
  // Closing it in any way other than by Save or Discard counts as Cancel, which keeps the job.
  document_->AskLeave = [this](const QString& name) {
    QMessageBox box(QMessageBox::Warning, Application ? Application->Title : QString(),
                    tr("The job %1 has unsaved changes. Save them?").arg(Quoted(name)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    isVisible() ? this : nullptr);
    box.setObjectName(QStringLiteral("UnsavedJob"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // A letter to press on every button.
    const QList<QAbstractButton*> buttons = {box.button(QMessageBox::Save), box.button(QMessageBox::Discard),
                                             box.button(QMessageBox::Cancel)};
    QStringList captions;
    for (QAbstractButton* b : buttons) captions << b->text().remove(QLatin1Char('&'));
    captions = AssignAccelerators(captions);
    for (int i = 0; i < buttons.size(); ++i) buttons[i]->setText(captions[i]);
    switch (box.exec()) {
      case QMessageBox::Save:
        return JobDocument::Leave::Save;
      case QMessageBox::Discard:
        return JobDocument::Leave::Discard;
      default:
        return JobDocument::Leave::Cancel;
    }
  };
  // An edit in place is checked once its editor has closed, so a refusal's box
  // comes after it; a refused text is opened again as typed, to be mended.
  model_->OnEdit = [this](int row, Figure figure, const QString& text) {
    // This handler takes the place of the one that the document set on the model. Row and text are
    // captured by value, since the timer fires after this call has returned.
    QTimer::singleShot(0, this, [this, row, figure, text] {
      // The row may be gone by the time the timer fires. A refused kind is not opened again,
      // because it is picked from a list and has no typed text to mend.
      if (row >= model_->count() || document_->EditJoint(row, figure, text) || figure == Figure::Joint)
        return;
      const QModelIndex at = model_->index(row, JobModel::ColumnOf(figure));
      table_->setCurrentIndex(at);
      table_->edit(at);
      // The new editor is filled from the model, which still has the old text, so the refused one
      // is put over it.
      if (auto* line = qobject_cast<QLineEdit*>(table_->indexWidget(at))) line->setText(text);
    });
  };
  // Another program has changed the job's file: Overwrite / Save as / Cancel.
  document_->AskChangedFile = [this](const QString& path) {
    // Save as is the default and Escape means Cancel, so overwriting the other program's work
    // takes a deliberate choice. The value returned decides how JobDocument::Save goes on.
    QMessageBox box(QMessageBox::Warning, Application ? Application->Title : QString(),
                    tr("The file %1 has been changed by another program since the job was opened or saved. "
                       "Overwrite it with this job?")
                        .arg(Quoted(path)),
                    QMessageBox::NoButton, isVisible() ? this : nullptr);
    box.setObjectName(QStringLiteral("ChangedFile"));
    QPushButton* overwrite = box.addButton(tr("Overwrite"), QMessageBox::DestructiveRole);
    overwrite->setObjectName(QStringLiteral("Overwrite"));
    QPushButton* saveAs = box.addButton(tr("Save as.."), QMessageBox::AcceptRole);
    saveAs->setObjectName(QStringLiteral("SaveAs"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveAs);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite) return JobDocument::ChangedFile::Overwrite;
    if (box.clickedButton() == saveAs) return JobDocument::ChangedFile::SaveAs;
    return JobDocument::ChangedFile::Cancel;
  };
  // A file that may not be replaced: why, and Save as / Cancel.
  document_->AskSaveElsewhere = [this](const QString& message) {
    QMessageBox box(QMessageBox::Warning, Application ? Application->Title : QString(),
                    message + QStringLiteral("\n\n") + tr("Save the job under another name?"),
                    QMessageBox::NoButton, isVisible() ? this : nullptr);
    box.setObjectName(QStringLiteral("CannotReplace"));
    QPushButton* saveAs = box.addButton(tr("Save as.."), QMessageBox::AcceptRole);
    saveAs->setObjectName(QStringLiteral("SaveAs"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveAs);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == saveAs;
  };
  AskTemplateJoints = [this](const QString& current) -> std::optional<bool> {
    // Three answers in one value: true for the current joint, false for all of them and no value
    // for cancel. The caller must test for a value before it reads the answer.
    QMessageBox box(
        QMessageBox::Question, tr("Print template"),
        tr("Print the template of the joint %1 only, or of every joint of the job?").arg(Quoted(current)),
        QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("TemplateJoints"));
    QPushButton* one = box.addButton(tr("This joint"), QMessageBox::AcceptRole);
    QPushButton* all = box.addButton(tr("Every joint"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(one);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == one) return true;
    if (box.clickedButton() == all) return false;
    return std::nullopt;
  };
  connect(model_, &JobModel::titleChanged, this, [this] {
    const QString title = QString::fromStdString(model_->job().title);
    // While the person types, the title comes back from the model; when it equals the field's
    // text, setting it again would only throw the cursor to the end. After an undo the two differ
    // and the field is updated. setText sends no textEdited, so this does not start another
    // change.
    if (TitleEdit->text() != title) TitleEdit->setText(title);
    UpdateTitle();
  });
  connect(model_, &JobModel::lengthsChanged, this, [this] {
    // Without the blocker, showing the job's format would run the handler meant for a choice by
    // hand, and the format of an opened job would be remembered as the person's own.
    const QSignalBlocker quiet(Lengths);
    Lengths->setCurrentIndex(ChoiceIndex(kLengthChoices, model_->job().lengths));
  });
  // Every edit of the title is a change of the job as it is typed (the edits of
  // a word merge), so the recovery copy has it before the field is left.
  connect(TitleEdit, &QLineEdit::textEdited, this, [this](const QString& text) { SetTitle(text); });
  connect(model_, &JobModel::unitChanged, this, [this] {
    const QSignalBlocker quiet(Unit);
    Unit->setCurrentIndex(UnitIndex(model_->job().unit));
  });
  connect(Unit, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && index < int(std::size(kUnits))) SetUnit(kUnits[std::size_t(index)]);
  });
  connect(Lengths, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    RememberLengths(kJobLengthsKey, kLengthChoices[index].format);
    SetLengths(kLengthChoices[index].format);
  });

  calculator_->installEventFilter(this);
  installEventFilter(this);

  // Ctrl+Q ends the program from here as from the main window.
  if (auto* exit = calculator_->findChild<QAction*>(QStringLiteral("Exit1"))) addAction(exit);

  // A job file dropped here or on the main window opens as one named on the
  // command line does; a cut list dropped here is imported.
  const auto openDropped = [this](const QString& path, DroppedKind kind) {
    Application->Handle([&] {
      if (kind == DroppedKind::Job)
        OpenJobFromOutside(path);
      else
        ImportFrom(path);
    });
  };
  const auto anyKind = [](DroppedKind) { return true; };
  new FileDropTaker(this, anyKind, openDropped);
  // Qt delivers drops over a table to its viewport, so the taker sits there and not on the table
  // itself.
  new FileDropTaker(table_->viewport(), anyKind, openDropped);
  new FileDropTaker(TitleEdit, anyKind, openDropped);
  // The fields take dropped texts; a job file dropped there opens all the same.
  if (takeCalculatorDrops) {
    const auto jobsOnly = [](DroppedKind kind) { return kind == DroppedKind::Job; };
    new FileDropTaker(calculator_, jobsOnly, openDropped);
    for (QLineEdit* field : calculator_->findChildren<QLineEdit*>())
      new FileDropTaker(field, jobsOnly, openDropped);
  }

  // The columns fit their texts once the job's rows or lengths change.
  auto* fit = new QTimer(this);
  // An interval of 0 fires once control is back in the event loop, and each further signal before
  // that just restarts the timer. An import that inserts 500 joints in one go is therefore
  // measured once, not 500 times.
  fit->setSingleShot(true);
  fit->setInterval(0);
  table_->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
  table_->verticalHeader()->setResizeContentsPrecision(kRowsMeasured);
  connect(fit, &QTimer::timeout, this, [this] { FitFigureColumns(table_); });
  connect(model_, &QAbstractItemModel::modelReset, fit, qOverload<>(&QTimer::start));
  connect(model_, &QAbstractItemModel::rowsInserted, fit, qOverload<>(&QTimer::start));
  connect(model_, &QAbstractItemModel::dataChanged, fit, qOverload<>(&QTimer::start));
  connect(model_, &JobModel::lengthsChanged, fit, qOverload<>(&QTimer::start));

  // The main window names the joint it holds, so Add and Replace are not confused.
  connect(model_, &QAbstractItemModel::dataChanged, this, &JobList::ShowHeldJoint);
  // Removing the held joint makes its persistent index invalid, and the calculator's title then
  // has to drop the name.
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &JobList::ShowHeldJoint);
  connect(model_, &QAbstractItemModel::modelReset, this, &JobList::ShowHeldJoint);

  // An empty job to begin with; a recovery copy stays until it is offered.
  Job job;
  job.lengths = RememberedLengths(kJobLengthsKey);
  // Set on the model directly, because JobDocument::New goes through Put, which would remove the
  // recovery copy before anyone was asked about it.
  model_->SetJob(std::move(job));
  Shown();
}

JobList::~JobList() { calculator_->removeEventFilter(this); }

bool JobList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this && event->type() == QEvent::Hide) RememberJobListGeometry(*this);
  if (watched == calculator_) {
    if (event->type() == QEvent::WindowActivate && !offered_) {
      // After the window's own first activation has run.
      QTimer::singleShot(0, this, [this] { OfferRecoveryOnce(); });
    } else if (event->type() == QEvent::Close) {
      // Closing the calculator ends the program, so the job is asked about here. After Cancel or a
      // failed save the event is ignored, and returning true keeps it from the calculator, which
      // stays open.
      if (!MayEnd()) {
        event->ignore();
        return true;
      }
      if (isVisible()) RememberJobListGeometry(*this);
    }
  }
  return QWidget::eventFilter(watched, event);
}

int JobList::CurrentRow() const {
  const QModelIndex current = table_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void JobList::SelectRow(int row) {
  // Rows outside the job are ignored, since taking out the only joint announces row -1.
  if (row < 0 || row >= model_->count()) return;
  table_->setCurrentIndex(model_->index(row, JobModel::kNameColumn));
  table_->selectRow(row);
}

void JobList::UpdateButtons() {
  const bool one = CurrentRow() >= 0;
  for (QPushButton* b : {ReplaceButton, OpenButton, RemoveButton, DuplicateButton, RenameButton, NoteButton})
    b->setEnabled(one);
  // With three joints, row 0 can only go down, row 1 both ways and row 2 only up.
  UpButton->setEnabled(one && CurrentRow() > 0);
  DownButton->setEnabled(one && CurrentRow() < model_->count() - 1);
  UndoButton->setEnabled(UndoAction->isEnabled());
  RedoButton->setEnabled(RedoAction->isEnabled());
}

void JobList::Shown() {
  UpdateTitle();
  UpdateButtons();
}

void JobList::UpdateTitle() {
  setWindowTitle(tr("%1[*] - Job list").arg(document_->DisplayName()));
  setWindowModified(Unsaved());
}

// --- Changes ----------------------------------------------------------------

bool JobList::CalculatorTexts(JobJoint& joint) {
  // As Print does: the field being edited gets its check first, and the joint
  // is the one the results now come from.
  std::array<QString, kInputCount> texts;
  // The texts come in the order A, b, a1, a2. On a refusal callers leave the job as it was. A
  // thickness refused further down leaves the joint partly changed, so callers pass one of their
  // own and not the model's.
  if (!calculator_->CheckedTexts(texts)) return false;
  joint.A = texts[0].toStdString();
  joint.b = texts[1].toStdString();
  joint.a1 = texts[2].toStdString();
  joint.a2 = texts[3].toStdString();
  // With no SheetChoice the joint keeps the kind and thicknesses it came with: none for a new
  // joint, its own for one being replaced.
  if (!SheetChoice) return true;
  // The cut sheet's kind and thicknesses go with the joint; a mitre says nothing.
  const SheetJointChoice choice = SheetChoice();
  joint.joint = choice.kind == JointKind::Miter ? std::string() : JointKindName(choice.kind);
  joint.t1 = choice.t1.trimmed().toStdString();
  joint.t2 = choice.t2.trimmed().toStdString();
  for (const auto& [field, text] :
       {std::pair{InputField::Thickness1, &joint.t1}, std::pair{InputField::Thickness2, &joint.t2}}) {
    // The cut sheet's texts have not been through CheckedTexts, so they get their check here, read
    // with the same marks as an edit in the table.
    const std::string message = FieldCheckMessage(field, *text, document_->Reading());
    if (!message.empty()) {
      ShowMessage(QString::fromStdString(message));
      return false;
    }
  }
  return true;
}

QString JobList::OfferedName() const {
  // Counting starts after the joints there are: with 3 joints the first offer is "Joint 4" and, if
  // that name is taken, "Joint 5". No more names can be taken than there are joints, so the loop
  // ends.
  for (int n = model_->count() + 1;; ++n) {
    const std::string name = tr("Joint %1").arg(n).toStdString();
    const auto& joints = model_->job().joints;
    if (std::none_of(joints.begin(), joints.end(), [&](const JobJoint& j) { return j.name == name; }))
      return QString::fromStdString(name);
  }
}

void JobList::AddJoint() {
  JobJoint joint;
  // The fields are checked before the name is asked for, so that nobody names a joint that is then
  // refused.
  if (!CalculatorTexts(joint)) return;
  QString name = OfferedName();
  if (!AskText(tr("Add joint"), tr("Name of the joint:"), name, false)) return;
  name = OneLineName(name).left(int(kMaxJointNameLength));
  joint.name = name.toStdString();
  // A new joint goes below the current one: with row 1 current it becomes row 2. With no current
  // row it goes to the end.
  const int row = CurrentRow() >= 0 ? CurrentRow() + 1 : model_->count();
  InsertJoint(row, joint);
}

void JobList::InsertJoint(int row, const JobJoint& joint) { document_->InsertJoint(row, joint); }

void JobList::SetJoint(int row, const JobJoint& joint, const QString& what) {
  document_->SetJoint(row, joint, what);
}

void JobList::ReplaceJoint() {
  const int row = CurrentRow();
  if (row < 0) return;
  // Starting from a copy of the joint keeps its name and note; CalculatorTexts writes over the
  // figures and, when SheetChoice is set, the kind and thicknesses.
  JobJoint joint = model_->joint(row);
  if (!CalculatorTexts(joint)) return;
  SetJoint(row, joint, tr("Replace"));
}

void JobList::OpenInCalculator() {
  const int row = CurrentRow();
  if (row < 0) return;
  const JobJoint joint = model_->joint(row);
  calculator_->raise();
  calculator_->activateWindow();
  calculator_->ShowTexts(joint.Texts());
  HoldJoint(row);
}

void JobList::HoldJoint(int row) {
  // A persistent index follows its joint as rows come and go: held at row 2, it reads row 3 after
  // a joint is inserted at the top. A row outside the job lets go of the held joint.
  held_ = row >= 0 && row < model_->count() ? QPersistentModelIndex(model_->index(row, JobModel::kNameColumn))
                                            : QPersistentModelIndex();
  ShowHeldJoint();
}

const JobJoint* JobList::HeldJoint() const {
  // The pointer leads into the model's own list and holds good only until the job changes, so it
  // should be read at once.
  return held_.isValid() && held_.row() < model_->count() ? &model_->joint(held_.row()) : nullptr;
}

void JobList::ShowHeldJoint() {
  calculator_->HoldJointChoice(HeldJoint());
  // The bare title is taken the first time, before a joint's name is put in front. Building on the
  // current title instead would pile up names.
  if (calculatorTitle_.isEmpty()) calculatorTitle_ = calculator_->windowTitle();
  const QString title =
      held_.isValid()
          ? tr("%1 - %2", "the joint the calculator holds, the window's title")
                .arg(Quoted(QString::fromStdString(model_->joint(held_.row()).name)), calculatorTitle_)
          : calculatorTitle_;
  if (calculator_->windowTitle() != title) calculator_->setWindowTitle(title);
}

void JobList::RemoveJoint() {
  const int row = CurrentRow();
  if (row < 0) return;
  document_->RemoveJoint(row);
}

void JobList::DuplicateJoint() {
  const int row = CurrentRow();
  if (row < 0) return;
  // The copy goes right below the original and keeps its name. The command takes its own copy of
  // the joint before the insertion shifts the list, so a reference into the model will do.
  InsertJoint(row + 1, model_->joint(row));
}

void JobList::MoveJoint(int by) {
  const int row = CurrentRow();
  // With no current row, row is -1 and a move by +1 would give 0, so row itself is tested as well
  // as the target.
  const int to = row + by;
  if (row < 0 || to < 0 || to >= model_->count()) return;
  document_->MoveJoint(row, to);
}

void JobList::RenameJoint() {
  const int row = CurrentRow();
  if (row < 0) return;
  const QModelIndex name = model_->index(row, JobModel::kNameColumn);
  table_->setFocus();
  table_->setCurrentIndex(name);
  // This only opens the cell's editor and returns. The name typed comes later through the model's
  // OnRename, where the document makes it a step to undo.
  table_->edit(name);
}

void JobList::EditNote() {
  const int row = CurrentRow();
  if (row < 0) return;
  JobJoint joint = model_->joint(row);
  QString note = QString::fromStdString(joint.note);
  if (!AskText(tr("Note"), tr("Note for %1:").arg(Quoted(QString::fromStdString(joint.name))), note, true))
    return;
  // Counted in code points and not in QString's UTF-16 units: a character outside the basic plane,
  // such as an emoji, takes two units there but counts as one here.
  if (std::size_t(note.toStdU32String().size()) > kMaxJointNoteLength) {
    ShowMessage(tr("A note holds at most %1 characters.")
                    .arg(QString::fromStdString(jobtext::WithThousands(kMaxJointNoteLength))));
    return;
  }
  joint.note = note.toStdString();
  SetJoint(row, joint, tr("Note"));
}

void JobList::SetTitle(const QString& title) { document_->SetTitle(title); }

void JobList::SetLengths(LengthFormat lengths) { document_->SetLengths(lengths); }

void JobList::SetUnit(LengthUnit unit) { document_->SetUnit(unit); }

// --- The job's file and its recovery copy ----------------------------------------

bool JobList::AskToLeave() { return document_->AskToLeave(); }

bool JobList::MayEnd() { return document_->MayEnd(); }

void JobList::OfferRecoveryOnce() {
  if (offered_) return;
  // Marked before the box opens, because the box runs an event loop of its own and another
  // activation of the calculator can arrive during it.
  offered_ = true;
  OfferRecovery();
}

void JobList::OfferRecovery() {
  const RecoveredJob found = ReadRecovery();
  if (!found.found) return;
  const QString title = Application ? Application->Title : QString();
  // A copy that is there but cannot be read is removed only when the person says so; otherwise it
  // stays where it is.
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
  QString question;
  // The question uses whatever is known: title, path, both or neither. The number of joints goes
  // through %n, so that each language can pick its own plural.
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
    // Restore puts the job in as unsaved and gives it back its path, so Save goes to the old file,
    // after asking when that file is there.
    document_->Restore(job, QString::fromStdString(found.jobPath));
    if (model_->count() > 0) SelectRow(0);
    ShowList();
  } else {
    if (box.clickedButton() == discard) RemoveRecovery();
    // The calculator takes the keys again.
    calculator_->activateWindow();
  }
}

void JobList::NewJob() {
  if (!AskToLeave()) return;
  document_->New(RememberedLengths(kJobLengthsKey));
  ShowList();
}

void JobList::OpenJobAsk() {
  // Leave is asked for before the file dialog opens. If Discard was chosen and the dialog is then
  // cancelled, the job and its changes are still there.
  if (!AskToLeave()) return;
  const QString path = AskOpenPath();
  if (path.isEmpty()) return;
  // Asked already.
  if (!document_->Open(path)) return;
  if (model_->count() > 0) SelectRow(0);
  ShowList();
}

bool JobList::OpenJob(const QString& path) {
  if (!AskToLeave()) return false;
  if (!document_->Open(path)) return false;
  if (model_->count() > 0) SelectRow(0);
  ShowList();
  return true;
}

bool JobList::OpenJobFromOutside(const QString& path) {
  // A recovery copy is offered before anything is opened over it; then the
  // list asks about its own unsaved changes, reads the file and says why
  // when it cannot; nothing changes then.
  OfferRecoveryOnce();
  if (!OpenJob(path)) return false;
  // The job's first joint goes into the fields, as typed, and is recalculated.
  if (model_->count() > 0) {
    const auto texts = model_->joint(0).Texts();
    Application->Handle([&] { calculator_->ShowTexts(texts); });
  }
  return true;
}

bool JobList::SaveJob() { return document_->Save(); }

bool JobList::SaveJobAs() { return document_->SaveAs(); }

bool JobList::SaveJobTo(const QString& path) { return document_->SaveTo(path); }

void JobList::ShowList() {
  // A list that is already on the screen is only raised; placing it again could move it away from
  // where the person has put it.
  if (!isVisible()) {
    // Where it was last, else beside the main window; whole on the screen.
    PlaceJobList(*this, *calculator_);
    show();
    PlaceJobList(*this, *calculator_);  // again, now the frame is known
  }
  raise();
  activateWindow();
}

// The :: picks the free function; without it the method would call itself.
QStringList JobList::RecentJobs() { return ::RecentJobs(); }

void JobList::PrintJobAsk() {
  bool sheets = false;
  // The two functions share sheets by reference: the question sets it and the printing reads it.
  // The variable lives only as long as this method runs, so neither function may be kept for
  // later.
  PrintThroughDialog(
      calculator_->Printer(), tr("Cut list"),
      [this, &sheets](QPagedPaintDevice& printer, QString& error) {
        return PrintJob(model_->job(), printer, sheets, &error);
      },
      [this, &sheets] {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Print job"), tr("Print a cut sheet for each joint after the table?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
        sheets = answer == QMessageBox::Yes;
        return answer != QMessageBox::Cancel;
      });
}

void JobList::ExportJob() {
  const QString path = AskExportPath ? AskExportPath() : QString();
  if (path.isEmpty()) return;
  document_->Export(path);
}

void JobList::ImportCutList() {
  const QString path = AskImportPath ? AskImportPath() : QString();
  if (path.isEmpty()) return;
  ImportFrom(path);
}

void JobList::ImportFrom(const QString& path) {
  // The stack's index shows whether the import added a step, whatever it returned: a file that was
  // refused, cancelled or empty leaves it as it was, and the list is then not brought up.
  const int before = UndoStack()->index();
  {
    // A long import shows how far it is, and can be cancelled.
    QProgressDialog progress(tr("Importing the cut list.."), tr("Cancel"), 0, kProgressSteps,
                             isVisible() ? static_cast<QWidget*>(this) : calculator_);
    progress.setObjectName(QStringLiteral("ImportProgress"));
    progress.setWindowTitle(tr("Import cut list"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    // Starts the dialog's clock: it appears only if the import looks like taking longer than 400
    // ms.
    progress.setValue(0);
    document_->ImportProgress = [&progress](std::size_t done, std::size_t total) {
      // The share read is scaled to the bar: 3000 of 12000 bytes gives 0.25 * 1000 = step 250. A
      // total of 0 would mean dividing by zero and goes straight to the full bar.
      progress.setValue(total == 0 ? kProgressSteps : int(double(done) / double(total) * kProgressSteps));
      return !progress.wasCanceled();
    };
    document_->Import(path);
    // The function refers to the dialog of this block, so it is taken back before the dialog is
    // destroyed.
    document_->ImportProgress = nullptr;
  }
  if (UndoStack()->index() != before) ShowList();
}

void JobList::PrintTemplateAsk() {
  const Job& job = model_->job();
  if (job.unit == LengthUnit::None) {
    ShowMessage(
        tr("A template is drawn at full size, so the job must say the unit of its lengths. "
           "Choose it under Unit (mm, cm, m or in) and print again."));
    ShowList();
    Unit->setFocus();
    return;
  }
  if (job.joints.empty()) {
    ShowMessage(tr("The job has no joints to print a template of."));
    return;
  }
  TemplateOptions options;
  options.unit = job.unit;
  options.calibration = RememberedCalibration();
  options.paper = LocalPaperSize();
  const int row = CurrentRow();
  QStringList skipped;
  PrintThroughDialog(
      calculator_->Printer(), tr("Template"),
      [&](QPagedPaintDevice& printer, QString& error) {
        return PrintTemplates(model_->job(), printer, options, &error, &skipped);
      },
      [&] {
        // No question where there is no choice: with no current row all joints are printed, and
        // with a single joint that one is. An empty name in options stands for every joint.
        if (row < 0 || model_->count() == 1) {
          options.joint = row < 0 ? std::string() : model_->joint(row).name;
          return true;
        }
        const std::optional<bool> one = AskTemplateJoints(QString::fromStdString(model_->joint(row).name));
        if (!one) return false;
        options.joint = *one ? model_->joint(row).name : std::string();
        return true;
      });
  if (!skipped.isEmpty())
    ShowWarning(tr("Left out of the templates:\n%1").arg(skipped.join(QLatin1Char('\n'))));
}
