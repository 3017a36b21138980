/*
 * Installs a callback that reads the help file, main form and title afresh at each request.
 */
#include "ui/HelpWiring.h"

#include "platform/qt/Application.h"
#include "platform/qt/HelpEngine.h"

void ConnectHelpEngine() {
  Application->OnHelpContext = [](int context) {
    HelpEngine::ShowContext(Application->HelpFile, context, Application->MainForm(), Application->Title);
  };
}
