// The job files' and cut lists' messages in the translator's language: each
// sentence translated whole, its values (paths, lines, columns, counts) where
// the translated pattern puts them; English without a translator.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "job/CutList.h"
#include "job/JobFile.h"
#include "tests/calc/MapTranslator.h"

namespace {

// Runs one table of failing or partly failing calls three times: with no translator, with a
// MapTranslator in scope, and again once it is gone. The translator is not passed to anything; it
// works from its construction to the end of its block, so the last pass shows that nothing of it
// stays behind. JobWithLongNote supplies a job whose fault is a note of 2,001 characters, one over
// the limit, which SaveJobFile refuses.
Job JobWithLongNote() {
  Job job;
  job.joints.push_back({});
  job.joints[0].name = "Hip";
  job.joints[0].A = "90";
  job.joints[0].b = "30";
  job.joints[0].a1 = "150";
  job.joints[0].a2 = "150";
  job.joints[0].note = std::string(2001, 'n');
  return job;
}

TEST(JobMessages, ComeFromTranslatedSentencesWithTheValuesInTheirPlaces) {
  struct Row {
    const char* what;
    // A call and not a finished text, because the words are chosen when the message is built: each
    // pass has to build it anew.
    std::function<std::string()> message;
    std::string english;
    std::string translated;
  };
  const Row rows[] = {
      {"a job file with a NUL byte",
       [] { return ReadJobText(std::string("{\n  \"title\": \"a") + '\0' + "\"}", "a.vantrel").message; },
       "Cannot open job \"a.vantrel\": it holds a NUL byte (line 2, column 14): it is not a job file.",
       "NUL at column 14 of line 2 <- [a.vantrel]"},
      {"a job file of a newer version",
       [] {
         return ReadJobText(R"({"format": "vantrel-job", "version": 7, "joints": []})", "new.vantrel")
             .message;
       },
       "Cannot open job \"new.vantrel\": it was written by a newer Vantrel (job version 7); this Vantrel "
       "reads job "
       "version 2.",
       "v2 reads, v7 written <- [new.vantrel]"},
      {"a job that cannot be saved", [] { return SaveJobFile("roof.vantrel", JobWithLongNote()).message; },
       "Cannot save job \"roof.vantrel\": joint 1 (\"Hip\"): the note is longer than 2,000 characters.",
       "[roof.vantrel] not saved: NOTE > 2.000 (#1 \"Hip\")"},
      {"a cut list without a column",
       [] { return ImportCutListText("Name,A,b,a1\nx,1,2,3\n", "t.csv").message; },
       "Cannot import \"t.csv\": the header on line 1 names no column \"a2\" (it needs A, b, a1 and a2).",
       "no \"a2\" in the header (line 1) [t.csv]"},
      {"cut list lines left out, and the joint's default name",
       [] {
         const CutListImport read = ImportCutListText("90 30 150 150\n90 30 150\n\n1 2 3 4 5\n", "b.txt");
         return read.message + " | " + (read.joints.empty() ? "" : read.joints[0].name);
       },
       "Lines 2 and 4 of \"b.txt\" could not be read; their joints were not added:\n"
       "line 2: A line must hold four field texts (A b a1 a2); this one holds 3.\n"
       "line 4: A line must hold four field texts (A b a1 a2); this one holds 5. | Line 1",
       "\"b.txt\": rows 2 & 4 skipped\nL2 - 4 texts, not 3\nL4 - 4 texts, not 5 | Row 1"},
      {"a cut list line with a control character",
       [] { return ImportCutListText("Name,A,b,a1,a2\n\"tab\tname\",90,30,1,1\n", "t.csv").message; },
       "Line 2 of \"t.csv\" could not be read; its joint was not added:\n"
       "line 2: The name holds a control character (TAB).",
       "\"t.csv\": row 2 skipped\nL2 - Der Name has Tabulator in it."},
  };
  for (const Row& row : rows) EXPECT_EQ(row.message(), row.english) << row.what;
  {
    // Sentences nest: the translated inner one fills a place in the outer one. For the long note,
    // "the note" gives NOTE and the thousands mark becomes a point, so the limit reads "NOTE >
    // 2.000"; the joint pattern adds (#1 "Hip") after it, and the saving pattern puts the path in
    // front. "der Name" comes out as "Der Name" because a cut list line's message has its first
    // letter raised after translation.
    const saytest::MapTranslator translator({
        {{"JobFile", "Cannot open job \"%1\": %2"}, "%2 <- [%1]"},
        {{"JobFile", "it holds a NUL byte (line %1, column %2): it is not a job file."},
         "NUL at column %2 of line %1"},
        {{"JobFile",
          "it was written by a newer Vantrel (job version %1); this Vantrel reads job version %2."},
         "v%2 reads, v%1 written"},
        {{"JobFile", "Cannot save job \"%1\": %2"}, "[%1] not saved: %2"},
        {{"JobFile", "joint %1 (\"%2\"): %3"}, "%3 (#%1 \"%2\")"},
        {{"JobFile", "%1 is longer than %2 characters."}, "%1 > %2"},
        {{"JobFile", "the note"}, "NOTE"},
        {{"JobFile", "the name"}, "der Name"},
        {{"JobFile", "%1 holds a control character (%2)."}, "%1 has %2 in it."},
        {{"JobText", ","}, "."},
        {{"JobText", "TAB"}, "Tabulator"},
        {{"CutList", "Cannot import \"%1\": %2"}, "%2 [%1]"},
        {{"CutList", "the header on line %1 names no column \"%2\" (it needs A, b, a1 and a2)."},
         "no \"%2\" in the header (line %1)"},
        {{"CutList", "Lines %1 of \"%2\" could not be read; their joints were not added:"},
         "\"%2\": rows %1 skipped"},
        {{"CutList", "Line %1 of \"%2\" could not be read; its joint was not added:"},
         "\"%2\": row %1 skipped"},
        {{"CutList", " and "}, " & "},
        {{"CutList", "line %1: %2"}, "L%1 - %2"},
        {{"CutList", "A line must hold four field texts (A b a1 a2); this one holds %1."}, "4 texts, not %1"},
        {{"CutList", "Line %1"}, "Row %1"},
    });
    for (const Row& row : rows) EXPECT_EQ(row.message(), row.translated) << row.what;
  }
  for (const Row& row : rows) EXPECT_EQ(row.message(), row.english) << row.what << " (English again)";
}

}  // namespace
