// Readable Qt values in test failures.
#pragma once

#include <ostream>

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the global
// namespace, where the Qt classes are.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// The strings "a" and "b" print as [a|b].
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']';
}
inline void PrintTo(const QUrl& u, std::ostream* os) { *os << '<' << u.toString().toStdString() << '>'; }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ',' << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << 'x' << s.height(); }
// Size first, then position: QRect(10, 20, 300, 200) prints as 300x200+10+20.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.width() << 'x' << r.height() << '+' << r.x() << '+' << r.y();
}
// name() gives #rrggbb, so colours that differ only in alpha print alike.
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }
