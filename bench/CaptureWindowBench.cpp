// The whole capture window receiving the sample printout at 256000 baud, offscreen: the port
// hands over what the wire has brought every millisecond, as a real port's notifications do,
// and the event loop runs, painting included, between them. The figure that matters is the CPU
// time spent per second of wire time; the rest of the time the program is idle.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "AppContext.h"
#include "CaptureLog.h"
#include "FakeClock.h"
#include "FakeFileDialogs.h"
#include "FakeMessageBoxes.h"
#include "FakeSerialPort.h"
#include "MemorySettingsStore.h"
#include "Module1.h"
#include "RunNotes.h"
#include "RunTable.h"
#include "frmTerminal.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

constexpr double kCharsPerSecond = 256000.0 / 10.0;  // 10 bits a character on the wire

std::string SamplePrintout() {
  std::ifstream in(QUILLON_SAMPLES "/run-printout.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double CpuSeconds(clockid_t clock) {
  timespec now{};
  ::clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
// Qt's own worker threads included (the painting hands some copying to them).
double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

void BM_CaptureWindowAt256000Baud(benchmark::State& state) {
  const std::string printout = SamplePrintout();
  if (printout.empty()) {
    state.SkipWithError("cannot read the sample printout");
    return;
  }
  const fs::path dir =
      fs::temp_directory_path() / ("quillon-window-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  RunTable table;
  RunNotes notes;
  Module1 module1;
  FakeMessageBoxes boxes;
  FakeFileDialogs dialogs;
  FakeClock clock;
  MemorySettingsStore settings;
  CaptureLog captureLog;
  FakeSerialPort* port = nullptr;
  AppContext context{table,
                     notes,
                     module1,
                     boxes,
                     dialogs,
                     clock,
                     settings,
                     captureLog,
                     (dir / "QuillonV2.dat").string(),
                     [&port] {
                       auto made = std::make_unique<FakeSerialPort>();
                       port = made.get();
                       return made;
                     }};

  double cpuSeconds = 0.0;
  double processCpuSeconds = 0.0;
  double wireSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearArrays(table, boxes);
    frmTerminal window(context);
    window.show();
    QApplication::processEvents();
    state.ResumeTiming();

    const double cpuBefore = ThreadCpuSeconds();
    const double processCpuBefore = ProcessCpuSeconds();
    QElapsedTimer wire;
    wire.start();
    size_t sent = 0;
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    feeder.setInterval(1);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
      const auto due =
          static_cast<size_t>(static_cast<double>(wire.nsecsElapsed()) * 1e-9 * kCharsPerSecond);
      const size_t until = std::min(due, printout.size());
      if (until > sent) port->Receive(printout.substr(sent, until - sent));
      sent = until;
    });
    feeder.start();
    while (sent < printout.size()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    feeder.stop();
    // What the last block left to do (the text box's deferred redraw) belongs to the capture.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 50) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    cpuSeconds += ThreadCpuSeconds() - cpuBefore;
    processCpuSeconds += ProcessCpuSeconds() - processCpuBefore;
    wireSeconds += static_cast<double>(printout.size()) / kCharsPerSecond;

    state.PauseTiming();
    if (table.RowCount != 60 || !boxes.boxes.empty())
      state.SkipWithError("the printout did not arrive whole");
    window.close();
    state.ResumeTiming();
  }
  fs::remove_all(dir);
  // CPU time per second of wire time, in percent of one core: the window's thread, and the
  // whole process.
  state.counters["cpu_pct_of_wire"] = 100.0 * cpuSeconds / wireSeconds;
  state.counters["process_cpu_pct_of_wire"] = 100.0 * processCpuSeconds / wireSeconds;
}
BENCHMARK(BM_CaptureWindowAt256000Baud)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace quillon
