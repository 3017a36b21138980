#include "ui/PrintDialog.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include "platform/qt/Application.h"
#include "ui/print/PrintSupport.h"

namespace vantrel::print {

namespace {

// The module's file, beside the object this code is linked into (the window
// module, or a test program).
std::string ModulePath() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&ModulePath), &info) == 0 || !info.dli_fname) return {};
  std::string self = info.dli_fname;
  // Linked into the program itself, the name may be the command as typed.
  if (self.empty() || self[0] != '/') {
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    self = n > 0 ? std::string(exe, std::size_t(n)) : std::string();
  }
  const std::size_t slash = self.rfind('/');
  if (slash == std::string::npos || self.empty() || self[0] != '/') return {};
  return self.substr(0, slash + 1) + "vantrel-print.so";
}

std::string& Failure() {
  static std::string failure;
  return failure;
}

TPrintSupport* Failed(const char* reason) {
  Failure() = reason ? reason : "no reason given";
  std::fprintf(stderr, "vantrel: cannot print: %s\n", Failure().c_str());
  return nullptr;
}

TPrintSupport* Load() {
  const std::string path = ModulePath();
  if (path.empty()) return Failed("the program's folder is unknown");
  // Local: its symbols stay its own; it stays loaded for the run, as Qt's
  // print plugins expect.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return Failed(::dlerror());
  auto entry = reinterpret_cast<VantrelPrintSupportEntry>(::dlsym(handle, VANTREL_PRINT_SUPPORT_ENTRY));
  if (!entry) return Failed(::dlerror());
  return entry();
}

}  // namespace

TPrintSupport* Support() {
  // One attempt for the run: a module that cannot be loaded stays so.
  static TPrintSupport* const support = Load();
  return support;
}

const char* LoadFailure() { return Failure().c_str(); }

}  // namespace vantrel::print

TPrintDialog::TPrintDialog(QWidget* owner, bool wholePage) : owner_(owner), wholePage_(wholePage) {}

TPrintDialog::~TPrintDialog() {
  if (printer_) support_->DeletePrinter(printer_);
}

bool TPrintDialog::Loaded() {
  if (!support_) support_ = vantrel::print::Support();
  return support_ != nullptr;
}

QString TPrintDialog::UnavailableMessage() {
  Loaded();
  return QCoreApplication::translate("TPrintDialog",
                                     "Printing is not available: cannot load vantrel-print.so (%1).")
      .arg(QString::fromLocal8Bit(vantrel::print::LoadFailure()));
}

vantrel::print::TPrintSupport& TPrintDialog::Support() {
  if (!Loaded()) qFatal("vantrel: the printer was asked for without the print module");
  return *support_;
}

QPrinter& TPrintDialog::Printer() {
  // Made when printing is first asked for: the printer brings the platform's
  // print support and its libraries with it.
  if (!printer_) printer_ = Support().NewPrinter();
  return *printer_;
}

QPagedPaintDevice& TPrintDialog::Page() { return Support().Device(Printer()); }

QPagedPaintDevice& TPrintDialog::StartDocument(const QString& document) {
  return Support().StartDocument(Printer(), document);
}

int TPrintDialog::Resolution() { return Support().Resolution(Printer()); }

bool TPrintDialog::PrinterAvailable() {
  if (!Loaded()) return false;
  if (OnPrinterAvailable) return OnPrinterAvailable(Printer());
  return support_->IsValid(Printer());
}

bool TPrintDialog::Execute() {
  if (OnExecute) return OnExecute(Printer());
  return Support().RunDialog(Printer(), owner_, wholePage_);
}

void PrintThroughDialog(TPrintDialog& print, const QString& document,
                        const std::function<bool(QPagedPaintDevice& printer, QString& error)>& draw,
                        const std::function<bool()>& ask) {
  // One text of each message, said the same from every window.
  const auto say = [](const char* text) { return QCoreApplication::translate("TVantrelCalc", text); };
  if (!print.Loaded()) {
    Application->ShowErrorBox(print.UnavailableMessage());
    return;
  }
  if (!print.PrinterAvailable()) {
    Application->ShowErrorBox(
        say(QT_TRANSLATE_NOOP("TVantrelCalc", "There is no default printer currently selected.")));
    return;
  }
  if (ask && !ask()) return;
  if (!print.Execute()) return;
  QString error;
  if (!draw(print.StartDocument(document), error))
    Application->ShowErrorBox(
        error.isEmpty() ? say(QT_TRANSLATE_NOOP("TVantrelCalc", "Printer selected is not valid.")) : error);
}
