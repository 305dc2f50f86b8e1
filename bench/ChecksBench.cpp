#include <benchmark/benchmark.h>

#include "analysis/Checks.h"
#include "bench/CountingReporter.h"
#include "bench/FullRun.h"
#include "core/CalculateColumns.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"

namespace quillon {
namespace {

// Every check over a full run (100 rows of 80 columns). Every value of the full run is past every
// limit, so each check finds its frames, builds its finding and words it: the most work a run
// can ask of them. Two rules of the racer's own come on top, one with a condition.
void BM_CheckFullRun(benchmark::State& state) {
  CountingReporter reporter;
  RunNotes notes;
  RunTable table;
  FillFullRun(notes, table, reporter);
  CalculateColumns(table, reporter);
  notes.TargetBoost = "21";
  CheckLimits limits;
  limits.userRules = {{"EXTRA 40", RuleSide::kAbove, "1300", "", ""},
                      {"EXTRA 50", RuleSide::kBelow, "1500", "BOOST", "10"}};

  size_t findings = 0;
  for (auto _ : state) {
    const CheckReport report = CheckRun(table, notes, limits);
    findings = report.findings.size();
    benchmark::DoNotOptimize(report.findings.data());
  }
  // Knock on 4 cylinders, INJ DC, over-boost, CHG TMP, COOLANT and both rules.
  if (reporter.boxes > 0 || findings != 10) state.SkipWithError("the checks did not find it all");
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckFullRun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon
