/*
 * Hands out accelerators in caption order, carrying one string of the characters taken so far:
 * "Copy", "Close" become "&Copy", "C&lose". A caption whose letters and digits are all taken gets
 * none.
 */
#include "ui/Accelerators.h"

QStringList AssignAccelerators(const QStringList& captions) {
  QStringList out;
  QString taken;
  for (const QString& caption : captions) {
    if (caption == QLatin1String("-")) {
      out << caption;
      continue;
    }
    QString text;
    bool marked = false;
    for (const QChar c : caption) {
      const QChar upper = c.toUpper();
      if (!marked && (upper.isLetter() || upper.isDigit()) && !taken.contains(upper)) {
        taken += upper;
        text += QLatin1Char('&');
        marked = true;
      }
      text += c;
      if (c == QLatin1Char('&')) text += c;  // a literal ampersand
    }
    out << text;
  }
  return out;
}
