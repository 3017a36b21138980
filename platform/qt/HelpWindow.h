// The help window: one topic at a time, with Contents, Back and Close, links
// between topics, and nothing loaded from outside the help file. To screen
// readers it is a dialog, and Esc closes it as it closes one.
#pragma once

#include <vector>

#include <QString>
#include <QWidget>

#include "platform/qt/HelpFile.h"

class QPushButton;
class QTextBrowser;

class HelpWindow : public QWidget {
 public:
  HelpWindow();

  // The document to show from now on; the history is kept only for the same file.
  void SetDocument(const QString& path, HelpDocument doc, const QString& caption);
  const QString& Path() const { return path_; }

  // Shows the topic and brings the window to the front. While a modal window is
  // open (a dialog asked for help), the help window is that window's own: it comes
  // up in front of it and takes input while the dialog stays open. Once the
  // dialog goes, the help window stays, on its own again.
  void ShowTopic(int context);

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc closes the window, as it closes a dialog.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Navigate(int context, bool remember);
  // Makes the window a window of `owner` (a modal window), or of no one.
  void BelongTo(QWidget* owner);

  QTextBrowser* browser_ = nullptr;
  QPushButton* contents_ = nullptr;
  QPushButton* back_ = nullptr;
  QString path_;
  QString caption_;
  HelpDocument doc_;
  int current_ = 0;
  bool centred_ = false;
  std::vector<int> history_;
};
