#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "calc/CutSheet.h"
#include "calc/NumberText.h"

namespace {

struct SawRow {
  JointInputs in;
  const char* miter1;
  const char* miter2;
  const char* bevel;
};

TEST(ComputeSawSettings, LiteralRows) {
  const SawRow rows[] = {
      {{90, 30, 150, 150}, "44.44", "44.44", "7.97"},  // the default fields
      {{135, 20, 100, 60}, "-8.45", "52.16", "6.53"},  // leg 1's cut is obtuse: the saw turns the other way
      {{90, 1000, 1, 1}, "0.06", "0.06", "45.00"},     // a nearly upright box corner
      // A cut under 0.0006 degrees beside an obtuse one: bevels of 22.4943 and 22.49997.
      {{179, 1, 1, 5000}, "90.00", "-89.00", "22.49"},
      {{179, 1, 1, 1e6L}, "90.00", "-89.00", "22.50"},
  };
  for (const auto& row : rows) {
    const SawSettings saw = ComputeSawSettings(ComputeJoint(row.in));
    EXPECT_EQ(FormatResult(saw.Miter1), row.miter1) << static_cast<double>(row.in.A);
    EXPECT_EQ(FormatResult(saw.Miter2), row.miter2) << static_cast<double>(row.in.A);
    EXPECT_EQ(FormatResult(saw.Bevel), row.bevel) << static_cast<double>(row.in.A);
  }
}

// Vectors in double precision, written out so that nothing of the code under
// test is used.
struct Vec {
  double x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec Unit(Vec a) { return (1 / std::sqrt(Dot(a, a))) * a; }

struct SawReference {
  double miter1, miter2, bevel1, bevel2;
};

// The lower joint point at the origin, leg 1's lower edge along x, leg 2's at
// the angle A; each board rises by b over its depth, square to its edge, towards
// the other. The mitre cut lies on the plane through the connection line that
// halves the angle between the board surfaces.
SawReference SawByVectors(double A, double b, double a1, double a2) {
  const double r = A * std::acos(-1.0) / 180;
  const Vec z{0, 0, 1};
  const Vec edge1{1, 0, 0}, edge2{std::cos(r), std::sin(r), 0};
  const Vec inward1{0, 1, 0}, inward2{std::sin(r), -std::cos(r), 0};
  // Up each board's surface, square to its edge, from the lower edge to the upper.
  const Vec up1 = Unit(a1 * inward1 + b * z), up2 = Unit(a2 * inward2 + b * z);
  // The upper joint point lies on both upper edges.
  const double x = (a2 + a1 * std::cos(r)) / std::sin(r);
  const Vec line = Unit(Vec{x, a1, b});
  // In each surface, the direction square to the connection line into the board.
  const Vec into1 = Unit(edge1 - Dot(edge1, line) * line);
  const Vec into2 = Unit(edge2 - Dot(edge2, line) * line);
  const Vec normal1 = Unit(Cross(edge1, up1)), normal2 = Unit(Cross(edge2, up2));
  // The halving plane holds the connection line and the bisector of into1 and into2.
  const Vec halving = Unit(Cross(line, into1 + into2));
  auto degrees = [](double v) { return v * 180 / std::acos(-1.0); };
  SawReference ref;
  // The blade tilt from square to the face is the angle between the halving
  // plane and the face's normal line: the sine of it is |halving . normal|.
  ref.bevel1 = degrees(std::asin(std::fabs(Dot(halving, normal1))));
  ref.bevel2 = degrees(std::asin(std::fabs(Dot(halving, normal2))));
  // The trace of the halving plane on each face, measured from the square to
  // the edge, positive towards the edge's direction away from the joint.
  Vec trace1 = Unit(Cross(normal1, halving));
  if (Dot(trace1, line) < 0) trace1 = -1 * trace1;
  Vec trace2 = Unit(Cross(normal2, halving));
  if (Dot(trace2, line) < 0) trace2 = -1 * trace2;
  ref.miter1 = degrees(std::atan2(Dot(trace1, edge1), Dot(trace1, up1)));
  ref.miter2 = degrees(std::atan2(Dot(trace2, edge2), Dot(trace2, up2)));
  return ref;
}

TEST(ComputeSawSettings, AgreesWithVectorGeometryOnRandomJoints) {
  std::mt19937_64 rng(1216);
  std::uniform_real_distribution<double> angle(1, 179), depth(1, 3000), height(1, 500);
  int checked = 0, negative = 0;
  while (checked < 300) {
    auto hundredths = [](double v) { return std::round(v * 100) / 100; };
    const double A = hundredths(angle(rng)), b = hundredths(height(rng));
    const double a1 = hundredths(depth(rng)), a2 = hundredths(depth(rng));
    const JointInputs in{A, b, a1, a2};
    if (!InputsAcceptable(in)) continue;
    JointResults results;
    try {
      results = ComputeJoint(in);
    } catch (const FloatFault&) {
      continue;
    }
    const SawReference ref = SawByVectors(A, b, a1, a2);
    if (std::isnan(ref.bevel1)) continue;
    const SawSettings saw = ComputeSawSettings(results);
    auto shown = [](Extended v) { return std::stod(FormatResult(v)); };
    const std::string where =
        std::to_string(A) + ", " + std::to_string(b) + ", " + std::to_string(a1) + ", " + std::to_string(a2);
    EXPECT_NEAR(shown(saw.Miter1), ref.miter1, 0.005 + 1e-9) << where;
    EXPECT_NEAR(shown(saw.Miter2), ref.miter2, 0.005 + 1e-9) << where;
    EXPECT_NEAR(shown(saw.Bevel), ref.bevel1, 0.005 + 1e-9) << where;
    EXPECT_NEAR(ref.bevel1, ref.bevel2, 1e-6) << where;  // one tilt for both legs
    ++checked;
    if (ref.miter1 < 0 || ref.miter2 < 0) ++negative;
  }
  EXPECT_GT(negative, 30);  // the saw turning the other way is well represented
}

struct LengthRow {
  Extended value;
  const char* inch16;
  const char* inch32;
  const char* decimal;
};

TEST(FormatLength, FeetInchesAndFractions) {
  const LengthRow rows[] = {
      {150.1875L, "12' 6-3/16\"", "12' 6-3/16\"", "150.19"},
      {6.5L, "6-1/2\"", "6-1/2\"", "6.50"},
      {0.1875L, "3/16\"", "3/16\"", "0.19"},
      {60.25L, "5' 0-1/4\"", "5' 0-1/4\"", "60.25"},
      {0, "0\"", "0\"", "0.00"},
      {153, "12' 9\"", "12' 9\"", "153.00"},
      {12, "1' 0\"", "1' 0\"", "12.00"},
      {11.999L, "1' 0\"", "1' 0\"", "12.00"},  // rounds up into the next foot
      // Ties go away from zero: 1/32 is half a sixteenth, 1/64 half a thirty-second.
      {0.03125L, "1/16\"", "1/32\"", "0.03"},
      {0.015625L, "0\"", "1/32\"", "0.02"},
      {0.0156249L, "0\"", "0\"", "0.02"},
      {2.09375L, "2-1/8\"", "2-3/32\"", "2.09"},  // 33.5 sixteenths, 67 thirty-seconds
      {152.97058540778355L, "12' 9\"", "12' 8-31/32\"", "152.97"},
      {214.2428528562855L, "17' 10-1/4\"", "17' 10-1/4\"", "214.24"},
      {999999999999999.9L, "83333333333333' 3-7/8\"", "83333333333333' 3-29/32\"", "999999999999999.90"},
      {1e15L, "1000000000000000.00", "1000000000000000.00",
       "1000000000000000.00"},  // from 10^15 inches the decimal text
      {1e40L, " 1.0E+0040", " 1.0E+0040", " 1.0E+0040"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FormatLength(row.value, LengthFormat::Inch16), row.inch16) << static_cast<double>(row.value);
    EXPECT_EQ(FormatLength(row.value, LengthFormat::Inch32), row.inch32) << static_cast<double>(row.value);
    EXPECT_EQ(FormatLength(row.value, LengthFormat::Decimal), row.decimal) << static_cast<double>(row.value);
  }
}

}  // namespace
