// The main window's print dialog: the platform's dialog over a printer the
// window keeps for the run, so the choice of the last accepted run stays the
// current printer. Nothing of it is made before Print is first chosen.
#pragma once

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

class TPrintDialog {
 public:
  explicit TPrintDialog(QWidget* owner);
  ~TPrintDialog();

  // The printer, made on first use and kept for the run.
  QPrinter& Printer();
  bool PrinterMade() const { return printer_ != nullptr; }

  // Whether any printer can be had at all (a PDF file always can with Qt's
  // PDF output).
  bool PrinterAvailable();
  // Runs the dialog; true when the user accepted it. Cancelling leaves the
  // printer as it was.
  bool Execute();

  // Tests: stand-ins for the dialog (gets the printer, returns accepted) and for
  // the printer check.
  std::function<bool(QPrinter&)> OnExecute;
  std::function<bool(const QPrinter&)> OnPrinterAvailable;

 private:
  QWidget* owner_;
  std::unique_ptr<QPrinter> printer_;
};
