// The command line, run as a real process.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/CalcCli.h"

namespace {

// Starts the built program with fork and execv, feeds its standard input through a pipe and
// compares exit status and both output streams with literal text. RunWith does this in one go:
// start, write the whole input, wait. A test that must see answers while the input is still open
// holds a Child itself and takes turns between Write and ReadLine. Wait comes last, since it
// drains the pipes and reaps the process. The last test calls the batch function directly instead.
struct RunResult {
  int status = -1;
  std::string out, err;
};

class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(out) || pipe(err)) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(err[1], 2);
      // The child must drop its own copy of in[1] too, or its standard input would never reach end
      // of file.
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
      // A desktop session running the tests must not lend the program its display.
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      unsetenv("QT_QPA_PLATFORM");
      std::vector<char*> argv{const_cast<char*>(VANTREL_BINARY)};
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(VANTREL_BINARY, argv.data());
      // Reached only when execv fails; _exit skips the exit handlers and stdio buffers inherited
      // from the test process.
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
  }
  ~Child() {
    CloseInput();
    // Wait sets pid_ to -1, so a process already waited for is not reaped twice.
    if (pid_ > 0) Wait();
  }
  void Write(const std::string& s) {
    ASSERT_EQ(write(in_, s.data(), s.size()), static_cast<ssize_t>(s.size()));
  }
  void CloseInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
  }
  // Reads standard output until a newline arrives or the wait runs out.
  std::string ReadLine(int timeoutMs) {
    std::string line;
    char ch;
    while (true) {
      pollfd p{out_, POLLIN, 0};
      // The timeout starts anew for each byte, and a partial line is returned when it runs out.
      // Reading single bytes leaves whatever follows the newline for the next ReadLine or Wait.
      if (poll(&p, 1, timeoutMs) <= 0) return line;
      if (read(out_, &ch, 1) != 1) return line;
      if (ch == '\n') return line;
      line += ch;
    }
  }
  RunResult Wait() {
    RunResult r;
    // A batch run ends only at end of input, so reading first would block forever.
    CloseInput();
    char buf[4096];
    ssize_t n;
    while ((n = read(out_, buf, sizeof buf)) > 0) r.out.append(buf, static_cast<std::size_t>(n));
    while ((n = read(err_, buf, sizeof buf)) > 0) r.err.append(buf, static_cast<std::size_t>(n));
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    close(out_);
    close(err_);
    // A death by signal gives 128 plus its number, as in a shell: signal 11 becomes 139, apart
    // from the statuses 0, 1 and 2 expected here.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
};

RunResult RunWith(std::vector<std::string> args, const std::string& input = "") {
  Child c(std::move(args));
  c.Write(input);
  return c.Wait();
}

TEST(CommandLine, CalcPrintsTheEightFiguresWithoutADisplay) {
  // Decimal commas go in, points come out. By hand, d1 is sqrt(150² + 30²) = 152.97 and c is
  // sqrt(150² + 150² + 30²) = 214.24.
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
  // In the division case 150·cos 120° is -75, which cancels the other depth, 75. 2E4932 lies above
  // the largest 80-bit extended value, about 1.19E4932.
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
  EXPECT_EQ(version.out, "vantrel 1.5.1\n");
  const RunResult help = RunWith({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--calc A b a1 a2"), std::string::npos);
  // Misuse of the command line exits with 2, apart from the 1 of refused figures.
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
  // One failed line is enough for status 1, though good lines are still answered and errors stay
  // in sequence on standard output. Eight lines go in and six come out, as the empty and the blank
  // one are skipped.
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
  // The input is still open here, so a program holding its output back until the end would leave
  // this an empty string after five seconds.
  EXPECT_EQ(c.ReadLine(5000), "11.31\t45.56\t152.97\t11.31\t45.56\t152.97\t214.24\t164.06");
  c.Write("0 30 150 150\n");
  EXPECT_EQ(c.ReadLine(5000), "error\tYou must enter a valid angle (1-179 degrees).");
  EXPECT_EQ(c.Wait().status, 1);
}

TEST(CommandLine, BatchRefusesAnOverlongLineAndGoesOn) {
  // The overlong line must yield a single error, with its remainder discarded, so that the next
  // line is read from its start.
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
  // The flag goes from false to true on the first refused line.
  EXPECT_EQ(CalcBatchLine("1 1 1 0", failed), "error\tYou must enter a valid depth (>0).");
  EXPECT_TRUE(failed);
}

}  // namespace
