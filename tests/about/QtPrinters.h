// Readable Qt values in test failures.
#pragma once

#include <ostream>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QUrl>

// Lets GoogleTest print Qt values legibly when an expectation fails: it picks up these overloads
// by argument-dependent lookup, so they sit beside the Qt types in the global namespace.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QUrl& u, std::ostream* os) { *os << '<' << u.toString().toStdString() << '>'; }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ',' << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << 'x' << s.height(); }
