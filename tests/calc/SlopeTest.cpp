// Slopes in the depth fields: each form against its depth and figures worked
// out apart from the program (mpmath at 40 digits, with the ten-digit radians
// per degree 0.01745329252), the refusals and their order, and slopes written
// by each format reading back to the same shown figures.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/FieldReading.h"
#include "calc/JointSheet.h"
#include "calc/NumberText.h"
#include "calc/Slope.h"

namespace {

using Texts = std::array<std::string_view, kInputCount>;

std::string Steep(const char* field) {
  return std::string("The slope in ") + field +
         " is too steep for the height: the height may be at most 1000 times its depth.";
}

struct Computed {
  Texts texts;
  long double a1, a2;        // the depths, to 1e-16 of their size
  const char *B1, *B2, *d1;  // as the result boxes show them
};

TEST(Slopes, EachFormGivesItsDepth) {
  const Computed cases[] = {
      {{"90", "100", "35°", "150"}, 142.8148006736081952511656L, 150, "35.00", "33.69", "174.34"},
      {{"90", "100", "22,5°", "8:12"}, 241.4213562364383032884528L, 150, "22.50", "33.69", "261.31"},
      {{"90", "30", " 35 ° ", "150"}, 42.84444020208245857534968L, 150, "35.00", "11.31", "52.30"},
      {{"90", "100", "35 deg", "35DEG"},
       142.8148006736081952511656L,
       142.8148006736081952511656L,
       "35.00",
       "35.00",
       "174.34"},
      {{"90", "100", "35Deg", "0.5°"},
       142.8148006736081952511656L,
       11458.86501289373006953997L,
       "35.00",
       "0.50",
       "174.34"},
      {{"90", "100", "89,99999°", "150"}, 0.00001745278218192330937284978L, 150, "", "", ""},
      {{"90", "100", "7,5:12", "45 : 100"}, 160, 222.2222222222222222222222L, "32.01", "24.23", "188.68"},
      {{"90", "100", ".5:1", "8 :12"}, 200, 150, "26.57", "33.69", "223.61"},
      {{"90", "30", "2.4:12", "20%"}, 150, 150, "11.31", "11.31", "152.97"},
      {{"90", "100", "70%", "66,7 %"},
       142.8571428571428571428571L,
       149.9250374812593703148426L,
       "34.99",
       "33.70",
       "174.38"},
      {{"90", "100", "12.", "12.:12."}, 12, 100, "83.16", "45.00", "100.72"},
  };
  for (const Computed& c : cases) {
    SCOPED_TRACE(std::string(c.texts[2]) + " / " + std::string(c.texts[3]));
    const JointSheet sheet = SheetFromTexts(c.texts);
    if (*c.B1 == 0) {  // a height more than 1000 times the depth: the slope refused, by its field
      EXPECT_FALSE(sheet.computed);
      EXPECT_EQ(sheet.message, Steep("Leg 1: Depth a"));
    } else {
      ASSERT_TRUE(sheet.computed) << sheet.message;
      EXPECT_EQ(FigureText(sheet, Figure::B1, LengthFormat::Decimal), c.B1);
      EXPECT_EQ(FigureText(sheet, Figure::B2, LengthFormat::Decimal), c.B2);
      EXPECT_EQ(FigureText(sheet, Figure::d1, LengthFormat::Decimal), c.d1);
    }
    // Near 90 degrees the tangent magnifies the last place of the angle in radians.
    const long double near = c.a1 < 0.001L ? 1e-12L : 1e-16L;
    EXPECT_NEAR(sheet.inputs.a1, c.a1, near * c.a1);
    EXPECT_NEAR(sheet.inputs.a2, c.a2, 1e-16L * c.a2);
    // The sheet keeps which texts were slopes, as read.
    EXPECT_EQ(sheet.slopes[2].form != SlopeForm::None, ReadSlope(c.texts[2]).form != SlopeForm::None);
    EXPECT_EQ(sheet.slopes[0].form, SlopeForm::None);
  }
}

TEST(Slopes, ReadAsWritten) {
  struct Case {
    const char* text;
    SlopeForm form;
    long double first, second;
  };
  const Case cases[] = {
      {"35°", SlopeForm::Degrees, 35, 0},
      {"22,5 °", SlopeForm::Degrees, 22.5L, 0},
      {"35 dEg", SlopeForm::Degrees, 35, 0},
      {"8:12", SlopeForm::RiseRun, 8, 12},
      {"7,5 : 12", SlopeForm::RiseRun, 7.5L, 12},
      {"66,7 %", SlopeForm::Percent, 66.7L, 0},
      {"0%", SlopeForm::Percent, 0, 0},
      {"90°", SlopeForm::Degrees, 90, 0},
      {" 1,5:,5 ", SlopeForm::RiseRun, 1.5L, .5L},
  };
  for (const Case& c : cases) {
    const Slope s = ReadSlope(c.text);
    EXPECT_EQ(s.form, c.form) << c.text;
    EXPECT_EQ(s.first, c.first) << c.text;
    EXPECT_EQ(s.second, c.second) << c.text;
  }
  // Not one form, whole: no slope.
  for (const char* text : {"35",    "35°x",    "8:",     ":12",      "-35°", "+35°",  "35°°",   "8:12:5",
                           "1e2%",  "35d",     "35 de",  "35°30'",   "%",    "°",     ".°",     "8:-12",
                           "8:12%", "35 deg.", "35 ° 0", "1 1/2:12", "5'",   "35° x", "1.5.5%", "35\xB0"})
    EXPECT_EQ(ReadSlope(text).form, SlopeForm::None) << text;
  // Digits beyond the range: no slope, not infinity.
  EXPECT_EQ(ReadSlope(std::string(5000, '9') + "%").form, SlopeForm::None);
}

struct Refusal {
  Texts texts;
  std::string message;
};

// The slope's range, naming its field.
const std::string kSlope =
    "You must enter a valid slope in Leg 1: Depth a (0-90 degrees, or rise:run or percent above 0).";
const std::string kSlope2 =
    "You must enter a valid slope in Leg 2: Depth a (0-90 degrees, or rise:run or percent above 0).";
std::string CannotRead(const char* field, const char* text) {
  return std::string("You must enter a number in ") + field + " (Vantrel cannot read \"" + text + "\").";
}

TEST(Slopes, RefusalsInFieldOrder) {
  const Refusal cases[] = {
      // the range of each form
      {{"90", "100", "0°", "150"}, kSlope},
      {{"90", "100", "90°", "150"}, kSlope},
      {{"90", "100", "90,0 deg", "150"}, kSlope},
      {{"90", "100", "0:12", "150"}, kSlope},
      {{"90", "100", "8:0", "150"}, kSlope},
      {{"90", "100", "150", "0%"}, kSlope2},
      {{"90", "100", "150", ",0 %"}, kSlope2},
      // texts that are no slope and no number
      {{"90", "100", "35°x", "150"}, CannotRead("Leg 1: Depth a", "35°x")},
      {{"90", "100", "150", " 8: "}, CannotRead("Leg 2: Depth a", "8:")},
      {{"90", "100", "-35°", "150"}, CannotRead("Leg 1: Depth a", "-35°")},
      {{"90", "100", "35°30'", "150"}, CannotRead("Leg 1: Depth a", "35°30'")},
      // a slope is a depth field's only
      {{"90", "35°", "150", "150"}, CannotRead("Height b", "35°")},
      {{"35 deg", "100", "150", "150"}, CannotRead("Angle A (degrees)", "35 deg")},
      {{"70%", "100", "150", "150"}, CannotRead("Angle A (degrees)", "70%")},
      // the order: each field's own check, A b a1 a2, before any depth of a slope
      {{"90", "0", "90°", "150"}, "You must enter a valid height (>0)."},
      {{"90", "x", "90°", "150"}, CannotRead("Height b", "x")},
      {{"0", "100", "8:0", "150"}, "You must enter a valid angle (1-179 degrees)."},
      {{"90", "100", "90°", "x"}, kSlope},
      {{"90", "100", "35°", "0"}, "You must enter a valid depth (>0)."},
      {{"90", "1e4930", "0,0001°", "0"}, "You must enter a valid depth (>0)."},
      // then the depths, each slope's checked as the slope, then the acceptance rule
      {{"90", "10", "89.95°", "150"}, Steep("Leg 1: Depth a")},  // b = 1146 a
      {{"90", "100", "150", "100001%"}, Steep("Leg 2: Depth a")},
      {{"90", "100", "1001:1", "1001:1"}, Steep("Leg 1: Depth a")},  // a1 first
      {{"90", "2000", "1.5", "45°"}, kRefusalMessage},               // a typed depth keeps its rules
      {{"90", "1e4930", "0,0001°", "150"}, WithFullStop(FloatFault::MessageOf(FloatFault::Kind::Overflow))},
      {{"90", "1e4931", "1%", "150"}, WithFullStop(FloatFault::MessageOf(FloatFault::Kind::Overflow))},
      {{"90", "1e4931", "150", "1:1000"}, WithFullStop(FloatFault::MessageOf(FloatFault::Kind::Overflow))},
      // a2 of 1.33 under a height of 2000: the slope gives too little depth
      {{"90", "2000", "150", "1500:1"}, Steep("Leg 2: Depth a")},
  };
  for (const Refusal& c : cases) {
    const JointSheet sheet = SheetFromTexts(c.texts);
    EXPECT_FALSE(sheet.computed) << c.texts[2];
    EXPECT_EQ(sheet.message, c.message)
        << c.texts[0] << ' ' << c.texts[1] << ' ' << c.texts[2] << ' ' << c.texts[3];
  }
  // A fault in a slope's depth is reported as faults are.
  EXPECT_EQ(SheetFromTexts({"90", "1e4930", "0,0001°", "150"}).fault, FloatFault::Kind::Overflow);
}

// A depth of a slope is not held to the typed depth's bound of 1: the same box
// computes in inches as in millimetres, its angles alike and its lengths to scale.
TEST(Slopes, DepthsBelowOneComputeAsInAnyUnit) {
  const struct {
    Texts small, large;  // the same joint, the large one 10 times the size
  } cases[] = {
      {{"90", "12", "86°", "86°"}, {"90", "120", "86°", "86°"}},
      {{"90", "1", "45°", "150"}, {"90", "10", "45°", "1500"}},  // 0.99999999999490 deep
      {{"90", "10", "89.9°", "150"}, {"90", "100", "89.9°", "1500"}},
      {{"120", "2", "4:1", "300%"}, {"120", "20", "4:1", "300%"}},
      {{"90", "999", "1000:1", "1000:1"}, {"90", "9990", "1000:1", "1000:1"}},  // b = 1000 a: allowed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.small[1]) + " " + std::string(c.small[2]) + " " + std::string(c.small[3]));
    const JointSheet small = SheetFromTexts(c.small), large = SheetFromTexts(c.large);
    ASSERT_TRUE(small.computed) << small.message;
    ASSERT_TRUE(large.computed) << large.message;
    EXPECT_LT(std::min(small.inputs.a1, small.inputs.a2), 1);
    for (const Figure angle : {Figure::B1, Figure::C1, Figure::B2, Figure::C2, Figure::TrueAngle})
      EXPECT_NEAR(FigureValue(small, angle), FigureValue(large, angle), 1e-12L);
    for (const Figure length : {Figure::a1, Figure::a2, Figure::d1, Figure::d2, Figure::c})
      EXPECT_NEAR(FigureValue(small, length) * 10, FigureValue(large, length),
                  1e-12L * FigureValue(large, length));
  }
  // The box of 86 degree sides, seen from its legs: the slope typed is the slope given.
  const JointSheet box = SheetFromTexts({"90", "12", "86°", "86°"});
  EXPECT_EQ(FigureText(box, Figure::B1, LengthFormat::Decimal), "86.00");
  EXPECT_EQ(FigureText(box, Figure::B2, LengthFormat::Decimal), "86.00");
  // Typed depths and heights keep their bound of 1 and their messages.
  EXPECT_EQ(SheetFromTexts({"90", "12", "0.84", "86°"}).message, "You must enter a valid depth (>0).");
  EXPECT_EQ(SheetFromTexts({"90", "0.5", "86°", "86°"}).message, "You must enter a valid height (>0).");
}

TEST(Slopes, LeavingAFieldChecksItsTextAlone) {
  EXPECT_EQ(FieldCheckMessage(InputField::Depth1, "35°"), "");
  EXPECT_EQ(FieldCheckMessage(InputField::Depth2, "8 : 12"), "");
  EXPECT_EQ(FieldCheckMessage(InputField::Depth1, "0,5°"), "");  // 0.5 would be no depth, but is a slope
  EXPECT_EQ(FieldCheckMessage(InputField::Depth1, "90°"), kSlope);
  EXPECT_EQ(FieldCheckMessage(InputField::Depth2, "0%"), kSlope2);
  EXPECT_EQ(FieldCheckMessage(InputField::Depth1, "0,5"), "You must enter a valid depth (>0).");
  EXPECT_EQ(FieldCheckMessage(InputField::Depth1, "8:"), CannotRead("Leg 1: Depth a", "8:"));
  EXPECT_EQ(FieldCheckMessage(InputField::Height, "35°"), CannotRead("Height b", "35°"));
  EXPECT_EQ(FieldCheckMessage(InputField::Angle, "35°"), "");
}

TEST(Slopes, WrittenInEachFormat) {
  // 90 30 150 150: B = atan(0.2); rise in 12 = 2.4, percent 20.
  const JointSheet sheet = SheetFromTexts({"90", "30", "150", "150"});
  ASSERT_TRUE(sheet.computed);
  EXPECT_EQ(FigureText(sheet, Figure::B1, LengthFormat::Decimal, SlopeFormat::Degrees), "11.31");
  EXPECT_EQ(FigureText(sheet, Figure::B1, LengthFormat::Decimal, SlopeFormat::In12), "2.40:12");
  EXPECT_EQ(FigureText(sheet, Figure::B2, LengthFormat::Inch16, SlopeFormat::Percent), "20.00%");
  // Other angles stay in degrees.
  EXPECT_EQ(FigureText(sheet, Figure::C1, LengthFormat::Decimal, SlopeFormat::Percent),
            FigureText(sheet, Figure::C1, LengthFormat::Decimal));
  // 90 100 8:12 20,5: rise in 12 = 1200 / 20.5 = 58.536..., percent 487.80...
  const JointSheet steep = SheetFromTexts({"90", "100", "8:12", "20,5"});
  ASSERT_TRUE(steep.computed);
  EXPECT_EQ(FigureText(steep, Figure::B1, LengthFormat::Decimal, SlopeFormat::In12), "8.00:12");
  EXPECT_EQ(FigureText(steep, Figure::B2, LengthFormat::Decimal, SlopeFormat::In12), "58.54:12");
  EXPECT_EQ(FigureText(steep, Figure::B2, LengthFormat::Decimal, SlopeFormat::Percent), "487.80%");
}

// A slope written in a format, typed as a depth of the same joint, gives the
// same shown figures: B1 written the same, and B2 untouched.
TEST(Slopes, WrittenSlopesReadBack) {
  std::mt19937_64 random(20231);
  std::uniform_int_distribution<int> angle(1, 179), hundredths(100, 100000);
  const std::pair<SlopeFormat, const char*> formats[] = {
      {SlopeFormat::Degrees, "°"}, {SlopeFormat::In12, ""}, {SlopeFormat::Percent, ""}};
  int compared = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::string A = std::to_string(angle(random));
    const std::string b = FormatResult(hundredths(random) / 100.0L);
    const std::string a1 = FormatResult(hundredths(random) / 100.0L);
    const JointSheet sheet = SheetFromTexts({A, b, a1, "150"});
    if (!sheet.computed) continue;
    for (const auto& [format, unit] : formats) {
      const std::string written = FigureText(sheet, Figure::B1, LengthFormat::Decimal, format) + unit;
      // A slope shown as 0.00 is none: the range refuses it when typed.
      if (written.rfind("0.00", 0) == 0) continue;
      const JointSheet again = SheetFromTexts({A, b, written, "150"});
      SCOPED_TRACE(A + " " + b + " " + a1 + " -> " + written);
      ASSERT_TRUE(again.computed) << again.message;
      EXPECT_EQ(FigureText(again, Figure::B1, LengthFormat::Decimal, format) + unit, written);
      EXPECT_EQ(FigureText(again, Figure::B2, LengthFormat::Decimal, format),
                FigureText(sheet, Figure::B2, LengthFormat::Decimal, format));
      ++compared;
    }
  }
  EXPECT_GT(compared, 2500);  // the seeded joints are mostly acceptable
}

}  // namespace

namespace {
// The window's road: the fields, the sheet and the slopes refuse an ambiguous
// number by its field; the command line's road reads it as it always has.
TEST(WindowReading, TheRoadRefusesAmbiguousNumbersByField) {
  const TextReading english = WindowReading('.'), danish = WindowReading(',');
  const JointSheet cli = SheetFromTexts({"90", "1,200", "2400", "2400"});
  ASSERT_TRUE(cli.computed);
  EXPECT_EQ(FigureText(cli, Figure::Bevel, LengthFormat::Decimal), "0.02");
  const JointSheet window = SheetFromTexts({"90", "1,200", "2400", "2400"}, english);
  EXPECT_FALSE(window.computed);
  EXPECT_EQ(window.message,
            "Height b: is \"1,200\" 1200 or 1.2? Type the number without a thousands separator.");
  // Unambiguous in English, the same figures as the command line's.
  const JointSheet plain = SheetFromTexts({"90", "1200", "2400", "2400"}, english);
  ASSERT_TRUE(plain.computed);
  EXPECT_EQ(FigureText(plain, Figure::Bevel, LengthFormat::Decimal), "18.43");
  // A slope's numbers too, and a field's check on leaving it.
  EXPECT_EQ(SheetFromTexts({"90", "100", "1.500%", "150"}, danish).message,
            "Leg 1: Depth a: is \"1.500%\" 1500% or 1,5%? Type the number without a thousands separator.");
  EXPECT_EQ(
      FieldCheckMessage(InputField::Depth2, "7,500:12", english),
      "Leg 2: Depth a: is \"7,500:12\" 7500:12 or 7.5:12? Type the number without a thousands separator.");
  EXPECT_EQ(FieldCheckMessage(InputField::Depth2, "7,500:12"), "");
  EXPECT_EQ(FieldCheckMessage(InputField::Depth2, "7,5:12", danish), "");
  // Ambiguity comes before the range: the reading itself is in doubt.
  EXPECT_EQ(FieldCheckMessage(InputField::Angle, "1.500", danish),
            "Angle A (degrees): is \"1.500\" 1500 or 1,5? Type the number without a thousands separator.");
  // The first field in order that refuses.
  EXPECT_EQ(SheetFromTexts({"90", "1.500", "2.400", "2400"}, danish).message,
            "Height b: is \"1.500\" 1500 or 1,5? Type the number without a thousands separator.");
}
}  // namespace
