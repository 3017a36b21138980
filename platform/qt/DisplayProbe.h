// Whether the window can open here, asked before Qt starts. Qt aborts when none
// of its display platforms can start; the program says why in one line instead.
//
//   DisplayProbe probe;
//   if (const std::string why = probe.NoDisplayReason(); !why.empty()) { ... exit 2 ... }
//   { QtStartWatch watch; QApplication qt(argc, argv); }   // Qt's own refusal, the same way
//   probe.Release();                                       // once Qt has connected
#pragma once

#include <string>

struct xcb_connection_t;

class DisplayProbe {
 public:
  DisplayProbe() = default;
  ~DisplayProbe() { Release(); }
  DisplayProbe(const DisplayProbe&) = delete;
  DisplayProbe& operator=(const DisplayProbe&) = delete;

  // Looks at the platforms Qt will try, in its order (QT_QPA_PLATFORM, or the
  // session's own when it is unset): empty when one of them has its display,
  // else why none has. Platforms other than X11 and Wayland are left to Qt.
  std::string NoDisplayReason();

  // Hangs up the probe's X connection. It is held until Qt has connected: an X
  // server whose only client hangs up resets, and refuses new clients while it does.
  void Release();

 private:
  bool XServerAnswers(const std::string& display);
  xcb_connection_t* x_ = nullptr;
};

// While it lives, a fatal message from Qt (its platform plugin cannot start)
// ends the program with the one-line message and status 2, and Qt's other
// messages wait; they are passed on when the watch ends.
class QtStartWatch {
 public:
  QtStartWatch();
  ~QtStartWatch();
  QtStartWatch(const QtStartWatch&) = delete;
  QtStartWatch& operator=(const QtStartWatch&) = delete;
};

// The one line the program writes when the window cannot open.
void ReportNoDisplay(const std::string& why);
