// Saving a 10,000-joint job (checks, layout, temporary file, sync, rename,
// folder sync) against writing the same bytes with one write(), with and
// without a sync, as ratios measured in the same run. Reading the job back is
// timed as well. The files go to $TMPDIR (else /var/tmp), so a disk's sync
// cost is in the figures; the folder's file system decides them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "job/JobFile.h"

namespace {

// The job is built on the first call and the same object is returned afterwards, so the save,
// layout and read benchmarks all work on identical joints.
const Job& TenThousand() {
  static const Job job = [] {
    Job j;
    j.title = "Barn roof, north side";
    j.lengths = LengthFormat::Inch16;
    for (int i = 0; i < 10'000; ++i) {
      // The remainders vary the texts from joint to joint: i = 95 gives "Joint 96", "65", "30
      // 1/2", 12' 11" and "195.25". Every fifth joint has a note with quote marks in it, the
      // others an empty one.
      j.joints.push_back({"Joint " + std::to_string(i + 1),
                          std::to_string(60 + i % 90),
                          std::to_string(20 + i % 17) + " 1/2",
                          "12' " + std::to_string(i % 12) + "\"",
                          std::to_string(100 + i % 300) + ".25",
                          i % 5 == 0 ? "check \"fit\" first" : "",
                          {}});
    }
    return j;
  }();
  return job;
}

// The folder is made on first use and its path kept for the whole run. mkdtemp writes the final
// name over the X's, so it needs the string's own writable buffer.
const std::string& Folder() {
  static const std::string folder = [] {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/var/tmp") + "/vantrel-job-bench.XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return folder;
}

void BM_SaveJob(benchmark::State& state) {
  const std::string path = Folder() + "/save.vantrel";
  for (auto _ : state) {
    // Each timed save lays the text out anew, while WriteOnce prepares its bytes before the loop,
    // so the ratio counts the layout as part of the save.
    const JobSaveResult saved = SaveJobFile(path, TenThousand());
    if (!saved.ok) state.SkipWithError(saved.message.c_str());
  }
}

void WriteOnce(benchmark::State& state, bool sync) {
  const std::string path = Folder() + (sync ? "/synced.vantrel" : "/plain.vantrel");
  const std::string bytes = JobToText(TenThousand());
  for (auto _ : state) {
    // O_TRUNC empties the file each time, so every pass writes the full text from the start.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      state.SkipWithError("short write");
    if (sync) fsync(fd);
    close(fd);
  }
}

void BM_OneWrite(benchmark::State& state) { WriteOnce(state, false); }
void BM_OneWriteSynced(benchmark::State& state) { WriteOnce(state, true); }

void BM_Layout(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(JobToText(TenThousand()));
}

void BM_ReadJob(benchmark::State& state) {
  const std::string path = Folder() + "/read.vantrel";
  if (!SaveJobFile(path, TenThousand()).ok) std::abort();
  // The file is written once, outside the timing. Nothing empties the page cache between reads, so
  // the figure does not stand for a cold disk.
  for (auto _ : state) {
    const JobReadResult read = ReadJobFile(path);
    if (!read.ok) state.SkipWithError(read.message.c_str());
    benchmark::DoNotOptimize(read.job.joints.data());
  }
}

// Real time is used because waiting for a sync takes hardly any processor time. Nine repetitions
// give the median that the reporter collects.
BENCHMARK(BM_SaveJob)->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_OneWrite)->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_OneWriteSynced)->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_Layout)->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_ReadJob)->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();

// Prints the usual table, then the ratios against the one write.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Settings such as the minimum time are appended to the full benchmark name; function_name
    // leaves them out, so Ratios can look up the plain name.
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        time_[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Ratios() const {
    // A benchmark left out by a filter has no median and yields 0, and the checks below then skip
    // its ratios instead of dividing by zero.
    auto at = [this](const char* n) {
      auto it = time_.find(n);
      return it == time_.end() ? 0.0 : it->second;
    };
    const double save = at("BM_SaveJob"), plain = at("BM_OneWrite"), synced = at("BM_OneWriteSynced");
    const double layout = at("BM_Layout"), read = at("BM_ReadJob");
    if (save > 0 && plain > 0)
      std::printf("ratio save 10,000 joints / one write():          %.2fx\n", save / plain);
    if (save > 0 && synced > 0)
      std::printf("ratio save 10,000 joints / one write() + fsync:  %.2fx (goal <= 2x)\n", save / synced);
    if (layout > 0 && plain > 0)
      std::printf("ratio laying out the text / one write():         %.2fx\n", layout / plain);
    if (read > 0 && plain > 0)
      std::printf("ratio reading the job / one write():             %.2fx\n", read / plain);
  }

 private:
  std::map<std::string, double> time_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  // Interleaving mixes the repetitions of the different benchmarks, so a slow spell of the disk or
  // machine does not fall on one side of a ratio. Placed ahead of the user's arguments, it can
  // still be overridden by them.
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Ratios();
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing after the results are printed.
  std::filesystem::remove_all(Folder(), ignored);
  benchmark::Shutdown();
  return 0;
}
