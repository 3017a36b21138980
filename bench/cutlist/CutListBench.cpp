// Printing a 120-joint job's cut list to PDF against printing the one-joint
// cut sheet 120 times (one document each, as the cut sheet's Print makes it),
// as a ratio measured in the same run, offscreen.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <map>
#include <string>

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "calc/JointSheet.h"
#include "ui/CutSheet.h"
#include "ui/JobPrint.h"

namespace {

// The benchmark names, the printed ratio and its goal speak of 120 as fixed text, so a change here
// has to reach them too.
constexpr int kJoints = 120;

// Built on the first call and kept, so both benchmarks print the very same joints.
const Job& HundredTwenty() {
  static const Job job = [] {
    Job j;
    j.title = "Barn roof, north side";
    j.lengths = LengthFormat::Inch16;
    // The texts vary by remainders: i = 100 gives "Joint 101" with "70", "35 1/2", "12' 4"" and
    // "200.25".
    for (int i = 0; i < kJoints; ++i)
      j.joints.push_back({"Joint " + std::to_string(i + 1),
                          std::to_string(60 + i % 90),
                          std::to_string(20 + i % 17) + " 1/2",
                          "12' " + std::to_string(i % 12) + "\"",
                          std::to_string(100 + i % 300) + ".25",
                          "",
                          {}});
    return j;
  }();
  return job;
}

void BM_PrintJob(benchmark::State& state) {
  for (auto _ : state) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    writer.setPageSize(QPageSize(QPageSize::A4));
    if (!PrintJob(HundredTwenty(), writer, false, nullptr)) state.SkipWithError("cannot print");
    benchmark::DoNotOptimize(out.data().size());
  }
}

// What 120 prints of the cut sheet do: each its sheet, its document, its page.
void BM_CutSheetTimes120(benchmark::State& state) {
  for (auto _ : state) {
    for (const JobJoint& joint : HundredTwenty().joints) {
      // Reading and computing stay inside the timed loop, since each single print starts from the
      // joint's texts.
      const JointSheet sheet = SheetFromTexts(joint.Texts());
      QBuffer out;
      out.open(QIODevice::WriteOnly);
      {
        // The inner block ends the painter, then the writer, so the PDF is complete in the buffer
        // before its size is read.
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        QPainter painter(&writer);
        // The painter's origin already lies at the margins' corner, so only the size of the
        // paintable area is taken, not its offset.
        const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size());
        DrawCutSheetPage(painter, page, sheet, HundredTwenty().lengths, SlopeFormat::Degrees, 96, 96);
      }
      benchmark::DoNotOptimize(out.data().size());
    }
  }
}

// Wall time is chosen here to match the real time that the reporter divides.
BENCHMARK(BM_PrintJob)->MinTime(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_CutSheetTimes120)->MinTime(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        time_[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Ratios() const {
    // A run filtered down to one of the two leaves the other out of the map, and then no ratio is
    // printed.
    const auto job = time_.find("BM_PrintJob"), sheets = time_.find("BM_CutSheetTimes120");
    if (job != time_.end() && sheets != time_.end() && sheets->second > 0)
      std::printf("ratio cut list of 120 joints / the cut sheet printed 120 times: %.3fx (goal <= 0.5)\n",
                  job->second / sheets->second);
  }

 private:
  std::map<std::string, double> time_;
};

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform while QApplication is constructed, so this must come first; the 1
  // overrides a value already set.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt sees only the program name, which leaves the benchmark flags alone; it keeps a reference to
  // this count, so the variable must outlive the application object.
  int qtArgc = 1;
  QApplication qt(qtArgc, argv);
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  // Placed ahead of the caller's flags, so that the same flag given on the command line is parsed
  // later and wins.
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Ratios();
  benchmark::Shutdown();
  return 0;
}
