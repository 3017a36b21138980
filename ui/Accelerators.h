// The menu's accelerator rule.
#pragma once

#include <QStringList>

// Gives each caption of one menu its accelerator: the first character that, in
// upper case, is a letter or digit not yet taken by an earlier caption. "-" (a
// separator) takes none; a literal "&" is escaped.
QStringList AssignAccelerators(const QStringList& captions);
