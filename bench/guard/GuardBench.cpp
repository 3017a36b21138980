// The guard's costs: a message round trip, the whole instance check against a copy in
// another process, and the steps a start takes before it: the runtime folder's check, the
// shared installer lock, and the check of a copy that takes the run lock itself.
//
// The host process runs one copy: its instance control window, holding the run lock, with a
// main window, and as many other windows as the parent asks for; the parent runs the check
// against it. A check with N listed windows lists the host's control and N-1 other windows,
// handshakes with the control and asks it for its main window (the check raises nothing).
#include "guard/CtvWinFormInstanceControl.h"
#include "guard/UKtvWinAppInstallMutex.h"
#include "platform/station/NamedLock.h"
#include "platform/station/RuntimeDir.h"
#include "platform/station/Station.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace vantrel;
using namespace vantrel::guard;

namespace {

int toHost = -1, fromHost = -1;
station::Handle hostControl = 0;

[[noreturn]] void RunHost(int commands, int answers) {
  station::Station* st = station::DefaultStation();
  if (!st) _exit(1);
  TtvWinFormInstanceControl control({}, nullptr, kApplicationIdentifier, false);
  control.OnCheckDone = [](TtvWinFormInstanceControl&, bool) {};
  control.CheckInstances();  // alone: it takes the run lock
  station::Window mainWindow("TVantrelCalc", "main",
                             [](const station::Message&) { return station::LRESULT{1}; });
  control.SetMainWindow(&mainWindow);
  std::vector<std::unique_ptr<station::Window>> others;
  std::string input;
  for (;;) {
    pollfd fds[2] = {{commands, POLLIN, 0}, {st->Fd(), POLLIN, 0}};
    poll(fds, 2, -1);
    if (fds[1].revents & POLLIN) st->Dispatch();
    if (fds[0].revents) {
      char buf[64];
      ssize_t n = read(commands, buf, sizeof buf);
      if (n <= 0) _exit(0);
      input.append(buf, static_cast<std::size_t>(n));
      std::size_t eol;
      while ((eol = input.find('\n')) != std::string::npos) {
        std::size_t listed = std::strtoul(input.substr(0, eol).c_str(), nullptr, 10);
        input.erase(0, eol + 1);
        while (others.size() + 1 > listed && !others.empty()) others.pop_back();
        while (others.size() + 1 < listed)
          others.push_back(
              std::make_unique<station::Window>("TOtherWindow", "window " + std::to_string(others.size()),
                                                [](const station::Message&) { return station::LRESULT{0}; }));
        std::string reply = std::to_string(control.Handle()) + "\n";
        [[maybe_unused]] ssize_t w = write(answers, reply.data(), reply.size());
      }
    }
  }
}

void SetListed(std::size_t listed) {
  std::string command = std::to_string(listed) + "\n";
  [[maybe_unused]] ssize_t w = write(toHost, command.data(), command.size());
  char buf[32] = {};
  ssize_t n = read(fromHost, buf, sizeof buf - 1);
  hostControl = n > 0 ? static_cast<station::Handle>(std::strtoul(buf, nullptr, 10)) : 0;
}

void BM_MessageRoundTrip(benchmark::State& state) {
  SetListed(1);
  for (auto _ : state) {
    station::LRESULT reply = station::SendMessage(hostControl, WM_INSTANCE_GETMAINWINDOW, 0, 0);
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(BM_MessageRoundTrip);

void BM_Check(benchmark::State& state) {
  SetListed(static_cast<std::size_t>(state.range(0)));
  bool found = true;
  for (auto _ : state) {
    // A control per check: one that is not allowed leaves the listing at once.
    TtvWinFormInstanceControl control({}, nullptr, kApplicationIdentifier, false);
    control.OnCheckDone = [](TtvWinFormInstanceControl&, bool) {};
    control.ActivateFound = false;
    control.CheckInstances();
    found = found && !control.Allowed && !control.HoldsRunLock();
  }
  if (!found) state.SkipWithError("the host copy was not found");
}
BENCHMARK(BM_Check)->Arg(1)->Arg(10)->Arg(100);

// The check of a first copy: the run lock is free, so it takes it and runs.
void BM_CheckAlone(benchmark::State& state) {
  SetListed(1);
  bool ran = true;
  for (auto _ : state) {
    TtvWinFormInstanceControl control({}, nullptr, "bench-alone", false);
    control.OnCheckDone = [](TtvWinFormInstanceControl&, bool) {};
    control.CheckInstances();
    ran = ran && control.Allowed && control.HoldsRunLock();
  }
  if (!ran) state.SkipWithError("the copy did not take the run lock");
}
BENCHMARK(BM_CheckAlone);

// The runtime folder's check, with its probe writes, as every lock and the station need it.
void BM_RuntimeDirectory(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(station::RuntimeDirectory());
}
BENCHMARK(BM_RuntimeDirectory);

// The first step of a start: the shared installer lock, taken and given up.
void BM_InstallLock(benchmark::State& state) {
  for (auto _ : state) {
    CreateAppInstallMutex(kApplicationIdentifier);
    if (AppInstallMutex == 0) state.SkipWithError("the installer lock was not taken");
    ReleaseAppInstallMutex();
  }
}
BENCHMARK(BM_InstallLock);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> realTimeNs;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
        realTimeNs[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
};

}  // namespace

int main(int argc, char** argv) {
  char pattern[] = "/tmp/vgb-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  setenv("XDG_RUNTIME_DIR", pattern, 1);
  int down[2], up[2];
  if (pipe(down) != 0 || pipe(up) != 0) return 1;
  pid_t host = fork();
  if (host == 0) {
    close(down[1]);
    close(up[0]);
    RunHost(down[0], up[1]);
  }
  close(down[0]);
  close(up[1]);
  toHost = down[1];
  fromHost = up[0];

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.realTimeNs;
  // With --benchmark_repetitions the medians are compared, which a busy machine needs.
  auto ratio = [&](std::string a, std::string b) {
    if (t.count(a + "_median") && t.count(b + "_median")) {
      a += "_median";
      b += "_median";
    }
    if (t.count(a) && t.count(b) && t[b] > 0)
      std::printf("ratio %s / %s = %.2f\n", a.c_str(), b.c_str(), t[a] / t[b]);
  };
  ratio("BM_Check/10", "BM_Check/1");
  ratio("BM_Check/100", "BM_Check/1");
  ratio("BM_Check/1", "BM_MessageRoundTrip");
  ratio("BM_Check/100", "BM_MessageRoundTrip");
  ratio("BM_CheckAlone", "BM_MessageRoundTrip");
  ratio("BM_RuntimeDirectory", "BM_MessageRoundTrip");
  ratio("BM_InstallLock", "BM_MessageRoundTrip");
  benchmark::Shutdown();

  close(toHost);
  waitpid(host, nullptr, 0);
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
  return 0;
}
