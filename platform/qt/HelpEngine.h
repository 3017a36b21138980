// The program's help engine: topics by context number from the help file
// (HelpFile.h), shown in one reusable, non-modal help window.
#pragma once

#include <QString>

#include "platform/qt/HelpFile.h"

class QWidget;

class HelpEngine {
 public:
  // Shows the topic `context` of `helpFile` in the help window, opening or reusing
  // it. A bare or relative file name is looked for beside the program's executable.
  // A missing file, an unreadable file or a missing topic is reported in a message
  // box with `title` as caption (the application's display name when empty), with
  // `owner` as its parent. Returns whether the topic is shown.
  static bool ShowContext(const QString& helpFile, int context, QWidget* owner,
                          const QString& title = QString());

  // The help file is no longer needed: closes and frees the help window when it
  // shows that file.
  static void Quit(const QString& helpFile);

  // Where ShowContext looks for the file.
  static QString ResolveHelpFile(const QString& helpFile);

  // The help window while it exists, else nullptr (for tests and for raising it).
  static QWidget* Window();
};
