// A command-line tool (poppler's, reading back a printed PDF) run over the shared
// child-process runner, with Qt's strings.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// The tool's standard output, or nullopt when it failed or did not end within `timeoutMs`.
std::optional<QString> ToolOutput(const QString& program, const QStringList& args, int timeoutMs = 60000);
