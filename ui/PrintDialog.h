// The print dialog: the platform's dialog over a printer kept by its owner, so
// the choice of the last accepted run stays the current printer. Nothing of it
// is made, and none of the print libraries loaded, before something is first
// printed: the support comes from the print module (ui/print).
#pragma once

#include <functional>

#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace vantrel::print {
class TPrintSupport;
// The print module, loaded from the folder of the code that asks for it on the
// first call; null when it cannot be loaded, the reason then kept and written
// to stderr.
TPrintSupport* Support();
// Why Support() is null: what the loader said. Empty while it is not.
const char* LoadFailure();
}  // namespace vantrel::print

class TPrintDialog {
 public:
  // `wholePage`: the dialog's page range off and the one page printed whole,
  // the activation back to `owner` after the dialog.
  explicit TPrintDialog(QWidget* owner, bool wholePage = true);
  ~TPrintDialog();
  TPrintDialog(const TPrintDialog&) = delete;
  TPrintDialog& operator=(const TPrintDialog&) = delete;

  // Whether the print module could be loaded; nothing prints without it.
  bool Loaded();
  // What to tell the user when it could not: "Printing is not available:
  // cannot load vantrel-print.so (REASON)."
  QString UnavailableMessage();
  // The printer, made on first use and kept; only once Loaded().
  QPrinter& Printer();
  bool PrinterMade() const { return printer_ != nullptr; }
  // The printer as a page, for its layout.
  QPagedPaintDevice& Page();
  // The printer as a page to paint: `document` its name, the painter's origin
  // at the printable area's origin.
  QPagedPaintDevice& StartDocument(const QString& document);
  int Resolution();

  // Whether any printer can be had at all (a PDF file always can with Qt's
  // PDF output); false without the print module.
  bool PrinterAvailable();
  // Runs the dialog; true when the user accepted it. Cancelling leaves the
  // printer as it was.
  bool Execute();

  // Tests: stand-ins for the dialog (gets the printer, returns accepted) and for
  // the printer check.
  std::function<bool(QPrinter&)> OnExecute;
  std::function<bool(const QPrinter&)> OnPrinterAvailable;

 private:
  vantrel::print::TPrintSupport& Support();

  QWidget* owner_;
  bool wholePage_;
  vantrel::print::TPrintSupport* support_ = nullptr;
  QPrinter* printer_ = nullptr;
};

// The one way to paper, for every Print: the print module loaded, a printer to
// be had, then `ask` when given (false stops quietly: the user cancelled), the
// dialog accepted, the document named `document` started and handed to `draw`.
// Each failure says why in the central error box; `draw` returns false when the
// printer cannot be opened, setting `error` when it knows more.
void PrintThroughDialog(TPrintDialog& print, const QString& document,
                        const std::function<bool(QPagedPaintDevice& printer, QString& error)>& draw,
                        const std::function<bool()>& ask = {});
