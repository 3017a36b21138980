// Prints what the program takes from the environment's locale: the language
// code, a figure as the windows write it, and the paper.
#include <cstdio>

#include <QCoreApplication>

#include "platform/desktop/Paper.h"
#include "platform/qt/Language.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString code = vantrel::InstallLanguage();
  const bool letter = vantrel::desktop::LocalePaper() == vantrel::desktop::Paper::Letter;
  std::printf("%s\t%s\t%s\n", code.isEmpty() ? "en" : qPrintable(code),
              qPrintable(vantrel::LocalFigure("11.31")), letter ? "Letter" : "A4");
  return 0;
}
