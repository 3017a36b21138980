#include "ToolOutput.h"

#include <chrono>
#include <string>
#include <vector>

#include "ChildProcess.h"

std::optional<QString> ToolOutput(const QString& program, const QStringList& args, int timeoutMs) {
  std::vector<std::string> argv;
  for (const QString& arg : args) argv.push_back(arg.toStdString());
  ChildProcess tool(program.toStdString(), argv);
  tool.CloseInput();
  // The output is read as it comes, so that a long one cannot stop the tool.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string out;
  while (!tool.OutputEnded()) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    out += tool.ReadSome(100);
  }
  const ProcessResult r = tool.Wait();
  if (r.status != 0) return std::nullopt;
  return QString::fromStdString(out + r.out);
}
