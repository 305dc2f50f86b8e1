#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/CountingReporter.h"
#include "core/LineReader.h"
#include "core/ProcessDataLine.h"
#include "core/RunTable.h"

namespace quillon {
namespace {

// The 60-frame sample printout, line by line, into a reset table: what a capture does between
// Capture and the completion of the printout, without the port.
void BM_ParsePrintout(benchmark::State& state) {
  std::vector<std::string> lines;
  size_t bytes = 0;
  if (std::FILE* file = std::fopen(QUILLON_SAMPLES "/run-printout.txt", "rb")) {
    LineReader reader(file);
    for (std::string line; reader.Next(line); lines.push_back(line)) bytes += line.size() + 2;
    std::fclose(file);
  }
  if (lines.empty()) {
    state.SkipWithError("cannot read the sample printout");
    return;
  }
  RunTable table;
  CountingReporter reporter;
  for (auto _ : state) {
    ClearArrays(table, reporter);
    for (const std::string& line : lines) ProcessDataLine(table, reporter, line);
    benchmark::DoNotOptimize(table.RowCount);
  }
  if (reporter.boxes > 0 || table.RowCount != 60) state.SkipWithError("the printout did not parse");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ParsePrintout);

}  // namespace
}  // namespace quillon
