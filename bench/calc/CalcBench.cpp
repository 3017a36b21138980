// The cost of checking every step, and of the whole batch path, as ratios
// measured in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calc/Joint.h"
#include "cli/CalcCli.h"

namespace {

std::vector<JointInputs> Inputs() {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> angle(1, 179), depth(1, 3000), height(1, 500);
  std::vector<JointInputs> v;
  while (v.size() < 1000) {
    auto hundredths = [](double x) { return std::round(x * 100) / 100; };
    JointInputs in{hundredths(angle(rng)), hundredths(height(rng)), hundredths(depth(rng)),
                   hundredths(depth(rng))};
    if (InputsAcceptable(in)) {
      try {
        ComputeJoint(in);
        v.push_back(in);
      } catch (const FloatFault&) {
      }
    }
  }
  return v;
}

const std::vector<JointInputs>& Data() {
  static const std::vector<JointInputs> data = Inputs();
  return data;
}

// The same steps in plain long double, with no checks.
JointResults Unchecked(const JointInputs& in) {
  const long double rpd = RadiansPerDegree, flat = FlatAngle, half = HalfPi;
  auto tangent = [](long double v) { return sinl(v) / cosl(v); };
  auto arcsine = [](long double v) { return atanl(v / sqrtl(-v * v + 1)); };
  const long double B1r = atanl(in.b / in.a1), Ar = in.A * rpd, d1 = in.a1 / cosl(B1r);
  const long double d2 = sqrtl(in.b * in.b + in.a2 * in.a2), B2r = arcsine(in.b / d2);
  const long double x = in.a2 / sinl(Ar) + in.a1 / tangent(Ar);
  const long double c = sqrtl(x * x + d1 * d1);
  long double C1r = arcsine(d1 / c);
  if (x < 0) C1r = flat - C1r;
  long double C2r = arcsine(d2 / c);
  if (in.a1 / sinl(Ar) + in.a2 / tangent(Ar) < 0) C2r = flat - C2r;
  const long double p1 = c / cosl(C1r), p2 = c / cosl(C2r);
  const long double e = sqrtl((p1 * p1 + p2 * p2) - ((p1 * 2) * p2) * cosl(Ar));
  const long double q1 = c * tangent(C1r), q2 = c * tangent(C2r);
  const long double D = ((q1 * q1 + q2 * q2) - e * e) / ((q1 * 2) * q2);
  const long double Tr = D > -1 ? half - arcsine(D) : flat;
  return {B1r / rpd, C1r / rpd, d1, B2r / rpd, C2r / rpd, d2, c, Tr / rpd};
}

void BM_Unchecked(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& in : Data()) benchmark::DoNotOptimize(Unchecked(in));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().size()));
}

void BM_ComputeJoint(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& in : Data()) benchmark::DoNotOptimize(ComputeJoint(in));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().size()));
}

// Read, check, compute, format and write, from a file of the same inputs.
void BM_BatchPath(benchmark::State& state) {
  char path[] = "/tmp/vantrel-bench-XXXXXX";
  const int fd = mkstemp(path);
  unlink(path);
  std::string text;
  char line[128];
  for (const auto& in : Data()) {
    std::snprintf(line, sizeof line, "%.2Lf %.2Lf %.2Lf %.2Lf\n", in.A, in.b, in.a1, in.a2);
    text += line;
  }
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) state.SkipWithError("write");
  const int sink = open("/dev/null", O_WRONLY);
  for (auto _ : state) {
    lseek(fd, 0, SEEK_SET);
    if (RunBatch(fd, sink, OutputOptions{}) != 0) state.SkipWithError("a line failed");
  }
  close(sink);
  close(fd);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().size()));
}

// Repeated and interleaved (see main), compared by their medians: this
// machine's noise moves single runs by tens of per cent.
BENCHMARK(BM_Unchecked)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ComputeJoint)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchPath)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);

// Prints the usual table, then the ratios the goals speak of.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        perItem_[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Ratios() const {
    auto at = [this](const char* n) {
      auto it = perItem_.find(n);
      return it == perItem_.end() ? 0.0 : it->second;
    };
    const double unchecked = at("BM_Unchecked"), checked = at("BM_ComputeJoint"), batch = at("BM_BatchPath");
    if (unchecked > 0 && checked > 0)
      std::printf("ratio ComputeJoint / unchecked steps: %.3fx (goal <= 1.15x; medians)\n",
                  checked / unchecked);
    if (checked > 0 && batch > 0)
      std::printf("ratio batch path / ComputeJoint:      %.3fx (goal <= 1.35x; medians)\n", batch / checked);
  }

 private:
  std::map<std::string, double> perItem_;
};

}  // namespace

int main(int argc, char** argv) {
  // Interleave the repetitions of the three, so that a slow spell of the
  // machine falls on all of them alike.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Ratios();
  benchmark::Shutdown();
  return 0;
}
