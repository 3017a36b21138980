// What the window asks of Qt's print support. The support (Qt's print module,
// its CUPS plugin and libcups with their dependencies) lives in the module
// vantrel-print.so beside the window module, loaded when something is first
// printed, so that a start loads none of it. Both sides are built from this
// header in one build; the window only ever holds the printer by pointer.
#pragma once

class QPagedPaintDevice;
class QPrinter;
class QString;
class QWidget;

namespace vantrel::print {

class TPrintSupport {
 public:
  // A printer at high resolution, and its end.
  virtual QPrinter* NewPrinter() = 0;
  virtual void DeletePrinter(QPrinter* printer) = 0;
  virtual bool IsValid(const QPrinter& printer) = 0;
  // The platform's print dialog over `printer`; true when accepted. With
  // `wholePage` the page range is turned off and the one page is printed whole
  // whatever the dialog held, and the activation goes back to `owner`.
  virtual bool RunDialog(QPrinter& printer, QWidget* owner, bool wholePage) = 0;
  virtual QPagedPaintDevice& Device(QPrinter& printer) = 0;
  // The printer named `document`, ready to paint with the painter's origin at
  // the printable area's origin.
  virtual QPagedPaintDevice& StartDocument(QPrinter& printer, const QString& document) = 0;
  virtual int Resolution(const QPrinter& printer) = 0;

 protected:
  ~TPrintSupport() = default;
};

}  // namespace vantrel::print

// The module's one entry point: the support, which lives for the run.
extern "C" {
using VantrelPrintSupportEntry = vantrel::print::TPrintSupport* (*)();
}
#define VANTREL_PRINT_SUPPORT_ENTRY "VantrelPrintSupport"
