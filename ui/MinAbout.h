// The About box: product name and version, rights notice, logo and slogan, and
// the link to the maker's web site.
#pragma once

#include <QDialog>
#include <QIcon>

class QFrame;
class QLabel;
class QPushButton;

// What a box does when it closes.
enum class TCloseAction { caNone = 0, caHide = 1, caFree = 2, caMinimize = 3 };

class TDodOrBox : public QDialog {
  Q_OBJECT

 public:
  // Builds the hidden box. A widget owner becomes its parent; any other owner
  // (the application object, which adopts the box itself) or none leaves it a
  // top-level window.
  explicit TDodOrBox(QObject* owner = nullptr);
  ~TDodOrBox() override;

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Copyright = nullptr;
  QPushButton* OKButton = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;

  void OKButtonClick(QObject* Sender);
  void Label2Click(QObject* Sender);
  void FormClose(QObject* Sender, TCloseAction& Action);

  // Closing with a result: the box hides, FormClose decides its fate.
  void done(int result) override;

  // Sizes the labels to their texts and loads the logo; the first show does it.
  void Prepare();
  bool Prepared() const { return prepared_; }
  // The least room between "Visit us on" and the link after it.
  static constexpr int kGapBeforeLink = 4;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Texts wider than their room in the language drawn smaller.
  void FitTexts();

  bool prepared_ = false;
};

// The About box last created. Not owning: a box frees itself when it closes,
// and then this is reset to nullptr.
extern TDodOrBox* DodOrBox;

// The About command: a new box with no owner, held in DodOrBox, shown modally.
// Gives the modal result (1 after OK). The box is freed once control returns to
// the event loop.
int ShowAboutBox();

// The program's icon for its windows, at every size it comes in.
QIcon ProgramWindowIcon();
