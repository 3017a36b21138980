// A widget or action of a window found by its object name, as the tests reach
// the main window's controls: Child<TEdit>(w, "Vinkel_A").
#pragma once

#include <stdexcept>
#include <string>

#include <QObject>
#include <QString>

// The first descendant of `window` of type T named `name`; throws when there is
// none, so a test that lost a control fails by its name.
template <class T>
T* Child(const QObject* window, const char* name) {
  T* child = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  if (!child) throw std::logic_error(std::string("no child named ") + name);
  return child;
}
