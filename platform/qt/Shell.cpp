#include "platform/qt/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>

#include "platform/qt/Application.h"

namespace {

// An opener that fails later than this has run a handler: that is not a failure to
// open, and a box about it long after the request would puzzle the user.
constexpr qint64 kQuickFailureMs = 10000;

std::function<void(const QUrl&)>& Recorder() {
  static std::function<void(const QUrl&)> recorder;
  return recorder;
}

QString NoProgram() { return QCoreApplication::translate("Shell", "no program to open it is installed."); }

void ReportNotOpened(const QUrl& url, const QString& why) {
  const QString what = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
  ShowWarning(QCoreApplication::translate("Shell", "Vantrel could not open \"%1\": %2").arg(what, why));
}

// Why xdg-open gave up, by its documented exit status.
QString WhyOpenerFailed(int status) {
  switch (status) {
    case 2:
      return QCoreApplication::translate("Shell", "the file does not exist.");
    case 3:
      return NoProgram();
    default:
      return QCoreApplication::translate("Shell",
                                         "the desktop's opener failed (xdg-open ended with status %1).")
          .arg(status);
  }
}

// Runs xdg-open on its own, with the program's standard output and error and no
// input, and says so when it fails quickly. The process object has no parent, so
// the program's end neither waits for the opener nor stops it.
void RunOpener(const QString& opener, const QUrl& url) {
  auto* process = new QProcess;
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  QElapsedTimer started;
  started.start();
  QObject::connect(process, &QProcess::finished, process,
                   [process, url, started](int status, QProcess::ExitStatus how) {
                     process->deleteLater();
                     if (how != QProcess::NormalExit || status == 0 || started.elapsed() > kQuickFailureMs)
                       return;
                     ReportNotOpened(url, WhyOpenerFailed(status));
                   });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, url](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    ReportNotOpened(url, NoProgram());
  });
  process->start(opener, {QString::fromUtf8(url.toEncoded())});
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
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
    ReportNotOpened(url, QCoreApplication::translate("Shell", "the file does not exist."));
    return;
  }
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!opener.isEmpty()) {
    RunOpener(opener, url);
    return;
  }
  // Without the desktop's opener, Qt looks for a browser or viewer of its own.
  if (!QDesktopServices::openUrl(url)) ReportNotOpened(url, NoProgram());
}

void SetShellOpenRecorder(std::function<void(const QUrl&)> recorder) { Recorder() = std::move(recorder); }
