// The locale's paper: LC_ALL over LC_PAPER over LANG, Letter for the
// territories that use it, A4 for the rest and for C.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/desktop/Paper.h"

namespace {

using vantrel::desktop::LocalePaper;
using vantrel::desktop::Paper;
using vantrel::desktop::PaperOfTerritory;

// Checks the paper choice first through the process environment, then on locale names passed in
// directly. The first test writes all three variables before each call, so no row inherits a value
// from the row before. Since the whole process shares that environment, the values found at the
// start are saved and put back after the last row.
TEST(Paper, FromTheLocalesPaperCategory) {
  struct Row {
    const char* all;
    const char* paper;
    const char* lang;
    Paper expected;
  };
  const Row rows[] = {
      {nullptr, nullptr, "en_US.UTF-8", Paper::Letter},
      {nullptr, nullptr, "en_DK.UTF-8", Paper::A4},
      {nullptr, nullptr, "de_DE.UTF-8", Paper::A4},
      {nullptr, nullptr, "de_CH.UTF-8", Paper::A4},
      {nullptr, nullptr, "da_DK.UTF-8", Paper::A4},
      {nullptr, nullptr, "fr_CA.UTF-8", Paper::Letter},
      {nullptr, nullptr, "es_MX", Paper::Letter},
      {nullptr, nullptr, "en_GB.UTF-8", Paper::A4},
      {nullptr, nullptr, "C", Paper::A4},
      {nullptr, nullptr, nullptr, Paper::A4},
      // LC_PAPER over LANG, LC_ALL over both; an empty one counts as unset.
      {nullptr, "en_US.UTF-8", "de_DE.UTF-8", Paper::Letter},
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", Paper::A4},
      {"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Paper::A4},
      {"C.UTF-8", "en_US.UTF-8", nullptr, Paper::A4},
      {"", "en_US.UTF-8", nullptr, Paper::Letter},
  };
  const char* names[] = {"LC_ALL", "LC_PAPER", "LANG"};
  // Copies, because a later setenv or unsetenv may invalidate the pointer getenv gave. An empty
  // optional means the variable was unset, which stays distinct from one set to "".
  std::optional<std::string> kept[3];
  for (int i = 0; i < 3; ++i)
    if (const char* v = getenv(names[i])) kept[i] = v;
  for (const Row& row : rows) {
    const char* values[] = {row.all, row.paper, row.lang};
    std::string trace;
    for (int i = 0; i < 3; ++i) {
      // A null must go to unsetenv, as setenv needs a real string; "" is really set, which the
      // last row relies on.
      values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
      trace += std::string(names[i]) + "=" + (values[i] ? values[i] : "(unset)") + " ";
    }
    SCOPED_TRACE(trace);
    // EXPECT rather than ASSERT: a failed row must not return before the restoring loop below.
    EXPECT_EQ(LocalePaper(), row.expected);
  }
  for (int i = 0; i < 3; ++i) kept[i] ? setenv(names[i], kept[i]->c_str(), 1) : unsetenv(names[i]);
}

// The codeset after "." and the modifier after "@" must not hide the territory: "es_US.ISO-8859-1"
// still counts as US.
TEST(Paper, TheTerritoryIsTheNamesOwn) {
  EXPECT_EQ(PaperOfTerritory("en_US"), Paper::Letter);
  EXPECT_EQ(PaperOfTerritory("es_US.ISO-8859-1"), Paper::Letter);
  EXPECT_EQ(PaperOfTerritory("en_PH@latin"), Paper::Letter);
  EXPECT_EQ(PaperOfTerritory("en_USA"), Paper::A4);  // no such territory
  EXPECT_EQ(PaperOfTerritory("US"), Paper::A4);      // a language code alone
  EXPECT_EQ(PaperOfTerritory("POSIX"), Paper::A4);
}

}  // namespace
