// The cost of checking every step, of reading and formatting, and of the whole
// batch path, as ratios measured in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/FieldReading.h"
#include "calc/FieldRules.h"
#include "calc/Joint.h"
#include "calc/NumberText.h"
#include "calc/JointSheet.h"
#include "cli/Options.h"
#include "cli/Run.h"
#include "tests/support/calc/DigitString.h"
#include "tests/support/calc/JointBefore.h"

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
      // Joints that compute both ways: the ordinary ones, the same set as
      // before right and vanishing cut angles got their figures.
      try {
        ComputeJoint(in);
        ComputeJointBefore(in);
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
  const long double r1 = d1 / c, r2 = d2 / c;
  const long double C1r = r1 >= 1 ? half : arcsine(r1), C2r = r2 >= 1 ? half : arcsine(r2);
  const bool obtuse1 = x < 0, obtuse2 = in.a1 / sinl(Ar) + in.a2 / tangent(Ar) < 0;
  long double D;
  if (r1 >= 1 || r2 >= 1 || r1 < 0.00001L || r2 < 0.00001L) {
    D = sinl(B1r) * sinl(B2r) * cosl(Ar) - cosl(B1r) * cosl(B2r);
  } else {
    auto turned = [](bool obtuse, long double v) { return obtuse ? -v : v; };
    const long double p1 = turned(obtuse1, c / cosl(C1r)), p2 = turned(obtuse2, c / cosl(C2r));
    const long double e = sqrtl((p1 * p1 + p2 * p2) - ((p1 * 2) * p2) * cosl(Ar));
    const long double q1 = turned(obtuse1, c * tangent(C1r)), q2 = turned(obtuse2, c * tangent(C2r));
    D = ((q1 * q1 + q2 * q2) - e * e) / ((q1 * 2) * q2);
  }
  const long double Tr = D > -1 ? half - arcsine(D) : flat;
  return {
      B1r / rpd, (obtuse1 ? flat - C1r : C1r) / rpd, d1, B2r / rpd, (obtuse2 ? flat - C2r : C2r) / rpd, d2, c,
      Tr / rpd};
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

// The baseline of ComputeJoint's cost: the steps as they were before right and
// vanishing cut angles got their own route.
// Called, not inlined, as ComputeJoint is from the library.
[[gnu::noinline]] JointResults CallComputeJointBefore(const JointInputs& in) {
  return ComputeJointBefore(in);
}

void BM_ComputeJointBefore(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& in : Data()) benchmark::DoNotOptimize(CallComputeJointBefore(in));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().size()));
}

double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Both in turn over the same joints, the order changing each time: the
// median of the paired ratios, which a slow spell of this shared machine moves
// far less than the ratio of two medians taken apart.
void BM_ComputeJointPaired(benchmark::State& state) {
  std::vector<double> ratios;
  bool beforeFirst = true;
  for (auto _ : state) {
    double before = 0, now = 0;
    for (int turn = 0; turn < 2; ++turn) {
      const double start = ThreadSeconds();
      if ((turn == 0) == beforeFirst) {
        for (const auto& in : Data()) benchmark::DoNotOptimize(CallComputeJointBefore(in));
        before = ThreadSeconds() - start;
      } else {
        for (const auto& in : Data()) benchmark::DoNotOptimize(ComputeJoint(in));
        now = ThreadSeconds() - start;
      }
    }
    beforeFirst = !beforeFirst;
    if (before > 0) ratios.push_back(now / before);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(Data().size()));
}

// The joints as a batch would hold them: four texts with two decimals a line.
std::string LinesOf(std::size_t count) {
  std::string text;
  char line[128];
  for (std::size_t i = 0; i < count; ++i) {
    const JointInputs& in = Data()[i % Data().size()];
    std::snprintf(line, sizeof line, "%.2Lf %.2Lf %.2Lf %.2Lf\n", in.A, in.b, in.a1, in.a2);
    text += line;
  }
  return text;
}

// An unlinked temporary file holding `text`, read from its start each time.
int FileOf(const std::string& text) {
  char path[] = "/tmp/vantrel-bench-XXXXXX";
  const int fd = mkstemp(path);
  unlink(path);
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
  return fd;
}

// The real batch over a file of `lines` joints, into /dev/null.
void RunBatchOver(benchmark::State& state, std::size_t lines) {
  const int fd = FileOf(LinesOf(lines));
  const int sink = open("/dev/null", O_WRONLY);
  for (auto _ : state) {
    lseek(fd, 0, SEEK_SET);
    if (RunBatch(fd, sink, OutputOptions{}) != 0) state.SkipWithError("a line failed");
  }
  close(sink);
  close(fd);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines));
}

// The same joints with their depths typed as slopes: leg 1 in degrees,
// rise:run or percent in turn (to six places, so nearly the same depth),
// leg 2 as rise:run b:a2, which gives a2 itself. Lines that would be refused
// keep their depths, so that every line is computed in both runs.
std::string SlopeLinesOf(std::size_t count) {
  std::string text;
  char line[160];
  std::size_t slopes = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const JointInputs& in = Data()[i % Data().size()];
    char a1[48];
    if (i % 3 == 0)
      std::snprintf(a1, sizeof a1, "%.6Lf°", std::atan(in.b / in.a1) / RadiansPerDegree);
    else if (i % 3 == 1)
      std::snprintf(a1, sizeof a1, "%.6Lf:%.6Lf", in.b, in.a1);
    else
      std::snprintf(a1, sizeof a1, "%.6Lf%%", 100 * in.b / in.a1);
    std::snprintf(line, sizeof line, "%.2Lf %.2Lf %s %.2Lf:%.2Lf\n", in.A, in.b, a1, in.b, in.a2);
    const std::string_view texts = line;
    std::array<std::string_view, kInputCount> fields;
    std::size_t start = 0;
    for (std::size_t f = 0; f < kInputCount; ++f) {
      const std::size_t end = texts.find_first_of(" \n", start);
      fields[f] = texts.substr(start, end - start);
      start = end + 1;
    }
    if (SheetFromTexts(fields).computed) {
      text += line;
      ++slopes;
    } else {
      std::snprintf(line, sizeof line, "%.2Lf %.2Lf %.2Lf %.2Lf\n", in.A, in.b, in.a1, in.a2);
      text += line;
    }
  }
  std::fprintf(stderr, "batch with slopes: %zu of %zu lines hold slopes\n", slopes, count);
  return text;
}

void RunBatchText(benchmark::State& state, const std::string& text, std::size_t lines) {
  const int fd = FileOf(text);
  const int sink = open("/dev/null", O_WRONLY);
  for (auto _ : state) {
    lseek(fd, 0, SEEK_SET);
    if (RunBatch(fd, sink, OutputOptions{}) != 0) state.SkipWithError("a line failed");
  }
  close(sink);
  close(fd);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines));
}

// The batch with depths, and with the same joints' slopes: the cost of slopes.
void BM_BatchDepths(benchmark::State& state) { RunBatchText(state, LinesOf(Data().size()), Data().size()); }
void BM_BatchSlopes(benchmark::State& state) {
  RunBatchText(state, SlopeLinesOf(Data().size()), Data().size());
}

// Read, check, compute, format and write, from a file of the same inputs.
void BM_BatchPath(benchmark::State& state) { RunBatchOver(state, Data().size()); }

// The four field texts of every joint, as the batch reads them.
const std::vector<std::string>& FieldTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> v;
    char text[64];
    for (const auto& in : Data()) {
      for (Extended x : {in.A, in.b, in.a1, in.a2}) {
        std::snprintf(text, sizeof text, "%.2Lf", x);
        v.emplace_back(text);
      }
    }
    return v;
  }();
  return texts;
}

// The strict reading, as the batch reads the four fields.
void BM_ReadFields(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t i = 0;
    for (const auto& text : FieldTexts()) benchmark::DoNotOptimize(ReadField(kInputFields[i++ % 4], text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().size()));
}

// The reading as far as it makes a number, the batch's before the strict one.
void BM_ReadFieldsPrefix(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& text : FieldTexts()) benchmark::DoNotOptimize(ReadFieldNumber(text));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().size()));
}

// The road from texts to figures as it is: the sheet filled from four texts.
__attribute__((noinline)) bool SheetRoad(const std::array<std::string_view, 4>& texts,
                                         JointSheetView& sheet) {
  FillSheet(sheet, texts);
  return sheet.computed;
}

// The road as it was before the strict reading: all four fields read as far
// as they make a number, then each field's bounds, the acceptance rule, the
// computation and the saw settings. The baseline of the strict reading on the
// road from texts to figures; called out of line, as the library's road is.
__attribute__((noinline)) bool PrefixRoad(const std::array<std::string_view, 4>& texts,
                                          JointSheetView& sheet) {
  try {
    JointInputs inputs;
    Extended* const values[4] = {&inputs.A, &inputs.b, &inputs.a1, &inputs.a2};
    for (std::size_t i = 0; i < 4; ++i) *values[i] = ReadFieldNumber(texts[i]);
    for (std::size_t i = 0; i < 4; ++i) {
      if (FieldRefused(kInputFields[i], *values[i])) return false;
    }
    if (!InputsAcceptable(inputs)) return false;
    sheet.results = ComputeJoint(inputs);
    sheet.saw = ComputeSawSettings(sheet.results);
    sheet.inputs = inputs;
  } catch (const FloatFault&) {
    return false;
  }
  return true;
}

template <bool (*Road)(const std::array<std::string_view, 4>&, JointSheetView&)>
void TextsToResults(benchmark::State& state) {
  const auto& texts = FieldTexts();
  JointSheetView sheet;
  for (auto _ : state) {
    for (std::size_t i = 0; i + 3 < texts.size(); i += 4) {
      if (!Road({texts[i], texts[i + 1], texts[i + 2], texts[i + 3]}, sheet)) state.SkipWithError("refused");
      benchmark::DoNotOptimize(sheet);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().size()));
}

void BM_ResultsFromTexts(benchmark::State& state) { TextsToResults<SheetRoad>(state); }
void BM_ResultsFromTextsPrefix(benchmark::State& state) { TextsToResults<PrefixRoad>(state); }

// The reading the batch had before fractions and feet: decimals with "." only,
// the longest number at the start. The baseline of the new reading's cost.
Extended ReadDecimalOnly(std::string_view text) {
  std::size_t i = 0;
  const std::size_t end = text.size();
  while (i < end && text[i] == ' ') ++i;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  auto isDigit = [&](std::size_t at) { return at < end && text[at] >= '0' && text[at] <= '9'; };
  Extended m = 0;
  std::int64_t fraction = 0;
  while (isDigit(i)) m = ext::Add(ext::Mul(m, 10), text[i++] - '0');
  if (i < end && text[i] == '.') {
    ++i;
    while (isDigit(i)) {
      m = ext::Add(ext::Mul(m, 10), text[i++] - '0');
      ++fraction;
    }
  }
  std::int64_t exponent = 0;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < end && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    while (isDigit(j)) exponent = std::min<std::int64_t>(exponent * 10 + (text[j++] - '0'), 1'000'000'000);
    if (negativeExponent) exponent = -exponent;
  }
  const std::int64_t scale = std::clamp<std::int64_t>(exponent - fraction, -5120, 5120);
  const Extended v = ScaleByPowerOfTen(m, static_cast<int>(scale));
  return negative ? -v : v;
}

void BM_ReadFieldsBefore(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& text : FieldTexts()) benchmark::DoNotOptimize(ReadDecimalOnly(text));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().size()));
}

void BM_FormatResults(benchmark::State& state) {
  std::vector<JointResults> results;
  for (const auto& in : Data()) results.push_back(ComputeJoint(in));
  char text[kMaxResultText];
  for (auto _ : state) {
    for (const auto& r : results) {
      for (Extended v : {r.B1, r.C1, r.d1, r.B2, r.C2, r.d2, r.c, r.TrueAngle})
        benchmark::DoNotOptimize(FormatResultTo(v, text));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().size()));
}

// The batch with --cuts against the same batch with --saw, in turn, the order
// changing each time: the median of the paired ratios. `joint` adds the
// joint's kind and unequal thicknesses to the --cuts run (the road with a
// choice, and the thickness reading on every line).
void BatchCutsAgainstSaw(benchmark::State& state, bool joint) {
  const int fd = FileOf(LinesOf(Data().size()));
  const int sink = open("/dev/null", O_WRONLY);
  OutputOptions saw, cuts;
  saw.saw = true;
  cuts.cuts = true;
  if (joint) {
    cuts.joint = true;
    cuts.kind = JointKind::Butt1;
    cuts.t1 = "22";
    cuts.t2 = "1 1/4\"";
  }
  std::vector<double> ratios;
  bool sawFirst = true;
  for (auto _ : state) {
    double sawTime = 0, cutsTime = 0;
    for (int turn = 0; turn < 2; ++turn) {
      const bool sawTurn = (turn == 0) == sawFirst;
      lseek(fd, 0, SEEK_SET);
      const double start = ThreadSeconds();
      if (RunBatch(fd, sink, sawTurn ? saw : cuts) != 0) state.SkipWithError("a line failed");
      (sawTurn ? sawTime : cutsTime) = ThreadSeconds() - start;
    }
    sawFirst = !sawFirst;
    if (sawTime > 0) ratios.push_back(cutsTime / sawTime);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
  close(sink);
  close(fd);
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(Data().size()));
}
void BM_BatchCutsAgainstSaw(benchmark::State& state) { BatchCutsAgainstSaw(state, false); }
void BM_BatchButtCutsAgainstSaw(benchmark::State& state) { BatchCutsAgainstSaw(state, true); }

constexpr std::size_t kLongBatch = 300'000;

// 300,000 joints through the real batch, into /dev/null.
void BM_Batch300k(benchmark::State& state) { RunBatchOver(state, kLongBatch); }

// The same rules written plainly: a line at a time from a stream, the texts
// split by a string stream, read with the decimal reading step by step, the
// same checked calculation, the digit-string formatting, a stream out.
void PlainReference(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string t[4];
    fields >> t[0] >> t[1] >> t[2] >> t[3];
    JointInputs joint{ReadDecimalOnly(t[0]), ReadDecimalOnly(t[1]), ReadDecimalOnly(t[2]),
                      ReadDecimalOnly(t[3])};
    bool refused = false;
    for (std::size_t i = 0; i < 4; ++i)
      refused = refused || FieldRefused(kInputFields[i],
                                        std::array<Extended, 4>{joint.A, joint.b, joint.a1, joint.a2}[i]);
    if (refused || !InputsAcceptable(joint)) {
      out << "error\n";
      continue;
    }
    const JointResults r = ComputeJoint(joint);
    out << FormatByDigitString(r.B1) << '\t' << FormatByDigitString(r.C1) << '\t' << FormatByDigitString(r.d1)
        << '\t' << FormatByDigitString(r.B2) << '\t' << FormatByDigitString(r.C2) << '\t'
        << FormatByDigitString(r.d2) << '\t' << FormatByDigitString(r.c) << '\t'
        << FormatByDigitString(r.TrueAngle) << '\n';
  }
}

// 300,000 joints through the plain reference, into /dev/null; first held
// against the batch's own output, so that both do the same work.
void BM_PlainReference300k(benchmark::State& state) {
  const std::string text = LinesOf(kLongBatch);
  {
    const int in = FileOf(text);
    char path[] = "/tmp/vantrel-bench-XXXXXX";
    const int out = mkstemp(path);
    lseek(in, 0, SEEK_SET);
    RunBatch(in, out, OutputOptions{});
    std::ifstream batchFile(path);
    const std::string batch((std::istreambuf_iterator<char>(batchFile)), std::istreambuf_iterator<char>());
    unlink(path);
    close(out);
    close(in);
    std::istringstream input(text);
    std::ostringstream plain;
    PlainReference(input, plain);
    if (plain.str() != batch) state.SkipWithError("the plain reference gives other texts");
  }
  char path[] = "/tmp/vantrel-bench-XXXXXX";
  const int fd = mkstemp(path);
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
  close(fd);
  std::ofstream sink("/dev/null");
  for (auto _ : state) {
    std::ifstream in(path);
    PlainReference(in, sink);
  }
  unlink(path);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLongBatch));
}

// Repeated and interleaved (see main), compared by their medians: this
// machine's noise moves single runs by tens of per cent.
BENCHMARK(BM_Unchecked)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ComputeJoint)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ComputeJointBefore)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ComputeJointPaired)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchPath)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadFields)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadFieldsBefore)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadFieldsPrefix)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ResultsFromTexts)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_ResultsFromTextsPrefix)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_FormatResults)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchDepths)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchSlopes)->MinTime(0.2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchCutsAgainstSaw)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchButtCutsAgainstSaw)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Batch300k)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainReference300k)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

// Prints the usual table, then the ratios the goals speak of.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        perItem_[r.run_name.function_name] = r.GetAdjustedCPUTime();
        if (r.counters.count("ratio")) pairedRatio_ = r.counters.at("ratio").value;
      }
    ConsoleReporter::ReportRuns(runs);
  }
  void Ratios() const {
    auto at = [this](const char* n) {
      auto it = perItem_.find(n);
      return it == perItem_.end() ? 0.0 : it->second;
    };
    const double unchecked = at("BM_Unchecked"), checked = at("BM_ComputeJoint"), batch = at("BM_BatchPath");
    const double before = at("BM_ComputeJointBefore");
    const double read = at("BM_ReadFields"), readBefore = at("BM_ReadFieldsBefore");
    const double readPrefix = at("BM_ReadFieldsPrefix");
    const double road = at("BM_ResultsFromTexts"), roadPrefix = at("BM_ResultsFromTextsPrefix");
    const double format = at("BM_FormatResults");
    const double batch300k = at("BM_Batch300k"), plain300k = at("BM_PlainReference300k");
    if (unchecked > 0 && checked > 0)
      std::printf("ratio ComputeJoint / unchecked steps:         %.3fx (goal <= 1.15x)\n",
                  checked / unchecked);
    if (checked > 0 && before > 0)
      std::printf("ratio ComputeJoint / the steps before:        %.3fx (goal <= 1.02x)\n", checked / before);
    if (pairedRatio_ > 0)
      std::printf("ratio ComputeJoint / the steps before, paired: %.3fx (goal <= 1.02x)\n", pairedRatio_);
    if (checked > 0 && batch > 0)
      std::printf("ratio batch path / ComputeJoint:              %.3fx (goal <= 1.35x)\n", batch / checked);
    if (read > 0 && readBefore > 0 && batch > 0) {
      std::printf("ratio reading four fields / decimal-only:     %.3fx\n", read / readBefore);
      // The batch path as it would cost with the reading before: the same
      // path less the difference of the two readings.
      std::printf("ratio batch path / with the decimal reading:  %.3fx (goal <= 1.05x)\n",
                  batch / (batch - (read - readBefore)));
    }
    if (read > 0 && readPrefix > 0)
      std::printf("ratio strict reading / as far as a number:    %.3fx\n", read / readPrefix);
    if (road > 0 && roadPrefix > 0 && batch > 0) {
      std::printf("ratio texts to results, strict / prefix:      %.3fx\n", road / roadPrefix);
      // The batch path as it would cost with the reading before the strict one.
      std::printf("ratio batch path / with the prefix reading:   %.3fx (goal <= 1.05x)\n",
                  batch / (batch - (road - roadPrefix)));
    }
    if (checked > 0 && format > 0 && read > 0)
      std::printf("share of ComputeJoint: reading %.2f, formatting %.2f\n", read / checked, format / checked);
    const double depths = at("BM_BatchDepths"), slopes = at("BM_BatchSlopes");
    if (depths > 0 && slopes > 0)
      std::printf("ratio batch with slopes / with depths:        %.3fx (goal <= 1.3x)\n", slopes / depths);
    if (batch300k > 0 && plain300k > 0)
      std::printf("ratio batch 300,000 joints / plain reference: %.3fx (goal <= 0.22x)\n",
                  batch300k / plain300k);
  }

 private:
  std::map<std::string, double> perItem_;
  double pairedRatio_ = 0;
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
