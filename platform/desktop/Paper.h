// The paper of the user's locale (LC_PAPER), for every print: the window's and
// `--print-job`'s. No Qt.
#pragma once

#include <string_view>

namespace vantrel::desktop {

enum class Paper { A4, Letter };

// The paper the locale's LC_PAPER category names (LC_ALL, else LC_PAPER, else
// LANG, as the C library takes them): the locale's own paper when the system
// has it installed, else by its territory (US Letter in the Americas that use
// it and the Philippines, A4 elsewhere); A4 for C and POSIX.
Paper LocalePaper();

// The territory rule alone, for a locale name such as "en_US.UTF-8@euro".
Paper PaperOfTerritory(std::string_view localeName);

}  // namespace vantrel::desktop
