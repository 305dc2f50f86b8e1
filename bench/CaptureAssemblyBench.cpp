#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/CountingReporter.h"
#include "capture/CaptureLog.h"
#include "capture/ReceivedText.h"
#include "core/Module1.h"
#include "core/RunTable.h"
#include "platform/qt/QtTextBox.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBlock = 64;
// A character is 10 bits on the wire: 39.0625 microseconds at the fastest speed offered.
constexpr double kWireSecondsPerChar = 10.0 / 256000.0;

std::string SamplePrintout() {
  std::ifstream in(QUILLON_SAMPLES "/run-printout.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample printout received in blocks of 64 bytes into a real text box, a real raw capture
// log and a reset run table: the work of one capture. With painting, the window is shown and
// the event loop runs after each block, as it does between two port notifications.
void CaptureSample(benchmark::State& state, bool painting) {
  const std::string printout = SamplePrintout();
  if (printout.empty()) {
    state.SkipWithError("cannot read the sample printout");
    return;
  }
  const fs::path dir = fs::temp_directory_path() / ("quillon-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  // Set up as the capture window's txtTerm: no wrapping, both scroll bars, a fixed font.
  QPlainTextEdit edit;
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  edit.resize(493, 300);
  if (painting) edit.show();
  QtTextBox box(edit);
  Module1 module1;
  CaptureLog log;
  log.CaptureLogPath = (dir / "QuillonV2.dat").string();
  RunTable table;
  CountingReporter reporter;
  const Assembly assembly{box, module1, log, table, reporter};

  for (auto _ : state) {
    state.PauseTiming();
    edit.clear();
    log.Close();
    module1.PendingLine.clear();
    ClearArrays(table, reporter);
    state.ResumeTiming();
    for (size_t at = 0; at < printout.size(); at += kBlock) {
      AppendReceivedText(assembly, std::string_view(printout).substr(at, kBlock));
      if (painting) QApplication::processEvents();
    }
    benchmark::DoNotOptimize(table.RowCount);
  }
  log.Close();
  fs::remove_all(dir);
  if (reporter.boxes > 0 || table.RowCount != 60) state.SkipWithError("the printout did not parse");

  const auto chars = static_cast<double>(printout.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(printout.size()));
  // Time per character, and that time as a share of the character's time on the wire. Both are
  // inverted rates, which Google Benchmark prints with an "s": pct_of_wire_256000=0.9s is 0.9 %.
  state.counters["per_char"] = benchmark::Counter(
      chars, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["pct_of_wire_256000"] = benchmark::Counter(
      chars * kWireSecondsPerChar / 100.0,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CaptureAssembly(benchmark::State& state) { CaptureSample(state, false); }
void BM_CaptureAssemblyPainted(benchmark::State& state) { CaptureSample(state, true); }
BENCHMARK(BM_CaptureAssembly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureAssemblyPainted)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
