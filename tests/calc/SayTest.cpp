// Texts with values, and the translator the windows install.
#include <gtest/gtest.h>

#include <string>

#include "calc/Say.h"

namespace {

TEST(SayTest, FillPutsEachValueInItsPlaceOnce) {
  struct Row {
    const char* pattern;
    std::string expected;
  };
  const Row rows[] = {
      {"Cannot open job \"%1\": %2", "Cannot open job \"a.vantrel\": 100%2 of it"},
      {"%2 before %1", "100%2 of it before a.vantrel"},  // the order the language wants
      {"70 % of %1", "70 % of a.vantrel"},               // a lone "%" stays
      {"%3 is not given", "%3 is not given"},            // no third value
      {"ends in %", "ends in %"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(say::Fill(row.pattern, {"a.vantrel", "100%2 of it"}), row.expected) << row.pattern;
}

TEST(SayTest, EnglishUntilATranslatorIsSetAndAfterItIsTakenAway) {
  EXPECT_EQ(VANTREL_TR("Test", "Height b"), "Height b");
  say::SetTranslator([](const char* context, const char* text) { return std::string(context) + ":" + text; });
  EXPECT_EQ(VANTREL_TR("Test", "Height b"), "Test:Height b");
  say::SetTranslator(nullptr);
  EXPECT_EQ(VANTREL_TR("Test", "Height b"), "Height b");
}

}  // namespace
