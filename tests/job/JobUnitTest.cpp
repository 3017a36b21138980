// The job's "unit": read, written only when set, refused when it is none of
// the four, kept keys around it in their places.
#include <gtest/gtest.h>

#include <string>

#include "job/JobFile.h"
#include "tests/job/JobTestFiles.h"

namespace {

// The job text is cut in two where "unit" belongs, between "lengths" and "joints", so a test can
// put its own lines there; kHead + kJoints alone is a whole job without a unit. Spacing and key
// order must match what JobToText writes, because the tests compare bytes.
const std::string kHead =
    "{\n  \"format\": \"vantrel-job\",\n  \"version\": 1,\n  \"title\": \"Roof\",\n"
    "  \"lengths\": \"decimal\",\n";
const std::string kJoints =
    "  \"joints\": [\n    {\n      \"name\": \"Hip\",\n      \"A\": \"90\",\n      \"b\": \"30\",\n"
    "      \"a1\": \"150\",\n      \"a2\": \"150\",\n      \"note\": \"\"\n    }\n  ]\n}\n";

TEST(JobUnit, EachUnitReadsAndWritesBackByteForByte) {
  const std::pair<const char*, LengthUnit> units[] = {{"mm", LengthUnit::Millimetre},
                                                      {"cm", LengthUnit::Centimetre},
                                                      {"m", LengthUnit::Metre},
                                                      {"in", LengthUnit::Inch}};
  for (const auto& [name, unit] : units) {
    const std::string bytes = kHead + "  \"unit\": \"" + name + "\",\n" + kJoints;
    const JobReadResult read = ReadJobText(bytes, "roof.vantrel");
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(read.job.unit, unit) << name;
    // The bytes also catch a unit that is read correctly but written back in another place or
    // spacing.
    EXPECT_EQ(JobToText(read.job), bytes) << name;
  }
}

TEST(JobUnit, NoUnitIsWrittenAsBefore) {
  const std::string bytes = kHead + kJoints;
  const JobReadResult read = ReadJobText(bytes, "roof.vantrel");
  ASSERT_TRUE(read.ok) << read.message;
  // A missing key stays distinct from all four units, so saving adds no line to such a job.
  EXPECT_EQ(read.job.unit, LengthUnit::None);
  EXPECT_EQ(JobToText(read.job), bytes);
  // Set and cleared again: the same bytes.
  Job job = read.job;
  job.unit = LengthUnit::Inch;
  EXPECT_NE(JobToText(job).find("\"unit\": \"in\""), std::string::npos);
  job.unit = LengthUnit::None;
  EXPECT_EQ(JobToText(job), bytes);
}

TEST(JobUnit, KeptKeysAroundItStayInPlace) {
  // The unknown key's array spans lines as JobToText lays it out, or the comparison would fail.
  const std::string bytes = kHead + "  \"unit\": \"cm\",\n  \"x-after-unit\": [\n    1\n  ],\n" + kJoints;
  const JobReadResult read = ReadJobText(bytes, "roof.vantrel");
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(JobToText(read.job), bytes);
}

TEST(JobUnit, AnythingElseIsRefusedWithTheFourNamed) {
  // Raw JSON values: wrong case, unknown, empty, then a number, null and an array holding a valid
  // name.
  for (const char* value : {"\"MM\"", "\"ft\"", "\"\"", "25.4", "null", "[\"mm\"]"}) {
    const std::string bytes = kHead + "  \"unit\": " + value + ",\n" + kJoints;
    const JobReadResult read = ReadJobText(bytes, "roof.vantrel");
    EXPECT_FALSE(read.ok) << value;
    EXPECT_NE(read.message.find("\"unit\" must be \"mm\", \"cm\", \"m\" or \"in\"."), std::string::npos)
        << value << ": " << read.message;
  }
  // Both lines say "mm", so the repeated key alone causes the refusal, not conflicting values.
  const std::string twice = kHead + "  \"unit\": \"mm\",\n  \"unit\": \"mm\",\n" + kJoints;
  EXPECT_FALSE(ReadJobText(twice, "roof.vantrel").ok);
}

}  // namespace
