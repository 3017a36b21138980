#include "platform/qt/HelpEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/qt/HelpWindow.h"

namespace {

QString Caption(const QString& title) {
  return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

QPointer<HelpWindow>& TheWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

void Report(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, Caption(title), text, QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace

QString HelpEngine::ResolveHelpFile(const QString& helpFile) {
  if (QFileInfo(helpFile).isAbsolute()) return QDir::cleanPath(helpFile);
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + helpFile);
}

bool HelpEngine::ShowContext(const QString& helpFile, int context, QWidget* owner, const QString& title) {
  const QString path = ResolveHelpFile(helpFile);
  const QString name = QFileInfo(helpFile).fileName();
  if (!QFileInfo::exists(path)) {
    Report(owner, title,
           QStringLiteral("The help file \"%1\" was not found in %2.")
               .arg(name, QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    return false;
  }
  HelpDocument doc = HelpDocument::Load(path);
  if (!doc.Ok()) {
    const QString where = doc.errorLine ? QStringLiteral(" (line %1)").arg(doc.errorLine) : QString();
    Report(owner, title,
           QStringLiteral("The help file \"%1\" cannot be read: %2%3.").arg(name, doc.error, where));
    return false;
  }
  if (!doc.Find(context)) {
    Report(owner, title,
           QStringLiteral("The help file \"%1\" has no topic for context %2.").arg(name).arg(context));
    return false;
  }
  QPointer<HelpWindow>& window = TheWindow();
  if (!window) window = new HelpWindow;
  window->SetDocument(path, std::move(doc), Caption(title));
  window->ShowTopic(context);
  return true;
}

void HelpEngine::Quit(const QString& helpFile) {
  QPointer<HelpWindow>& window = TheWindow();
  if (!window || window->Path() != ResolveHelpFile(helpFile)) return;
  window->close();
  delete window.data();
}

QWidget* HelpEngine::Window() { return TheWindow().data(); }
