/*
 * Binds keys in two ways: print and exit carry theirs on the existing menu actions, while the
 * others become QShortcut objects that the window owns and deletes.
 */
#include "ui/WindowKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace {

void OnKey(QWidget& window, const QKeySequence& key, const char* name, const std::function<void()>& act) {
  auto* shortcut = new QShortcut(key, &window);
  shortcut->setObjectName(QLatin1String(name));
  shortcut->setContext(Qt::WindowShortcut);
  // The connection keeps its own copy of act, so the caller's commands struct may go away after
  // the call.
  QObject::connect(shortcut, &QShortcut::activated, &window, act);
}

}  // namespace

void AddWindowKeys(QWidget& window, const WindowKeyCommands& commands) {
  commands.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  commands.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  OnKey(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), "CopyAllKey", commands.copyAll);
  OnKey(window, QKeySequence(Qt::Key_Menu), "ResultMenuKey", commands.resultMenu);
  OnKey(window, QKeySequence(Qt::SHIFT | Qt::Key_F10), "ResultMenuShiftF10", commands.resultMenu);
}
