#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <cstdlib>
#include <string>
#include <utility>

#include "analysis/ChartColumns.h"
#include "analysis/ChartModel.h"
#include "app/AppContext.h"
#include "bench/CountingReporter.h"
#include "bench/FakeAppState.h"
#include "bench/FullRun.h"
#include "capture/CaptureLog.h"
#include "core/Module1.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileDialogs.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/fake/MemorySettingsStore.h"
#include "platform/settings/ChartSection.h"
#include "ui/chart/ChartPage.h"

namespace quillon {
namespace {

void UntilIdle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Every column of the table ticked: a pane for each.
ColumnChoice EveryColumn(const RunTable& table) {
  ColumnChoice choice;
  for (const ChartColumn& column : ChartColumns(table)) choice.shown.insert(column.label);
  return choice;
}

void ReadSample(RunTable& table, RunNotes& notes, Reporter& reporter) {
  ClearArrays(table, reporter);
  ReadFile(QUILLON_SAMPLES "/run-log.csv", notes, table, reporter);
}

// The data of every pane (series with gaps, panes, frames) for a full 100 x 80 run.
void BM_ChartDataFullRun(benchmark::State& state) {
  CountingReporter reporter;
  RunNotes notes;
  RunTable table;
  FillFullRun(notes, table, reporter);
  const ColumnChoice every = EveryColumn(table);
  size_t panes = 0;
  for (auto _ : state) {
    const ChartModel model = BuildChart(table, nullptr, every);
    panes = model.panes.size();
    benchmark::DoNotOptimize(model.frames.data());
  }
  // 78 columns hold numbers (VAC is empty); 12 of them share the six default panes.
  if (panes != 72) state.SkipWithError("not every column got a pane");
  state.counters["panes"] = static_cast<double>(panes);
}
BENCHMARK(BM_ChartDataFullRun)->Unit(benchmark::kMicrosecond);

// The data of the default panes for the sample laid over itself.
void BM_ChartDataSampleCompared(benchmark::State& state) {
  CountingReporter reporter;
  RunNotes notes;
  RunTable table;
  ReadSample(table, notes, reporter);
  for (auto _ : state) {
    const ChartModel model = BuildChart(table, &table, {});
    benchmark::DoNotOptimize(model.frames.data());
  }
}
BENCHMARK(BM_ChartDataSampleCompared)->Unit(benchmark::kMicrosecond);

// The same run with every number one higher: the page gets other curves on every change.
RunTable Shifted(const RunTable& table) {
  RunTable shifted = table;
  for (int row = 1; row <= table.RowCount; ++row)
    for (int column = 2; column <= table.DataColumnCount; ++column) {
      std::string& cell = shifted.Cells(column, row);
      char* end = nullptr;
      const double value = std::strtod(cell.c_str(), &end);
      if (!cell.empty() && *end == '\0') cell = std::to_string(value + 1);
    }
  return shifted;
}

// The shown Chart page rebuilt for a run and drawn offscreen: the data, a chart per pane with
// its curves, layout and painting. The run alternates with a copy of other values, as when
// another run is opened. range(0) = 1: the full run with every column ticked;
// 0: the sample compared with itself, default panes. range(1) = 0 times the building of the
// panes alone (RunChanged), the drawing that follows it left out of the timing.
void BM_ChartPageRebuild(benchmark::State& state) {
  const bool timeDrawing = state.range(1) == 1;
  FakeAppState app;
  CountingReporter reporter;
  const bool full = state.range(0) == 1;
  if (full) {
    FillFullRun(app.notes, app.table, reporter);
    ChartSection(app.settings).SetColumns(EveryColumn(app.table));
  } else {
    ReadSample(app.table, app.notes, reporter);
    ReadSample(app.context.compareRun.table, app.context.compareRun.notes, reporter);
    app.context.compareRun.path = QUILLON_SAMPLES "/run-log.csv";
  }
  ChartPage page(app.context);
  page.resize(785, 465);
  page.show();
  UntilIdle();
  RunTable other = Shifted(app.table);
  for (auto _ : state) {
    std::swap(app.table, other);
    page.RunChanged();
    if (!timeDrawing) state.PauseTiming();
    UntilIdle();
    if (!timeDrawing) state.ResumeTiming();
  }
  state.counters["panes"] = static_cast<double>(page.findChildren<QChartView*>().size());
}
BENCHMARK(BM_ChartPageRebuild)
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->ArgNames({"full", "drawn"})
    ->Unit(benchmark::kMillisecond);

// A cursor move on the shown page of the sample compared with itself: the line moves and the
// readout changes, no curve is rebuilt.
void BM_ChartCursorMove(benchmark::State& state) {
  FakeAppState app;
  CountingReporter reporter;
  ReadSample(app.table, app.notes, reporter);
  ReadSample(app.context.compareRun.table, app.context.compareRun.notes, reporter);
  app.context.compareRun.path = QUILLON_SAMPLES "/run-log.csv";
  ChartPage page(app.context);
  page.resize(785, 465);
  page.show();
  UntilIdle();
  const RowPlaces places = PlaceRows(app.table);
  size_t row = 0;
  for (auto _ : state) {
    page.ShowFrame(places.frames[row]);
    UntilIdle();
    row = (row + 1) % places.frames.size();
  }
}
BENCHMARK(BM_ChartCursorMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon
