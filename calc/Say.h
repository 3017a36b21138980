// What the program says in words, in the user's language where the windows ask for it.
//
// The layers without Qt write their messages through `Tr`: without a translator (the
// command line, the tests of the core) the English text comes back unchanged; the
// window program installs one that looks the text up in its catalogs. Texts with
// values take them as %1 ... %9 and are filled with `Fill`, so a translation can
// move the values where its language wants them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace say {

// The English text (`context` groups it in the catalogs) -> the text to show.
using Translator = std::string (*)(const char* context, const char* text);

// Set once, before any text is formed; nullptr puts English back.
void SetTranslator(Translator translator);

std::string Tr(const char* context, const char* text);

// `pattern` with %1 ... %9 replaced by the values, in one pass (a value holding
// "%2" stays as it is); any other "%" stays.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace say

// The catalogs' tool finds the texts by these names (see scripts/translations.sh).
#define VANTREL_TR(context, text) ::say::Tr(context, text)
// A text the windows translate later by the same context and English text.
#define VANTREL_TR_NOOP(context, text) text
