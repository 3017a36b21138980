// The language, the decimal mark and the paper, each from its own part of the
// locale, in a child process per row: the messages' locale (with LANGUAGE,
// unless it is C), LC_NUMERIC, LC_PAPER.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

struct Row {
  EnvChanges env;  // on top of every locale variable unset
  const char* expected;
};

TEST(LocaleTable, LanguageMarkAndPaperFollowTheirCategories) {
  const std::vector<Row> rows = {
      {{{"LANG", "en_US.UTF-8"}}, "en\t11.31\tLetter"},
      {{{"LANG", "en_DK.UTF-8"}}, "en\t11,31\tA4"},
      {{{"LANG", "de_DE.UTF-8"}}, "de\t11,31\tA4"},
      {{{"LANG", "de_CH.UTF-8"}}, "de\t11.31\tA4"},
      {{{"LANG", "da_DK.UTF-8"}}, "da\t11,31\tA4"},
      {{{"LC_ALL", "C"}}, "en\t11.31\tA4"},
      // The C locale is English whatever LANGUAGE says, as for the C library.
      {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, "en\t11.31\tA4"},
      {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "da:de"}}, "en\t11.31\tA4"},
      {{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, "en\t11.31\tA4"},
      {{{"LANGUAGE", "de"}}, "en\t11.31\tA4"},
      // Each category on its own.
      {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, "de\t11.31\tA4"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "en\t11,31\tLetter"},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "da"}}, "da\t11.31\tLetter"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}}, "de\t11,31\tLetter"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de\t11.31\tLetter"},
      // LC_ALL over every category.
      {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_ALL", "en_DK.UTF-8"}}, "en\t11,31\tA4"},
  };
  for (const Row& row : rows) {
    ProcessOptions options;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_PAPER", "LANG"})
      options.env[name] = std::nullopt;
    std::string trace;
    for (const auto& [name, value] : row.env) {
      options.env[name] = value;
      trace += name + "=" + value.value_or("") + " ";
    }
    SCOPED_TRACE(trace);
    const ProcessResult r = RunProcess(VANTREL_LOCALE_PROBE, {}, "", options);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(row.expected) + "\n");
  }
}

}  // namespace
