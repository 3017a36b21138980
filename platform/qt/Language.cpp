/*
 * Loads the translation catalogs for a locale and keeps them, with the language code and decimal
 * mark, in one process-wide record. Both InstallLanguage overloads go through Install, which
 * clears the previous language before it tries the new one. The lookups below read that record or
 * ask Qt, so before an install they give English and a point.
 */
#include "platform/qt/Language.h"

#include <memory>
#include <string>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "calc/Say.h"

namespace vantrel {
namespace {

struct Installed {
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
  QString code;
  QChar mark{QLatin1Char('.')};
};

Installed& Current() {
  static Installed installed;
  return installed;
}

std::string TranslateForCore(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

// The language's catalogs, the figures written with `mark`.
QString Install(const QLocale& locale, QChar mark) {
  Installed& now = Current();
  if (now.own) QCoreApplication::removeTranslator(now.own.get());
  if (now.qt) QCoreApplication::removeTranslator(now.qt.get());
  // Resetting before the load means a locale without a catalog ends with an empty code, yet keeps
  // its own decimal mark.
  now = Installed{};
  now.mark = mark;
  say::SetTranslator(nullptr);

  auto own = std::make_unique<QTranslator>();
  // The catalogs are built into the program as vantrel_<code>.qm under :/i18n.
  if (!own->load(locale, QStringLiteral("vantrel"), QStringLiteral("_"), QStringLiteral(":/i18n"))) return {};
  const QString file = own->filePath();  // ":/i18n/vantrel_de.qm"
  // For the path above, from is 15 and the size 20, so 20 - 15 - 3 drops ".qm" and leaves "de".
  const qsizetype from = file.lastIndexOf(QLatin1Char('_')) + 1;
  const QString code = file.mid(from, file.size() - from - 3);
  QCoreApplication::installTranslator(own.get());
  now.own = std::move(own);
  now.code = code;

  auto qt = std::make_unique<QTranslator>();
  // A missing Qt catalog is no failure: the program's own stays installed.
  if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    now.qt = std::move(qt);
  }
  say::SetTranslator(&TranslateForCore);
  return code;
}

QChar DecimalMark(const QLocale& numbers) {
  const QString point = numbers.decimalPoint();
  return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

}  // namespace

bool MessagesInCLocale() {
  QByteArray name;
  // The first non-empty variable decides: LC_MESSAGES=C beats LANG=de_DE when LC_ALL is empty.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    name = qgetenv(variable);
    if (!name.isEmpty()) break;
  }
  return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
}

QString InstallLanguage() {
  const QLocale system = QLocale::system();
  // The mark ignores the C check, so English text can carry decimal commas.
  return Install(MessagesInCLocale() ? QLocale::c() : system, DecimalMark(system));
}

QString InstallLanguage(const QLocale& locale) { return Install(locale, DecimalMark(locale)); }

QString LanguageCode() { return Current().code; }

QString LocalFigure(std::string_view figure) {
  QString text = QString::fromUtf8(figure.data(), static_cast<qsizetype>(figure.size()));
  const QChar mark = Current().mark;  // "." in English: the text as the core wrote it
  if (mark != QLatin1Char('.')) text.replace(QLatin1Char('.'), mark);
  return text;
}

char DecimalMark() { return Current().mark == QLatin1Char(',') ? ',' : '.'; }

TextReading WindowMarks() { return WindowReading(DecimalMark()); }

QString Translated(const char* context, std::string_view english) {
  // A view need not end in a null, which translate() requires, hence the copy.
  const std::string text(english);
  return QCoreApplication::translate(context, text.c_str());
}

}  // namespace vantrel
