// The language the windows speak: chosen from the user's locale like any Qt program
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), from the catalogs the program carries.
// Where no catalog fits, everything stays English, Qt's dialogs too. The decimal
// mark of the figures comes from the locale's numbers (LC_ALL, LC_NUMERIC, LANG),
// not from the language.
#pragma once

#include <string_view>

#include <QLocale>
#include <QString>

#include "calc/FieldReading.h"

namespace vantrel {

// Loads the program's catalog for the first of the locale's languages that has one,
// and Qt's own catalog for the same language; the layers without Qt translate
// through it from then on. Again with another locale replaces both (the tests).
// Returns the language's code ("da", "de"), or "" for English.
// The user's: the languages of QLocale::system(), except that, as for every
// program of the C library, LANGUAGE counts for nothing when the messages'
// locale (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX (C.UTF-8 too) or
// unset: English then. The decimal mark is QLocale::system()'s (LC_NUMERIC).
QString InstallLanguage();
// `locale`'s languages, and its decimal mark.
QString InstallLanguage(const QLocale& locale);

// Whether the messages' locale is the C locale, as InstallLanguage() sees it.
bool MessagesInCLocale();

// The code of the language installed, "" for English.
QString LanguageCode();

// A figure as the program's core writes it ("152.97", "12' 3-5/16\"") with the
// locale's decimal mark (of the installed language's locale), for the windows and their pages; files and the
// command line keep the core's text.
QString LocalFigure(std::string_view figure);
// That decimal mark, '.' or ',': the windows read a person's numbers with it.
char DecimalMark();
// How a person's text from a window is read: with that decimal mark, the other
// mark a thousands separator (an ambiguous number refused).
TextReading WindowMarks();

// A text of the core (an English text marked with VANTREL_TR_NOOP) in the language.
QString Translated(const char* context, std::string_view english);

}  // namespace vantrel
