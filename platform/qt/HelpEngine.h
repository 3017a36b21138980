// The program's help engine: topics by context number from the help file
// (HelpFile.h), shown in one reusable, non-modal help window, in the language the
// windows speak where the help has the topic in it.
#pragma once

#include <QString>

#include "platform/qt/HelpFile.h"

class QWidget;

class HelpEngine {
 public:
  // Shows the topic `context` of `helpFile` in the help window, opening or reusing
  // it, in the language installed (LoadInLanguage with vantrel::LanguageCode()).
  // A bare or relative file name is looked for beside the program's executable.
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

  // The help file of a language, beside the English one: "Vantrel.hlp" and "de"
  // give "Vantrel.de.hlp"; an empty code gives the English file.
  static QString LanguageHelpFile(const QString& helpFile, const QString& code);

  // The English help file at `path` with each topic the language's file has taken
  // from there instead. A language without a help file, or with one that cannot be
  // read, gets the English help; the English file's faults are reported as they are.
  static HelpDocument LoadInLanguage(const QString& path, const QString& code);

  // The help window while it exists, else nullptr (for tests and for raising it).
  static QWidget* Window();
};
