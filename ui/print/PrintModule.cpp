// The print module: everything that needs Qt's print support, loaded by the
// window on first Print.
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "platform/qt/LocalePaper.h"
#include "ui/print/PrintSupport.h"

namespace {

class TQtPrintSupport final : public vantrel::print::TPrintSupport {
 public:
  QPrinter* NewPrinter() override {
    auto* p = new QPrinter(QPrinter::HighResolution);
    // The locale's paper, as --print-job takes it.
    p->setPageSize(vantrel::LocalePageSize());
    return p;
  }
  void DeletePrinter(QPrinter* printer) override { delete printer; }
  bool IsValid(const QPrinter& printer) override { return printer.isValid(); }

  bool RunDialog(QPrinter& printer, QWidget* owner, bool wholePage) override {
    QPrintDialog dialog(&printer, owner);
    // One page: no page range, selection or current page to pick.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (!wholePage) return dialog.exec() == QDialog::Accepted;
    // The platform's dialog offers its page range all the same: the control is
    // turned off, and whatever it held, the one page is printed whole.
    if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))) range->setEnabled(false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    // The activation goes back to the window, as after the program's message boxes.
    if (owner && owner->isVisible()) owner->activateWindow();
    return accepted;
  }

  QPagedPaintDevice& Device(QPrinter& printer) override { return printer; }

  QPagedPaintDevice& StartDocument(QPrinter& printer, const QString& document) override {
    printer.setDocName(document);
    printer.setFullPage(false);  // painter origin = the printable area's origin
    return printer;
  }

  int Resolution(const QPrinter& printer) override { return printer.resolution(); }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) vantrel::print::TPrintSupport* VantrelPrintSupport() {
  static TQtPrintSupport support;
  return &support;
}
