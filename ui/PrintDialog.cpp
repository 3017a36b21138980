#include "ui/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

TPrintDialog::TPrintDialog(QWidget* owner)
    : owner_(owner), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrintDialog::~TPrintDialog() = default;

bool TPrintDialog::PrinterAvailable() const {
  if (OnPrinterAvailable) return OnPrinterAvailable(*printer_);
  return printer_->isValid();
}

bool TPrintDialog::Execute() {
  if (OnExecute) return OnExecute(*printer_);
  QPrintDialog dialog(printer_.get(), owner_);
  // One page, the whole window: no page range, selection or current page to pick.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // The activation goes back to the window, as after the program's message boxes.
  if (owner_ && owner_->isVisible()) owner_->activateWindow();
  return accepted;
}
