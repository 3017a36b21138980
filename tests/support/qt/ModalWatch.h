// Waiting on the event loop, and meeting the modal windows the program opens
// (message boxes, the About box, the print dialog) from inside their own loops,
// the way a user would.
#pragma once

#include <functional>
#include <vector>

#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QTimer>

#include "QtPrinters.h"

// Runs the event loop until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms = 3000);

// What one message box showed.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QPoint centreOffset;  // the box's frame centre minus its screen's centre
};

// While it lives, closes every modal message box with its OK button and keeps
// what it showed, so an unexpected box fails a test instead of hanging it.
class MessageBoxWatch {
 public:
  MessageBoxWatch();
  std::vector<SeenBox> seen;
  // The texts of the boxes seen, in order.
  QStringList Texts() const;

 private:
  QTimer timer_;
};

// Runs `act` once a modal window is shown. When none shows within the timeout
// the test fails, and a modal window that `act` leaves open is closed so the
// run does not hang.
void OnNextModal(std::function<void(QWidget*)> act, int timeoutMs = 5000);

// What a message box said, read before the test closes it with OK.
struct SeenMessage {
  bool seen = false;
  QString title;
  QString text;
};
// Closes the next modal window, which must be a message box, and keeps what it said.
void CloseNextMessageBox(SeenMessage& seen);
