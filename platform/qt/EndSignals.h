// SIGTERM, SIGINT and SIGHUP (a desktop logging out) end the program as the
// Exit command does, whenever they come: held from the very start, taken by
// the event loop once it runs.
//
//   HoldEndSignals();                 // first thing: a signal now waits
//   QApplication qt(argc, argv);
//   CatchEndSignals(&app, [] { ... close the main window ... });
//   app.Run();                        // a waiting signal is taken here
#pragma once

#include <functional>

class QObject;

// Blocks the end signals, so that one that comes before the program can take
// it waits instead of ending the process with the signal's status.
void HoldEndSignals();

// From now on an end signal runs `onEnd` from the event loop (once per burst of
// signals), and a signal that came while they were held is delivered. `parent`
// owns the loop's watcher of the signals.
void CatchEndSignals(QObject* parent, std::function<void()> onEnd);
