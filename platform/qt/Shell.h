// Opening a file or a web address with the desktop's own handler.
#pragma once

#include <functional>

#include <QString>
#include <QUrl>

// Hands a local file (absolute or relative to the current folder) or an http/https
// address to the desktop. Any other scheme is taken as a file name, so no text can
// make the desktop run a handler for, say, a script or a command URL.
//
// What cannot be opened is said in a message box captioned with the application's
// title, naming the file or address: a file that does not exist, no program
// installed that opens it, or the desktop's opener failing. The opener (xdg-open,
// else Qt's own look for a browser or viewer) runs on its own; its failure comes a
// moment later, from the event loop, and only while it is quick (a handler that
// ran for a while and then failed is the user's own business). An opener still
// running when the program ends is left running.
void ShellOpen(const QString& fileOrAddress);

// The URL that ShellOpen would hand to the desktop.
QUrl ShellUrlFor(const QString& fileOrAddress);

// Tests: with a recorder set, ShellOpen calls it instead of the desktop.
// Pass an empty function to go back to the desktop.
void SetShellOpenRecorder(std::function<void(const QUrl&)> recorder);
