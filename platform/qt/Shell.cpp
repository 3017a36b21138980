#include "platform/qt/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {
std::function<void(const QUrl&)>& Recorder() {
  static std::function<void(const QUrl&)> recorder;
  return recorder;
}
}  // namespace

QUrl ShellUrlFor(const QString& fileOrAddress) {
  const QString text = fileOrAddress.trimmed();
  if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
      text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty()) return url;
    return QUrl();
  }
  if (fileOrAddress.isEmpty()) return QUrl();
  return QUrl::fromLocalFile(QFileInfo(fileOrAddress).absoluteFilePath());
}

void ShellOpen(const QString& fileOrAddress) {
  const QUrl url = ShellUrlFor(fileOrAddress);
  if (!url.isValid() || url.isEmpty()) return;
  if (Recorder()) {
    Recorder()(url);
    return;
  }
  QDesktopServices::openUrl(url);
}

void SetShellOpenRecorder(std::function<void(const QUrl&)> recorder) { Recorder() = std::move(recorder); }
