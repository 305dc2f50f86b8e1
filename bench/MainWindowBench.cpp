#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTableWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "bench/CountingReporter.h"
#include "bench/FakeAppState.h"
#include "bench/FullRun.h"
#include "capture/CaptureLog.h"
#include "core/Module1.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/FillGrid.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileDialogs.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/fake/MemorySettingsStore.h"
#include "platform/qt/QtGridView.h"
#include "ui/main/frmMain.h"

namespace quillon {
namespace {

// Until the window has laid out and painted what changed: the work the user waits for.
void UntilIdle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A full run shown in a real grid of the main window's size, drawn to the offscreen screen.
void BM_FillGridFullRun(benchmark::State& state) {
  CountingReporter reporter;
  RunNotes notes;
  RunTable table;
  FillFullRun(notes, table, reporter);
  QtGridView grid;
  grid.resize(785, 409);
  grid.show();
  UntilIdle();
  for (auto _ : state) {
    FillGrid(table, grid, reporter);
    UntilIdle();
  }
  if (reporter.boxes > 0 || grid.rowCount() != 100 || grid.columnCount() != 80)
    state.SkipWithError("the grid was not filled");
}
BENCHMARK(BM_FillGridFullRun)->Unit(benchmark::kMillisecond);

// Open's steps after the dialog in the shown main window: read a full run log, show it.
void BM_OpenFullRunLog(benchmark::State& state) {
  std::string folderPattern =
      (std::filesystem::temp_directory_path() / "quillon-bench-XXXXXX").string();
  if (!mkdtemp(folderPattern.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  const std::filesystem::path folder = folderPattern;
  const std::string path = (folder / "full.csv").string();
  {
    CountingReporter reporter;
    RunNotes notes;
    RunTable table;
    FillFullRun(notes, table, reporter);
    if (!SaveFile(path, notes, table, reporter)) state.SkipWithError("cannot write the run log");
  }
  FakeAppState app;
  frmMain window(app.context);
  window.show();
  UntilIdle();
  for (auto _ : state) {
    window.OpenRunLog(path);
    UntilIdle();
  }
  if (!app.boxes.boxes.empty() || app.table.RowCount != 100)
    state.SkipWithError("the run log did not open");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenFullRunLog)->Unit(benchmark::kMillisecond);

// Start-up: the main window made, shown and drawn once.
void BM_StartMainWindow(benchmark::State& state) {
  FakeAppState app;
  for (auto _ : state) {
    auto window = std::make_unique<frmMain>(app.context);
    window->show();
    UntilIdle();
    state.PauseTiming();
    window.reset();
    UntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartMainWindow)->Unit(benchmark::kMillisecond);

// What start-up is compared with: a bare window of the same size holding a table.
void BM_StartBareWindowWithTable(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<QWidget>();
    window->resize(808, 529);
    auto* table = new QTableWidget(1, 5, window.get());
    table->setGeometry(8, 56, 785, 409);
    window->show();
    UntilIdle();
    state.PauseTiming();
    window.reset();
    UntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartBareWindowWithTable)->Unit(benchmark::kMillisecond);

// Start-up as the user waits for it, from starting the process to its first window drawn: the
// program beside a bare Qt program showing a window with a table. Wall time of a child process.
void StartProgram(benchmark::State& state, const char* what) {
  char* const argv[] = {const_cast<char*>(QUILLON_START_PROBE), const_cast<char*>(what), nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, QUILLON_START_PROBE, nullptr, nullptr, argv, environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the start-up probe failed");
      return;
    }
  }
}
void BM_StartProgram(benchmark::State& state) { StartProgram(state, "main"); }
void BM_StartBareQtProgramWithTable(benchmark::State& state) { StartProgram(state, "bare"); }
BENCHMARK(BM_StartProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartBareQtProgramWithTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillon
