// The logbook over a team's season: a folder of 10,000 run logs varied from the sample, each
// with the weather of its pass, read into logbook rows on the thread pool as the window does,
// then sorted, filtered and predicted from; and the real window, built from nothing, from Scan
// to its rows, footer and chart drawn.
// Read "rows_MB" as the heap the 10,000 rows and the model's keys hold once read, "peak_RSS_MB"
// as the whole process's high-water mark (run one benchmark alone for the figure of that one).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QThreadPool>
#include <string>
#include <vector>

#include "analysis/LogbookColumns.h"
#include "analysis/PredictDialIn.h"
#include "analysis/SummariseRun.h"
#include "bench/FakeAppState.h"
#include "bench/LogbookRunsFolder.h"
#include "ui/logbook/LogbookFilter.h"
#include "ui/logbook/LogbookModel.h"
#include "ui/logbook/LogbookScan.h"
#include "ui/logbook/LogbookWindow.h"

namespace quillon {
namespace {

// The window's own scan: the walk, then the files on the thread pool, ended on the event loop.
std::vector<RunSummary> ScanRows() {
  LogbookScan scan;
  QEventLoop loop;
  std::vector<RunSummary> runs;
  QObject::connect(&scan, &LogbookScan::Finished, &loop, [&] {
    runs = scan.TakeResult().runs;
    loop.quit();
  });
  scan.Start(LogbookRunsFolder().native(), CheckLimits{});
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

// What the racer waits for: a logbook window built from nothing and shown, then Scan, until the
// rows, the footer and the chart are drawn.
void BM_ScanIntoLogbookWindow(benchmark::State& state) {
  LogbookRunsFolder();
  ScanRows();  // warms the page cache
  FakeAppState app;
  for (auto _ : state) {
    state.PauseTiming();
    {
      LogbookWindow window(app.context, {});
      window.resize(1180, 720);
      window.show();
      QCoreApplication::processEvents();
      state.ResumeTiming();
      QSignalSpy finished(&window, &LogbookWindow::ScanFinished);
      window.Scan(LogbookRunsFolder().native());
      if (!finished.wait(60000)) state.SkipWithError("the scan did not end");
      QCoreApplication::processEvents();  // the footer and chart follow on the event loop
      window.repaint();
      if (window.Model().rowCount() != kBenchRuns) state.SkipWithError("not every run was read");
      state.PauseTiming();
    }
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_RSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_ScanIntoLogbookWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// One run log read into its row on this thread: the work each file costs the scan.
void BM_SummariseOneRun(benchmark::State& state) {
  const std::string path = (LogbookRunsFolder() / "2000" / "red 87 coupe" / "run 0.csv").native();
  for (auto _ : state) {
    const RunSummary summary = SummariseRun(path, CheckLimits{});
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

// The first sort by a text column after a scan also puts the texts in letter order once.
void BM_FirstSortByCarAfterScan(benchmark::State& state) {
  const std::vector<RunSummary> scanned = ScanRows();
  LogbookModel model;
  LogbookFilter filter(model);
  for (auto _ : state) {
    state.PauseTiming();
    filter.sort(kLogDate);
    model.SetRuns(scanned);
    state.ResumeTiming();
    filter.sort(kLogCar);
    benchmark::DoNotOptimize(filter.rowCount());
  }
}
BENCHMARK(BM_FirstSortByCarAfterScan)->Unit(benchmark::kMillisecond);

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

// The dial-in for the air now over every shown row.
void BM_PredictOverTenThousandRows(benchmark::State& state) {
  Rows& rows = TenThousandRows();
  rows.filter.SetText({});
  const std::vector<const RunSummary*> shown = rows.filter.ShownRuns();
  const Weather now{85, 50, 29.00, false, std::nullopt};
  for (auto _ : state) {
    const auto prediction = PredictDialIn(shown, now);
    if (!prediction || !prediction->quarter || !prediction->quarter->fitted)
      state.SkipWithError("no fitted prediction");
    benchmark::DoNotOptimize(prediction);
  }
}
BENCHMARK(BM_PredictOverTenThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
