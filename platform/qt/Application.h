// The application object: one per run, over QApplication.
//
// It carries what the windows share: the title that captions every box, the help
// file, the main form, the quit request, and the central error box. Every event
// handler of the program runs its body through Handle(), so a FloatFault raised by
// the calculation ends at the handler's edge, is shown in the central error box,
// and the event loop goes on. Nothing else catches it, and no exception crosses
// Qt's event loop.
//
// Use:
//
//   QApplication qt(argc, argv);        // first: Qt needs it
//   TApplication app;                   // sets the global Application
//   Application->Title = "Tervalo Vantrel";
//   Application->CreateForm(VantrelCalc);   // first form = main form
//   Application->HelpFile = "Vantrel.hlp";
//   return Application->Run();
//
// In a handler (a slot, an event override, a menu command):
//
//   void TVantrelCalc::Print1Click(QObject* Sender) {
//     Application->Handle([&] { ... });
//   }
//
// F1: HelpContext(n) passes the number to OnHelpContext, which the help engine
// sets; without it the request is dropped.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "calc/Extended.h"

class TApplication : public QObject {
  Q_OBJECT

 public:
  // A QApplication must exist. Sets the global `Application`; there is one at a time.
  TApplication();
  // Destroys the forms it owns, the last created first, and clears `Application`.
  ~TApplication() override;

  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Caption of the message boxes and the central error box; the taskbar text.
  QString Title;
  // Name of the help file; kept for HelpContext's handler.
  QString HelpFile;

  // Creates a form of class T (default-constructible widget), owned by the
  // application; the first one created becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    auto* form = new T();
    reference = form;
    Adopt(form);
  }
  // Takes a form made elsewhere into the application's ownership.
  void Adopt(QWidget* form);
  // Takes a component that is no window (the instance control) into the
  // application's ownership: it goes with the forms, in reverse order of creation.
  template <class T>
  T* Own(std::unique_ptr<T> component) {
    T* raw = component.get();
    components_.push_back([c = std::shared_ptr<T>(std::move(component))]() mutable { c.reset(); });
    return raw;
  }
  // Destroys every form and component, the last created first. The destructor
  // does it too; the program block calls it to fix what happens after.
  void DestroyComponents();
  // Destroys every window still there (an About box opened from the menu has
  // no owner; a box the loop's end left behind) and waits until the display
  // has carried that out: called last before the installer lock is released.
  void DestroyAllWindows();
  QWidget* MainForm() const { return mainForm_.data(); }

  // Shows the main form (minimised when asked) and runs the event loop until a
  // quit request is taken. Gives the loop's exit code.
  int Run(bool minimized = false);

  // Asks the loop to end and returns at once. The request is queued: asked
  // before Run, it ends the loop as soon as it runs; it also ends nested loops.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Full path of the program's own executable file.
  static QString ExeName();

  // Runs an event handler's body. A FloatFault ends the body and is shown in
  // the central error box; any other exception is a bug and is not caught here.
  template <class Body>
  void Handle(Body&& body) noexcept {
    try {
      std::forward<Body>(body)();
    } catch (const FloatFault& fault) {
      ShowException(fault);
    }
  }

  // The central error box: Title as caption, error icon, OK, the message with
  // its full stop. Modal; returns when closed.
  void ShowException(const FloatFault& fault);
  void ShowErrorBox(const QString& message);

  // F1 and the Contents command: shows a topic of HelpFile through OnHelpContext.
  std::function<void(int context)> OnHelpContext;
  void HelpContext(int context);

 private:
  // What the application destroys at its end, in creation order.
  std::vector<std::function<void()>> components_;
  QPointer<QWidget> mainForm_;
  bool terminated_ = false;
};

// The one application object of the run, or nullptr before and after it.
extern TApplication* Application;

// The simple message box: the text, one OK button, no icon, the application's
// title as caption, centred on the screen. Modal; returns when closed.
void ShowMessage(const QString& text);
// The same with the warning icon: something the user asked for could not be done.
void ShowWarning(const QString& text);
