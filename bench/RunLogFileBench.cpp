/*
 * Times saving a full run log and reading it back. FillFullRun builds a 100-row, 80-column run
 * once; each iteration writes it with SaveFile into a fresh temporary folder, then reads it into a
 * cleared table with ReadFile. After timing, any box, a wrong table shape or notes that differ
 * mark the run as an error. Bytes processed count the saved file once per iteration, and the
 * folder is removed at the end.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/CountingReporter.h"
#include "bench/FullRun.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"

namespace quillon {
namespace {

void BM_SaveAndReadFullRunLog(benchmark::State& state) {
  std::string folderPattern =
      (std::filesystem::temp_directory_path() / "quillon-bench-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so the pattern string becomes the created
  // folder's name.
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
