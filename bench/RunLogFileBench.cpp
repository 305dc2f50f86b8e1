#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "CountingReporter.h"
#include "RunLogFile.h"
#include "RunNotes.h"
#include "RunTable.h"

namespace quillon {
namespace {

// A full run: 100 rows of 80 columns of scanner-like values, and every note filled.
void FillFullRun(RunNotes& notes, RunTable& table, Reporter& reporter) {
  ClearArrays(table, reporter);
  const std::string note = "a note of some length", volts = "V";
  for (auto field : RunNotes::kFields) notes.*field = note;
  for (int c = 20; c <= RunTable::kMaxColumn; ++c) {
    table.Columns(c).Header = "EXTRA " + std::to_string(c);
    table.Columns(c).Units = volts;
  }
  table.ColumnCount = RunTable::kMaxColumn;
  table.DataColumnCount = RunTable::kMaxColumn;
  for (int r = 1; r <= RunTable::kMaxRow; ++r) {
    table.AppendRow(std::to_string(r - 31));
    for (int c = 2; c <= RunTable::kMaxColumn; ++c)
      table.Cells(c, r) = std::to_string(1000 + c * 7 + r) + ".5";
    table.Cells(RunTable::kVacuumColumn, r).clear();  // boost is recomputed on reading
  }
}

void BM_SaveAndReadFullRunLog(benchmark::State& state) {
  std::string folderPattern =
      (std::filesystem::temp_directory_path() / "quillon-bench-XXXXXX").string();
  if (!mkdtemp(folderPattern.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  const std::filesystem::path folder = folderPattern;
  const std::string path = (folder / "full.csv").string();
  CountingReporter reporter;
  RunNotes notes, readNotes;
  RunTable table, readTable;
  FillFullRun(notes, table, reporter);

  for (auto _ : state) {
    SaveFile(path, notes, table, reporter);
    ClearArrays(readTable, reporter);
    ReadFile(path, readNotes, readTable, reporter);
    benchmark::DoNotOptimize(readTable.RowCount);
  }
  if (reporter.boxes > 0 || readTable.RowCount != 100 || readTable.DataColumnCount != 80 ||
      !(readNotes == notes))
    state.SkipWithError("the run log did not round-trip");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAndReadFullRunLog)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon
