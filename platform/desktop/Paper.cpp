/*
 * Chooses between Letter and A4 from the locale named in the environment. The paper width of the
 * installed locale decides; without one, the territory in the name does.
 */
#include "platform/desktop/Paper.h"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vantrel::desktop {
namespace {

// The territories whose paper is US Letter (the rest use A4).
constexpr std::array<std::string_view, 14> kLetterTerritories = {"BZ", "CA", "CL", "CO", "CR", "GT", "MX",
                                                                 "NI", "PA", "PH", "PR", "SV", "US", "VE"};

std::string PaperLocaleName() {
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next one is asked.
    if (value && *value) return value;
  }
  return "C";
}

}  // namespace

Paper PaperOfTerritory(std::string_view name) {
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return Paper::A4;
  std::string_view territory = name.substr(underscore + 1);
  // "en_US.UTF-8" has become "US.UTF-8" and is cut to "US"; a name with neither mark is kept
  // whole.
  territory = territory.substr(0, territory.find_first_of(".@"));
  for (const std::string_view letter : kLetterTerritories)
    if (territory == letter) return Paper::Letter;
  return Paper::A4;
}

Paper LocalePaper() {
  const std::string name = PaperLocaleName();
  // The installed locale's own record: its paper width in millimetres.
  if (const locale_t locale = ::newlocale(LC_PAPER_MASK, name.c_str(), static_cast<locale_t>(nullptr))) {
    // For this item glibc returns the number itself in the pointer, so it is converted and never
    // followed.
    const auto width =
        static_cast<int>(reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
    ::freelocale(locale);
    // Letter is 216 mm wide. Any other positive width counts as A4, and zero falls through to the
    // territory.
    if (width == 216) return Paper::Letter;
    if (width > 0) return Paper::A4;
  }
  return PaperOfTerritory(name);
}

}  // namespace vantrel::desktop
