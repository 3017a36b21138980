#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>

#include "calc/FieldRules.h"
#include "calc/Joint.h"
#include "calc/NumberText.h"
#include "calc/JointSheet.h"

namespace {

std::string Join(const std::array<std::string, kResultCount>& texts) {
  std::string s;
  for (const auto& t : texts) s += (s.empty() ? "" : ", ") + t;
  return s;
}

struct WorkedRow {
  JointInputs in;
  const char* texts;
};

TEST(ComputeJoint, WorkedRows) {
  const WorkedRow rows[] = {
      {{90, 30, 150, 150}, "11.31, 45.56, 152.97, 11.31, 45.56, 152.97, 214.24, 164.06"},
      {{60, 30, 150, 150}, "11.31, 30.49, 152.97, 11.31, 30.49, 152.97, 301.50, 160.44"},
      {{120, 30, 150, 150}, "11.31, 60.48, 152.97, 11.31, 60.48, 152.97, 175.78, 168.75"},
      {{90, 30, 100, 200}, "16.70, 27.57, 104.40, 8.53, 63.69, 202.24, 225.61, 161.30"},
      {{45, 50, 80, 120}, "32.01, 20.70, 94.34, 22.62, 29.14, 130.00, 266.93, 129.69"},
      {{30, 10, 40, 20}, "14.04, 20.67, 41.23, 26.57, 11.04, 22.36, 116.80, 140.70"},
      {{1, 1, 1, 1}, "45.00, 0.71, 1.41, 45.00, 0.71, 1.41, 114.60, 90.00"},
      {{60, 1, 1, 1}, "45.00, 39.23, 1.41, 45.00, 39.23, 1.41, 2.24, 104.48"},
      {{60, 1e37L, 1e37L, 1e37L}, "45.00, 39.23,  1.4E+0037, 45.00, 39.23,  1.4E+0037,  2.2E+0037, 104.48"},
      {{179, 1, 1, 1}, "45.00, 89.65, 1.41, 45.00, 89.65, 1.41, 1.41, 179.29"},
      {{90, 1000, 1, 1}, "89.94, 89.94, 1000.00, 89.94, 89.94, 1000.00, 1000.00, 90.00"},
      // The connection line leans back over a lower edge: the cut is obtuse.
      {{135, 20, 100, 60}, "11.31, 98.45, 101.98, 18.43, 37.84, 63.25, 103.10, 166.93"},
      {{120, 30, 150, 60}, "11.31, 96.46, 152.97, 26.57, 25.83, 67.08, 153.95, 157.06"},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(InputsAcceptable(row.in));
    EXPECT_EQ(Join(FormatResults(ComputeJoint(row.in))), row.texts)
        << static_cast<double>(row.in.A) << " " << static_cast<double>(row.in.b);
  }
}

TEST(ComputeJoint, TenDigitConstantsShowOnlyInTheLastPlaces) {
  const JointResults r = ComputeJoint({90, 1, 1, 1});
  EXPECT_NE(r.B1, 45.0L);
  EXPECT_NEAR(static_cast<double>(r.B1), 45.0, 1e-9);
  EXPECT_EQ(FormatResult(RadiansToDegrees(FlatAngle)), "180.00");
  EXPECT_GT(RadiansToDegrees(FlatAngle), 180.0L);
}

struct Acceptance {
  JointInputs in;
  bool accepted;
};

TEST(InputsAcceptable, BoundsAreInclusiveAndTestedInOrder) {
  const Acceptance cases[] = {
      {{0.5L, 30, 150, 150}, false},      {{180, 30, 150, 150}, false},
      {{179.01L, 30, 150, 150}, false},   {{90, 0, 150, 150}, false},
      {{90, 30, 0.99L, 150}, false},      {{90, 30, 150, 0}, false},
      {{90, 1001, 1, 1}, false},          {{90, 2000, 150, 1.5L}, false},
      {{1, 30, 150, 150}, true},          {{179, 30, 150, 150}, true},
      {{90, 1000, 1, 1}, true},           {{HUGE_VALL, 30, 150, 150}, false},
      {{90, HUGE_VALL, 150, 150}, false}, {{90, 30, HUGE_VALL, 150}, true},
      {{0.5L, 30, 9e4931L, 150}, false},  // test 1 fails before the product is formed
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InputsAcceptable(c.in), c.accepted)
        << static_cast<double>(c.in.A) << ", " << static_cast<double>(c.in.b) << ", "
        << static_cast<double>(c.in.a1) << ", " << static_cast<double>(c.in.a2);
  }
}

struct FaultRow {
  std::array<const char*, 4> fields;
  const char* message;  // as shown: with the full stop
};

TEST(SheetFromTexts, RefusalsAndFaultsFromFieldTexts) {
  const FaultRow rows[] = {
      {{"120", "30", "150", "75"}, "Floating point division by zero."},
      {{"90,00", "30,00", "1E9999", "150,00"}, "Invalid floating point operation."},
      {{"90,00", "30,00", "150,00", "1E9999"}, "Invalid floating point operation."},
      {{"90", "30", "9E4931", "150"}, "Floating point overflow."},
      {{"90", "2E4932", "150", "150"}, "Floating point overflow."},
      {{"0.5", "2E4932", "150", "150"}, "Floating point overflow."},  // reading comes first
      {{"90", "30", "150", "1E2500"}, "Floating point overflow."},
      {{"1E9999", "30", "150", "150"}, "You must enter a valid angle (1-179 degrees)."},
      {{"0.5", "30", "9E4931", "150"}, "You must enter a valid angle (1-179 degrees)."},
      {{"180", "30", "150", "150"}, "You must enter a valid angle (1-179 degrees)."},
      {{"90", "0.5", "150", "150"}, "You must enter a valid height (>0)."},
      {{"90", "30", "", "150"}, "You must enter a valid depth (>0)."},
      {{"90", "30", "150", "abc"}, "You must enter a valid depth (>0)."},
      {{"90", "2000", "1", "150"}, "You must enter valid data in all four fields."},
      {{"90", "2000", "150", "1.5"}, "You must enter valid data in all four fields."},
  };
  for (const auto& row : rows) {
    const JointSheet out = SheetFromTexts({row.fields[0], row.fields[1], row.fields[2], row.fields[3]});
    EXPECT_FALSE(out.computed) << row.fields[0] << " " << row.fields[1] << " " << row.fields[2] << " "
                               << row.fields[3];
    EXPECT_EQ(out.message, row.message);
    // Only a fault says which one it was.
    EXPECT_EQ(out.fault.has_value(), !std::string(row.message).starts_with("You must"));
    // Nothing partial.
    for (const FigureRow& figure : kFigures) {
      if (figure.group != FigureGroup::Input) {
        EXPECT_EQ(FigureValue(out, figure.figure), 0) << figure.name;
      }
    }
    // The texts as typed, whatever came of them.
    for (std::size_t i = 0; i < kInputCount; ++i) EXPECT_EQ(out.texts[i], row.fields[i]);
  }
  const JointSheet defaults = SheetFromTexts({"90,00", "30,00", "150,00", "150,00"});
  ASSERT_TRUE(defaults.computed);
  EXPECT_EQ(defaults.message, "");
  EXPECT_FALSE(defaults.fault.has_value());
  EXPECT_EQ(Join(FormatResults(defaults.results)),
            "11.31, 45.56, 152.97, 11.31, 45.56, 152.97, 214.24, 164.06");
}

// The figures of one sheet through the table: each value at its place, each
// written for the length choice by its kind. A joint whose figures all differ;
// the values from an independent vector construction (mpmath), the inches by
// hand: 8'4 is 100, d1 104.403 is 1670/16 and 3341/32, c 225.610 is 3610/16.
TEST(SheetFromTexts, EveryFigureInItsPlaceAndWrittenByItsKind) {
  const JointSheet sheet = SheetFromTexts({"90", "30", "8'4", "200,00"});
  ASSERT_TRUE(sheet.computed);
  EXPECT_EQ(sheet.texts, (std::array<std::string, kInputCount>{"90", "30", "8'4", "200,00"}));
  EXPECT_EQ(sheet.inputs.a1, 100);
  const struct {
    LengthFormat lengths;
    std::array<const char*, kFigureCount> texts;
  } rows[] = {
      {LengthFormat::Decimal,
       {"90.00", "30.00", "100.00", "200.00", "16.70", "27.57", "104.40", "8.53", "63.69", "202.24", "225.61",
        "161.30", "62.43", "26.31", "9.35"}},
      {LengthFormat::Inch16,
       {"90.00", "2' 6\"", "8' 4\"", "16' 8\"", "16.70", "27.57", "8' 8-3/8\"", "8.53", "63.69",
        "16' 10-1/4\"", "18' 9-5/8\"", "161.30", "62.43", "26.31", "9.35"}},
      {LengthFormat::Inch32,
       {"90.00", "2' 6\"", "8' 4\"", "16' 8\"", "16.70", "27.57", "8' 8-13/32\"", "8.53", "63.69",
        "16' 10-1/4\"", "18' 9-5/8\"", "161.30", "62.43", "26.31", "9.35"}},
  };
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < kFigureCount; ++i) {
      const Figure figure = kFigures[i].figure;
      EXPECT_EQ(FigureText(sheet, figure, row.lengths), row.texts[i]) << kFigures[i].name;
      char text[kMaxFigureText];
      EXPECT_EQ(
          std::string(text, FormatFigureTo(FigureValue(sheet, figure), kFigures[i].kind, row.lengths, text)),
          row.texts[i])
          << kFigures[i].name;
    }
  }
}

// A sheet filled again holds the new joint only: the batch fills one sheet
// line after line.
TEST(FillSheet, NothingOfTheJointBeforeStays) {
  JointSheetView sheet;
  FillSheet(sheet, {"90", "30", "150", "150"});
  ASSERT_TRUE(sheet.computed);
  FillSheet(sheet, {"60", "2E4932", "150", "150"});  // the height's reading faults
  EXPECT_FALSE(sheet.computed);
  EXPECT_EQ(sheet.message, "Floating point overflow.");
  EXPECT_EQ(sheet.fault, FloatFault::Kind::Overflow);
  EXPECT_EQ(sheet.texts[0], "60");
  for (const FigureRow& figure : kFigures) {
    EXPECT_EQ(FigureValue(sheet, figure.figure), figure.figure == Figure::A ? 60 : 0) << figure.name;
  }
  FillSheet(sheet, {"90", "30", "100", "200"});
  EXPECT_TRUE(sheet.computed);
  EXPECT_EQ(sheet.message, "");
  EXPECT_FALSE(sheet.fault.has_value());
  EXPECT_EQ(FormatResult(sheet.saw.Bevel), "9.35");
}

TEST(AngleOperations, FaultAtTheStepThatFaults) {
  // arcsin(1/2) is pi/6 and arccos(1/2) pi/3; ArcCosine starts from the
  // ten-digit HalfPi, 1.570796327, which lies 2.051e-10 above pi/2.
  EXPECT_LT(fabsl(ArcSine(0.5L) - 0.523598775598298873077L), 1e-18L);
  EXPECT_LT(fabsl(ArcCosine(0.5L) - (1.047197551196597746154L + 2.0510338076868e-10L)), 1e-18L);
  try {
    ArcSine(1);
    ADD_FAILURE();
  } catch (const FloatFault& f) {
    EXPECT_EQ(f.kind(), FloatFault::Kind::DivisionByZero);
  }
  try {
    ArcCosine(-1.0000001L);
    ADD_FAILURE();
  } catch (const FloatFault& f) {
    EXPECT_EQ(f.kind(), FloatFault::Kind::InvalidOperation);
  }
  EXPECT_EQ(WithFullStop("Floating point overflow"), "Floating point overflow.");
  EXPECT_EQ(WithFullStop("Ends with a bang!"), "Ends with a bang!");  // '!' sorts before '.'
  EXPECT_EQ(WithFullStop("Done."), "Done.");
  // At 90 degrees the ten-digit constant keeps the tangent finite.
  EXPECT_LT(Tangent(DegreesToRadians(90)), -1e11L);
}

TEST(CheckedSteps, EachFaultHasItsKindAndInfinityPassesWithoutOne) {
  using K = FloatFault::Kind;
  const Extended inf = HUGE_VALL;
  struct Case {
    const char* what;
    Extended (*step)();
    int kind;  // -1: no fault
  };
  const Case cases[] = {
      {"1 / 0", [] { return ext::Div(1, 0); }, static_cast<int>(K::DivisionByZero)},
      {"-5 / 0", [] { return ext::Div(-5, 0); }, static_cast<int>(K::DivisionByZero)},
      {"0 / 0", [] { return ext::Div(0, 0); }, static_cast<int>(K::InvalidOperation)},
      {"inf / inf", [] { return ext::Div(HUGE_VALL, HUGE_VALL); }, static_cast<int>(K::InvalidOperation)},
      {"max / tiny", [] { return ext::Div(LDBL_MAX, 0.5L); }, static_cast<int>(K::Overflow)},
      {"max * 2", [] { return ext::Mul(LDBL_MAX, 2); }, static_cast<int>(K::Overflow)},
      {"max + max", [] { return ext::Add(LDBL_MAX, LDBL_MAX); }, static_cast<int>(K::Overflow)},
      {"0 * inf", [] { return ext::Mul(0, HUGE_VALL); }, static_cast<int>(K::InvalidOperation)},
      {"inf - inf", [] { return ext::Sub(HUGE_VALL, HUGE_VALL); }, static_cast<int>(K::InvalidOperation)},
      {"sqrt(-1)", [] { return ext::Sqrt(-1); }, static_cast<int>(K::InvalidOperation)},
      {"sin(inf)", [] { return ext::Sin(HUGE_VALL); }, static_cast<int>(K::InvalidOperation)},
      {"inf * 1000", [] { return ext::Mul(HUGE_VALL, 1000); }, -1},
      {"inf / 0", [] { return ext::Div(HUGE_VALL, 0); }, -1},
      {"5 / inf", [] { return ext::Div(5, HUGE_VALL); }, -1},
      {"tiny * tiny", [] { return ext::Mul(LDBL_MIN, LDBL_MIN); }, -1},  // underflow is no fault
  };
  for (const auto& c : cases) {
    try {
      const Extended r = c.step();
      EXPECT_EQ(c.kind, -1) << c.what << " gave " << static_cast<double>(r) << " without a fault";
      EXPECT_FALSE(std::isnan(r)) << c.what;
    } catch (const FloatFault& f) {
      EXPECT_EQ(static_cast<int>(f.kind()), c.kind) << c.what << ": " << f.what();
    }
  }
  EXPECT_EQ(ext::Div(inf, 0), inf);
}

// Independent vector geometry of the two boards, in double precision.
struct Reference {
  double C1, C2, T, B1, B2;
};

Reference VectorGeometry(double A, double b, double a1, double a2) {
  const double pi = std::acos(-1.0), Ar = A * pi / 180;
  const double B1 = std::atan(b / a1), B2 = std::atan(b / a2);
  const double d1 = std::hypot(a1, b), d2 = std::hypot(a2, b);
  const double x = (a2 + a1 * std::cos(Ar)) / std::sin(Ar);
  const double x2 = (a1 + a2 * std::cos(Ar)) / std::sin(Ar);
  const double cosT = std::sin(B1) * std::sin(B2) * std::cos(Ar) - std::cos(B1) * std::cos(B2);
  return {std::atan2(d1, x) * 180 / pi, std::atan2(d2, x2) * 180 / pi, std::acos(cosT) * 180 / pi,
          B1 * 180 / pi, B2 * 180 / pi};
}

TEST(ComputeJoint, AgreesWithVectorGeometryOnRandomJoints) {
  std::mt19937_64 rng(20261215);
  std::uniform_real_distribution<double> angle(1, 179), depth(1, 3000), height(1, 500);
  int checked = 0, obtuse = 0;
  for (int i = 0; i < 400; ++i) {
    // Whole hundredths, as a user would type them.
    auto hundredths = [](double v) { return std::round(v * 100) / 100; };
    const double A = hundredths(angle(rng)), b = hundredths(height(rng));
    const double a1 = hundredths(depth(rng)), a2 = hundredths(depth(rng));
    const JointInputs in{A, b, a1, a2};
    if (!InputsAcceptable(in)) continue;
    const Reference ref = VectorGeometry(A, b, a1, a2);
    JointResults r;
    try {
      r = ComputeJoint(in);
    } catch (const FloatFault&) {
      ADD_FAILURE() << "fault for " << A << ", " << b << ", " << a1 << ", " << a2;
      continue;
    }
    auto shown = [](Extended v) { return std::stod(FormatResult(v)); };
    const std::string where =
        std::to_string(A) + ", " + std::to_string(b) + ", " + std::to_string(a1) + ", " + std::to_string(a2);
    EXPECT_NEAR(shown(r.B1), ref.B1, 0.005 + 1e-9) << where;
    EXPECT_NEAR(shown(r.B2), ref.B2, 0.005 + 1e-9) << where;
    EXPECT_NEAR(shown(r.C1), ref.C1, 0.005 + 1e-9) << where;
    EXPECT_NEAR(shown(r.C2), ref.C2, 0.005 + 1e-9) << where;
    EXPECT_NEAR(shown(r.TrueAngle), ref.T, 0.005 + 1e-9) << where;
    ++checked;
    if (ref.C1 > 90 || ref.C2 > 90) ++obtuse;
  }
  EXPECT_GT(checked, 300);
  EXPECT_GT(obtuse, 50);  // the leaning-back case is well represented
}

}  // namespace
