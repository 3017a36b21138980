// A joint's kind and thicknesses in a job file: written as version 2 only
// when a joint holds one, read in either version, refused when wrong.
#include <gtest/gtest.h>

#include <string>

#include "job/JobFile.h"

namespace {

// Writes small jobs with JobToText, reads them back with ReadJobText, and compares both the text
// and the Job, so that a loss on either side shows. Each test starts from a fresh PlainJob, whose
// two joints hold no kind and no thickness, and adds what it is about. The refusal of a wrong kind
// is checked on reading and through JobProblem, with the same words expected from both.
Job PlainJob() {
  Job job;
  job.title = "Shed";
  job.joints.push_back({"Hip NE", "90", "30", "150", "150", "a note", {}});
  job.joints.push_back({"Valley", "135", "20", "100", "60", "", {}});
  return job;
}

TEST(JobJointKeys, AJobWithoutThemIsTheVersionOneFileItWas) {
  const std::string text = JobToText(PlainJob());
  EXPECT_EQ(
      text,
      "{\n  \"format\": \"vantrel-job\",\n  \"version\": 1,\n  \"title\": \"Shed\",\n  \"lengths\": "
      "\"decimal\",\n  \"joints\": [\n    {\n      \"name\": \"Hip NE\",\n      \"A\": \"90\",\n      "
      "\"b\": \"30\",\n      \"a1\": \"150\",\n      \"a2\": \"150\",\n      \"note\": \"a note\"\n    },\n"
      "    {\n      \"name\": \"Valley\",\n      \"A\": \"135\",\n      \"b\": \"20\",\n      \"a1\": "
      "\"100\",\n      \"a2\": \"60\",\n      \"note\": \"\"\n    }\n  ]\n}\n");
  const JobReadResult read = ReadJobText(text, "shed.vantrel");
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(read.job, PlainJob());
  // Writing the job just read must give the same bytes, so opening and saving such a file leaves
  // it as it was.
  EXPECT_EQ(JobToText(read.job), text);
}

TEST(JobJointKeys, OneJointWithThemMakesVersionTwoAndReadsBack) {
  // The second pass adds an unknown key kept after "t2", to show that a kept key can follow a key
  // that is itself optional.
  for (const bool kept : {false, true}) {
    Job job = PlainJob();
    job.joints[1].joint = "butt2";
    job.joints[1].t2 = "1 1/2\"";
    // The three texts are the key, its value as raw JSON (hence the inner quotes) and the known
    // key it is written after.
    if (kept) job.joints[1].kept.push_back({"colour", "\"red\"", "t2"});
    const std::string text = JobToText(job);
    SCOPED_TRACE(text);
    EXPECT_NE(text.find("\"version\": 2,"), std::string::npos);
    // After a2, only the keys given; the first joint has none.
    const std::string valley =
        kept ? "      \"a2\": \"60\",\n      \"joint\": \"butt2\",\n      \"t2\": \"1 1/2\\\"\",\n"
               "      \"colour\": \"red\",\n      \"note\": \"\"\n"
             : "      \"a2\": \"60\",\n      \"joint\": \"butt2\",\n      \"t2\": \"1 1/2\\\"\",\n"
               "      \"note\": \"\"\n";
    EXPECT_NE(text.find(valley), std::string::npos);
    EXPECT_EQ(text.find("\"t1\""), std::string::npos);
    EXPECT_NE(text.find("\"a2\": \"150\",\n      \"note\": \"a note\""), std::string::npos);
    const JobReadResult read = ReadJobText(text, "shed.vantrel");
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(read.job, job);
    EXPECT_EQ(JobToText(read.job), text);
    // Choice() turns the text "butt2" into a JointKind, while the thickness stays the text as
    // typed, inch mark and all.
    const JointChoice choice = read.job.joints[1].Choice();
    EXPECT_EQ(choice.kind, JointKind::Butt2);
    EXPECT_EQ(choice.t2, "1 1/2\"");
  }
  // A thickness alone is enough.
  Job thick = PlainJob();
  thick.joints[0].t1 = "22";
  EXPECT_NE(JobToText(thick).find("\"version\": 2,"), std::string::npos);
}

TEST(JobJointKeys, WrongValuesAreRefusedByName) {
  // The joint is left open after a2: each case adds its keys and the joint's closing brace, and
  // the loop adds "]}" for the array and the job.
  const std::string start =
      R"({"format": "vantrel-job", "version": 2, "joints": [{"name": "Hip", "A": "90", "b": "30", "a1": "150", "a2": "150", )";
  struct Case {
    const char* keys;
    const char* reason;
  };
  // The long t2 has 25 digits, one over the limit of 24.
  const Case cases[] = {
      {R"("joint": "mitre"})", "joint 1 (\"Hip\"): \"joint\" must be \"miter\", \"butt1\" or \"butt2\"."},
      {R"("joint": 2})", "joint 1 (\"Hip\"): \"joint\" must be text."},
      {R"("t1": 22})", "joint 1 (\"Hip\"): \"t1\" must be text."},
      {R"("t2": "1234567890123456789012345"})", "joint 1 (\"Hip\"): \"t2\" is longer than 24 characters."},
      {R"("t1": "2", "t1": "3"})", "joint 1 (\"Hip\"): the key \"t1\" is given twice."},
  };
  for (const Case& c : cases) {
    const JobReadResult read = ReadJobText(start + c.keys + "]}", "hip.vantrel");
    EXPECT_FALSE(read.ok) << c.keys;
    EXPECT_EQ(read.message, std::string("Cannot open job \"hip.vantrel\": ") + c.reason);
  }
  // Saving says the same.
  Job job = PlainJob();
  job.joints[0].joint = "butt3";
  EXPECT_EQ(JobProblem(job), "joint 1 (\"Hip NE\"): \"joint\" must be \"miter\", \"butt1\" or \"butt2\".");
  // A version 1 file may hold them (kept before as unknown keys): they are read.
  const JobReadResult one = ReadJobText(
      R"({"format": "vantrel-job", "version": 1, "joints": [{"name": "Hip", "A": "90", "b": "30", "a1": "150", "a2": "150", "joint": "butt1"}]})",
      "old.vantrel");
  ASSERT_TRUE(one.ok) << one.message;
  EXPECT_EQ(one.job.joints[0].joint, "butt1");
  // A key read into its field must not be kept as an unknown one as well, or a save would write it
  // twice.
  EXPECT_TRUE(one.job.joints[0].kept.empty());
}

}  // namespace
