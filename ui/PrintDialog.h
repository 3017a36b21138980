// The main window's print dialog: the platform's dialog over a printer the
// window keeps for the run, so the choice of the last accepted run stays the
// current printer.
#pragma once

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

class TPrintDialog {
 public:
  explicit TPrintDialog(QWidget* owner);
  ~TPrintDialog();

  QPrinter& Printer() { return *printer_; }

  // Whether any printer can be had at all (a PDF file always can with Qt's
  // PDF output).
  bool PrinterAvailable() const;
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
