// The whole capture window receiving the sample printout at 256000 baud, offscreen: the port
// hands over what the wire has brought every millisecond, as a real port's notifications do,
// and the event loop runs, painting included, between them. The figure that matters is the CPU
// time spent per second of wire time; the rest of the time the program is idle.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/AppContext.h"
#include "bench/FakeAppState.h"
#include "platform/fake/FakeSerialPort.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/settings/PortsSection.h"
#include "platform/settings/PropertiesSection.h"
#include "tools/ScannerSim.h"
#include "ui/capture/frmTerminal.h"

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

// Runs the event loop for ms milliseconds, asleep while there is nothing to do. (A loop around
// processEvents with a time limit would spin instead, and charge the spinning to the window.)
void RunEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

void BM_CaptureWindowAt256000Baud(benchmark::State& state) {
  const std::string printout = SamplePrintout();
  if (printout.empty()) {
    state.SkipWithError("cannot read the sample printout");
    return;
  }
  const fs::path dir =
      fs::temp_directory_path() / ("quillon-window-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  FakeAppState app;
  AppContext& context = app.context;
  context.captureLogPath = (dir / "QuillonV2.dat").string();
  FakeSerialPort* port = nullptr;
  context.makeSerialPort = [&port] {
    auto made = std::make_unique<FakeSerialPort>();
    port = made.get();
    return made;
  };

  double cpuSeconds = 0.0;
  double processCpuSeconds = 0.0;
  double wireSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearArrays(app.table, app.boxes);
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
    RunEventsFor(50);
    cpuSeconds += ThreadCpuSeconds() - cpuBefore;
    processCpuSeconds += ProcessCpuSeconds() - processCpuBefore;
    wireSeconds += static_cast<double>(printout.size()) / kCharsPerSecond;

    state.PauseTiming();
    if (app.table.RowCount != 60 || !app.boxes.boxes.empty())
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

// The same printout from another process's point of view: the scanner simulator writes it to a
// pseudo-terminal on its own thread, 16 bytes at a time paced at 256000 baud, and the window
// reads it through the real serial port, as it reads a USB adapter. Only the window's thread is
// timed, so the feeding costs nothing here, as a device's costs nothing to the program.
void BM_CaptureWindowOnAPseudoTerminalAt256000Baud(benchmark::State& state) {
  const std::string printout = SamplePrintout();
  const fs::path dir =
      fs::temp_directory_path() / ("quillon-pty-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string link = (dir / "scanner").string();

  FakeAppState app;
  PortsSection(app.settings).SetDevice(1, link);
  PropertiesSection(app.settings).SetSettings("256000,n,8,1");
  AppContext& context = app.context;
  context.captureLogPath = (dir / "QuillonV2.dat").string();
  context.makeSerialPort = [&app] { return std::make_unique<QtSerialPort>(app.settings); };

  double cpuSeconds = 0.0;
  double wireSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearArrays(app.table, app.boxes);
    ScannerSimOptions options;
    options.baud = 256000;
    options.chunk = 16;
    options.lingerSeconds = 30;  // stopped once the window is closed, or it would see an unplug
    options.ptyLink = link;
    options.printout = QUILLON_SAMPLES "/run-printout.txt";
    std::atomic<bool> ended{false};
    volatile std::sig_atomic_t stop = 0;
    std::ostringstream out, err;
    std::thread scanner([&] {
      RunScannerSim(options, out, err, stop);
      ended = true;
    });
    while (!fs::is_symlink(link) && !ended)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frmTerminal window(context);
    window.show();
    state.ResumeTiming();

    const double cpuBefore = ThreadCpuSeconds();
    // The simulator starts once the port is open; the wire takes its time, then 50 ms to settle.
    const double wire = static_cast<double>(printout.size()) / kCharsPerSecond;
    RunEventsFor(static_cast<int>(wire * 1000) + 50);
    cpuSeconds += ThreadCpuSeconds() - cpuBefore;
    wireSeconds += wire;

    state.PauseTiming();
    window.close();
    stop = 1;
    scanner.join();
    if (app.table.RowCount != 60 || !app.boxes.boxes.empty()) {
      state.SkipWithError(("the printout did not arrive whole " + err.str() +
                           (app.boxes.boxes.empty() ? "" : app.boxes.boxes.front().text))
                              .c_str());
      break;
    }
    state.ResumeTiming();
  }
  fs::remove_all(dir);
  state.counters["cpu_pct_of_wire"] = 100.0 * cpuSeconds / wireSeconds;
}
BENCHMARK(BM_CaptureWindowOnAPseudoTerminalAt256000Baud)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace quillon
