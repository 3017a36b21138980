// The command line, run as a real process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "VantrelIdentity.h"
#include "cli/CalcCli.h"

namespace {

using RunResult = ProcessResult;

RunResult RunWith(const std::vector<std::string>& args, const std::string& input = "") {
  return RunProcess(VANTREL_BINARY, args, input);
}

struct Child : ChildProcess {
  explicit Child(const std::vector<std::string>& args) : ChildProcess(VANTREL_BINARY, args) {}
};

TEST(CommandLine, CalcPrintsTheEightFiguresWithoutADisplay) {
  const RunResult r = RunWith({"--calc", "90,00", "30,00", "150,00", "150,00"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "B1\t11.31\nC1\t45.56\nd1\t152.97\nB2\t11.31\nC2\t45.56\nd2\t152.97\nc\t214.24\n"
            "TrueAngle\t164.06\n");
  EXPECT_EQ(r.err, "");
  // The scientific form keeps its leading blank.
  EXPECT_NE(RunWith({"--calc", "60", "1E37", "1E37", "1E37"}).out.find("d1\t 1.4E+0037\n"),
            std::string::npos);
}

struct Refused {
  std::vector<std::string> args;
  const char* err;
};

TEST(CommandLine, RefusalsAndFaultsGoToStandardErrorWithExitOne) {
  const Refused cases[] = {
      {{"--calc", "180", "30", "150", "150"}, "You must enter a valid angle (1-179 degrees).\n"},
      {{"--calc", "90", "-5", "150", "150"}, "You must enter a valid height (>0).\n"},
      {{"--calc", "90", "30", "150", "x"}, "You must enter a valid depth (>0).\n"},
      {{"--calc", "90", "2000", "1", "150"}, "You must enter valid data in all four fields.\n"},
      {{"--calc", "120", "30", "150", "75"}, "Floating point division by zero.\n"},
      {{"--calc", "90", "2E4932", "150", "150"}, "Floating point overflow.\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunWith(c.args);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

TEST(CommandLine, OptionsAndUsage) {
  const RunResult version = RunWith({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("vantrel ") + vantrel::VersionText + "\n");
  const RunResult help = RunWith({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--calc A b a1 a2"), std::string::npos);
  for (std::vector<std::string> bad :
       {std::vector<std::string>{"--bogus"}, {"--calc", "1", "2"}, {"stray"}}) {
    const RunResult r = RunWith(bad);
    EXPECT_EQ(r.status, 2) << bad[0];
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Try 'vantrel --help'"), std::string::npos);
  }
}

TEST(CommandLine, BatchGivesOneLinePerNonEmptyLineInOrder) {
  const RunResult r = RunWith({"--calc"},
                              "90,00 30,00 150,00 150,00\n"
                              "\n"
                              "  \t \n"
                              "120\t30\t150\t75\n"
                              "1 2 3\n"
                              "1 2 3 4 5\n"
                              "180 30 150 150\r\n"
                              "60 1 1 1");  // no newline at the end
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "11.31\t45.56\t152.97\t11.31\t45.56\t152.97\t214.24\t164.06\n"
            "error\tFloating point division by zero.\n"
            "error\tA line must hold four field texts (A b a1 a2); this one holds 3.\n"
            "error\tA line must hold four field texts (A b a1 a2); this one holds more.\n"
            "error\tYou must enter a valid angle (1-179 degrees).\n"
            "45.00\t39.23\t1.41\t45.00\t39.23\t1.41\t2.24\t104.48\n");
  const RunResult ok = RunWith({"--calc"}, "90 30 150 150\n60 30 150 150\n");
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.out,
            "11.31\t45.56\t152.97\t11.31\t45.56\t152.97\t214.24\t164.06\n"
            "11.31\t30.49\t152.97\t11.31\t30.49\t152.97\t301.50\t160.44\n");
}

TEST(CommandLine, BatchAnswersEachLineBeforeTheInputEnds) {
  Child c({"--calc"});
  c.Write("90 30 150 150\n");
  EXPECT_EQ(c.ReadLine(5000), "11.31\t45.56\t152.97\t11.31\t45.56\t152.97\t214.24\t164.06");
  c.Write("0 30 150 150\n");
  EXPECT_EQ(c.ReadLine(5000), "error\tYou must enter a valid angle (1-179 degrees).");
  EXPECT_EQ(c.Wait().status, 1);
}

TEST(CommandLine, BatchRefusesAnOverlongLineAndGoesOn) {
  const RunResult r = RunWith({"--calc"}, std::string(1'000'000, '9') + "\n90 30 150 150\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "error\tThe line is too long to hold four field texts.\n"
            "11.31\t45.56\t152.97\t11.31\t45.56\t152.97\t214.24\t164.06\n");
}

TEST(CommandLine, BatchLineInProcess) {
  bool failed = false;
  EXPECT_EQ(CalcBatchLine("1 1 1 1", failed), "45.00\t0.71\t1.41\t45.00\t0.71\t1.41\t114.60\t90.00");
  EXPECT_FALSE(failed);
  EXPECT_EQ(CalcBatchLine("1 1 1 0", failed), "error\tYou must enter a valid depth (>0).");
  EXPECT_TRUE(failed);
}

}  // namespace
