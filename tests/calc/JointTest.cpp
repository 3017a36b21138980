#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "calc/FieldRules.h"
#include "calc/Joint.h"
#include "calc/NumberText.h"
#include "calc/JointSheet.h"
#include "tests/support/calc/JointBefore.h"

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

// A depth a few units in the last place away from `v`; negative steps go down.
Extended Ulps(Extended v, int steps) {
  for (int i = 0; i < std::abs(steps); ++i) v = std::nextafter(v, steps < 0 ? 0.0L : HUGE_VALL);
  return v;
}

// Literal figures from vector geometry at 50 digits (tests/calc/exact_joints.py).
TEST(ComputeJoint, RightVanishingAndObtuseCutsAgainstTheGeometry) {
  const char* square = "11.31, 90.00, 152.97, 21.80, 31.87, 80.78, 152.97, 161.24";
  const char* mirror = "21.80, 31.87, 80.78, 11.31, 90.00, 152.97, 152.97, 161.24";
  const WorkedRow rows[] = {
      // The connection line stands square to leg 1's (leg 2's) lower edge:
      // A above 90 with a1 = -a2 / cos A.
      {{120, 30, 150, 75}, square},
      {{120, 30, 75, 150}, mirror},
      {{120, 30, Ulps(150, -3), 75}, square},
      {{120, 30, Ulps(150, -1), 75}, square},
      {{120, 30, Ulps(150, 1), 75}, square},
      {{120, 30, Ulps(150, 3), 75}, square},
      {{120, 30, 75, Ulps(150, -3)}, mirror},
      {{120, 30, 75, Ulps(150, -1)}, mirror},
      {{120, 30, 75, Ulps(150, 1)}, mirror},
      {{120, 30, 75, Ulps(150, 3)}, mirror},
      // A cut angle below 0.0006 degrees beside an obtuse one: the true angle
      // is 135.0115 and 135.0001.
      {{179, 1, 1, 5000}, "45.00, 0.00, 1.41, 0.01, 179.00, 5000.00, 286436.15, 135.01"},
      // At the true 179 degrees c is 57298631.21; the stored ten-digit degree
      // turns A into an angle 1e-11 radians wider, and that joint's c is this.
      {{179, 1, 1, 1e6L}, "45.00, 0.00, 1.41, 0.00, 179.00, 1000000.00, 57298631.24, 135.00"},
      {{1, 1, 1, 10000}, "45.00, 0.00, 1.41, 0.01, 1.00, 10000.00, 573044.17, 134.99"},
      // Obtuse cuts where the true angle's last digit needs the obtuse angle
      // at full accuracy: 179.9451 and 179.9863.
      {{173, 2, 2574, 1160}, "0.04, 167.33, 2574.00, 0.10, 5.67, 1160.00, 11731.03, 179.95"},
      {{179, 1, 1703, 2867}, "0.03, 1.46, 1703.00, 0.02, 177.54, 2867.00, 66732.27, 179.99"},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(InputsAcceptable(row.in));
    JointResults r;
    ASSERT_NO_THROW(r = ComputeJoint(row.in))
        << static_cast<double>(row.in.A) << " " << static_cast<double>(row.in.a1) << " "
        << static_cast<double>(row.in.a2);
    EXPECT_EQ(Join(FormatResults(r)), row.texts)
        << static_cast<double>(row.in.A) << " " << static_cast<double>(row.in.a1) << " "
        << static_cast<double>(row.in.a2);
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
      {{"90", "30", "9E4931", "150"}, "Floating point overflow."},
      {{"90", "30", "150", "1E2500"}, "Floating point overflow."},
      {{"0.5", "30", "9E4931", "150"}, "You must enter a valid angle (1-179 degrees)."},
      {{"180", "30", "150", "150"}, "You must enter a valid angle (1-179 degrees)."},
      {{"90", "0.5", "150", "150"}, "You must enter a valid height (>0)."},
      {{"90", "30", "", "150"}, "You must enter a valid depth (>0)."},
      // A text that does not read is its field's own refusal: field by field,
      // each before its bounds, so an earlier field's bounds come first.
      {{"90,00", "30,00", "1E9999", "150,00"},
       "You must enter a number in Leg 1: Depth a (Vantrel cannot read \"1E9999\")."},
      {{"90,00", "30,00", "150,00", " 1E9999 "},
       "You must enter a number in Leg 2: Depth a (Vantrel cannot read \"1E9999\")."},
      {{"90", "2E4932", "150", "150"},
       "You must enter a number in Height b (Vantrel cannot read \"2E4932\")."},
      {{"0.5", "2E4932", "150", "150"}, "You must enter a valid angle (1-179 degrees)."},
      {{"1E9999", "30", "150", "150"},
       "You must enter a number in Angle A (degrees) (Vantrel cannot read \"1E9999\")."},
      {{"90", "30", "150", "abc"},
       "You must enter a number in Leg 2: Depth a (Vantrel cannot read \"abc\")."},
      {{"2.5x", "1/0", "150", "150"},
       "You must enter a number in Angle A (degrees) (Vantrel cannot read \"2.5x\")."},
      {{"90", "1/0", "150mm", "150"}, "You must enter a number in Height b (Vantrel cannot read \"1/0\")."},
      {{"90", "0", "150mm", "150"}, "You must enter a valid height (>0)."},
      {{"90", "30", "150mm", "0/0"},
       "You must enter a number in Leg 1: Depth a (Vantrel cannot read \"150mm\")."},
      {{"22°30'", "30", "12'6", "2'x"},
       "You must enter a number in Leg 2: Depth a (Vantrel cannot read \"2'x\")."},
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
  // The connection line square to leg 1's lower edge.
  const JointSheet square = SheetFromTexts({"120", "30", "150", "75"});
  ASSERT_TRUE(square.computed) << square.message;
  EXPECT_EQ(Join(FormatResults(square.results)), "11.31, 90.00, 152.97, 21.80, 31.87, 80.78, 152.97, 161.24");
  // Degrees and feet read whole give the figures of their decimal values.
  const JointSheet written = SheetFromTexts({"90° 0' 0\"", "2.5'", "12' 6\"", "12'-6"});
  ASSERT_TRUE(written.computed) << written.message;
  EXPECT_EQ(Join(FormatResults(written.results)),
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
      EXPECT_EQ(std::string(text, FormatFigureTo(FigureValue(sheet, figure), kFigures[i], row.lengths, text)),
                row.texts[i])
          << kFigures[i].name;
    }
  }
}

// A saw setting that shows as zero is written 0.00 whichever side of zero it
// lies: the miters of leg 1 here lie just below it. Results keep their sign.
TEST(SheetFromTexts, SawSettingShowingZeroHasNoSign) {
  for (const char* a2 : {"74.999", "75"}) {
    SCOPED_TRACE(a2);
    const JointSheet sheet = SheetFromTexts({"120", "30", "150", a2});
    ASSERT_TRUE(sheet.computed) << sheet.message;
    ASSERT_LT(sheet.saw.Miter1, 0);
    for (const LengthFormat lengths : {LengthFormat::Decimal, LengthFormat::Inch16, LengthFormat::Inch32}) {
      EXPECT_EQ(FigureText(sheet, Figure::Miter1, lengths), "0.00");
      char text[kMaxFigureText];
      EXPECT_EQ(std::string(text, FormatFigureTo(sheet.saw.Miter1, RowOf(Figure::Miter1), lengths, text)),
                "0.00");
    }
  }
  const struct {
    Figure figure;
    Extended value;
    const char* text;
  } rows[] = {
      {Figure::Miter2, -0.004999L, "0.00"}, {Figure::Bevel, -0.0L, "0.00"},
      {Figure::Miter1, -0.005L, "-0.01"},   {Figure::Miter1, 0.004L, "0.00"},
      {Figure::C1, -0.004L, "-0.00"},       {Figure::Miter2, -10.004L, "-10.00"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FormatFigure(row.value, RowOf(row.figure), LengthFormat::Decimal), row.text)
        << RowOf(row.figure).name << " " << static_cast<double>(row.value);
    char text[kMaxFigureText];
    EXPECT_EQ(std::string(text, FormatFigureTo(row.value, RowOf(row.figure), LengthFormat::Decimal, text)),
              row.text);
  }
}

// A sheet filled again holds the new joint only: the batch fills one sheet
// line after line.
TEST(FillSheet, NothingOfTheJointBeforeStays) {
  JointSheetView sheet;
  FillSheet(sheet, {"90", "30", "150", "150"});
  ASSERT_TRUE(sheet.computed);
  FillSheet(sheet, {"60", "2E4932", "150", "150"});  // the height does not read
  EXPECT_FALSE(sheet.computed);
  EXPECT_EQ(sheet.message, "You must enter a number in Height b (Vantrel cannot read \"2E4932\").");
  EXPECT_FALSE(sheet.fault.has_value());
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

// Independent vector geometry of the two boards, in double precision: the
// lower joint point at the origin, leg 1's lower edge along x, leg 2's at the
// angle A, each board rising by b over its depth towards the other.
struct Reference {
  double C1, C2, T, B1, B2, d1, d2, c;
};

struct Vec {
  double x, y, z;
};
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Vec a) { return std::sqrt(Dot(a, a)); }
double AngleBetween(Vec a, Vec b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)); }

Reference VectorGeometry(double A, double b, double a1, double a2) {
  const double pi = std::acos(-1.0), r = A * pi / 180, degrees = 180 / pi;
  const Vec edge1{1, 0, 0}, edge2{std::cos(r), std::sin(r), 0};
  // The upper joint point lies a1 in from edge 1 and a2 in from edge 2, at b.
  const Vec upper{(a2 + a1 * std::cos(r)) / std::sin(r), a1, b};
  const Vec line = (1 / Length(upper)) * upper;
  // In each surface, the direction square to the connection line, into the
  // board; the angle between the two is the true connection angle. Formed
  // from cross products, so that a cut angle near 0 keeps its digits.
  const Vec into1 = Cross(Cross(line, edge1), line), into2 = Cross(Cross(line, edge2), line);
  return {AngleBetween(edge1, line) * degrees,
          AngleBetween(edge2, line) * degrees,
          AngleBetween(into1, into2) * degrees,
          std::atan2(b, a1) * degrees,
          std::atan2(b, a2) * degrees,
          std::hypot(a1, b),
          std::hypot(a2, b),
          Length(upper)};
}

// Each shown figure against the geometry, within `angleSlack` degrees. A
// length may be off by 1e-9 of itself more: the stored ten-digit degree turns
// A into an angle up to 1e-11 radians wider, which at 179 degrees moves c by
// 6e-10 of itself, two hundredths at a length of 3e7.
void ExpectShownNear(const JointResults& r, const Reference& ref, double angleSlack,
                     const std::string& where) {
  auto shown = [](Extended v) { return std::stod(FormatResult(v)); };
  const double angles[][2] = {{shown(r.B1), ref.B1},
                              {shown(r.C1), ref.C1},
                              {shown(r.B2), ref.B2},
                              {shown(r.C2), ref.C2},
                              {shown(r.TrueAngle), ref.T}};
  for (const auto& a : angles) EXPECT_NEAR(a[0], a[1], angleSlack) << where;
  const double lengths[][2] = {{shown(r.d1), ref.d1}, {shown(r.d2), ref.d2}, {shown(r.c), ref.c}};
  for (const auto& l : lengths) EXPECT_NEAR(l[0], l[1], 0.01 + 1e-9 * l[1]) << where;
}

std::string Where(const JointInputs& in) {
  char text[160];
  std::snprintf(text, sizeof text, "%.21Lg, %.21Lg, %.21Lg, %.21Lg", in.A, in.b, in.a1, in.a2);
  return text;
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

// Depths from 1 to a million, spread evenly over the powers of ten, and the
// true angle up to a hair below 180 degrees: every shown figure within 0.01.
TEST(ComputeJoint, AgreesWithVectorGeometryNearAFlatJointAndForVeryUnequalDepths) {
  std::mt19937_64 rng(20260119);
  std::uniform_real_distribution<double> wide(1, 179), nearFlat(170, 179), powerOfTen(0, 6), height(0, 3);
  auto hundredths = [](double v) { return std::round(v * 100) / 100; };
  int checked = 0, almostFlat = 0, vanishingCut = 0;
  for (int i = 0; i < 20000; ++i) {
    const double A = hundredths(i % 2 ? wide(rng) : nearFlat(rng));
    const double a1 = hundredths(std::pow(10.0, powerOfTen(rng))),
                 a2 = hundredths(std::pow(10.0, powerOfTen(rng)));
    const double b = hundredths(std::pow(10.0, height(rng)));
    const JointInputs in{A, b, a1, a2};
    if (!InputsAcceptable(in)) continue;
    JointResults r;
    try {
      r = ComputeJoint(in);
    } catch (const FloatFault& f) {
      ADD_FAILURE() << f.what() << " for " << Where(in);
      continue;
    }
    const Reference ref = VectorGeometry(A, b, a1, a2);
    ExpectShownNear(r, ref, 0.01, Where(in));
    ++checked;
    if (ref.T > 179.5) ++almostFlat;
    if (ext::Div(r.d1, r.c) < 0.00001L || ext::Div(r.d2, r.c) < 0.00001L) ++vanishingCut;
  }
  EXPECT_GT(checked, 15000);
  EXPECT_GT(almostFlat, 1000);   // the true angle near 180 is well represented,
  EXPECT_GT(vanishingCut, 500);  // and so are cut angles under 0.0006 degrees
}

// The connection line square to a lower edge: A above 90 with a1 = -a2 / cos A
// (as the geometry has it, and as the stored degree has it) and the depths a
// few units in the last place around it, on either leg. No accepted joint
// faults, the square cut shows 90.00, and every figure agrees with the geometry.
TEST(ComputeJoint, SquareToALowerEdgeNeverFaults) {
  std::mt19937_64 rng(19);
  std::uniform_real_distribution<double> angle(90.01, 179), depth(1, 3000), height(1, 500);
  auto hundredths = [](double v) { return std::round(v * 100) / 100; };
  const Extended pi = acosl(-1);
  int checked = 0, rightCuts = 0;
  for (int i = 0; i < 1500; ++i) {
    const Extended A = hundredths(angle(rng)), a2 = hundredths(depth(rng)), b = hundredths(height(rng));
    for (const Extended square : {-a2 / cosl(A * pi / 180), -a2 / cosl(DegreesToRadians(A))}) {
      for (int steps = -3; steps <= 3; ++steps) {
        const Extended a1 = Ulps(square, steps);
        for (const bool mirrored : {false, true}) {
          const JointInputs in = mirrored ? JointInputs{A, b, a2, a1} : JointInputs{A, b, a1, a2};
          if (!InputsAcceptable(in)) continue;
          JointResults r;
          try {
            r = ComputeJoint(in);
          } catch (const FloatFault& f) {
            ADD_FAILURE() << f.what() << " for " << Where(in);
            continue;
          }
          EXPECT_EQ(FormatResult(mirrored ? r.C2 : r.C1), "90.00") << Where(in);
          ExpectShownNear(r, VectorGeometry(in.A, in.b, in.a1, in.a2), 0.01, Where(in));
          ++checked;
          if (ext::Div(mirrored ? r.d2 : r.d1, r.c) >= 1) ++rightCuts;
        }
      }
    }
  }
  EXPECT_GT(checked, 40000);
  EXPECT_GT(rightCuts, checked / 2);  // most of them meet d / c of 1 or more
}

// Where both cut angles are acute and neither is a right or a vanishing one,
// every step is the one it was: all eight results equal to the last bit.
TEST(ComputeJoint, AcuteJointsKeepEveryBitOfTheirFigures) {
  std::mt19937_64 rng(1912);
  std::uniform_real_distribution<double> angle(1, 179), powerOfTen(0, 6), height(0, 3);
  auto hundredths = [](double v) { return std::round(v * 100) / 100; };
  int compared = 0;
  for (int i = 0; i < 40000; ++i) {
    const JointInputs in{hundredths(angle(rng)), hundredths(std::pow(10.0, height(rng))),
                         hundredths(std::pow(10.0, powerOfTen(rng))),
                         hundredths(std::pow(10.0, powerOfTen(rng)))};
    if (!InputsAcceptable(in)) continue;
    JointResults before;
    try {
      before = ComputeJointBefore(in);
    } catch (const FloatFault&) {
      continue;
    }
    // An obtuse cut shows above 90 degrees (FlatAngle less at most HalfPi).
    if (!(before.C1 < 90 && before.C2 < 90)) continue;
    if (ext::Div(before.d1, before.c) < 0.00001L || ext::Div(before.d2, before.c) < 0.00001L) continue;
    const JointResults now = ComputeJoint(in);
    const Extended was[] = {before.B1, before.C1, before.d1, before.B2,
                            before.C2, before.d2, before.c,  before.TrueAngle};
    const Extended is[] = {now.B1, now.C1, now.d1, now.B2, now.C2, now.d2, now.c, now.TrueAngle};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(std::memcmp(&was[k], &is[k], 10), 0) << k << " for " << Where(in);
    ++compared;
  }
  EXPECT_GT(compared, 10000);
}

}  // namespace
