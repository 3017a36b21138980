#include "ui/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

TPrintDialog::TPrintDialog(QWidget* owner) : owner_(owner) {}

TPrintDialog::~TPrintDialog() = default;

QPrinter& TPrintDialog::Printer() {
  // Made when printing is first asked for: the printer brings the platform's
  // print support and its libraries with it.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool TPrintDialog::PrinterAvailable() {
  if (OnPrinterAvailable) return OnPrinterAvailable(Printer());
  return Printer().isValid();
}

bool TPrintDialog::Execute() {
  if (OnExecute) return OnExecute(Printer());
  QPrintDialog dialog(&Printer(), owner_);
  // One page, the whole window: no page range, selection or current page to pick.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  // The platform's dialog offers its page range all the same: the control is
  // turned off, and whatever it held, the one page is printed whole.
  if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))) range->setEnabled(false);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  Printer().setPrintRange(QPrinter::AllPages);
  Printer().setFromTo(0, 0);
  // The activation goes back to the window, as after the program's message boxes.
  if (owner_ && owner_->isVisible()) owner_->activateWindow();
  return accepted;
}
