// The logbook over a team's season: a folder of 10,000 run logs varied from the sample, read
// into logbook rows on the thread pool as the window does, then sorted and filtered.
// Read "rows_MB" as the heap the 10,000 rows and the model's keys hold once read, "peak_RSS_MB"
// as the whole process's high-water mark.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThreadPool>
#include <string>
#include <vector>

#include "analysis/LogbookColumns.h"
#include "analysis/SummariseRun.h"
#include "bench/LogbookRunsFolder.h"
#include "ui/logbook/LogbookFilter.h"
#include "ui/logbook/LogbookModel.h"
#include "ui/logbook/LogbookScan.h"

namespace quillon {
namespace {

// The window's own scan: the walk, then the files on the thread pool, ended on the event loop.
std::vector<RunSummary> ScanRows() {
  LogbookScan scan;
  QEventLoop loop;
  std::vector<RunSummary> runs;
  QObject::connect(&scan, &LogbookScan::Finished, &loop, [&](const LogbookScan::Result& result) {
    runs = result.runs;
    loop.quit();
  });
  scan.Start(LogbookRunsFolder().native());
  loop.exec();
  return runs;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_ScanFolderIntoLogbookRows(benchmark::State& state) {
  LogbookRunsFolder();
  ScanRows();  // warms the page cache
  size_t rowsBytes = 0;
  for (auto _ : state) {
    const size_t before = HeapInUse();
    LogbookModel model;
    model.SetRuns(ScanRows());
    rowsBytes = HeapInUse() - before;
    if (model.rowCount() != kBenchRuns) state.SkipWithError("not every run was read");
    benchmark::DoNotOptimize(model.rowCount());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["rows_MB"] = static_cast<double>(rowsBytes) / (1 << 20);
  state.counters["peak_RSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  state.counters["threads"] = QThreadPool::globalInstance()->maxThreadCount();
}
BENCHMARK(BM_ScanFolderIntoLogbookRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// One run log read into its row on this thread: the work each file costs the scan.
void BM_SummariseOneRun(benchmark::State& state) {
  const std::string path = (LogbookRunsFolder() / "2000" / "red 87 coupe" / "run 0.csv").native();
  for (auto _ : state) {
    const RunSummary summary = SummariseRun(path);
    if (!summary.isRunLog || !summary.peaks.boost) state.SkipWithError("the run was not read");
    benchmark::DoNotOptimize(summary.peaks.boost);
  }
}
BENCHMARK(BM_SummariseOneRun)->Unit(benchmark::kMicrosecond);

class Rows {
 public:
  Rows() { model.SetRuns(ScanRows()); }
  LogbookModel model;
  LogbookFilter filter{model};
};

Rows& TenThousandRows() {
  static Rows rows;
  return rows;
}

void BM_SortTenThousandRows(benchmark::State& state) {
  Rows& rows = TenThousandRows();
  // Each turn another column than the last, so that every turn sorts afresh.
  const int columns[] = {kLogDate, kLogQuarter, kLogCar, kLogPeakRpm, kLogFile};
  static int turn = 0;
  for (auto _ : state) {
    rows.filter.sort(columns[turn % 5], turn % 10 < 5 ? Qt::AscendingOrder : Qt::DescendingOrder);
    ++turn;
    benchmark::DoNotOptimize(rows.filter.rowCount());
  }
}
BENCHMARK(BM_SortTenThousandRows)->Unit(benchmark::kMillisecond);

void BM_FilterTenThousandRows(benchmark::State& state) {
  Rows& rows = TenThousandRows();
  rows.filter.sort(kLogDate);
  // Each turn another text than the last: a car, a calibration, a file name, none.
  const QString texts[] = {QStringLiteral("wagon"), QStringLiteral("race 7"),
                           QStringLiteral("run 99"), QString()};
  static int turn = 0;
  for (auto _ : state) {
    rows.filter.SetText(texts[turn++ % 4]);
    benchmark::DoNotOptimize(rows.filter.rowCount());
  }
}
BENCHMARK(BM_FilterTenThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
