#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "calc/CutSheet.h"
#include "calc/FieldReading.h"
#include "calc/NumberText.h"

namespace {

// Which fields a table is read in.
enum class In { All, Lengths, Angle };

// One table row: a text and the exact value it must give. Fractional values need the L suffix,
// since 0.15 as a double, widened afterwards, differs from 0.15L in the low bits and would fail
// the comparison.
struct Read {
  std::string text;
  Extended value;
};

// Ten bytes are the whole of an x87 extended value: 64 bits of significand, 15 of exponent and the
// sign. The bytes after them are padding with no defined content, so comparing sizeof(Extended)
// bytes could fail on equal values. Unlike ==, this also tells -0 from 0.
bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

const char* Name(InputField f) { return FieldCaption(f); }

// For the two narrower tables the answer comes from comparing two yes/no answers. Lengths with
// Height gives false == false, so the field is in; Lengths with Angle gives false == true, so it
// is out. Any field other than Angle therefore counts as a length.
bool IsIn(In fields, InputField field) {
  return fields == In::All || (fields == In::Angle) == (field == InputField::Angle);
}

// Each text read in the table's fields with its value, bit for bit, and
// refused in the others: feet and inches are no angle, degrees no length.
void ExpectRead(In fields, const std::vector<Read>& rows) {
  for (const Read& row : rows) {
    for (InputField field : kInputFields) {
      const FieldReading got = ReadField(field, row.text);
      if (!IsIn(fields, field)) {
        // Reached only for the Lengths and Angle tables, as All has no field outside it. A row
        // added to one of those tables thus also claims that the other kind of field refuses the
        // text; a form that both accept belongs in an All table.
        EXPECT_FALSE(got.read) << Name(field) << " reads \"" << row.text << '"';
      } else if (!got.read) {
        ADD_FAILURE() << Name(field) << " refuses \"" << row.text << '"';
      } else {
        // The message prints the values as doubles at the stream's default six digits, so a miss
        // in the last bits shows two numbers that look the same.
        EXPECT_TRUE(SameBits(got.value, row.value))
            << Name(field) << ": \"" << row.text << "\" gives " << static_cast<double>(got.value) << ", not "
            << static_cast<double>(row.value);
      }
    }
  }
}

// Each text refused in the table's fields.
void ExpectRefused(In fields, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    for (InputField field : kInputFields) {
      // Fields outside the table are passed over without a check, so a row here says nothing about
      // how they treat the text.
      if (IsIn(fields, field)) {
        EXPECT_FALSE(ReadField(field, text).read) << Name(field) << ": \"" << text << '"';
      }
    }
  }
}

TEST(ReadField, DecimalsAndFractionsInEveryField) {
  // The expected fractions follow the reader's steps: "10 2/3" is 10 + 2.0L / 3, the quotient
  // rounded first and then the sum, which need not match 32.0L / 3 in the last bit.
  // 18446744073709551615 is 2^64 - 1, the largest integer that fills the 64-bit significand
  // without rounding. "1E-5000" lies below the smallest extended value and reads as 0, so
  // underflow is accepted where overflow is not.
  ExpectRead(In::All, {
                          {"12", 12},
                          {"12,5", 12.5L},
                          {"12.5", 12.5L},
                          {".5", 0.5L},
                          {",5", 0.5L},
                          {"12.", 12},
                          {"5.", 5},
                          {"90,00", 90},
                          {"150,50", 150.5L},
                          {"-7,5", -7.5L},
                          {"-7.5", -7.5L},
                          {"+4", 4},
                          {"-.5", -0.5L},
                          {"0.000001", 1e-6L},
                          {"922337203685477580.7", 922337203685477580.7L},
                          {"18446744073709551615", 18446744073709551615.0L},
                          // Blanks around the text are skipped; nothing at all is 0.
                          {"  12.5", 12.5L},
                          {"12.5   ", 12.5L},
                          {"", 0},
                          {"    ", 0},
                          // The exponent, on a bare decimal only.
                          {"1,5e2", 150},
                          {"1.5E-1", 0.15L},
                          {"1E2", 100},
                          {"1e+2", 100},
                          {"5.e3", 5000},
                          {"1E4932", 1e4932L},
                          {"0E6000", 0},
                          {"1E-5000", 0},
                          // Fractions: N/D, W N/D (blanks), W-N/D (one hyphen); the sign for the whole.
                          {"1/2", 0.5L},
                          {"3/16", 0.1875L},
                          {"1/3", 1.0L / 3},
                          {"6 1/2", 6.5L},
                          {"6   1/2", 6.5L},
                          {"6-1/2", 6.5L},
                          {"-6 1/2", -6.5L},
                          {"  +6-3/4 ", 6.75L},
                          {"0/7", 0},
                          {"10 2/3", 10 + 2.0L / 3},
                      });
  ExpectRefused(In::All,
                {// Not one form: a part is never taken.
                 "12x", "12.5x", "1 500", "1.500,5", "150mm", "1.2m", "1.2.3", "1e5x", "3e", "3e+", "2.5e-",
                 "1e-2,5", "1,5 e2", "1e2.5", "abc", "$10", "\t5", "5\t",
                 // No digit: no number.
                 ".", ",", "E5", ".e3", "-", "+", "  +",
                 // The sign stands once, directly before the number.
                 "- 5", "--5", "+-5", "5-", "5+",
                 // Fractions written otherwise.
                 "6 1/", "6 1", "6-", "1/", "1/x", "/2", "1/2/3", "1 /2", "1/ 2", "6 1/2x", "6.5 1/2",
                 "6.5-1/2", "1.5/2", "1/2.5", "1/2e3", "1e2 1/2", "6 -1/2", "6 - 1/2", "6--1/2", "-6-1/2-"});
}

TEST(ReadField, InchesAndFeetInTheLengths) {
  // The sign covers feet and inches together: "-5'6" is -(60 + 6) = -66, not -60 + 6 = -54. Inches
  // are not held below 12, so "1'30" is 12 + 30 = 42. In the cut sheet's form, "112' 10-15/32\""
  // is 112 x 12 + 10 + 0.46875 = 1354.46875.
  ExpectRead(In::Lengths, {
                              // Inches: a number, then '"' or in.
                              {"6\"", 6},
                              {"6 \"", 6},
                              {"6in", 6},
                              {"6 in", 6},
                              {"6 IN", 6},
                              {"6 iN", 6},
                              {"6 1/2 in", 6.5L},
                              {"6 1/2\"", 6.5L},
                              {"6-1/2\"", 6.5L},
                              {"6.5\"", 6.5L},
                              {"6,5 in", 6.5L},
                              {"3/16\"", 0.1875L},
                              {"-6\"", -6},
                              // Feet: a number, then ' or ft; F x 12.
                              {"5'", 60},
                              {"5 '", 60},
                              {"5ft", 60},
                              {"5 FT", 60},
                              {"2.5'", 30},
                              {"1 1/2'", 18},
                              {"1-1/2'", 18},
                              {"1/2'", 6},
                              {"1/3'", (1.0L / 3) * 12},
                              // Feet and inches, after blanks, one hyphen, blanks; the inch mark optional.
                              {"5' 6\"", 66},
                              {"5'6", 66},
                              {"5 '6", 66},
                              {"5ft 6in", 66},
                              {"5ft6", 66},
                              {"5 ft 6 in", 66},
                              {"5Ft-6In", 66},
                              {"5'-6", 66},
                              {"5' -6", 66},
                              {"5' - 6", 66},
                              {"5'  -  6 \"", 66},
                              {"5'-6 1/2\"", 66.5L},
                              {"5' 6-1/2\"", 66.5L},
                              {"5' - 6-1/4\"", 66.25L},
                              {"5'6 1/2 in", 66.5L},
                              {"12' 6.5\"", 150.5L},
                              {"5'6,25", 66.25L},
                              {"5' 1/2\"", 60.5L},
                              {"2.5' 6\"", 36},
                              {"1 1/2' 3\"", 21},
                              {"-5'6", -66},
                              {"0'0", 0},
                              {"1'30", 42},
                              // F x 12 first, then + I; or + W, then + N/D.
                              {"5' 1/3\"", 60 + 1.0L / 3},
                              {"1/3' 1/3\"", (1.0L / 3) * 12 + 1.0L / 3},
                              {"1/3' 2 1/3\"", ((1.0L / 3) * 12 + 2) + 1.0L / 3},
                              {"5' 0.1\"", 60 + 0.1L},
                              // What the cut sheet writes, read back.
                              {"112' 10-15/32\"", 1354.46875L},
                              {"83333' 11-31/32\"", 1000007.96875L},
                              {"12' 9\"", 153},
                              {"0\"", 0},
                          });
  ExpectRefused(In::Lengths, {// Marks that do not make a length.
                              "5''", "5'x", "5'-", "5' -", "5'--6", "5'- -6", "5'6'", "5' 6\"\"", "5' +6",
                              "6\" 5'", "6\"5", "5' 6\" 1/2", "5' 6\" x", "6 inch", "6 i", "5 f", "5 feet",
                              "1e2'", "1e2\"", "5' 1e2", "'6", "\"6", "- 5'", "5' 6 '", "5'-6-",
                              // No units but inches and feet.
                              "150mm", "1.2m", "6\xE2\x80\xB3"});
}

TEST(ReadField, DegreesMinutesAndSecondsInTheAngle) {
  // Minutes are added to the degrees first and seconds after that: 22°30'15" is (22 + 30/60) +
  // 15/3600. The row with the long run of zeros shows that the size of the minutes counts, not how
  // many digits they have.
  ExpectRead(In::Angle, {
                            {"22°", 22},
                            {"22 °", 22},
                            {"22,5°", 22.5L},
                            {"22 1/2°", 22.5L},
                            {"22°30'", 22.5L},
                            {"22° 30 '", 22.5L},
                            {"22°07'", 22 + 7.0L / 60},
                            {"22° 30' 15\"", 22.5L + 15.0L / 3600},
                            {"22°30'15\"", 22.5L + 15.0L / 3600},
                            {"22° 30' 15 \"", 22.5L + 15.0L / 3600},
                            {"1°59'59.5\"", (1 + 59.0L / 60) + 59.5L / 3600},
                            {"1°0'1/2\"", 1 + 0.5L / 3600},
                            {"90° 0' 0\"", 90},
                            {"-22°30'", -22.5L},
                            {"  135°  ", 135},
                            {"22° 000000000000000000000030'", 22.5L},
                        });
  // The closing marks are required here, unlike the inch mark after feet: "5'6" reads as a length,
  // but "22°30" and "22°30'15" are refused.
  ExpectRefused(In::Angle, {// Minutes and seconds below 60, minutes in digits, seconds after minutes.
                            "22°60'", "22°30'60\"", "22°30'60.0\"", "22° 30.5'", "22° 1/2'", "22°30",
                            "22°30'15", "22° 15\"", "22°'", "22°°", "22°-30'", "22°30'-15\"", "22°30ft",
                            "22°30'15in", "35°x", "1e2°", "°", "- 22°",
                            // Only the degree sign in UTF-8: not a lone Latin-1 byte, not the ordinal sign.
                            "22\xB0", "22\xC2\xBA", "22\xC2"});
}

TEST(ReadField, AReadingThatFaultsIsNotRead) {
  const std::string nines(5000, '9');
  // These texts are well formed for at least one field, but their arithmetic faults, and ReadField
  // has to report that as not read instead of letting a FloatFault out. 2E4932 is past the largest
  // extended value, about 1.19E4932, though 1E4932 is not. In the last row the quotient would be
  // 1, yet each run of nines overflows before the division. Rows with a foot or degree mark are
  // refused for their form in the other kind of field.
  for (const std::string& text : {std::string("1/0"),
                                  std::string("0/0"),
                                  std::string("-1/0"),
                                  std::string("6 1/0"),
                                  std::string("5'1/0\""),
                                  std::string("5' 0-0/0"),
                                  std::string("1e5000"),
                                  std::string("2E4932"),
                                  std::string("-2E4932"),
                                  std::string("9E4932"),
                                  std::string("1E5120"),
                                  std::string("1E9999"),
                                  std::string("1E99999999999999999999999999"),
                                  nines,
                                  nines + "'",
                                  "1/" + nines,
                                  "1 " + nines + "/2",
                                  "1" + nines + "\"",
                                  std::string("1/0°"),
                                  "1° 0' " + nines + "/" + nines + "\""}) {
    for (InputField field : kInputFields)
      EXPECT_FALSE(ReadField(field, text).read) << Name(field) << ": " << text.substr(0, 16);
  }
  // A long fraction reads when each of its steps stays inside the range.
  const FieldReading small = ReadField(InputField::Height, "1/" + std::string(4000, '9'));
  // 4000 nines come to about 1E4000, inside the range, and the quotient of about 1E-4000 is still
  // above the smallest normal value. It must come out as a tiny positive number, neither refused
  // nor flushed to 0.
  EXPECT_TRUE(small.read);
  EXPECT_GT(small.value, 0);
  EXPECT_LT(small.value, 1e-3999L);
}

// Every text that was a complete decimal before keeps its value, bit for bit.
TEST(ReadField, CompleteDecimalsKeepTheirValues) {
  std::vector<std::string> texts = {"90,00",    "30,00",   "150,00",   ".5",      "5.",
                                    "1,5e2",    "-7,5",    "  12.5",   "1.5E-1",  "0.125",
                                    "179.9999", "2.675",   "1E4932",   "1e-4950", "123456789012345678901234",
                                    ",0001",    "0,5e+31", "7.25E-40", "-0",      "+3,14159265358979323846"};
  // A fixed seed gives the same texts on every run, so a failure can be repeated. Adding, removing
  // or reordering a call to rng changes all texts after it.
  std::mt19937_64 rng(18);
  // Gives 0 to `most` random digits. Up to 22 on each side of the mark is more than a 64-bit
  // significand holds, so many texts need rounding, where two ways of reading could part.
  auto digits = [&](int most) {
    std::string s(rng() % (most + 1), '0');
    for (char& c : s) c = static_cast<char>('0' + rng() % 10);
    return s;
  };
  while (texts.size() < 20000) {
    std::string t = std::string(rng() % 3, ' ');
    if (rng() % 3 == 0) t += (rng() % 2) ? '-' : '+';
    std::string whole = digits(22), fraction;
    const bool mark = rng() % 3 != 0;
    if (mark) fraction = digits(22);
    // A mark with no digit on either side is no number, so one digit is forced in to keep the text
    // a complete decimal.
    if (whole.empty() && fraction.empty()) whole = "7";
    t += whole;
    if (mark) t += (rng() % 2) ? '.' : ',';
    t += fraction;
    if (rng() % 3 == 0) {
      t += (rng() % 2) ? 'e' : 'E';
      if (rng() % 2) t += (rng() % 2) ? '-' : '+';
      // Exponents run to 5199 either way, past the extended range, so the set also holds texts
      // that overflow and texts that sink to 0.
      t += std::to_string(rng() % 5200);
    }
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    bool faulted = false;
    Extended before = 0;
    try {
      before = ReadFieldNumber(t);
    } catch (const FloatFault&) {
      faulted = true;
    }
    for (InputField field : kInputFields) {
      const FieldReading now = ReadField(field, t);
      // ReadFieldNumber may signal a value out of range by throwing or by returning a non-finite
      // one; ReadField must refuse the text in both cases.
      if (faulted || !std::isfinite(before)) {
        EXPECT_FALSE(now.read) << t;
      } else {
        ASSERT_TRUE(now.read) << Name(field) << ": " << t;
        ASSERT_TRUE(SameBits(now.value, before)) << Name(field) << ": " << t;
      }
    }
  }
}

// Every text the program writes for a length below a million inches fits a
// length field and reads back whole: the inch formats as the very fraction
// they show, the decimal text as its two decimals.
TEST(ReadField, LengthFieldsTakeTheLengthsTheProgramWrites) {
  // Values chosen where rounding carries. 999995.984 in sixteenths rounds up to 999996, an even
  // 83333 feet, while in thirty-seconds it stays at 83332' 11-31/32". 999999.999 becomes
  // 1000000.00 as a decimal, one digit longer.
  std::vector<Extended> lengths = {
      0,           0.01L,      1, 999999.99L, 999999.999L, 999995.97L, 83333 * 12 + 11 + 31.0L / 32,
      999995.984L, 123456.789L};
  std::mt19937_64 rng(20);
  std::uniform_real_distribution<double> below(0, 1e6);
  while (lengths.size() < 20000) lengths.push_back(below(rng));
  for (const Extended length : lengths) {
    // The negative twin matters for the size check too, since the minus sign takes up a character
    // of the field.
    for (const Extended signed_ : {length, -length}) {
      for (const LengthFormat format : {LengthFormat::Decimal, LengthFormat::Inch16, LengthFormat::Inch32}) {
        const std::string text = FormatLength(signed_, format);
        ASSERT_LE(text.size(), static_cast<std::size_t>(kLengthFieldLength)) << text;
        const FieldReading back = ReadField(InputField::Depth1, text);
        ASSERT_TRUE(back.read) << text;
        const Extended step = format == LengthFormat::Decimal  ? 0.01L
                              : format == LengthFormat::Inch16 ? 1.0L / 16
                                                               : 1.0L / 32;
        // Two decimals have no exact binary form, so the decimal text is only held to half a
        // hundredth, with 1e-9 to spare for rounding at the halfway point.
        if (format == LengthFormat::Decimal) {
          EXPECT_LE(std::fabs(back.value - signed_), step / 2 + 1e-9L) << text;
        } else {
          // Sixteenths and thirty-seconds of a length below 2^20 are exact.
          EXPECT_EQ(back.value, std::roundl(signed_ / step) * step) << text;
        }
      }
    }
  }
}

TEST(CannotReadMessage, NamesTheFieldAndQuotesTheText) {
  // Blanks are dropped at both ends, while those inside the text stay, as in "1 500" below, so the
  // user sees what was typed.
  EXPECT_EQ(CannotReadMessage(InputField::Angle, "  2.5x  "),
            "You must enter a number in Angle A (degrees) (Vantrel cannot read \"2.5x\").");
  EXPECT_EQ(CannotReadMessage(InputField::Height, "1/0"),
            "You must enter a number in Height b (Vantrel cannot read \"1/0\").");
  EXPECT_EQ(CannotReadMessage(InputField::Depth1, "1 500"),
            "You must enter a number in Leg 1: Depth a (Vantrel cannot read \"1 500\").");
  EXPECT_EQ(CannotReadMessage(InputField::Depth2, "150mm "),
            "You must enter a number in Leg 2: Depth a (Vantrel cannot read \"150mm\").");
  // Only the outer blanks go; a tab is text.
  EXPECT_EQ(CannotReadMessage(InputField::Depth2, " \t5  6 "),
            "You must enter a number in Leg 2: Depth a (Vantrel cannot read \"\t5  6\").");
}

}  // namespace

// Texts from a person through the window, read with the window language's
// marks: a number whose only mark is the thousands separator before exactly
// three digits is refused by its field, with both readings; every other text
// reads as the command line reads it.
TEST(WindowReading, AmbiguousNumbersAreRefusedWithBothReadings) {
  struct Ambiguous {
    InputField field;
    std::string text, thousands, decimal;
  };
  const struct {
    const char* language;
    TextReading marks;
    std::vector<Ambiguous> ambiguous;
    std::vector<std::string> plain;  // read as before, in every field that takes them
  } languages[] = {
      {"English",
       WindowReading('.'),
       {{InputField::Depth1, "1,200", "1200", "1.2"},
        {InputField::Height, " 2,400 ", "2400", "2.4"},
        {InputField::Depth2, "-1,250", "-1250", "-1.25"},
        {InputField::Height, "1,000", "1000", "1"},
        {InputField::Height, "999,999", "999999", "999.999"},
        {InputField::Height, "1,500e2", "1500e2", "1.5e2"},
        {InputField::Depth1, "5,250'", "5250'", "5.25'"},
        {InputField::Depth1, "1,500' 6\"", "1500' 6\"", "1.5' 6\""},
        {InputField::Angle, "22,500°", "22500°", "22.5°"}},
       {"1.200", "1,2", "1,20", "1,2000", "12,5", "0,500", ",500", "1234,567", "1200", "1.5", "1 1/2"}},
      {"Danish and German",
       WindowReading(','),
       {{InputField::Depth1, "1.500", "1500", "1,5"},
        {InputField::Angle, "1.500", "1500", "1,5"},
        {InputField::Height, "+2.050", "+2050", "2,05"},
        {InputField::Depth2, "12.000", "12000", "12"},
        {InputField::Depth1, "2.100 in", "2100 in", "2,1 in"}},
       {"1,500", "1.5", "1.50", "1.5000", "0.500", ".500", "1500", "1,5", "12 1/2"}},
  };
  for (const auto& language : languages) {
    SCOPED_TRACE(language.language);
    for (const Ambiguous& c : language.ambiguous) {
      SCOPED_TRACE(c.text);
      // The command line's reading takes it, the window's does not.
      EXPECT_TRUE(ReadField(c.field, c.text).read);
      const FieldReading window = ReadField(c.field, c.text, language.marks);
      EXPECT_FALSE(window.read);
      EXPECT_TRUE(window.ambiguous);
      const auto readings = AmbiguousNumber(c.text, language.marks);
      ASSERT_TRUE(readings);
      EXPECT_EQ(readings->thousands, c.thousands);
      const std::string decimal = c.decimal.starts_with('+') ? c.decimal.substr(1) : c.decimal;
      EXPECT_EQ(readings->decimal, c.text.starts_with('+') ? "+" + decimal : decimal);
      // Both readings are texts the window reads, one way each.
      EXPECT_TRUE(ReadField(c.field, readings->thousands, language.marks).read);
      EXPECT_TRUE(ReadField(c.field, readings->decimal, language.marks).read);
      std::string trimmed = c.text;
      while (trimmed.front() == ' ') trimmed.erase(0, 1);
      while (trimmed.back() == ' ') trimmed.pop_back();
      EXPECT_EQ(AmbiguousMessage(c.field, c.text, language.marks),
                std::string(FieldCaption(c.field)) + ": is \"" + trimmed + "\" " + readings->thousands +
                    " or " + readings->decimal + "? Type the number without a thousands separator.");
    }
    for (const std::string& text : language.plain) {
      for (const InputField field : kInputFields) {
        const FieldReading before = ReadField(field, text), window = ReadField(field, text, language.marks);
        EXPECT_EQ(window.read, before.read) << text;
        EXPECT_FALSE(window.ambiguous) << text;
        if (before.read) EXPECT_TRUE(SameBits(window.value, before.value)) << text;
        EXPECT_FALSE(AmbiguousNumber(text, language.marks)) << text;
      }
    }
  }
  // A text that is no form is not read, whatever its numbers: it cannot be ambiguous.
  EXPECT_FALSE(ReadField(InputField::Height, "1,200x", WindowReading('.')).ambiguous);
}

// A person's text from phones and PDFs: typographic primes and quotes and the
// vulgar fractions read as the ASCII forms they stand for, bit for bit; the
// mixed forms a person mistypes refused, as minutes of 60 are. The command
// line's reading keeps refusing the typographic ones and reading the mixed.
TEST(WindowMarks, TypographicMarksReadAndMixedFormsRefused) {
  const struct {
    In fields;
    std::string typed, ascii;
  } same[] = {
      {In::Lengths, "12’ 6”", "12' 6\""},
      {In::Lengths, "12′ 6″", "12' 6\""},
      {In::Lengths, "12’6”", "12'6\""},
      {In::Lengths, "5′-6 ½″", "5'-6 1/2\""},
      {In::Lengths, "6½”", "6 1/2\""},
      {In::Lengths, "2’", "2'"},
      {In::Lengths, "6 ¾ in", "6 3/4 in"},
      {In::Lengths, "1’ 11⅞″", "1' 11 7/8\""},
      {In::All, "½", "1/2"},
      {In::All, "6½", "6 1/2"},
      {In::All, "6-¼", "6-1/4"},
      {In::All, "-3⅛", "-3 1/8"},
      {In::All, "3⅜", "3 3/8"},
      {In::All, "3⅝", "3 5/8"},
      {In::Angle, "22° 30′", "22° 30'"},
      {In::Angle, "22°30’15”", "22°30'15\""},
      {In::Angle, "22½°", "22 1/2°"},
  };
  for (const auto& row : same) {
    for (const InputField field : kInputFields) {
      const TextReading window = WindowReading(',');
      const FieldReading typed = ReadField(field, row.typed, window),
                         ascii = ReadField(field, row.ascii, window);
      EXPECT_EQ(typed.read, IsIn(row.fields, field)) << Name(field) << " \"" << row.typed << '"';
      EXPECT_EQ(typed.read, ascii.read) << row.typed;
      if (typed.read) EXPECT_TRUE(SameBits(typed.value, ascii.value)) << row.typed;
      EXPECT_FALSE(ReadField(field, row.typed).read) << "the command line reads \"" << row.typed << '"';
    }
  }
  // Not read by the window either: a fraction that runs into digits, quotes
  // that open, a lone prime where inches stand.
  for (const char* text : {"½2", "6½3", "“6”", "‘2’", "6′′", "½½"})
    for (const InputField field : kInputFields)
      EXPECT_FALSE(ReadField(field, text, WindowReading('.')).read) << Name(field) << " \"" << text << '"';

  // Mixed forms: refused by the window, read as before by the command line.
  const struct {
    InputField field;
    const char* text;
  } mixed[] = {
      {InputField::Angle, "22.5°30'"},      {InputField::Angle, "22,5° 30'"},
      {InputField::Angle, "22.°30'"},       {InputField::Angle, "22 1/2°30'"},
      {InputField::Angle, "1/2° 30' 10\""}, {InputField::Angle, "22.5°30′"},
      {InputField::Height, "5' 13\""},      {InputField::Height, "5' 12\""},
      {InputField::Depth1, "5'-12 1/2\""},  {InputField::Depth2, "5ft 12.5in"},
      {InputField::Depth1, "1' 25/2\""},    {InputField::Height, "5’ 13”"},
  };
  for (const auto& row : mixed) {
    EXPECT_FALSE(ReadField(row.field, row.text, WindowReading('.')).read) << row.text;
    if (std::string_view(row.text).find("\xE2") == std::string_view::npos) {
      EXPECT_TRUE(ReadField(row.field, row.text).read) << row.text;
    }
  }
  // Beside them, what stays read in the window.
  for (const auto& [field, text, value] : std::vector<std::tuple<InputField, std::string, long double>>{
           {InputField::Angle, "22°30'", 22.5L},
           {InputField::Angle, "22.5°", 22.5L},
           {InputField::Height, "5' 11.5\"", 71.5L},
           {InputField::Height, "5' 11 7/8\"", 71.875L},
           {InputField::Height, "13\"", 13},
           {InputField::Height, "1.5' ", 18}}) {
    const FieldReading r = ReadField(field, text, WindowReading('.'));
    EXPECT_TRUE(r.read) << text;
    EXPECT_NEAR(r.value, value, 1e-15L) << text;
  }
}
