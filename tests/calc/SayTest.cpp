// Texts with values, and the translator the windows install: the core's messages
// formed in its language.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/JointSheet.h"
#include "calc/Say.h"
#include "tests/calc/MapTranslator.h"

namespace {

// The second value itself holds "%2", which shows that Fill does not scan a value it has put in:
// the first row must end in "100%2 of it", not take the value in again at that "%2".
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
  // Joining context and text shows that both reach the translator: "Test" and "Height b" give
  // "Test:Height b".
  say::SetTranslator([](const char* context, const char* text) { return std::string(context) + ":" + text; });
  EXPECT_EQ(VANTREL_TR("Test", "Height b"), "Test:Height b");
  // The translator is shared state that outlasts the test body, so it is taken away here or later
  // tests in the process would get its texts. The checks before it are EXPECT, so a failure still
  // reaches this line.
  say::SetTranslator(nullptr);
  EXPECT_EQ(VANTREL_TR("Test", "Height b"), "Height b");
}

}  // namespace

namespace {

// The core's own messages in the translator's language, the values where its
// pattern puts them; English without a translator.
TEST(SayTest, TheCoresMessagesComeInTheTranslatorsLanguage) {
  struct Row {
    const char* what;
    // A function, not a string: each row is formed anew in all three passes below, in the language
    // set at that moment.
    std::function<std::string()> message;
    std::string english;
    std::string translated;
  };
  const Row rows[] = {
      {"a text that does not read", [] { return FieldCheckMessage(InputField::Height, "  12x "); },
       "You must enter a number in Height b (Vantrel cannot read \"12x\").", "\"12x\"? -> HEIGHT"},
      {"a field's bounds", [] { return FieldCheckMessage(InputField::Angle, "180"); },
       "You must enter a valid angle (1-179 degrees).", "ANGLE 1-179"},
      {"a slope's range", [] { return FieldCheckMessage(InputField::Depth1, "95°"); },
       "You must enter a valid slope in Leg 1: Depth a (0-90 degrees, or rise:run or percent above 0).",
       "SLOPE DEPTH1 0-90"},
      {"the road: a bound",
       [] {
         return SheetFromTexts({"0", "30", "150", "150"}).message;
       },
       "You must enter a valid angle (1-179 degrees).", "ANGLE 1-179"},
      {"the road: the four together",
       [] {
         // Each text passes its own field's check; the refusal comes from the four together, as b
         // is 2000 times a1.
         return SheetFromTexts({"90", "2000", "1", "150"}).message;
       },
       "You must enter valid data in all four fields.", "ALL FOUR"},
      {"the road: a fault, with its full stop",
       [] {
         // 9E4931 still fits a long double, so the text reads as a number and the overflow arises
         // in the calculation.
         return SheetFromTexts({"90", "30", "9E4931", "150"}).message;
       },
       "Floating point overflow.", "OVERFLOW."},
  };
  for (const Row& row : rows) EXPECT_EQ(row.message(), row.english) << row.what;
  {
    // Patterns are looked up with their places unfilled, and field names by themselves: "Height b"
    // becomes HEIGHT, then fills %1 to give "12x"? -> HEIGHT. The fault's text is keyed without
    // its full stop, which is added after translating. The block limits how long the translator is
    // in effect.
    const saytest::MapTranslator translator({
        {{"FieldReading", "You must enter a number in %1 (Vantrel cannot read \"%2\")."}, "\"%2\"? -> %1"},
        {{"FieldReading", "Height b"}, "HEIGHT"},
        {{"FieldRules", "You must enter a valid angle (1-179 degrees)."}, "ANGLE 1-179"},
        {{"FieldRules", "You must enter valid data in all four fields."}, "ALL FOUR"},
        {{"Slope", "You must enter a valid slope in %1 (0-90 degrees, or rise:run or percent above 0)."},
         "SLOPE %1 0-90"},
        {{"FieldReading", "Leg 1: Depth a"}, "DEPTH1"},
        {{"FloatFault", "Floating point overflow"}, "OVERFLOW"},
    });
    for (const Row& row : rows) EXPECT_EQ(row.message(), row.translated) << row.what;
  }
  // Fails if a translated text were kept from the pass before.
  for (const Row& row : rows) EXPECT_EQ(row.message(), row.english) << row.what << " (English again)";
}

}  // namespace
