// Opening a file or a web address with the desktop's own handler.
#pragma once

#include <functional>

#include <QString>
#include <QUrl>

// Hands a local file (absolute or relative to the current folder) or an http/https
// address to the desktop. Nothing is reported: whether a handler exists is the
// desktop's business. Any other scheme is taken as a file name, so no text can
// make the desktop run a handler for, say, a script or a command URL.
void ShellOpen(const QString& fileOrAddress);

// The URL that ShellOpen would hand to the desktop.
QUrl ShellUrlFor(const QString& fileOrAddress);

// Tests: with a recorder set, ShellOpen calls it instead of the desktop.
// Pass an empty function to go back to the desktop.
void SetShellOpenRecorder(std::function<void(const QUrl&)> recorder);
