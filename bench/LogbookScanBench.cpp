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
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/LogbookColumns.h"
#include "analysis/PredictDialIn.h"
#include "analysis/SummariseRun.h"
#include "bench/FakeAppState.h"
#include "ui/logbook/LogbookFilter.h"
#include "ui/logbook/LogbookModel.h"
#include "ui/logbook/LogbookScan.h"
#include "ui/logbook/LogbookWindow.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 10000;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string Fixed(double value, int decimals) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Made once and kept in the temporary folder; a marker says it is complete.
const fs::path& RunsFolder() {
  static const fs::path folder = [] {
    const fs::path path = fs::temp_directory_path() / "quillon-logbook-bench-10000-weather";
    if (fs::exists(path / "complete")) return path;
    std::ifstream in(std::string(QUILLON_SAMPLES) + "/run-log.csv", std::ios::binary);
    const std::string sample{std::istreambuf_iterator<char>(in), {}};
    const char* cars[] = {"red 87 coupe", "white wagon", "blue GNX", "black T-type"};
    for (int i = 0; i < kRuns; ++i) {
      const int day = i % 28 + 1, month = i / 28 % 12 + 1, year = 2000 + i / 336;
      const fs::path season = path / std::to_string(year) / cars[i % 4];
      fs::create_directories(season);
      char date[16], time[16];
      std::snprintf(date, sizeof date, "%02d-%02d-%04d", month, day, year);
      std::snprintf(time, sizeof time, "%02d:%02d:%02d", 10 + i % 12, i % 60, (i * 7) % 60);
      std::string text = Replaced(sample, "06-12-2004", date);
      text = Replaced(text, "19:45:10", time);
      text = Replaced(text, "red 87 coupe", cars[i % 4]);
      text = Replaced(text, "race 2", "race " + std::to_string(i % 9));
      text = Replaced(text, "1.84", Fixed(1.70 + (i % 37) * 0.01, 2));
      text = Replaced(text, "8.32", Fixed(8.0 + (i % 53) * 0.01, 2));
      text = Replaced(text, "13.04", Fixed(12.5 + (i % 71) * 0.01, 2));
      text = Replaced(text, "104.8", Fixed(100 + (i % 89) * 0.1, 1));
      text = Replaced(text, "6099", std::to_string(5800 + i % 500));
      // The weather lines stand where the two empty lines before the heading were.
      const std::string weather = "Weather:," + std::to_string(60 + i % 40) + ",,Humidity:," +
                                  std::to_string(20 + i % 70) + ",,Baro:," +
                                  Fixed(28.6 + (i % 13) * 0.1, 2) + ",,BaroIs:,station\r\n" +
                                  "Track:,Byron,,Elevation:,700,,Lane:," +
                                  (i % 2 ? "left" : "right") + ",,TrackTemp:,110\r\n";
      text = Replaced(text, "\r\n\r\nFRAME", "\r\n" + weather + "FRAME");
      std::ofstream(season / ("run " + std::to_string(i) + ".csv"), std::ios::binary) << text;
    }
    std::ofstream(path / "complete") << "";
    return path;
  }();
  return folder;
}

// The window's own scan: the walk, then the files on the thread pool, ended on the event loop.
std::vector<RunSummary> ScanRows() {
  LogbookScan scan;
  QEventLoop loop;
  std::vector<RunSummary> runs;
  QObject::connect(&scan, &LogbookScan::Finished, &loop, [&] {
    runs = scan.TakeResult().runs;
    loop.quit();
  });
  scan.Start(RunsFolder().native());
  loop.exec();
  return runs;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_ScanFolderIntoLogbookRows(benchmark::State& state) {
  RunsFolder();
  ScanRows();  // warms the page cache
  size_t rowsBytes = 0;
  for (auto _ : state) {
    const size_t before = HeapInUse();
    LogbookModel model;
    model.SetRuns(ScanRows());
    rowsBytes = HeapInUse() - before;
    if (model.rowCount() != kRuns) state.SkipWithError("not every run was read");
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
  RunsFolder();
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
      window.Scan(RunsFolder().native());
      if (!finished.wait(60000)) state.SkipWithError("the scan did not end");
      QCoreApplication::processEvents();  // the footer and chart follow on the event loop
      window.repaint();
      if (window.Model().rowCount() != kRuns) state.SkipWithError("not every run was read");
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
  const std::string path = (RunsFolder() / "2000" / "red 87 coupe" / "run 0.csv").native();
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
