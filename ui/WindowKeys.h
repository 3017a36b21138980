// The main window's keys beyond the menu letters, F1 and F10: Ctrl+P prints,
// Ctrl+Q ends, Ctrl+Shift+C copies all four inputs and eight results, and the
// Menu key or Shift+F10 opens the result menu, as a right-click does.
#pragma once

#include <functional>

class QAction;
class QWidget;

struct WindowKeyCommands {
  QAction* print;                    // File > Print..: Ctrl+P, shown beside it
  QAction* exit;                     // File > Exit: Ctrl+Q, shown beside it
  std::function<void()> copyAll;     // Ctrl+Shift+C
  std::function<void()> resultMenu;  // the Menu key, Shift+F10
};

// Gives the menu commands their keys and adds the others to the window, where
// they work from any of its widgets. Once, after the menu is built.
void AddWindowKeys(QWidget& window, const WindowKeyCommands& commands);
