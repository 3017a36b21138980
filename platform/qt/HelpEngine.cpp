/*
 * Turns a help request into a topic on screen: the file name is resolved, the document loaded with
 * the language's topics laid over it, and the context checked before the single shared window is
 * touched. A request that fails therefore leaves an open help window showing what it showed. The
 * file is read afresh on each request that finds it.
 */
#include "platform/qt/HelpEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/qt/HelpWindow.h"
#include "platform/qt/Language.h"

namespace {

QString Caption(const QString& title) {
  return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

// The QPointer becomes null when the window is destroyed, by Quit or by a parent, so the next
// request makes a new one instead of using a dead pointer.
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

QString HelpEngine::LanguageHelpFile(const QString& helpFile, const QString& code) {
  if (code.isEmpty()) return helpFile;
  const qsizetype dot = helpFile.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = helpFile.lastIndexOf(QLatin1Char('/'));
  // A dot counts only after the last slash: "/opt/app.d/help" with "de" gives
  // "/opt/app.d/help.de", not a name split inside the directory.
  const QString suffix = dot > slash ? helpFile.mid(dot) : QString();
  return helpFile.left(helpFile.size() - suffix.size()) + QLatin1Char('.') + code + suffix;
}

HelpDocument HelpEngine::LoadInLanguage(const QString& path, const QString& code) {
  HelpDocument doc = HelpDocument::Load(path);
  if (code.isEmpty() || !doc.Ok()) return doc;
  HelpDocument local = HelpDocument::Load(LanguageHelpFile(path, code));
  if (!local.Ok()) return doc;
  // Topics found only in the language's file are added as well. The first context stays the
  // English file's, so the Contents button leads to the same topic in every language.
  for (auto& [context, topic] : local.topics) doc.topics[context] = std::move(topic);
  return doc;
}

bool HelpEngine::ShowContext(const QString& helpFile, int context, QWidget* owner, const QString& title) {
  const QString path = ResolveHelpFile(helpFile);
  const QString name = QFileInfo(helpFile).fileName();
  if (!QFileInfo::exists(path)) {
    Report(owner, title,
           QCoreApplication::translate("HelpEngine", "The help file \"%1\" was not found in %2.")
               .arg(name, QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    return false;
  }
  HelpDocument doc = LoadInLanguage(path, vantrel::LanguageCode());
  if (!doc.Ok()) {
    Report(
        owner, title,
        doc.errorLine
            ? QCoreApplication::translate("HelpEngine", "The help file \"%1\" cannot be read: %2 (line %3).")
                  .arg(name, doc.error, QString::number(doc.errorLine))
            : QCoreApplication::translate("HelpEngine", "The help file \"%1\" cannot be read: %2.")
                  .arg(name, doc.error));
    return false;
  }
  if (!doc.Find(context)) {
    Report(owner, title,
           QCoreApplication::translate("HelpEngine", "The help file \"%1\" has no topic for context %2.")
               .arg(name, QString::number(context)));
    return false;
  }
  QPointer<HelpWindow>& window = TheWindow();
  if (!window) window = new HelpWindow;
  // The document goes in before the topic is shown, because the window looks the context up in the
  // document it holds.
  window->SetDocument(path, std::move(doc), Caption(title));
  window->ShowTopic(context);
  return true;
}

void HelpEngine::Quit(const QString& helpFile) {
  QPointer<HelpWindow>& window = TheWindow();
  // Both sides are resolved paths, as ShowContext hands the window its path through the same
  // function.
  if (!window || window->Path() != ResolveHelpFile(helpFile)) return;
  window->close();
  delete window.data();
}

QWidget* HelpEngine::Window() { return TheWindow().data(); }
