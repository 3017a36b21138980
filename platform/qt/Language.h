// The language the windows speak: chosen from the user's locale like any Qt program
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), from the catalogs the program carries.
// Where no catalog fits, everything stays English, Qt's dialogs too.
#pragma once

#include <string_view>

#include <QLocale>
#include <QString>

namespace vantrel {

// Loads the program's catalog for the first of the locale's languages that has one,
// and Qt's own catalog for the same language; the layers without Qt translate
// through it from then on. Again with another locale replaces both (the tests).
// Returns the language's code ("da", "de"), or "" for English.
QString InstallLanguage(const QLocale& locale = QLocale::system());

// The code of the language installed, "" for English.
QString LanguageCode();

// A figure as the program's core writes it ("152.97", "12' 3-5/16\"") with the
// language's decimal mark, for the windows and their pages; files and the
// command line keep the core's text.
QString LocalFigure(std::string_view figure);

// A text of the core (an English text marked with VANTREL_TR_NOOP) in the language.
QString Translated(const char* context, std::string_view english);

}  // namespace vantrel
