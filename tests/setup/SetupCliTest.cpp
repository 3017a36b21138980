// --setup through the real program: where Setup1 and Setup2 stand, that the
// other figures stay as they were, the saw's stops and the usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"

namespace {

// Runs the built binary as a child process and checks its exit status and the exact text it
// writes. Three of the tests start the same command twice, with and without --setup, so the plain
// run supplies the expected figures and only the added text is spelled out. For one joint the
// setups follow as lines of their own; in batch and job runs they are two more tab-separated
// columns on a line. The remaining tests look for phrases in a single run, or compare the whole of
// standard error for refused options. No state passes from one test to the next.
ProcessResult RunVantrel(const std::vector<std::string>& args, const std::string& input = "") {
  return RunProcess(VANTREL_BINARY, args, input);
}

// The issue's own example of a leg's setup (leg 1 of 90 30 150 150).
constexpr char kExample[] =
    "flat; face down; upper edge on fence; keep left; turn right 44.44; tilt left 7.97; long point drawn "
    "face";

TEST(SetupCommandLine, SetupLinesComeAfterTheOtherFigures) {
  for (const std::vector<std::string>& extra : {std::vector<std::string>{}, {"--saw"}}) {
    std::vector<std::string> plain = {"--calc"};
    plain.insert(plain.end(), extra.begin(), extra.end());
    plain.insert(plain.end(), {"90", "30", "150", "150"});
    std::vector<std::string> with = plain;
    // Goes in just after --calc, so the two runs differ in this one argument and the numbers stay
    // last.
    with.insert(with.begin() + 1, "--setup");
    const ProcessResult before = RunVantrel(plain), after = RunVantrel(with);
    ASSERT_EQ(after.status, 0) << after.err;
    // Has to stop the test on failure: if the new output were shorter than the old, the substr
    // below would throw instead of reporting a mismatch.
    ASSERT_EQ(after.out.substr(0, before.out.size()), before.out);
    const std::string rest = after.out.substr(before.out.size());
    EXPECT_EQ(rest.substr(0, rest.find('\n')), std::string("Setup1\t") + kExample);
    // Requiring the match right after the first newline makes Setup2 the second line. Only its
    // beginning is compared, so the words after the tilt are left open.
    EXPECT_EQ(
        rest.find("Setup2\tflat; face down; lower edge on fence; keep left; turn left 44.44; tilt left 7.97"),
        rest.find('\n') + 1);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 2);
  }
}

TEST(SetupCommandLine, BatchColumnsAndHeader) {
  const std::string input = "90 30 150 150\n\n120 30 150 75\n1 1 1\n";
  const ProcessResult plain = RunVantrel({"--calc", "--header", "--saw"}, input);
  const ProcessResult setup = RunVantrel({"--calc", "--setup", "--header", "--saw"}, input);
  EXPECT_EQ(setup.status, 1);  // the line of three texts
  std::vector<std::string> a, b;
  for (const auto& [text, lines] : {std::pair{&plain.out, &a}, std::pair{&setup.out, &b}}) {
    // Splits at each newline and keeps empty pieces, so a blank line holds its index: "x\n\ny\n"
    // gives "x", "" and "y". Text after the last newline would be dropped.
    for (std::size_t s = 0, e; (e = text->find('\n', s)) != std::string::npos; s = e + 1)
      lines->push_back(text->substr(s, e - s));
  }
  // One header and four input lines, the blank and the faulty one included. The fixed indices
  // below rely on this count.
  ASSERT_EQ(a.size(), 5u);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_EQ(b[0], a[0] + "\tSetup1\tSetup2");
  // The extra character takes in the tab, so the old line must end exactly where the new column
  // starts.
  EXPECT_EQ(b[1].substr(0, a[1].size() + 1), a[1] + "\t");
  EXPECT_EQ(b[1].substr(a[1].size() + 1, b[1].find('\t', a[1].size() + 1) - a[1].size() - 1), kExample);
  // 12 tabs separate 13 columns, the last two being the setups.
  EXPECT_EQ(std::count(b[1].begin(), b[1].end(), '\t'), 12);
  EXPECT_EQ(b[2], "");  // a blank line stays blank
  EXPECT_EQ(b[3].substr(0, a[3].size() + 1), a[3] + "\t");
  // 58.13 is past the default saw's 50: a block against the fence.
  EXPECT_NE(b[3].find("\tblock 10.00 left; flat; "), std::string::npos) << b[3];
  EXPECT_EQ(b[4], a[4]);  // an error line is as it was
}

TEST(SetupCommandLine, JobJointsGetTheirSetupColumns) {
  const std::string job = std::string(VANTREL_SOURCE_DIR) + "/tests/job/data/kept-keys.vantrel";
  const ProcessResult plain = RunVantrel({"--calc", "--job", job});
  const ProcessResult setup = RunVantrel({"--calc", "--setup", "--job", job});
  ASSERT_EQ(setup.status, 0) << setup.err;
  std::size_t p = 0, s = 0;
  // Walks both outputs in step, p through the plain one and s through the one with setups, pairing
  // line with line.
  for (std::size_t e; (e = plain.out.find('\n', p)) != std::string::npos; p = e + 1) {
    const std::string line = plain.out.substr(p, e - p);
    const std::size_t end = setup.out.find('\n', s);
    // Without this stop, npos + 1 would wrap s to 0 and the next round would compare against the
    // first line again.
    ASSERT_NE(end, std::string::npos);
    const std::string with = setup.out.substr(s, end - s);
    s = end + 1;
    EXPECT_EQ(with.substr(0, line.size() + 1), line + "\t");
    EXPECT_EQ(std::count(with.begin(), with.end(), '\t'), std::count(line.begin(), line.end(), '\t') + 2)
        << with;
  }
  // Both walks must end together: anything left here is output with no counterpart in the plain
  // run.
  EXPECT_EQ(s, setup.out.size());
}

TEST(SetupCommandLine, StopsShapeTheWords) {
  // A saw that tilts right only never tilts left; one that turns 45 needs a block for 52.16.
  const ProcessResult right =
      RunVantrel({"--calc", "--setup", "--tilt-stops=0,45", "135", "20", "100", "60"});
  // The stops are given as left,right, so 0,45 rules out a left tilt; neither leg's line may
  // mention one.
  EXPECT_EQ(right.out.find("tilt left"), std::string::npos) << right.out;
  EXPECT_NE(right.out.find("tilt right 6.53"), std::string::npos) << right.out;
  const ProcessResult narrow =
      RunVantrel({"--calc", "--setup", "--turn-stops=45,45", "135", "20", "100", "60"});
  EXPECT_NE(narrow.out.find("Setup2\tblock 10.00 left; "), std::string::npos) << narrow.out;
  // The stop is weighed for each leg by itself: 52.16 is 7.16 past 45 and puts a block on leg 2,
  // while leg 1 still lies flat.
  EXPECT_NE(narrow.out.find("Setup1\tflat; "), std::string::npos) << narrow.out;
  const ProcessResult tiny =
      RunVantrel({"--calc", "--setup", "--turn-stops=5,5", "--tilt-stops=1.5,0", "90", "30", "150", "150"});
  // Both 44.44 and 7.97 exceed these stops, so the leg is marked out instead: 45.56 is 90 - 44.44.
  // The closing newline in the pattern shows that nothing follows the face.
  EXPECT_NE(tiny.out.find("Setup1\tby hand; mark 45.56 from lower edge; tilt 7.97; long point drawn face\n"),
            std::string::npos)
      << tiny.out;
}

TEST(SetupCommandLine, UsageErrors) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--setup"}, "--setup goes with --calc, and not with --csv"},
      {{"--calc", "--job", "a.vantrel", "--csv", "--setup"}, "--setup goes with --calc, and not with --csv"},
      {{"--calc", "--turn-stops=40,40"}, "--turn-stops and --tilt-stops go with --setup"},
      {{"--calc", "--setup", "--turn-stops=40"},
       "--turn-stops takes two numbers of degrees L,R, each from 0 to below 90, not '40'"},
      {{"--calc", "--setup", "--tilt-stops=45,90"},
       "--tilt-stops takes two numbers of degrees L,R, each from 0 to below 90, not '45,90'"},
      {{"--calc", "--setup", "--tilt-stops=-5,45"},
       "--tilt-stops takes two numbers of degrees L,R, each from 0 to below 90, not '-5,45'"},
      {{"--calc", "--setup", "--turn-stops=4 5,45"},
       "--turn-stops takes two numbers of degrees L,R, each from 0 to below 90, not '4 5,45'"},
  };
  for (const auto& c : cases) {
    const ProcessResult r = RunVantrel(c.args);
    // A usage error gives 2, unlike the 1 of a batch with a bad line.
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "");
    // Compares the whole of standard error, so a second message or a changed hint fails too.
    EXPECT_EQ(r.err, std::string("vantrel: ") + c.message + "\nTry 'vantrel --help' for more information.\n");
  }
}

TEST(SetupCommandLine, HelpDefinesEveryWord) {
  const std::string help = RunVantrel({"--help"}).out;
  for (const char* part :
       {"--setup", "--turn-stops=L,R", "--tilt-stops=L,R", "flat; face up|down; lower|upper edge on fence",
        "on edge; lower|upper edge down; drawn|back face on fence", "block N left|right", "keep left|right",
        "turn left|right N", "tilt left|right N", "long point drawn|back face",
        "by hand; mark N from lower|upper edge; tilt N", "0.00 may stand with either side"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

}  // namespace
