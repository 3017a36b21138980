// Reading job files: literal files read and written back byte for byte, loose
// files written in the one layout, and every kind of bad file refused with its
// own message and no part of a job.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "calc/FieldRules.h"
#include "job/JobFile.h"
#include "tests/job/JobTestFiles.h"

using jobtest::Data;
using jobtest::ReadBytes;
using jobtest::ScratchFolder;
using jobtest::WriteBytes;

namespace {

// Puts job files and texts through ReadJobFile, ReadJobText and ReadJobFileJoints, and compares
// the Job, the message, or the text JobToText makes of the job. Good input is checked both as
// fields and as written text, since a wrong reading could hide behind a wrong writing that matches
// it. Much of the bad input is built by JobWith and JointWith, which wrap one faulty piece in an
// otherwise good job, so that the message can be traced to that piece. Tests that need files of
// their own make them in a ScratchFolder.
TEST(JobRead, LiteralFilesWriteBackByteForByte) {
  for (const char* name : {"garage-roof.vantrel", "kept-keys.vantrel"}) {
    const std::string bytes = ReadBytes(Data(name));
    // Stops here when the data file gives no bytes, so that the failure names the file and not the
    // reading.
    ASSERT_FALSE(bytes.empty()) << name;
    const JobReadResult read = ReadJobFile(Data(name));
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(JobToText(read.job), bytes) << name;
  }
}

TEST(JobRead, TextsComeBackExactlyAsTyped) {
  // The fields are compared one by one because writing back the same bytes does not show that each
  // text landed in the right field.
  const JobReadResult read = ReadJobFile(Data("garage-roof.vantrel"));
  ASSERT_TRUE(read.ok) << read.message;
  const Job& job = read.job;
  EXPECT_EQ(job.title, "Garage roof \u2013 N\u00f8rregade 7");
  EXPECT_EQ(job.lengths, LengthFormat::Inch16);
  // An assertion that ends the test, since the lines below index three joints and would run past
  // the end of a shorter list.
  ASSERT_EQ(job.joints.size(), 3u);
  EXPECT_EQ(job.joints[0].name, "Hip NE");
  EXPECT_EQ(job.joints[0].a1, "12' 6\"");
  EXPECT_EQ(job.joints[1].name, "Valley \"south\" \u00bd");
  EXPECT_EQ(job.joints[1].b, "6 1/2");
  EXPECT_EQ(job.joints[1].a2, "5'-6 1/2\"");
  // A note may hold line breaks and TABs, which a name, a title or a measure may not.
  EXPECT_EQ(job.joints[1].note, "Cut the long side first.\nCheck\twith the bevel gauge; path C:\\roof");
  EXPECT_EQ(job.joints[2].name, "");
  // An empty measure is no reading error, and the blanks around 30 below are not trimmed: a job
  // keeps what was typed, finished or not.
  EXPECT_EQ(job.joints[2].A, "");
  EXPECT_EQ(job.joints[2].b, " 30 ");
  EXPECT_TRUE(job.kept.empty());
}

// One input text and the exact text JobToText must give for it after reading.
struct LayoutRow {
  const char* what;
  std::string in;
  std::string out;
};

// Files as other programs may write them, and the layout they are saved in.
TEST(JobRead, LooseFilesAreSavedInTheOneLayout) {
  // Shared by the first two rows. The second of them gives neither lengths nor a note, so
  // "decimal" and the empty note here have to come from the defaults.
  const std::string oneJoint =
      "{\n"
      "  \"format\": \"vantrel-job\",\n"
      "  \"version\": 1,\n"
      "  \"title\": \"Garage roof\",\n"
      "  \"lengths\": \"decimal\",\n"
      "  \"joints\": [\n"
      "    {\n"
      "      \"name\": \"Hip NE\",\n"
      "      \"A\": \"90\",\n"
      "      \"b\": \"30\",\n"
      "      \"a1\": \"12' 6\\\"\",\n"
      "      \"a2\": \"150\",\n"
      "      \"note\": \"\"\n"
      "    }\n"
      "  ]\n"
      "}\n";
  const std::vector<LayoutRow> rows = {
      {"on one line",
       R"({"format": "vantrel-job", "version": 1, "title": "Garage roof", "lengths": "decimal", )"
       R"("joints": [{"name": "Hip NE", "A": "90", "b": "30", "a1": "12' 6\"", "a2": "150", "note": ""}]})",
       oneJoint},
      {"without title, lengths and note; keys in another order",
       R"({"joints":[{"a2":"150","a1":"12' 6\"","b":"30","A":"90","name":"Hip NE"}],"version":1,)"
       R"("format":"vantrel-job","title":"Garage roof"})",
       oneJoint},
      {"a byte order mark and CRLF line ends",
       "\xEF\xBB\xBF{\r\n\"format\": \"vantrel-job\",\r\n\"version\": 1,\r\n\"joints\": []\r\n}\r\n",
       "{\n  \"format\": \"vantrel-job\",\n  \"version\": 1,\n  \"title\": \"\",\n  \"lengths\": "
       "\"decimal\",\n"
       "  \"joints\": []\n}\n"},
      {"escapes other writers use",
       R"({"format":"vantrel-job","version":1,"title":"\u00c6r\u00f8 \/ \ud83e\ude9a","lengths":"inch32","joints":[]})",
       "{\n  \"format\": \"vantrel-job\",\n  \"version\": 1,\n  \"title\": \"\xC3\x86r\xC3\xB8 / "
       "\xF0\x9F\xAA\x9A\",\n  \"lengths\": \"inch32\",\n  \"joints\": []\n}\n"},
      {"unknown keys after the known key they followed, numbers kept as written",
       R"({"joints":[],"x":1.50,"version":1,"y":[1E+2,{"z":-7}],"format":"vantrel-job"})",
       "{\n  \"format\": \"vantrel-job\",\n  \"version\": 1,\n  \"y\": [\n    1E+2,\n    {\n      \"z\": -7\n"
       "    }\n  ],\n  \"title\": \"\",\n  \"lengths\": \"decimal\",\n  \"joints\": [],\n  \"x\": 1.50\n}\n"},
  };
  for (const auto& row : rows) {
    const JobReadResult read = ReadJobText(row.in, "loose.vantrel");
    ASSERT_TRUE(read.ok) << row.what << ": " << read.message;
    EXPECT_EQ(JobToText(read.job), row.out) << row.what;
    // The layout reads back to itself.
    const JobReadResult again = ReadJobText(row.out, "again.vantrel");
    ASSERT_TRUE(again.ok) << row.what << ": " << again.message;
    // Comparing the jobs, and not just their texts, also checks that the kept keys come back tied
    // to the same known keys.
    EXPECT_EQ(again.job, read.job) << row.what;
  }
}

// Unknown keys stay in their place when the job is edited around them.
TEST(JobRead, UnknownKeysSurviveEdits) {
  const JobReadResult read = ReadJobFile(Data("kept-keys.vantrel"));
  ASSERT_TRUE(read.ok) << read.message;
  Job job = read.job;
  job.title = "Bay window, east";
  // The kept keys of the erased joint go with it, and the new joint brings none (its last {}), so
  // keys must not move from one joint to its neighbour.
  job.joints.erase(job.joints.begin() + 1);
  job.joints.push_back(JobJoint{"Sill", "90", "5", "40", "40", "", {}});
  // A changed a1 must not shift the "colour" kept after it: the place hangs on the key, not on its
  // value.
  job.joints[0].a1 = "95";
  // "generator" and "id" show the case of an unknown key with no known key before it: it is
  // written first in its object. Empty objects and arrays stay on one line, and control characters
  // inside kept texts are written as escapes.
  const std::string expected =
      "{\n"
      "  \"generator\": \"roof-planner 4.2\",\n"
      "  \"format\": \"vantrel-job\",\n"
      "  \"version\": 1,\n"
      "  \"units-hint\": {\n"
      "    \"system\": \"imperial\",\n"
      "    \"steps\": [\n"
      "      16,\n"
      "      32\n"
      "    ],\n"
      "    \"empty\": {},\n"
      "    \"none\": []\n"
      "  },\n"
      "  \"title\": \"Bay window, east\",\n"
      "  \"lengths\": \"decimal\",\n"
      "  \"joints\": [\n"
      "    {\n"
      "      \"id\": 7,\n"
      "      \"name\": \"Left\",\n"
      "      \"A\": \"135\",\n"
      "      \"b\": \"20\",\n"
      "      \"a1\": \"95\",\n"
      "      \"colour\": \"#a0522d\",\n"
      "      \"a2\": \"90\",\n"
      "      \"note\": \"\",\n"
      "      \"checked\": true,\n"
      "      \"offsets\": [\n"
      "        -1,\n"
      "        0.25,\n"
      "        1.5e-3,\n"
      "        null,\n"
      "        false,\n"
      "        \"tab\\there \\u0001\"\n"
      "      ]\n"
      "    },\n"
      "    {\n"
      "      \"name\": \"Sill\",\n"
      "      \"A\": \"90\",\n"
      "      \"b\": \"5\",\n"
      "      \"a1\": \"40\",\n"
      "      \"a2\": \"40\",\n"
      "      \"note\": \"\"\n"
      "    }\n"
      "  ],\n"
      "  \"history\": [\n"
      "    {\n"
      "      \"saved\": \"2026-01-02\"\n"
      "    }\n"
      "  ]\n"
      "}\n";
  EXPECT_EQ(JobToText(job), expected);
}

// A job as a script would write it, with `extra` spliced in before the end.
std::string JobWith(const std::string& joints, const std::string& extra = "") {
  // The joints go in as raw JSON and may be empty. A non-empty extra has to bring its own leading
  // comma, as in `, "x": 1`, unless a syntax error is wanted.
  return R"({"format": "vantrel-job", "version": 1, "joints": [)" + joints + "]" + extra + "}";
}

std::string JointWith(const std::string& name,
                      const std::string& rest = R"("b": "30", "a1": "150", "a2": "150")") {
  // The name is a raw JSON value, quotes included: passing 12 without quotes makes it a number,
  // which is how the wrong type is tested. "A" is fixed at "90", so a second "A" in the rest gives
  // a duplicate key.
  return R"({"name": )" + name + R"(, "A": "90", )" + rest + "}";
}

// The bytes are a std::string because one row holds a NUL, where a plain C string would end.
struct BadRow {
  const char* what;
  std::string bytes;
  std::string reason;  // after `Cannot open job "PATH": `
};

// Counts copies, not bytes: 201 times the two bytes C3 A9 is 201 characters in 402 bytes. With
// such texts a limit that counted bytes would be found out.
std::string Repeat(const std::string& s, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

TEST(JobRead, BadFilesAreRefusedWithTheirMessage) {
  // The quotes belong to the value, as JointWith puts it into the JSON unchanged.
  const std::string hip = R"("Hip NE")";
  // Taken from the field rules and not written as numbers, so the rows and their messages follow
  // when a field's limit changes.
  const int angleLength = FieldMaxLength(InputField::Angle);
  const int lengthLength = FieldMaxLength(InputField::Depth1);
  // Positions count from 1. The stray comma is at column 14, after two blanks, "joints" with its
  // quotes (8), colon, blank and bracket. For 1e400 the column is that of the number's last digit,
  // 64, not of its start, 60. The NUL row gives its length, 40, or the literal would be cut at the
  // NUL. The job's own braces count as a level, so 64 brackets nest 65 deep. A newer version is
  // told before faults in the joints, even where "version" comes after them, because a later
  // format may shape joints differently.
  const std::vector<BadRow> rows = {
      // Not a job at all.
      {"empty", "", "the file is empty."},
      {"blank", " \n\t\r\n", "the file is empty."},
      {"plain text", "Garage roof\n", "it is not valid JSON (line 1, column 1)."},
      {"a stray comma on line 4",
       "{\n  \"format\": \"vantrel-job\",\n  \"version\": 1,\n  \"joints\": [,]\n}\n",
       "it is not valid JSON (line 4, column 14)."},
      {"text after the job", JobWith("") + "\n}", "it is not valid JSON (line 2, column 1)."},
      {"cut short in a joint",
       R"({"format": "vantrel-job", "version": 1, "joints": [{"name": "Hip NE", "A": "90")",
       "the file ends before the job does (it may be cut short)."},
      {"cut short in a text", R"({"format": "vantrel-job", "version": 1, "title": "Gar)",
       "the file ends before the job does (it may be cut short)."},
      {"a NUL byte", std::string("{\"format\": \"vantrel-job\",\0 \"version\": 1}", 40),
       "it holds a NUL byte (line 1, column 26): it is not a job file."},
      {"Latin-1, not UTF-8",
       "{\"format\": \"vantrel-job\", \"version\": 1, \"joints\": [{\"name\": \"H\xF8j\", \"A\": \"90\"}]}",
       "it is not UTF-8 text (line 1, column 63)."},
      {"an overlong UTF-8 form", "{\"format\": \"vantrel-job\",\n \"title\": \"a\xC0\xAF\"}",
       "it is not UTF-8 text (line 2, column 13)."},
      {"a surrogate in UTF-8", "{\"format\": \"vantrel-job\",\n \"title\": \"\xED\xA0\x80\"}",
       "it is not UTF-8 text (line 2, column 12)."},
      {"a lone surrogate escape", R"({"format": "vantrel-job", "title": "\ud800"})",
       "it is not valid JSON (line 1, column 43)."},
      {"a number too large", JobWith("", R"(, "x": 1e400)"),
       "a number in it is too large (line 1, column 64)."},
      {"nested 65 deep", JobWith("", ", \"x\": " + Repeat("[", 64) + Repeat("]", 64)),
       "it nests values deeper than 64 levels."},
      {"nested 100,000 deep", JobWith("", ", \"x\": " + Repeat("[", 100000) + Repeat("]", 100000)),
       "it nests values deeper than 64 levels."},
      // JSON, but not a job of this version.
      {"an array", "[]", "it is not a Vantrel job (\"format\" must be \"vantrel-job\")."},
      {"a string", "\"vantrel-job\"", "it is not a Vantrel job (\"format\" must be \"vantrel-job\")."},
      {"no format", R"({"version": 1, "joints": []})",
       "it is not a Vantrel job (\"format\" must be \"vantrel-job\")."},
      {"another format", R"({"format": "vantrel-jobs", "version": 1, "joints": []})",
       "it is not a Vantrel job (\"format\" must be \"vantrel-job\")."},
      {"format a number", R"({"format": 1, "version": 1, "joints": []})",
       "it is not a Vantrel job (\"format\" must be \"vantrel-job\")."},
      {"no version", R"({"format": "vantrel-job", "joints": []})", "\"version\" is missing."},
      {"version as text", R"({"format": "vantrel-job", "version": "1", "joints": []})",
       "\"version\" must be a whole number from 1 on."},
      {"version 1.0", R"({"format": "vantrel-job", "version": 1.0, "joints": []})",
       "\"version\" must be a whole number from 1 on."},
      {"version 0", R"({"format": "vantrel-job", "version": 0, "joints": []})",
       "\"version\" must be a whole number from 1 on."},
      {"version -1", R"({"format": "vantrel-job", "version": -1, "joints": []})",
       "\"version\" must be a whole number from 1 on."},
      {"version 3", R"({"format": "vantrel-job", "version": 3, "joints": []})",
       "it was written by a newer Vantrel (job version 3); this Vantrel reads job version 2."},
      {"version 3, joints of a new shape before it",
       R"({"format": "vantrel-job", "joints": [{"name": "Hip", "A": 90, "angles": [1, 2]}], "version": 3})",
       "it was written by a newer Vantrel (job version 3); this Vantrel reads job version 2."},
      // The job's own values.
      {"title a number", R"({"format": "vantrel-job", "version": 1, "title": 7, "joints": []})",
       "\"title\" must be text."},
      {"title of two lines",
       R"({"format": "vantrel-job", "version": 1, "title": "Garage\nroof", "joints": []})",
       "the title holds a control character (line break)."},
      {"title of 201 characters",
       R"({"format": "vantrel-job", "version": 1, "joints": [], "title": ")" + Repeat("\xC3\xA9", 201) +
           "\"}",
       "the title is longer than 200 characters."},
      {"lengths metric", R"({"format": "vantrel-job", "version": 1, "lengths": "metric", "joints": []})",
       "\"lengths\" must be \"decimal\", \"inch16\" or \"inch32\"."},
      {"lengths null", R"({"format": "vantrel-job", "version": 1, "lengths": null, "joints": []})",
       "\"lengths\" must be \"decimal\", \"inch16\" or \"inch32\"."},
      {"no joints", R"({"format": "vantrel-job", "version": 1})", "\"joints\" is missing."},
      {"joints an object", R"({"format": "vantrel-job", "version": 1, "joints": {}})",
       "\"joints\" must be an array."},
      {"a joint that is text", JobWith(JointWith(hip) + R"(, "Hip SW")"), "joint 2 must be an object."},
      {"a joint that is an array", JobWith(JointWith(hip) + ", []"), "joint 2 must be an object."},
      {"a joint without a name", JobWith(R"({"A": "90", "b": "30", "a1": "150", "a2": "150"})"),
       "joint 1: \"name\" is missing."},
      {"a name that is a number", JobWith(JointWith("12")), "joint 1: \"name\" must be text."},
      {"A a number",
       JobWith(JointWith(R"("Hip SW")") + ", " + JointWith(R"("Hip SE")") + ", " +
               R"({"name": "Hip NE", "A": 90, "b": "30", "a1": "150", "a2": "150"})"),
       "joint 3 (\"Hip NE\"): \"A\" must be text."},
      {"a2 missing", JobWith(JointWith(hip, R"("b": "30", "a1": "150")")),
       "joint 1 (\"Hip NE\"): \"a2\" is missing."},
      {"a note that is an array",
       JobWith(JointWith(hip, R"("b": "30", "a1": "150", "a2": "150", "note": [])")),
       "joint 1 (\"Hip NE\"): \"note\" must be text."},
      {"a1 an object", JobWith(JointWith(hip, R"("b": "30", "a1": {"ft": 12}, "a2": "150")")),
       "joint 1 (\"Hip NE\"): \"a1\" must be text."},
      {"a name with a TAB", JobWith(JointWith(hip) + ", " + JointWith(R"("Hip\tSW")")),
       "joint 2 (\"Hip\\tSW\"): the name holds a control character (TAB)."},
      {"a name with a line break", JobWith(JointWith(R"("Hip\r\nSW")")),
       "joint 1 (\"Hip\\r\\nSW\"): the name holds a control character (line break)."},
      {"a name with an escape character", JobWith(JointWith(R"("Hip\u001bSW")")),
       "joint 1 (\"Hip\\u001bSW\"): the name holds a control character (U+001B)."},
      {"a name with a NUL escape", JobWith(JointWith(R"("Hip\u0000SW")")),
       "joint 1 (\"Hip\\u0000SW\"): the name holds a control character (U+0000)."},
      {"a name with DEL", JobWith(JointWith("\"Hip\x7FSW\"")),
       "joint 1 (\"Hip\\u007fSW\"): the name holds a control character (DEL)."},
      {"a name of 201 characters", JobWith(JointWith("\"" + Repeat("\xC3\xA9", 201) + "\"")),
       "joint 1 (\"" + Repeat("\xC3\xA9", 40) + "...\"): the name is longer than 200 characters."},
      {"A twice, the name before it",
       JobWith(JointWith(hip, R"("b": "30", "a1": "150", "a2": "150", "A": "91")")),
       "joint 1 (\"Hip NE\"): the key \"A\" is given twice."},
      {"A longer than its field",
       JobWith(R"({"name": "Hip NE", "A": ")" + Repeat("1", angleLength + 1) +
               R"(", "b": "30", "a1": "150", "a2": "150"})"),
       "joint 1 (\"Hip NE\"): \"A\" is longer than " + std::to_string(angleLength) + " characters."},
      {"a1 longer than its field",
       JobWith(JointWith(
           hip, R"("b": "30", "a1": ")" + Repeat("\xC2\xBD", lengthLength + 1) + R"(", "a2": "150")")),
       "joint 1 (\"Hip NE\"): \"a1\" is longer than " + std::to_string(lengthLength) + " characters."},
      {"a1 with a TAB", JobWith(JointWith(hip, R"("b": "30", "a1": "12\t6", "a2": "150")")),
       "joint 1 (\"Hip NE\"): \"a1\" holds a control character (TAB)."},
      {"a note with a bell",
       JobWith(JointWith(hip, R"("b": "30", "a1": "150", "a2": "150", "note": "ding\u0007")")),
       "joint 1 (\"Hip NE\"): the note holds a control character (U+0007)."},
      {"a note of 2,001 characters",
       JobWith(
           JointWith(hip, R"("b": "30", "a1": "150", "a2": "150", "note": ")" + Repeat("n", 2001) + "\"")),
       "joint 1 (\"Hip NE\"): the note is longer than 2,000 characters."},
      {"title twice", R"({"format": "vantrel-job", "version": 1, "title": "a", "title": "b", "joints": []})",
       "the key \"title\" is given twice."},
      {"an unknown key twice", JobWith("", R"(, "x": 1, "x": 2)"), "the key \"x\" is given twice."},
      {"a key twice in a joint, the name after it",
       JobWith(JointWith(R"("Hip SW")") +
               R"(, {"A": "90", "A": "91", "name": "Hip NE", "b": "1", "a1": "1", "a2": "1"})"),
       "joint 2 (\"Hip NE\"): the key \"A\" is given twice."},
      // The first problem in the file is the one told.
      {"two problems", JobWith(JointWith("5") + ", " + JointWith("\"Hip\\tSW\"")),
       "joint 1: \"name\" must be text."},
  };
  ScratchFolder folder;
  // One path serves all the rows: each turn writes its bytes there anew, and the message must
  // quote the path in full.
  const std::string path = folder / "roof.vantrel";
  for (const auto& row : rows) {
    WriteBytes(path, row.bytes);
    const JobReadResult read = ReadJobFile(path);
    EXPECT_FALSE(read.ok) << row.what;
    EXPECT_EQ(read.message, "Cannot open job \"" + path + "\": " + row.reason) << row.what;
    // A refused file must give a default Job, even when the fault comes after a good title or good
    // joints.
    EXPECT_EQ(read.job, Job{}) << row.what << ": a part of the job came back";
    // The reading that hands the joints on refuses the same file with the same words.
    const JobReadResult streamed = ReadJobFileJoints(path, [](const Job&, bool, JobJoint&&) {});
    EXPECT_FALSE(streamed.ok) << row.what;
    EXPECT_EQ(streamed.message, read.message) << row.what << " (joints handed on)";
  }
}

// Joints handed on as they are read are the joints the whole reading keeps,
// kept keys in their written order, with the job's lengths as far as read.
TEST(JobRead, JointsHandedOnAreTheWholeReadingsJoints) {
  ScratchFolder folder;
  const std::string lengthsLast = folder / "last.vantrel";
  // Here "lengths" comes after the joints, so it is still unknown when the joint is handed on; "z"
  // before "name" puts a kept key ahead of the known ones.
  WriteBytes(lengthsLast, R"({"format": "vantrel-job", "version": 1, "joints": [)"
                          R"({"z": 1, "name": "Hip", "A": "90", "b": "30", "a1": "150", "a2": "150"}],)"
                          R"( "lengths": "inch16"})");
  struct Row {
    std::string path;
    // What the callback's flag must say for this file: whether "lengths" was read before the
    // joints.
    bool lengthsFirst;
  };
  for (const Row& row : {Row{Data("garage-roof.vantrel"), true}, Row{Data("kept-keys.vantrel"), true},
                         Row{lengthsLast, false}}) {
    const JobReadResult whole = ReadJobFile(row.path);
    ASSERT_TRUE(whole.ok) << whole.message;
    std::vector<JobJoint> handed;
    const JobReadResult streamed =
        ReadJobFileJoints(row.path, [&](const Job& job, bool lengthsRead, JobJoint&& joint) {
          EXPECT_EQ(lengthsRead, row.lengthsFirst) << row.path;
          // The job's lengths are compared just when the flag is set. Without it the file may
          // still name another format, as last.vantrel does with "inch16".
          if (lengthsRead) EXPECT_EQ(job.lengths, whole.job.lengths) << row.path;
          // The job passed along holds no joints, so the reader does not store them as well as
          // hand them on.
          EXPECT_TRUE(job.joints.empty()) << row.path;
          // The joint arrives as an rvalue, so the callback may take its texts over instead of
          // copying them.
          handed.push_back(std::move(joint));
        });
    ASSERT_TRUE(streamed.ok) << streamed.message;
    EXPECT_EQ(handed, whole.job.joints) << row.path;
    // Apart from the joints, the final result must equal the whole reading, including lengths that
    // came after the joints were handed on.
    Job rest = whole.job;
    rest.joints.clear();
    EXPECT_EQ(streamed.job, rest) << row.path;
  }
}

// Just within every limit reads; one more is refused.
TEST(JobRead, LimitsAreInclusive) {
  const int angleLength = FieldMaxLength(InputField::Angle);
  // One limit, Height's, sets the length of b, a1 and a2 alike, so this text reads just as long as
  // none of the three has a lower limit.
  const int lengthLength = FieldMaxLength(InputField::Height);
  // Title, name, A and note are made of characters of two to four bytes, so they pass only if the
  // limits count characters. The 63 brackets and the job's own braces make 64 levels, the deepest
  // allowed.
  const std::string within =
      R"({"format": "vantrel-job", "version": 1, "title": ")" + Repeat("\xE2\x80\x93", 200) +
      R"(", "joints": [{"name": ")" + Repeat("\xC3\xA9", 200) + R"(", "A": ")" +
      Repeat("\xC2\xBD", angleLength) + R"(", "b": ")" + Repeat("9", lengthLength) + R"(", "a1": ")" +
      Repeat("9", lengthLength) + R"(", "a2": ")" + Repeat("9", lengthLength) + R"(", "note": ")" +
      Repeat("\xF0\x9F\xAA\x9A", 2000) + R"("}], "x": )" + Repeat("[", 63) + Repeat("]", 63) + "}";
  const JobReadResult read = ReadJobText(within, "within.vantrel");
  ASSERT_TRUE(read.ok) << read.message;
  // 2,000 characters of four bytes each make 8,000 bytes: the note came back whole.
  EXPECT_EQ(read.job.joints.at(0).note.size(), 8000u);

  const std::string joint = R"({"name": "J", "A": "90", "b": "30", "a1": "150", "a2": "150"})";
  std::string joints = joint;
  // Starts at 1 because the text already holds one joint: 99,999 more make 100,000. At about 62
  // bytes each they come to some 6.2 MB, well below 16 MiB, so the refusal further down is due to
  // the count and not the size.
  for (int i = 1; i < 100'000; ++i) joints += "," + joint;
  const JobReadResult most = ReadJobText(JobWith(joints), "most.vantrel");
  ASSERT_TRUE(most.ok) << most.message;
  EXPECT_EQ(most.job.joints.size(), 100'000u);
  const JobReadResult tooMany = ReadJobText(JobWith(joints + "," + joint), "many.vantrel");
  EXPECT_FALSE(tooMany.ok);
  EXPECT_EQ(tooMany.message, "Cannot open job \"many.vantrel\": it holds more than 100,000 joints.");
  // The 100,000 good joints ahead of the surplus one must not come back either.
  EXPECT_EQ(tooMany.job, Job{});
}

TEST(JobRead, FileSizeLimit) {
  ScratchFolder folder;
  // Exactly 16 MiB: a job and blanks.
  const std::string job = JobWith("");
  const std::string exact = folder / "exact.vantrel";
  // Blanks after the job are allowed, so they can fill the file to 16,777,216 bytes without
  // changing what it holds.
  WriteBytes(exact, job + std::string(16 * 1024 * 1024 - job.size(), ' '));
  const JobReadResult read = ReadJobFile(exact);
  EXPECT_TRUE(read.ok) << read.message;

  const std::string big = folder / "big.vantrel";
  WriteBytes(big, job);
  // truncate() lengthens the file by one byte more than the limit allows, filling it with zero
  // bytes. Since the message speaks of the size and not of a NUL byte, the size has to be tested
  // before the content.
  ASSERT_EQ(truncate(big.c_str(), 16 * 1024 * 1024 + 1), 0);
  const JobReadResult tooBig = ReadJobFile(big);
  EXPECT_FALSE(tooBig.ok);
  EXPECT_EQ(tooBig.message, "Cannot open job \"" + big + "\": the file is larger than 16 MiB.");
}

TEST(JobRead, OnlyRegularFilesAreRead) {
  ScratchFolder folder;
  const std::string fifo = folder / "pipe.vantrel";
  // Opening a FIFO for reading normally blocks until something opens it for writing. Nothing does
  // here, so a reader that simply opened the path would hang the test instead of failing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string dir = folder / "folder.vantrel";
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  const std::string missing = folder / "missing.vantrel";
  // The last row has a missing folder in its path, not just a missing file; the system gives the
  // same reason for both. /dev/null stands for devices, which open without trouble but are not
  // regular files.
  const struct {
    std::string path;
    std::string reason;
  } rows[] = {
      {missing, "No such file or directory."},
      {dir, "it is a folder, not a job file."},
      {fifo, "it is not a regular file."},  // and no wait for a writer
      {"/dev/null", "it is not a regular file."},
      {folder / "missing/roof.vantrel", "No such file or directory."},
  };
  for (const auto& row : rows) {
    const JobReadResult read = ReadJobFile(row.path);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message, "Cannot open job \"" + row.path + "\": " + row.reason);
  }
}

TEST(JobRead, UnreadableFile) {
  // Permission bits do not stop root, so the reading would succeed and the test would fail for no
  // fault of the reader.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  ScratchFolder folder;
  const std::string path = folder / "secret.vantrel";
  WriteBytes(path, JobWith(""));
  // The mode is cleared after writing, since WriteBytes needs the permission too. The content is a
  // good job, so the missing permission is the one thing left to refuse.
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  const JobReadResult read = ReadJobFile(path);
  EXPECT_FALSE(read.ok);
  // The reason is the system's own text for the error, as with the missing files above.
  EXPECT_EQ(read.message, "Cannot open job \"" + path + "\": Permission denied.");
}

}  // namespace
